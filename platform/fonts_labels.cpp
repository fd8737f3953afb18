// Fonts by number as QFonts sized in pixels as at 96 dpi, and static text labels by number as
// QLabels on a window, enlarged with their fonts by the window scale. The labels belong to their
// window and go with it; this file only keeps guarded pointers to them. Under a Qt factor other
// than 1 the window draws its labels, in screen pixels, as they are drawn at a factor of 1.
#include "platform/fonts_labels.h"

#include <QApplication>
#include <QFontMetrics>
#include <QImage>
#include <QLabel>
#include <QPainter>
#include <QPointer>
#include <QScreen>
#include <QWidget>
#include <cmath>
#include <map>

#include "platform/internal/frame_fonts.h"
#include "platform/internal/qt_images.h"
#include "platform/internal/screen_scale.h"
#include "platform/internal/window_widgets.h"

namespace platform {
namespace {

// A label's box and font in logical pixels under a fractional Qt factor fall between screen pixels
// (5 program pixels are 3.33 logical ones at 144 dpi), and Qt draws glyphs at another size than a
// font of the scaled size: there the label keeps its text, which assistive technology reads, and
// its window draws it (paintLabelsOf).
class ProgramLabel : public QLabel {
 public:
  ProgramLabel(const QString& text, QWidget* parent, const QRect& box) : QLabel(text, parent), box_(box) {}
  const QRect& box() const { return box_; }  // in program pixels
  QFont programFont;                          // as loaded, in program pixels; unset: Qt's default

  static bool drawnByWindow() {
    const QScreen* screen = QGuiApplication::primaryScreen();
    return screen && screen->devicePixelRatio() != 1;
  }

 protected:
  void paintEvent(QPaintEvent* event) override {
    if (!drawnByWindow()) QLabel::paintEvent(event);
  }

