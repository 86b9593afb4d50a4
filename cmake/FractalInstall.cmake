# Installing the suite like desktop software: the programs, the user tool
# fraktale-bild and the menu launcher fraktale in bin/; for every program of
# programs.list a desktop entry, icons in the hicolor theme (drawn by the
# program itself at build time) and a manual page, all made from the files
# in the program's install/ folder; one AppStream metainfo file; and a
# Debian package through CPack.
include(GNUInstallDirs)

set(FRACTAL_PACKAGE_NAME fraktale)
set(FRACTAL_PACKAGING_DIR ${PROJECT_SOURCE_DIR}/packaging)
set(FRACTAL_INSTALL_OUT ${PROJECT_BINARY_DIR}/install-files)
set(FRACTAL_ICON_SIZES 48 128 256)
# A reverse-DNS id the project holds (README, "Licence").
set(FRACTAL_METAINFO_ID io.github.fraktale_geometrie.fraktale)
# Dates in generated files (manual pages, metainfo) follow SOURCE_DATE_EPOCH
# when it is set, so that a package can be built again bit for bit.
string(TIMESTAMP FRACTAL_RELEASE_DATE "%Y-%m-%d" UTC)

# A manual page, compressed as Debian wants it: SOURCE (already configured)
# becomes OUTPUT.gz, made by the target fractal_manuals.
function(fractal_compress_manual source output)
  add_custom_command(OUTPUT ${output}
                     COMMAND gzip -9 -n -c ${source} > ${output}
                     DEPENDS ${source}
                     COMMENT "Compressing manual page ${output}")
  set_property(GLOBAL APPEND PROPERTY FRACTAL_MANUAL_FILES ${output})
  install(FILES ${output} DESTINATION ${CMAKE_INSTALL_MANDIR}/man1)
endfunction()

# One program: its desktop entry, icons and manual page.
function(fractal_install_program name)
  set(folder ${PROJECT_SOURCE_DIR}/${name}/install)
  foreach(file menu.cmake description.man files.man)
    if(NOT EXISTS ${folder}/${file})
      message(FATAL_ERROR "${name}/install/${file} is missing: every program of programs.list brings its menu "
                          "entry (menu.cmake) and the text of its manual page (description.man, files.man)")
    endif()
  endforeach()
  set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS
               ${folder}/menu.cmake ${folder}/description.man ${folder}/files.man)
  include(${folder}/menu.cmake)
  foreach(variable MENU_NAME MENU_COMMENT MENU_KEYWORDS MANUAL_MOUSE ICON_KEYS ICON_SQUARE)
    if(NOT DEFINED ${variable})
      message(FATAL_ERROR "${name}/install/menu.cmake does not set ${variable}")
    endif()
  endforeach()
  # The icon's background: transparent where the picture stands on white,
  # opaque where it fills its square (judged by eye, per program).
  if(NOT DEFINED ICON_BACKGROUND)
    set(ICON_BACKGROUND opaque)
  endif()
  set(PROGRAM ${name})
  set(ICON_NAME ${FRACTAL_PACKAGE_NAME}-${name})

  configure_file(${FRACTAL_PACKAGING_DIR}/program.desktop.in ${FRACTAL_INSTALL_OUT}/${ICON_NAME}.desktop @ONLY)
  install(FILES ${FRACTAL_INSTALL_OUT}/${ICON_NAME}.desktop DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)

  file(READ ${folder}/description.man MANUAL_DESCRIPTION)
  file(READ ${folder}/files.man MANUAL_FILES)
  configure_file(${FRACTAL_PACKAGING_DIR}/program.1.in ${FRACTAL_INSTALL_OUT}/man/${name}.1 @ONLY)
  fractal_compress_manual(${FRACTAL_INSTALL_OUT}/man/${name}.1 ${FRACTAL_INSTALL_OUT}/man/${name}.1.gz)

  # The icon: the program run headless from its key script in a scratch
  # folder (it may write its files there), a square of its last screen.
  set(icons "")
  foreach(size ${FRACTAL_ICON_SIZES})
    list(APPEND icons ${FRACTAL_INSTALL_OUT}/icons/${size}x${size}/apps/${ICON_NAME}.png)
  endforeach()
  set(scratch ${FRACTAL_INSTALL_OUT}/icon-runs/${name})
  file(MAKE_DIRECTORY ${scratch})
  add_custom_command(OUTPUT ${icons}
                     COMMAND fractal_icon ${name} "${ICON_KEYS}" ${ICON_SQUARE} ${ICON_BACKGROUND}
                             ${FRACTAL_INSTALL_OUT}/icons ${ICON_NAME}
                     WORKING_DIRECTORY ${scratch}
                     DEPENDS fractal_icon ${folder}/menu.cmake
                     COMMENT "Drawing the icons of ${name}"
                     VERBATIM)
  set_property(GLOBAL APPEND PROPERTY FRACTAL_ICON_FILES ${icons})
  foreach(size ${FRACTAL_ICON_SIZES})
    install(FILES ${FRACTAL_INSTALL_OUT}/icons/${size}x${size}/apps/${ICON_NAME}.png
            DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/${size}x${size}/apps)
  endforeach()

  set(launchables "${FRACTAL_METAINFO_LAUNCHABLES}    <launchable type=\"desktop-id\">${ICON_NAME}.desktop</launchable>\n")
  set(FRACTAL_METAINFO_LAUNCHABLES "${launchables}" PARENT_SCOPE)
  set(binaries "${FRACTAL_METAINFO_BINARIES}      <binary>${name}</binary>\n")
  set(FRACTAL_METAINFO_BINARIES "${binaries}" PARENT_SCOPE)
