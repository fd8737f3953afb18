// The real file dialogs and message box under the headless platform, driven as a user would: the
// name typed into the dialog's name field and Return pressed, from inside the dialog's own loop.
#include <gtest/gtest.h>

#include <QApplication>
#include <QDir>
#include <QFileDialog>
#include <QLabel>
#include <QLineEdit>
#include <QScreen>
#include <QMessageBox>
#include <QSettings>
#include <deque>
#include <filesystem>
#include <functional>

#include "platform/dialogs.h"
#include "support/dialog_steps.h"
#include "support/program_driver.h"
#include "support/temp_folder.h"

using namespace testing_support;
namespace fs = std::filesystem;

namespace {

const std::string imagesFilter = "Images|*.png;*.jpeg;*.tga;*.bmp;*.jpg";

class RealDialogs : public ::testing::Test {
 protected:
  void SetUp() override {
    resetProgram();
    platform::answerDialogsForTesting(nullptr);
    platform::answerMessagesForTesting(nullptr);
    previousFolder = fs::current_path();
    fs::create_directories(skins());
    fs::create_directory(work / "current");
    fs::current_path(work / "current");
    setenv("WINEPREFIX", (work / "prefix").c_str(), 1);
  }
  void TearDown() override {
    fs::current_path(previousFolder);
    unsetenv("WINEPREFIX");
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
    EXPECT_TRUE(mainWindow()->isActiveWindow()) << "activation goes back to the main window";
  }
  fs::path skins() const { return work / "prefix/drive_c/Program Files/eMule/skins"; }

  platform::DialogResult save(std::deque<ModalStep> steps) {
    return withSteps(std::move(steps), [] {
      return platform::showSaveDialog("Save ", "C:\\Program Files\\eMule\\skins\\", "png|*.png", 0);
    });
  }
  platform::DialogResult open(std::deque<ModalStep> steps) {
    return withSteps(std::move(steps), [] { return platform::showOpenDialog("Open picture", "", imagesFilter, 0); });
  }

