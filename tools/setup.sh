#!/usr/bin/env bash
# Shared set-up of ./play and ./check: installs the Debian packages the game needs (only those
# missing), then configures and builds one build folder. Quick when nothing changed.
set -euo pipefail

PAQUETES=(
  cmake ninja-build g++ pkg-config clang-format
  libsdl2-dev libsdl2-image-dev libsdl2-ttf-dev
  libopenal-dev libsndfile1-dev libbox2d-dev libsqlite3-dev
  libgtest-dev libgmock-dev
  fonts-comic-neue fonts-leckerli-one fonts-league-spartan fonts-yanone-kaffeesatz fontconfig
  abcmidi fluidsynth fluid-soundfont-gm vorbis-tools lame
  librsvg2-bin python3
)
PAQUETES_CHECK=(xvfb xauth xdotool)

say() { printf '\033[1m==> %s\033[0m\n' "$*"; }

instala_paquetes() {
  local faltan=()
  for p in "$@"; do
    dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || faltan+=("$p")
  done
  [ ${#faltan[@]} -eq 0 ] && return 0
  say "Installing missing packages: ${faltan[*]}"
  local sudo=()
  if [ "$(id -u)" -ne 0 ]; then
    command -v sudo >/dev/null || { echo "These packages are missing and sudo is not available: ${faltan[*]}" >&2; exit 1; }
    sudo=(sudo)
  fi
  "${sudo[@]}" env DEBIAN_FRONTEND=noninteractive apt-get update -qq
  "${sudo[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends "${faltan[@]}"
}

# configura DIR [cmake options...]
configura() {
  local dir=$1; shift
  if [ ! -f "$dir/build.ninja" ]; then
    say "Configuring $dir"
    cmake -S "$RAIZ" -B "$dir" -G Ninja "$@" >/dev/null
  fi
}

# construye DIR [targets...]
construye() {
  local dir=$1; shift
  say "Building $dir"
  cmake --build "$dir" -- "$@"
}
