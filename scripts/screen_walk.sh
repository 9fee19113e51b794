#!/usr/bin/env bash
# Walks the crane road, the job road to the results, the 3-D view and the
# site editor (open it from the job's lift view, add a box, move it, add a
# text label and a dimension, save the site) on a running X display and saves a picture after each step, each
# under <out-dir>/<area>/ as xvfb_<size>_<step>.png.
#
#   scripts/screen_walk.sh :15 1920 docs/screens     (a 1920x1080 display)
#   scripts/screen_walk.sh :25 1366 docs/screens     (a 1366x768 display)
#   scripts/screen_walk.sh :25 1366 docs/screens de  (in German, de_DE.UTF-8)
#
# The fourth argument (en, fr, de, es, it, pt) picks the interface language
# from Options > Language with the keyboard, as a new user would (a new home
# starts in English), and runs the program in that language's locale. Each
# step waits for the window it opens to become the active one, whatever its
# title says in that language.
#
# WALK_HOME names the home folder to start in (say one whose settings chose
# German); without it the walk starts in a new, empty one.
#
# The display needs a window manager (openbox) so the frames are real. The
# click positions below were read off the windows at each size; if a window
# moves they have to be read again (xdotool getmouselocation helps).
set -u
D=${1:?display}
SIZE=${2:?1920 or 1366}
OUT=${3:?output folder}
WALK_LANG=${4:-en}
case "$WALK_LANG" in
en) LANG_ITEM=0 LOCALE=en_US.UTF-8 ;;
fr) LANG_ITEM=1 LOCALE=fr_FR.UTF-8 ;;
de) LANG_ITEM=2 LOCALE=de_DE.UTF-8 ;;
es) LANG_ITEM=3 LOCALE=es_ES.UTF-8 ;;
it) LANG_ITEM=4 LOCALE=it_IT.UTF-8 ;;
pt) LANG_ITEM=5 LOCALE=pt_BR.UTF-8 ;;
*) echo "language: en, fr, de, es, it or pt" >&2; exit 2 ;;
esac
BIN=${VELTRANO_BIN:-$(dirname "$0")/../build/bin/veltrano4}
DATA=${VELTRANO_SAMPLE_DATA:-$(dirname "$0")/../build/sample-data}
mkdir -p "$OUT"

# shot <area> <step>
shot() {
    mkdir -p "$OUT/$1"
    local suffix=""
    [ "$WALK_LANG" = en ] || suffix="_$WALK_LANG"
    DISPLAY=$D import -window root "$OUT/$1/xvfb_${SIZE}_$2$suffix.png"
}
# Waits (up to $1 seconds, 10 by default) until another window than the one
# active before the step is active, then a moment for it to draw.
ACTIVE=""
mark() { ACTIVE=$(DISPLAY=$D xdotool getactivewindow 2>/dev/null); }
wait_window() {
    local i
    for ((i = 0; i < ${1:-10} * 4; i++)); do
        [ "$(DISPLAY=$D xdotool getactivewindow 2>/dev/null)" != "$ACTIVE" ] && break
        sleep 0.25
    done
    sleep 1
}
click() {
    DISPLAY=$D xdotool mousemove "$1" "$2"
    sleep 0.4
    DISPLAY=$D xdotool mousedown 1
    sleep 0.1
    DISPLAY=$D xdotool mouseup 1
    sleep "${3:-1.5}"
}
drag() {
    DISPLAY=$D xdotool mousemove "$1" "$2"
    sleep 0.3
    DISPLAY=$D xdotool mousedown 1
    sleep 0.2
    DISPLAY=$D xdotool mousemove $((($1 + $3) / 2)) $((($2 + $4) / 2))
    sleep 0.2
    DISPLAY=$D xdotool mousemove "$3" "$4"
    sleep 0.2
    DISPLAY=$D xdotool mouseup 1
    sleep 1.5
}
key() { DISPLAY=$D xdotool key "$@"; sleep 1; }

# Positions per screen size: name=x,y
if [ "$SIZE" = 1920 ]; then
    AGREE=961,607 CRANE=1119,673 JOB=799,673 TC50=877,414 CONFIGURE=641,956
    COMBO=1548,175 HEIGHT5=1487,263 CONTINUE=742,617 CHART=100,306 DISPLAY_CRANE=408,959
    CAPACITY=1832,52 TOOL=26,88 WIZ_CLOSE=1228,747 FILTER=243,286 FILTER_GO=625,496
    RESULT=132,118 VIEW_CRANE=${VIEW_CRANE:-505,1038} LATTICE=120,400 BEGIN=130,515 VIEW3D=50,366
    DONE3D=${DONE3D:-1778,310}
