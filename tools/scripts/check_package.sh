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
appstreamcli validate --no-net "$place"/usr/share/metainfo/*.xml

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
echo "$(basename "$build"/*.deb) is sound."
