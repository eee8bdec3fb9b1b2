#!/usr/bin/env bash
# The site as the npm package that `npm pack` makes of it: installed into a project of its own,
# without the network, the example of its README runs under Node and prints what it says.
# The site is the folder that VANTOLE_WEB_SITE names; without it the test is skipped (77).
set -euo pipefail
readme=$(realpath "$(dirname "$0")/../../web/README.md")
site=${VANTOLE_WEB_SITE:-}
if [ -z "$site" ]; then
  echo "package test skipped: VANTOLE_WEB_SITE names no site (scripts/test builds it)"
  exit 77
fi
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
(cd "$site" && npm pack --silent --pack-destination "$work" >/dev/null)
cd "$work"
echo '{"type": "module", "private": true}' >package.json
npm install --silent --offline --no-audit --no-fund ./vantole-*.tgz
awk '/^```js$/ {shown = 1; next} /^```$/ {shown = 0} shown' "$readme" >example.js
node example.js >out.txt
# The example's last three lines: the twin of mã, the finding, the text fixed.
expected=$'mả\n1:11: mã -> mả (mồ mả)\nĐây là mồ mả tổ tiên.'
if [ "$(tail -3 out.txt)" != "$expected" ]; then
  echo "the README's example printed:" >&2
  cat out.txt >&2
  exit 1
fi
grep -q '^ - bốc mả, cất mả' out.txt
