#!/bin/sh
# Neovim, headless, checks a file through vantole-check --lsp and applies its quick fix; the
# diagnostic shows in byte columns, which Neovim makes of the UTF-16 ones it was sent.
# Usage: nvim_client_test.sh VANTOLE_CHECK DATA_FILE
set -eu
here=$(cd "$(dirname "$0")" && pwd)
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
printf '# Thăm mộ\n\n`mồ mã` và 😀 mồ mã ông bà\n' >"$work/note.md"
VANTOLE_CHECK=$1 VANTOLE_DATA=$2 CHECKED_FILE="$work/note.md" RESULT_FILE="$work/result" \
  XDG_CONFIG_HOME="$work/config" HOME="$work" \
  timeout 60 nvim --headless --clean -c "luafile $here/nvim_client.lua" >/dev/null 2>&1 || true
expected='2:25-2:28 vantole mã -> mả (mồ mả)
Write mả
# Thăm mộ

`mồ mã` và 😀 mồ mả ông bà'
if [ "$(cat "$work/result" 2>/dev/null)" != "$expected" ]; then
  echo "expected:"; echo "$expected"; echo "got:"; cat "$work/result" 2>/dev/null || true
  exit 1
fi
