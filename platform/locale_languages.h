// The languages the user's locale asks for, as names of translations ("pl", "pt_BR"), in the
// order to try them: the one Qt's QLocale() and QTranslator::load would try, read without Qt from
// LANGUAGE (a list, first choice first) or else the first of LC_ALL, LC_MESSAGES and LANG that is
// set. As with Qt, LANGUAGE is honoured even in the C locale.
#pragma once

#include <string>
#include <vector>

namespace platform {

std::vector<std::string> languagesAskedFor();

}  // namespace platform
