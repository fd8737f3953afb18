// The file dialogs and message boxes: the desktop's own file dialog where its platform theme or
// portal offers one, else Qt's widget dialog; modal on the main window, set up
// from a default file ("C:\folder\name" or "/folder/name") and a Windows-style filter string
// ("name|pattern;pattern"), starting where the user last was, and handing back the chosen file's
// bytes, which Qt's text does not always hold; and the seams through which tests answer them
// without a display.
#include "platform/dialogs.h"

#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QGuiApplication>
#include <QMessageBox>
#include <QScreen>
#include <QSettings>
#include <QString>
#include <QTextLayout>
#include <algorithm>
#include <filesystem>
#include <optional>
#include <system_error>
#include <vector>

#include "platform/codecs/sentences.h"
#include "platform/internal/held_keys.h"
#include "platform/internal/window_widgets.h"
#include "platform/internal/wine_folders.h"
#include "platform/terms.h"

namespace platform {
namespace {

namespace fs = std::filesystem;

struct DialogState {
  std::function<DialogResult(const DialogRequest&)> answerDialog;
  std::function<void(const std::string&, const std::string&)> answerMessage;
  std::string savedTo;                    // the folder saved to last in this run
  std::optional<std::string> openedFrom;  // see openedFrom()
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

// Paths are kept as the bytes the system gave. Qt shows them as UTF-8, every byte that is not
// UTF-8 as U+FFFD, so its text names such a file only as the program gave it to the dialog.
QString shownText(const std::string& bytes) { return QFile::decodeName(QByteArray::fromStdString(bytes)); }

std::string bytesOf(const QString& text) { return QFile::encodeName(text).toStdString(); }

bool isShownExactly(const std::string& bytes) { return bytesOf(shownText(bytes)) == bytes; }

bool isFolder(const std::string& path) {
  std::error_code error;
  return !path.empty() && fs::is_directory(path, error);
}

bool exists(const std::string& path) {
  std::error_code error;
  return fs::exists(fs::symlink_status(path, error));
}

// "/a/./b/" as "/a/b": what the dialog shows and what it hands back.
std::string cleanFolder(const std::string& folder) {
  std::string clean = fs::path(folder).lexically_normal().string();
  while (clean.size() > 1 && clean.ends_with('/')) clean.pop_back();
  return clean;
}

// The program's own settings ($XDG_CONFIG_HOME/vantrel-toolbar/dialogs.ini), where the folder of
// the picture opened last is kept, as bytes, for the next run.
const QString pictureFolderKey = QStringLiteral("pictureFolder");

std::string keptPictureFolder() {
  const QSettings settings(QSettings::IniFormat, QSettings::UserScope, "vantrel-toolbar", "dialogs");
  return settings.value(pictureFolderKey).toByteArray().toStdString();
}

void keepPictureFolder(const std::string& folder) {
  QSettings settings(QSettings::IniFormat, QSettings::UserScope, "vantrel-toolbar", "dialogs");
  settings.setValue(pictureFolderKey, QByteArray::fromStdString(folder));
}

// This run's picture folder, or the last run's from the settings until a picture is opened.
std::string& openedFrom() {
  if (!state().openedFrom) state().openedFrom = keptPictureFolder();
  return *state().openedFrom;
}

// The folder of a default file: "/folder/name" as it is; "C:\folder\name" inside the Wine prefix.
std::string defaultFolder(const std::string& defaultFile, std::size_t split) {
  if (split == std::string::npos) return {};
  const std::string folder = defaultFile.substr(0, split);
  if (!defaultFile.starts_with('/')) return bytesOf(wineFolderFor(folder));
  return folder.empty() ? "/" : folder;
}

// The save dialog opens where this run last saved, the open dialog where this run (or else the
// last run) last opened a picture; else in the default file's folder; else in the current folder.
void setStartPoint(const std::string& defaultFile, DialogRequest& request) {
  const std::size_t split = defaultFile.rfind(defaultFile.starts_with('/') ? '/' : '\\');
  request.initialName = split == std::string::npos ? defaultFile : defaultFile.substr(split + 1);
  const std::string remembered = request.kind == DialogKind::save ? state().savedTo : openedFrom();
  const std::string fromDefault = defaultFolder(defaultFile, split);
  std::error_code ignored;
  const std::string folder = isFolder(remembered)     ? remembered
                             : isFolder(fromDefault) ? fromDefault
                                                     : fs::current_path(ignored).string();
  request.folder = cleanFolder(folder);
}

// A chosen file's folder is where the next dialog of its kind starts.
void remember(const DialogRequest& request, const DialogResult& result) {
  if (result.outcome != DialogOutcome::chosen) return;
  const std::string folder = fs::path(result.path).parent_path().string();
  if (request.kind == DialogKind::save) {
    state().savedTo = folder;
  } else {
    openedFrom() = folder;
    keepPictureFolder(folder);
  }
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
DialogResult resultFor(const DialogRequest& request, const std::string& chosen) {
  return {DialogOutcome::chosen, (fs::path(request.folder) / chosen).string()};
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
  dropKeysHeldNow();
  box.exec();
}

const std::string replacementCharacter = "\xEF\xBF\xBD";  // U+FFFD in UTF-8

// Every name after the first `known` bytes that holds U+FFFD is on disk spelled so; one that is
// not stands for bytes Qt could not decode.
bool namesExactly(const std::string& path, std::size_t known) {
  for (std::size_t at = path.find(replacementCharacter, known); at != std::string::npos;) {
    const std::size_t end = std::min(path.find('/', at), path.size());
    if (!exists(path.substr(0, end))) return false;
    at = path.find(replacementCharacter, end);
  }
  return true;
}

// The bytes of the path the dialog hands back: the default file's own bytes when it is that
// file's text, the start folder's bytes with the rest read as UTF-8 when it lies below that
// folder's text, else all of it read as UTF-8. Nothing when a name in it cannot be read back.
std::optional<std::string> bytesOfChoice(const DialogRequest& request, const QString& chosen) {
  const QString path = QDir::cleanPath(chosen);
  const std::string defaultFile = (fs::path(request.folder) / request.initialName).string();
  if (!request.initialName.empty() && path == QDir::cleanPath(shownText(defaultFile))) return defaultFile;
  const QString folderText = shownText(request.folder);
  const QString below = folderText.endsWith('/') ? folderText : folderText + '/';
  std::string bytes = bytesOf(path);
  std::size_t known = 0;
  if (path == folderText || path.startsWith(below)) {
    bytes = (fs::path(request.folder) / bytesOf(path.mid(below.size()))).string();
    known = request.folder.size();
  }
  if (bytes.ends_with('/') && bytes.size() > 1) bytes.pop_back();
  return namesExactly(bytes, known) ? std::optional(bytes) : std::nullopt;
}

// Qt can show only a folder whose name it reads: the dialog opens in the nearest such folder with
// the rest of the way to the default file in its name field ("caf\uFFFD/blue"), which
// bytesOfChoice takes back to the bytes.
struct ShownStart {
  QString folder, name;
};

ShownStart shownStartOf(const DialogRequest& request) {
  fs::path folder = request.folder, rest;
  while (!isShownExactly(folder.string()) && folder.has_relative_path()) {
    rest = folder.filename() / rest;
    folder = folder.parent_path();
  }
  const std::string name = rest.empty() ? request.initialName : (rest / request.initialName).string();
  return {shownText(folder.string()), shownText(name)};
}

QString unreadableNameSentence(const QString& path) {
  return QString::fromStdString(
             sentence("dialogs", "The name \"%1\" cannot be read in this language setting. Choose another name."))
      .arg(path);
}

// Qt's dialog hands back text; the program's dialogs hand back the bytes of the chosen file, and
// refuse a name that text cannot give back, and a typed name in a folder that is not there. A
// desktop's own dialog has closed by the time it is accepted: after a refusal it counts as
// cancelled, where Qt's widget dialog stays for another try.
class FileDialog : public QFileDialog {
 public:
  FileDialog(QWidget* owner, const QString& title, const DialogRequest& request)
      : QFileDialog(owner, title), request_(request) {}
  const std::string& chosenPath() const { return chosenPath_; }

  void accept() override {
    const QStringList files = selectedFiles();
    if (files.isEmpty()) return QFileDialog::accept();
    const std::optional<std::string> chosen = bytesOfChoice(request_, files.first());
    if (!chosen) return refuse(unreadableNameSentence(files.first()));
    // Qt goes into a folder it can show.
    if (isFolder(*chosen)) return isShownExactly(*chosen) ? QFileDialog::accept() : refuse(unreadableNameSentence(files.first()));
    const std::string folder = fs::path(*chosen).parent_path().string();
    const QString folderMissing = QString::fromStdString(sentence("dialogs", "The folder \"%1\" does not exist."));
    if (!isFolder(folder)) return refuse(folderMissing.arg(shownText(folder)));
    chosenPath_ = *chosen;
    QFileDialog::accept();
  }

 private:
  void refuse(const QString& why) {
    showPlainMessage(this, windowTitle(), why);
    if (!findChild<QWidget*>(QStringLiteral("fileNameEdit"))) reject();
  }

  const DialogRequest& request_;
  std::string chosenPath_;
};

void setUp(FileDialog& dialog, const DialogRequest& request) {
  // The desktop's own dialog when there is one: Qt asks the platform theme (or the portal).
  dialog.setOptions(QFileDialog::DontConfirmOverwrite);
  dialog.setAcceptMode(request.kind == DialogKind::save ? QFileDialog::AcceptSave : QFileDialog::AcceptOpen);
  dialog.setFileMode(QFileDialog::AnyFile);  // one file, which need not exist
  const ShownStart start = shownStartOf(request);
  dialog.setDirectory(start.folder);
  QString nameFilter = QString::fromStdString(request.filterName + " (" + request.patterns + ")");
  dialog.setNameFilter(nameFilter);
  dialog.selectNameFilter(nameFilter);
  if (!start.name.isEmpty()) dialog.selectFile(start.name);
}

DialogResult runDialog(const DialogRequest& request) {
  FileDialog dialog(windowWidget(mainWindowNumber), QString::fromStdString(request.title), request);
  setUp(dialog, request);
  dropKeysHeldNow();
  const bool accepted = dialog.exec() == QDialog::Accepted && !dialog.chosenPath().empty();
  reactivateMainWindow();
  return accepted ? DialogResult{DialogOutcome::chosen, dialog.chosenPath()} : DialogResult{};
}

DialogResult answerTestDialog(const DialogRequest& request) {
  DialogResult answer = state().answerDialog(request);
  if (answer.outcome != DialogOutcome::chosen) return answer;
  return resultFor(request, answer.path);
}

DialogResult showFileDialog(DialogKind kind, const std::string& title, const std::string& defaultFile,
                            const std::string& filter, int filterIndex) {
  DialogRequest request = requestFor(kind, title, defaultFile, filter, filterIndex);
  DialogResult result = state().answerDialog ? answerTestDialog(request) : runDialog(request);
  remember(request, result);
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
