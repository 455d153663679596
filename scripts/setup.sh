# Shared by scripts/run and scripts/test: install what is missing, then configure and build.
# Sourced, not run.

ORVA_ROOT=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
# What building and running the programs needs (the graphics screen is drawn in the
# terminal with libchafa).
ORVA_PACKAGES=(g++ cmake ninja-build pkg-config
               libeigen3-dev libncurses-dev libchafa-dev libpng-dev console-setup-linux)
# The graphics screen's window on a desktop (the build makes it when SDL2 is there).
ORVA_WINDOW_PACKAGES=(libsdl2-dev)
# What only the tests and the benchmark need besides.
ORVA_TEST_PACKAGES=(libgtest-dev libgmock-dev liblapack-dev tmux xvfb xterm hp2xx clang-format
                    clang python3)

# What the fuzzing harnesses need beyond that: clang, its libFuzzer and sanitizer
# run-times (compiler-rt of Debian's default clang) and llvm-symbolizer for the reports.
ORVA_FUZZ_PACKAGES=(clang libclang-rt-dev llvm)

# orva_install_packages PACKAGE...: installs those that are missing, without the
# packages they merely recommend.
orva_install_packages() {
  local missing=() p
  for p in "$@"; do
    dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed' || missing+=("$p")
  done
  [ ${#missing[@]} -eq 0 ] && return 0
  echo "Installing: ${missing[*]}"
  local sudo=""
  [ "$(id -u)" -eq 0 ] || sudo=sudo
  $sudo apt-get update -q
  DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -q --no-install-recommends "${missing[@]}"
}

# orva_build DIR [cmake options...]
orva_build() {
  local dir=$1; shift
  cmake -S "$ORVA_ROOT" -B "$ORVA_ROOT/$dir" -G Ninja "$@" >/dev/null
  cmake --build "$ORVA_ROOT/$dir" --parallel "$(nproc)"
}

# The harnesses of fuzz/ alone, in build-fuzz with clang (ORVA_FUZZ=ON).
orva_build_fuzzers() {
  CC=clang CXX=clang++ cmake -S "$ORVA_ROOT" -B "$ORVA_ROOT/build-fuzz" -G Ninja -DORVA_FUZZ=ON \
    -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
  cmake --build "$ORVA_ROOT/build-fuzz" --target fuzzers --parallel "$(nproc)"
}
