#!/usr/bin/env bash
# The settings name the source file that runs while it still runs: a CASL II
# program that never ends is assembled and started, tavrelon.ini is read
# while it runs, and the program is then ended with Ctrl+C (SIGINT), as a
# user ends it. Usage: ini_while_running.sh <tavrelon binary>
set -u
bin=$(readlink -f "$1")
root=$(mktemp -d)
pid=
finish() {
  [ -n "$pid" ] && kill -KILL "$pid" 2> /dev/null
  exec 3>&-
  rm -rf "$root"
}
trap finish EXIT
cd "$root" || exit 1
printf 'Lang=ENU\nLastAssembledSrcFilePath=old.casl\n' > tavrelon.ini
printf 'LOOP\tSTART\nL1\tJUMP\tL1\n\tRET\n\tEND\n' > loop.casl
mkfifo in
export LC_ALL=C.UTF-8 TZ=UTC
# A shell starts a program in the background with Ctrl+C ignored: env gives
# it back its usual effect, ending the program.
# TAVRELON_EMULATOR: how to start a binary this kernel cannot run (qemu-i386).
# shellcheck disable=SC2086
env --default-signal=INT ${TAVRELON_EMULATOR:-} "$bin" < in > out 2>&1 &
pid=$!
exec 3> in
printf '\n1\nloop\n' >&3

fail=0
for _ in $(seq 1 400); do
  grep -q 'starts running' out && break
  kill -0 "$pid" 2> /dev/null || break
  sleep 0.05
done
if ! grep -q 'starts running' out; then
  echo "the program did not start running:"
  cat out
  exit 1
fi
sleep 0.2
if ! kill -0 "$pid" 2> /dev/null; then
  echo "the program ended by itself:"
  cat out
  fail=1
fi
if ! grep -qx 'LastAssembledSrcFilePath=loop.casl' tavrelon.ini; then
  echo "while it runs, tavrelon.ini does not name loop.casl:"
  cat tavrelon.ini
  fail=1
fi
kill -INT "$pid"
wait "$pid"
rc=$?
pid=
if [ "$rc" != 130 ]; then
  echo "exit status $rc, expected 130 (ended by SIGINT)"
  fail=1
fi
if ! grep -qx 'LastAssembledSrcFilePath=loop.casl' tavrelon.ini; then
  echo "after Ctrl+C, tavrelon.ini does not name loop.casl:"
  cat tavrelon.ini
  fail=1
fi
names=$(ls | tr '\n' ' ')
if [ "$names" != "aaAssembledRegMry.txt in loop.casl out tavrelon.ini " ]; then
  echo "unexpected files: $names"
  fail=1
fi
exit $fail
