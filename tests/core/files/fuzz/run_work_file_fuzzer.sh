#!/bin/sh
# Fuzzes the work file reader from fresh seeds and the kept regression inputs.
# Usage: run_work_file_fuzzer.sh FUZZER SEED_WRITER WORK_FOLDER REGRESSION_FOLDER [libFuzzer options...]
# New inputs go to WORK_FOLDER/corpus, a failing input to WORK_FOLDER/artifacts/.
set -eu
fuzzer=$1
seed_writer=$2
work=$3
regressions=$4
shift 4
rm -rf "$work"
mkdir -p "$work/corpus" "$work/seeds" "$work/artifacts"
"$seed_writer" "$work/seeds"
exec "$fuzzer" -artifact_prefix="$work/artifacts/" -print_final_stats=1 "$@" \
    "$work/corpus" "$work/seeds" "$regressions"
