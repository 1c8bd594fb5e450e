# Sourced by every script: moves to the project's root, stops at the first failure and says which step it was.
set -euo pipefail
cd "$(dirname "$(readlink -f "${BASH_SOURCE[0]}")")/.."

current_step=starting
trap 'status=$?; cleanup; ((status == 0)) || echo "FAILED: $current_step" >&2; exit $status' EXIT

# A script that leaves something behind defines its own.
cleanup() { :; }

step() {
  current_step=$*
  echo "==> $*"
}

# need PACKAGE...: installs those of the Debian packages that are missing.
need() {
  local package missing=() sudo=()
  for package; do
    [[ $(dpkg-query -Wf '${db:Status-Status}' "$package" 2>/dev/null) == installed* ]] || missing+=("$package")
  done
  ((${#missing[@]})) || return 0
  ((EUID == 0)) || sudo=(sudo)
  step "installing ${missing[*]}${sudo:+ (through sudo)}"
  "${sudo[@]}" apt-get update -qq
  "${sudo[@]}" env DEBIAN_FRONTEND=noninteractive \
    apt-get install -qq --no-install-recommends "${missing[@]}" >/dev/null
}

# configure PRESET: installs what the preset builds with and prepares build/PRESET.
configure() {
  local packages=(cmake ninja-build)
  case $1 in
    windows) packages+=(g++-mingw-w64-i686-win32 doctest-dev) ;;
    native) packages+=(g++ libssl-dev doctest-dev) ;;
    fuzz) packages+=(g++ libssl-dev clang libclang-rt-dev) ;;
    bench) packages+=(g++ libssl-dev nlohmann-json3-dev rapidjson-dev) ;;
  esac
  need "${packages[@]}"
  step "configuring build/$1"
  cmake --preset "$1" --log-level=WARNING --no-warn-unused-cli >/dev/null
}

# build PRESET [TARGET]
build() {
  configure "$1"
  step "building ${2:-everything} in build/$1"
  cmake --build "build/$1" --target "${2:-all}"
}
