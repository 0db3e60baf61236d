#include "platform/script/recording_painter.h"

#include <algorithm>

#include "shell/text_routines.h"

namespace ui::script {

void RecordingPainter::DrawText(Point topLeft, std::string_view text) {
    texts_.push_back({topLeft, std::string(text)});
}

Size RecordingPainter::TextExtent(std::string_view text) {
    const int height = std::max(font_.height, 1);
    const int width = font_.width > 0 ? font_.width : std::max(height / 2, 1);
    const auto chars = static_cast<long long>(rtx::CharCount(text));
    const long long extent = std::min<long long>(chars * width, 1 << 30);
    return {static_cast<int>(extent), height};
}

}  // namespace ui::script
