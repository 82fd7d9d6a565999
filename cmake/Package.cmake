# The package a trader gets, assembled in one place:
#   ${PACKAGE_DIR}/installer.exe beside Files\ with Vantrel.ex4, Vantrel.dll, Quorbin.ex4,
#   StdLib.ex4 (from outside this build) and Quorbin.dll (built here);
# and, in the shipped 32-bit tree, the archive made of it by
#   cmake --build --preset windows --target package
# as build/windows/Tessaline-<version>-win32.zip, or ...-win32-demo.zip when Files\ holds
# placeholder files.
include_guard(GLOBAL)

set_target_properties(installer PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${PACKAGE_DIR})

# The experts, their library and the standard library come from outside this build.
set(TESSALINE_EXTERNAL_FILES_DIR "" CACHE PATH
    "Folder holding Vantrel.ex4, Vantrel.dll, Quorbin.ex4 and StdLib.ex4 for the package")
set(TESSALINE_EXTERNAL_FILES Vantrel.ex4 Vantrel.dll Quorbin.ex4 StdLib.ex4)
if(TESSALINE_EXTERNAL_FILES_DIR)
  foreach(name IN LISTS TESSALINE_EXTERNAL_FILES)
    if(NOT EXISTS "${TESSALINE_EXTERNAL_FILES_DIR}/${name}")
      message(FATAL_ERROR "${name} is missing from TESSALINE_EXTERNAL_FILES_DIR (${TESSALINE_EXTERNAL_FILES_DIR})")
    endif()
    configure_file("${TESSALINE_EXTERNAL_FILES_DIR}/${name}" "${PACKAGE_DIR}/Files/${name}" COPYONLY)
  endforeach()
else()
  list(JOIN TESSALINE_EXTERNAL_FILES ", " external_names)
  message(WARNING "TESSALINE_EXTERNAL_FILES_DIR is not set: ${PACKAGE_DIR}/Files gets placeholder "
                  "files for ${external_names}. The package installs end to end but is "
                  "not fit to ship.")
  foreach(name IN LISTS TESSALINE_EXTERNAL_FILES)
    file(WRITE "${PACKAGE_DIR}/Files/${name}"
         "PLACEHOLDER: this is not the real ${name}. Build with -DTESSALINE_EXTERNAL_FILES_DIR=<folder> "
         "to package the real file.\r\n")
  endforeach()
endif()

# Only the 32-bit library is shipped: the terminal is a 32-bit program.
if(CMAKE_SIZEOF_VOID_P EQUAL 4)
  add_custom_target(package_library ALL
    COMMAND ${CMAKE_COMMAND} -E make_directory ${PACKAGE_DIR}/Files
    COMMAND ${CMAKE_COMMAND} -E copy_if_different $<TARGET_FILE:Quorbin> ${PACKAGE_DIR}/Files/Quorbin.dll
    DEPENDS Quorbin
    VERBATIM)

  install(DIRECTORY "${PACKAGE_DIR}/" DESTINATION . USE_SOURCE_PERMISSIONS)
  set(archive_name "Tessaline-${PROJECT_VERSION}-win32")
  if(NOT TESSALINE_EXTERNAL_FILES_DIR)
    string(APPEND archive_name "-demo")
  endif()
  set(CPACK_GENERATOR ZIP)
  set(CPACK_PACKAGE_FILE_NAME "${archive_name}")
  set(CPACK_INCLUDE_TOPLEVEL_DIRECTORY OFF)
  set(CPACK_PACKAGE_DIRECTORY "${CMAKE_BINARY_DIR}")
  include(CPack)

  # Made afresh in a folder of its own and read back with unzip: the folder layout the installer
  # expects, nothing missing and nothing more.
  add_test(NAME download_archive
           COMMAND ${TESSALINE_BASH} ${PROJECT_SOURCE_DIR}/tests/package/check-archive.sh
                   ${CMAKE_CPACK_COMMAND} ${CMAKE_BINARY_DIR} "${archive_name}.zip")
endif()
