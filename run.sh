#!/usr/bin/env bash
# Installs what is missing, builds the program into build/ and starts it.
# JOBS sets the number of parallel compile jobs (default: every core).
set -euo pipefail
cd "$(dirname "$0")"
source scripts/jobs.sh
bash scripts/install-deps.sh
cmake -S . -B build -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build build -j"$jobs" --target riridezodavavi
exec ./build/riridezodavavi "$@"
