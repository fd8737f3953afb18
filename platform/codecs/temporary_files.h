// The names of the temporary files a save has made and not yet renamed, so that SIGTERM, SIGINT
// or SIGHUP arriving part way removes them before the process ends with that signal, as it would
// have ended without them.
#pragma once

#include <string>

namespace platform {

// Records a name before the file is made under it, so that no moment is left in which the file
// exists unrecorded. At most a few saves are pending at once (a split's fourteen).
void rememberTemporaryFile(const std::string& name);

// After the file was renamed into place or removed.
void forgetTemporaryFile(const std::string& name);

}  // namespace platform
