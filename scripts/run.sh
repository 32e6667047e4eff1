#!/usr/bin/env bash
# Builds the game and starts it from its own folder on the bundled sample content.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/install-deps.sh
cmake -S . -B build/release -G Ninja -DCMAKE_BUILD_TYPE=Release
cmake --build build/release
exec build/release/game/vellmarsh
