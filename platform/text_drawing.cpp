// Text drawn through QPainter straight into the plain samples of the pass's target.
#include "platform/text_drawing.h"

#include <QFontMetrics>
#include <QImage>
#include <QPainter>

#include "platform/internal/drawing_pass.h"
#include "platform/internal/frame_fonts.h"
#include "platform/internal/qt_images.h"

namespace platform {

void drawText(int x, int y, const std::string& text) {
  PlainImage* target = drawingPass().image;
  if (!target) return;
  QImage image = paintableImage(*target);
  const QString line = QString::fromStdString(text);
  const QFont font = frameTextFont();
  const QFontMetrics metrics(font);
  // Declared after the image so that it is destroyed first; a painter must not outlive what it
  // paints on.
  QPainter painter(&image);
  painter.setFont(font);
  // Covers this text's width only, so the tail of a longer earlier text stays.
  painter.fillRect(x, y, metrics.horizontalAdvance(line), metrics.height(), Qt::white);
  painter.setPen(Qt::black);
  // QPainter takes the baseline, not the top: y 10 with an ascent of 12 gives 22.
  painter.drawText(x, y + metrics.ascent(), line);
}

}  // namespace platform
