#!/bin/sh
# The gallery: renders a generated picture (scripts/demo/make_source.sh) through every built
# plug-in with the settings of scripts/demo/settings.tsv, and writes out/demo/index.html,
# which shows each result with the plug-in's name, settings and description. Time and field
# effects get a strip of frames from a short moving clip. A result that equals its source
# pixel for pixel shows no effect: the script names it and fails, as it does when lxhost
# fails. Builds first unless the build already holds lxhost.
# Usage: scripts/demo.sh
set -eu
ROOT=$(cd "$(dirname "$0")/.." && pwd)
BUILD="$ROOT/build"
TABLE_DIR="$ROOT/scripts/demo"
TABLE="$TABLE_DIR/settings.tsv"
OUT="$ROOT/out/demo"
TAB=$(printf '\t')

if [ "$#" -gt 0 ]; then
    echo "demo.sh: no arguments expected (the settings are in scripts/demo/settings.tsv)" >&2
    exit 2
fi
for tool in ffmpeg cksum; do
    command -v "$tool" >/dev/null || { echo "demo.sh: $tool is not installed (scripts/setup.sh installs it)" >&2; exit 1; }
done
if [ ! -x "$BUILD/bin/lxhost" ]; then
    "$ROOT/scripts/build.sh"
fi
HOST="$BUILD/bin/lxhost"

# Results of an earlier run go first, so that nothing stale is shown or compared.
mkdir -p "$OUT"
rm -f "$OUT"/*.png "$OUT"/*.log "$OUT/index.html"
"$TABLE_DIR/make_source.sh" "$OUT"

# The plug-ins, one "deliverable TAB description" line each. `lxhost list --json` gives the
# descriptions; a host without it gives the plain list (descriptions left empty), whose
# header line, if any, does not start with a deliverable name.
PLUGINS="$OUT/plugins.tsv"
if "$HOST" list --json >"$OUT/list.json" 2>/dev/null; then
    command -v jq >/dev/null || { echo "demo.sh: jq is not installed (scripts/setup.sh installs it)" >&2; exit 1; }
    jq -r '.[] | [.deliverable, (.description // "" | gsub("\\s+"; " "))] | @tsv' "$OUT/list.json" >"$PLUGINS"
elif "$HOST" list >"$OUT/list.txt" 2>"$OUT/list.log"; then
    awk -F '\t' '$1 ~ /^Lumivex_/ { print $1 "\t" }' "$OUT/list.txt" >"$PLUGINS"
else
    echo "demo.sh: lxhost list failed: see $OUT/list.log" >&2
    exit 1
fi
rm -f "$OUT/list.json" "$OUT/list.txt" "$OUT/list.log"
if [ ! -s "$PLUGINS" ]; then
    echo "demo.sh: lxhost found no plug-in in $BUILD" >&2
    exit 1
fi

html() {
    printf '%s' "$1" | sed -e 's/&/\&amp;/g' -e 's/</\&lt;/g' -e 's/>/\&gt;/g' -e 's/"/\&quot;/g'
}

# The pixels of a PNG as a checksum, as 8-bit RGBA: an RGB source and an RGBA result of the
# same picture compare equal (the converter's paths to 16 bits differ in the last bits), and
# a 16-bit result that differs from the source below what 8 bits show counts as equal.
pixels() {
    ffmpeg -nostdin -v error -i "$1" -f rawvideo -pix_fmt rgba - | cksum
}

# The file of an input for frame N: still, clip or fields.
input_frame() {
    case "$1" in
        still) printf '%s/source.png' "$OUT" ;;
        *) printf '%s/%s_%04d.png' "$OUT" "$1" "$2" ;;
    esac
}
input_pattern() {
    case "$1" in
        still) printf '%s/source.png' "$OUT" ;;
        *) printf '%s/%s_%%04d.png' "$OUT" "$1" ;;
    esac
}

trim() {
    t=${1#"${1%%[! ]*}"}
    printf '%s' "${t%"${t##*[! ]}"}"
}

# Renders DELIVERABLE from INPUT over FIRST..LAST with the table's OPTIONS into
# out/demo/DELIVERABLE.png (one frame) or DELIVERABLE_NNNN.png (a strip). Only the options
# the table may hold are passed on, each with its value as one argument.
render() {
    plugin=$1 input=$2 first=$3 last=$4 options=$5
    set --
    rest=$options
    [ "$rest" = "-" ] && rest=""
    while [ -n "$rest" ]; do
        item=${rest%%;*}
        case "$rest" in *";"*) rest=${rest#*;} ;; *) rest="" ;; esac
        item=$(trim "$item")
        [ -n "$item" ] || continue
        option=${item%% *}
        value=$(trim "${item#"$option"}")
        case "$option" in
            --set | --press | --key | --timecode) ;;
            --clip)
                case "${value#*=}" in
                    still | clip | fields) value="${value%%=*}=$(input_pattern "${value#*=}")" ;;
                    *) echo "demo.sh: $plugin: --clip takes still, clip or fields, not \"$value\"" >&2; return 1 ;;
                esac ;;
            --metadata)
                case "$value" in
                    '' | */* | .*) echo "demo.sh: $plugin: --metadata names a file beside the table, not \"$value\"" >&2; return 1 ;;
                esac
                value="$TABLE_DIR/$value" ;;
            *) echo "demo.sh: $plugin: option \"$option\" is not one the table may hold" >&2; return 1 ;;
        esac
        set -- "$@" "$option" "$value"
    done
    rm -f "$OUT/$plugin".*.png
    "$HOST" render "$plugin" --input "$(input_pattern "$input")" --frames "$first-$last" "$@" \
        --output "$OUT/$plugin.%04d.png" </dev/null 2>"$OUT/$plugin.log" || return 1
    rm -f "$OUT/$plugin.log"
    if [ "$first" = "$last" ]; then
        mv "$OUT/$plugin.$(printf '%04d' "$first").png" "$OUT/$plugin.png"
    else
        n=$first
        while [ "$n" -le "$last" ]; do
            mv "$OUT/$plugin.$(printf '%04d' "$n").png" "$OUT/${plugin}_$(printf '%04d' "$n").png"
            n=$((n + 1))
        done
    fi
}

