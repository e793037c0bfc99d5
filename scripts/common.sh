# What ./play, ./check and ./bench share: installing the missing packages, and building. Sourced, from any folder.

root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)

build_packages=(
    g++ cmake ninja-build ccache mold pkg-config
    libsdl2-dev libsdl2-mixer-dev libgles-dev libegl-dev libegl-mesa0 libgl1-mesa-dri libfreetype-dev libbox2d-dev
    libglm-dev libfmt-dev libcli11-dev nlohmann-json3-dev libssl-dev zlib1g-dev libcurl4-openssl-dev
    libcpp-httplib-dev libstb-dev librsvg2-dev libgtest-dev libgmock-dev
    fonts-quicksand fonts-wqy-microhei abcmidi fluidsynth musescore-general-soundfont-small sox libsox-fmt-base
)
check_packages=(clang-format openssl xvfb xauth xdotool x11-utils xfonts-base)

install_packages() {
    if ! command -v apt-get >/dev/null; then
        echo "This is not a Debian system. The build needs your system's equivalents of: $*" >&2
        return
    fi

    local package missing=() as_root=()
    for package in "$@"; do
        [[ $(dpkg-query -W -f='${db:Status-Status}' "$package" 2>/dev/null) == installed ]] || missing+=("$package")
    done
    ((${#missing[@]})) || return 0

    echo "Installing the missing packages: ${missing[*]}" >&2
    ((EUID == 0)) || as_root=(sudo)
    "${as_root[@]}" apt-get update -qq >&2
    "${as_root[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends "${missing[@]}" >&2
}

# configure PRESET [CMAKE OPTION...]; says nothing unless it fails.
configure() {
    local output
    output=$(cd "$root" && cmake --preset "$@" 2>&1) || { echo "$output" >&2; return 1; }
}

# Builds the given targets of the optimised game in build/.
build_release() {
    install_packages "${build_packages[@]}"
    [[ -f $root/build/build.ninja ]] || echo "The first build takes a few minutes." >&2
    configure release
    (cd "$root" && cmake --build --preset release --target assets "$@" >&2)
}
