# GoogleTest built from the sources Debian ships (package googletest), for a
# cross build that cannot link the host's GoogleTest libraries. It is
# compiled before the project's warnings are set, since they are not its
# own, and its headers are system headers to the tests that include them.
set(BANDEX_GOOGLETEST_SOURCE /usr/src/googletest CACHE PATH "Where GoogleTest's sources are")
set(BUILD_GMOCK OFF CACHE BOOL "GoogleTest's mocks are not used by the core's tests" FORCE)
set(INSTALL_GTEST OFF CACHE BOOL "GoogleTest is not installed with the program" FORCE)
add_subdirectory("${BANDEX_GOOGLETEST_SOURCE}" googletest EXCLUDE_FROM_ALL SYSTEM)
