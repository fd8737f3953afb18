#!/usr/bin/env bash
# Builds the program in Release into its own folder (build-package/, or the one given) and writes
# the Debian package vantrel-toolbar_VERSION_ARCH.deb there with CPack: what cmake --install
# installs, stripped, under /usr. The packages come from `scripts/setup.sh run test`.
set -euo pipefail
cd "$(dirname "$0")/.."

folder=${1:-build-package}
for tool in dpkg-shlibdeps cpack; do
  command -v "$tool" >/dev/null || { echo "package.sh: $tool is missing: run scripts/setup.sh run test" >&2; exit 1; }
done

# Debian's own flags, as its packages are built: -O2 (Release adds only NDEBUG), the stack
# protector, fortified calls and read-only relocations.
flags() { DEB_BUILD_MAINT_OPTIONS=hardening=+all dpkg-buildflags --get "$1"; }
# Configured for /usr, so that the window module's folder is Debian's multiarch one.
cmake -S . -B "$folder" -DCMAKE_BUILD_TYPE=Release -DVANTREL_TESTS=OFF -DVANTREL_FUZZ=OFF -DCMAKE_INSTALL_PREFIX=/usr \
  -DCMAKE_CXX_FLAGS_RELEASE=-DNDEBUG -DCMAKE_CXX_FLAGS="$(flags CPPFLAGS) $(flags CXXFLAGS)" \
  -DCMAKE_EXE_LINKER_FLAGS="$(flags LDFLAGS)" -DCMAKE_MODULE_LINKER_FLAGS="$(flags LDFLAGS)" >/dev/null
cmake --build "$folder" --parallel "$(nproc)"
(cd "$folder" && cpack -G DEB >/dev/null)
ls "$folder"/vantrel-toolbar_*.deb
