# Programs linked whole, the C library and all: a run that is over in a millisecond or two spends
# a sixth of it in the dynamic loader (the shared libraries found, mapped and bound). Only where
# the C++ runtime is linked in already (not a sanitizer, fuzz or package build, whose programs
# keep the system's shared libraries), and only when every library the program needs has an
# archive: Debian ships utf8proc's, and md4c's is built here from Debian's source of md4c, which
# scripts/setup fetches into the cache (scripts/library-sources). A program linked whole has its
# property VANTOLE_LINKED_WHOLE set, which the libraries' links read.

set(VANTOLE_CAN_LINK_WHOLE OFF)
if(VANTOLE_STATIC_RUNTIME AND NOT VANTOLE_SANITIZE AND NOT VANTOLE_FUZZ AND NOT EMSCRIPTEN)
  find_library(VANTOLE_UTF8PROC_ARCHIVE libutf8proc.a HINTS ${UTF8PROC_LIBRARY_DIRS})
  if(DEFINED ENV{VANTOLE_CACHE})
    set(cache "$ENV{VANTOLE_CACHE}")
  elseif(DEFINED ENV{XDG_CACHE_HOME})
    set(cache "$ENV{XDG_CACHE_HOME}/vantole")
  else()
    set(cache "$ENV{HOME}/.cache/vantole")
  endif()
  # The same version as the system's header and shared library.
  file(GLOB md4c_tarball "${cache}/deb-src/md4c_${MD4C_VERSION}.orig.tar.*")
  if(VANTOLE_UTF8PROC_ARCHIVE AND md4c_tarball)
    set(md4c_source ${CMAKE_BINARY_DIR}/md4c-${MD4C_VERSION})
    if(NOT EXISTS ${md4c_source}/src/md4c.c)
      file(ARCHIVE_EXTRACT INPUT ${md4c_tarball} DESTINATION ${CMAKE_BINARY_DIR}/md4c-unpacked)
      file(GLOB md4c_folder ${CMAKE_BINARY_DIR}/md4c-unpacked/*)
      file(RENAME ${md4c_folder} ${md4c_source})
      file(REMOVE_RECURSE ${CMAKE_BINARY_DIR}/md4c-unpacked)
    endif()
    enable_language(C)
    add_library(vantole_md4c_archive STATIC ${md4c_source}/src/md4c.c)
    target_include_directories(vantole_md4c_archive SYSTEM PUBLIC ${md4c_source}/src)
    # Built as its authors build it: their warnings are not ours.
    target_compile_options(vantole_md4c_archive PRIVATE -w)
    set(VANTOLE_CAN_LINK_WHOLE ON)
  endif()
endif()

# The two libraries as a program links them: their archives for one linked whole.
add_library(vantole_utf8proc INTERFACE)
add_library(vantole_md4c INTERFACE)
if(VANTOLE_CAN_LINK_WHOLE)
  set(whole $<BOOL:$<TARGET_PROPERTY:VANTOLE_LINKED_WHOLE>>)
  target_link_libraries(vantole_utf8proc INTERFACE
    $<IF:${whole},${VANTOLE_UTF8PROC_ARCHIVE},PkgConfig::UTF8PROC>)
  target_link_libraries(vantole_md4c INTERFACE $<IF:${whole},vantole_md4c_archive,PkgConfig::MD4C>)
else()
  target_link_libraries(vantole_utf8proc INTERFACE PkgConfig::UTF8PROC)
  target_link_libraries(vantole_md4c INTERFACE PkgConfig::MD4C)
endif()

# Links the program `name` whole, where that can be done.
function(vantole_link_whole name)
  if(VANTOLE_CAN_LINK_WHOLE)
    set_target_properties(${name} PROPERTIES VANTOLE_LINKED_WHOLE ON)
    target_link_options(${name} PRIVATE -static)
  endif()
endfunction()
