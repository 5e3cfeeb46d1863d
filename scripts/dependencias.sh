#!/usr/bin/env bash
# Installs the Debian packages the build and the tests need, only those missing.
set -euo pipefail
raiz="$(cd "$(dirname "$0")/.." && pwd)"
source "$raiz/scripts/pasos.sh"
paquetes=(cmake ninja-build g++ pkg-config qt6-base-dev qt6-translations-l10n
          libsqlite3-dev libsodium-dev libgtest-dev xvfb xauth)
faltan=()
for p in "${paquetes[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || faltan+=("$p")
done
instalar() {
  local sudo_cmd=""
  [ "$(id -u)" -eq 0 ] || sudo_cmd="sudo"
  $sudo_cmd apt-get update
  DEBIAN_FRONTEND=noninteractive $sudo_cmd apt-get install -y --no-install-recommends "$@"
}
if [ ${#faltan[@]} -gt 0 ]; then
  paso "Instalando ${#faltan[@]} paquetes (${faltan[*]})" instalar "${faltan[@]}"
else
  echo "Paquetes necesarios: ya instalados"
fi