# True when every rendered frame equals its source frame.
equals_source() {
    plugin=$1 input=$2 first=$3 last=$4
    if [ "$first" = "$last" ]; then
        [ "$(pixels "$OUT/$plugin.png")" = "$(pixels "$(input_frame "$input" "$first")")" ]
        return
    fi
    n=$first
    while [ "$n" -le "$last" ]; do
        [ "$(pixels "$OUT/${plugin}_$(printf '%04d' "$n").png")" = "$(pixels "$(input_frame "$input" "$n")")" ] || return 1
        n=$((n + 1))
    done
}

# The pictures of one entry: the frame, or the strip with its frame numbers.
figure() {
    name=$1 first=$2 last=$3 alt=$4
    if [ "$first" = "$last" ]; then
        printf '<img class="still" src="%s.png" alt="%s">\n' "$name" "$alt"
        return
    fi
    printf '<div class="strip">\n'
    n=$first
    while [ "$n" -le "$last" ]; do
        printf '<figure><img src="%s_%04d.png" alt="%s, frame %d"><figcaption>frame %d</figcaption></figure>\n' \
            "$name" "$n" "$alt" "$n" "$n"
        n=$((n + 1))
    done
    printf '</div>\n'
}

ENTRIES="$OUT/entries.html"
: >"$ENTRIES"
FAILED=""
SAME=""
COUNT=0
while IFS="$TAB" read -r PLUGIN DESCRIPTION; do
    case "$PLUGIN" in
        *[!A-Za-z0-9_]*) echo "demo.sh: skipping \"$PLUGIN\": not a deliverable name" >&2; continue ;;
    esac
    ROW=$(awk -F '\t' -v p="$PLUGIN" '$1 == p { print; exit }' "$TABLE")
    if [ -n "$ROW" ]; then
        IFS="$TAB" read -r _ INPUT FRAMES OPTIONS CAPTION <<EOF
