// The user's language: the program's sentences in the language the locale (LANGUAGE, LC_ALL,
// LC_MESSAGES, LANG) asks for, English where there is no translation. Needs no toolkit: the
// command line and the window look their sentences up in the same translation.
#pragma once

namespace platform {

// Loads the program's translation for the locale, if one is installed, and looks every sentence
// up in it from then on. Needs no display; the first thing the program does.
void loadTranslations();

}  // namespace platform
