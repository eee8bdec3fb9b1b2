# The Debian package: cpack -G DEB in a build configured with -DVANTOLE_STATIC_RUNTIME=OFF
# (scripts/package does it all). Its dependencies are computed from the programs.
set(CPACK_PACKAGE_NAME vantole)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "tells whether a Vietnamese syllable takes the hoi or nga mark")
# Debian shows the description as it is: lines of at most 80 characters.
set(CPACK_PACKAGE_DESCRIPTION "An 80 x 25 terminal program that looks a Vietnamese syllable and its twin
with the other tone mark up in a small dictionary, with vantole-lookup for the
shell, vantole-check for whole texts and vantole-data for the data file.")
# Debian wants "Name <address>" of whoever builds the package: -DCPACK_PACKAGE_CONTACT=...
set(CPACK_PACKAGE_CONTACT "The vantole developers" CACHE STRING "Maintainer of the Debian package")
set(CPACK_RESOURCE_FILE_LICENSE ${PROJECT_SOURCE_DIR}/LICENSE)
# The data folder compiled into the programs is the prefix's: configure with
# -DCMAKE_INSTALL_PREFIX=/usr for a package.
set(CPACK_PACKAGING_INSTALL_PREFIX ${CMAKE_INSTALL_PREFIX})
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION text)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
include(CPack)
