#!/usr/bin/env bash
# Runs the installed programs under PREFIX as a user would, with HOME and the XDG folders in ARBEIT:
# checks the file list, --version and --help of both programs, kelno-cli init-db and xrechnung, and a start
# of kelno (offscreen) that must make the local database in the user's data folder and leave the prefix
# as it was. Used by the install test and by the check of the Debian package.
#
#   programmPruefen.sh PREFIX BEISPIELORDNER ARBEITSORDNER
set -euo pipefail
prefix=$1
beispiel=$2
arbeit=$3
fehler() { echo "FEHLER: $*" >&2; exit 1; }

for f in bin/kelno bin/kelno-cli \
         share/kelno-xrechnung/Hilfe/Benutzerhandbuch.pdf share/kelno-xrechnung/Hilfe/Manuel.pdf \
         share/applications/de.kelno.xrechnung.desktop share/metainfo/de.kelno.xrechnung.metainfo.xml \
         share/icons/hicolor/scalable/apps/de.kelno.xrechnung.svg \
         share/icons/hicolor/16x16/apps/de.kelno.xrechnung.png \
         share/icons/hicolor/128x128/apps/de.kelno.xrechnung.png \
         share/man/man1/kelno-cli.1.gz; do
  [ -s "$prefix/$f" ] || fehler "$f fehlt in der Installation"
done
# Nothing of the build folder: no database, no build files, no tests.
fremd=$(cd "$prefix" && find . \( -name '*.sqlite' -o -name 'DB' -o -name 'CMakeFiles' -o -name '*.o' \
                                  -o -name '*_tests' -o -name 'kelno-symbole' -o -name 'kelno-handbuch' \) -print)
[ -z "$fremd" ] || fehler "aus dem Build-Ordner installiert: $fremd"
vorher=$(cd "$prefix" && find . -printf '%p %s %T@\n' | sort)

export HOME=$arbeit/home
export XDG_DATA_HOME=$HOME/.local/share XDG_CONFIG_HOME=$HOME/.config XDG_CACHE_HOME=$HOME/.cache
export XDG_RUNTIME_DIR=$arbeit/run
mkdir -p "$HOME" "$XDG_RUNTIME_DIR" "$arbeit/aus"
chmod 700 "$XDG_RUNTIME_DIR"
unset LC_ALL LC_MESSAGES
cli=$prefix/bin/kelno-cli
gui=$prefix/bin/kelno

# Version and help, in the language of the environment; the window program needs no display for them.
"$cli" --version | grep -Eqx 'kelno-cli [0-9]+\.[0-9]+\.[0-9]+' || fehler "kelno-cli --version"
env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM "$gui" --version | grep -Eqx 'kelno [0-9]+\.[0-9]+\.[0-9]+' \
  || fehler "kelno --version"
LANG=C.UTF-8 "$cli" --help | grep -q 'legt eine neue lokale Datenbank' || fehler "kelno-cli --help (deutsch)"
LANG=en_GB.UTF-8 "$cli" --help | grep -q 'creates a new local database' || fehler "kelno-cli --help (english)"
LANG=de_DE.UTF-8 env -u DISPLAY "$gui" --help | grep -q 'Zeigt die Version' || fehler "kelno --help (deutsch)"
LANG=en_US.UTF-8 env -u DISPLAY "$gui" --help | grep -q 'Shows the version' || fehler "kelno --help (english)"

# kelno-cli: a database where asked, an invoice from the sample.
"$cli" init-db "$arbeit/eigene.sqlite" >/dev/null
[ -s "$arbeit/eigene.sqlite" ] || fehler "init-db hat keine Datenbank angelegt"
pfad=$(cd "$beispiel" && "$cli" xrechnung rechnung.json --out "$arbeit/aus")
[ -s "$pfad" ] && grep -q '</rsm:CrossIndustryInvoice>' "$pfad" || fehler "keine XRechnung: $pfad"

# kelno: the first start makes the database in the user's data folder.
db=$XDG_DATA_HOME/kelno-xrechnung/Daten.sqlite
QT_QPA_PLATFORM=offscreen timeout 60 "$gui" --startzeit >/dev/null || fehler "kelno startet nicht"
[ -s "$db" ] || fehler "keine Datenbank in $db"
# A second start uses it as it is: what the user stored stays.
sqlite3 "$db" "CREATE TABLE pruefmarke(x); INSERT INTO pruefmarke VALUES (42);"
QT_QPA_PLATFORM=offscreen timeout 60 "$gui" --startzeit >/dev/null || fehler "kelno startet nicht (2.)"
[ "$(sqlite3 "$db" 'SELECT x FROM pruefmarke')" = 42 ] || fehler "die vorhandene Datenbank wurde ersetzt"

nachher=$(cd "$prefix" && find . -printf '%p %s %T@\n' | sort)
[ "$vorher" = "$nachher" ] || fehler "in die Installation geschrieben: $(diff <(echo "$vorher") <(echo "$nachher") || true)"
echo "installiertes Programm geprüft: $prefix"
