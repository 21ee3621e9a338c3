#!/usr/bin/env bash
# Builds the program and starts the window.
set -euo pipefail
cd "$(dirname "$0")/.."
# The window needs a desktop session (an X11 or Wayland display). Without one, Qt would end with a message
# about reinstalling the application; say what is missing instead, before anything is built.
if [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ] && [ -z "${QT_QPA_PLATFORM:-}" ]; then
  cat >&2 <<'TEXT'
The window of the program needs a desktop session, and there is none here (neither DISPLAY nor
WAYLAND_DISPLAY is set). Start this command from a terminal inside the desktop.

Without a desktop, the headless runner converts a case folder (tests/README.md describes it):
    bash scripts/install-deps.sh
    cmake --preset default && cmake --build --preset default --target zentio-run
    build/zentio-run <case folder> <output folder>
TEXT
  exit 1
fi
bash scripts/install-deps.sh
cmake --preset default >/dev/null
cmake --build --preset default -j "$(nproc)" --target zentio
exec ./build/zentio "$@"
