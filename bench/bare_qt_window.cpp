// The reference for the first frame: a bare Qt window of the main window's size (545x79), black,
// painted once with a white band where the program draws its help line, so that first-frame sees
// it. No icon, no text, no centring: what any Qt program pays to show a window. Runs until ended.
#include <QApplication>
#include <QPainter>
#include <QWidget>

namespace {

class BareWindow final : public QWidget {
 protected:
  void paintEvent(QPaintEvent*) override {
    QPainter painter(this);
    painter.fillRect(rect(), Qt::black);
    painter.fillRect(0, 0, width(), 16, Qt::white);
  }
};

}  // namespace

int main(int argc, char** argv) {
  QApplication application(argc, argv);
  BareWindow window;
  window.setFixedSize(545, 79);
  window.show();
  return application.exec();
}
