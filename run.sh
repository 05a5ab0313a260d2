#!/usr/bin/env bash
# Installs what is missing, builds, and starts the chit board on the sample game folder.
set -euo pipefail
cd "$(dirname "$0")"
tools/install-packages.sh
tools/build.sh
exec build/chitboard
