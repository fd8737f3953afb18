// The credits window on a 1024x768 screen at 96 dpi: its place, size and frame, its three labels
// (box, text, colours, font), the pixels that reached the screen, and the pause. Also how a label
// breaks and cuts its text.
#include <gtest/gtest.h>

#include <QApplication>
#include <QElapsedTimer>
#include <QFontInfo>
#include <QImage>
#include <QLabel>
#include <QPixmap>
#include <QPointer>
#include <QScreen>
#include <QWidget>
#include <cstdio>
#include <vector>

#include "app/credits.h"
#include "platform/fonts_labels.h"
#include "platform/windows.h"
#include "platform/internal/window_widgets.h"
#include "support/program_driver.h"

using namespace testing_support;

namespace {

const QColor red(255, 0, 0), black(0, 0, 0);

// What reached the offscreen screen for that window, not a fresh rendering of the widget.
QImage onScreen(QWidget* window) {
  // The fixed format gives every pixel an alpha of 255, so pixels can be compared directly with an
  // opaque colour such as red.rgb().
  return QGuiApplication::primaryScreen()->grabWindow(window->winId()).toImage().convertToFormat(QImage::Format_RGB32);
}

// The mask drops the alpha byte: an opaque black pixel reads 0xFF000000, not 0.
bool isBlack(QRgb pixel) { return (pixel & 0xFFFFFF) == 0; }
// Red text anti-aliased over black: any shade of red, never green or blue.
bool isRedOnBlack(QRgb pixel) { return qGreen(pixel) == 0 && qBlue(pixel) == 0; }

// The rectangle that holds every fully red pixel of a part of the picture; empty when there is none.
QRect inkIn(const QImage& picture, const QRect& area) {
  // Uniting a null rectangle with a pixel gives just that pixel, so the first hit needs no special
  // case. Paler, anti-aliased reds don't count. The area must lie inside the picture, so callers
  // clip or size it first.
  QRect ink;
  for (int y = area.top(); y <= area.bottom(); ++y)
    for (int x = area.left(); x <= area.right(); ++x)
      if (picture.pixel(x, y) == red.rgb()) ink |= QRect(x, y, 1, 1);
  return ink;
}

// The family fontconfig picks for a bold "Comic Sans MS", or empty when fc-match is missing.
QString fontconfigMatch() {
  // Without fc-match the shell still starts but prints nothing, its complaint being discarded, so
  // the result is empty just as when popen fails.
  FILE* pipe = popen("fc-match -f '%{family[0]}' 'Comic Sans MS:bold' 2>/dev/null", "r");
  if (!pipe) return {};
  char family[256] = {};
  const size_t length = fread(family, 1, sizeof family - 1, pipe);
  pclose(pipe);
  return QString::fromUtf8(family, static_cast<int>(length));
}

// The credits are shown once for the whole suite, and the tests only look at them. A test that
// changed the window or its labels would affect those that run after it.
class CreditsWindow : public testing::Test {
 protected:
  static void SetUpTestSuite() {
    resetProgram();
    QElapsedTimer timer;
    // The clock covers the whole call, drawing included, so the elapsed time gives the pause test
    // a lower bound only.
    timer.start();
    result = showCredits();
    pauseMilliseconds = timer.elapsed();
    window = platform::windowWidget(creditsWindowNumber);
  }

  // The match is exact, so the leading space of " ferrocode" counts. Returns null when no label
  // has the text.
  static QLabel* labelWithText(const QString& text) {
    for (QLabel* label : window->findChildren<QLabel*>())
      if (label->text() == text) return label;
    return nullptr;
  }

