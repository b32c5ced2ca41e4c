#!/usr/bin/env bash
# Holds the includes against the layers of docs/architecture.md.
set -u
cd "$(dirname "$0")/../.."
status=0

# forbid RULE INCLUDES FILES [EXCEPT]: no file whose path matches FILES may have such an include, unless the line
# "path:include" matches EXCEPT.
forbid() {
    local found
    found=$(grep -rnE "^#\s*include [<\"]($2)" src | grep -E "^src/($3)" | grep -vE "${4:-^$}")
    [ -z "$found" ] || { printf '%s\n%s\n' "$1" "$found"; status=1; }
}

forbid "The engine knows nothing of the game:" \
    '(core|floor|items|customers|input|localisation|ui|platform|devtools|scenes)/' 'engine/'
forbid "System libraries stay in the engine and the platform layer:" \
    'SDL|GL|EGL|AL/|ft2build|freetype/|hb[-.]|harfbuzz/|curl/|libsecret/' '' '^src/(engine|platform)/'
forbid "Dear ImGui stays in the engine and the developer tools:" 'imgui' '' '^src/(engine|devtools)/'
forbid "The shop reaches screens, sound and the tutorial through their fronts only:" \
    'ui/' '(floor|items|customers)/' \
    '"ui/(ui_manager\.h|audio/|controls/|tutorial/(tutorial_manager|tutorial_flags)\.h)'
forbid "The application root's header only declares the managers:" \
    '(floor|items|customers|input|localisation|ui|platform|devtools)/' 'core/lifecycle/game_manager\.h'
forbid "The JSON library stays behind engine/io:" 'nlohmann/' '' '^src/engine/io/.*\.cpp'
exit $status
