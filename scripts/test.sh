#!/usr/bin/env bash
# Builds everything and runs every test (engine, window, end-to-end cases, the truncation check), then the
# sanitizer pass: the engine and zentio-run built with AddressSanitizer and UndefinedBehaviorSanitizer run
# every scenario case and the truncation check, and the fuzz target runs for 60 s (scripts/sanitize.sh).
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/install-deps.sh
# In CI (CI set, as CI services set it) compiler warnings fail the build; on a user's machine they do not.
case "${CI:-}" in
  "" | false | 0) werror=OFF ;;
  *) werror=ON ;;
esac
cmake --preset default -DZENTIO_WERROR="$werror" >/dev/null
cmake --build --preset default -j "$(nproc)"
ctest --preset default -j "$(nproc)"
bash scripts/sanitize.sh
