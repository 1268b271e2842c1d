# `cpack -G DEB` in the build folder makes a Debian package of what
# `cmake --install` installs, for a lab that installs software as packages.
set(CPACK_PACKAGE_NAME "bandex")
set(CPACK_PACKAGE_VENDOR "The Bandex developers")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "${PROJECT_DESCRIPTION}")
set(CPACK_PACKAGE_DESCRIPTION
    "Bandex is a teaching simulation of restriction mapping. A student's name
builds an unknown DNA molecule, linear or circular, cut by twelve restriction
enzymes. On a simulated workbench the student pours gels, digests the DNA,
loads, runs and photographs the gel, measures the bands and works out the
restriction map. The instructor checks every answer from the command line.")
set(CPACK_PACKAGE_INSTALL_DIRECTORY "Bandex")
# The package installs where the build was configured to, so the program
# reads the lab's set-up file of that installation (`make package` configures
# the prefix /usr: /etc/xdg/Bandex/bandex-setup.txt).
set(CPACK_PACKAGING_INSTALL_PREFIX "${CMAKE_INSTALL_PREFIX}")
set(CPACK_STRIP_FILES ON)
set(CPACK_GENERATOR "DEB")

set(BANDEX_PACKAGE_MAINTAINER "The Bandex developers <maintainers@bandex.invalid>"
    CACHE STRING "Maintainer named in the Debian package")
set(CPACK_DEBIAN_PACKAGE_MAINTAINER "${BANDEX_PACKAGE_MAINTAINER}")
set(CPACK_DEBIAN_PACKAGE_SECTION "education")
set(CPACK_DEBIAN_PACKAGE_PRIORITY "optional")
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
# Without the platform plugins Qt cannot open a window at all; Debian only
# recommends them with the Qt libraries, so the package asks for them itself.
# The drawing prefers DejaVu Sans when it is there.
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "fonts-dejavu-core")
find_program(BANDEX_DPKG_SHLIBDEPS dpkg-shlibdeps)
if(BANDEX_DPKG_SHLIBDEPS)
    # The libraries the executable links (Qt 6, the C++ runtime) are read from
    # the executable itself.
    set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
    set(CPACK_DEBIAN_PACKAGE_DEPENDS "qt6-qpa-plugins")
else()
    set(CPACK_DEBIAN_PACKAGE_DEPENDS
        "libqt6widgets6 (>= 6.4), libqt6gui6 (>= 6.4), libqt6core6 (>= 6.4), libqt6svg6 (>= 6.4), libqt6printsupport6 (>= 6.4), qt6-qpa-plugins, libstdc++6, libc6")
endif()

include(CPack)
