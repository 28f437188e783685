#!/usr/bin/env bash
# Installs the Debian packages the build and the tests need, only when one is missing.
set -euo pipefail
packages=(
  build-essential cmake ninja-build pkg-config clang
  libgtest-dev libgmock-dev libbenchmark-dev
  nlohmann-json3-dev libfmt-dev libcli11-dev libcurl4-openssl-dev libcpp-httplib-dev
  libssl-dev zlib1g-dev ca-certificates
  libbullet-dev librecast-dev libzip-dev libjwt-dev unzip
)
sudo_cmd=()
[ "$(id -u)" -eq 0 ] || sudo_cmd=(sudo)
export DEBIAN_FRONTEND=noninteractive

installed() { dpkg-query -W -f='${Status}' "$1" 2>/dev/null | grep -q "install ok installed"; }
updated=0
apt_update() {
  [ "$updated" -eq 1 ] || { "${sudo_cmd[@]}" apt-get update -qq; updated=1; }
}
offered() { [ -n "$(apt-cache show "$1" 2>/dev/null)" ]; }

# The sanitizer and fuzzer runtimes come in a package named after clang's major version, which
# differs between Debian releases: take the one matching the clang installed, or the one apt would
# install, else the newest one apt offers.
clang_major() {
  if command -v clang > /dev/null; then
    clang -dumpversion | cut -d. -f1
  else
    apt-cache depends clang 2>/dev/null | sed -nE 's/^ *Depends: clang-([0-9]+)$/\1/p' | head -n 1
  fi
}
clang_runtime() {
  local major
  major=$(clang_major)
  if [ -n "$major" ] && { installed "libclang-rt-$major-dev" || offered "libclang-rt-$major-dev"; }; then
    echo "libclang-rt-$major-dev"
  else
    apt-cache pkgnames libclang-rt- 2>/dev/null | grep -E '^libclang-rt-[0-9]+-dev$' | sort -V | tail -n 1
  fi
}
runtime=$(clang_runtime)
if [ -z "$runtime" ]; then
  apt_update
  runtime=$(clang_runtime)
fi
[ -n "$runtime" ] || { echo "setup.sh: apt offers no libclang-rt-*-dev package" >&2; exit 1; }
packages+=("$runtime")

missing=()
for p in "${packages[@]}"; do
  installed "$p" || missing+=("$p")
done
if [ "${#missing[@]}" -gt 0 ]; then
  apt_update
  "${sudo_cmd[@]}" apt-get install -y -qq --no-install-recommends "${missing[@]}"
fi
