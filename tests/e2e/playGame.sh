#!/usr/bin/env bash
# The end-to-end run of the real program (see play.py), with the system's Python, which has
# the picture library the run reads screenshots with.
# Usage: playGame.sh <game folder> <scenario> [screenshot file]
set -euo pipefail
exec /usr/bin/python3 "$(dirname "$0")/play.py" "$@"
