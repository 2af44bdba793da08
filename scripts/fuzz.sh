#!/bin/sh
# Builds the libFuzzer targets of fuzz/ with clang in their own folder and runs
# each for FUZZ_SECONDS seconds, FUZZ_PARALLEL at a time, each from a corpus
# seeded with the matching files of tests/fixtures. A target that finds a
# fault leaves the input in <build>/hallazgos/<target>/ and the run fails.
# FUZZ_FLAGS adds libFuzzer options, e.g. "-fork=1 -ignore_crashes=1" to go on
# after a finding and collect every one within the time.
set -e
cd "$(dirname "$0")/.."
BUILD=${FUZZ_BUILD:-build-fuzz}
SECONDS_PER_TARGET=${FUZZ_SECONDS:-60}
PARALLEL=${FUZZ_PARALLEL:-1}
JOBS=${JOBS:-$(nproc)}

# clang and its fuzzing runtime are needed only here, never by `make test`.
sh scripts/instalar-dependencias.sh clang libclang-rt-14-dev

if [ ! -f "$BUILD/build.ninja" ]; then
  cmake -S . -B "$BUILD" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
    -DCMAKE_CXX_COMPILER=clang++ -DVX_FUZZ=ON -DVX_TESTS=OFF -DVX_BENCH=OFF
fi
cmake --build "$BUILD" -j "$JOBS" --target fuzzers

# Seeds: the fixtures a target reads.
semillas() {
  case "$1" in
    fuzz_apuestas_texto|fuzz_sorteos_multifichero) echo tests/fixtures/apuestas_*.txt ;;
    fuzz_importar) echo tests/fixtures/apuestas_* ;;
    fuzz_base) echo tests/fixtures/base_*.xml ;;
    fuzz_estadisticas) echo tests/fixtures/estadisticas_*.txt ;;
    fuzz_porcentajes) echo tests/fixtures/porcentajes_*.txt ;;
    fuzz_premios) echo tests/fixtures/premios_*.xml ;;
    fuzz_respuesta_servicio) echo tests/fixtures/respuesta_servicio_*.xml ;;
    fuzz_apuestas_cifradas) echo tests/fixtures/apuestas_*.VTX ;;
  esac
}

OBJETIVOS=$(find "$BUILD/fuzz" -maxdepth 1 -type f -perm -u+x -name 'fuzz_*' -printf '%f\n' | sort)
for o in $OBJETIVOS; do
  mkdir -p "$BUILD/corpus/$o" "$BUILD/hallazgos/$o"
  for s in $(semillas "$o"); do cp -n "$s" "$BUILD/corpus/$o/" 2>/dev/null || true; done
done

export ASAN_OPTIONS=detect_leaks=0:abort_on_error=1
export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
export QT_QPA_PLATFORM=offscreen
# Each target writes its own log; a line per target sums them up at the end.
for o in $OBJETIVOS; do echo "$o"; done | xargs -P "$PARALLEL" -I{} sh -c '
  o={}
  inicio=$(date +%s)
  if "'"$BUILD"'/fuzz/$o" "'"$BUILD"'/corpus/$o" -max_total_time='"$SECONDS_PER_TARGET"' \
      -timeout=25 -rss_limit_mb=4096 -max_len=65536 -print_final_stats=1 \
      -artifact_prefix="'"$BUILD"'/hallazgos/$o/" '"${FUZZ_FLAGS:-}"' >"'"$BUILD"'/$o.log" 2>&1; then
    estado="sin hallazgos"
  else
    estado="HALLAZGO (ver '"$BUILD"'/$o.log y '"$BUILD"'/hallazgos/$o/)"
  fi
  fin=$(date +%s)
  ejecuciones=$(grep -o "stat::number_of_executed_units: *[0-9]*" "'"$BUILD"'/$o.log" | grep -o "[0-9]*$" || echo "?")
  echo "$o: $((fin - inicio)) s, $ejecuciones ejecuciones, $estado"
' | tee "$BUILD/resumen.txt"
! grep -q HALLAZGO "$BUILD/resumen.txt"
