#pragma once
// A push button that shows a picture across its whole face, raised when up
// and pressed in when down; its text stands in when there is no picture.

#include <QAbstractButton>

#include "platform/ui/picture.h"

namespace ui::qt {

class PictureButton final : public QAbstractButton {
public:
    PictureButton(const ui::Picture* picture, const QString& text, QWidget* parent);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    const ui::Picture* picture_;
};

}  // namespace ui::qt