endfunction()

function(fractal_install_suite)
  install(TARGETS ${FRACTAL_PROGRAMS} fraktale-bild RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
  # Without the compilers' notes (the .comment section), as Debian's own
  # packages are.
  foreach(binary ${FRACTAL_PROGRAMS} fraktale-bild)
    install(CODE "
      set(binary \"\$ENV{DESTDIR}\${CMAKE_INSTALL_PREFIX}/${CMAKE_INSTALL_BINDIR}/${binary}\")
      execute_process(COMMAND \"${CMAKE_OBJCOPY}\" --remove-section=.comment \"\${binary}\" RESULT_VARIABLE failed)
      if(failed)
        message(FATAL_ERROR \"objcopy could not remove .comment from \${binary}\")
      endif()")
  endforeach()

  string(REPLACE ";" " " FRACTAL_PROGRAM_WORDS "${FRACTAL_PROGRAMS}")
  configure_file(${FRACTAL_PACKAGING_DIR}/fraktale.sh.in ${FRACTAL_INSTALL_OUT}/fraktale @ONLY
                 FILE_PERMISSIONS OWNER_READ OWNER_WRITE OWNER_EXECUTE GROUP_READ GROUP_EXECUTE WORLD_READ
                                  WORLD_EXECUTE)
  install(PROGRAMS ${FRACTAL_INSTALL_OUT}/fraktale DESTINATION ${CMAKE_INSTALL_BINDIR})

  set(FRACTAL_METAINFO_LAUNCHABLES "")
  set(FRACTAL_METAINFO_BINARIES "")
  foreach(program ${FRACTAL_PROGRAMS})
    fractal_install_program(${program})
  endforeach()
  string(STRIP "${FRACTAL_METAINFO_LAUNCHABLES}" FRACTAL_METAINFO_LAUNCHABLES)
  string(STRIP "${FRACTAL_METAINFO_BINARIES}" FRACTAL_METAINFO_BINARIES)

  # The programs in the tools' manual pages: "limitset(1), generator(1), ...".
  set(FRACTAL_MANUAL_PROGRAMS "")
  foreach(program ${FRACTAL_PROGRAMS})
    if(FRACTAL_MANUAL_PROGRAMS)
      string(APPEND FRACTAL_MANUAL_PROGRAMS ", ")
    endif()
    string(APPEND FRACTAL_MANUAL_PROGRAMS "\\fB${program}\\fP(1)")
  endforeach()
  foreach(tool fraktale fraktale-bild)
    configure_file(${FRACTAL_PACKAGING_DIR}/${tool}.1.in ${FRACTAL_INSTALL_OUT}/man/${tool}.1 @ONLY)
    fractal_compress_manual(${FRACTAL_INSTALL_OUT}/man/${tool}.1 ${FRACTAL_INSTALL_OUT}/man/${tool}.1.gz)
  endforeach()
  get_property(manuals GLOBAL PROPERTY FRACTAL_MANUAL_FILES)
  get_property(icons GLOBAL PROPERTY FRACTAL_ICON_FILES)
  add_custom_target(fractal_install_files ALL DEPENDS ${manuals} ${icons})

  configure_file(${FRACTAL_PACKAGING_DIR}/metainfo.xml.in ${FRACTAL_INSTALL_OUT}/${FRACTAL_METAINFO_ID}.metainfo.xml
                 @ONLY)
  install(FILES ${FRACTAL_INSTALL_OUT}/${FRACTAL_METAINFO_ID}.metainfo.xml DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)

  # The documentation folder: the README with its pictures, the copyright
  # and the changelog.
  set(docdir ${CMAKE_INSTALL_DATADIR}/doc/${FRACTAL_PACKAGE_NAME})
  install(FILES ${PROJECT_SOURCE_DIR}/README.md ${FRACTAL_PACKAGING_DIR}/copyright DESTINATION ${docdir})
  foreach(program ${FRACTAL_PROGRAMS})
    file(GLOB pictures ${PROJECT_SOURCE_DIR}/${program}/doc/*.png)
    install(FILES ${pictures} DESTINATION ${docdir}/${program}/doc)
  endforeach()
  add_custom_command(OUTPUT ${FRACTAL_INSTALL_OUT}/changelog.gz
                     COMMAND gzip -9 -n -c ${FRACTAL_PACKAGING_DIR}/changelog >
                             ${FRACTAL_INSTALL_OUT}/changelog.gz
                     DEPENDS ${FRACTAL_PACKAGING_DIR}/changelog)
  add_custom_target(fractal_changelog ALL DEPENDS ${FRACTAL_INSTALL_OUT}/changelog.gz)
  install(FILES ${FRACTAL_INSTALL_OUT}/changelog.gz DESTINATION ${docdir})

  # An install without a package (cmake --install --prefix ~/.local) is
  # removed again from its install_manifest.txt.
  configure_file(${PROJECT_SOURCE_DIR}/cmake/uninstall.cmake.in ${PROJECT_BINARY_DIR}/uninstall.cmake @ONLY)
  add_custom_target(uninstall COMMAND ${CMAKE_COMMAND} -P ${PROJECT_BINARY_DIR}/uninstall.cmake VERBATIM)

endfunction()
