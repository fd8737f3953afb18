// The main of the tests that run the program: Qt's headless platform with a 1024x768 screen at
// 96 dpi, so that sizes, positions and font heights are known.
#include <gtest/gtest.h>
#include <QtGlobal>

int main(int argc, char** argv) {
  qputenv("QT_QPA_PLATFORM", "offscreen:configfile=" VANTREL_OFFSCREEN_CONFIG);
  testing::InitGoogleTest(&argc, argv);
  return RUN_ALL_TESTS();
}
