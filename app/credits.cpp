// The credits window shown for a moment as the program ends: a borderless black window with three
// red labels, drawn once and then held still while the thread sleeps. Its window and fonts are
// released by the program's release steps, not here.
#include "app/credits.h"

#include "platform/fonts_labels.h"
#include "platform/windows.h"
#include "strip/toolbar.h"

namespace {

constexpr int smallFont = 1;
constexpr int largeFont = 2;
constexpr RgbColor creditsRed = 0x0000FF;
constexpr int pauseMilliseconds = 1100;

struct CreditsLabel {
  int left, top, width, height;
  const char* text;
  int font;
};

// The box of label 2 reaches 5 pixels below the window; the window cuts it.
constexpr CreditsLabel creditsLabels[] = {
    {5, 5, 155, 30, "Coded by...", smallFont},
    {110, 50, 195, 95, "orvak", largeFont},
    {345, 175, 80, 30, " ferrocode", smallFont},
};

void createCreditsLabels() {
  int number = 0;
  for (const CreditsLabel& label : creditsLabels) {
    platform::createLabel(number, label.left, label.top, label.width, label.height, label.text);
    platform::setLabelColour(number, platform::LabelColour::text, creditsRed);
    platform::setLabelColour(number, platform::LabelColour::background, black);
    platform::setLabelFont(number, label.font);
    ++number;
  }
}

}  // namespace

int showCredits() {
  platform::loadFont(smallFont, "Comic Sans MS", 12, platform::FontWeight::bold);
  platform::loadFont(largeFont, "Comic Sans MS", 50, platform::FontWeight::bold);
  if (!platform::openWindow(creditsWindowNumber, 0, 0, 439, 200, "signature", platform::WindowStyle::borderless))
    return 0;
  if (!platform::selectLabelParent(creditsWindowNumber)) return 0;
  platform::setWindowBackground(creditsWindowNumber, black);
  createCreditsLabels();
  platform::drawWindowsNow();
  platform::sleepMilliseconds(pauseMilliseconds);
  return 0;
}
