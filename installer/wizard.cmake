# The wizard program; cmake/Package.cmake puts it into the package.
add_executable(installer WIN32
  Installer.cpp
  MainFormUnit.cpp
  SelectDirFrmUnit.cpp
  start_guard.cpp
  resources/installer.rc
)
target_include_directories(installer PRIVATE ${CMAKE_CURRENT_SOURCE_DIR})
target_link_libraries(installer PRIVATE toolkit installer_files installer_core)

# It must start on a machine that has nothing but the system's DLLs, and be a small download.
tessaline_lean_binary(installer)
if(CMAKE_SIZEOF_VOID_P EQUAL 4)
  tessaline_check_pe(installer_binary installer MACHINE i386)
  tessaline_check_size(installer_size installer 409600)
else()
  tessaline_check_pe(installer_binary installer MACHINE x86-64)
endif()

add_subdirectory(tests)
