#!/usr/bin/env bash
# The language of the real program in a real X server: `velmora --lang en` starts with English
# texts (the usage note, the charts' captions and legends, their window titles) and View >
# Language switches to Russian and back at once; the choice is kept for the next start, and
# --lang wins over it. The English pictures must differ from the Russian ones, and a switch must
# give exactly the picture of a start in that language: screenshots compared pixel for pixel
# (ImageMagick), input through the keyboard (xdotool), the settings in a scratch folder.
#   language_e2e.sh PATH/TO/velmora OUTPUT_DIR [DOCS_IMAGE_DIR]
set -euo pipefail

velmora=$1
out=$2
docs=${3:-}
mkdir -p "$out"

# shellcheck source=tests/e2e/x_session.sh
source "$(dirname "$0")/x_session.sh"
x_session_start
settings="$XDG_CONFIG_HOME/Local AppWizard-Generated Applications/Velmora.conf"

LIMIT=120      # seconds for the (sanitizer) program to start, to settle, to end
BACKGROUND=FFFFD9
CHARTS="1240x800+20+90"  # the client area below the bars, where the charts and their titles are
BARS="1280x60+0+0"       # the menu bar and the toolbar above it

# pixels FILE HEX: the number of pixels of exactly that colour.
pixels() {
    convert "$1" -format %c histogram:info:- |
        awk -v hex="#$2" '$3 == hex { n += $1 } END { print n + 0 }'
}
# differing FILE1 FILE2 [CROP]: the number of pixels that differ.
differing() {
    local crop=(+repage)
    [ -n "${3:-}" ] && crop=(-crop "$3" +repage)
    convert "$1" "${crop[@]}" "$work/a.png"
    convert "$2" "${crop[@]}" "$work/b.png"
    compare -metric AE "$work/a.png" "$work/b.png" null: 2>&1 || true
}
same() { [ "$(differing "$@")" = 0 ]; }
apart() { [ "$(differing "$@")" -gt "$4" ]; }
# still NAME: a screenshot once two in a row, half a second apart, agree.
still() {
    local deadline=$((SECONDS + LIMIT))
    import -window root "$work/before.png"
    while :; do
        sleep 0.5
        import -window root "$out/$1.png"
        same "$work/before.png" "$out/$1.png" && break
        [ "$SECONDS" -lt "$deadline" ] || break
        cp "$out/$1.png" "$work/before.png"
    done
}
stored() { sed -n 's/^Language=//p' "$settings" 2>/dev/null; }

main_win=""
# start NAME [ARGS...]: the program started, a screenshot of its usage note (NAME-note), the note
# closed, a screenshot of the main window with its charts (NAME).
start() {
    local name=$1
    shift
    "$velmora" "$@" >"$out/$name.log" 2>&1 &
    app_pid=$!
    local note="" deadline=$((SECONDS + LIMIT))
    while [ -z "$note" ] && [ "$SECONDS" -lt "$deadline" ] && kill -0 "$app_pid" 2>/dev/null; do
        note=$(xdotool search --onlyvisible --name '^Velmora$' 2>/dev/null | head -n1 || true)
        sleep 0.2
    done
    check "$name: the usage note comes up" test -n "$note"
    still "$name-note"
    xdotool key Return
    main_win=""
    while [ "$SECONDS" -lt "$deadline" ]; do
        main_win=$(xdotool search --onlyvisible --class velmora 2>/dev/null | grep -vx "$note" |
            head -n1 || true)
        if [ -n "$main_win" ]; then
            import -window root "$work/probe.png"
            [ "$(pixels "$work/probe.png" $BACKGROUND)" -gt 10000 ] && break
        fi
        sleep 0.2
    done
    check "$name: the main window shows its charts" test -n "$main_win"
    still "$name"
}
# choose DOWNS MNEMONIC: View > Language by its mnemonic in the language shown ("&Language" or
# "&Язык"), the item DOWNS below Russian.
choose() {
    xdotool windowfocus "$main_win"
    sleep 0.2
    xdotool key alt+v
    sleep 0.3
    xdotool key "$2"
    sleep 0.3
    local i
    for ((i = 0; i < $1; i++)); do
        xdotool key Down
    done
    xdotool key Return
}
# quit: File > Exit; the program must end by itself.
quit() {
    xdotool windowfocus "$main_win"
    sleep 0.2
    xdotool key alt+f
    sleep 0.3
    xdotool key x
    local deadline=$((SECONDS + LIMIT))
    while kill -0 "$app_pid" 2>/dev/null && [ "$SECONDS" -lt "$deadline" ]; do
        sleep 0.2
    done
    local status=0
    kill -0 "$app_pid" 2>/dev/null && status=timeout || wait "$app_pid" || status=$?
    check "File > Exit ends the program with status 0 (got $status)" test "$status" = 0
    app_pid=""
}

# The program's own texts first, to compare with.
start russian
quit
check "a start without a language keeps no choice" test -z "$(stored)"

# English on request: other texts in the note and in the charts, the same pictures otherwise.
start english --lang en
check "the English note differs from the Russian one" apart "$out/russian-note.png" "$out/english-note.png" "" 500
check "the English captions and legends differ from the Russian ones" \
    apart "$out/russian.png" "$out/english.png" "$CHARTS" 500
check "the curves are the same (the blue of Task 0 within 2 %)" \
    test "$(pixels "$out/english.png" 0000C8)" -ge $(($(pixels "$out/russian.png" 0000C8) * 98 / 100))
check "--lang keeps no choice" test -z "$(stored)"

# View > Language > Русский: at once the picture of a Russian start; and English again.
choose 0 l
still switched-russian
check "Russian from the menu is the picture of a Russian start" \
    same "$out/russian.png" "$out/switched-russian.png" "$CHARTS"
check "the choice is kept (Language=$(stored))" test "$(stored)" = ru
choose 1 Cyrillic_ya
still switched-english
check "English from the menu is the picture of an English start" \
    same "$out/english.png" "$out/switched-english.png" "$CHARTS"
check "the choice is kept (Language=$(stored))" test "$(stored)" = en
quit

# The next start takes the kept choice; --lang wins over it.
start kept
check "a start without --lang takes the kept English" same "$out/english.png" "$out/kept.png" "$CHARTS"
check "  and its note is the English one" same "$out/english-note.png" "$out/kept-note.png"
quit
start overridden --lang ru
check "--lang ru wins over the kept English" same "$out/russian.png" "$out/overridden.png" "$CHARTS"
check "  and names the program's added menu in Russian, unlike a start without a language" \
    apart "$out/russian.png" "$out/overridden.png" "$BARS" 20
quit
check "and leaves the kept choice as it was" test "$(stored)" = en

# The pictures of the documentation: Task 1 in front (Window > 4), in each language, and the
# Language menu open.
if [ -n "$docs" ]; then
    for lang in ru en; do
        start "docs-$lang" --lang "$lang"
        xdotool windowfocus "$main_win"
        sleep 0.2
        xdotool key alt+w
        sleep 0.3
        xdotool key 4
        still "docs-$lang-task1"
        convert "$out/docs-$lang-task1.png" -crop 1090x810+0+0 +repage "$docs/language-$lang.png"
        if [ "$lang" = en ]; then
            xdotool key alt+v
            sleep 0.3
            xdotool key l
            still docs-menu
            convert "$out/docs-menu.png" -crop 420x130+0+0 +repage "$docs/language-menu.png"
            xdotool key Escape Escape Escape
        fi
        quit
    done
fi
echo "screenshots in $out"
[ "$failures" -eq 0 ]
