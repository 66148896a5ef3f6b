#!/usr/bin/env bash
# Installs the build tree into a temporary prefix and starts the installed
# programs from there: the launcher puts the sample database in the user's
# base folder, OviraDMW (offscreen, driven by the preloaded ovira_guion)
# finds its settings file and opens it, `ovira solve` works on the installed
# sample database. Usage: instalacion_test.sh BUILD_DIR GUION_LIBRARY
set -euo pipefail
build=$1
guion=$2
tmp=$(mktemp -d)
trap '[ -n "${OVIRA_GUARDAR:-}" ] || rm -rf "$tmp"' EXIT
fallos=0
falla() { echo "FALLO: $*"; fallos=1; }

pre=$tmp/prefijo
cmake --install "$build" --prefix "$pre" >/dev/null

# The program folder.
for f in bin/OviraDMW bin/ovira bin/update bin/ovira-dm bin/OVIRADM.INI bin/update.ini \
         bin/ovira_en.qm bin/ovira_pt_BR.qm \
         share/ovira-dm/OVIRADM.OVD share/applications/ovira-dm.desktop \
         share/icons/hicolor/scalable/apps/ovira-dm.svg share/icons/hicolor/48x48/apps/ovira-dm.png; do
  [ -e "$pre/$f" ] || falla "no se instaló $f"
done
for f in bin/OviraDMW bin/ovira bin/update bin/ovira-dm; do
  [ -x "$pre/$f" ] || falla "$f no es ejecutable"
done

# The user guide beside the translations: the pages of the three languages,
# the style sheet and the pictures, the same as the build tree's.
for f in bin/ayuda/es/index.html bin/ayuda/en/formula.html bin/ayuda/pt_BR/indice.html \
         bin/ayuda/ayuda.css bin/ayuda/img/formula.png; do
  [ -f "$pre/$f" ] || falla "no se instaló $f"
done
diff -r "$build/bin/ayuda" "$pre/bin/ayuda" >/dev/null || falla "la ayuda instalada difiere de la del árbol de compilación"

# The installed programs find their translations beside them (code 8: no wait).
salida=$(LANGUAGE=en timeout 20 "$pre/bin/update" 8 2>&1)
[ "$salida" = $'Starting...\nError 01: Two parameters were expected' ] || falla "update no habla inglés: $salida"

# The desktop entry starts the installed launcher and shows the installed icon.
entrada=$pre/share/applications/ovira-dm.desktop
grep -qx "Exec=\"$pre/bin/ovira-dm\"" "$entrada" || falla "Exec de la entrada: $(grep ^Exec "$entrada")"
grep -qx "Icon=$pre/share/icons/hicolor/scalable/apps/ovira-dm.svg" "$entrada" || falla "Icon de la entrada"
grep -qx 'Categories=Office;Science;' "$entrada" || falla "categorías de la entrada"
if command -v desktop-file-validate >/dev/null; then
  desktop-file-validate "$entrada" || falla "desktop-file-validate"
fi

# Runs OviraDMW (through the launcher or directly) offscreen in a home of its
# own; the driver writes what the program shows into $tmp/informe.
arrancar() {
  rm -f "$tmp/informe"
  env HOME="$tmp/casa" XDG_DATA_HOME= TMPDIR="$tmp" QT_QPA_PLATFORM=offscreen OVIRA_NO_OPEN=1 \
      LD_PRELOAD="$guion" OVIRA_GUION_INFORME="$tmp/informe" "$@" >"$tmp/salida" 2>&1 \
    || { falla "$* terminó con error"; cat "$tmp/salida"; }
  [ -f "$tmp/informe" ] || { falla "$*: sin informe"; cat "$tmp/salida"; }
}
mkdir -p "$tmp/casa"

