#!/usr/bin/env bash
# Runs one end-to-end case: run_case.sh <tavrelon binary> <case folder>
set -u
bin=$(readlink -f "$1")
case_dir=$(readlink -f "$2")
here=$(dirname "$(readlink -f "$0")")
masks="$here/masks.sed"

root=$(mktemp -d)
trap 'chmod -R u+w "$root"; rm -rf "$root"' EXIT
work="$root/work"
mkdir -p "$work" "$root/bin"

# Stand-in editor: records its arguments outside the run folder.
cat > "$root/bin/gedit" <<STUB
#!/usr/bin/env bash
printf 'gedit' >> "$root/gedit.tmp.\$\$"
for a in "\$@"; do printf ' %s' "\$a" >> "$root/gedit.tmp.\$\$"; done
printf '\n' >> "$root/gedit.tmp.\$\$"
mv "$root/gedit.tmp.\$\$" "$root/gedit.log.\$\$"
STUB
chmod +x "$root/bin/gedit"

[ -f "$case_dir/tavrelon.ini" ] && cp "$case_dir/tavrelon.ini" "$work/"
[ -d "$case_dir/files" ] && cp -R "$case_dir/files/." "$work/"
# Pipes (FIFOs) that the case wants in the run folder, one name a line.
if [ -f "$case_dir/fifos" ]; then
  while IFS= read -r name || [ -n "$name" ]; do
    [ -n "$name" ] && rm -f "$work/$name" && mkfifo "$work/$name"
  done < "$case_dir/fifos"
fi

# Files the case makes itself (too large to keep): its "setup" script, run
# in the run folder with this folder's scripts at hand.
if [ -f "$case_dir/setup" ]; then
  (cd "$work" && E2E="$here" bash "$case_dir/setup") || { echo "setup failed"; exit 1; }
fi

# A run as a user who may not write the run folder: the folder is made
# read-only, and a run as root drops to the user nobody (the case's setup
# script has made whatever the program may still write).
as_user=()
if [ -f "$case_dir/unprivileged" ]; then
  chmod 755 "$root" "$root/bin"
  chmod 555 "$work"
  # That user starts a copy of the program in this case's own folder: the
  # build may lie where only its owner can go (a clone in root's home).
  cp "$bin" "$root/bin/tavrelon"
  chmod 755 "$root/bin/tavrelon"
  bin="$root/bin/tavrelon"
  if [ "$(id -u)" -eq 0 ]; then
    as_user=(setpriv --reuid=65534 --regid=65534 --clear-groups)
  fi
fi

# Address-space and data limits mean nothing to a build whose memory is not
# the program's own (the sanitizers' shadow memory, an emulator's guest
# space): such a build skips the case (CTest's skip code 77).
if [ -f "$case_dir/limits" ] && [ -n "${TAVRELON_NO_MEMORY_LIMITS:-}" ] &&
  grep -qE -- '-[vd]' "$case_dir/limits"; then
  echo "skipped: memory limits do not apply to this build"
  exit 77
fi

export LC_ALL=C.UTF-8 TZ=UTC PATH="$root/bin:$PATH"
if [ -f "$case_dir/env" ]; then
  while IFS= read -r kv || [ -n "$kv" ]; do
    [ -n "$kv" ] && export "$kv"
  done < "$case_dir/env"
fi

