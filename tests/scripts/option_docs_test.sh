#!/usr/bin/env bash
# The options the documentation names, held to the programs' own --help:
#   - every option that README.md, docs/*.md or a man page gives velmora, velmora-render or
#     velmora-tasks is one its --help lists (a program without a usage text has no options);
#   - every option of a --help is on that program's man page;
#   - no line of a --help is copied into README.md, docs/*.md or a man page template.
# Then the same checks run on copies of those files with one fault planted each, which they must
# report, so that a check that cannot fail does not pass unnoticed.
#   option_docs_test.sh SOURCE_DIR MAN_DIR NAME=PROGRAM...
# MAN_DIR holds the built pages NAME.1.gz.
set -euo pipefail
export LC_ALL=C
src=$1
man_dir=$2
shift 2

scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT

# Option words of a text: a dash or two and a letter, not inside a word (x-only, velmora-render),
# a path or a number (-20).
options_of() {
    { grep -oE '(^|[^[:alnum:]_./-])--?[[:alpha:]][[:alnum:]-]*' || true; } |
        sed -E 's/^[^-]+//' | sort -u
}

names=()
for arg in "$@"; do
    name=${arg%%=*}
    program=${arg#*=}
    names+=("$name")
    # A program whose --help is not a usage text (velmora-tasks takes no options) has none.
    QT_QPA_PLATFORM=offscreen timeout 60 "$program" --help >"$scratch/$name.help" 2>/dev/null ||
        { echo "FAIL: $program --help failed"; exit 1; }
    [[ $(head -n 1 "$scratch/$name.help") == Usage:* ]] || : >"$scratch/$name.help"
    options_of <"$scratch/$name.help" >"$scratch/$name.options"
done
program_pattern=$(printf '%s|' "${names[@]}")
program_pattern="^(${program_pattern%|})\$"

# Prints "PROGRAM OPTION FILE:LINE" for every option the Markdown file $1 gives one of the
# programs. Only code counts (`spans` and fenced blocks, but not ```text blocks, which hold what a
# program printed): there the words after a program's name (also as a path,
# build/tools/velmora-render) up to the next command belong to it; a span or a block line that
# starts with an option belongs to the program named last in its paragraph.
markdown_options() {
    awk -v programs="$program_pattern" -v file="$1" '
        function program(w) {
            sub(/.*\//, "", w)
            sub(/(\x27s)?[`\x27".,:;)]*$/, "", w)
            return w ~ programs ? w : ""
        }
        function prose(text,   n, i, words, p) {
            n = split(text, words, /[ \t]+/)
            for (i = 1; i <= n; i++) if ((p = program(words[i])) != "") context = p
        }
        function code(text,   n, i, words, w, p, owner) {
            n = split(text, words, /[ \t]+/)
            owner = ""
            for (i = 1; i <= n; i++) {
                w = words[i]
                if (w == "") continue
                if ((p = program(w)) != "") { owner = p; context = p; continue }
                if (w ~ /^[[(]*--?[A-Za-z]/) {
                    if (owner == "" && i <= 2) owner = context
                    if (owner != "" && owner != "-") {
                        sub(/^[[(]*/, "", w)
                        match(w, /^--?[A-Za-z][A-Za-z0-9-]*/)
                        print owner, substr(w, 1, RLENGTH), file ":" NR
                    }
                    continue
                }
                if (w ~ /^(\||;|&&|\|\||\$)$/) { owner = "-"; continue }
                if (owner == "") { owner = "-"; context = "-" }
            }
        }
        /^```/ { printed = !fenced && $0 ~ /^```text/; fenced = !fenced; next }
        fenced && printed { next }
        fenced { code($0); next }
        /^[ \t]*$/ || /^#/ || /^\|/ || /^[ \t]*([-*]|[0-9]+\.) / { context = "" }
        {
            n = split($0, parts, "`")
            for (k = 1; k <= n; k++) if (k % 2 == 0) code(parts[k]); else prose(parts[k])
        }' "$1"
}

# The text of a man page (roff, gzipped or not): fonts dropped, \- a hyphen, requests as text.
man_text() {
    { gzip -dc -f "$1" 2>/dev/null || cat "$1"; } |
        sed -E -e '/^\.(TH|\\")/d' -e 's/^\.[A-Za-z]+ ?//' -e 's/\\f(\(..|\[[^]]*\]|.)//g' \
            -e 's/\\-/-/g' -e 's/\\e/\\/g' -e 's/\\&//g' -e 's/\\\(em/ /g'
}

# Prints "PROGRAM OPTION FILE:LINE" for every option on the man page $1 of program $2: the page's
# own program, or the one named before it on the same line.
man_options() {
    man_text "$1" | awk -v programs="$program_pattern" -v page="$2" -v file="$1" '
        {
            owner = page
            n = split($0, words, /[ \t]+/)
            for (i = 1; i <= n; i++) {
                w = words[i]
                p = w
                sub(/[,.:;)]*$/, "", p)
                if (p ~ programs) { owner = p; continue }
                while (match(w, /(^|[^A-Za-z0-9_.\/-])--?[A-Za-z][A-Za-z0-9-]*/)) {
                    o = substr(w, RSTART, RLENGTH)
                    sub(/^[^-]+/, "", o)
                    print owner, o, file ":" NR
                    w = substr(w, RSTART + RLENGTH)
                }
            }
        }'
}

# check_docs SOURCE MAN: the three checks; prints each fault and returns their count (up to 255).
check_docs() {
    local source=$1 man=$2 faults=0 name prog opt where line doc
    local docs=("$source/README.md")
    [ -d "$source/docs" ] && while IFS= read -r doc; do docs+=("$doc"); done \
        < <(find "$source/docs" -name '*.md' | sort)
    {
        for doc in "${docs[@]}"; do markdown_options "$doc"; done
        for name in "${names[@]}"; do
            [ -f "$man/$name.1.gz" ] && man_options "$man/$name.1.gz" "$name"
        done
    } >"$scratch/named"
    while read -r prog opt where; do
        if ! grep -qxF -- "$opt" "$scratch/$prog.options"; then
            echo "FAIL: $where names $prog $opt, which $prog --help does not list"
            faults=$((faults + 1))
        fi
    done <"$scratch/named"
    for name in "${names[@]}"; do
        if [ ! -f "$man/$name.1.gz" ]; then
            echo "FAIL: no man page $man/$name.1.gz"
            faults=$((faults + 1))
            continue
        fi
        man_options "$man/$name.1.gz" "$name" | awk -v n="$name" '$1 == n {print $2}' |
            sort -u >"$scratch/on-page"
        while read -r opt; do
            if ! grep -qxF -- "$opt" "$scratch/on-page"; then
                echo "FAIL: $name --help lists $opt, its man page does not"
                faults=$((faults + 1))
            fi
        done <"$scratch/$name.options"
        # A line of the usage text, long enough to be more than a phrase, found in a source file.
        while IFS= read -r line; do
            line=$(sed -E 's/^[[:space:]]+|[[:space:]]+$//g' <<<"$line")
            [ ${#line} -ge 24 ] || continue
            for doc in "${docs[@]}" "$source"/man/*.in; do
                [ -f "$doc" ] || continue
                man_text "$doc" >"$scratch/text"
                if grep -qF -- "$line" "$scratch/text"; then
                    echo "FAIL: $doc copies a line of $name --help: $line"
                    faults=$((faults + 1))
                fi
            done
        done <"$scratch/$name.help"
    done
    return $((faults > 255 ? 255 : faults))
}

status=0
check_docs "$src" "$man_dir" || status=$?
if [ "$status" -ne 0 ]; then
    echo "$status disagreement(s) between the documentation and --help"
    exit 1
fi
echo "ok:   $(wc -l <"$scratch/named") options named in the documentation, all in their program's --help"

# The planted faults: each must be reported with what it names.
copy_sources() {
    rm -rf "$scratch/src" "$scratch/man"
    mkdir -p "$scratch/src/man" "$scratch/man"
    cp "$src/README.md" "$scratch/src/"
    [ -d "$src/docs" ] && cp -r "$src/docs" "$scratch/src/"
    cp "$src"/man/*.in "$scratch/src/man/"
    cp "$man_dir"/*.1.gz "$scratch/man/"
}
planted=0
expect_fault() {
    local what=$1 pattern=$2
    if check_docs "$scratch/src" "$scratch/man" >"$scratch/report"; then
        echo "FAIL: planted fault not found: $what"
        planted=$((planted + 1))
    elif ! grep -qF -- "$pattern" "$scratch/report"; then
        echo "FAIL: planted fault reported without '$pattern': $what"
        cat "$scratch/report"
        planted=$((planted + 1))
    else
        echo "ok:   planted fault found: $what"
    fi
}
first=${names[0]}
first_option=$(tail -n 1 "$scratch/$first.options")

copy_sources
printf '\nRun `%s --no-such-option`.\n' "$first" >>"$scratch/src/README.md"
expect_fault "the README names an option $first does not have" "$first --no-such-option"

copy_sources
printf '\n| a row | `%s` with `--no-such-option` |\n' "$first" >>"$scratch/src/README.md"
expect_fault "an option named after its program in a table row" "$first --no-such-option"

copy_sources
gzip -dc "$man_dir/$first.1.gz" | sed "s/$(sed 's/-/\\\\-/g' <<<"$first_option")/(gone)/g" |
    gzip -n >"$scratch/man/$first.1.gz"
expect_fault "$first's man page without $first_option" "lists $first_option, its man page does not"

copy_sources
printf '.PP\nWith \\fB\\-\\-no\\-such\\-option\\fR it does more.\n' |
    { gzip -dc "$man_dir/$first.1.gz"; cat; } | gzip -n >"$scratch/man/$first.1.gz"
expect_fault "$first's man page names an option it does not have" "$first --no-such-option"

copy_sources
sed -n '2p' "$scratch/$first.help" >>"$scratch/src/README.md"
expect_fault "a line of $first --help copied into the README" "copies a line of $first --help"

[ "$planted" -eq 0 ] || exit 1