$ROW
EOF
    else
        echo "  $PLUGIN has no row in scripts/demo/settings.tsv: page defaults" >&2
        INPUT=still FRAMES=1 OPTIONS=- CAPTION="Page defaults (no row in the settings table)."
    fi
    case "$INPUT" in
        still | clip | fields) ;;
        *) echo "demo.sh: $PLUGIN: input must be still, clip or fields, not \"$INPUT\"" >&2; FAILED="$FAILED $PLUGIN"; continue ;;
    esac
    case "$FRAMES" in
        *[!0-9-]* | -* | *- | *-*-* | '') echo "demo.sh: $PLUGIN: frames must be N or A-B, not \"$FRAMES\"" >&2; FAILED="$FAILED $PLUGIN"; continue ;;
    esac
    FIRST=${FRAMES%-*} LAST=${FRAMES#*-}
    if [ "$INPUT" = still ] && [ "$FIRST" != "$LAST" ]; then
        echo "demo.sh: $PLUGIN: a still has one frame, not \"$FRAMES\"" >&2
        FAILED="$FAILED $PLUGIN"
        continue
    fi
    if ! render "$PLUGIN" "$INPUT" "$FIRST" "$LAST" "$OPTIONS"; then
        echo "  $PLUGIN failed: see $OUT/$PLUGIN.log" >&2
        FAILED="$FAILED $PLUGIN"
        continue
    fi
    if equals_source "$PLUGIN" "$INPUT" "$FIRST" "$LAST"; then
        echo "  $PLUGIN: the result equals its source" >&2
        SAME="$SAME $PLUGIN"
    fi
    COUNT=$((COUNT + 1))
    echo "  $PLUGIN"
    SETTINGS=$(printf '%s' "$OPTIONS" | sed -e 's/^-$/page defaults/' -e 's/; */;/g' | tr ';' '\n')
    {
        printf '<section id="%s">\n<h2>%s</h2>\n' "$PLUGIN" "$PLUGIN"
        figure "$PLUGIN" "$FIRST" "$LAST" "$PLUGIN"
        printf '<p class="caption">%s</p>\n' "$(html "$CAPTION")"
        printf '<p class="input">from the %s, frames %s</p>\n' "$INPUT" "$FRAMES"
        printf '<pre class="settings">%s</pre>\n' "$(html "$SETTINGS")"
        [ -n "$DESCRIPTION" ] && printf '<p class="description">%s</p>\n' "$(html "$DESCRIPTION")"
        printf '</section>\n'
    } >>"$ENTRIES"
done <"$PLUGINS"

# Rows of the table whose plug-in is not built are named, not rendered.
awk -F '\t' '!/^#/ && NF { print $1 }' "$TABLE" | while read -r ROWPLUGIN; do
    grep -q "^$ROWPLUGIN$TAB" "$PLUGINS" || echo "  $ROWPLUGIN is in the table but not built: skipped" >&2
done

{
    cat <<'HEAD'
<!DOCTYPE html>
<html lang="en">
<head>
<meta charset="utf-8">
<title>Lumivex effect gallery</title>
<style>
body { font-family: sans-serif; background: #1c1d21; color: #e6e6e6; margin: 2em; }
section { margin: 0 0 3em; }
h2 { font-size: 1.2em; margin: 0 0 0.5em; }
img { display: block; max-width: 100%;
      background: repeating-conic-gradient(#777 0 25%, #aaa 0 50%) 0 0 / 16px 16px; }
.strip { display: flex; flex-wrap: wrap; gap: 6px; }
.strip figure { margin: 0; }
figcaption, .input { color: #9a9a9a; font-size: 0.85em; }
.caption { font-size: 1.05em; }
.settings { background: #2a2c31; padding: 0.5em; white-space: pre-wrap; }
.description { color: #c8c8c8; max-width: 60em; }
</style>
</head>
<body>
<h1>Lumivex effect gallery</h1>
<p>Every plug-in over the same generated picture (the still) or a six-frame clip of it with a
moving ball (the clip; interlaced, each field from its own instant: the fields). Transparent
parts show the checkerboard behind the picture.</p>
<section id="source">
<h2>The source</h2>
<img class="still" src="source.png" alt="the source picture">
<p class="input">the clip</p>
HEAD
    figure clip 1 6 "the clip"
    printf '<p class="input">the fields</p>\n'
    figure fields 1 6 "the interlaced clip"
    printf '</section>\n'
    cat "$ENTRIES"
    printf '</body>\n</html>\n'
} >"$OUT/index.html"
rm -f "$ENTRIES" "$PLUGINS"

echo "demo: $COUNT plug-ins in $OUT/index.html"
STATUS=0
if [ -n "$SAME" ]; then
    echo "demo.sh: these results equal their source, the effect does not show:$SAME" >&2
    STATUS=1
fi
if [ -n "$FAILED" ]; then
    echo "demo.sh: these plug-ins failed:$FAILED" >&2
    STATUS=1
fi
exit "$STATUS"
