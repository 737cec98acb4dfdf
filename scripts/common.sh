# Shared by the scripts beside it; not meant to be run.
set -euo pipefail
root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)

# install_packages game|all
install_packages() {
    local last='$' missing=() package
    [[ $1 == all ]] || last='/^# Tests/'
    for package in $(sed -n "1,${last}p" "$root/scripts/packages.txt" | sed 's/#.*//'); do
        [[ $(dpkg-query -Wf '${db:Status-Status}' "$package" 2>/dev/null) == installed ]] || missing+=("$package")
    done
    ((${#missing[@]})) || return 0
    if ! command -v apt-get >/dev/null; then
        echo "Not a Debian system: assuming that the equivalents of scripts/packages.txt are installed." >&2
        return 0
    fi
    local sudo=()
    ((EUID == 0)) || sudo=(sudo)
    echo "Installing: ${missing[*]}"
    "${sudo[@]}" apt-get update -qq
    "${sudo[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends "${missing[@]}"
}

# configure PRESET [cmake options...]
configure() {
    cmake -S "$root" --preset "$@" --log-level=WARNING >/dev/null
}

# build PRESET [targets...]
build() {
    ninja -C "$root/build/$1" "${@:2}"
}
