// Inside the platform layer: Qt's own words in the user's language, once the application exists.
#pragma once

namespace platform {

// Installs Qt's translation (qtbase, from Qt's translations folder) for the locale, so that the
// dialogs' own buttons, labels and columns are in the same language as the program's sentences.
void installToolkitTranslations();

}  // namespace platform
