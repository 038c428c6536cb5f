# shashki_add_tests(NAME LIBS...): one GoogleTest program per tests/ folder,
# built from every *_test.cpp in it and registered case by case with CTest.
# Cases of a suite whose name contains "Slow" get the label "slow"; the
# test name itself does not count ("Pacing.SlowFrames..." is fast).
function(shashki_add_tests name)
  file(GLOB sources CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*_test.cpp)
  add_executable(${name} ${sources})
  target_link_libraries(${name} PRIVATE ${ARGN} GTest::gtest GTest::gtest_main)
  target_include_directories(${name} PRIVATE ${PROJECT_SOURCE_DIR}/src ${PROJECT_SOURCE_DIR}/tests)
  set(env "SHASHKI_DATA_DIR=${CMAKE_BINARY_DIR}/data")
  gtest_discover_tests(${name} DISCOVERY_TIMEOUT 60 TEST_FILTER "-*Slow*.*"
    WORKING_DIRECTORY ${CMAKE_CURRENT_BINARY_DIR}
    PROPERTIES ENVIRONMENT "${env}")
  gtest_discover_tests(${name} DISCOVERY_TIMEOUT 60 TEST_FILTER "*Slow*.*"
    WORKING_DIRECTORY ${CMAKE_CURRENT_BINARY_DIR}
    PROPERTIES ENVIRONMENT "${env}" LABELS slow)
endfunction()
