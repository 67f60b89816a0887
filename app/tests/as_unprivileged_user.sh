#!/usr/bin/env bash
# as_unprivileged_user.sh PROGRAM ARGS...: runs a test program as a user
# without privileges, so that a device's permissions count (root opens any
# device). Run by root, it copies the program into a temporary folder of
# its own, owned by that user (the build tree may be closed to it), and
# switches to user and group 65534 (nobody, nogroup) with no other groups.
# Anyone else runs the program as they are. Status 77 (skipped) when the
# user cannot be switched.
set -euo pipefail
program=$1
shift
if [ "$(id -u)" -ne 0 ]; then
  exec "$program" "$@"
fi
if ! setpriv --reuid=65534 --regid=65534 --clear-groups true 2>/dev/null; then
  echo "cannot switch to an unprivileged user here: skipped"
  exit 77
fi
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT
cp "$program" "$tmp/"
chown -R 65534:65534 "$tmp"
status=0
setpriv --reuid=65534 --regid=65534 --clear-groups \
  env HOME="$tmp" TMPDIR="$tmp" XDG_RUNTIME_DIR="$tmp" XDG_CACHE_HOME="$tmp/cache" \
  "$tmp/$(basename "$program")" "$@" || status=$?
exit $status
