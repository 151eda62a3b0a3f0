#pragma once

#include <functional>

#include <QFrame>

#include "platform/canvas.h"

namespace tarvone {

/// A framed white pane that shows what the settings of a dialog come to.
class SamplePane : public QFrame {
    Q_OBJECT

public:
    using Drawing = std::function<void(Canvas&, QSize)>;

    /// The pane may grow beyond `minimum`, which is the size inside its frame.
    SamplePane(QSize minimum, Drawing draw, QWidget* parent = nullptr);

    /// Fixes the size inside the frame.
    void SetSampleSize(QSize size);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    Drawing draw_;
};

}  // namespace tarvone
