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
  gtest_discover_tests(${name} DISCOVERY_TIMEOUT 60)
endfunction()

# fractal_add_program(NAME): the program as a library NAME_program from
# src/*.cpp with its include/ folder, the executable NAME from main.cpp, and
# the tests NAME_tests.
function(fractal_add_program name)
  file(GLOB sources CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/src/*.cpp)
  add_library(${name}_program STATIC ${sources})
  target_include_directories(${name}_program PUBLIC ${CMAKE_CURRENT_SOURCE_DIR}/include)
  target_link_libraries(${name}_program PUBLIC affine common platform)
  add_executable(${name} main.cpp)
  target_link_libraries(${name} PRIVATE ${name}_program)
  fractal_add_tests(${name}_tests ${name}_program)
endfunction()