  // Starts at a value other than the expected 0, so a result that was never stored cannot pass.
  static inline int result = -1;
  static inline qint64 pauseMilliseconds = 0;
  // A QPointer turns null when the widget is deleted, which lets the tests assert that the window
  // still exists.
  static inline QPointer<QWidget> window;
};

struct LabelCase {
  const char* text;
  QRect box;
  // At 96 dpi a point is 96/72 pixels: 16 pixels are 12 points, and 67 is 50 points (66.67)
  // rounded.
  int fontPixels;
};

// Boxes are in window coordinates. The last one ends at 175 + 30 = 205, five rows below the
// 200-pixel window.
const LabelCase labelCases[] = {
    {"Coded by...", {5, 5, 155, 30}, 16},
    {"orvak", {110, 50, 195, 95}, 67},
    {" ferrocode", {345, 175, 80, 30}, 16},
};

TEST_F(CreditsWindow, IsCentredBorderlessAndInFrontOfTheStillVisibleMainWindow) {
  ASSERT_TRUE(window);
  EXPECT_EQ(result, 0);
  // Centred with halves rounded down: (1024 - 439) / 2 = 292 and (768 - 200) / 2 = 284.
  EXPECT_EQ(window->geometry(), QRect(292, 284, 439, 200));
  // Equal rectangles mean that no frame or title bar surrounds the contents.
  EXPECT_EQ(window->frameGeometry(), window->geometry());
  EXPECT_TRUE(window->windowFlags().testFlag(Qt::FramelessWindowHint));
  EXPECT_EQ(window->windowTitle(), "signature");
  EXPECT_EQ(window->parentWidget(), nullptr);
  EXPECT_TRUE(window->isVisible());
  EXPECT_TRUE(window->isActiveWindow());
  EXPECT_TRUE(mainWindow()->isVisible());
  EXPECT_FALSE(mainWindow()->isActiveWindow());
}

TEST_F(CreditsWindow, WaitsTheWholePauseAfterDrawing) { EXPECT_GE(pauseMilliseconds, 1100); }

TEST_F(CreditsWindow, HasExactlyTheThreeLabelsInTheirBoxesColoursAndFonts) {
  ASSERT_TRUE(window);
  EXPECT_EQ(window->findChildren<QLabel*>().size(), 3);
  for (const LabelCase& expected : labelCases) {
    SCOPED_TRACE(expected.text);
    QLabel* label = labelWithText(expected.text);
    ASSERT_NE(label, nullptr);
    EXPECT_EQ(label->geometry(), expected.box);
    EXPECT_TRUE(label->isVisible());
    EXPECT_EQ(label->palette().color(QPalette::WindowText), red);
    EXPECT_EQ(label->palette().color(QPalette::Window), black);
    EXPECT_TRUE(label->autoFillBackground());
    EXPECT_EQ(label->alignment(), Qt::AlignLeft | Qt::AlignTop);
    // QFontInfo describes the font Qt really found, where QFont would only repeat what was asked
    // for.
    const QFontInfo font(label->font());
    EXPECT_EQ(font.pixelSize(), expected.fontPixels);
    EXPECT_TRUE(font.bold());
    EXPECT_FALSE(font.italic());
  }
}

TEST_F(CreditsWindow, UsesTheTypefaceFontconfigMatchesForComicSans) {
  const QString matched = fontconfigMatch();
  if (matched.isEmpty()) GTEST_SKIP() << "fc-match is not installed";
  for (const LabelCase& expected : labelCases) {
    QLabel* label = labelWithText(expected.text);
    ASSERT_NE(label, nullptr);
    EXPECT_EQ(QFontInfo(label->font()).family(), matched) << expected.text;
  }
}

TEST_F(CreditsWindow, CutsTheLastLabelAtTheWindowsBottomEdge) {
  QLabel* label = labelWithText(" ferrocode");
  ASSERT_NE(label, nullptr);
  // The region is in the label's own coordinates: 200 - 175 = 25 of its 30 rows show.
  EXPECT_EQ(label->visibleRegion().boundingRect(), QRect(0, 0, 80, 25));
}

TEST_F(CreditsWindow, ShowsRedTextOnBlackAndBlackEverywhereElse) {
  ASSERT_TRUE(window);
  const QImage screen = onScreen(window);
  ASSERT_EQ(screen.size(), QSize(439, 200));
  // Counting first gives one failure with a total instead of one for each of the 87,800 pixels.
  int redOutside = 0, colouredInside = 0;
  for (int y = 0; y < screen.height(); ++y)
    for (int x = 0; x < screen.width(); ++x) {
      bool inLabel = false;
      for (const LabelCase& label : labelCases) inLabel = inLabel || label.box.contains(x, y);
      if (inLabel) colouredInside += isRedOnBlack(screen.pixel(x, y)) ? 0 : 1;
      else redOutside += isBlack(screen.pixel(x, y)) ? 0 : 1;
    }
  EXPECT_EQ(redOutside, 0) << "pixels outside the labels that are not black";
  EXPECT_EQ(colouredInside, 0) << "pixels inside the labels that are neither red nor black";
}

// The text starts at each box's top-left corner, in a size that matches its font.
TEST_F(CreditsWindow, DrawsEachLabelsTextFromItsTopLeftCorner) {
  ASSERT_TRUE(window);
  const QImage screen = onScreen(window);
  for (const LabelCase& label : labelCases) {
    SCOPED_TRACE(label.text);
    // Clipping keeps the scan of the last label inside the picture.
    const QRect ink = inkIn(screen, label.box & screen.rect());
    ASSERT_FALSE(ink.isEmpty());
    // The limits scale with the font: at 67 pixels the ink starts at most 22 rows down and 33
    // columns in, and is 33 to 67 rows high.
    EXPECT_LE(ink.top() - label.box.top(), label.fontPixels / 3);
    EXPECT_LE(ink.left() - label.box.left(), label.fontPixels / 2);
    EXPECT_GE(ink.height(), label.fontPixels / 2);
    EXPECT_LE(ink.height(), label.fontPixels);
  }
}

// A separate window, so that these labels leave the credits alone.
class LabelText : public testing::Test {
 protected:
  static constexpr int testWindow = 7, testFont = 7, testLabel = 7;

