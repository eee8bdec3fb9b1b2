#!/bin/sh
# The report of --columns bytes, read by (Neo)vim's :cfile with its default errorformat, puts
# the cursor on the first letter of each reported word.
# Usage: vim_quickfix_test.sh VANTOLE_CHECK DATA_FILE
set -eu
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cd "$work"
printf '\357\273\277Thăm mồ mã,\tvà 😀 xem bãn đồ\n' >note.txt
XDG_CONFIG_HOME="$work/config" "$1" --data "$2" --columns bytes note.txt >report || true
HOME="$work" timeout 60 nvim --headless --clean \
  -c 'cfile report' \
  -c 'let words = []' \
  -c 'for i in range(1, len(getqflist())) | exe "cc" i | call add(words, expand("<cword>")) | endfor' \
  -c 'call writefile(words, "words")' -c 'qall!' >/dev/null 2>&1
if [ "$(cat words 2>/dev/null | tr '\n' ' ')" != "mã bãn " ]; then
  echo "report:"; cat report; echo "words under the cursor:"; cat words 2>/dev/null || true
  exit 1
fi
