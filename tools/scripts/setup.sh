# What ./play and ./test share: installing the packages that are missing, and building.

cd "$(dirname "${BASH_SOURCE[0]}")/../.."

# needed_packages [USE...]: the packages that everything needs, and those marked for one of these uses.
needed_packages() {
    awk -v uses=" $* " '/^[a-z]/ && (NF == 1 || index(uses, " " $2 " ")) { print $1 }' packages.txt
}

install_packages() {
    local needed missing
    needed=$(needed_packages "$@")

    if ! command -v apt-get >/dev/null; then
        [ -f build/build.ninja ] ||
            echo "This is not Debian. If the build fails, install your system's equivalents of:" $needed >&2
        return 0
    fi

    missing=$(comm -23 <(sort <<<"$needed") \
        <(dpkg-query -W -f '${db:Status-Status} ${Package}\n' | awk '$1 == "installed" { print $2 }' | sort -u))
    [ -n "$missing" ] || return 0

    echo "Installing" $missing
    local as_root=
    [ "$(id -u)" = 0 ] || as_root=sudo
    $as_root apt-get update -q
    $as_root env DEBIAN_FRONTEND=noninteractive apt-get install -y -q --no-install-recommends $missing
}

# configure PRESET FOLDER [CMAKE OPTION...]: does nothing when the folder already has these options.
configure() {
    local preset=$1 folder=$2
    shift 2
    local current=yes option
    for option in "$@"; do
        option=${option#-D}
        grep -qs "^${option%%=*}:[A-Z]*=${option#*=}\$" "$folder/CMakeCache.txt" || current=
    done
    [ -n "$current" ] && [ -f "$folder/build.ninja" ] || cmake --preset "$preset" --log-level=WARNING "$@"
}
