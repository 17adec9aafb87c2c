# shellcheck shell=bash
# What the benchmark scripts share, sourced by each: the one argument, the build folder
# (default build; a relative one is taken from the clone's top folder, where the script
# goes first), the one line a failed run ends with, the ratio line tools/benchmarks/all reads,
# wall-clock seconds and a plain DOSBox with the pcsim engine's settings.
set -euo pipefail
shopt -s inherit_errexit  # a failure inside $(…) ends the script too
bench_name=$(basename "$0")
cd "$(dirname "$0")/../.."
[ $# -le 1 ] || { echo "$bench_name: usage: $0 [BUILD_DIR]" >&2; exit 2; }
build=${1:-build}
pcsim="$build/tools/pcsim"
[ -x "$pcsim" ] || { echo "$bench_name: no $pcsim: build first" >&2; exit 2; }
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
# A command that fails where no check expected it still ends the script with one line.
trap 'status=$?; [ -f "$work/failed" ] ||
      echo "$bench_name: stopped with status $status at line $LINENO: $BASH_COMMAND" >&2' ERR

# The wall-clock seconds a DOSBox run may take before it counts as hung (the pcsim engine's
# own limit is 60 s): DOSBox's timer falls behind the wall clock on a loaded machine, so a
# run of the 27.5 s countdown can pass 60 s there without hanging.
run_limit=300

# One line on stderr and status 1 (inside $(…) it ends the script through set -e; the file
# keeps the ERR trap from adding a second line).
fail() { echo "$bench_name: $*" | tee "$work/failed" >&2; exit 1; }

# "ratio: NAME VALUE WHAT", the figure line of tools/benchmarks/all.
ratio() { echo "ratio: $1 $2 $3"; }

need_dosbox() {
    command -v dosbox >/dev/null || { echo "$bench_name: dosbox is needed: apt-get install dosbox" >&2; exit 2; }
}

need_qemu() {
    local tool
    for tool in qemu-system-i386 mcopy; do
        command -v "$tool" >/dev/null ||
            { echo "$bench_name: $tool is needed: apt-get install qemu-system-x86 mtools" >&2; exit 2; }
    done
}

# The bytes of memory an executable asks MS-DOS for at its start: its MZ header's load image
# and least extra paragraphs (bytes in the last page at 2, pages at 4, header paragraphs at 8,
# least extra at 10).
start_request() {
    local last pages header extra
    read -r last pages header extra < <(od -An -tu2 -j2 -N10 "$1" | awk '{ print $1, $2, $4, $5 }')
    echo $(( (last == 0 ? pages * 512 : (pages - 1) * 512 + last) - header * 16 + extra * 16 ))
}

now() { date +%s.%N; }
elapsed() { awk -v start="$1" -v end="$2" 'BEGIN { print end - start }'; }

# How a pcsim run ended, in one line: its "exit N" or "restart" line, if it printed one, and
# what it said on stderr, joined by "; ".
run_end() {
    local out=$1 err=$2
    { grep -E '^(exit [0-9]+|restart)$' "$out" | tail -n 1 || true; cat "$err"; } | paste -sd ';' - |
        sed 's/;/; /g'
}

# Seconds of one DOSBox run with the pcsim engine's settings: TAG, then the autoexec lines
# after "@echo off" (mounts and commands; "exit" is added). Its output goes to $work/log-TAG.
timed_dosbox() {
    local tag=$1 start end
    shift
    {
        printf '[sdl]\noutput=surface\n[cpu]\ncycles=max\n[mixer]\nnosound=true\n'
        printf '[dos]\nkeyboardlayout=none\n[autoexec]\n@echo off\n'
        printf '%s\n' "$@" exit
    } >"$work/$tag.conf"
    start=$(now)
    local status=0
    SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy timeout "$run_limit" \
        dosbox -conf "$work/$tag.conf" -noconsole >"$work/log-$tag" 2>&1 || status=$?
    [ "$status" -ne 124 ] || fail "DOSBox still ran after $run_limit s in the $tag run"
    [ "$status" -eq 0 ] || fail "DOSBox ended with status $status in the $tag run"
    end=$(now)
    elapsed "$start" "$end"
}
