# Sourced by the other scripts: what they need on Debian 12 and 13, and how to get and build it.

build_packages=(g++ cmake ninja-build qt6-base-dev libxcb1-dev qt6-qpa-plugins
  qt6-translations-l10n fonts-liberation)
desktop_packages=(xvfb xkb-data openbox xdotool)

# Installs those of the named packages that are missing.
install_missing() {
  local package missing=() as_root=()
  for package in "$@"; do
    if [[ $(dpkg-query -W -f '${db:Status-Status}\n' "$package" 2>/dev/null | sort -u) != installed ]]; then
      missing+=("$package")
    fi
  done
  ((${#missing[@]})) || return 0

  if ! command -v apt-get >/dev/null; then
    echo "This is not Debian; going on in the hope that its equivalents are there: ${missing[*]}" >&2
    return 0
  fi
  echo "Installing missing packages: ${missing[*]}" >&2
  ((EUID == 0)) || as_root=(sudo)
  "${as_root[@]}" apt-get update
  "${as_root[@]}" env DEBIAN_FRONTEND=noninteractive \
    apt-get install --yes --no-install-recommends "${missing[@]}"
}

# Configures and builds one of the CMake presets.
build() {
  cmake --preset "$1"
  cmake --build --preset "$1"
}
