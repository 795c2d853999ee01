#!/usr/bin/env bash
# Installs what is missing, builds everything into build/ and runs every test headless.
# JOBS sets the number of parallel compile jobs and tests (default: every core).
set -euo pipefail
cd "$(dirname "$0")"
source scripts/jobs.sh
bash scripts/install-deps.sh
cmake -S . -B build -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build build -j"$jobs"
cd build
QT_QPA_PLATFORM=offscreen ctest --output-on-failure -j"$jobs"
