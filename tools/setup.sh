# shellcheck shell=bash
# What ./play and ./check share: the packages they need and the way they build. Sourced, not run.

root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)

# One line per purpose: "why: package...".
play_needs=(
    "to compile the game: g++ cmake ninja-build pkg-config"
    "for the window, pictures, text and sound: libsdl2-dev libx11-dev libsdl2-image-dev libsdl2-ttf-dev libsdl2-mixer-dev"
    "to read the maps and keep the save: libtinyxml-dev zlib1g-dev libsqlite3-dev"
    "for Chinese text: libfontconfig-dev fonts-noto-cjk fonts-smiley-sans"
    "to draw the pictures from their sources: librsvg2-dev libcairo2-dev libpng-dev libjpeg-dev"
    "to record the music and the effects: abcmidi fluidsynth fluid-soundfont-gm sox lame"
)
# shellcheck disable=SC2034
check_needs=(
    "${play_needs[@]}"
    "for the tests: libgtest-dev libgmock-dev"
    "to test the Java host: default-jdk-headless"
    "to check the formatting: clang-format"
)

say() { printf '==> %s\n' "$*" >&2; }

fail() {
    say "$*"
    exit 1
}

as_root() {
    if ((EUID == 0)); then "$@"; else sudo "$@"; fi
}

# install_packages NEED...: installs those of the packages that are missing, saying what and why.
install_packages() {
    if ! command -v dpkg-query >/dev/null; then
        say "This is not a Debian system. If the build fails, install the likes of these:"
        printf '      %s\n' "$@" >&2
        return
    fi

    local installed need package packages absent missing=() reasons=()
    installed=$(dpkg-query --show --showformat='<${db:Status-Status} ${Package}>')
    for need in "$@"; do
        read -ra packages <<<"${need#*: }"
        absent=()
        for package in "${packages[@]}"; do
            [[ $installed == *"<installed $package>"* ]] || absent+=("$package")
        done
        if ((${#absent[@]})); then
            missing+=("${absent[@]}")
            reasons+=("${need%%: *}: ${absent[*]}")
        fi
    done
    ((${#missing[@]})) || return 0

    say "Some Debian packages are missing and will be installed:"
    printf '      %s\n' "${reasons[@]}" >&2
    if ((EUID != 0)); then
        command -v sudo >/dev/null ||
            fail "There is no sudo here. As root, run: apt-get install ${missing[*]}"
        say "Installing needs root, so sudo may ask for your password."
    fi
    # One unreachable source fails the update, yet the packages may well come from another.
    as_root apt-get update || say "The package lists could not all be updated; trying with what there is."
    as_root env DEBIAN_FRONTEND=noninteractive apt-get install --yes --no-install-recommends "${missing[@]}" ||
        fail "The packages could not be installed."
}

# configure PRESET FOLDER [SETTING]: configures unless FOLDER is ready and its cache holds SETTING.
# From then on Ninja reconfigures by itself, which keeps a start with nothing to do short.
configure() {
    local preset=$1 folder=$root/$2 setting=${3:-}
    [[ -f $folder/build.ninja ]] && grep -qsF "$setting" "$folder/CMakeCache.txt" && return
    say "Configuring. The first build takes a few minutes; later ones only redo what changed."
    cmake -S "$root" --preset "$preset" >&2 || fail "Configuring failed."
}

# build FOLDER [OPTION...]: progress goes to standard error, leaving the output to the program.
build() {
    cmake --build "$root/$1" "${@:2}" >&2 || fail "The build failed."
}
