# The archive a trader downloads: the package folder (installer.exe beside Files\) zipped, made by
#   cmake --build --preset windows --target package
# as build/windows/Tessaline-<version>-win32.zip, or ...-win32-demo.zip when Files\ holds the
# placeholder files.
include_guard(GLOBAL)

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
