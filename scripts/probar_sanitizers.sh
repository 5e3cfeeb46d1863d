#!/usr/bin/env bash
# Builds everything with AddressSanitizer and UndefinedBehaviorSanitizer in
# its own folder, build-san/, and runs every test there (offscreen). Any
# finding (a bad memory access, undefined behaviour, a leak) stops the test
# that makes it, and that test fails. Started by `scripts/probar.sh --sanitizers`.
# CMAKE_BUILD_PARALLEL_LEVEL and CTEST_PARALLEL_LEVEL set how many jobs
# build and test at once.
set -euo pipefail
raiz="$(cd "$(dirname "$0")/.." && pwd)"
source "$raiz/scripts/pasos.sh"
"$raiz/scripts/dependencias.sh"

# Also for the test listing the build runs.
export ASAN_OPTIONS="halt_on_error=1:detect_leaks=1:check_initialization_order=1:strict_init_order=1:detect_stack_use_after_return=1"
export UBSAN_OPTIONS="halt_on_error=1:print_stacktrace=1"

lanzador=()
if command -v ccache >/dev/null; then lanzador=(-DCMAKE_CXX_COMPILER_LAUNCHER=ccache); fi
paso "Configurando (sanitizers)" cmake -S "$raiz" -B "$raiz/build-san" -G Ninja \
     -DCMAKE_BUILD_TYPE=RelWithDebInfo -DVALDORA_SANITIZERS=ON "${lanzador[@]}"
paso "Compilando (sanitizers)" cmake --build "$raiz/build-san"
cd "$raiz/build-san"
probar --parallel "${CTEST_PARALLEL_LEVEL:-$(nproc)}"
