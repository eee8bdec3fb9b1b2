# Bash completion of vantole, vantole-data, vantole-lookup and vantole-check.

_vantole_complete() {
  local word=${COMP_WORDS[COMP_CWORD]} previous=${COMP_WORDS[COMP_CWORD - 1]}
  case $previous in
    --data | --words | --definitions | --font14 | --font16 | --output | --corrections | --text | \
      --frequencies | --text-sources | --l10n | --catalogs | --line-sources | --strings | \
      --strings-output)
      mapfile -t COMPREPLY < <(compgen -f -- "$word")
      return
      ;;
    --tone-placement)
      mapfile -t COMPREPLY < <(compgen -W "old new" -- "$word")
      return
      ;;
    --format)
      mapfile -t COMPREPLY < <(compgen -W "text markdown html tex auto" -- "$word")
      return
      ;;
    --columns)
      mapfile -t COMPREPLY < <(compgen -W "chars codepoints bytes" -- "$word")
      return
      ;;
  esac
  local options
  case $1 in
    vantole) options="--data --help --version" ;;
    vantole-lookup) options="--data --json --help --version" ;;
    vantole-check)
      options="--data --words --format --json --color --columns --tone-placement --diff --fix"
      options+=" --lsp --jobs --help --version"
      ;;
    vantole-data)
      if ((COMP_CWORD == 1)); then
        options="build text dump verify --help --version"
      elif [ "${COMP_WORDS[1]}" = build ]; then
        options="--words --definitions --corrections --font14 --font16 --output --text"
        options+=" --strings --frequencies --text-sources --help"
      elif [ "${COMP_WORDS[1]}" = text ]; then
        options="--definitions --l10n --catalogs --output --strings-output --line-sources --help"
      else
        options="--help"
      fi
      ;;
  esac
  # Words after the options: files for vantole-check and vantole-data, nothing to offer for the
  # others.
  if [[ $word == -* || $1 == vantole || $1 == vantole-data && $COMP_CWORD == 1 ]]; then
    mapfile -t COMPREPLY < <(compgen -W "$options" -- "$word")
  elif [[ $1 == vantole-check || $1 == vantole-data ]]; then
    mapfile -t COMPREPLY < <(compgen -f -- "$word")
  else
    COMPREPLY=()
  fi
}

complete -o filenames -F _vantole_complete vantole vantole-data vantole-lookup vantole-check
