# Shared by the scripts in this folder. Sourcing it changes to the project's root.
set -euo pipefail
cd "$(dirname "${BASH_SOURCE[0]}")/.."

jobs=${VELK_JOBS:-$(nproc)}

fail() {
    echo "$*" >&2
    exit 1
}

install_packages() {
    local wanted installed missing sudo=()
    wanted=$(grep -v '^#' scripts/packages.txt | tr ' ' '\n' | sort -u)
    installed=$(dpkg-query -W -f '${db:Status-Status} ${Package}\n' | sed -n 's/^installed //p' | sort -u)
    missing=$(comm -23 <(echo "$wanted") <(echo "$installed"))
    [[ -n $missing ]] || return 0
    ((EUID == 0)) || sudo=(sudo)
    echo "Installing:" $missing
    "${sudo[@]}" apt-get update -q
    "${sudo[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -qy --no-install-recommends $missing
}

# build PRESET TARGET...
build() {
    local preset=$1
    shift
    install_packages
    [[ -f build/$preset/build.ninja ]] || cmake --preset "$preset"
    ninja -C "build/$preset" -j "$jobs" -k "${VELK_KEEP_GOING:-8}" "$@"
}

# The area that holds a folder's tests: "src/engine/ui/layout/" gives "engine/ui".
area_of() {
    local folder=${1#src/}
    cut -d/ -f1,2 <<<"${folder%/}"
}