cd "$work"
# TAVRELON_EMULATOR: how to start a binary this kernel cannot run (qemu-i386).
# Resource limits for the run (the case's "limits" file: ulimit options, one
# set a line, e.g. "-f 40"). The program starts with SIGXFSZ at its default,
# as a user's shell leaves it, whatever this runner was given: a write over
# a file-size limit kills it unless it sees to that signal itself.
run_limited() {
  # Only standard input, output and error reach the program, as from a
  # user's shell: what the test runner left open without close-on-exec
  # (CTest's log) is closed, so that a descriptor limit means the same
  # wherever the case runs.
  local fd flags
  for fd in $(ls /proc/$BASHPID/fd); do
    [ "$fd" -gt 2 ] || continue
    flags=$(sed -n 's/^flags:[[:space:]]*//p' "/proc/$BASHPID/fdinfo/$fd" 2> /dev/null)
    [ -n "$flags" ] && (((8#$flags & 8#2000000) == 0)) && eval "exec $fd>&-"
  done
  if [ -f "$case_dir/limits" ]; then
    while IFS= read -r lim || [ -n "$lim" ]; do
      # shellcheck disable=SC2086
      [ -n "$lim" ] && ulimit $lim
    done < "$case_dir/limits"
  fi
  exec "${as_user[@]}" env --default-signal=XFSZ timeout 20 ${TAVRELON_EMULATOR:-} "$bin"
}
# The console goes through a pipe, so that a file-size limit bounds only
# the files the program writes itself.
cat "$case_dir/answers" | (run_limited) 2>&1 | cat > "$root/out.raw"
rc=${PIPESTATUS[1]}
cd "$root"

fail=0
mask() { sed -f "$masks" "$1"; }

expected_rc=0
[ -f "$case_dir/expected.rc" ] && expected_rc=$(cat "$case_dir/expected.rc")
if [ "$rc" != "$expected_rc" ]; then
  echo "exit status $rc, expected $expected_rc"
  fail=1
fi

mask "$root/out.raw" > "$root/out"
# A case's own "filter" (a sed script) drops what it need not compare.
if [ -f "$case_dir/filter" ]; then
  sed -f "$case_dir/filter" "$root/out" > "$root/out.filtered"
  mv "$root/out.filtered" "$root/out"
fi
if [ "${UPDATE:-}" = 1 ]; then
  cp "$root/out" "$case_dir/expected.out"
fi
if ! diff -u "$case_dir/expected.out" "$root/out"; then
  echo "console text differs (above: - expected, + actual)"
  fail=1
fi

if [ -d "$case_dir/expected" ]; then
  for f in $(cd "$case_dir/expected" && find . -type f | sort); do
    if [ ! -f "$work/$f" ]; then
      echo "missing file: $f"
      fail=1
      continue
    fi
    mask "$work/$f" > "$root/file.masked"
    [ "${UPDATE:-}" = 1 ] && cp "$root/file.masked" "$case_dir/expected/$f"
    if ! diff -u "$case_dir/expected/$f" "$root/file.masked"; then
      echo "file differs: $f"
      fail=1
    fi
  done
fi

if [ -f "$case_dir/absent" ]; then
  while IFS= read -r name || [ -n "$name" ]; do
    [ -n "$name" ] || continue
    # A name may be a pattern ("tavrelon.ini.tmp.*").
    # shellcheck disable=SC2086
    for hit in "$work"/$name; do
      if [ -e "$hit" ] || [ -L "$hit" ]; then
        echo "must not exist: ${hit#"$work"/}"
        fail=1
      fi
    done
  done < "$case_dir/absent"
fi

# The editor is started in the background: give every expected call a
# moment to record.
want=0
[ -f "$case_dir/expected.gedit" ] && want=$(grep -c '' "$case_dir/expected.gedit")
for _ in $(seq 1 40); do
  [ "$want" -gt 0 ] || break
  [ "$(ls "$root"/gedit.log.* 2> /dev/null | wc -l)" -ge "$want" ] && break
  sleep 0.05
done
sleep 0.1
cat "$root"/gedit.log.* 2> /dev/null | sort > "$root/gedit.all"
if [ -f "$case_dir/expected.gedit" ]; then
  if ! diff -u <(sort "$case_dir/expected.gedit") "$root/gedit.all"; then
    echo "editor calls differ"
    fail=1
  fi
elif [ -s "$root/gedit.all" ]; then
  echo "the editor was started unexpectedly:"
  cat "$root/gedit.all"
  fail=1
fi

exit $fail
