#!/usr/bin/env bash
# Screenshots for the README, taken from the installed program on the sample
# database: OviraDMW runs offscreen with the driver tools/guion preloaded,
# which opens the windows and grabs them (splash, group window, the formula
# editor after a solve, the mix window when the program has one); a report
# written by `ovira report` is opened in gnumeric (ssconvert) and rendered to
# an image. Usage: tools/capturas.sh [output folder, default docs/img]
set -euo pipefail
cd "$(dirname "$0")/.."
salida="$(realpath -m "${1:-docs/img}")"
build_dir="${OVIRA_BUILD_DIR:-build}"
formula="Vaca en lactancia 35 L"
imposible="ENl 1,85 y 50% forraje (imposible)"
requerimientos="Vaca 25 L (requerimientos)"

scripts/deps.sh docs
# Only what the install and the screenshots need is built.
[ -f "$build_dir/build.ninja" ] || cmake -S . -B "$build_dir" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
export CCACHE_BASEDIR="$PWD"
cmake --build "$build_dir" --target OviraDMW ovira update ovira_demo_db ovira_iconos ovira_guion >/dev/null

tmp="$(mktemp -d)"
trap 'rm -rf "$tmp"' EXIT
cmake --install "$build_dir" --prefix "$tmp/ovira-dm" >/dev/null
bin="$tmp/ovira-dm/bin"
mkdir -p "$salida" "$tmp/casa"
# The launcher puts the sample database beside the program, its base folder here.
base=$(HOME="$tmp/casa" "$bin/ovira-dm" --preparar 2>/dev/null)
mezcla=$("$bin/ovira" list "$base" mixes | sed -n 2p | cut -f2)

env HOME="$tmp/casa" TMPDIR="$tmp" QT_QPA_PLATFORM=offscreen OVIRA_NO_OPEN=1 \
    LD_PRELOAD="$PWD/$build_dir/tools/libovira_guion.so" OVIRA_GUION_CAPTURAS="$salida" \
    OVIRA_GUION_FORMULA="$formula" OVIRA_GUION_IMPOSIBLE="$imposible" \
    OVIRA_GUION_REQUERIMIENTOS="$requerimientos" OVIRA_GUION_MEZCLA="$mezcla" \
    "$bin/ovira-dm" 2>"$tmp/errores" || { cat "$tmp/errores" >&2; exit 1; }
grep -v -e '^QStandardPaths' -e 'This plugin does not support' "$tmp/errores" >&2 || true

# The solution report as the spreadsheet program shows it: first page, cropped.
informe=$("$bin/ovira" report "$base" "$formula" --kind solucion --out "$tmp")
ssconvert "$informe" "$tmp/reporte.pdf" >/dev/null 2>&1
pdftoppm -png -r 90 -f 1 -l 1 -singlefile "$tmp/reporte.pdf" "$tmp/reporte"
pngtopnm "$tmp/reporte.png" | pnmcrop -white | pnmmargin -white 16 | pnmtopng > "$salida/reporte.png"
echo "$salida/reporte.png"
