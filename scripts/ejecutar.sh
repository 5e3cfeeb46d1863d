#!/usr/bin/env bash
# Installs what is missing, builds, lays out the application folder
# build/app (database files and templates) and starts the program.
set -euo pipefail
raiz="$(cd "$(dirname "$0")/.." && pwd)"
source "$raiz/scripts/pasos.sh"
"$raiz/scripts/compilar.sh"
echo "Iniciando VALDORA"
exec "$raiz/build/app/valdora" "$@"
