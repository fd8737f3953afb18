#!/usr/bin/env bash
# The translations: the .ts files brought in step with the sources (as scripts/update-translations.sh
# does, on copies) leave no sentence untranslated and none of another's placeholders; the checker
# itself catches each kind of fault in a small file made for it. Then the built program in German
# and Chinese: --help, a usage error and a failed load in the language, and English in the C locale
# and where no translation is installed.
set -euo pipefail
build=$1
source=${VANTREL_SOURCE:?VANTREL_SOURCE names the source tree}
program="$build/vantrel-toolbar"
work=$(mktemp -d /tmp/vantrel-translations-XXXXXX)
trap 'rm -rf "$work"' EXIT
checker="$source/tests/shell/check_translations.py"
languages=(de es fr it pl pt_BR ru zh_CN)

fail() {
  echo "FAIL: $*" >&2
  exit 1
}

# Every language, in step with the sources.
copies=()
for language in "${languages[@]}"; do
  [ -f "$source/translations/vantrel-toolbar_$language.ts" ] || fail "no translation for $language"
  cp "$source/translations/vantrel-toolbar_$language.ts" "$work/"
  copies+=("$work/vantrel-toolbar_$language.ts")
done
"$source/scripts/update-translations.sh" "${copies[@]}" || fail "lupdate failed"
report=$(python3 "$checker" "${copies[@]}") ||
  fail "the translations are not complete (run scripts/update-translations.sh and translate):"$'\n'"$report"

# The checker finds each fault: one small file per fault, each one the checker must refuse.
ts_file() {  # LANGUAGE BODY: a .ts file of one context
  printf '<?xml version="1.0" encoding="utf-8"?>\n<!DOCTYPE TS>\n<TS version="2.1" language="%s"><context><name>c</name>%s</context></TS>\n' "$1" "$2" >"$work/case.ts"
}
message() { echo "<message><source>$1</source><translation$2/translation></message>"; }
counted() { echo "<message numerus=\"yes\"><source>%n files</source><translation>$1</translation></message>"; }
expect_refused() {  # WHAT
  python3 "$checker" "$work/case.ts" >/dev/null && fail "the checker accepts $1"
  return 0
}
ts_file de "$(message 'Open %1' '>%1 öffnen<')"
python3 "$checker" "$work/case.ts" >/dev/null || fail "the checker refuses a good entry"
ts_file de "$(message 'Open %1' ' type="unfinished"><')"; expect_refused "an untranslated entry"
ts_file de "$(message 'Open %1' '>öffnen<')"; expect_refused "a lost placeholder"
ts_file de "$(message 'Open %1 %2' '>%1 %1 öffnen<')"; expect_refused "a doubled placeholder"
ts_file de "$(message 'Open' ' type="vanished">Öffnen<')"; expect_refused "an entry gone from the sources"
ts_file de "$(message 'Open' '>  <')"; expect_refused "an empty translation"
ts_file pl "$(counted '<numerusform>%n plik</numerusform><numerusform>%n pliki</numerusform>')"
expect_refused "two plural forms in Polish"
ts_file ru "$(counted '<numerusform>%n файл</numerusform><numerusform>файла</numerusform><numerusform>%n файлов</numerusform>')"
expect_refused "a plural form without its count"

# The program in the user's language. Each row: locale, arguments, the stream, the expected text.
cd "$work"
say() {  # LOCALE STREAM ARGS...: what the program writes there, with LANGUAGE unset
  local locale=$1 stream=$2
  shift 2
  env -u LANGUAGE -u LC_MESSAGES LC_ALL="$locale" "$program" "$@" >out 2>err || true
  cat "$stream"
}
expect_said() {  # LOCALE STREAM TEXT ARGS...
  local locale=$1 stream=$2 text=$3
  shift 3
  grep -qF -- "$text" <<<"$(say "$locale" "$stream" "$@")" ||
    fail "$locale $*: '$text' not in: $(cat "$stream")"
}
expect_said de_DE.UTF-8 out "Aufruf: vantrel-toolbar [--size 32|16] [SKIN] [BILD...]" --help
expect_said de_DE.UTF-8 out "  --help           zeigt diese Hilfe an und beendet das Programm" --help
expect_said de_DE.UTF-8 err 'vantrel-toolbar: „missing.png“ konnte nicht geladen werden: Die Datei existiert nicht.' --build out missing.png
expect_said de_DE.UTF-8 err 'vantrel-toolbar: unbekannte Option „--bogus“' --bogus
expect_said zh_CN.UTF-8 out "用法：vantrel-toolbar [--size 32|16] [皮肤] [图片...]" --help
expect_said zh_CN.UTF-8 out "槽位：1 连接, 2 断开连接, 3 停止连接, 4 Kad," --help
expect_said zh_CN.UTF-8 err 'vantrel-toolbar: 无法加载“missing.png”：文件不存在。' --build out missing.png
fifteen_gaps=()
for _ in $(seq 15); do fifteen_gaps+=(-); done
expect_said zh_CN.UTF-8 err "vantrel-toolbar: 皮肤有 14 个槽位，而不是 15 个" --build out "${fifteen_gaps[@]}"
expect_said C.UTF-8 err 'vantrel-toolbar: could not load "missing.png": The file does not exist.' --build out missing.png
expect_said ja_JP.UTF-8 out "Usage: vantrel-toolbar [--size 32|16] [SKIN] [PICTURE...]" --help
# LANGUAGE, a list of languages in order, is honoured as by other programs.
env LANGUAGE=xx:pl LC_ALL=de_DE.UTF-8 "$program" --build out missing.png 2>err || true
grep -qF 'nie można wczytać „missing.png”: Plik nie istnieje.' err || fail "LANGUAGE=xx:pl gave: $(cat err)"
echo PASS
