# Sourced by the scripts beside it.

top=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)

# None of these packages touches /boot or the grub menu. Those that would are only unpacked: see tests/rig/fetchmedia.
programpackages=(
    g++ cmake ninja-build libgl-dev libcurl4-openssl-dev ca-certificates fonts-dejavu-core
    qt6-base-dev qt6-tools-dev qt6-tools-dev-tools qt6-l10n-tools qt6-qpa-plugins
    syslinux syslinux-common extlinux p7zip-full mtools e2fsprogs fdisk
)
rigpackages=(iproute2 dosfstools xorriso openssl python3 python3-pyftpdlib)

# asroot PURPOSE COMMAND...
asroot() {
    local purpose=$1
    shift
    if [ "$(id -u)" -eq 0 ]; then
        "$@"
    elif command -v sudo >/dev/null; then
        echo "Root is needed to $purpose; using sudo." >&2
        sudo "$@"
    else
        printf 'Root is needed to %s, and there is no sudo. Run this script as root.\n' "$purpose" >&2
        exit 1
    fi
}

installmissing() {
    local package missing=()
    for package in "$@"; do
        [ "$(dpkg-query -W -f '${db:Status-Status}' "$package" 2>/dev/null)" = installed ] || missing+=("$package")
    done
    [ ${#missing[@]} -gt 0 ] || return 0
    asroot "install ${missing[*]}" env DEBIAN_FRONTEND=noninteractive \
        sh -c 'apt-get update -qq; apt-get install -y -qq --no-install-recommends "$@"' sh "${missing[@]}"
}

# configure FOLDER [CMAKE OPTION...]
configure() {
    local folder=$1
    shift
    cmake -S "$top" -B "$top/$folder" -G Ninja --log-level=WARNING "$@"
}

buildprogram() {
    [ -f "$top/build/build.ninja" ] || configure build
    cmake --build "$top/build" --target stickforge
}