  void SetUp() override {
    resetProgram();
    // A fatal failure here keeps the test body from running without its window.
    ASSERT_TRUE(platform::openWindow(testWindow, 0, 0, 300, 100, "labels", platform::WindowStyle::borderless));
    ASSERT_TRUE(platform::selectLabelParent(testWindow));
    platform::setWindowBackground(testWindow, 0);
    ASSERT_TRUE(platform::loadFont(testFont, "DejaVu Sans", 12, platform::FontWeight::bold));
  }

  // The rows of ink the label shows: its lines, as runs of rows with red in them.
  static std::vector<QRect> linesOf(const QImage& screen, const QRect& box) {
    std::vector<QRect> lines;
    // Tells whether the row above had ink: ink in rows 12-20 and 26-34 gives two lines. The dot of
    // an "i" could count as a line of its own, so the texts in wrapCases have none.
    bool inLine = false;
    for (int y = box.top(); y <= box.bottom(); ++y) {
      const QRect ink = inkIn(screen, QRect(box.left(), y, box.width(), 1));
      if (!ink.isEmpty() && inLine) lines.back() |= ink;
      if (!ink.isEmpty() && !inLine) lines.push_back(ink);
      inLine = !ink.isEmpty();
    }
    return lines;
  }
};

struct WrapCase {
  const char* name;
  const char* text;
  int width;
  int lines;
  bool reachesRightEdge;
};

const WrapCase wrapCases[] = {
    {"fits on one line", "ab cd", 200, 1, false},
    {"breaks at the space", "abcd efgh", 60, 2, false},
    {"cuts a word wider than the box", "mmmmmmmmmmmmmmmmmmmm", 60, 1, true},
};

TEST_F(LabelText, BreaksAtSpacesAndCutsAWordWiderThanTheBox) {
  QWidget* window = platform::windowWidget(testWindow);
  for (const WrapCase& wrap : wrapCases) {
    SCOPED_TRACE(wrap.name);
    const QRect box(10, 10, wrap.width, 80);
    platform::createLabel(testLabel, box.left(), box.top(), box.width(), box.height(), wrap.text);
    // Red is the low byte here, so 0x0000FF is the pure red that inkIn looks for.
    platform::setLabelColour(testLabel, platform::LabelColour::text, 0x0000FF);
    platform::setLabelColour(testLabel, platform::LabelColour::background, 0);
    platform::setLabelFont(testLabel, testFont);
    // Must come before the grab, which reads the screen and not the widget.
    platform::drawWindowsNow();
    const QImage screen = onScreen(window);
    const std::vector<QRect> lines = linesOf(screen, box);
    EXPECT_EQ(static_cast<int>(lines.size()), wrap.lines);
    // The box grown by 10 on each side starts at 0,0 and is exactly as high as the window, so the
    // scan stays inside the picture. Any full red beyond the box would make the two rectangles
    // differ.
    EXPECT_EQ(inkIn(screen, box.adjusted(-10, -10, 10, 10)), inkIn(screen, box)) << "ink outside the box";
    ASSERT_FALSE(lines.empty());
    // right() is the last column inside the box, 69 for a width of 60. Only a word cut there has
    // ink in it.
    EXPECT_EQ(lines.front().right() == box.right(), wrap.reachesRightEdge);
  }
  EXPECT_EQ(window->findChildren<QLabel*>().size(), 1) << "a label made again under its number replaces it";
}

}  // namespace
