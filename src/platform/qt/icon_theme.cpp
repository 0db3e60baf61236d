#include "platform/qt/icon_theme.h"

#include <QGuiApplication>
#include <filesystem>
#include <memory>

#include "platform/qt/picture_export.h"
#include "platform/qt/picture_renderer.h"
#include "text/safe_save.h"

namespace ui::qt {

namespace {

namespace fs = std::filesystem;

// The scalable icon's nominal size; the drawing itself is vector shapes.
constexpr int kScalableSize = 256;

bool SaveIconFile(const ui::Picture& picture, ui::PictureFormat format, int pixels, const fs::path& path) {
    const std::optional<QByteArray> bytes =
        RenderPictureFile(format, QSize(pixels, pixels), [&picture, pixels](QPainter& painter) {
            DrawPicture(painter, picture, QRectF(0, 0, pixels, pixels));
        });
    if (!bytes) return false;
    std::error_code error;
    fs::create_directories(path.parent_path(), error);
    return rtx::SaveFile(path.string(),
                         std::string_view(bytes->constData(), static_cast<std::size_t>(bytes->size()))) ==
           rtx::SaveResult::Saved;
}

}  // namespace

bool WriteIconTheme(const ui::Picture& picture, const std::string& themeFolder, const std::string& name) {
    static int argc = 1;
    static char program[] = "retortix-icons";
    static char* argv[] = {program, nullptr};
    std::unique_ptr<QGuiApplication> application;
    if (QCoreApplication::instance() == nullptr) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
        application = std::make_unique<QGuiApplication>(argc, argv);
    }
    const fs::path theme(themeFolder);
    const std::string file = name + ".png";
    for (const int pixels : kIconThemeSizes) {
        const std::string size = std::to_string(pixels) + "x" + std::to_string(pixels);
        if (!SaveIconFile(picture, ui::PictureFormat::Png, pixels, theme / size / "apps" / file))
            return false;
    }
    return SaveIconFile(picture, ui::PictureFormat::Svg, kScalableSize,
                        theme / "scalable" / "apps" / (name + ".svg"));
}

}  // namespace ui::qt
