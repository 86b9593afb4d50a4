# Helpers for the folders of the suite.

# fractal_add_tests(NAME LIBRARY...): one test executable from the folder's
# tests/*.cpp (if there are any), linked with the given libraries, the
# session runner and GoogleTest, its tests registered with ctest.
function(fractal_add_tests name)
  if(NOT FRACTAL_TESTS)
    return()
  endif()
  file(GLOB sources CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/tests/*.cpp)
  if(NOT sources)
    return()
  endif()
  add_executable(${name} ${sources})
  target_link_libraries(${name} PRIVATE ${ARGN} fractal_testing GTest::gtest_main)
  target_compile_definitions(${name} PRIVATE FRACTAL_SOURCE_DIR="${PROJECT_SOURCE_DIR}")
  # GoogleTest's header, read once per test program instead of once per
  # file. Not in optimised builds: there GCC 12 reports libstdc++'s own code
  # inlined under a precompiled header (false -Wstringop-overflow).
  if(CMAKE_BUILD_TYPE STREQUAL "Debug")
    target_precompile_headers(${name} PRIVATE <gtest/gtest.h>)
  endif()
  # The cases of parameterised suites go by their names (NO_PRETTY_VALUES:
  # no dump of the parameter in the test name).
  gtest_discover_tests(${name} DISCOVERY_TIMEOUT 60 NO_PRETTY_VALUES)
endfunction()

# fractal_add_program(NAME LIBS library...): the program as a library
# NAME_program from src/*.cpp with its include/ folder, linked with the
# shared libraries it names; the executable NAME from main.cpp; and the
# tests NAME_tests (in the browser build the module for the page instead of
# the tests). A key_fuzz_profile.cpp beside main.cpp is the program's
# profile for the key fuzzer (built into key_fuzz).
function(fractal_add_program name)
  if(NOT name MATCHES "^[a-z]+$")
    message(FATAL_ERROR "fractal_add_program(${name}): a program's name is lower-case letters a-z only")
  endif()
  if(EXISTS ${CMAKE_CURRENT_SOURCE_DIR}/key_fuzz_profile.cpp)
    set_property(GLOBAL APPEND PROPERTY FRACTAL_KEY_FUZZ_PROFILES ${name})
  endif()
  cmake_parse_arguments(PARSE_ARGV 1 arg "" "" "LIBS")
  if(NOT arg_LIBS)
    message(FATAL_ERROR "fractal_add_program(${name}): name the shared libraries after LIBS")
  endif()
  file(GLOB sources CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/src/*.cpp)
  add_library(${name}_program STATIC ${sources})
  target_include_directories(${name}_program PUBLIC ${CMAKE_CURRENT_SOURCE_DIR}/include)
  target_link_libraries(${name}_program PUBLIC ${arg_LIBS})
  add_executable(${name} main.cpp)
  target_link_libraries(${name} PRIVATE ${name}_program)
  if(EMSCRIPTEN)
    fractal_web_module(${name})
  endif()
  fractal_add_tests(${name}_tests ${name}_program)
endfunction()

# The browser build with threads (web/CMakeLists.txt makes it beside the
# page's own build): the programs of FRACTAL_WEB_THREADED_PROGRAMS as
# modules NAME-threads.js for a page that may use threads.
option(FRACTAL_WEB_THREADS "The browser build of the modules with threads" OFF)
set(FRACTAL_WEB_THREADED_PROGRAMS escapetime juliainverse)

# fractal_web_module(NAME): the browser build's executable NAME as the
# module NAME.js + NAME.wasm in the page's folder FRACTAL_SITE_DIR, started
# by the page as fraktal_NAME (the browser back end's link options come with
# the platform library); with threads NAME-threads.js (+ .wasm, .worker.js),
# fraktal_NAME_threads.
function(fractal_web_module name)
  get_target_property(link_depends platform FRACTAL_WEB_LINK_DEPENDS)
  set_target_properties(${name} PROPERTIES SUFFIX ".js" RUNTIME_OUTPUT_DIRECTORY ${FRACTAL_SITE_DIR}
                                           LINK_DEPENDS "${link_depends}")
  if(FRACTAL_WEB_THREADS)
    # Only the threaded programs are made by this build.
    if(NOT name IN_LIST FRACTAL_WEB_THREADED_PROGRAMS)
      set_target_properties(${name} ${name}_program PROPERTIES EXCLUDE_FROM_ALL ON)
    endif()
    set_target_properties(${name} PROPERTIES OUTPUT_NAME ${name}-threads)
    target_link_options(${name} PRIVATE -sEXPORT_NAME=fraktal_${name}_threads)
  else()
    target_link_options(${name} PRIVATE -sEXPORT_NAME=fraktal_${name})
  endif()
  # The module's files, for the page's service worker and the installed site
  # (web/CMakeLists.txt); a module that writes more files names them here.
  # (The modules with threads are registered by the page's build, which
  # makes them beside itself.)
  if(NOT FRACTAL_WEB_THREADS)
    set_property(GLOBAL APPEND PROPERTY FRACTAL_WEB_MODULE_TARGETS ${name})
    set_property(GLOBAL APPEND PROPERTY FRACTAL_WEB_MODULE_FILES ${name}.js ${name}.wasm)
  endif()
endfunction()

# fractal_read_program_list(FILE VAR): the program names of the list, in its
# order (lines "name entry-function"; blank lines and # comments skipped).
function(fractal_read_program_list file var)
  set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${file})
  file(STRINGS ${file} lines)
  set(names "")
  foreach(line ${lines})
    if(line MATCHES "^[ \t]*(#|$)")
      continue()
    endif()
    # A name is lower-case letters only: it is the folder, the executable
    # and the namespace of the program.
    if(NOT line MATCHES "^([a-z]+)[ \t]")
      message(FATAL_ERROR "programs.list: a line must be \"name entry-function\" with a name of the letters a-z: ${line}")
    endif()
    list(APPEND names ${CMAKE_MATCH_1})
  endforeach()
  set(${var} ${names} PARENT_SCOPE)
endfunction()

# fractal_write_program_table(FILE): the interface library fractal_programs,
# which links every program and provides "fractal_program_table.hpp", the
# table of (name, entry function) that the tools and the benchmarks use.
function(fractal_write_program_table file)
  file(STRINGS ${file} lines REGEX "^[a-z]")
  set(includes "")
  set(entries "")
  set(libraries "")
  foreach(line ${lines})
    string(REGEX MATCH "^([a-z]+)[ \t]+([A-Za-z_:]+)" matched "${line}")
    if(NOT matched)
      message(FATAL_ERROR "programs.list: a line must be \"name entry-function\": ${line}")
    endif()
    string(APPEND includes "#include \"${CMAKE_MATCH_1}/${CMAKE_MATCH_1}_program.hpp\"\n")
    string(APPEND entries "    SuiteProgram{\"${CMAKE_MATCH_1}\", &${CMAKE_MATCH_2}},\n")
    list(APPEND libraries ${CMAKE_MATCH_1}_program)
  endforeach()
  set(dir ${CMAKE_BINARY_DIR}/generated)
  file(CONFIGURE OUTPUT ${dir}/fractal_program_table.hpp CONTENT
"// Made by CMake from programs.list: every program of the suite with its entry.
#pragma once

#include <array>
#include <string_view>

${includes}
namespace fractal {

struct SuiteProgram {
    std::string_view name;
    int (*run)();
};

inline constexpr std::array programTable{
${entries}};

}  // namespace fractal
" @ONLY)
  add_library(fractal_programs INTERFACE)
  target_include_directories(fractal_programs INTERFACE ${dir})
  target_link_libraries(fractal_programs INTERFACE ${libraries})
endfunction()
