#!/usr/bin/env bash
# Configures (once) and builds the project in ./build.
set -euo pipefail
cd "$(dirname "$0")/.."
build_dir=${OVIRA_BUILD_DIR:-build}
# Cache hits across clones of the project in other folders: paths below the
# clone are hashed relative to it, and the folder a compiler runs in (part of
# the key of builds with debug information) is left out of the key.
export CCACHE_BASEDIR="$PWD" CCACHE_NOHASHDIR=1
if [ ! -f "$build_dir/build.ninja" ]; then
  cmake -S . -B "$build_dir" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo "$@"
fi
# OVIRA_WERROR=ON (as .ci/run sets it) makes our warnings errors.
if [ -n "${OVIRA_WERROR:-}" ]; then
  cmake -S . -B "$build_dir" -DOVIRA_WERROR="$OVIRA_WERROR" > /dev/null
fi
cmake --build "$build_dir" -j "$(nproc)"
