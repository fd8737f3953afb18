// The file dialogs and message boxes: Qt's own widget dialogs, modal on the main window, set up
// from a Windows-style default file ("folder\name") and filter string ("name|pattern;pattern"),
// and the seams through which tests answer them without a display.
#include "platform/dialogs.h"

#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QMessageBox>
#include <QString>
#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <vector>

#include "platform/window_widgets.h"

namespace platform {
namespace {

// The longest full path the program takes, in characters, as on the Windows it was made for.
constexpr int longestPath = 259;

struct DialogState {
  std::function<DialogResult(const DialogRequest&)> answerDialog;
  std::function<void(const std::string&, const std::string&)> answerMessage;
};

DialogState& state() {
  static DialogState dialogState;
  return dialogState;
}

std::vector<std::string> splitAt(const std::string& text, char separator) {
  std::vector<std::string> parts;
  std::size_t start = 0;
  for (std::size_t at; (at = text.find(separator, start)) != std::string::npos; start = at + 1)
    parts.push_back(text.substr(start, at - start));
  parts.push_back(text.substr(start));
  return parts;
}

// The program's client runs under Wine, so a Windows folder such as "C:\Program Files\eMule\skins"
// lies inside the Wine prefix. Empty when it is no drive path or is not there.
QString wineFolderFor(const std::string& windowsFolder) {
  if (windowsFolder.size() < 2 || windowsFolder[1] != ':' || !std::isalpha(static_cast<unsigned char>(windowsFolder[0])))
    return {};
  const char* prefix = std::getenv("WINEPREFIX");
  QString root = prefix && *prefix ? QFile::decodeName(prefix) : QDir::homePath() + "/.wine";
  QString drive = QString("/drive_") + QChar(std::tolower(static_cast<unsigned char>(windowsFolder[0])));
  QString folder = root + drive + QString::fromStdString(windowsFolder.substr(2)).replace('\\', '/');
  return QFileInfo(folder).isDir() ? QDir::cleanPath(folder) : QString();
}

// The folder of an absolute POSIX path ("/folder/name"), when it is there.
QString existingFolder(const std::string& posixFolder) {
  QString folder = QFile::decodeName(posixFolder.empty() ? "/" : posixFolder.c_str());
  return QFileInfo(folder).isDir() ? QDir::cleanPath(folder) : QString();
}

// Split at the last backslash (at the last '/' for an absolute POSIX path) into the start folder
// and the initial name; a folder that is not there opens the dialog in the current folder.
void setStartPoint(const std::string& defaultFile, DialogRequest& request) {
  const bool posix = defaultFile.starts_with('/');
  std::size_t split = defaultFile.rfind(posix ? '/' : '\\');
  std::string folderPart = split == std::string::npos ? "" : defaultFile.substr(0, split);
  request.initialName = split == std::string::npos ? defaultFile : defaultFile.substr(split + 1);
  QString folder = posix ? existingFolder(folderPart) : wineFolderFor(folderPart);
  request.folder = QFile::encodeName(folder.isEmpty() ? QDir::currentPath() : folder).toStdString();
}

// "name|pattern;pattern|name|pattern": the filter at filterIndex, or the first.
void setFilter(const std::string& filter, int filterIndex, DialogRequest& request) {
  std::vector<std::string> parts = splitAt(filter, '|');
  std::size_t name = 2 * static_cast<std::size_t>(std::max(filterIndex, 0));
  if (name + 1 >= parts.size()) name = 0;
  request.filterName = parts[name];
  request.patterns = name + 1 < parts.size() ? parts[name + 1] : "";
  std::replace(request.patterns.begin(), request.patterns.end(), ';', ' ');
}

DialogRequest requestFor(bool save, const std::string& title, const std::string& defaultFile,
                         const std::string& filter, int filterIndex) {
  DialogRequest request;
  request.save = save;
  request.title = title;
  setStartPoint(defaultFile, request);
  setFilter(filter, filterIndex, request);
  return request;
}

// A bare name is in the folder the dialog showed.
DialogResult resultFor(const DialogRequest& request, const QString& chosen) {
  QString path = QDir(QFile::decodeName(request.folder.c_str())).absoluteFilePath(chosen);
  DialogOutcome outcome = path.size() > longestPath ? DialogOutcome::pathTooLong : DialogOutcome::chosen;
  return {outcome, QFile::encodeName(path).toStdString()};
}

// Plain text: a file name is never markup.
void showPlainMessage(QWidget* owner, const QString& title, const QString& text) {
  QMessageBox box(QMessageBox::Warning, title, text, QMessageBox::Ok, owner);
  box.setTextFormat(Qt::PlainText);
  box.exec();
}

// Qt's dialog accepts a typed name in a folder that is not there; the program's dialogs refuse it.
class FileDialog : public QFileDialog {
 public:
  using QFileDialog::QFileDialog;
  void accept() override {
    QStringList files = selectedFiles();
    QFileInfo chosen(files.isEmpty() ? QString() : files.first());
    if (!files.isEmpty() && !chosen.isDir() && !QFileInfo(chosen.path()).isDir()) {
      showPlainMessage(this, windowTitle(), QString("The folder \"%1\" does not exist.").arg(chosen.path()));
      return;
    }
    QFileDialog::accept();
  }
};

void setUp(FileDialog& dialog, const DialogRequest& request) {
  dialog.setOptions(QFileDialog::DontUseNativeDialog | QFileDialog::DontConfirmOverwrite);
  dialog.setAcceptMode(request.save ? QFileDialog::AcceptSave : QFileDialog::AcceptOpen);
  dialog.setFileMode(QFileDialog::AnyFile);  // one file, which need not exist
  if (!request.save) dialog.setLabelText(QFileDialog::Accept, "&Open");
  dialog.setDirectory(QFile::decodeName(request.folder.c_str()));
  QString nameFilter = QString::fromStdString(request.filterName + " (" + request.patterns + ")");
  dialog.setNameFilter(nameFilter);
  dialog.selectNameFilter(nameFilter);
  if (!request.initialName.empty()) dialog.selectFile(QFile::decodeName(request.initialName.c_str()));
}

DialogResult runDialog(const DialogRequest& request) {
  FileDialog dialog(windowWidget(0), QString::fromStdString(request.title));
  setUp(dialog, request);
  bool accepted = dialog.exec() == QDialog::Accepted && !dialog.selectedFiles().isEmpty();
  QString chosen = accepted ? dialog.selectedFiles().first() : QString();
  reactivateMainWindow();
  return accepted ? resultFor(request, chosen) : DialogResult{};
}

DialogResult answerTestDialog(const DialogRequest& request) {
  DialogResult answer = state().answerDialog(request);
  if (answer.outcome != DialogOutcome::chosen) return answer;
  return resultFor(request, QFile::decodeName(answer.path.c_str()));
}

DialogResult showFileDialog(bool save, const std::string& title, const std::string& defaultFile,
                            const std::string& filter, int filterIndex) {
  DialogRequest request = requestFor(save, title, defaultFile, filter, filterIndex);
  return state().answerDialog ? answerTestDialog(request) : runDialog(request);
}

}  // namespace

DialogResult showOpenDialog(const std::string& title, const std::string& defaultFile, const std::string& filter,
                            int filterIndex) {
  return showFileDialog(false, title, defaultFile, filter, filterIndex);
}

DialogResult showSaveDialog(const std::string& title, const std::string& defaultFile, const std::string& filter,
                            int filterIndex) {
  return showFileDialog(true, title, defaultFile, filter, filterIndex);
}

void showMessage(const std::string& title, const std::string& text) {
  if (state().answerMessage) return state().answerMessage(title, text);
  showPlainMessage(windowWidget(0), QString::fromStdString(title), QString::fromStdString(text));
  reactivateMainWindow();
}

void answerDialogsForTesting(std::function<DialogResult(const DialogRequest&)> answer) {
  state().answerDialog = std::move(answer);
}

void answerMessagesForTesting(std::function<void(const std::string& title, const std::string& text)> answer) {
  state().answerMessage = std::move(answer);
}

}  // namespace platform
