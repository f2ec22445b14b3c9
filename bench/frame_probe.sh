#!/usr/bin/env bash
# The running game under a virtual X server: the share of a core it takes and its resident
# memory at the title menu (the splash clicked away), in the house (F1 at the splash), and
# in the house and the store of a new family, each over a few seconds once the scene is up. Usage: bench/frame_probe.sh [game] [seconds]
set -uo pipefail
game=${1:-build/release/hearthwick2}
seconds=${2:-5}
[ -x "$game" ] || { echo "no game at $game (make build)"; exit 1; }
command -v Xvfb >/dev/null && command -v xdotool >/dev/null || { echo "Xvfb and xdotool needed"; exit 1; }
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
ticks=$(getconf CLK_TCK)

# Starts the server on a free display; prints its number.
start_x() {
    exec 9>"$work/display"
    Xvfb -displayfd 9 -screen 0 1024x768x24 -fbdir "$work" -nolisten tcp -noreset >"$work/xvfb.log" 2>&1 &
    xvfb=$!
    for _ in $(seq 100); do [ -s "$work/display" ] && break; sleep 0.1; done
    display=":$(head -1 "$work/display")"
}

cpu_ticks() { awk '{print $14 + $15}' "/proc/$1/stat"; }
rss_mb() { awk '/VmRSS/ {printf "%.0f", $2 / 1024}' "/proc/$1/status"; }

# Starts the game on the server; sets pid and window (empty when none showed).
start_game() {
    rm -rf "$work/home"; mkdir -p "$work/home"
    DISPLAY=$display HOME=$work/home XDG_CONFIG_HOME=$work/home/.config SDL_AUDIODRIVER=${SDL_AUDIODRIVER:-dummy} \
        HW_INSTANCE_TAG=-probe-$$ "$game" >"$work/game.log" 2>&1 &
    pid=$!
    window=""
    for _ in $(seq 100); do
        window=$(DISPLAY=$display xdotool search --name '^Hearthwick 2$' 2>/dev/null | head -1)
        [ -n "$window" ] && break
        sleep 0.1
    done
}

click() { DISPLAY=$display xdotool mousemove --window "$window" "$1" "$2" click 1; }

# The share of a core and the resident memory over the seconds, once settled.
measure() {
    local what=$1 target=$2 memory=$3
    sleep 4
    local before after
    before=$(cpu_ticks "$pid")
    sleep "$seconds"
    after=$(cpu_ticks "$pid")
    local share
    share=$(awk -v t=$((after - before)) -v hz="$ticks" -v s="$seconds" 'BEGIN {printf "%.1f", 100 * t / hz / s}')
    printf "%-56s %6s %%    target %-6s\n" "$what, share of a core" "$share" "$target"
    printf "%-56s %6s MB   target %-6s\n" "$what, resident memory" "$(rss_mb "$pid")" "$memory"
    # The screen as the server holds it (an XWD file), for a look at what was measured.
    if [ -n "${PROBE_SHOTS:-}" ]; then cp "$work/Xvfb_screen0" "$PROBE_SHOTS/${what//[^a-z]/_}.xwd"; fi
}

# One run: start, wait for the window, the key or click at the splash, settle, measure.
probe() {
    local what=$1 action=$2 target=$3
    start_game
    [ -n "$window" ] || { echo "$what: no window"; kill "$pid"; return; }
    sleep 0.5
    if [ "$action" = click ]; then
        click 512 600
    else
        DISPLAY=$display xdotool windowfocus --sync "$window" key --window "$window" F1 2>/dev/null ||
            DISPLAY=$display xdotool key F1
    fi
    measure "$what" "$target" "$4"
    kill -INT "$pid"; wait "$pid" 2>/dev/null
}

# A new player's way in, as the real-window test plays it: Play, a name, Skip All, Adopt;
# the house with the new family (its welcome tip up), then the store (its tip up).
probe_family() {
    start_game
    [ -n "$window" ] || { echo "new family: no window"; kill "$pid"; return; }
    sleep 1
    click 512 600 && sleep 3             # the splash, to the menu
    click 512 394 && sleep 2             # Play
    DISPLAY=$display xdotool type --delay 60 Ashdown
    DISPLAY=$display xdotool key --delay 200 Return Return && sleep 2
    click 944 726 && sleep 2             # Skip All
    click 431 626                        # Adopt
    measure "house view, a new family" "$1" "$3"
    click 427 751                        # Store
    measure "store, a new family" "$2" "$3"
    kill -INT "$pid"; wait "$pid" 2>/dev/null
}

start_x
echo "running game under Xvfb ($display), measured over $seconds s"
probe "title menu" click "8 %" "150 MB"
probe "house view (F1 at the splash)" key "12 %" "200 MB"
probe_family "6 %" "6 %" "200 MB"
# The peer: the same frames through an OpenGL texture, as where a GPU is there.
export SDL_FRAMEBUFFER_ACCELERATION=1
probe "peer: title menu through a texture" click "" ""
probe "peer: house view through a texture" key "" ""
kill "$xvfb" 2>/dev/null
