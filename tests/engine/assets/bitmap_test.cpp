/*
 * Checks that a bitmap comes back from PNG pixel for pixel, and that broken data or an unwritable
 * path is answered with an empty or false result.
 */
#include "engine/assets/bitmap.h"

#include <gtest/gtest.h>

namespace gleanwick {
namespace {

TEST(Bitmap, SurvivesPngAndRefusesWhatIsBroken) {
    Bitmap original(3, 2, {10, 20, 30, 40});
    original.At(2, 0) = {255, 0, 0, 255};
    const std::string png = original.EncodePng();

    const std::optional<Bitmap> decoded = Bitmap::Decode(png);
    ASSERT_TRUE(decoded);
    EXPECT_EQ(decoded->Width(), 3);
    EXPECT_TRUE(std::ranges::equal(decoded->Pixels(), original.Pixels()));

    EXPECT_FALSE(Bitmap::Decode(""));
    EXPECT_FALSE(Bitmap::Decode(png.substr(0, png.size() / 2)));
    // A width of 9000 does not come back, though the picture is only one pixel high.
    EXPECT_FALSE(Bitmap::Decode(Bitmap(9000, 1).EncodePng()));
    EXPECT_FALSE(original.SavePng("/dev/null/photo.png"));
}

} // namespace
} // namespace gleanwick
