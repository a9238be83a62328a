# The headless suite as one Windows program, run under Wine by ctest
# (CMAKE_CROSSCOMPILING_EMULATOR). Tests of Linux facts are kept out of it
# inside their files (#ifndef _WIN32) or have a Windows twin.
file(GLOB KELVARA_UNIT_TESTS CONFIGURE_DEPENDS unit/*.cpp render/*.cpp support/*.cpp)
# The asset files are made and checked (with GdkPixbuf) by the Linux build; the
# Windows application folder copies them.
list(REMOVE_ITEM KELVARA_UNIT_TESTS ${CMAKE_CURRENT_SOURCE_DIR}/unit/assets_test.cpp)
add_executable(unit_tests ${KELVARA_UNIT_TESTS})
target_link_libraries(unit_tests PRIVATE kelvara_core GTest::gtest GTest::gtest_main)
target_include_directories(unit_tests PRIVATE ${CMAKE_CURRENT_SOURCE_DIR})
target_compile_definitions(unit_tests PRIVATE
  KELVARA_APP_DIR="${KELVARA_APP_DIR}"
  KELVARA_TEST_DATA="${CMAKE_CURRENT_SOURCE_DIR}/data"
  KELVARA_HELP_SOURCES="${PROJECT_SOURCE_DIR}/assets/help")
add_dependencies(unit_tests app_assets)
# Listed when ctest runs, not at build time: listing needs Wine and its prefix.
gtest_discover_tests(unit_tests DISCOVERY_MODE PRE_TEST DISCOVERY_TIMEOUT 120
  PROPERTIES LABELS windows SKIP_REGULAR_EXPRESSION "\\[  SKIPPED \\]")

# The forms binder's end-to-end driver: the preferences layout with native
# controls (tests/e2e/win32_forms_window.cpp).
add_executable(win32_forms_window e2e/win32_forms_window.cpp)
target_link_libraries(win32_forms_window PRIVATE kelvara_core kelvara_win32)

# The Win32 binder on real windows: needs an X display for Wine.
file(GLOB KELVARA_WIN32_BINDER_TESTS CONFIGURE_DEPENDS win32/*.cpp)
if(KELVARA_WIN32_BINDER_TESTS)
  add_executable(win32_binder_tests ${KELVARA_WIN32_BINDER_TESTS})
  target_link_libraries(win32_binder_tests PRIVATE kelvara_core GTest::gtest GTest::gtest_main)
  target_include_directories(win32_binder_tests PRIVATE ${CMAKE_CURRENT_SOURCE_DIR})
  gtest_discover_tests(win32_binder_tests DISCOVERY_MODE PRE_TEST DISCOVERY_TIMEOUT 120
    PROPERTIES LABELS windows SKIP_REGULAR_EXPRESSION "\\[  SKIPPED \\]")
endif()

# planet.exe and its packages under Wine on Xvfb; the benchmark's floor.
add_subdirectory(e2e/win)
if(KELVARA_BENCH)
  add_subdirectory(bench/win)
endif()
