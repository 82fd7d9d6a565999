# The wizard program; cmake/Package.cmake puts it into the package.
add_executable(installer WIN32
  Installer.cpp
  command_line/full_paths.cpp
  command_line/log_location.cpp
  command_line/run_log.cpp
  command_line/standard_error.cpp
  command_line/standard_output.cpp
  command_line/terminal_list.cpp
  command_line/terminal_status.cpp
  command_line/experts_seen.cpp
  command_line/expert_watch_limit.cpp
  command_line/silent_install.cpp
  command_line/uninstall_run.cpp
  programs_entry/registration.cpp
  MainFormUnit.cpp
  SelectDirFrmUnit.cpp
  start_guard.cpp
  single_run.cpp
  resources/installer.rc
)
target_include_directories(installer PRIVATE ${CMAKE_CURRENT_SOURCE_DIR})
target_link_libraries(installer PRIVATE toolkit installer_run shell32)
# Its entry point is wWinMain: the command line and everything after it are UTF-16.
target_link_options(installer PRIVATE -municode)

# The version as the root project() gives it, for the resource script and the welcome text. The
# file version's numbers are decimal: "1.03" gives 1,3.
set(TESSALINE_VERSION_MAJOR ${PROJECT_VERSION_MAJOR})
math(EXPR TESSALINE_VERSION_MINOR "${PROJECT_VERSION_MINOR} + 0")
configure_file(resources/tessaline_version.h.in ${CMAKE_BINARY_DIR}/generated/tessaline_version.h @ONLY)
configure_file(resources/installer.manifest.in ${CMAKE_BINARY_DIR}/generated/installer.manifest @ONLY)
target_include_directories(installer PRIVATE ${CMAKE_BINARY_DIR}/generated)

# It must start on a machine that has nothing but the system's DLLs, and be a small download.
tessaline_lean_binary(installer)
if(CMAKE_SIZEOF_VOID_P EQUAL 4)
  tessaline_check_pe(installer_binary installer MACHINE i386)
  # 460 KB: 444,928 bytes when set (our code 321 KB of it, the runtime 101 KB); a feature the size
  # of kept inputs or /status costs 13 KB of our code, so this leaves room for one more.
  tessaline_check_size(installer_size installer 471040)
  # 110 KB: 101,304 bytes when set; it grows only when code calls more of it (std::to_wstring: 25 KB).
  tessaline_check_runtime_size(installer_runtime_size installer 112640)
else()
  tessaline_check_pe(installer_binary installer MACHINE x86-64)
endif()

add_subdirectory(tests)
