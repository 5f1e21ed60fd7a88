# The Debian package: cpack -G DEB in the build folder writes
# brodlin_<version>_<arch>.deb. Its dependencies are the runtime libraries the
# executable links (found by dpkg-shlibdeps), plus the OpenGL library that SDL
# opens only at run time.
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME brodlin)
set(CPACK_PACKAGE_VENDOR "The Brodlin developers")
set(CPACK_PACKAGE_CONTACT "The Brodlin developers <brodlin@users.noreply.github.com>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "card solitaire played as a football cup")
set(CPACK_PACKAGE_DESCRIPTION
  "Pick a national team and play the cup: a group of three matches and a knockout phase up to the final. Every match is a short series of card tables where you clear overlapping cards by pairing two visible cards of the same rank; colour and suit bonuses, sequences and a pass multiplier turn points into goals.")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION games)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_HOMEPAGE ${BRODLIN_HOMEPAGE})
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS "libgl1")
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "libgl1-mesa-dri")
include(CPack)
