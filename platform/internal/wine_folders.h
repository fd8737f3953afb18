// Inside the platform layer: the eMule client runs under Wine, so its Windows folders lie inside
// the Wine prefix. This finds them there as Windows would, whatever the letter case.
#pragma once

#include <QString>
#include <string>

namespace platform {

// $WINEPREFIX made absolute against the current folder, else ~/.wine.
QString winePrefix();

// A Windows folder such as "C:\Program Files\eMule\skins" inside the Wine prefix, each name matched
// whatever its letter case. A 32-bit client on a 64-bit prefix (Wine's default) installs under
// "Program Files (x86)", which is looked in first. Empty when it is no drive path or is not there.
QString wineFolderFor(const std::string& windowsFolder);

}  // namespace platform
