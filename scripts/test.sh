#!/usr/bin/env bash
# Builds everything with the sanitizers, fuzzes what the program reads from files for a bounded
# time, and runs every test, headless; then the unit tests again in a plain Release build.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/install-deps.sh
cmake -S . -B build/test -G Ninja -DCMAKE_BUILD_TYPE=Debug -DVEK_SANITIZE=ON
cmake --build build/test

# Fuzz the archive reader, the document loader, picture decoding, the save-file reader and the tuning tables with clang's libFuzzer; new
# inputs collect in build/fuzz/work-<target>, failures in build/fuzz/.
cmake -S fuzz -B build/fuzz -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DCMAKE_C_COMPILER=clang -DCMAKE_CXX_COMPILER=clang++
cmake --build build/fuzz
for target in archive document picture savefile tuning; do
  mkdir -p "build/fuzz/work-$target"
  dictionary=()
  [ -f "fuzz/dictionary-$target.txt" ] && dictionary=("-dict=fuzz/dictionary-$target.txt")
  if ! "build/fuzz/fuzz_$target" "build/fuzz/work-$target" "fuzz/corpus/$target" "${dictionary[@]}" \
      -max_total_time=20 -timeout=10 -rss_limit_mb=2048 -artifact_prefix=build/fuzz/ >"build/fuzz/$target.log" 2>&1; then
    tail -n 40 "build/fuzz/$target.log"
    echo "fuzz_$target found a failure (see build/fuzz/)"
    exit 1
  fi
  grep -E '^Done' "build/fuzz/$target.log" | sed "s/^/fuzz_$target: /"
done

export SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy

# The tests of the parts that run threads (the audio layer's engine and device, the shell's tick
# timer and event queue), built with ThreadSanitizer on their own; any report fails the run.
cmake -S . -B build/tsan -G Ninja -DCMAKE_BUILD_TYPE=Debug -DVEK_THREAD_SANITIZE=ON
cmake --build build/tsan --target test_platform_audio test_src_app gf
(cd tests/platform/audio && TSAN_OPTIONS=halt_on_error=1 ../../../build/tsan/tests/test_platform_audio --gtest_brief=1)
(cd tests/src/app && TSAN_OPTIONS=halt_on_error=1 ../../../build/tsan/tests/test_src_app --gtest_brief=1 --gtest_filter='Shell.*')

ctest --test-dir build/test --output-on-failure -j "$(nproc)"

# The unit tests once more in a plain optimised build: the sanitizers' allocator never hands out
# a freed address again at once, so a test that keeps using freed memory passes under it alone.
cmake -S . -B build/release -G Ninja -DCMAKE_BUILD_TYPE=Release
cmake --build build/release
ctest --test-dir build/release --output-on-failure -j "$(nproc)" -E EndToEnd
