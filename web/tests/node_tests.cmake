# The escape kernel's tests (quadratic/tests/escape_kernel_test.cpp) for the
# browser build's loop, compiled with Emscripten and run under node: ctest
# in the browser build runs them for this build and, when the page has
# modules with threads, for the build with threads beside it. GoogleTest
# comes from Debian's sources (googletest), built here for WebAssembly.
option(FRACTAL_WEB_TESTS "Build the escape kernel's tests for node" OFF)
if(NOT FRACTAL_WEB_TESTS)
  return()
endif()

set(GTEST_SOURCE /usr/src/googletest/googletest)
if(NOT EXISTS ${GTEST_SOURCE}/src/gtest-all.cc)
  message(FATAL_ERROR "FRACTAL_WEB_TESTS needs GoogleTest's sources in ${GTEST_SOURCE} (Debian: googletest)")
endif()
find_program(NODE node REQUIRED)
enable_testing()

set(thread_options "")
set(pool "")
if(FRACTAL_WEB_THREADS)
  set(thread_options -pthread)
  # Workers for the tests' own pools (up to 9 threads) beside the default
  # one (8), started before the tests; at the end the pools are stopped, so
  # node ends.
  set(pool -sPTHREAD_POOL_SIZE=20 -sEXIT_RUNTIME=1)
endif()
add_library(web_gtest STATIC ${GTEST_SOURCE}/src/gtest-all.cc ${GTEST_SOURCE}/src/gtest_main.cc)
target_include_directories(web_gtest SYSTEM PUBLIC ${GTEST_SOURCE}/include PRIVATE ${GTEST_SOURCE})
# GoogleTest's own code is not held to the suite's warnings.
set_target_properties(web_gtest PROPERTIES COMPILE_OPTIONS "-fexceptions;${thread_options}")

add_executable(escape_kernel_node_tests ${PROJECT_SOURCE_DIR}/quadratic/tests/escape_kernel_test.cpp)
target_include_directories(escape_kernel_node_tests PRIVATE ${PROJECT_SOURCE_DIR}/testing/include)
# The libraries' link options are the page's (Asyncify, the page's side):
# the test takes their objects alone.
target_include_directories(escape_kernel_node_tests PRIVATE $<TARGET_PROPERTY:quadratic,INTERFACE_INCLUDE_DIRECTORIES>)
target_compile_options(escape_kernel_node_tests PRIVATE $<TARGET_PROPERTY:quadratic,INTERFACE_COMPILE_OPTIONS>)
foreach(library quadratic common platform)
  target_link_libraries(escape_kernel_node_tests PRIVATE $<TARGET_FILE:${library}>)
  add_dependencies(escape_kernel_node_tests ${library})
endforeach()
target_link_libraries(escape_kernel_node_tests PRIVATE web_gtest)
if(FRACTAL_WEB_THREADS)
  # The calling thread's wait for the workers.
  target_link_options(escape_kernel_node_tests PRIVATE
                      "SHELL:--js-library ${PROJECT_SOURCE_DIR}/quadratic/src/wasm/escape_workers_wait.js")
endif()
target_link_options(escape_kernel_node_tests PRIVATE -fexceptions ${thread_options} ${pool} -sENVIRONMENT=node
                    -sINITIAL_MEMORY=67108864 -sTOTAL_STACK=8388608)

# fractal_node_test(NAME JS): the test of a module under node (node's own
# fetch cannot read the module's .wasm from a file path).
function(fractal_node_test name js)
  add_test(NAME ${name} COMMAND ${NODE} --no-experimental-fetch ${js})
  set_tests_properties(${name} PROPERTIES TIMEOUT 300)
endfunction()
