// Imports pictures through the real open dialog again and again, the files given in turn, on
// whatever display is at hand (QT_QPA_PLATFORM=offscreen will do), answering each dialog by typing
// the path into its name field, and prints the process's resident memory every 100 imports, to
// show whether the window's memory stays flat over a long session. Prints; tests nothing.
#include <QApplication>
#include <QFileDialog>
#include <QLineEdit>
#include <QMessageBox>
#include <QTimer>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <string>

#include "app/program.h"
#include "strip/import_dialog.h"

namespace {

double residentMiB() {
  std::ifstream status("/proc/self/status");
  for (std::string line; std::getline(status, line);)
    if (line.rfind("VmRSS:", 0) == 0) return std::stod(line.substr(6)) / 1024.0;
  return 0;
}

QString nextPicture;  // the path for the next open dialog, "" once typed

// Every millisecond while the dialogs run: types the path into the open dialog and accepts it, and
// closes the box that says why a file did not load.
void answerModalWindows() {
  QWidget* modal = QApplication::activeModalWidget();
  if (auto* box = qobject_cast<QMessageBox*>(modal)) return box->done(QMessageBox::Ok);
  auto* dialog = qobject_cast<QFileDialog*>(modal);
  QLineEdit* name = dialog ? dialog->findChild<QLineEdit*>("fileNameEdit") : nullptr;
  if (!name || nextPicture.isEmpty()) return;
  name->setText(nextPicture);
  nextPicture.clear();
  QMetaObject::invokeMethod(dialog, "accept");
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 3) {
    std::fprintf(stderr, "usage: dialog-imports COUNT PICTURE...\n");
    return 2;
  }
  const int count = std::atoi(argv[1]);
  std::string whyNot;
  if (!startProgram(whyNot)) {
    std::fprintf(stderr, "dialog-imports: %s\n", whyNot.c_str());
    return 1;
  }
  runFrame();
  QTimer answering;
  QObject::connect(&answering, &QTimer::timeout, answerModalWindows);
  answering.start(1);
  std::printf("imports 0: %.1f MiB\n", residentMiB());
  for (int i = 1; i <= count; ++i) {
    nextPicture = QString::fromLocal8Bit(argv[2 + (i - 1) % (argc - 2)]);
    importPictureIntoSlot();
    runFrame();
    if (i % 100 == 0) std::printf("imports %d: %.1f MiB\n", i, residentMiB());
    std::fflush(stdout);
  }
  stopProgram();
  return 0;
}