else
    AGREE=685,451 CRANE=842,517 JOB=522,517 TC50=600,414 CONFIGURE=437,672
    COMBO=1132,176 HEIGHT5=1077,263 CONTINUE=519,530 CHART=80,283 DISPLAY_CRANE=290,681
    CAPACITY=1278,52 TOOL=27,89 WIZ_CLOSE=847,525 FILTER=243,287 FILTER_GO=625,496
    RESULT=100,118 VIEW_CRANE=${VIEW_CRANE:-341,726} LATTICE=${LATTICE:-120,400} BEGIN=${BEGIN:-130,515} VIEW3D=${VIEW3D:-50,366}
    DONE3D=${DONE3D:-1221,310}
fi
# The same at both sizes: the menus of the full-screen windows, the editor's
# tools, and free stretches of its canvas left of the crane.
EDIT_MENU=57,28 JOB_SITE=92,93 BOX_TOOL=34,82 FILE_MENU=21,28 SAVE_SITE=80,161
BOX_FROM=330,480 BOX_TO=430,620 BOX_MIDDLE=380,550 BOX_MOVED=530,550
TEXT_TOOL=34,162 TEXT_AT=400,250 DIM_X_TOOL=34,202 DIM_FROM=200,420 DIM_TO=450,420
at() { click "${1%,*}" "${1#*,}" "${2:-1.5}"; }
drag_from_to() { drag "${1%,*}" "${1#*,}" "${2%,*}" "${2#*,}"; }

HOME_DIR=${WALK_HOME:-$(mktemp -d)}
DISPLAY=$D HOME=$HOME_DIR LANG=$LOCALE LC_ALL=$LOCALE VELTRANO_SAMPLE_DATA=$DATA "$BIN" \
    >"$OUT/walk.log" 2>&1 &
APP=$!
sleep 4
mark; at "$AGREE"; wait_window; at "$AGREE" 2
# Options > Language > the language, by the keyboard: the menu's place does
# not change with the language, its captions do.
if [ "$LANG_ITEM" != 0 ]; then
    key alt+o; key Down; key Right
    for ((n = 0; n < LANG_ITEM; n++)); do key Down; done
    key Return; sleep 1
fi
shot app main_menu

# The crane road: library, tower configuration, charts, lift view.
mark; at "$CRANE"; wait_window; shot library crane_library
at "$TC50"; mark; at "$CONFIGURE"; wait_window; shot tower tower_config
at "$COMBO" 1; shot tower tower_height_combo_open
at "$HEIGHT5"; at "$COMBO" 1; shot tower tower_height_combo_reopened
key Escape
mark; at "$CONTINUE"; wait_window; shot charts chart_picker
at "$CHART"; mark; at "$DISPLAY_CRANE"; wait_window; sleep 2; shot liftview lift_view_tower
at "$CAPACITY" 2; at "$TOOL" 2; shot liftview lift_view_capacity_and_tool
key alt+F4; sleep 2; shot app main_menu_after_lift_view

# The job road: the wizard's first page closed, the search filter, results.
mark; at "$JOB"; wait_window; sleep 1; shot jobspec job_spec_wizard
at "$WIZ_CLOSE" 2; shot jobspec job_spec
at "$LATTICE"; mark; at "$BEGIN"; wait_window; shot search search_filter
at "$FILTER"; mark; at "$FILTER_GO"; wait_window 20; sleep 2; shot search results
at "$RESULT" 3; shot search results_picked
mark; at "$VIEW_CRANE"; wait_window; sleep 2; shot liftview lift_view_from_results

# The 3-D view of the lift.
mark; at "$VIEW3D"; wait_window 20; sleep 3; shot cad cad_view
at "$DONE3D" 3

# The site editor from the job's lift view: a box drawn and moved, a text
# label, an X dimension with its proposed caption, the site saved.
at "$EDIT_MENU" 1; at "$JOB_SITE" 4; shot editor editor_from_job
at "$BOX_TOOL" 1; drag_from_to "$BOX_FROM" "$BOX_TO"; shot editor editor_box_added
drag_from_to "$BOX_MIDDLE" "$BOX_MOVED"; shot editor editor_box_moved
at "$TEXT_TOOL" 1; at "$TEXT_AT" 2; shot editor editor_text_label_box
DISPLAY=$D xdotool type --delay 50 "Crane pad"
key Return; shot editor editor_text_label
at "$DIM_X_TOOL" 1; drag_from_to "$DIM_FROM" "$DIM_TO"; shot editor editor_dimension_caption_box
key Return; shot editor editor_dimension
at "$FILE_MENU" 1; at "$SAVE_SITE" 3; shot editor editor_save_dialog
DISPLAY=$D xdotool type --delay 50 "walk_site"; sleep 0.5
key Return; sleep 2; shot editor editor_saved
# A new user's projects go in the documents folder (~/Documents/Veltrano4).
SAVED="$HOME_DIR/Documents/Veltrano4/My Projects/walk_site.job"
if [ -s "$SAVED" ]; then echo "site saved: $SAVED"; else echo "site NOT saved ($SAVED)"; fi

echo "walk done; the app is pid $APP (left running)"
