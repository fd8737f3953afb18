// The file dialogs and message boxes: the desktop's own file dialog where its platform theme or
// portal offers one, else Qt's widget dialog; modal on the main window, set up
// from a default file ("C:\folder\name" or "/folder/name") and a Windows-style filter string
// ("name|pattern;pattern"), starting where the user last was; and the seams through which tests
// answer them without a display.
#include "platform/dialogs.h"

#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QGuiApplication>
#include <QMessageBox>
#include <QScreen>
#include <QSettings>
#include <QString>
#include <QTextLayout>
#include <QUrl>
#include <algorithm>
#include <optional>
#include <vector>

#include "platform/codecs/sentences.h"
#include "platform/internal/window_widgets.h"
#include "platform/internal/wine_folders.h"
#include "platform/terms.h"

namespace platform {
namespace {

// The longest full path the program takes, in characters, as on the Windows it was made for.
constexpr int longestPath = 259;

struct DialogState {
  std::function<DialogResult(const DialogRequest&)> answerDialog;
  std::function<void(const std::string&, const std::string&)> answerMessage;
  QString savedTo;                    // the folder saved to last in this run
  std::optional<QString> openedFrom;  // see openedFrom()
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

bool isFolder(const QString& path) { return !path.isEmpty() && QFileInfo(path).isDir(); }

// Qt's file dialogs keep the folder they showed last in their settings and open there in the next
// run. The program keeps the folder of the picture opened last there, whichever dialog ran.
const QString qtHistoryKey = QStringLiteral("FileDialog/lastVisited");

QString qtDialogHistory() {
  const QSettings settings(QSettings::UserScope, QStringLiteral("QtProject"));
  return settings.value(qtHistoryKey).toUrl().toLocalFile();
}

void keepInQtDialogHistory(const QString& folder) {
  QSettings settings(QSettings::UserScope, QStringLiteral("QtProject"));
  if (folder.isEmpty()) return settings.remove(qtHistoryKey);
  settings.setValue(qtHistoryKey, QUrl::fromLocalFile(folder).toString());
}

// This run's picture folder, or the last run's from Qt's history until a picture is opened.
QString& openedFrom() {
  if (!state().openedFrom) state().openedFrom = qtDialogHistory();
  return *state().openedFrom;
}

// The folder of a default file: "/folder/name" as it is; "C:\folder\name" inside the Wine prefix.
QString defaultFolder(const std::string& defaultFile, std::size_t split) {
  if (split == std::string::npos) return {};
  const std::string folder = defaultFile.substr(0, split);
  return defaultFile.starts_with('/') ? QFile::decodeName(folder.empty() ? "/" : folder.c_str()) : wineFolderFor(folder);
}

// The save dialog opens where this run last saved, the open dialog where this run (or else the
// last run) last opened a picture; else in the default file's folder; else in the current folder.
void setStartPoint(const std::string& defaultFile, DialogRequest& request) {
  const std::size_t split = defaultFile.rfind(defaultFile.starts_with('/') ? '/' : '\\');
  request.initialName = split == std::string::npos ? defaultFile : defaultFile.substr(split + 1);
  const QString remembered = request.kind == DialogKind::save ? state().savedTo : openedFrom();
  const QString fromDefault = defaultFolder(defaultFile, split);
  const QString folder = isFolder(remembered) ? remembered : isFolder(fromDefault) ? fromDefault : QDir::currentPath();
  request.folder = QFile::encodeName(QDir::cleanPath(folder)).toStdString();
}

// A chosen file's folder is where the next dialog of its kind starts.
void remember(const DialogRequest& request, const DialogResult& result) {
  if (result.outcome != DialogOutcome::chosen) return;
  const QString folder = QFileInfo(QFile::decodeName(result.path.c_str())).absolutePath();
  (request.kind == DialogKind::save ? state().savedTo : openedFrom()) = folder;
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

DialogRequest requestFor(DialogKind kind, const std::string& title, const std::string& defaultFile,
                         const std::string& filter, int filterIndex) {
  DialogRequest request;
  request.kind = kind;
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

// Qt's message box widens itself up to the screen for a line it cannot break, and cuts a path
// longer than that. So every line is broken beforehand where a line may break (a space, after a
// '/'), else anywhere, to at most the width the box prefers: half the screen, 500 pixels at most.
QString wrappedToFit(const QString& text, const QFont& font, int width) {
  QTextOption option;
  option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
  QStringList lines;
  for (const QString& paragraph : text.split('\n')) {
    QTextLayout layout(paragraph, font);
    layout.setTextOption(option);
    layout.beginLayout();
    const qsizetype before = lines.size();
    for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
      line.setLineWidth(width);
      lines << paragraph.mid(line.textStart(), line.textLength());
    }
    layout.endLayout();
    if (lines.size() == before) lines << QString();
  }
  return lines.join('\n');
}

// Plain text: a file name is never markup.
void showPlainMessage(QWidget* owner, const QString& title, const QString& text) {
  QMessageBox box(QMessageBox::Warning, title, text, QMessageBox::Ok, owner);
  box.setTextFormat(Qt::PlainText);
  const QScreen* screen = owner ? owner->screen() : QGuiApplication::primaryScreen();
  if (screen) box.setText(wrappedToFit(text, box.font(), std::min(screen->availableGeometry().width() / 2, 500)));
  box.exec();
}

// Qt's widget dialog accepts a typed name in a folder that is not there; the program's dialogs
// refuse it. A desktop's own dialog has closed by the time it is accepted, and offers only folders
// that are there; the load or the save would still say so.
class FileDialog : public QFileDialog {
 public:
  using QFileDialog::QFileDialog;
  void accept() override {
    QStringList files = selectedFiles();
    QFileInfo chosen(files.isEmpty() ? QString() : files.first());
    const bool widgetDialog = findChild<QWidget*>(QStringLiteral("fileNameEdit")) != nullptr;
    if (widgetDialog && !files.isEmpty() && !chosen.isDir() && !QFileInfo(chosen.path()).isDir()) {
      showPlainMessage(this, windowTitle(), QString::fromStdString(sentence("dialogs", "The folder \"%1\" does not exist.")).arg(chosen.path()));
      return;
    }
    QFileDialog::accept();
  }
};

void setUp(FileDialog& dialog, const DialogRequest& request) {
  // The desktop's own dialog when there is one: Qt asks the platform theme (or the portal).
  dialog.setOptions(QFileDialog::DontConfirmOverwrite);
  dialog.setAcceptMode(request.kind == DialogKind::save ? QFileDialog::AcceptSave : QFileDialog::AcceptOpen);
  dialog.setFileMode(QFileDialog::AnyFile);  // one file, which need not exist
  dialog.setDirectory(QFile::decodeName(request.folder.c_str()));
  QString nameFilter = QString::fromStdString(request.filterName + " (" + request.patterns + ")");
  dialog.setNameFilter(nameFilter);
  dialog.selectNameFilter(nameFilter);
  if (!request.initialName.empty()) dialog.selectFile(QFile::decodeName(request.initialName.c_str()));
}

DialogResult runDialog(const DialogRequest& request) {
  FileDialog dialog(windowWidget(mainWindowNumber), QString::fromStdString(request.title));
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

DialogResult showFileDialog(DialogKind kind, const std::string& title, const std::string& defaultFile,
                            const std::string& filter, int filterIndex) {
  DialogRequest request = requestFor(kind, title, defaultFile, filter, filterIndex);
  DialogResult result = state().answerDialog ? answerTestDialog(request) : runDialog(request);
  remember(request, result);
  // After the dialog is gone: it wrote the folder it showed last into Qt's history.
  keepInQtDialogHistory(openedFrom());
  return result;
}

}  // namespace

DialogResult showOpenDialog(const std::string& title, const std::string& defaultFile, const std::string& filter,
                            int filterIndex) {
  return showFileDialog(DialogKind::open, title, defaultFile, filter, filterIndex);
}

DialogResult showSaveDialog(const std::string& title, const std::string& defaultFile, const std::string& filter,
                            int filterIndex) {
  return showFileDialog(DialogKind::save, title, defaultFile, filter, filterIndex);
}

void showMessage(const std::string& title, const std::string& text) {
  if (state().answerMessage) return state().answerMessage(title, text);
  showPlainMessage(windowWidget(mainWindowNumber), QString::fromStdString(title), QString::fromStdString(text));
  reactivateMainWindow();
}

void answerDialogsForTesting(std::function<DialogResult(const DialogRequest&)> answer) {
  state().answerDialog = std::move(answer);
}

void forgetDialogFoldersForTesting() {
  state().savedTo.clear();
  state().openedFrom.reset();
}

void answerMessagesForTesting(std::function<void(const std::string& title, const std::string& text)> answer) {
  state().answerMessage = std::move(answer);
}

}  // namespace platform