# 1. A system-wide install (a program folder containing PROGRAMFILES counts as
#    one): the user has no database; the launcher copies the sample into the
#    user's data folder and the program opens it without a warning.
usuario="$tmp/casa/.local/share/Ovira DM iT/OVIRADM.OVD"
arrancar env PROGRAMFILES="$pre" "$pre/bin/ovira-dm"
cmp -s "$usuario" "$pre/share/ovira-dm/OVIRADM.OVD" || falla "la base de ejemplo no se copió en $usuario"
[ -w "$usuario" ] || falla "la copia del usuario no se puede escribir"
grep -qx "panel1=.*OVIRADM.OVD" "$tmp/informe" || falla "sin base de datos abierta: $(cat "$tmp/informe")"
grep -qx 'ventana=fGrupo' "$tmp/informe" || falla "sin ventana de grupos: $(cat "$tmp/informe")"
if grep -q '^error=' "$tmp/informe"; then falla "advertencias al iniciar: $(grep '^error=' "$tmp/informe")"; fi
[ ! -e "$pre/bin/OVIRADM.OVD" ] || falla "la base se copió en la carpeta del programa"

# 2. A user's own database is never replaced by the sample.
rm -f "$usuario"
"$pre/bin/ovira" new "$usuario" >/dev/null
cp "$usuario" "$tmp/propia.ovd"
abre=$(HOME="$tmp/casa" XDG_DATA_HOME= PROGRAMFILES="$pre" "$pre/bin/ovira-dm" --preparar 2>/dev/null)
[ "$abre" = "$usuario" ] || falla "--preparar dio «$abre»"
cmp -s "$usuario" "$tmp/propia.ovd" || falla "la base del usuario fue reemplazada"

# 3. XDG_DATA_HOME names the user's data folder.
abre=$(HOME="$tmp/casa" XDG_DATA_HOME="$tmp/datos" PROGRAMFILES="$pre" "$pre/bin/ovira-dm" --preparar 2>/dev/null)
[ "$abre" = "$tmp/datos/Ovira DM iT/OVIRADM.OVD" ] && [ -f "$abre" ] || falla "XDG_DATA_HOME: «$abre»"

# 4. A settings file that names the start database: the launcher copies nothing.
cp "$pre/bin/OVIRADM.INI" "$tmp/OVIRADM.INI.orig"
printf '[archivos]\r\n  INICIO = "%s" \r\n' "$tmp/otra.ovd" > "$pre/bin/OVIRADM.INI"
abre=$("$pre/bin/ovira-dm" --preparar 2>/dev/null)
[ "$abre" = "$tmp/otra.ovd" ] || falla "Inicio del .INI: «$abre»"
[ ! -e "$tmp/otra.ovd" ] && [ ! -e "$pre/bin/OVIRADM.OVD" ] || falla "se copió una base con Inicio en el .INI"
cp "$tmp/OVIRADM.INI.orig" "$pre/bin/OVIRADM.INI"

# 5. The program itself keeps its start-up: started directly from a program
#    folder that is its own base folder and holds no database, it warns.
arrancar "$pre/bin/OviraDMW"
grep -qx 'error=Advertencia: No se encontró la base de datos...' "$tmp/informe" \
  || falla "sin la advertencia de base faltante: $(cat "$tmp/informe")"
if grep -q '^error=Archivo .INI' "$tmp/informe"; then falla "no encontró OVIRADM.INI"; fi
if grep -q '^ventana=' "$tmp/informe"; then falla "ventanas abiertas sin base: $(cat "$tmp/informe")"; fi

# 6. In place: the launcher puts the sample beside the program (the base folder).
arrancar "$pre/bin/ovira-dm"
[ -f "$pre/bin/OVIRADM.OVD" ] || falla "la base de ejemplo no se copió en bin/"
grep -qx "panel1=.*OVIRADM.OVD" "$tmp/informe" && grep -qx 'ventana=fGrupo' "$tmp/informe" \
  || falla "en su carpeta: $(cat "$tmp/informe")"

# 7. ovira solve on the installed sample database.
if ! "$pre/bin/ovira" solve "$pre/share/ovira-dm/OVIRADM.OVD" "Vaca en lactancia 35 L" >"$tmp/solve" 2>&1; then
  falla "ovira solve"; cat "$tmp/solve"
fi
grep -q '^Fórmula Vaca en lactancia 35 L' "$tmp/solve" && grep -q '^Costo: [0-9]' "$tmp/solve" \
  || falla "ovira solve: $(head -5 "$tmp/solve")"

exit $fallos
