#!/usr/bin/env bash
# Starts or stops the PostgreSQL server of the database tests: a throw-away cluster in a temporary
# folder, listening on 127.0.0.1 at a free port, trust authentication for the user "kelno".
#
#   pg_server.sh start ZUSTANDSORDNER   writes ZUSTANDSORDNER/pg.env (PGDIR, PORT, BENUTZER, HOST)
#   pg_server.sh stop  ZUSTANDSORDNER   stops the server and removes its folder
#
# PostgreSQL refuses to run as root: as root the server runs as the unprivileged user "nobody".
set -euo pipefail

aktion=${1:?start oder stop}
zustand=${2:?Zustandsordner}
info="$zustand/pg.env"

pgbin=${KELNO_PG_BIN:-}
if [ -z "$pgbin" ]; then
  pgbin=$(ls -d /usr/lib/postgresql/*/bin 2>/dev/null | sort -V | tail -n 1 || true)
fi
if [ -z "$pgbin" ] || [ ! -x "$pgbin/pg_ctl" ]; then
  echo "pg_server.sh: PostgreSQL server binaries not found (package postgresql)" >&2
  exit 1
fi

als_server() {
  if [ "$(id -u)" = 0 ]; then
    runuser -u nobody -- "$@"
  else
    "$@"
  fi
}

stoppen() {
  [ -f "$info" ] || return 0
  # shellcheck disable=SC1090
  . "$info"
  if [ -n "${PGDIR:-}" ] && [ -d "$PGDIR/daten" ]; then
    als_server "$pgbin/pg_ctl" -D "$PGDIR/daten" -m immediate -w stop >/dev/null 2>&1 || true
  fi
  case "${PGDIR:-}" in
    /tmp/kelno-pg.*) rm -rf "$PGDIR" ;;
  esac
  rm -f "$info"
}

port_frei() {
  ! (exec 3<>"/dev/tcp/127.0.0.1/$1") 2>/dev/null
}

case "$aktion" in
  start)
    stoppen
    mkdir -p "$zustand"
    dir=$(mktemp -d /tmp/kelno-pg.XXXXXX)
    chmod 755 "$dir"
    if [ "$(id -u)" = 0 ]; then chown nobody "$dir"; fi
    als_server "$pgbin/initdb" -D "$dir/daten" -U kelno --auth=trust -E UTF8 --no-locale >"$dir/initdb.log" 2>&1 ||
      { cat "$dir/initdb.log" >&2; rm -rf "$dir"; exit 1; }
    # Several test runs may start servers at once: try ports until one server comes up.
    start=$(( 20000 + (RANDOM % 20000) ))
    for versuch in $(seq 0 40); do
      port=$(( start + versuch * 7 ))
      port_frei "$port" || continue
      if als_server "$pgbin/pg_ctl" -D "$dir/daten" -l "$dir/server.log" -w -t 60 \
          -o "-c listen_addresses=127.0.0.1 -p $port -k $dir -c fsync=off -c synchronous_commit=off -c full_page_writes=off -c max_connections=60" \
          start >/dev/null 2>&1; then
        printf 'PGDIR=%s\nPORT=%s\nBENUTZER=kelno\nHOST=127.0.0.1\n' "$dir" "$port" >"$info"
        echo "PostgreSQL on 127.0.0.1:$port ($dir)"
        exit 0
      fi
    done
    cat "$dir/server.log" >&2 || true
    rm -rf "$dir"
    exit 1
    ;;
  stop)
    stoppen
    ;;
  *)
    echo "pg_server.sh: unknown action $aktion" >&2
    exit 2
    ;;
esac
