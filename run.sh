#!/usr/bin/env bash
# Installs what is missing, builds and starts the program on the sample database.
set -euo pipefail
cd "$(dirname "$0")"
scripts/deps.sh build
scripts/build.sh
build_dir="${OVIRA_BUILD_DIR:-build}"
bin="$build_dir/bin"

# The launcher of the installed program (packaging/ovira-dm) also sits in the
# build tree: it puts the sample database in the base folder (for a program
# run from the build tree, the program's own folder) when there is none yet.
inicio=$("$bin/ovira-dm" --preparar)

if [ -x "$bin/OviraDMW" ] && { [ -n "${DISPLAY:-}" ] || [ -n "${WAYLAND_DISPLAY:-}" ]; }; then
  exec "$bin/ovira-dm" "$@"
fi

if [ -x "$bin/OviraDMW" ]; then
  echo "No hay pantalla disponible: se muestra una fórmula de ejemplo resuelta con ovira."
else
  echo "Se muestra una fórmula de ejemplo resuelta con ovira."
fi
"$bin/ovira" solve "$inicio" "Vaca en lactancia 35 L"
