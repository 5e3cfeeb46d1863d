#!/usr/bin/env bash
# Installs what is missing, builds and runs every test (offscreen).
set -euo pipefail
raiz="$(cd "$(dirname "$0")/.." && pwd)"
source "$raiz/scripts/pasos.sh"
"$raiz/scripts/compilar.sh"
cd "$raiz/build"
probar --parallel "$(nproc)"
