# `cpack -G DEB` in a build folder: one Debian package, "quadrivia", holding everything the
# installation rules install under /usr. scripts/package.sh is the one command that builds it.
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME quadrivia)
set(CPACK_PACKAGE_VENDOR "The Quadrivia team")
set(CPACK_PACKAGE_CONTACT "The Quadrivia team <${QUADRIVIA_CONTACT_EMAIL}>")
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
# The build may carry debugging information; the package does not.
set(CPACK_STRIP_FILES ON)
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "second-degree inequalities, their parabola and a calculator")
# The long description: CPack puts the summary above it and indents it as Debian wants, an empty
# line becoming the " ." of a new paragraph.
set(CPACK_DEBIAN_PACKAGE_DESCRIPTION
    "Quadrivia is a maths program for students. Its main window solves the
inequalities ax^2 + bx + c > 0 and < 0: set a, b and c with spin buttons
and read at once the discriminant, the equation of the parabola, the two
solution sets, and the parabola drawn in two colours by the sign of the
trinomial.

Beside it: a scientific calculator, help books, and an interface in
Italian, English and French, plus Spanish, Portuguese and German from the
language files that come with it. quadrivia-cli gives the same solution
texts, calculator results and plots without a window, for worksheets.")

set(CPACK_DEBIAN_PACKAGE_RELEASE 1)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION math)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_HOMEPAGE "${QUADRIVIA_HOME_PAGE}")
# The libraries the programs link are read from the built binaries by dpkg-shlibdeps. Qt's
# platform plugins are loaded at run time, so no binary names them: the X11 one is asked for here.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
if(QUADRIVIA_GUI)
  set(CPACK_DEBIAN_PACKAGE_DEPENDS "qt6-qpa-plugins")
endif()

# What Debian asks of every package: the copyright file and a changelog, in the package's own
# documentation folder. Both name the build's contact address.
set(quadrivia_doc_dir ${CMAKE_INSTALL_DATADIR}/doc/quadrivia)
configure_file(${PROJECT_SOURCE_DIR}/resources/debian/changelog ${PROJECT_BINARY_DIR}/debian/changelog @ONLY)
configure_file(${PROJECT_SOURCE_DIR}/resources/debian/copyright ${PROJECT_BINARY_DIR}/debian/copyright @ONLY)
add_custom_command(OUTPUT ${PROJECT_BINARY_DIR}/debian/changelog.Debian.gz
                   COMMAND ${QUADRIVIA_GZIP} -9 -n -c ${PROJECT_BINARY_DIR}/debian/changelog
                           > ${PROJECT_BINARY_DIR}/debian/changelog.Debian.gz
                   DEPENDS ${PROJECT_BINARY_DIR}/debian/changelog
                   COMMENT "Compressing the Debian changelog")
add_custom_target(debian_changelog ALL DEPENDS ${PROJECT_BINARY_DIR}/debian/changelog.Debian.gz)
install(FILES ${PROJECT_BINARY_DIR}/debian/copyright ${PROJECT_BINARY_DIR}/debian/changelog.Debian.gz
        DESTINATION ${quadrivia_doc_dir})

include(CPack)
