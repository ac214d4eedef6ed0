# What the scripts share. Sourcing it moves to the root of the repository.

set -euo pipefail
cd "$(dirname "${BASH_SOURCE[0]}")/.."

# From the bottom up.
readonly FLOORS=(engine sdk framework services ads game app)
# The game's folders, below game/, from the bottom up in the same way. A half's own name stands for the files at its
# root, and folders joined by "+" stand side by side, each free to include the others.
readonly GAME_FOLDERS=(
    shared shared/channels shared/save shared/stats shared/settings shared/audio
    progression/analytics progression/wallet progression/guns progression/stats progression/unlock progression/arrows
    progression/bars progression/armory progression/settings progression/shell progression/tutorial
    progression/publisher progression/sample progression
    level/configs level/commands
    level/run level/props level/feedback level/player level/zombies level/gun level/loading level/loop
    level/authoring level/reward level/completion level/endscreens level/boot level
)

die() {
    echo "$(basename "$0"): $*" >&2
    exit 1
}

# install_packages JOB...: installs what scripts/packages.txt lists for those jobs and is missing.
install_packages() {
    local job package missing=() as_root=()
    if ! command -v dpkg-query >/dev/null; then
        echo "This is not Debian: see to the packages of scripts/packages.txt yourself." >&2
        return
    fi
    for job in "$@"; do
        for package in $(sed -n "s/^$job //p" scripts/packages.txt); do
            [[ $(dpkg-query --show --showformat='${db:Status-Abbrev}' "$package" 2>/dev/null) =~ [ih]i ]] ||
                missing+=("$package")
        done
    done
    ((${#missing[@]} > 0)) || return 0

    if ((EUID != 0)); then
        command -v sudo >/dev/null || die "sudo is missing. As root, run: apt-get install ${missing[*]}"
        as_root=(sudo)
    fi
    echo "Installing ${missing[*]}" >&2
    "${as_root[@]}" apt-get update -qq
    "${as_root[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -qq --no-install-recommends "${missing[@]}"
}

# take_preset ARGUMENT...: sets `preset` from a leading "--preset NAME", and `arguments` to the rest.
take_preset() {
    preset=default
    if [[ ${1:-} == --preset ]]; then
        preset=${2:?--preset needs a name: default, asan, tsan or debug}
        shift 2
    fi
    arguments=("$@")
}
