#include "platform/script/script_window.h"

#include <algorithm>
#include <utility>

namespace ui::script {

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
    bar.position = std::clamp(bar.position, minimum, maximum);
}

void ScriptWindow::SetScrollPosition(Orientation orientation, int position) {
    BarOf(orientation).position = ClampedScrollPosition(orientation, position);
}

int ScriptWindow::ScrollPosition(Orientation orientation) const { return BarOf(orientation).position; }

int ScriptWindow::ClampedScrollPosition(Orientation orientation, int position) const {
    const ScrollBar& bar = BarOf(orientation);
    return std::clamp(position, bar.minimum, bar.maximum);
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

// The window paints itself onto its background, as it would on the screen.
Image ScriptWindow::CaptureClient() {
    Image image;
    image.width = client_.width;
    image.height = client_.height;
    image.pixels.resize(static_cast<std::size_t>(client_.width) * static_cast<std::size_t>(client_.height));
    RecordingPainter painter(&image);
    painter.FillRectangle({0, 0, client_.width, client_.height}, spec_.background);
    procedure_.OnPaint(*this, painter);
    return image;
}

// Only the bitmap capture has a headless painter.
RenderedPicture ScriptWindow::RenderClientPicture(PictureFormat) {
    return {RenderOutcome::WindowModeOnly, {}};
}

void ScriptWindow::Resize(Size client) {
    client_ = client;
    needsPaint_ = true;
    procedure_.OnSize(*this, client);
}

void ScriptWindow::Paint() {
    needsPaint_ = false;
    RecordingPainter painter;
    painting_ = true;
    procedure_.OnPaint(*this, painter);
    painting_ = false;
    lastPaint_ = std::move(painter);
}

void ScriptWindow::PostAfterPaint(std::function<void()> work) {
    if (alive_) posted_.push_back(std::move(work));
}

std::optional<std::function<void()>> ScriptWindow::TakePostedWork() {
    if (!alive_) posted_.clear();
    if (posted_.empty()) return std::nullopt;
    std::function<void()> work = std::move(posted_.front());
    posted_.pop_front();
    return work;
}

}  // namespace ui::script
