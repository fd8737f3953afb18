// Drives the real file dialogs and message boxes under the headless platform as a user would:
// steps that act on each modal window as it comes up (a name typed into the dialog's name field
// and Return pressed), run from inside the dialog's own loop, with a time limit.
#pragma once

#include <gtest/gtest.h>

#include <QString>
#include <deque>
#include <functional>
#include <memory>

class QWidget;

namespace testing_support {

// A step waits for a modal window of its kind, then acts on it.
struct ModalStep {
  bool onMessageBox;  // else on the file dialog
  std::function<void(QWidget*)> act;
};

void pressReturn(QWidget* widget);
ModalStep typeAndReturn(const QString& text);
ModalStep cancelDialog();

// Watches the modal windows until stopWatching: runs each step on its window, and fails the test
// and closes the windows when one comes up that no step expects, or a step waits ten seconds.
// False when steps were left that never ran.
class ModalWatch {
 public:
  explicit ModalWatch(std::deque<ModalStep> steps);
  bool stopWatching();

 private:
  struct Script;
  // The next check is queued before a step acts, since acting may open a nested modal window.
  static void checkSoon(std::shared_ptr<Script> script);
  std::shared_ptr<Script> script_;
};

// Runs the dialog (or message) with the steps acting on what comes up.
template <typename Show>
auto withSteps(std::deque<ModalStep> steps, Show show) {
  ModalWatch watch(std::move(steps));
  auto result = show();
  EXPECT_TRUE(watch.stopWatching()) << "dialog steps never ran";
  return result;
}

}  // namespace testing_support
