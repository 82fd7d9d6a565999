# The wizard program and its package: ${PACKAGE_DIR}/installer.exe beside Files/.
add_executable(installer WIN32
  Installer.cpp
  MainFormUnit.cpp
  SelectDirFrmUnit.cpp
  start_guard.cpp
  resources/installer.rc
)
target_include_directories(installer PRIVATE ${CMAKE_CURRENT_SOURCE_DIR})
target_link_libraries(installer PRIVATE toolkit installer_files installer_core)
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

# It must start on a machine that has nothing but the system's DLLs, and be a small download.
tessaline_lean_binary(installer)
if(CMAKE_SIZEOF_VOID_P EQUAL 4)
  tessaline_check_pe(installer_binary installer MACHINE i386)
  tessaline_check_size(installer_size installer 409600)
else()
  tessaline_check_pe(installer_binary installer MACHINE x86-64)
endif()

add_subdirectory(tests)
