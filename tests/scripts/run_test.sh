#!/usr/bin/env bash
# scripts/run in a copy of the repository (its scripts and examples), with apt-get,
# dpkg-query and cmake replaced by stand-ins that log their arguments: the directories it
# refuses, what it installs, how it configures the build, the examples it copies; what
# scripts/fuzz installs. Then what the real repository, configured as scripts/run
# configures it, builds.
# Usage: run_test.sh SOURCE_DIR
set -uo pipefail
source_dir=$(realpath -- "$1")
work=$(mktemp -d)
trap 'rm -rf -- "$work"' EXIT
failures=0
fail() { echo "FAIL: $*"; failures=$((failures + 1)); }

root="$work/repo"
mkdir -p "$root"
cp -r "$source_dir/scripts" "$source_dir/examples" "$root/"

# Stand-ins: nothing counts as installed, every call is logged, and the build makes a
# launcher that notes where it was started.
mkdir -p "$work/bin"
printf '#!/bin/sh\necho "apt-get $*" >> "%s/calls"\n' "$work" > "$work/bin/apt-get"
cat > "$work/bin/cmake" <<STANDIN
#!/bin/sh
echo "cmake \$*" >> "$work/calls"
if [ "\$1" = --build ]; then
  mkdir -p "\$2/bin" "\$2/fuzz"
  printf '#!/bin/sh\npwd > "$work/launched"\n' > "\$2/bin/orvarun"
  chmod +x "\$2/bin/orvarun"
  : > "\$2/fuzz/seeds.txt"
fi
STANDIN
printf '#!/bin/sh\nexit 1\n' > "$work/bin/dpkg-query"
printf '#!/bin/sh\necho 0\n' > "$work/bin/id"
chmod +x "$work/bin/"*
# No desktop unless a call names one.
run() { env -u DISPLAY -u WAYLAND_DISPLAY PATH="$work/bin:$PATH" HOME="$work/home" "$@" "$root/scripts/run" "${dirs[@]}" > "$work/out" 2>&1; }
runIn() { dirs=("$1"); shift; run "$@"; }

# Every directory inside the repository is refused before anything is installed, built
# or created.
for dir in "$root" "$root/" "$root/examples" "$root/examples/new" "$root/scripts/../examples"; do
  rm -f "$work/calls"
  runIn "$dir"
  code=$?
  [ "$code" -eq 1 ] || fail "$dir: exit code $code, not 1"
  grep -q "outside $root" "$work/out" || fail "$dir: no refusal: $(cat "$work/out")"
  [ ! -e "$work/calls" ] || fail "$dir: ran $(cat "$work/calls")"
  [ ! -e "$root/examples/new" ] || fail "$dir: created examples/new"
  [ ! -e "$root/build" ] || fail "$dir: built"
done
(cd "$root/examples" && PATH="$work/bin:$PATH" "$root/scripts/run" . > "$work/out" 2>&1)
[ $? -eq 1 ] && grep -q "outside" "$work/out" || fail "the current directory inside: $(cat "$work/out")"

# A directory outside: the programs' packages without their recommendations (the window's
# only with a desktop), none of the tests' packages, a build without the tests, the
# examples copied, the launcher started there.
rm -f "$work/calls"
runIn "$work/data" WAYLAND_DISPLAY=wayland-0
[[ " $(grep '^apt-get install' "$work/calls") " == *" libsdl2-dev "* ]] || fail "no window packages with a desktop"
rm -f "$work/calls"
runIn "$work/data"
code=$?
[ "$code" -eq 0 ] || fail "outside: exit code $code: $(cat "$work/out")"
install=$(grep '^apt-get install' "$work/calls")
[[ "$install" == *" --no-install-recommends "* ]] || fail "install without --no-install-recommends: $install"
for p in g++ cmake ninja-build libncurses-dev libchafa-dev libpng-dev console-setup-linux; do
  [[ " $install " == *" $p "* ]] || fail "not installed: $p"
done
[[ " $install " != *" libsdl2-dev "* ]] || fail "window packages installed without a desktop"
# The packages that only the tests, the benchmark and the fuzzing need, as setup.sh lists them.
test_only=$(bash -c 'source "$1"; echo "${ORVA_TEST_PACKAGES[*]} ${ORVA_FUZZ_PACKAGES[*]}"' _ "$root/scripts/setup.sh")
[ -n "$test_only" ] || fail "setup.sh lists no test packages"
for p in libgtest-dev libgmock-dev libbenchmark-dev liblapack-dev tmux xvfb hp2xx $test_only; do
  [[ " $install " != *" $p "* ]] || fail "test package installed: $p"
done
grep -qx "cmake -S $root -B $root/build -G Ninja -DORVA_TESTS=OFF" "$work/calls" ||
  fail "configured otherwise: $(grep '^cmake -S' "$work/calls")"
[ "$(cat "$work/launched" 2>/dev/null)" = "$work/data" ] || fail "launcher not started in $work/data"
for f in AB.ORV C2V.SYM KELB.INI ORVA.CON AB.EXP; do
  cmp -s "$root/examples/$f" "$work/data/$f" || fail "not copied: $f"
done
[ ! -e "$work/data/README.md" ] || fail "copied README.md"

# scripts/fuzz configures the whole tree with its tests: it installs what they and the
# fuzzing harnesses need, again without recommendations.
rm -f "$work/calls"
PATH="$work/bin:$PATH" "$root/scripts/fuzz" 1 > "$work/out" 2>&1 || fail "fuzz: $(cat "$work/out")"
install=$(grep '^apt-get install' "$work/calls")
[[ "$install" == *" --no-install-recommends "* ]] || fail "fuzz: install without --no-install-recommends: $install"
for p in g++ cmake $test_only; do
  [[ " $install " == *" $p "* ]] || fail "fuzz: not installed: $p"
done

# The real repository configured that way builds the programs and no test binary.
if cmake -S "$source_dir" -B "$work/build" -G Ninja -DORVA_TESTS=OFF > "$work/configure" 2>&1; then
  built=$(ninja -C "$work/build" -t targets all | sed -n 's/^\([^:]*\): CXX_EXECUTABLE_LINKER.*/\1/p' | sort)
  for program in orva orvarun orva-pc logo kelb duno ravo jovk zolt vaskpad; do
    grep -qx "bin/$program" <<< "$built" || fail "not built: $program"
  done
  # Besides the programs only the help builder, which makes the shell's help files.
  others=$(grep -v '^bin/\(orva\|orvarun\|logo\|kelb\|duno\|ravo\|jovk\|zolt\|vaskpad\|orva-pc\)$' <<< "$built" |
           grep -vx 'buildtools/orva_helpbuild')
  [ -z "$others" ] || fail "built besides the programs: $others"
else
  fail "configure without tests: $(cat "$work/configure")"
fi

# The README's removal of the test command's builds names every build directory that
# scripts/test makes, except `build`, which scripts/run keeps using.
made=$( (grep -o 'orva_build build[-a-z]*' "$source_dir/scripts/test" | sed 's/orva_build //'
         grep -o 'build-fuzz' "$source_dir/scripts/setup.sh") | sort -u | grep -vx build | tr '\n' ' ')
removal=$(grep -m1 '^    rm -rf build-' "$source_dir/README.md" | sed 's/^    rm -rf //' | tr ' ' '\n' | sort | tr '\n' ' ')
[ -n "$made" ] && [ "$made" = "$removal" ] || fail "README removes '$removal', scripts/test makes '$made'"

[ "$failures" -eq 0 ] && echo "scripts/run: all checks passed"
exit $((failures > 0))
