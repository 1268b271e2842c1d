# A program of the project asked for its usage: `PROGRAM --help` must exit
# with 0 and print a line beginning "usage:" (or Google Test's and Google
# Benchmark's own help) on the standard output.
# Run as: cmake -DPROGRAM=<path> -P program_usage.cmake
execute_process(COMMAND "${PROGRAM}" --help RESULT_VARIABLE status OUTPUT_VARIABLE out ERROR_VARIABLE err
    TIMEOUT 60)
if(NOT status EQUAL 0)
    message(FATAL_ERROR "${PROGRAM} --help ended with ${status}: ${err}")
endif()
if(NOT out MATCHES "(^|\n)usage:" AND NOT out MATCHES "--gtest_list_tests" AND NOT out MATCHES "--benchmark_filter")
    message(FATAL_ERROR "${PROGRAM} --help printed no usage:\n${out}")
endif()
