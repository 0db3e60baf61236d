#include "platform/script/script_window.h"

#include <utility>

namespace ui::script {

namespace {

int Clamp(int value, int minimum, int maximum) {
    if (value < minimum) return minimum;
    if (value > maximum) return maximum;
    return value;
}

unsigned int Rgb(Colour colour) {
    return (static_cast<unsigned int>(colour.r) << 16) | (static_cast<unsigned int>(colour.g) << 8) |
           colour.b;
}

}  // namespace

ScriptWindow::ScriptWindow(const WindowSpec& spec, WindowProcedure& procedure, Size client,
                           Transcript& transcript, std::function<void(ScriptWindow&)> destroyOwned)
    : spec_(spec),
      procedure_(procedure),
      client_(client),
      transcript_(transcript),
      destroyOwned_(std::move(destroyOwned)),
      name_(spec.scriptName.empty() ? spec.className : spec.scriptName) {
    if (spec_.menu != nullptr) TakeMenuChecks(spec_.menu->popups);
}

void ScriptWindow::TakeMenuChecks(const std::vector<MenuItem>& items) {
    for (const MenuItem& item : items) {
        if (item.kind == MenuItem::Kind::Command) menuChecks_[item.id] = item.checked;
        if (item.kind == MenuItem::Kind::Popup) TakeMenuChecks(item.items);
    }
}

ScriptWindow::ScrollBar& ScriptWindow::BarOf(Orientation orientation) {
    return orientation == Orientation::Vertical ? vertical_ : horizontal_;
}

const ScriptWindow::ScrollBar& ScriptWindow::BarOf(Orientation orientation) const {
    return orientation == Orientation::Vertical ? vertical_ : horizontal_;
}

void ScriptWindow::SetScrollRange(Orientation orientation, int minimum, int maximum) {
    ScrollBar& bar = BarOf(orientation);
    if (minimum > maximum) std::swap(minimum, maximum);
    bar.minimum = minimum;
    bar.maximum = maximum;
    bar.position = Clamp(bar.position, minimum, maximum);
}

void ScriptWindow::SetScrollPosition(Orientation orientation, int position) {
    BarOf(orientation).position = ClampedScrollPosition(orientation, position);
}

int ScriptWindow::ScrollPosition(Orientation orientation) const { return BarOf(orientation).position; }

int ScriptWindow::ClampedScrollPosition(Orientation orientation, int position) const {
    const ScrollBar& bar = BarOf(orientation);
    return Clamp(position, bar.minimum, bar.maximum);
}

void ScriptWindow::Destroy() {
    if (!alive_) return;
    alive_ = false;
    destroyOwned_(*this);
    transcript_.Write("window close " + name_);
    procedure_.OnDestroy(*this);
}

void ScriptWindow::CheckMenuItem(int id, bool checked) {
    const auto entry = menuChecks_.find(id);
    if (entry == menuChecks_.end() || entry->second == checked) return;
    entry->second = checked;
    transcript_.Write("menucheck " + name_ + " " + std::to_string(id) + (checked ? " on" : " off"));
}

bool ScriptWindow::IsMenuItemChecked(int id) const {
    const auto entry = menuChecks_.find(id);
    return entry != menuChecks_.end() && entry->second;
}

// Nothing is rasterised headless: the image is the client area in its background colour.
Image ScriptWindow::CaptureClient() {
    Image image;
    image.width = client_.width;
    image.height = client_.height;
    image.pixels.assign(static_cast<std::size_t>(client_.width) * static_cast<std::size_t>(client_.height),
                        Rgb(spec_.background));
    return image;
}

void ScriptWindow::Resize(Size client) {
    client_ = client;
    procedure_.OnSize(*this, client);
}

}  // namespace ui::script
