#!/usr/bin/env bash
# Builds the benchmarks in Release and runs each of them, then the idle game's CPU share in a
# virtual X display.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/install-deps.sh
cmake -S . -B build/bench -G Ninja -DCMAKE_BUILD_TYPE=Release -DVEK_BENCH=ON
cmake --build build/bench -j 6
export SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy
for b in build/bench/bench/bench_*; do
  [ -x "$b" ] && "$b"
done
/usr/bin/python3 bench/idle/idleCpu.py "$PWD/build/bench/game"
