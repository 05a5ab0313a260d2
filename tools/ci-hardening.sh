#!/usr/bin/env bash
# CI's second half, after ./test.sh: the whole test suite again under
# AddressSanitizer and UndefinedBehaviorSanitizer with leak detection on, then
# each fuzz target for a short fixed time from the committed inputs, both at
# once. A finding of either fails the run; a fuzz finding prints its input
# and how to replay it. Each configuration builds in a folder of its own.
set -euo pipefail
cd "$(dirname "$0")/.."
fuzz_seconds="${FUZZ_SECONDS:-60}"
jobs="${CHITBOARD_JOBS:-$(nproc)}"

tools/install-packages.sh --hardening

echo "== the test suite under ASan and UBSan"
export ASAN_OPTIONS="detect_leaks=1:detect_stack_use_after_return=1:strict_string_checks=1"
export UBSAN_OPTIONS="print_stacktrace=1:halt_on_error=1"
cmake -S . -B build-sanitize -DCMAKE_BUILD_TYPE=RelWithDebInfo -DBUILD_TESTING=ON \
  -DCHITBOARD_SANITIZE=ON -DCHITBOARD_WERROR=ON >/dev/null
cmake --build build-sanitize -j "$jobs"
(cd build-sanitize && ctest --output-on-failure --timeout 600 -j "$jobs")

echo "== fuzzing, ${fuzz_seconds} s for each target"
CC=clang CXX=clang++ cmake -S . -B build-fuzz -DCMAKE_BUILD_TYPE=RelWithDebInfo -DBUILD_TESTING=OFF \
  -DCHITBOARD_FUZZ=ON -DCHITBOARD_WERROR=ON >/dev/null
cmake --build build-fuzz -j "$jobs" --target picture_fuzzer text_fuzzer

# libFuzzer's memory limit counts what ASan holds back of freed memory to
# catch late uses; a smaller hold leaves the limit to the loader's own use.
export ASAN_OPTIONS="detect_leaks=1:quarantine_size_mb=64"
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
targets=(picture text)
for target in "${targets[@]}"; do
  # A copy, so that what the run adds never lands in the repository.
  mkdir -p "$work/$target/corpus"
  cp fuzz/corpus/"$target"/* "$work/$target/corpus/"
  find fuzz/regressions/"$target" -type f ! -name .keep -exec cp {} "$work/$target/corpus/" \;
  build-fuzz/fuzz/"${target}_fuzzer" -max_total_time="$fuzz_seconds" -rss_limit_mb=512 -timeout=2 \
    -print_final_stats=1 -artifact_prefix="$work/$target/" "$work/$target/corpus" \
    >"$work/$target/log" 2>&1 &
  echo $! >"$work/$target/pid"
done

failed=0
for target in "${targets[@]}"; do
  status=0
  wait "$(cat "$work/$target/pid")" || status=$?
  echo "-- ${target}_fuzzer:"
  grep -E '^(#[0-9]+ +DONE|stat::number_of_executed_units|stat::peak_rss_mb)' "$work/$target/log" || true
  shopt -s nullglob
  findings=("$work/$target"/{crash,leak,timeout,oom,slow-unit}-*)
  shopt -u nullglob
  [ "$status" -eq 0 ] && [ ${#findings[@]} -eq 0 ] && continue
  failed=1
  echo "!! ${target}_fuzzer found something (exit status $status); its log ends:"
  tail -n 60 "$work/$target/log"
  for input in "${findings[@]}"; do
    echo "-- $(basename "$input"), $(wc -c <"$input") bytes, as base64:"
    base64 "$input"
    echo "-- to replay it: base64 -d >input (the lines above), then build-fuzz/fuzz/${target}_fuzzer input;"
    echo "   keep it in fuzz/regressions/$target/ under a name that says what it is"
  done
done
exit "$failed"
