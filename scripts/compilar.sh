#!/usr/bin/env bash
# Installs what is missing, then configures and builds into build/
# (program, tools, tests, application folder).
set -euo pipefail
raiz="$(cd "$(dirname "$0")/.." && pwd)"
source "$raiz/scripts/pasos.sh"
"$raiz/scripts/dependencias.sh"
paso "Configurando" cmake -S "$raiz" -B "$raiz/build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo
paso "Compilando" cmake --build "$raiz/build" --parallel
