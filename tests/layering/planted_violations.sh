#!/usr/bin/env bash
# The layering check on a copy of the tree: the copy passes, and each violation planted
# in it alone makes the check fail with its message.
set -euo pipefail
root=$(cd "${1:?source root}" && pwd)
check="$root/scripts/check-layering"
copy=$(mktemp -d)
trap 'rm -rf "$copy"' EXIT
tar -C "$root" --exclude='./build*' --exclude='./.git' -cf - . | tar -C "$copy" -xf -
"$check" "$copy" >/dev/null || { echo "the unchanged copy fails the check"; exit 1; }

failures=0
# plant FILE LINE EXPECTED: appends LINE to FILE, expects EXPECTED in the check's output.
plant() {
  local file=$1 line=$2 expected=$3 out
  cp "$copy/$file" "$copy/$file.orig"
  printf '%s\n' "$line" >> "$copy/$file"
  if out=$("$check" "$copy"); then
    echo "not caught: '$line' in $file"; failures=$((failures + 1))
  elif ! grep -qF "$expected" <<<"$out"; then
    echo "wrong message for '$line' in $file: $out"; failures=$((failures + 1))
  fi
  mv "$copy/$file.orig" "$copy/$file"
}

plant forms/textconv.cpp '#include <unistd.h>' 'forms/textconv.cpp'
plant shell/settings/settings.cpp '#include <sys/stat.h>' 'only platform/ includes sys/stat.h'
plant tools/common/status.cpp '#include <termios.h>' 'only platform/ includes termios.h'
plant editor/view.cpp '#include <filesystem>' 'only platform/ includes filesystem'
plant toolbox/errorbox.cpp '#include <SDL2/SDL.h>' 'only platform/ includes SDL2/SDL.h'
plant launcher/passes.cpp 'const char* home = std::getenv("HOME");' 'reads the environment'
plant forms/textconv.cpp '#include "plot/graph.h"' 'includes plot/graph.h of plot/'
plant tools/jovk/convert.cpp '#include "toolbox/box.h"' 'includes toolbox/box.h of toolbox/'
plant platform/core/clock.cpp '#include "toolbox/toolbox.h"' 'includes toolbox/toolbox.h of toolbox/'
plant platform/core/clock.cpp '#include "platform/text/keyboard.h"' 'includes platform/text/keyboard.h of platform/text/'
plant shell/dataset/fields.cpp '#include "plot/graph.h"' 'includes plot/graph.h of plot/'
plant shell/dataset/reader.cpp '#include "shell/frame/frame.h"' 'includes shell/frame/frame.h of shell/frame/'
plant shell/launch/common.cpp '#include "shell/dataset/dataset_detail.h"' 'private to shell/dataset/'
plant shell/handover/files.cpp '#include <fstream>' 'only platform/ includes fstream'
plant tools/common/toolrun.cpp '#include <cstdio>' 'only platform/ includes cstdio'
plant editor/view.cpp '#include <thread>' 'only platform/ includes thread'
# A folder that the README's Layout section does not name.
mkdir "$copy/newunit"
touch "$copy/newunit/CMakeLists.txt"
if out=$("$check" "$copy"); then
  echo "not caught: a folder missing from the README's Layout"; failures=$((failures + 1))
elif ! grep -qF 'does not name newunit/' <<<"$out"; then
  echo "wrong message for a folder missing from the README's Layout: $out"; failures=$((failures + 1))
fi
rm -r "$copy/newunit"
[ "$failures" -eq 0 ]
