# planet.exe's resources: the icon (made from the planet's icon picture), the
# application manifest and the version information from the project version.
# The Windows build includes this file and calls kelvara_windows_resources(planet),
# which also adds the package_windows target.

set(KELVARA_WIN_RES_DIR ${CMAKE_CURRENT_LIST_DIR})

# The icon is drawn by the asset tools; a cross build may point at a picture
# made elsewhere.
set(KELVARA_ICON_PNG ${KELVARA_APP_DIR}/Resources/images/kelvara-icon.png CACHE FILEPATH
  "256 x 256 PNG the Windows icon is made from")

function(kelvara_windows_resources target)
  enable_language(RC)
  find_program(KELVARA_CONVERT NAMES convert PATHS /usr/bin NO_DEFAULT_PATH)
  find_program(KELVARA_CONVERT NAMES convert)
  if(NOT KELVARA_CONVERT)
    message(FATAL_ERROR "ImageMagick's convert makes planet.ico: apt-get install imagemagick")
  endif()

  set(out ${CMAKE_CURRENT_BINARY_DIR}/windows-res)
  file(MAKE_DIRECTORY ${out})
  set(KELVARA_WIN_ICON ${out}/planet.ico)
  set(KELVARA_WIN_MANIFEST ${out}/planet.manifest)
  set(KELVARA_WIN_VERSION4 ${PROJECT_VERSION_MAJOR}.${PROJECT_VERSION_MINOR}.${PROJECT_VERSION_PATCH}.0)
  configure_file(${KELVARA_WIN_RES_DIR}/planet.manifest.in ${KELVARA_WIN_MANIFEST} @ONLY)
  configure_file(${KELVARA_WIN_RES_DIR}/planet.rc.in ${out}/planet.rc @ONLY)

  # Every size Windows asks for (small icon, Alt+Tab, Explorer views); 256 is stored as PNG.
  # The picture may be copied in by app_assets, a target without file outputs, so
  # the icon follows that target rather than the file.
  add_custom_command(
    OUTPUT ${KELVARA_WIN_ICON}
    COMMAND ${KELVARA_CONVERT} ${KELVARA_ICON_PNG} -background none
      -define icon:auto-resize=256,48,32,24,16 ${KELVARA_WIN_ICON}
    COMMENT "Making planet.ico")
  add_custom_target(${target}_icon DEPENDS ${KELVARA_WIN_ICON})
  if(TARGET app_assets)
    add_dependencies(${target}_icon app_assets)
  endif()

  target_sources(${target} PRIVATE ${out}/planet.rc)
  set_source_files_properties(${out}/planet.rc PROPERTIES
    OBJECT_DEPENDS "${KELVARA_WIN_ICON};${KELVARA_WIN_MANIFEST}")
  add_dependencies(${target} ${target}_icon)

  # Kelvara's licence and the notices of the libraries linked in, beside the program.
  add_custom_target(${target}_notices ALL
    COMMAND bash ${KELVARA_WIN_RES_DIR}/notices.sh ${KELVARA_APP_DIR} ${KELVARA_MINGW_DEPS}
    COMMENT "Licence and library notices in the application folder")
  kelvara_windows_package(${target})
endfunction()

# `cmake --build BUILD --target package_windows`: the portable zip and the
# installer in BUILD/package (packaging/windows/make_package.sh).
function(kelvara_windows_package target)
  add_custom_target(package_windows
    COMMAND bash ${KELVARA_WIN_RES_DIR}/make_package.sh ${CMAKE_BINARY_DIR} ${CMAKE_BINARY_DIR}/package
    DEPENDS ${target} ${target}_notices
    USES_TERMINAL
    COMMENT "Packing the Windows zip and installer")
  if(TARGET app_assets)
    add_dependencies(package_windows app_assets)
  endif()
endfunction()
