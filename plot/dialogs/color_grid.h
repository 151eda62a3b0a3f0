#pragma once

#include <QWidget>

#include "platform/graphics.h"

class QButtonGroup;

namespace tarvone {

/// The sixteen standard colours, of which one is marked.
class ColorGrid : public QWidget {
    Q_OBJECT

public:
    explicit ColorGrid(QWidget* parent = nullptr);

    /// Marks the colour whose value is nearest to that of `color`; the first of two as near.
    void SelectGridColor(TColor color);
    TColor ForegroundColor() const;

signals:
    void Clicked();

private:
    QButtonGroup* cells_;
};

}  // namespace tarvone
