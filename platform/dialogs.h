// Modal file dialogs and message boxes owned by the main window, which keeps repainting from its
// buffer while they are open and gets activation back when they close.
#pragma once

#include <functional>
#include <string>

namespace platform {

enum class DialogOutcome {
  chosen,  // path holds the chosen file's full path, as the system's bytes
  cancelled,
};

struct DialogResult {
  DialogOutcome outcome = DialogOutcome::cancelled;
  std::string path;
};

// The filter is "Description|pattern;pattern", a single filter, preselected by index 0. The
// default file is split into the start folder and the initial name at its last backslash (a
// Windows folder, looked up inside the Wine prefix), or at its last '/' when it begins with one.
// The open dialog starts in the folder of the picture chosen last (in this run, else in the last
// run), the save dialog in the folder chosen last in this run; else in the default folder, else in
// the current folder. Paths are bytes throughout: a default file whose name is not UTF-8 comes back
// as its own bytes, and a name the dialog cannot give back exactly is refused in the dialog.
DialogResult showOpenDialog(const std::string& title, const std::string& defaultFile, const std::string& filter,
                            int filterIndex);
DialogResult showSaveDialog(const std::string& title, const std::string& defaultFile, const std::string& filter,
                            int filterIndex);

// A modal message with an OK button.
void showMessage(const std::string& title, const std::string& text);

enum class DialogKind { open, save };

// What tests see of a dialog, and how they answer it without a display.
struct DialogRequest {
  DialogKind kind = DialogKind::open;
  std::string title;
  std::string folder;       // where the dialog opens, as bytes
  std::string initialName;  // the name field's starting text
  std::string filterName;   // "Images"
  std::string patterns;     // the filter's patterns, space-separated: "*.png *.jpeg *.tga ..."
};
void answerDialogsForTesting(std::function<DialogResult(const DialogRequest&)> answer);
void answerMessagesForTesting(std::function<void(const std::string& title, const std::string& text)> answer);
// Forgets this run's folders; the open dialog reads the last run's from the settings again.
void forgetDialogFoldersForTesting();

}  // namespace platform
