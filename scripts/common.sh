# What ./play and ./check share. Sourced, with $root set to the project's folder.

install_packages() {
    if ! command -v dpkg-query >/dev/null; then
        echo "This is not Debian: see scripts/packages.txt for what the build needs." >&2
        return
    fi
    local package missing=() as_root=()
    for package in $(sed 's/#.*//' "$root/scripts/packages.txt"); do
        dpkg-query -W -f '${db:Status-Status}\n' "$package" 2>/dev/null | grep -qx installed || missing+=("$package")
    done
    ((${#missing[@]})) || return 0

    echo "Installing missing Debian packages: ${missing[*]}"
    if ((EUID != 0)); then
        echo "This uses sudo, which may ask for your password."
        as_root=(sudo)
    fi
    "${as_root[@]}" apt-get update -qq
    "${as_root[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends "${missing[@]}"
}

# build PRESET [TARGET...]
build() {
    local preset=$1
    shift
    [[ -f $root/build/$preset/build.ninja ]] || cmake -S "$root" --preset "$preset" --log-level=WARNING
    # A compiler can take a gigabyte, so memory may allow fewer of them than there are cores.
    local gigabytes jobs
    gigabytes=$(awk '/MemTotal/ { print int($2 / 1e6) + 1 }' /proc/meminfo)
    jobs=$(($(nproc) < gigabytes ? $(nproc) : gigabytes))
    ninja -C "$root/build/$preset" -j "$jobs" "$@"
}
