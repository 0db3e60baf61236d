// The matrix window on the Qt backend: its client area as the user sees it,
// with the rules, the red numbers, the cells and the inverted current cell.

#include "matrix/matrix_window.h"

#include <gtest/gtest.h>

#include <memory>

#include "matrix/matrix_edit.h"
#include "platform/ui/window.h"
#include "shell/state.h"

namespace {

unsigned PixelAt(const ui::Image& image, int x, int y) {
    return image.pixels[static_cast<std::size_t>(y * image.width + x)] & 0xFFFFFFu;
}

// Whether some pixel of the rectangle has this colour.
bool AnyPixel(const ui::Image& image, const ui::Rect& rect, unsigned rgb) {
    for (int y = rect.y; y < rect.y + rect.height; ++y)
        for (int x = rect.x; x < rect.x + rect.width; ++x)
            if (PixelAt(image, x, y) == rgb) return true;
    return false;
}

TEST(MatrixWindowQt, PaintsTheGridWithTheInvertedCurrentCell) {
    auto state = std::make_unique<rtx::State>();
    rtx::StoreGridValue(state->matrix, 1, 1, 2.5);
    rtx::StoreGridValue(state->matrix, 2, 2, -1);
    state->matrixCursor.cursorRow = 2;
    state->matrixCursor.cursorColumn = 2;
    ui::Window* window = rtx::CreateMatrixWindow(*state);
    ASSERT_NE(window, nullptr);
    const ui::Image image = window->CaptureClient();
    ASSERT_GT(image.width, 400);
    EXPECT_EQ(PixelAt(image, 30, 30), 0xFFFFFFu) << "white background";
    EXPECT_EQ(PixelAt(image, 50, 120), 0x000000u) << "the rule left of column 1";
    EXPECT_EQ(PixelAt(image, 300, 106), 0x000000u) << "the rule below row 3";
    EXPECT_TRUE(AnyPixel(image, {135, 50, 8, 16}, 0xFF0000u)) << "the red number of column 1";
    EXPECT_TRUE(AnyPixel(image, {22, 70, 8, 16}, 0xFF0000u)) << "the red number of row 1";
    EXPECT_TRUE(AnyPixel(image, {56, 70, 160, 16}, 0x000060u)) << "the dark blue text of A[1,1]";
    // The current cell A[2,2]: 172 x 17 from (227, 88), white turned black.
    EXPECT_EQ(PixelAt(image, 230, 90), 0x000000u);
    EXPECT_EQ(PixelAt(image, 397, 103), 0x000000u);
    EXPECT_EQ(PixelAt(image, 230, 70), 0xFFFFFFu) << "A[1,2] is not current";
    window->Destroy();
}

}  // namespace
