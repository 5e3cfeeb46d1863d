# Sourced by the other scripts: each step prints one line, and what the
# package manager and the build tools print goes to a log file, shown only
# when a step fails. The log is build/registro.log, started afresh by the
# first script of a run (the scripts it calls add to it).
raiz="${raiz:-$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)}"
if [ -z "${VALDORA_REGISTRO:-}" ]; then
  mkdir -p "$raiz/build"
  export VALDORA_REGISTRO="$raiz/build/registro.log"
  : >"$VALDORA_REGISTRO"
fi

# paso "Título" orden [argumentos...]: runs the command quietly.
paso() {
  local titulo="$1" inicio=$SECONDS salida estado
  shift
  printf '%s... ' "$titulo"
  salida="$(mktemp)"
  echo "==== $titulo: $*" >>"$VALDORA_REGISTRO"
  if "$@" >"$salida" 2>&1; then
    cat "$salida" >>"$VALDORA_REGISTRO"
    rm -f "$salida"
    echo "hecho ($((SECONDS - inicio)) s)"
    return 0
  else
    estado=$?
  fi
  cat "$salida" >>"$VALDORA_REGISTRO"
  echo "falló"
  echo "---- últimas líneas de \"$titulo\" (todo en $VALDORA_REGISTRO) ----"
  tail -n 80 "$salida"
  rm -f "$salida"
  return "$estado"
}

# ctest with its arguments, offscreen: every line goes to the log; the
# screen shows ctest's heading, the output of a failing test and the
# closing summary, not the line of each test started or passed.
probar() {
  local estado
  estado="$(mktemp)"
  echo "==== Pruebas: ctest $*" >>"$VALDORA_REGISTRO"
  echo "Probando..."
  { QT_QPA_PLATFORM=offscreen ctest --output-on-failure "$@" 2>&1; echo $? >"$estado"; } |
    tee -a "$VALDORA_REGISTRO" |
    grep -v -E '^ *Start +[0-9]+: |^ *[0-9]+/[0-9]+ Test +#[0-9]+: .* Passed +[0-9.]+ sec$' || true
  set -- "$(cat "$estado")"
  rm -f "$estado"
  return "$1"
}
