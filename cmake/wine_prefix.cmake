# Running the cross-built tests under Wine (see the MinGW-w64 toolchain file).
# The prefix is made while building, once: Wine's first start in a new prefix
# takes many seconds. While the tests run, one Wine server and Wine's own
# background programs stay up for all of them (the fixture wine_server),
# started apart from any test's output: started by a test, they would hold
# its output open and the test would last until they ended. They are ended
# when the tests are done.
set(wine_prefix_ready "${CMAKE_BINARY_DIR}/wine-prefix.ready")
add_custom_command(
    OUTPUT "${wine_prefix_ready}"
    COMMAND ${CMAKE_CROSSCOMPILING_EMULATOR} wineboot --init
    COMMAND ${CMAKE_COMMAND} -E touch "${wine_prefix_ready}"
    COMMENT "Making the Wine prefix the tests run in"
    VERBATIM)
add_custom_target(wine_prefix ALL DEPENDS "${wine_prefix_ready}")

find_program(BANDEX_WINESERVER wineserver REQUIRED)
# Up until 30 seconds after the last test ends, should the stop not run.
# A server already up for this prefix (a test run just before) is used as it
# is; one trivial program starts the background programs.
add_test(NAME wine_server_start
    COMMAND sh -c "{ \"$0\" -p30; \"$@\" cmd /c exit; } </dev/null >/dev/null 2>&1 || true"
        "${BANDEX_WINESERVER}" ${CMAKE_CROSSCOMPILING_EMULATOR})
add_test(NAME wine_server_stop COMMAND sh -c "\"$0\" -k 2>/dev/null || true" "${BANDEX_WINESERVER}")
set_tests_properties(wine_server_start PROPERTIES FIXTURES_SETUP wine_server
    ENVIRONMENT "WINEPREFIX=${CMAKE_BINARY_DIR}/wine-prefix")
set_tests_properties(wine_server_stop PROPERTIES FIXTURES_CLEANUP wine_server
    ENVIRONMENT "WINEPREFIX=${CMAKE_BINARY_DIR}/wine-prefix")
