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

# The forms binder end to end: the preferences layout with native controls,
# driven under Wine on a private X server (tests/e2e/win32).
add_executable(win32_forms_window e2e/win32/forms_window.cpp)
target_link_libraries(win32_forms_window PRIVATE kelvara_core kelvara_win32)
find_program(KELVARA_WINE_FORMS wine)
if(KELVARA_WINE_FORMS)
  add_test(NAME e2e_win32_forms_window COMMAND bash ${CMAKE_CURRENT_SOURCE_DIR}/e2e/win32/forms_window.sh
    $<TARGET_FILE:win32_forms_window> ${KELVARA_APP_DIR}/Resources/images)
  # It shares the build's prefix, so one Wine server with the binder tests: the
  # foreground window is that server's, and keys typed here would go to a binder
  # test's window that took it. They take turns.
  set_tests_properties(e2e_win32_forms_window PROPERTIES LABELS "e2e;windows" TIMEOUT 300
    RESOURCE_LOCK wine_foreground)
endif()

# The Win32 binder on real windows: needs an X display for Wine.
file(GLOB KELVARA_WIN32_BINDER_TESTS CONFIGURE_DEPENDS win32/*.cpp)
if(KELVARA_WIN32_BINDER_TESTS)
  add_executable(win32_binder_tests ${KELVARA_WIN32_BINDER_TESTS})
  target_link_libraries(win32_binder_tests PRIVATE kelvara_core kelvara_win32 GTest::gtest GTest::gtest_main)
  target_include_directories(win32_binder_tests PRIVATE ${CMAKE_CURRENT_SOURCE_DIR})
  gtest_discover_tests(win32_binder_tests DISCOVERY_MODE PRE_TEST DISCOVERY_TIMEOUT 120
    PROPERTIES LABELS windows SKIP_REGULAR_EXPRESSION "\\[  SKIPPED \\]"
    RESOURCE_LOCK wine_foreground)
endif()

# planet.exe and its packages under Wine on Xvfb; the benchmark's floor.
add_subdirectory(e2e/win)
if(KELVARA_BENCH)
  add_subdirectory(bench/win)
endif()
