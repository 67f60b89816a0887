#!/usr/bin/env bash
# The two programs answer --help, --version, --list-ports and a wrong
# option without a display: any window would need one, and there is none
# here (the X platform with no server behind it would abort at once). Asked
# for a window, each says in one line that it needs a desktop session and
# ends with status 1.
# Usage: command_line_smoke.sh KORVALEN KORVALEN_DEMO
set -uo pipefail
station=$1
demo=$2
out=$(mktemp)
err=$(mktemp)
config=$(mktemp -d)  # the settings of a program that opens its analysis window
trap 'rm -f "$out" "$err"; rm -rf "$config"' EXIT
failures=0

# expect STATUS STREAM PATTERN -- PROGRAM ARGS...
expect() {
  local status=$1 stream=$2 pattern=$3
  shift 4
  env -u DISPLAY -u WAYLAND_DISPLAY QT_QPA_PLATFORM=xcb "$@" >"$out" 2>"$err" </dev/null
  local got=$?
  local file=$out
  [ "$stream" = err ] && file=$err
  if [ "$got" -ne "$status" ] || ! grep -q -- "$pattern" "$file"; then
    echo "FAIL: $* -> status $got (want $status), $stream lacks '$pattern'"
    echo "  stdout: $(head -c 300 "$out")"
    echo "  stderr: $(head -c 300 "$err")"
    failures=$((failures + 1))
  fi
}

expect 0 out 'Usage: korvalen \[options\]' -- "$station" --help
expect 0 out '--port <NAME>' -- "$station" -h
expect 0 out '^korvalen [0-9]' -- "$station" --version
expect 2 err 'Unknown option' -- "$station" --bogus
expect 2 err 'Usage: korvalen' -- "$station" --port
expect 0 out '' -- "$station" --list-ports
expect 0 out 'Usage: korvalen-demo' -- "$demo" --help
expect 0 out '^korvalen-demo [0-9]' -- "$demo" --version
expect 2 err 'Unknown option' -- "$demo" --port /dev/ttyUSB0
expect 0 out '--record <DIR>' -- "$demo" --help
expect 2 err 'needs a folder' -- "$station" --record ''

# A window or reference file that cannot be read: its reason, status 2, no window.
expect 2 err 'sac999: File not found' -- "$demo" --check sac999
expect 2 err 'none.txt: File not found' -- "$station" --reference none.txt
expect 0 out '--check <WINDOW>' -- "$demo" --help

# Neither program links the chart library: the analysis window is a module
# loaded only with an analysis option. Started offscreen for a few seconds,
# the demo loads it with --check and loads neither it nor Qt Charts without.
for program in "$station" "$demo"; do
  if readelf -d "$program" | grep NEEDED | grep -qi charts; then
    echo "FAIL: $program links Qt Charts"
    failures=$((failures + 1))
  fi
done
loaded() {
  env LD_DEBUG=files QT_QPA_PLATFORM=offscreen XDG_CONFIG_HOME="$config" timeout -s KILL 8 "$demo" "$@" \
    >/dev/null 2>"$err" </dev/null
  grep -o 'file=[^ ]*' "$err" | sort -u
}
libraries=$(loaded)
if grep -qi 'charts\|korvalen-analysis' <<<"$libraries"; then
  echo "FAIL: the demo without options loaded: $(grep -i 'charts\|korvalen-analysis' <<<"$libraries" | tr '\n' ' ')"
  failures=$((failures + 1))
fi
libraries=$(loaded --check sac305)
if ! grep -q 'korvalen-analysis' <<<"$libraries" || ! grep -qi 'charts' <<<"$libraries"; then
  echo "FAIL: the demo with --check did not load its analysis module and Qt Charts"
  failures=$((failures + 1))
fi

# No window without a display: one line on standard error, status 1, no abort.
for program in "$station" "$demo"; do
  expect 1 err 'needs a desktop session.*korvalen-history works without one' -- "$program"
  if [ "$(wc -l <"$err")" -ne 1 ]; then
    echo "FAIL: $program without a display wrote $(wc -l <"$err") lines on standard error, not one"
    failures=$((failures + 1))
  fi
done
expect 1 err 'needs a desktop session' -- "$station" --port /dev/ttyUSB0

# A wrong option prints nothing on standard output.
env -u DISPLAY QT_QPA_PLATFORM=xcb "$station" --bogus >"$out" 2>/dev/null
if [ -s "$out" ]; then
  echo "FAIL: --bogus wrote to standard output"
  failures=$((failures + 1))
fi

# Qt's own options go to the application: -platform offscreen starts the
# window even here, and it runs until stopped.
for program in "$station" "$demo"; do
  env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM timeout 3 "$program" -platform offscreen -style fusion \
    >"$out" 2>"$err" </dev/null
  got=$?
  if [ "$got" -ne 124 ] || grep -q 'Usage:' "$err"; then
    echo "FAIL: $program -platform offscreen -style fusion -> status $got (want it running until stopped)"
    echo "  stderr: $(head -c 300 "$err")"
    failures=$((failures + 1))
  fi
done

[ "$failures" -eq 0 ] && echo "command line: all answers without a display"
exit $(( failures > 0 ))
