# Delay-import libraries for MinGW: a DLL named here is loaded on the first
# call into it instead of at start-up. The program uses most of its DLLs
# (dialogs, sounds, text, pictures, common controls) only when a window or a
# feature needs them, and under Wine each loaded DLL costs resident memory.
#
#   kelvara_delay_import(OUT comdlg32 winmm ...)
# sets OUT to the libraries to link in place of the plain import libraries.
# The lists of exports come from the toolchain's own import libraries.
function(kelvara_delay_import out)
  find_program(KELVARA_DLLTOOL NAMES ${KELVARA_MINGW_HOST}-dlltool REQUIRED)
  find_program(KELVARA_NM NAMES ${KELVARA_MINGW_HOST}-nm REQUIRED)
  set(folder ${CMAKE_BINARY_DIR}/delay_import)
  file(MAKE_DIRECTORY ${folder})
  set(libraries)
  foreach(name ${ARGN})
    find_library(KELVARA_IMPORT_${name} lib${name}.a REQUIRED)
    set(import ${KELVARA_IMPORT_${name}})
    set(delay ${folder}/lib${name}_delay.a)
    if(NOT EXISTS ${delay} OR ${import} IS_NEWER_THAN ${delay})
      execute_process(COMMAND ${KELVARA_DLLTOOL} --identify ${import}
        OUTPUT_VARIABLE dll OUTPUT_STRIP_TRAILING_WHITESPACE COMMAND_ERROR_IS_FATAL ANY)
      execute_process(COMMAND ${KELVARA_NM} -g --defined-only ${import}
        OUTPUT_VARIABLE symbols COMMAND_ERROR_IS_FATAL ANY)
      string(REGEX MATCHALL "[ \t]I __imp_[A-Za-z0-9_@]+" exports "${symbols}")
      list(TRANSFORM exports REPLACE "^[ \t]I __imp_" "")
      list(REMOVE_DUPLICATES exports)
      list(JOIN exports "\n" lines)
      file(WRITE ${folder}/${name}.def "LIBRARY \"${dll}\"\nEXPORTS\n${lines}\n")
      execute_process(COMMAND ${KELVARA_DLLTOOL} --input-def ${folder}/${name}.def
        --dllname ${dll} --output-delaylib ${delay} COMMAND_ERROR_IS_FATAL ANY)
    endif()
    list(APPEND libraries ${delay})
  endforeach()
  set(${out} ${libraries} PARENT_SCOPE)
endfunction()
