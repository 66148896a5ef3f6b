#!/usr/bin/env bash
# Fails when SQL that writes (INSERT, UPDATE, DELETE, ...) is spelled in a
# string outside store/: every write goes through a method of the store.
# Tests may write their fixtures directly.
set -uo pipefail
cd "$(dirname "$0")/.."
grep -rnE --include='*.cpp' --include='*.h' --exclude-dir=store --exclude-dir=tests --exclude-dir='build*' \
  --exclude-dir=.git '"[^"]*\b(INSERT|UPDATE|DELETE|REPLACE|CREATE|DROP|ALTER)\b' .
case $? in
  1) exit 0 ;;  # nothing found
  0) echo "FALLO: SQL que escribe fuera de store/ (arriba): páselo a un método del almacén." >&2 ;;
esac
exit 1
