// The modal windows' watcher: a timer that looks for the active modal window every 5 ms.
#include "support/dialog_steps.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QDialog>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMessageBox>
#include <QTimer>
#include <memory>

namespace testing_support {

// Feeds a queue of steps to modal windows from a chain of 5 ms single-shot timers, which go on
// firing inside a dialog's own event loop while the test is blocked in it. Each check queues the
// next one, then lets the front step act if the window is of its kind. The watch and the pending
// timer share the script, so a timer that fires after the watch is gone still reads valid state
// and stops at finished.
struct ModalWatch::Script {
  std::deque<ModalStep> steps;
  bool finished = false;
  // Counted over the whole watch, not per step: 2000 checks 5 ms apart make about ten seconds.
  int checksLeft = 2000;
};

namespace {

void closeModalWindows(const char* why) {
  ADD_FAILURE() << why;
  while (QWidget* modal = QApplication::activeModalWidget()) static_cast<QDialog*>(modal)->reject();
}

}  // namespace

ModalWatch::ModalWatch(std::deque<ModalStep> steps) : script_(std::make_shared<Script>()) {
  script_->steps = std::move(steps);
  checkSoon(script_);
}

bool ModalWatch::stopWatching() {
  script_->finished = true;
  return script_->steps.empty();
}

void ModalWatch::checkSoon(std::shared_ptr<Script> script) {
  QTimer::singleShot(5, [script] {
    if (script->finished) return;
    checkSoon(script);
    QWidget* modal = QApplication::activeModalWidget();
    if (--script->checksLeft == 0) return closeModalWindows("a dialog step waited ten seconds");
    if (!modal) return;
    if (script->steps.empty()) return closeModalWindows("a modal window that no step expects");
    if ((qobject_cast<QMessageBox*>(modal) != nullptr) != script->steps.front().onMessageBox) return;
    // Taken off the queue before it acts, since a check running in a nested loop reads the next
    // front.
    ModalStep step = script->steps.front();
    script->steps.pop_front();
    step.act(modal);
  });
}

void pressReturn(QWidget* widget) {
  QKeyEvent press(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
  QCoreApplication::sendEvent(widget, &press);
}

ModalStep typeAndReturn(const QString& text) {
  return {false, [text](QWidget* dialog) {
            QLineEdit* name = dialog->findChild<QLineEdit*>("fileNameEdit");
            ASSERT_NE(name, nullptr);
            name->setText(text);
            pressReturn(name);
          }};
}

ModalStep cancelDialog() {
  return {false, [](QWidget* dialog) { static_cast<QDialog*>(dialog)->reject(); }};
}

}  // namespace testing_support
