# Shared by the scripts: sourcing it moves to the top of the tree.
# shellcheck shell=bash

set -euo pipefail
cd "$(dirname "$(readlink -f "${BASH_SOURCE[0]}")")/.."

# install_packages LIST...: installs those packages of the lists that are missing.
install_packages() {
    if ! command -v dpkg-query >/dev/null; then
        echo "This is not Debian: please see to the packages of $* yourself." >&2
        return
    fi

    local package missing=()
    for package in $(sed 's/#.*//' "$@"); do
        [[ $(dpkg-query -W -f='${db:Status-Status}' "$package" 2>/dev/null) == installed* ]] || missing+=("$package")
    done
    ((${#missing[@]} > 0)) || return 0

    echo "Installing ${missing[*]}" >&2
    local as_root=()
    ((EUID == 0)) || as_root=(sudo)
    "${as_root[@]}" apt-get update
    "${as_root[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y --no-install-recommends "${missing[@]}"
}

# configure PRESET [-DNAME=VALUE...]: configures the preset's build folder when it is new or holds other values.
configure() {
    local preset=$1 setting is_current=0
    shift
    [[ -f build/$preset/build.ninja ]] && is_current=1
    for setting in "$@"; do
        setting=${setting#-D}
        grep -q "^${setting%%=*}:[A-Z]*=${setting#*=}\$" "build/$preset/CMakeCache.txt" 2>/dev/null || is_current=0
    done
    ((is_current)) || cmake --preset "$preset" "$@"
}

# build PRESET [TARGET...]
build() {
    local preset=$1
    shift
    configure "$preset"
    cmake --build --preset "$preset" ${1:+--target} "$@"
}
