#!/usr/bin/env bash
# Writes the stored output (expected.json) of regression fixtures anew from a run of the
# current build, for review: look at `git diff tests/regression` before committing it.
#   tests/regression/store-output.sh [BUILD_DIR] [CODE[/FIXTURE]]
# With no CODE every fixture is stored again. The build must be up to date.
set -euo pipefail
build=${1:-build}
pattern=${2:-}
if [ -n "$pattern" ]; then
  pattern="^regression\\.${pattern//\//\\.}(\\.|$)"
else
  pattern="^regression\\."
fi
FINOVAR_REGRESSION_STORE=1 ctest --test-dir "$build" -R "$pattern" --output-on-failure
git -C "$(dirname "$0")" status --short -- .
