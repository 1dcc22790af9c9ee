#!/usr/bin/env bash
# Memory that runs out anywhere: hello is assembled and run under address-
# space limits from 5,000 to 9,500 KiB in steps of 50, with earlier listings
# in the folder. Each run either ends well (status 0, the console and both
# listings as without a limit), or stops with the program's message and
# status 1, every listing the earlier one, the whole new one or none; or the
# system's loader refuses to start the program (status 127, its error and
# nothing of the program). Never a signal, never a listing emptied or cut.
# Usage: memory_scan.sh <tavrelon binary>
set -u
bin=$(readlink -f "$1")
here=$(dirname "$(readlink -f "$0")")
masks="$here/masks.sed"

# Limits mean nothing to a build whose memory is not the program's own (the
# sanitizers' shadow memory, an emulator's guest space).
if [ -n "${TAVRELON_NO_MEMORY_LIMITS:-}" ]; then
  echo "skipped: memory limits do not apply to this build"
  exit 77
fi

root=$(mktemp -d)
trap 'rm -rf "$root"' EXIT
export LC_ALL=C.UTF-8 TZ=UTC
listings="aaAssembledRegMry.txt aaResultantRegMry.txt"
earlier='the earlier listing'
english='There is not enough memory for this work. The program stops.'
japanese='この作業に必要なメモリが足りない。プログラムを終了する。'

cd "$root" || exit 1
printf 'HELLO\tSTART\n\tOUT\tMSG,LEN\n\tRET\nMSG\tDC\t'"'"'Hello, World!'"'"'\nLEN\tDC\t13\n\tEND\n' > hello.casl

# One run (`limit` empty: none) with the settings and the earlier listings
# laid anew; its console text goes to out, its status to rc. (Few commands
# of their own: the scan is many runs.)
run() {
  printf 'Lang=ENU\n' > tavrelon.ini
  for f in $listings; do printf '%s\n' "$earlier" > "$f"; done
  printf '\n1\nhello\n\n123\n' |
    timeout 10 bash -c '[ -z "$1" ] || ulimit -v "$1" || exit 99; exec "$0"' "$bin" "$1" > out 2>&1
  rc=$?
}

# The whole text of file $1 in `text`, empty when there is none.
text=
slurp() {
  text=
  [ -e "$1" ] && IFS= read -r -d '' text < "$1"
}

run ""
if [ "$rc" != 0 ]; then
  echo "without a limit: exit status $rc"
  cat out
  exit 1
fi
# The console text and both listings, masked, as without a limit.
sed -f "$masks" out $listings > whole
for f in $listings; do sed -f "$masks" "$f" > "whole.$f"; done

fail=0
ran=0 stopped=0 refused=0
for limit in $(seq 5000 50 9500); do
  run "$limit"
  what=""
  case $rc in
    0)
      ran=$((ran + 1))
      sed -f "$masks" out $listings | cmp -s - whole ||
        what="the console text or a listing differs from the run without a limit"
      ;;
    1)
      stopped=$((stopped + 1))
      mapfile -t lines < out
      last=
      [ ${#lines[@]} -gt 0 ] && last=${lines[${#lines[@]} - 1]}
      [ "$last" = "$english" ] || [ "$last" = "$japanese" ] || what="no message at the end"
      for f in $listings; do
        slurp "$f"
        [ ! -e "$f" ] || [ "$text" = "$earlier"$'\n' ] && continue
        sed -f "$masks" "$f" | cmp -s - "whole.$f" ||
          what="$what; $f is neither the earlier listing nor the whole new one"
      done
      ;;
    127)
      refused=$((refused + 1))
      slurp out
      [[ $text =~ "error while loading shared libraries: "|^"cannot allocate TLS data structures" ]] ||
        what="no error of the loader"
      [[ $text == *TAVRELON* ]] && what="the program started"
      for f in $listings; do
        slurp "$f"
        [ "$text" = "$earlier"$'\n' ] || what="$what; $f changed"
      done
      ;;
    *) what="exit status $rc" ;;
  esac
  if [ -n "$what" ]; then
    echo "-v $limit: ${what#; }"
    tail -n 5 out
    fail=1
  fi
done
echo "ran to the end: $ran, stopped for lack of memory: $stopped, refused by the loader: $refused"
[ "$ran" -gt 0 ] || {
  echo "no limit of the scan left room enough for the whole work"
  fail=1
}
exit $fail
