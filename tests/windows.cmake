# The headless suite as one Windows program (unit_tests, from CMakeLists.txt),
# run under Wine by ctest (CMAKE_CROSSCOMPILING_EMULATOR). Tests of Linux facts
# are kept out of it inside their files (#ifndef _WIN32) or have a Windows twin.
# Listed when ctest runs, not at build time: listing needs Wine and its prefix.
gtest_discover_tests(unit_tests DISCOVERY_MODE PRE_TEST DISCOVERY_TIMEOUT 120
  PROPERTIES LABELS windows SKIP_REGULAR_EXPRESSION "\\[  SKIPPED \\]")

# Windows only: the file layer with real second processes, the Run key, the
# settings folder. The program starts itself again as a writer, so it has its own main.
file(GLOB KELVARA_WINDOWS_TESTS CONFIGURE_DEPENDS windows/*.cpp)
if(KELVARA_WINDOWS_TESTS)
  add_executable(windows_tests ${KELVARA_WINDOWS_TESTS})
  target_link_libraries(windows_tests PRIVATE kelvara_core kelvara_windows_services GTest::gtest)
  target_include_directories(windows_tests PRIVATE ${CMAKE_CURRENT_SOURCE_DIR})
  gtest_discover_tests(windows_tests DISCOVERY_MODE PRE_TEST DISCOVERY_TIMEOUT 120
    PROPERTIES LABELS windows)
endif()
