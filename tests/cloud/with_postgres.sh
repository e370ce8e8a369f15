#!/usr/bin/env bash
# Runs a command beside a throw-away PostgreSQL server that listens only on a socket in a
# fresh temporary folder, with KELPMOOR_TEST_PG set to its connection string. Exits 77
# (skipped) when this machine has no PostgreSQL server binaries.
set -euo pipefail

bindir=""
for d in /usr/lib/postgresql/*/bin; do [ -x "$d/initdb" ] && [ -x "$d/pg_ctl" ] && bindir="$d"; done
if [ -z "$bindir" ]; then
  echo "with_postgres: no PostgreSQL server binaries (initdb, pg_ctl) on this machine; the PostgreSQL store tests are skipped"
  exit 77
fi

folder="$(mktemp -d /tmp/kelpmoor-pg-XXXXXX)"
as_owner=()
# The server refuses to run as root: it runs as the packaged "postgres" user then.
if [ "$(id -u)" -eq 0 ]; then
  chown postgres "$folder"
  as_owner=(runuser -u postgres --)
fi
stop() {
  "${as_owner[@]}" "$bindir/pg_ctl" -D "$folder/data" -m immediate stop >/dev/null 2>&1 || true
  rm -rf "$folder"
}
trap stop EXIT

"${as_owner[@]}" "$bindir/initdb" -D "$folder/data" -A trust -U kelpmoor --no-sync -E UTF8 >"$folder/initdb.log" 2>&1 ||
  { cat "$folder/initdb.log"; exit 1; }
"${as_owner[@]}" "$bindir/pg_ctl" -D "$folder/data" -l "$folder/server.log" -w -t 60 \
  -o "-c listen_addresses='' -k $folder -c fsync=on" start >/dev/null ||
  { cat "$folder/server.log"; exit 1; }

export KELPMOOR_TEST_PG="host=$folder dbname=postgres user=kelpmoor"
"$@"