 private:
  QRect box_;
};

struct FontsLabelsState {
  std::map<int, QFont> fonts;
  std::map<int, QPointer<ProgramLabel>> labels;
  QPointer<QWidget> labelParent;
};

// Never destroyed: Qt objects must not outlive the application in static destructors at exit.
FontsLabelsState& state() {
  static FontsLabelsState* fontsLabelsState = new FontsLabelsState;
  return *fontsLabelsState;
}

ProgramLabel* labelFor(int number) {
  auto found = state().labels.find(number);
  return found == state().labels.end() ? nullptr : found->second.data();
}

// Under a Qt factor other than 1 Qt drops font hinting; the program's own pixels are drawn as at
// 96 dpi, with the light hinting fontconfig gives by default there.
QFont hintedAsAt96Dpi(QFont font) {
  const QScreen* screen = QGuiApplication::primaryScreen();
  if (screen && screen->devicePixelRatio() != 1) font.setHintingPreference(QFont::PreferVerticalHinting);
  return font;
}

// The size in logical pixels, which under a fractional Qt factor is no whole number: then as
// points, which Qt keeps fractional (a logical pixel is 3/4 point, as at 96 dpi).
QFont scaledForWindow(QFont font) {
  const double logicalPixels = font.pixelSize() * logicalPixelsPerProgramPixel();
  if (logicalPixels == std::round(logicalPixels))
    font.setPixelSize(static_cast<int>(logicalPixels));
  else
    font.setPointSizeF(logicalPixels * 72.0 / 96.0);
  return hintedAsAt96Dpi(font);
}

}  // namespace

int pixelsAt96Dpi(double points) { return static_cast<int>(std::lround(points * 96.0 / 72.0)); }

// A desktop font given in pixels keeps its size.
QFont frameTextFont() {
  QFont font = QApplication::font();
  if (font.pointSizeF() > 0) font.setPixelSize(pixelsAt96Dpi(font.pointSizeF()));
  return hintedAsAt96Dpi(font);
}

void prepareFrameTextFont() { QFontMetrics(frameTextFont()).height(); }

bool loadFont(int number, const std::string& typeface, int points, FontWeight weight) {
  if (points <= 0) return false;
  // The pixel size is the em height, internal leading excluded.
  QFont font(QString::fromStdString(typeface));
  font.setPixelSize(pixelsAt96Dpi(points));
  font.setWeight(weight == FontWeight::bold ? QFont::Bold : QFont::Normal);
  font.setItalic(false);
  font.setUnderline(false);
  font.setStrikeOut(false);
  state().fonts[number] = font;
  return true;
}

bool selectLabelParent(int windowNumber) {
  QWidget* window = windowWidget(windowNumber);
  if (!window) return false;
  state().labelParent = window;
  return true;
}

// Plain text, so "<" or "&" stay letters. Word wrap breaks only at spaces; a longer word runs on
// past the right edge, where the label's own clipping cuts it.
void createLabel(int number, int left, int top, int width, int height, const std::string& text) {
  QWidget* parent = state().labelParent.data();
  if (!parent) return;
  auto* label = new ProgramLabel(QString::fromStdString(text), parent, QRect(left, top, width, height));
  label->setTextFormat(Qt::PlainText);
  label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
  label->setWordWrap(true);
  // A label its window draws leaves the window's drawing to show through.
  label->setAutoFillBackground(!ProgramLabel::drawnByWindow());
  const double scale = logicalPixelsPerProgramPixel();
  label->setGeometry(QRectF(left * scale, top * scale, width * scale, height * scale).toRect());
  label->show();
  if (QLabel* previous = labelFor(number)) delete previous;
  state().labels[number] = label;
}

void setLabelColour(int number, LabelColour which, RgbColor rgb) {
  QLabel* label = labelFor(number);
  if (!label) return;
  QPalette palette = label->palette();
  palette.setColor(which == LabelColour::text ? QPalette::WindowText : QPalette::Window, colourOf(rgb));
  label->setPalette(palette);
}

// A font that was never loaded leaves the label in the default font.
void setLabelFont(int labelNumber, int fontNumber) {
  ProgramLabel* label = labelFor(labelNumber);
  auto font = state().fonts.find(fontNumber);
  if (!label || font == state().fonts.end()) return;
  label->programFont = font->second;
  label->setFont(scaledForWindow(font->second));
}

// Each label as a label of the scaled box and font draws itself at a factor of 1, into an image
// of the window's screen pixels, which is then drawn one to one.
void paintLabelsOf(QWidget& window, QPainter& painter) {
  if (!ProgramLabel::drawnByWindow() || window.findChildren<ProgramLabel*>().isEmpty()) return;
  const double screenPixelsPerLogical = window.devicePixelRatio();
  QImage screenPixels((QSizeF(window.size()) * screenPixelsPerLogical).toSize(), QImage::Format_RGB32);
  screenPixels.fill(window.palette().color(QPalette::Window));
  const int scale = windowScale();
  for (const auto& [number, label] : state().labels) {
    if (!label || label->parentWidget() != &window) continue;
    QLabel twin(label->text());
    twin.setTextFormat(label->textFormat());
    twin.setAlignment(label->alignment());
    twin.setWordWrap(label->wordWrap());
    twin.setAutoFillBackground(true);
    twin.setPalette(label->palette());
    if (label->programFont.pixelSize() > 0) {
      QFont font = label->programFont;
      font.setPixelSize(font.pixelSize() * scale);
      twin.setFont(hintedAsAt96Dpi(font));
    }
    twin.resize(label->box().size() * scale);
    twin.render(&screenPixels, label->box().topLeft() * scale);
  }
  painter.save();
  painter.scale(1 / screenPixelsPerLogical, 1 / screenPixelsPerLogical);
  painter.drawImage(QPoint(0, 0), screenPixels);
  painter.restore();
}

// The last release step: the labels went with their windows just before, so only their numbers
// are forgotten here.
void releaseFonts() {
  FontsLabelsState& fontsLabels = state();
  fontsLabels.fonts.clear();
  fontsLabels.labels.clear();
  fontsLabels.labelParent = nullptr;
}

}  // namespace platform
