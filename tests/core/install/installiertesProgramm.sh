#!/usr/bin/env bash
# Installs the build into a temporary prefix and runs the installed programs as a user would, with a home
# folder of their own: the database must appear in the user's data folder, an invoice must come out, and
# the prefix must stay exactly as installed.
#
#   installiertesProgramm.sh BUILDORDNER BEISPIELORDNER   (BEISPIELORDNER holds rechnung.json)
set -euo pipefail
build=$1
beispiel=$2
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT
fehler() { echo "FEHLER: $*" >&2; exit 1; }

prefix=$tmp/prefix
cmake --install "$build" --prefix "$prefix" >/dev/null
"$(dirname "$0")/programmPruefen.sh" "$prefix" "$beispiel" "$tmp/lauf"
