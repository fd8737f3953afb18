// A test-only drag source for the real-X drop test: a small window titled "Drag source" that, on a
// mouse press, starts a drag carrying the files named on its command line as file URLs.
// It prints "dropped" or "refused" when the drag ends, then "finished" once the target has read the
// files, so the test can tell the drop was taken and when the source may go.
#include <QApplication>
#include <QDrag>
#include <QFileInfo>
#include <QMimeData>
#include <QMouseEvent>
#include <QUrl>
#include <QWidget>
#include <cstdio>

namespace {

void report(const char* what) {
  std::printf("%s\n", what);
  std::fflush(stdout);
}

class DragSource : public QWidget {
 public:
  explicit DragSource(QList<QUrl> urls) : urls_(std::move(urls)) {
    setWindowTitle("Drag source");
    setFixedSize(120, 60);
  }

 protected:
  void mousePressEvent(QMouseEvent*) override {
    auto* data = new QMimeData;
    data->setUrls(urls_);
    // On the heap and never deleted here: the target asks for the data after exec returns, and Qt
    // deletes the drag once the target has finished with it, which is when the test may go on.
    auto* drag = new QDrag(this);
    drag->setMimeData(data);
    connect(drag, &QObject::destroyed, [] { report("finished"); });
    const Qt::DropAction action = drag->exec(Qt::CopyAction);
    report(action == Qt::IgnoreAction ? "refused" : "dropped");
  }

 private:
  QList<QUrl> urls_;
};

}  // namespace

int main(int argc, char** argv) {
  QApplication application(argc, argv);
  QList<QUrl> urls;
  for (const QString& path : application.arguments().mid(1))
    urls.append(QUrl::fromLocalFile(QFileInfo(path).absoluteFilePath()));
  DragSource source(urls);
  source.move(0, 0);
  source.show();
  return application.exec();
}
