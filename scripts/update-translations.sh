#!/usr/bin/env bash
# Brings translations/vantrel-toolbar_LANG.ts in step with the sentences in the sources (Qt's
# lupdate): new sentences come in unfinished, sentences gone from the sources go. Translate the
# unfinished ones (Qt Linguist, or by hand) before committing; the translations test fails on any.
# Usage: scripts/update-translations.sh [TS-FILE...]   (default: every language in translations/)
set -euo pipefail
cd "$(dirname "$0")/.."
lupdate=$(command -v lupdate || echo /usr/lib/qt6/bin/lupdate)
languages=(de es fr it pl pt_BR ru zh_CN)
files=("$@")
[ ${#files[@]} -gt 0 ] || for language in "${languages[@]}"; do files+=("translations/vantrel-toolbar_$language.ts"); done
# The names the sources mark their sentences with (platform/codecs/sentences.h).
"$lupdate" -silent -locations none -no-obsolete -extensions cpp,h \
  -tr-function-alias QT_TRANSLATE_NOOP+=sentence,QT_TRANSLATE_NOOP+=markedSentence,translate+=sentenceForCount \
  app strip platform -ts "${files[@]}"
