# tessaline_lean_binary(<target>): link a shipped binary small, still static and importing only
# system DLLs. Tests and benchmarks keep the toolchain's defaults.
#
# Where the bytes of a plain static link go (i686, Release): debug information of the static
# runtime, which -s drops; libstdc++'s verbose terminate handler, which brings its demangler and
# printf (about 70 KB); winpthreads (32 KB), which the posix thread model's unwinder and
# exception allocator lock with; and the installer's own libraries compiled without sections of
# their own, whose unused template instances the link could not drop (330 KB of 570 KB once the
# installer went UTF-16); and on i686 every inline and template function that has unwind
# information, since ld's own script keeps all of that and so the functions it points at (nearly all
# of libstdc++'s std::string and std::wstring, 82 KB of 484 KB). scripts/installer-bytes shows
# what is left.
include_guard(GLOBAL)

# The win32 thread model's runtime, from the same compiler built the other way. None of the
# shipped code starts a thread, so its locks never need more than the win32 model gives.
string(REPLACE "-posix" "-win32" TESSALINE_WIN32_MODEL_CXX "${CMAKE_CXX_COMPILER}")
execute_process(COMMAND ${TESSALINE_WIN32_MODEL_CXX} -print-libgcc-file-name
                OUTPUT_VARIABLE win32_libgcc OUTPUT_STRIP_TRAILING_WHITESPACE RESULT_VARIABLE status)
if(NOT status EQUAL 0 OR NOT EXISTS "${win32_libgcc}")
  message(FATAL_ERROR "tessaline_lean_binary: no win32 thread model runtime (${TESSALINE_WIN32_MODEL_CXX})")
endif()
get_filename_component(TESSALINE_WIN32_RUNTIME_DIR "${win32_libgcc}" DIRECTORY CACHE)

set(TESSALINE_LEAN_LINK_LAUNCHER ${CMAKE_CURRENT_LIST_DIR}/link-keeping-live-unwind-info)

# Compiled for size, one section per function and object; and no private copy of a function made
# for one file's calls (.isra and .constprop clones): each file made its own of std::wstring's move
# assignment and the like; installer.exe is 4 KB smaller without them.
set(TESSALINE_LEAN_COMPILE_OPTIONS -Os -ffunction-sections -fdata-sections -fno-ipa-sra -fno-ipa-cp-clone)

# A static library linked into a lean binary, so that the binary's link drops what it never calls
# (most of a library's template instances, std::wstring's included).
function(tessaline_lean_library target)
  if(WIN32)
    target_compile_options(${target} PRIVATE ${TESSALINE_LEAN_COMPILE_OPTIONS})
  endif()
endfunction()

function(tessaline_lean_binary target)
  # Its own sources for size; the time goes to system calls, not to this code.
  target_compile_options(${target} PRIVATE ${TESSALINE_LEAN_COMPILE_OPTIONS})
  target_link_options(${target} PRIVATE -Wl,--gc-sections)
  # Searched before the driver's own folder: libstdc++, libgcc and libgcc_eh come from here.
  target_link_directories(${target} BEFORE PRIVATE ${TESSALINE_WIN32_RUNTIME_DIR})
  # What the verbose handler prints goes to a stderr that a windowed program or a DLL in a
  # terminal does not have; aborting directly is what it does next anyway.
  if(CMAKE_SIZEOF_VOID_P EQUAL 4)
    set(handler __ZN9__gnu_cxx27__verbose_terminate_handlerEv=_abort)
  else()
    set(handler _ZN9__gnu_cxx27__verbose_terminate_handlerEv=abort)
  endif()
  target_link_options(${target} PRIVATE -Wl,--defsym,${handler} $<$<CONFIG:Release,MinSizeRel>:-s>)
  # The link that keeps the unwind information of the functions kept, and no other (DWARF on i686;
  # x86-64 unwinds through SEH tables, left as ld does them).
  if(CMAKE_SIZEOF_VOID_P EQUAL 4)
    set_target_properties(${target} PROPERTIES CXX_LINKER_LAUNCHER ${TESSALINE_LEAN_LINK_LAUNCHER})
    set_property(TARGET ${target} APPEND PROPERTY LINK_DEPENDS ${TESSALINE_LEAN_LINK_LAUNCHER})
  endif()
endfunction()
