#!/usr/bin/env bash
# Installs the build into a temporary prefix, given only at install time, then runs each
# installed program from another folder with the XDG variables unset, as a user would: the data
# and its frequencies found beside the programs, the manual pages and their examples, the
# completion. Usage: install_test.sh BUILD_DIR
set -euo pipefail
export LC_ALL=C.UTF-8 # the columns of a line are its characters
build=$(realpath "$1")
work=$(realpath "$(mktemp -d)") # the programs see their own folder resolved
trap 'rm -rf "$work"' EXIT
prefix=$work/prefix
failures=0
fail() {
  echo "FAIL: $*"
  failures=$((failures + 1))
}

cmake --install "$build" --prefix "$prefix" >/dev/null
for file in bin/vantole bin/vantole-data bin/vantole-lookup bin/vantole-check \
  share/vantole/vantole.dat share/vantole/vantole.frq \
  share/doc/vantole/README.md share/doc/vantole/copyright share/doc/vantole/changelog.gz \
  share/man/man1/vantole.1.gz share/man/man1/vantole-data.1.gz share/man/man1/vantole-lookup.1.gz \
  share/man/man1/vantole-check.1.gz share/bash-completion/completions/vantole-check; do
  [ -f "$prefix/$file" ] || fail "$file is not installed"
done

# Elsewhere, with nothing of the build in sight and the XDG variables unset: the data is found
# from the programs' own folder, the build's configured prefix being another. A vantole of the
# system's own would be found first, in one of the default XDG_DATA_DIRS; on such a machine that
# variable names an empty folder instead.
mkdir -p "$work/elsewhere" "$work/home" "$work/nothing"
cd "$work/elsewhere"
system_folders=()
for folder in /usr/local/share /usr/share; do
  if [ -e "$folder/vantole/vantole.dat" ]; then
    echo "install: $folder/vantole/vantole.dat would come first; XDG_DATA_DIRS leaves it out"
    system_folders=(XDG_DATA_DIRS="$work/nothing")
  fi
done
run() {
  env -i PATH="$prefix/bin:/usr/bin:/bin" HOME="$work/home" "${system_folders[@]}" \
    MANPATH="$prefix/share/man" LC_ALL=C.UTF-8 "$@"
}

for program in vantole vantole-data vantole-lookup vantole-check; do
  [ "$(run "$program" --version)" = "$program $(run vantole --version | cut -d' ' -f2)" ] ||
    fail "$program --version"
  run "$program" --help | grep -q "^Usage: $program" || fail "$program --help"
  run man "$program" 2>/dev/null | grep -q "^NAME" || fail "man $program"
done
run vantole-data verify | grep -q "^$prefix/share/vantole/vantole.dat: .* rhymes" ||
  fail "vantole-data verify does not find the installed data"
run vantole-lookup 'ma?' | grep -q "mồ mả" || fail "vantole-lookup ma?"
[ "$(echo 'thăm mồ mã' | run vantole-check)" = "<stdin>:1:9: mã -> mả (mồ mả)" ] ||
  fail "vantole-check"
# A finding that only the frequencies make.
found=$(echo 'tôi đả đi chợ' | run vantole-check || true)
[[ $found == "<stdin>:1:5: đả -> đã (tôi đã "*" times in the reference text, tôi đả "* ]] ||
  fail "vantole-check without the installed frequencies: '$found'"
# The screen program needs a terminal; without one it says so after finding its data.
run vantole </dev/null >/dev/null 2>"$work/err" && fail "vantole ran without a terminal"
grep -q "Cannot find data" "$work/err" && fail "vantole did not find the installed data"

