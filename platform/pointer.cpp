// The pointer on the main window: clicks kept in order until the frame loop takes them, and the
// tooltip areas, both in frame pixels.
#include "platform/pointer.h"

#include <QHelpEvent>
#include <QMouseEvent>
#include <QRect>
#include <QToolTip>
#include <QWidget>
#include <deque>
#include <vector>

#include "platform/internal/screen_scale.h"
#include "platform/internal/window_pointer.h"

namespace platform {
namespace {

struct PointerTip {
  QRect area;  // in frame pixels
  QString text;
};

struct PointerState {
  std::deque<Click> clicks;
  std::vector<PointerTip> tips;
};

PointerState& state() {
  static PointerState* pointerState = new PointerState;  // holds QStrings: never destroyed
  return *pointerState;
}

const PointerTip* tipAt(const QPoint& framePoint) {
  for (const PointerTip& tip : state().tips)
    if (tip.area.contains(framePoint)) return &tip;
  return nullptr;
}

QPoint framePointOf(const QPointF& windowPosition) {
  return {framePixelOf(windowPosition.x()), framePixelOf(windowPosition.y())};
}

}  // namespace

bool takeMousePress(const QMouseEvent& event) {
  if (event.button() != Qt::LeftButton) return false;
  const QPoint at = framePointOf(event.position());
  state().clicks.push_back({at.x(), at.y(), event.type() == QEvent::MouseButtonDblClick});
  return true;
}

// The tooltip stays while the pointer is inside the area it belongs to, in window pixels.
void showPointerTip(const QHelpEvent& event, QWidget& window) {
  const PointerTip* tip = tipAt(framePointOf(event.pos()));
  if (!tip) return QToolTip::hideText();
  const double scale = logicalPixelsPerProgramPixel();
  const QRect shownArea = QRectF(QPointF(tip->area.topLeft()) * scale, QSizeF(tip->area.size()) * scale).toRect();
  QToolTip::showText(event.globalPos(), tip->text, &window, shownArea);
}

bool takeClick(Click& click) {
  if (state().clicks.empty()) return false;
  click = state().clicks.front();
  state().clicks.pop_front();
  return true;
}

void addPointerTip(int x, int y, int width, int height, const std::string& text) {
  state().tips.push_back({QRect(x, y, width, height), QString::fromStdString(text)});
}

}  // namespace platform
