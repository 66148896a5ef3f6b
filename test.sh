#!/usr/bin/env bash
# Installs what is missing, builds and runs every test.
set -euo pipefail
cd "$(dirname "$0")"
scripts/deps.sh test
scripts/comprobar_escrituras.sh
scripts/comprobar_capas.sh
scripts/comprobar_tamanos.py
scripts/build.sh
# The sanitizer build of the fuzz targets, so that their bounded runs inside
# the test suite only run.
scripts/fuzz.sh --compilar
export QT_QPA_PLATFORM=offscreen OVIRA_NO_OPEN=1
cd "${OVIRA_BUILD_DIR:-build}"
ctest --output-on-failure -j "$(nproc)" --timeout 600