# Each example of the manual pages as man renders them: no line wider than 80 columns, and in
# EXAMPLES each block of lines indented as an example (ended by an empty line or prose) run in a
# shell of its own. Its lines after "$ " are the commands (a command ending in a backslash goes on
# in the next line); the lines after them show the first lines of its output, a line shown
# broken going on in lines indented by two more blanks.
example_indent='           '
commands=() shown=()
run_example() { # PAGE
  ((${#commands[@]})) || return 0
  local script actual expected status=0
  script=$(printf '%s\n' "${commands[@]}")
  actual=$(cd "$work/elsewhere" && run bash -c "$script" 2>&1) || status=$?
  # 1 is an answer (a finding, a word without hỏi or ngã); 2 and above are trouble.
  ((status <= 1)) || fail "man $1: '${commands[-1]}' exits with $status"
  expected=$(printf '%s\n' "${shown[@]}")
  [ "$(head -n "${#shown[@]}" <<<"$actual")" = "$expected" ] ||
    fail "man $1: '${commands[-1]}' printed: $actual"
  commands=() shown=()
}
for program in vantole vantole-data vantole-lookup vantole-check; do
  section=
  while IFS= read -r line; do
    ((${#line} <= 80)) || fail "man $program: a line of ${#line} columns: $line"
    if [[ $line =~ ^[A-Z] ]]; then
      run_example "$program"
      section=$line
    elif [ "$section" = EXAMPLES ] && [[ $line == "$example_indent"* ]]; then
      text=${line#"$example_indent"}
      if ((${#shown[@]} == 0)) && [[ $text == '$ '* ]]; then
        commands+=("${text#\$ }")
      elif ((${#shown[@]} == 0)) && ((${#commands[@]})) && [[ ${commands[-1]} == *\\ ]]; then
        commands[-1]+=$'\n'$text
      elif ((${#shown[@]})) && [[ $text == '  '* ]]; then
        shown[-1]+=${text#  }
      else
        shown+=("$text")
      fi
    else
      run_example "$program"
    fi
  done < <(run env MANWIDTH=80 man "$program" 2>/dev/null)
  run_example "$program"
done

# The installed README's snippet for Neovim 0.7 (the first Lua block after it is named), in
# Neovim, headless, as the only configuration: two Markdown files each get the diagnostic of
# their mistake, from one server.
if command -v nvim >/dev/null; then
  sed -n '/^Neovim 0\.7/,/^```$/p' "$prefix/share/doc/vantole/README.md" | sed '1,/^```lua$/d;$d' \
    >"$work/init.lua"
  printf '# Thăm\n\nmồ mã ông bà\n' >"$work/elsewhere/a.md"
  printf 'xem bãn đồ\n' >"$work/elsewhere/b.md"
  cat >"$work/check.lua" <<'LUA'
local seen = {}
for _, name in ipairs({ 'a.md', 'b.md' }) do
  vim.cmd('edit ' .. name)
  local buffer = vim.api.nvim_get_current_buf()
  vim.wait(10000, function() return #vim.diagnostic.get(buffer) > 0 end, 20)
  local diagnostic = vim.diagnostic.get(buffer)[1]
  table.insert(seen, name .. ': ' .. (diagnostic and diagnostic.message or 'nothing'))
end
table.insert(seen, #vim.lsp.get_active_clients() .. ' server')
vim.fn.writefile(seen, 'nvim.result')
vim.cmd('qall!')
LUA
  (cd "$work/elsewhere" && run timeout 60 nvim --headless --clean -c "luafile $work/init.lua" \
    -c "luafile $work/check.lua" >/dev/null 2>&1) || true
  expected='a.md: mã -> mả (mồ mả)
b.md: bãn -> bản (bản đồ)
1 server'
  [ "$(cat "$work/elsewhere/nvim.result" 2>/dev/null)" = "$expected" ] ||
    fail "the README's Neovim 0.7 snippet: $(cat "$work/elsewhere/nvim.result" 2>/dev/null)"
fi

# The completion offers each program's options.
completion=$prefix/share/bash-completion/completions/vantole-check
offered=$(bash -c "source '$completion'; COMP_WORDS=(vantole-check --js); COMP_CWORD=1;
  _vantole_complete vantole-check; echo \"\${COMPREPLY[*]}\"")
[ "$offered" = "--json" ] || fail "completion of vantole-check --js gives '$offered'"
# ... and every option that a program's --help lists.
offers() {
  bash -c "source '$completion'; COMP_WORDS=($1 --); COMP_CWORD=$(($(wc -w <<<"$1")));
    _vantole_complete ${1%% *}; echo \"\${COMPREPLY[*]}\""
}
for command in vantole vantole-lookup vantole-check 'vantole-data build' 'vantole-data text'; do
  offered=" $(offers "$command") "
  # shellcheck disable=SC2086 # the command's words are meant to split
  for option in $("$prefix"/bin/$command --help | sed -n 's/^  \(-[a-z], \|    \)\(--[a-z0-9-]*\).*/\2/p'); do
    [[ $offered == *" $option "* ]] || fail "completion of $command does not offer $option"
  done
done

((failures == 0)) && echo "install: every installed program ran from $work/elsewhere"
exit $((failures > 0))
