#!/usr/bin/env bash
# One way in: install what is needed, build, then run the program or every test.
#   ./build.sh run    set up, build, lay out the sample installation and start the program
#   ./build.sh test   set up, build (normal and sanitizer builds) and run every test
set -euo pipefail
cd "$(dirname "$0")"
top=$PWD
jobs=$(nproc 2>/dev/null || echo 4)

tools/install-deps.sh

configure() {  # dir, extra cmake arguments...
  local dir=$1; shift
  cmake -S "$top" -B "$dir" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo "$@" >/dev/null
}

main_build() {
  configure build
  cmake --build build -j "$jobs"
}

case "${1:-}" in
  run)
    main_build
    # The sample installation: programs, libraries and data in one folder, its registry
    # beside it, set up by our setup tool; then the program starts there.
    cmake --install build --prefix "$top/sample-install" >/dev/null
    export FINOVAR_REGISTRY_DIR="$top/sample-install/registry"
    mkdir -p "$FINOVAR_REGISTRY_DIR"
    sample-install/FINOVAR/finovar-setup >/dev/null
    exec sample-install/FINOVAR/finovar "${@:2}"
    ;;
  test)
    main_build
    (cd build && ctest -j "$jobs" --output-on-failure --timeout 600)
    # Sanitizer build of the core with the fuzz targets: address + undefined behaviour,
    # libFuzzer from clang. The user interface is left out here: it is covered above.
    configure build-asan -DCMAKE_C_COMPILER=clang -DCMAKE_CXX_COMPILER=clang++ \
      -DFINOVAR_SANITIZE=ON -DFINOVAR_FUZZ=ON -DFINOVAR_UI=OFF -DFINOVAR_BENCH=OFF
    cmake --build build-asan -j "$jobs"
    (cd build-asan && ASAN_OPTIONS=detect_leaks=1 UBSAN_OPTIONS=print_stacktrace=1 \
      ctest -j "$jobs" --output-on-failure --timeout 600)
    ;;
  *)
    echo "usage: $0 run|test" >&2
    exit 2
    ;;
esac
