// The main of the tests that run the program: Qt's headless platform with a 1024x768 screen at
// 96 dpi, so that sizes, positions and font heights are known.
#include <gtest/gtest.h>
#include <QByteArray>
#include <QString>

namespace {

QtMessageHandler defaultMessages = nullptr;

// The headless platform cannot raise windows and says so at every activation.
void dropRaiseWarnings(QtMsgType type, const QMessageLogContext& context, const QString& message) {
  if (!message.contains(QLatin1String("does not support raise()"))) defaultMessages(type, context, message);
}

}  // namespace

int main(int argc, char** argv) {
  defaultMessages = qInstallMessageHandler(dropRaiseWarnings);
  qputenv("QT_QPA_PLATFORM", QByteArray("offscreen:configfile=" VANTREL_OFFSCREEN_CONFIG));
  testing::InitGoogleTest(&argc, argv);
  return RUN_ALL_TESTS();
}
