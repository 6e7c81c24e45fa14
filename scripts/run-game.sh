#!/usr/bin/env bash
# Installs what is missing, builds the game and starts it on the default content pack.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/bootstrap.sh
cmake -S . -B build/release -G Ninja -DCMAKE_BUILD_TYPE=Release \
  -DCMAKE_C_COMPILER=clang -DCMAKE_CXX_COMPILER=clang++ -DBUILD_TESTING=OFF
cmake --build build/release
if [ ! -x build/release/app/quovel ]; then
  echo "The game is not built yet: only the foundation layers exist." >&2
  exit 1
fi
# The game reads and writes its content folder relative to the working directory.
exec build/release/app/quovel "$@"
