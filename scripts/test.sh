#!/usr/bin/env bash
# Installs what is missing, builds with sanitizers and fuzzers, and runs every test; then builds
# for release with gcc and runs the unit and game tests there too, so the optimised build (and the
# other compiler) cannot disagree with the sanitizer build unnoticed.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/bootstrap.sh
# The game's folders include downward only, in the order of source/LAYERS. The checker sits beside
# the main checkout; a worktree finds it there through the common git folder.
layers=../shared/tools/layers.sh
[ -f "$layers" ] || layers="$(git rev-parse --path-format=absolute --git-common-dir)/../../shared/tools/layers.sh"
bash "$layers" .
cmake -S . -B build/test -G Ninja -DCMAKE_BUILD_TYPE=Debug \
  -DCMAKE_C_COMPILER=clang -DCMAKE_CXX_COMPILER=clang++ \
  -DQUOVEL_SANITIZE=ON -DQUOVEL_FUZZ=ON -DQUOVEL_BENCH=ON -DQUOVEL_CONTENTGEN=ON
cmake --build build/test
# Render tests need a display; everything else ignores it.
(cd build/test && xvfb-run -a -s "-screen 0 1280x720x24" ctest --output-on-failure --timeout 300 -j "$(nproc)" "$@")

cmake -S . -B build/gcc-release -G Ninja -DCMAKE_BUILD_TYPE=Release -DCMAKE_C_COMPILER=gcc -DCMAKE_CXX_COMPILER=g++
cmake --build build/gcc-release
(cd build/gcc-release && ctest --output-on-failure --timeout 300 -j "$(nproc)" -L "unit|game" "$@")
