// Windows folders inside the Wine prefix: the drive letter's drive_x folder, then one name after
// the other, an exact name first and else the first folder whose name differs only in case.
#include "platform/internal/wine_folders.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStringList>
#include <cctype>

namespace platform {
namespace {

const QString programFiles = QStringLiteral("Program Files");
const QString programFilesX86 = QStringLiteral("Program Files (x86)");

// The folder of that name in parent, letter case aside; empty when there is none.
QString childFolder(const QString& parent, const QString& name) {
  const QDir folder(parent);
  if (QFileInfo(folder.filePath(name)).isDir()) return folder.filePath(name);
  for (const QString& entry : folder.entryList(QDir::Dirs | QDir::Hidden | QDir::NoDotAndDotDot, QDir::Name))
    if (entry.compare(name, Qt::CaseInsensitive) == 0) return folder.filePath(entry);
  return {};
}

QString folderAlong(QString folder, const QStringList& names) {
  for (const QString& name : names) {
    if (name.isEmpty()) continue;
    folder = childFolder(folder, name);
    if (folder.isEmpty()) return {};
  }
  return folder;
}

bool isDrivePath(const std::string& path) {
  return path.size() >= 2 && path[1] == ':' && std::isalpha(static_cast<unsigned char>(path[0]));
}

}  // namespace

QString winePrefix() {
  const QString prefix = qEnvironmentVariable("WINEPREFIX");
  if (prefix.isEmpty()) return QDir::homePath() + "/.wine";
  return QDir::cleanPath(QDir::current().absoluteFilePath(prefix));
}

QString wineFolderFor(const std::string& windowsFolder) {
  if (!isDrivePath(windowsFolder)) return {};
  const QString drive = winePrefix() + "/drive_" + QChar(std::tolower(static_cast<unsigned char>(windowsFolder[0])));
  QStringList names = QFile::decodeName(windowsFolder.substr(2).c_str()).split('\\');
  names.removeAll(QString());
  if (!names.isEmpty() && names.first().compare(programFiles, Qt::CaseInsensitive) == 0) {
    QStringList under32Bit = names;
    under32Bit.first() = programFilesX86;
    if (const QString found = folderAlong(drive, under32Bit); !found.isEmpty()) return found;
  }
  return folderAlong(drive, names);
}

}  // namespace platform
