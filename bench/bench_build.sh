# Sourced by the benchmark scripts: the tools a script needs, then the bench
# preset built, with the script's name in every message.
#   bench_build NAME TOOL:PACKAGE...
# Exits 2 where a tool is missing (naming its Debian package) or the preset
# does not configure; leaves `bindlist` naming the built tool.
# `bench_need NAME TOOL:PACKAGE...` alone checks the tools, for a script
# that measures a build it is given.
bench_need() {
    local name=$1 tool
    shift
    local need=()
    for tool in "$@"; do
        command -v "${tool%%:*}" >/dev/null || need+=("${tool#*:}")
    done
    if [ ${#need[@]} -gt 0 ]; then
        echo "$name needs: ${need[*]} (apt-get install ${need[*]})" >&2
        exit 2
    fi
}

bench_build() {
    bench_need "$@"
    local name=$1
    mkdir -p build
    if ! cmake --preset bench >build/bench-configure.log 2>&1; then
        echo "$name: the bench preset does not configure:" >&2
        grep -A3 'CMake Error' build/bench-configure.log >&2 || cat build/bench-configure.log >&2
        exit 2
    fi
    cmake --build --preset bench >/dev/null
    bindlist=build/bench/bindlist
}
