# The Debian package of what cmake --install puts in place: cpack -G DEB in
# the build folder writes it to package/. Its dependencies come from the
# libraries the programs link (dpkg-shlibdeps).
set(CPACK_PACKAGE_NAME ${FRACTAL_PACKAGE_NAME})
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_VENDOR "Fraktale Geometrie")
set(CPACK_PACKAGE_CONTACT "Fraktale Geometrie <maintainers@users.noreply.c-seed-33eb9ae6.example>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "interactive teaching programs on fractal geometry (German)")
# The synopsis comes from the summary; this is the long description.
set(CPACK_DEBIAN_PACKAGE_DESCRIPTION
    "Five keyboard-driven programs with German dialogues for students and\n"
    "teachers: limit sets of affine systems (limitset), escape-time pictures\n"
    "of z^2 - c (escapetime), collages of affine contractions (collage),\n"
    "Cantor sets and generator curves (generator) and Julia sets by backward\n"
    "iteration (juliainverse). Each switches between an 80x25 text console\n"
    "and a 640x480 picture in 16 colours. The tool fraktale-bild makes PNG\n"
    "pictures for worksheets from a key script.")
string(REPLACE ";" "" CPACK_DEBIAN_PACKAGE_DESCRIPTION "${CPACK_DEBIAN_PACKAGE_DESCRIPTION}")
set(CPACK_DEBIAN_PACKAGE_SECTION education)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_GENERATOR DEB)
set(CPACK_SOURCE_GENERATOR "")
set(CPACK_PACKAGE_DIRECTORY ${PROJECT_BINARY_DIR}/package)
include(CPack)
