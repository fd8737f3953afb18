// The window scale chosen from the desktop's settings: Qt's two variables first, then GDK_SCALE,
// then the font dpi; a fractional factor rounded down, nonsense skipped, never below 1.
#include <gtest/gtest.h>

#include "platform/internal/screen_scale.h"

namespace {

// One row of the table: the settings handed to scaleFor and the whole-number scale expected back.
struct ScaleCase {
  // Becomes the test's name suffix, so it must be unique and hold only letters, digits or
  // underscores.
  const char* name;
  // Rows name just the fields they set, in declaration order as C++20 requires; the others keep
  // their defaults.
  platform::ScaleSettings settings;
  int scale;
};
// GoogleTest finds this by argument-dependent lookup, so it must stay in ScaleCase's namespace;
// without it a failing row prints as raw bytes.
void PrintTo(const ScaleCase& row, std::ostream* out) { *out << row.name; }

class WindowScale : public ::testing::TestWithParam<ScaleCase> {};

TEST_P(WindowScale, ComesFromTheFirstUsableSetting) { EXPECT_EQ(platform::scaleFor(GetParam().settings), GetParam().scale); }

// Rows setting two fields pin the precedence. A usable factor ends the search even when it rounds
// to 1: "1.5" for the screens gives 1 although GDK_SCALE is 3. A factor of "0.5" is passed over
// instead, so GDK_SCALE "2" decides. Dpi counts in steps of 96: 191.9 / 96 is just under 2 and
// gives 1, while 72 / 96 = 0.75 is raised to 1.
INSTANTIATE_TEST_SUITE_P(
    Table, WindowScale,
    ::testing::Values(ScaleCase{"Nothing", {}, 1},
                      ScaleCase{"FontDpi192", {.fontDpi = 192}, 2},
                      ScaleCase{"FontDpi144", {.fontDpi = 144}, 1},
                      ScaleCase{"FontDpi191", {.fontDpi = 191.9}, 1},
                      ScaleCase{"FontDpi288", {.fontDpi = 288}, 3},
                      ScaleCase{"FontDpi72", {.fontDpi = 72}, 1},
                      ScaleCase{"QtFactorBeforeDpi", {.qtScaleFactor = "3", .fontDpi = 192}, 3},
                      ScaleCase{"QtFactorOneBeatsDpi", {.qtScaleFactor = "1", .fontDpi = 192}, 1},
                      ScaleCase{"QtFactorRoundedDown", {.qtScaleFactor = "2.75"}, 2},
                      ScaleCase{"QtFactorWithSpaces", {.qtScaleFactor = " 2 "}, 2},
                      ScaleCase{"QtFactorBelowOneSkipped", {.qtScaleFactor = "0.5", .gdkScale = "2"}, 2},
                      ScaleCase{"QtFactorNonsenseSkipped", {.qtScaleFactor = "big", .fontDpi = 192}, 2},
                      ScaleCase{"QtFactorBeforeScreens", {.qtScaleFactor = "2", .qtScreenScaleFactors = "3"}, 2},
                      ScaleCase{"ScreenFactorAlone", {.qtScreenScaleFactors = "2"}, 2},
                      ScaleCase{"ScreenFactorsFirstScreen", {.qtScreenScaleFactors = "3;1"}, 3},
                      ScaleCase{"ScreenFactorsNamed", {.qtScreenScaleFactors = "DP-1=2;HDMI-1=1"}, 2},
                      ScaleCase{"ScreenFactorsBeforeGdk", {.qtScreenScaleFactors = "1.5", .gdkScale = "3"}, 1},
                      ScaleCase{"GdkBeforeDpi", {.gdkScale = "2", .fontDpi = 96}, 2},
                      ScaleCase{"GdkNonsenseSkipped", {.gdkScale = "x", .fontDpi = 192}, 2},
                      ScaleCase{"GdkZeroSkipped", {.gdkScale = "0", .fontDpi = 288}, 3}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
