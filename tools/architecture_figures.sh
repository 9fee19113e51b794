#!/usr/bin/env bash
# Counts of the couplings the lift context and the crane-type registry are to
# remove: accessor reads in core sources, files outside the crane models that
# test a crane-type code, files naming a site-object kind, std::function
# hooks in core headers and program-wide std::function slots in src. Run
# from the project root (or name it):
#   tools/architecture_figures.sh [--check] [ROOT]
# --check compares each figure with the most docs/architecture.md allows (the
# table under "Figures the build holds", a row per figure: its key in
# backquotes first, the limit last) and exits 1 when one is above its limit
# or the page names a figure the script does not count (or leaves one out).
check=0
if [[ "${1:-}" == --check ]]; then
    check=1
    shift
fi
cd "${1:-.}" || exit 2
declare -A figure
core_cpp() { find src -name '*.cpp' -not -path '*/ui/*' -not -path 'src/platform/qt/*'; }
core_h() { find src -name '*.h' -not -path '*/ui/*' -not -path 'src/platform/qt/*'; }
ACC='\b(scene|siteObjects|jobSpec|pose|craneModel|attachedJib|craneChoice|capacityState|selectedCraneData|SelectedCraneRecord)\(\)'
figure[accessor-reads]=$(core_cpp | xargs grep -oE "$ACC" | wc -l)
echo "accessor reads in core .cpp: ${figure[accessor-reads]} in $(core_cpp | xargs grep -lE "$ACC" | wc -l) of $(core_cpp | wc -l) files"
echo "  craneChoice(): $(core_cpp | xargs grep -oE '\bcraneChoice\(\)' | wc -l)  selectedCraneData(): $(core_cpp | xargs grep -oE '\bselectedCraneData\(\)' | wc -l)"
figure[sitetype-files]=$(grep -rlE 'sitetype::' src | wc -l)
echo "files naming sitetype::: ${figure[sitetype-files]}"
figure[function-in-core-headers]=$(core_h | xargs grep -o 'std::function' | wc -l)
echo "std::function in core headers: ${figure[function-in-core-headers]} in $(core_h | xargs grep -l 'std::function' | wc -l) headers"
# Program-wide std::function slots: a std::function variable at namespace
# scope or a static one (in a function or a class), which code installs into
# and reads back instead of handing the value down as an argument, a context
# member or a port.
SLOT_DECL='std::function<.*>\s+[A-Za-z_][A-Za-z0-9_]*\s*(;|=|\{)'
SLOT="^((static|inline|thread_local|const)\s+)*${SLOT_DECL}|^\s+((inline|thread_local|const)\s+)*static\s+((thread_local|const)\s+)*${SLOT_DECL}"
slot_hits() { grep -rnE "$SLOT" src --include=*.cpp --include=*.h; }
figure[function-slots]=$(slot_hits | grep -c .)
echo "program-wide std::function slots in src: ${figure[function-slots]}"
slot_hits | sed 's/^/    /'
# A crane-type code compared with anything (either side, ranges included),
# a case label of one, or a table row of two or more.
CMP='(==|!=|<=|>=|<|>)'
TYPES='(10[1-9]|11[0-3]|12[6-9]|13[0169]|14[01]|20[1-4]|22[1-9]|300)'
TYPEPAT="${CMP}\s*${TYPES}\b|\b${TYPES}\s*${CMP}|case\s+${TYPES}\s*:|\{\s*${TYPES}\s*,\s*${TYPES}\s*[,}]|kTowerCraneTypeCode|kCraneType[0-9]"
# Numbers that are not crane types: counts of entries and bytes, an HTTP
# status, a character, an array's size, a site coordinate, a CAD entity's
# kind, and the DXF readers' group codes.
NOT_TYPES='size\(\)\s*[<>=!]|sizeof\(|httpStatus|unicode\(\)|std::array<|\.Z[12] == -?300|\bkind != 12[89]'
type_hits() {
    grep -rnE "$TYPEPAT" src --include=*.cpp --include=*.h | grep -v '^src/models/' | grep -v '^src/cad/dxf_' |
        grep -vE "^[^:]+:[0-9]+:.*(${NOT_TYPES})"
}
figure[type-code-files]=$(type_hits | cut -d: -f1 | sort -u | grep -c .)
echo "files outside src/models/ testing a crane-type code: ${figure[type-code-files]}"
type_hits | sed 's/^/    /'
# Calls of SelectCrane (the program's choice of the current crane) in core
# outside its own file, and the program-wide reads left in the clearance and
# page computations.
SELECT='(^|[^.>A-Za-z_])SelectCrane\('
select_hits() { core_cpp | grep -v '^src/scene/cranes_on_site.cpp$' | xargs grep -nE "$SELECT" | grep -vE 'void SelectCrane\('; }
figure[select-crane-calls]=$(select_hits | grep -c .)
echo "SelectCrane calls in core outside cranes_on_site.cpp: ${figure[select-crane-calls]}"
select_hits | sed 's/^/    /'
# Definitions of the commit of a loaded job or project file: one, which the
# open project's load and any other project's share.
commit_hits() { core_cpp | xargs grep -nE '^[A-Za-z].*\bCommitJobDocument\('; }
figure[commit-job-document-definitions]=$(commit_hits | grep -c .)
echo "definitions of CommitJobDocument in core: ${figure[commit-job-document-definitions]}"
commit_hits | sed 's/^/    /'
WIDE='(^|[^.>A-Za-z_:])(scene|siteObjects|jobSpec|pose|craneModel|attachedJib|craneChoice|capacityState|selectedCraneData|SelectedCraneRecord|prefs|view|app|programValues|printFonts|printState|warningSounds|drawing|craneData|sceneServices|sceneOrder|sceneWindowFlags|liftProject|jobFiles)\(\)'
COMPUTATIONS='src/collision/collision_check.cpp src/collision/collision_state.cpp src/collision/clearance_texts.cpp src/collision/crane_parts.cpp src/print/page_layout.cpp src/print/title_block.cpp src/print/report_fields.cpp src/print/print_multiplier.cpp src/site/fit_to_page.cpp'
# Every read of a program-wide state accessor in core, headers included; the
# lines that declare or define an accessor are not reads.
ACCESSOR_DECL='^\s*(inline\s+)?(const\s+)?[A-Za-z_:<>]+\s*[&*]\s*[A-Za-z_]+\(\)\s*(;|\{|$)'
wide_hits() {
    { core_cpp; core_h; } | xargs grep -nE "$WIDE" | grep -vE "^[^:]+:[0-9]+:${ACCESSOR_DECL#^}"
}
figure[program-wide-reads]=$(wide_hits | grep -oE "$WIDE" | wc -l)
echo "program-wide reads in core (.cpp and .h): ${figure[program-wide-reads]}"
wide_hits | while IFS= read -r line; do
    n=$(grep -oE "$WIDE" <<<"$line" | wc -l)
    area=${line#src/}
    for _ in $(seq "$n"); do echo "${area%%/*}"; done
done | sort | uniq -c | sort -rn | head -12 | sed 's/^/    /'
figure[computation-reads]=0
for f in $COMPUTATIONS; do
    n=$(grep -oE "$WIDE" "$f" | wc -l)
    figure[computation-reads]=$((figure[computation-reads] + n))
    echo "program-wide reads in $f: $n"
done
# Reads of the program-wide window-state accessors anywhere in src, windows
# included: a window's state is its own members, handed down as arguments.
WINDOW_STATE='\b(liftView|jobSpecWindow|searchState)\(\)'
figure[window-state-reads]=$(grep -rnoE "$WINDOW_STATE" src --include=*.cpp --include=*.h | wc -l)
echo "reads of liftView(), jobSpecWindow() and searchState() in src: ${figure[window-state-reads]}"
grep -rnE "$WINDOW_STATE" src --include=*.cpp --include=*.h | sed 's/^/    /'

# Window members whose one int says which of several like controls fired or
# is meant (what a control array's index was): a button group's id handler,
# marked on its line ("// <group>' idClicked", idToggled, idPressed or
# idReleased); a member a control's connection calls with the index it
# captured for that control ("[this, k] { Choose(k); }"), with the number its
# control's name ends in ("optLoadType_1" ... "{ ChooseLoadType(1); }") or
# with the index of the array entry an event filter matched ("watched ==
# Label2[row]" ... "Edit(row)") or with a button group's id, its line left
# unmarked; and a member whose definition picks a control
# out of one of its window's control arrays by that int ("txtObstruct[index]").
ONE_INT='^\s+(virtual\s+)?(void|bool|int|double|float|QString)\s+(\w+)\((const\s+)?(int|std::int16_t|short|std::size_t)(\s+\w+)?\)'
GROUP_MARK="// \w+'s? id(Clicked|Toggled|Pressed|Released)"
control_arrays() {
    grep -oE '(std::(array|vector)<\s*Q\w+\s*\*[^>]*>|Q\w+\s*\*)\s*\w+(\{\}|\[\w*\])?(,\s*\w+\{\})*' "$1" |
        grep -E 'std::(array|vector)|\[' | sed -E 's/^[^>]*>//; s/^Q\w+\s*\*//; s/\{\}|\[\w*\]//g; s/,/\n/g' |
        tr -d ' ' | grep .
}
index_handlers() {
    local h dir arrays code hit line text name class cpp param
    for h in $(find src -path '*/ui/*.h' | sort); do
        dir=$(dirname "$h")
        arrays=$(control_arrays "$h" | paste -sd'|')
        code=$(cat "$dir"/*.cpp | tr '\n' ' ')
        while IFS= read -r hit; do
            line=${hit%%:*}
            text=${hit#*:}
            name=$(sed -E "s/${ONE_INT}.*/\3/" <<<"$text")
            if grep -qE "$GROUP_MARK" <<<"$text"; then
                echo "$h:$line: (button group)$text"
                continue
            fi
            if grep -qE "\[this, (\w+)\][^{]*\{\s*(if \([^()]*\)\s*)?${name}\(\1\)|\"\w+_([0-9]+)\"[^;]*\[this\][^{]*\{\s*${name}\(\3\)|watched == \w+\[[^]]*\b(\w+)\b[^]]*\]\)[^;]*\b${name}\((int\()?\4\)|QButtonGroup::id\w+, this,\s*(&\w+::${name}\b|\[this\]\(int (\w+)[^)]*\)\s*\{[^}]*\b${name}\(\7\))" <<<"$code"; then
                echo "$h:$line:$text"
                continue
            fi
            [[ -n $arrays ]] || continue
            class=$(head -n "$line" "$h" | grep -oE '^(class|struct)\s+\w+' | tail -1 | awk '{print $2}')
            for cpp in "$dir"/*.cpp; do
                param=$(grep -oE "\b${class}::${name}\((const\s+)?\w+(::\w+)?\s+\w+\)" "$cpp" | head -1 |
                    sed -E 's/.*\s(\w+)\)$/\1/')
                [[ -n $param ]] || continue
                if awk -v pat="${class}::${name}\\\\(" '$0 ~ pat {on=1} on {print} on && /^}/ {exit}' "$cpp" |
                    grep -qE "\b(${arrays})\[(static_cast<std::size_t>\()?${param}\)?\]"; then
                    echo "$h:$line:$text"
                fi
                break
            done
        done < <(grep -nE "$ONE_INT" "$h")
    done
}
handlers=$(index_handlers)
figure[index-handlers]=$(grep -c . <<<"$handlers")
echo "one-int control handlers in window headers: ${figure[index-handlers]}" \
    "($(grep -c '(button group)' <<<"$handlers") of them a button group's)"
sed 's/^/    /' <<<"$handlers"

((check)) || exit 0
# The limits: rows such as "| `program-wide-reads` | what it counts | 280 |".
page=docs/architecture.md
declare -A limit
while IFS='|' read -r key most; do
    limit[$key]=$most
done < <(sed -n '/^## Figures the build holds/,/^## /p' "$page" |
    sed -nE 's/^\|\s*`([a-z-]+)`\s*\|.*\|\s*([0-9]+)\s*\|\s*$/\1|\2/p')
status=0
for key in "${!figure[@]}"; do
    if [[ -z "${limit[$key]:-}" ]]; then
        echo "FAILED: $page gives no limit for the figure $key"
        status=1
    elif ((figure[$key] > limit[$key])); then
        echo "FAILED: $key is ${figure[$key]}, above the ${limit[$key]} that $page allows"
        status=1
    fi
done
for key in "${!limit[@]}"; do
    if [[ -z "${figure[$key]:-}" ]]; then
        echo "FAILED: $page gives a limit for $key, which this script does not count"
        status=1
    fi
done
((status)) || echo "every figure within the limits of $page"
exit "$status"
