# Shared set-up of ./play and ./check: system packages, npm packages, configure, build, pack.
# Sourced, not run. Each step is skipped when a stamp says nothing it depends on has changed.

LUMORA_ROOT="$(cd "$(dirname "${BASH_SOURCE[0]}")/../.." && pwd)"
LUMORA_STAMPS="$LUMORA_ROOT/build/.stamps"
LUMORA_JOBS="${LUMORA_JOBS:-$(nproc)}"

# Debian 12 packages the build, the tests and the packer need.
LUMORA_APT_PACKAGES=(
    g++ cmake ninja-build ccache mold pkg-config git clang-format clang-tidy
    libsdl2-dev libgles-dev libegl-dev libegl-mesa0 libgl1-mesa-dri libglm-dev
    libfreetype-dev libopenal-dev libsndfile1-dev
    nlohmann-json3-dev libpugixml-dev libfmt-dev libutfcpp-dev
    libcurl4-openssl-dev libssl-dev zlib1g-dev libzip-dev libpng-dev librsvg2-dev libcairo2-dev fonts-dejavu-core
    libavformat-dev libavcodec-dev libswscale-dev libavutil-dev
    libcli11-dev libcpp-httplib-dev libgtest-dev libgmock-dev libbenchmark-dev
    xvfb xauth xdotool imagemagick
)

# Under CI a heading also tells the seconds since the start, which time the stages in the log.
lumora_say() {
    if [ -n "${CI:-}" ]; then
        printf '\033[1m==> %s\033[0m (at %d s)\n' "$*" "$SECONDS"
    else
        printf '\033[1m==> %s\033[0m\n' "$*"
    fi
}

# A digest of the given strings and files; a step is done when its stamp holds the same digest.
lumora_digest() {
    { printf '%s\n' "$@"; for f in "$@"; do [ -f "$f" ] && cat "$f"; done; } | sha256sum | cut -c1-16
}
lumora_stamp_ok() { [ -f "$LUMORA_STAMPS/$1" ] && [ "$(cat "$LUMORA_STAMPS/$1")" = "$2" ]; }
lumora_stamp_set() { mkdir -p "$LUMORA_STAMPS" && printf '%s' "$2" >"$LUMORA_STAMPS/$1"; }

lumora_install_packages() {
    local digest
    digest="$(lumora_digest "${LUMORA_APT_PACKAGES[@]}")"
    lumora_stamp_ok apt "$digest" && command -v npm >/dev/null && return 0
    local missing=() status
    for p in "${LUMORA_APT_PACKAGES[@]}"; do
        status="$(dpkg-query -W -f='${Status}' "$p" 2>/dev/null || true)"
        [ "$status" = "install ok installed" ] || missing+=("$p")
    done
    command -v npm >/dev/null || missing+=(nodejs npm)
    if [ ${#missing[@]} -gt 0 ]; then
        lumora_say "Installing Debian packages: ${missing[*]}"
        local asroot=()
        if [ "$(id -u)" -ne 0 ]; then
            command -v sudo >/dev/null || { echo "need root or sudo to install: ${missing[*]}" >&2; return 1; }
            asroot=(sudo)
        fi
        "${asroot[@]}" env DEBIAN_FRONTEND=noninteractive apt-get update -q &&
            "${asroot[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y -q --no-install-recommends "${missing[@]}" ||
            return 1
    fi
    lumora_stamp_set apt "$digest"
}

# The art and font packages the packer reads; locked by package-lock.json.
lumora_install_npm() {
    [ -f "$LUMORA_ROOT/package-lock.json" ] || return 0
    local digest
    digest="$(lumora_digest "$LUMORA_ROOT/package.json" "$LUMORA_ROOT/package-lock.json")"
    lumora_stamp_ok npm "$digest" && [ -d "$LUMORA_ROOT/node_modules" ] && return 0
    lumora_say "Installing npm packages (npm ci)"
    (cd "$LUMORA_ROOT" && npm ci --ignore-scripts --no-audit --no-fund --loglevel=error) || return 1
    lumora_stamp_set npm "$digest"
}

# Configures once; later changes to CMake files are picked up by the build itself. The sanitize
# preset is only run by ctest, so it builds the test programs alone (lumora-tests).
lumora_build() {
    local preset="$1" targets=()
    [ "$preset" = sanitize ] && targets=(--target lumora-tests)
    if [ ! -f "$LUMORA_ROOT/build/$preset/build.ninja" ]; then
        lumora_say "Configuring ($preset)"
        (cd "$LUMORA_ROOT" && cmake --preset "$preset" >/dev/null) || return 1
    fi
    (
        cd "$LUMORA_ROOT" || exit 1
        cmake --build --preset "$preset" -j "$LUMORA_JOBS" "${targets[@]}" |
            { grep -v -e '^ninja: no work to do' -e 'Re-checking globbed directories' || true; }
        exit "${PIPESTATUS[0]}"
    )
}

lumora_bin() { printf '%s' "$LUMORA_ROOT/build/$1/bin"; }
lumora_shipped() { printf '%s' "$LUMORA_ROOT/build/$1/shipped"; }

# Packs content/ into the shipped folder (incremental in the packer itself).
lumora_pack() {
    local preset="$1" packer
    packer="$(lumora_bin "$preset")/lumora-pack"
    [ -d "$LUMORA_ROOT/content" ] || return 0
    if [ ! -x "$packer" ]; then
        echo "lumora-pack is not built: content not packed" >&2
        return 1
    fi
    # The host files (libraries, bundles not shipped) are what the driver's local server serves.
    "$packer" --content "$LUMORA_ROOT/content" --out "$(lumora_shipped "$preset")" \
        --host-out "$LUMORA_ROOT/build/$preset/host" -j "$LUMORA_JOBS" --quiet
}

lumora_setup() {
    local preset="${1:-release}"
    lumora_install_packages || return 1
    lumora_install_npm || return 1
    lumora_build "$preset" || return 1
}
