# Shared by run.sh and test.sh: the one list of Debian packages the project needs,
# and the install step that adds only what is missing.

PACKAGES=(
  cmake
  g++
  ninja-build
  qtbase5-dev
  # The tests give the offscreen screen the sizes of real screens.
  qtbase5-private-dev
  libqt5sql5-sqlite
  libqt5serialport5-dev
  qtmultimedia5-dev
  libqt5multimedia5-plugins
  gstreamer1.0-plugins-good
  qttools5-dev
  qttools5-dev-tools
  libqzxing-dev
  socat
  libqt5texttospeech5-dev
  qtspeech5-speechd-plugin
  qttranslations5-l10n
  speech-dispatcher
  speech-dispatcher-espeak-ng
  xvfb
  xauth
  valgrind
  # The manual's tests read the text of the PDF files as built.
  poppler-utils
)

say() { printf '==> %s\n' "$*"; }

ensure_packages() {
  local missing=()
  local pkg
  for pkg in "${PACKAGES[@]}"; do
    if ! dpkg-query -W -f='${Status}' "$pkg" 2>/dev/null | grep -q 'install ok installed'; then
      missing+=("$pkg")
    fi
  done
  if [ ${#missing[@]} -eq 0 ]; then
    say "All required packages are installed."
    return 0
  fi
  say "Installing missing packages: ${missing[*]}"
  local sudo=()
  if [ "$(id -u)" -ne 0 ]; then
    if command -v sudo >/dev/null 2>&1; then
      sudo=(sudo)
    else
      echo "Missing packages (${missing[*]}) and neither root nor sudo available." >&2
      return 1
    fi
  fi
  "${sudo[@]}" env DEBIAN_FRONTEND=noninteractive apt-get update -q
  "${sudo[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y -q --no-install-recommends "${missing[@]}"
}

cpu_count() { nproc 2>/dev/null || echo 2; }
