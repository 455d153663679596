#!/usr/bin/env bash
# The report editor on a large report, run by hand; not a test. Builds a report of about
# 25 MB (the engine's report of one ten-spin case with every output section, 39 times
# over), then starts vaskpad on it under the headless screen several times and gives the
# wall time and the peak memory (/usr/bin/time) of each run: to the first screen (the
# program ends when the keys run out there) and to the end after Esc.
#   bench/vaskpad_load.sh [bin directory, default build/bin] [runs, default 5]
set -euo pipefail

bin=$(realpath -- "${1:-"$(dirname "${BASH_SOURCE[0]}")/../build/bin"}")
runs=${2:-5}
work=$(mktemp -d)
trap 'rm -rf -- "$work"' EXIT
cd -- "$work"

# Ten spins without symmetry, every pair coupled, every output section.
{
  printf ' 1 255 C1: ten spins, every pair coupled\r\n'
  printf '   100.000   300.000     0.050\r\n'
  printf '10 1 1  C1\r\n 1\r\n    A   1.0\r\n10 1 1 2 3 4 5 6 7 8 9 10\r\n'
  for i in $(seq 1 10); do printf '%2d 1 %15.5f\r\n' "$i" "$(echo "50 + 37.3 * ($i - 1)" | bc)"; done
  printf '\r\n'
  for i in $(seq 1 10); do
    for j in $(seq $((i + 1)) 10); do
      printf '%2d%2d %14.5f %14.5f\r\n' "$i" "$j" "$(echo "3 + 0.7 * (($i * 7 + $j * 3 - 10) % 11)" | bc)" 0
    done
  done
  printf '\r\n     0.000   500.000     0.001     1.000\r\n'
  printf '    20.000    10.000     0.500      2000\r\n'
  printf '%78s0\r\n\r\n' ''
} > TEN.ORV
printf "'TEN.ORV'\r\n'TEN.LST'\r\n'TEN.SCR'\r\n'TEN.XYP'\r\n'TEN.FRE'\r\n" > ORVA.CON
ORVA_SCREEN=headless ORVA_KEYS='' "$bin/orva" > /dev/null
for _ in $(seq 1 39); do cat TEN.LST; done > REPORT.LST
printf 'REPORT.LST\r\n' > VASKPAD.INI
echo "report: $(stat -c %s REPORT.LST) bytes, $(grep -c '' REPORT.LST) lines"

measure() {
  local what=$1 keys=$2
  for _ in $(seq 1 "$runs"); do
    ORVA_SCREEN=headless ORVA_KEYS="$keys" ORVA_SCREEN_DUMP=screen.txt \
      /usr/bin/time -f "%e %M" -o time.txt "$bin/vaskpad" 2> /dev/null || true
    read -r seconds kb < <(tail -n 1 time.txt)
    printf '%-20s %6s s %8s KB peak\n' "$what" "$seconds" "$kb"
  done
  grep -q 'Line  1' screen.txt || { echo "the first screen was not shown" >&2; exit 1; }
  rm -f screen.txt
}
measure "first screen" "<Dump>"
measure "first screen, Esc" "<Dump><Esc>"
