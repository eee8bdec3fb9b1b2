# The Debian package: cpack -G DEB in a build configured with -DVANTOLE_STATIC_RUNTIME=OFF
# (scripts/package does it all). Its dependencies are computed from the programs.
set(CPACK_PACKAGE_NAME vantole)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "tells whether a Vietnamese syllable takes the hoi or nga mark")
# Debian shows the description as it is: lines of at most 80 characters.
set(CPACK_PACKAGE_DESCRIPTION "An 80 x 25 terminal program that looks a Vietnamese syllable and its twin
with the other tone mark up in a small dictionary, with vantole-lookup for the
shell, vantole-check for whole texts and vantole-data for the data file.")
# Debian's changelog of the package (changelog.gz, as a native package has it) is made from
# debian-changelog beside this file, whose latest entry must be of this version.
set(changelog_source ${CMAKE_CURRENT_LIST_DIR}/debian-changelog)
file(STRINGS ${changelog_source} latest_entry LIMIT_COUNT 1)
if(NOT latest_entry MATCHES "^vantole \\(${PROJECT_VERSION}\\) ")
  message(FATAL_ERROR "${changelog_source}: the latest entry is not of version ${PROJECT_VERSION}")
endif()
set(changelog ${CMAKE_BINARY_DIR}/changelog.gz)
add_custom_command(
  OUTPUT ${changelog}
  COMMAND ${GZIP} -9nc ${changelog_source} > ${changelog}
  DEPENDS ${changelog_source}
  COMMENT "Compressing the package's changelog")
add_custom_target(changelog ALL DEPENDS ${changelog})
install(FILES ${changelog} DESTINATION ${CMAKE_INSTALL_DOCDIR})
# The maintainer is whoever builds the package, "Name <address>"; unless given, the one who signed
# the latest entry of the changelog.
file(STRINGS ${changelog_source} latest_signature REGEX "^ -- " LIMIT_COUNT 1)
string(REGEX REPLACE "^ -- (.*>)  .*" "\\1" latest_signer "${latest_signature}")
set(VANTOLE_PACKAGE_CONTACT "" CACHE STRING
  "Maintainer of the Debian package, Name <address>; empty: the changelog's latest signer")
if(VANTOLE_PACKAGE_CONTACT)
  set(CPACK_PACKAGE_CONTACT ${VANTOLE_PACKAGE_CONTACT})
else()
  set(CPACK_PACKAGE_CONTACT ${latest_signer})
endif()
set(CPACK_RESOURCE_FILE_LICENSE ${PROJECT_SOURCE_DIR}/LICENSE)
# The programs find their data from their own folder, else in the configured prefix's: configure
# with -DCMAKE_INSTALL_PREFIX=/usr for a package.
set(CPACK_PACKAGING_INSTALL_PREFIX ${CMAKE_INSTALL_PREFIX})
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION text)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
include(CPack)
