# Sourced by ./play and ./check.

# install_packages play|check: installs what packaging/packages.txt lists and the system lacks.
install_packages() {
    local last='$' wanted missing
    [ "$1" = play ] && last='/^\[check\]/'
    wanted=$(sed -n "1,${last}p" packaging/packages.txt | grep -E '^[a-z0-9]' | sort -u)

    if ! grep -qsE '^(ID=debian)$' /etc/os-release || ! grep -qs '^VERSION_ID="12"' /etc/os-release; then
        [ -d build ] || echo "This is not Debian 12. Install your system's equivalents of:" $wanted >&2
        return
    fi
    missing=$(comm -23 <(echo "$wanted") \
        <(dpkg-query -W -f='${db:Status-Status} ${Package}\n' | sed -n 's/^installed //p' | sort -u))
    [ -n "$missing" ] || return 0

    local as_root=()
    [ "$(id -u)" = 0 ] || as_root=(sudo)
    echo "Installing" $missing
    "${as_root[@]}" apt-get update -qq
    "${as_root[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends $missing
}

# build PRESET [TARGET...]: shows its progress on a terminal only.
build() {
    local preset=$1 quiet=()
    shift
    [ -t 1 ] || quiet=(--quiet)
    [ -f "build/$preset/build.ninja" ] || cmake --preset "$preset" >/dev/null
    ninja -C "build/$preset" "${quiet[@]}" "$@"
}
