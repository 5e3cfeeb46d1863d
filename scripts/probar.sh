#!/usr/bin/env bash
# Installs what is missing, builds and runs every test (offscreen).
set -euo pipefail
raiz="$(cd "$(dirname "$0")/.." && pwd)"
source "$raiz/scripts/pasos.sh"
# --sanitizers: every test under AddressSanitizer and UndefinedBehaviorSanitizer, in build-san/.
if [ "${1:-}" = "--sanitizers" ]; then exec bash "$raiz/scripts/probar_sanitizers.sh"; fi
"$raiz/scripts/compilar.sh"
cd "$raiz/build"
probar --parallel "$(nproc)"
