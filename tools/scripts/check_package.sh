#!/usr/bin/env bash
# check_package.sh BUILD: packs the .deb, validates it, and starts the game from it as a user who is not root.
set -euo pipefail
build=$(readlink -f "$1")
place=$(mktemp -d)
trap 'rm -rf "$place"' EXIT

rm -f "$build"/*.deb
(cd "$build" && cpack >/dev/null)
dpkg-deb -x "$build"/gleanwick-goods_*.deb "$place"
desktop-file-validate "$place"/usr/share/applications/*.desktop
appstreamcli validate-tree --no-net "$place"
# A software centre's catalogue is composed from the same files: this finds the desktop file and renders the icon.
catalogue=$place/catalogue
appstreamcli compose --no-color --no-net --prefix=/usr --origin=gleanwick-goods --result-root="$catalogue" "$place" \
    >"$place/compose.log" 2>&1 || { cat "$place/compose.log"; exit 1; }
for size in 48 64 128; do
    [ -s "$catalogue/usr/share/swcatalog/icons/gleanwick-goods/${size}x$size/games.gleanwick.GleanwickGoods.png" ] ||
        { echo "The catalogue has no icon of $size pixels." >&2; exit 1; }
done

mkdir -m 777 "$place/home"
chmod 755 "$place"
as_player=()
[ "$(id -u)" != 0 ] || as_player=(setpriv --reuid=nobody --regid=nogroup --clear-groups)
log=$place/home/.local/share/gleanwick-goods/Player.log
cd /
"${as_player[@]}" env -i HOME="$place/home" SDL_VIDEODRIVER=offscreen ALSOFT_DRIVERS=null \
    timeout 60 "$place/usr/bin/gleanwick-goods" --window 1280x720 2>"$place/errors" &
until grep -qs "Load Scene for MenuScene" "$log"; do
    kill -0 $! 2>/dev/null || { cat "$place/errors"; exit 1; }
    sleep 0.2
done
sleep 1
kill $!
wait $!
if grep -E '^(Error|Exception):' "$place/errors"; then exit 1; fi
# apt upgrades by the package's version, and the player reads the game's: they are one.
package_version=$(dpkg-deb -f "$build"/gleanwick-goods_*.deb Version)
game_version=$(grep -o '# Version: [0-9.]*' "$log" | head -n 1 | cut -d ' ' -f 3)
[ "$package_version" = "$game_version" ] ||
    { echo "The package says it is $package_version, the game that it is $game_version." >&2; exit 1; }
echo "$(basename "$build"/*.deb) is sound."
