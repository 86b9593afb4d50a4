# The page's chooser of the programs: every program of programs.list, in its
# order, with its line from its own folder (CHOOSER_LINE in
# NAME/install/menu.cmake, beside the comment of its menu entry).

# fractal_chooser_line(NAME VAR): the program's line, and in VAR_title its
# German name (MENU_NAME, as in the desktop menu).
function(fractal_chooser_line name var)
  set(menu ${PROJECT_SOURCE_DIR}/${name}/install/menu.cmake)
  if(NOT EXISTS ${menu})
    message(FATAL_ERROR "${name}/install/menu.cmake is missing: it gives the program's line in the page's chooser "
                        "(CHOOSER_LINE) beside its menu entry")
  endif()
  set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${menu})
  include(${menu})
  if("${CHOOSER_LINE}" STREQUAL "")
    message(FATAL_ERROR "${name}/install/menu.cmake does not set CHOOSER_LINE, the program's line in the page's chooser")
  endif()
  if("${MENU_NAME}" STREQUAL "")
    message(FATAL_ERROR "${name}/install/menu.cmake does not set MENU_NAME, the program's German name")
  endif()
  set(${var} "${CHOOSER_LINE}" PARENT_SCOPE)
  set(${var}_title "${MENU_NAME}" PARENT_SCOPE)
endfunction()

# fractal_write_chooser_script(OUTPUT NAME...): the page's script with the
# list of the programs (window.FRAKTAL_PROGRAMS: name, German title,
# description and the icon's file in the page's folder each).
function(fractal_write_chooser_script output)
  set(programs "[]")
  set(index 0)
  foreach(name ${ARGN})
    fractal_chooser_line(${name} line)
    foreach(text line line_title)
      string(REPLACE "\\" "\\\\" ${text} "${${text}}")
      string(REPLACE "\"" "\\\"" ${text} "${${text}}")
    endforeach()
    # string(JSON) refuses what is not valid JSON (a control character).
    string(JSON programs SET "${programs}" ${index}
           "{\"name\": \"${name}\", \"title\": \"${line_title}\", \"description\": \"${line}\", \"icon\": \"icons/${name}-128.png\"}")
    math(EXPR index "${index} + 1")
  endforeach()
  file(CONFIGURE OUTPUT ${output} CONTENT
"// Made from programs.list and each program's install/menu.cmake.
window.FRAKTAL_PROGRAMS = ${programs};
" @ONLY)
endfunction()