  TempFolder work;
  fs::path previousFolder;
};

TEST_F(RealDialogs, SaveDialogIsSetUpAsTheProgramAsks) {
  QFileDialog* seen = nullptr;
  QString nameField = "unset", folder, filter, acceptLabel;
  save({{false, [&](QWidget* dialog) {
           seen = static_cast<QFileDialog*>(dialog);
           nameField = dialog->findChild<QLineEdit*>("fileNameEdit")->text();
           folder = seen->directory().absolutePath();
           filter = seen->selectedNameFilter();
           EXPECT_EQ(seen->windowTitle(), "Save ");
           EXPECT_EQ(seen->parentWidget(), mainWindow());
           EXPECT_TRUE(seen->isModal());
           EXPECT_EQ(seen->acceptMode(), QFileDialog::AcceptSave);
           EXPECT_EQ(seen->fileMode(), QFileDialog::AnyFile);
           EXPECT_TRUE(seen->testOption(QFileDialog::DontConfirmOverwrite));
           // The desktop's own dialog where there is one; the headless platform has none.
           EXPECT_FALSE(seen->testOption(QFileDialog::DontUseNativeDialog));
           EXPECT_EQ(seen->nameFilters(), QStringList{"png (*.png)"});
           EXPECT_TRUE(seen->defaultSuffix().isEmpty());
           seen->reject();
         }}});
  ASSERT_NE(seen, nullptr);
  EXPECT_EQ(nameField, "");
  EXPECT_EQ(folder.toStdString(), skins().string());
  EXPECT_EQ(filter, "png (*.png)");
}

TEST_F(RealDialogs, OpenDialogIsSetUpAsTheProgramAsks) {
  bool seen = false;
  open({{false, [&](QWidget* widget) {
           auto* dialog = static_cast<QFileDialog*>(widget);
           seen = true;
           EXPECT_EQ(dialog->windowTitle(), "Open picture");
           EXPECT_EQ(dialog->acceptMode(), QFileDialog::AcceptOpen);
           EXPECT_EQ(dialog->labelText(QFileDialog::Accept), "&Open");
           EXPECT_EQ(dialog->directory().absolutePath().toStdString(), (work / "current").string());
           EXPECT_EQ(dialog->selectedNameFilter(), "Images (*.png *.jpeg *.tga *.bmp *.jpg)");
           EXPECT_EQ(dialog->findChild<QLineEdit*>("fileNameEdit")->text(), "");
           dialog->reject();
         }}});
  EXPECT_TRUE(seen);
}

// What the user types comes back as a full path, unchanged: no suffix, no overwrite question.
struct TypedCase {
  const char* typed;    // relative to the skins folder, or a full path when it starts with "/"
  const char* existing; // a file made in the skins folder beforehand, or ""
  const char* result;   // the path returned, relative to the skins folder
};
void PrintTo(const TypedCase& typed, std::ostream* out) { *out << typed.typed; }

class TypedName : public RealDialogs, public ::testing::WithParamInterface<TypedCase> {};

TEST_P(TypedName, ComesBackUnchanged) {
  if (*GetParam().existing) writeFile(skins() / GetParam().existing, {1, 2, 3});
  std::string typed = GetParam().typed;
  if (typed == "/full") typed = (skins() / "full").string();
  platform::DialogResult result = save({typeAndReturn(QString::fromStdString(typed))});
  EXPECT_EQ(result.outcome, platform::DialogOutcome::chosen);
  EXPECT_EQ(result.path, (skins() / GetParam().result).string());
}

INSTANTIATE_TEST_SUITE_P(Names, TypedName,
                         ::testing::Values(TypedCase{"mybar", "", "mybar"}, TypedCase{"bar.png", "", "bar.png"},
                                           TypedCase{"old.emuletoolbar.kad02.png", "old.emuletoolbar.kad02.png",
                                                     "old.emuletoolbar.kad02.png"},
                                           TypedCase{"/full", "", "full"}),
                         [](const auto& info) { return std::to_string(info.index); });

TEST_F(RealDialogs, OpenDialogReturnsAMissingFileInAnExistingFolder) {
  platform::DialogResult result = open({typeAndReturn(QString::fromStdString((skins() / "missing.png").string()))});
  EXPECT_EQ(result.outcome, platform::DialogOutcome::chosen);
  EXPECT_EQ(result.path, (skins() / "missing.png").string());
}

// The dialog stays open and says why; the user then cancels.
TEST_F(RealDialogs, NameInAMissingFolderIsRefusedByTheDialog) {
  QString warning;
  std::string typed = (work / "nowhere/x.png").string();
  platform::DialogResult result =
      open({typeAndReturn(QString::fromStdString(typed)),
            {true, [&](QWidget* box) {
               warning = static_cast<QMessageBox*>(box)->text();
               static_cast<QMessageBox*>(box)->accept();
             }},
            cancelDialog()});
  EXPECT_EQ(result.outcome, platform::DialogOutcome::cancelled);
  EXPECT_EQ(warning.toStdString(), "The folder \"" + (work / "nowhere").string() + "\" does not exist.");
}

// Up to the system's limits: a name of 255 bytes at the end of a path of about 4000.
TEST_F(RealDialogs, LongPathsComeBackWhole) {
  fs::path deep = work.path();
  while (deep.string().size() < 3700) deep /= std::string(250, 'f');
  fs::create_directories(deep);
  const std::string typed = (deep / std::string(255, 'n')).string();
  platform::DialogResult result = save({typeAndReturn(QString::fromStdString(typed))});
  EXPECT_EQ(result.outcome, platform::DialogOutcome::chosen);
  EXPECT_EQ(result.path, typed);
}

// Qt shows a byte that is not UTF-8 as U+FFFD. A default file with such bytes comes back as its
// own bytes: the dialog opens in the nearest folder it can show, the rest in the name field.
TEST_F(RealDialogs, DefaultFileWhoseNameIsNotUtf8ComesBackAsItsBytes) {
  const fs::path folder = work / "caf\xE9";
  fs::create_directory(folder);
  const std::string skin = (folder / "blu\xE9").string();
  QString shownFolder, nameField;
  platform::DialogResult result = withSteps({{false, [&](QWidget* dialog) {
                                                shownFolder = static_cast<QFileDialog*>(dialog)->directory().absolutePath();
                                                auto* name = dialog->findChild<QLineEdit*>("fileNameEdit");
                                                nameField = name->text();
                                                pressReturn(name);
                                              }}},
                                            [&] { return platform::showSaveDialog("Save ", skin, "png|*.png", 0); });
  EXPECT_EQ(shownFolder.toStdString(), work.path().string());
  EXPECT_EQ(nameField, QString::fromUtf8("caf\uFFFD/blu\uFFFD"));
  EXPECT_EQ(result.outcome, platform::DialogOutcome::chosen);
  EXPECT_EQ(result.path, skin);
  // Another name typed in that folder keeps the folder's bytes.
  result = withSteps({typeAndReturn(QString::fromUtf8("caf\uFFFD/other"))},
                     [&] { return platform::showSaveDialog("Save ", skin, "png|*.png", 0); });
  EXPECT_EQ(result.path, (folder / "other").string());
}

// A name whose U+FFFD stands for bytes the text cannot give back is refused in the dialog, with
// the sentence, and the user cancels: nothing is chosen. A name that holds U+FFFD as such, spelled
// so on disk, is taken.
TEST_F(RealDialogs, NameTheTextCannotGiveBackIsRefused) {
  writeFile(work / "current/caf\xE9.png", {1});
  writeFile(work / "current/real-\xEF\xBF\xBD.png", {1});
  QString warning;
  const QString unreadable = QString::fromUtf8("caf\uFFFD.png");
  platform::DialogResult result = open({typeAndReturn(unreadable),
                                        {true, [&](QWidget* box) {
                                           warning = static_cast<QMessageBox*>(box)->text().remove('\n');
                                           static_cast<QMessageBox*>(box)->accept();
                                         }},
                                        cancelDialog()});
  EXPECT_EQ(result.outcome, platform::DialogOutcome::cancelled);
  const QString shown = QString::fromStdString((work / "current").string()) + "/" + unreadable;
  EXPECT_EQ(warning, "The name \"" + shown + "\" cannot be read in this language setting. Choose another name.");
  result = open({typeAndReturn(QString::fromUtf8("real-\uFFFD.png"))});
  EXPECT_EQ(result.path, (work / "current/real-\xEF\xBF\xBD.png").string());
}

// The picture folder kept for the next run is the folder's bytes: the open dialog then starts
// beside it, with the way into it in the name field, and a name typed after that is found there.
TEST_F(RealDialogs, PictureFolderWhoseNameIsNotUtf8IsKeptAsItsBytes) {
  const fs::path folder = work / "pictures-\xE9";
  fs::create_directory(folder);
  // Qt's dialog cannot type the byte: the seam answers this one.
  platform::answerDialogsForTesting([&](const platform::DialogRequest&) {
    return platform::DialogResult{platform::DialogOutcome::chosen, (folder / "a.png").string()};
  });
  platform::showOpenDialog("Open picture", "", imagesFilter, 0);
  platform::answerDialogsForTesting(nullptr);
  EXPECT_EQ(keptSettings()->value("pictureFolder").toByteArray().toStdString(), folder.string());
  platform::forgetDialogFoldersForTesting();
  QString nameField;
  platform::DialogResult result = open({{false, [&](QWidget* dialog) {
                                          auto* name = dialog->findChild<QLineEdit*>("fileNameEdit");
                                          nameField = name->text();
                                          name->setText(nameField + "b.png");
                                          pressReturn(name);
                                        }}});
  EXPECT_EQ(nameField, QString::fromUtf8("pictures-\uFFFD/"));
  EXPECT_EQ(result.path, (folder / "b.png").string());
}

TEST_F(RealDialogs, CancelReturnsNothing) {
  platform::DialogResult result = save({cancelDialog()});
  EXPECT_EQ(result.outcome, platform::DialogOutcome::cancelled);
  EXPECT_EQ(result.path, "");
}

TEST_F(RealDialogs, BrowsingLeavesTheCurrentFolder) {
  fs::create_directory(work / "elsewhere");
  platform::DialogResult result = save({{false, [&](QWidget* dialog) {
                                           static_cast<QFileDialog*>(dialog)->setDirectory(
                                               QString::fromStdString((work / "elsewhere").string()));
                                         }},
                                        typeAndReturn("there")});
  EXPECT_EQ(result.path, (work / "elsewhere/there").string());
  EXPECT_EQ(fs::current_path(), work / "current");
}

ModalStep expectFolder(const fs::path& folder) {
  return {false, [folder](QWidget* dialog) {
            EXPECT_EQ(static_cast<QFileDialog*>(dialog)->directory().absolutePath().toStdString(), folder.string());
          }};
}

// Qt's dialogs write the folder they showed into their own history as they close; the folder the
// program keeps for the next run is the picture's, never the save dialog's.
TEST_F(RealDialogs, TheSecondOpenStartsWhereTheFirstFoundThePicture) {
  fs::create_directories(work / "pictures");
  fs::create_directories(work / "out");
  const auto typeAndCheck = [](const fs::path& folder, const fs::path& typed) {
    ModalStep check = expectFolder(folder), type = typeAndReturn(QString::fromStdString(typed.string()));
    return ModalStep{false, [check, type](QWidget* dialog) { check.act(dialog), type.act(dialog); }};
  };
  EXPECT_EQ(open({typeAndCheck(work / "current", work / "pictures/a.png")}).outcome, platform::DialogOutcome::chosen);
  EXPECT_EQ(save({typeAndCheck(skins(), work / "out/bar")}).outcome, platform::DialogOutcome::chosen);
  EXPECT_EQ(open({typeAndCheck(work / "pictures", "b.png")}).path, (work / "pictures/b.png").string());
  EXPECT_EQ(save({typeAndCheck(work / "out", "again")}).path, (work / "out/again").string());
  EXPECT_EQ(keptSettings()->value("pictureFolder").toByteArray().toStdString(), (work / "pictures").string());
}

// A path of many folders and a name longer than a line: the box stays narrower than the screen and
// shows every character, the breaks put in between lines only.
TEST_F(RealDialogs, MessageBoxWrapsALongPathInsideTheScreen) {
  std::string path;
  for (int i = 0; i < 40; ++i) path += "/folder-number-" + std::to_string(i);
  path += "/" + std::string(250, 'n') + ".png";
  const std::string text = "Could not save the strip to \"" + path + "\".\nPermission denied.";
  const auto withoutBreaks = [](QString lines) { return lines.remove('\n').toStdString(); };
  int boxWidth = 0, screenWidth = 0;
  std::string shown;
  withSteps({{true, [&](QWidget* widget) {
               auto* box = static_cast<QMessageBox*>(widget);
               const QLabel* label = box->findChild<QLabel*>("qt_msgbox_label");
               ASSERT_NE(label, nullptr);
               boxWidth = box->frameGeometry().width(), screenWidth = box->screen()->availableGeometry().width();
               shown = withoutBreaks(box->text());
               EXPECT_LE(label->sizeHint().width(), label->width()) << "the label cuts its text";
               EXPECT_LE(label->sizeHint().height(), label->height()) << "the label cuts its text";
               pressReturn(box);
             }}},
            [&] {
              platform::showMessage("Save ", text);
              return 0;
            });
  EXPECT_GT(boxWidth, 0);
  EXPECT_LT(boxWidth, screenWidth);
  EXPECT_EQ(shown, withoutBreaks(QString::fromStdString(text)));
}

TEST_F(RealDialogs, MessageBoxShowsPlainTextOnTheMainWindow) {
  QString title, text;
  QWidget* owner = nullptr;
  Qt::TextFormat format = Qt::AutoText;
  withSteps({{true, [&](QWidget* widget) {
               auto* box = static_cast<QMessageBox*>(widget);
               title = box->windowTitle(), text = box->text(), owner = box->parentWidget(), format = box->textFormat();
               EXPECT_EQ(box->standardButtons(), QMessageBox::Ok);
               pressReturn(box);
             }}},
            [] {
              platform::showMessage("Save ", "Could not save the strip to \"<b>x</b>\".\nPermission denied.");
              return 0;
            });
  EXPECT_EQ(title, "Save ");
  EXPECT_EQ(text, "Could not save the strip to \"<b>x</b>\".\nPermission denied.");
  EXPECT_EQ(owner, mainWindow());
  EXPECT_EQ(format, Qt::PlainText);
}

}  // namespace
