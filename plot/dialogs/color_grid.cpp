/*
 * Offers a fixed palette as a grid of checkable cells. A cell's index in Colors also gives its
 * place in the grid and its button id, so the checked id leads straight back to the colour. A
 * click by the user is passed on as a signal, while a selection made by code is silent.
 */
#include "plot/dialogs/color_grid.h"

#include <algorithm>
#include <array>

#include <QAbstractButton>
#include <QButtonGroup>
#include <QGridLayout>
#include <QPainter>

#include "plot/controls/radio_group.h"

namespace tarvone {
namespace {

constexpr std::array Colors{
    clBlack, clMaroon, clGreen, clOlive,  clNavy, clPurple,  clTeal, clSilver,
    clGray,  clRed,    clLime,  clYellow, clBlue, clFuchsia, clAqua, clWhite,
};
constexpr int Columns = 4;

/// A patch of colour, with a ring around it while it is checked.
class ColorCell : public QAbstractButton {
public:
    explicit ColorCell(TColor color) : color_(ToQColor(color)) {
        setCheckable(true);
        setAccessibleName(color_.name());
        setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Preferred);
    }

    QSize sizeHint() const override { return QSize(2, 2) * fontMetrics().height(); }

protected:
    void paintEvent(QPaintEvent*) override {
        constexpr int Ring = 2;
        const auto inset = [this](int by) { return rect().adjusted(by, by, -by, -by); };
        QPainter painter(this);
        if (!isEnabled()) painter.setOpacity(0.3);
        // Each fill covers the one before except for its rim: two pixels of ring, one of window
        // colour, one of dark edge, then the colour itself. An unchecked cell has only the last
        // two.
        if (isChecked()) {
            painter.fillRect(rect(), hasFocus() ? palette().highlight() : palette().windowText());
            painter.fillRect(inset(Ring), palette().window());
        }
        painter.fillRect(inset(Ring + 1), palette().dark());
        painter.fillRect(inset(Ring + 2), color_);
    }

private:
    QColor color_;
};

}  // namespace

ColorGrid::ColorGrid(QWidget* parent) : QWidget(parent), cells_(NewButtonGroup(this)) {
    auto* grid = new QGridLayout(this);
    grid->setContentsMargins({});
    grid->setSpacing(0);
    for (int i = 0; i < std::ssize(Colors); ++i) {
        auto* cell = new ColorCell(Colors[i]);
        // Index 5, clPurple, lands in row 1, column 1.
        grid->addWidget(cell, i / Columns, i % Columns);
        cells_->addButton(cell, i);
    }
    // ForegroundColor uses the checked id as an index, and that is -1 while no cell is checked.
    SelectGridColor(clBlack);
    connect(cells_, &QButtonGroup::idClicked, this, &ColorGrid::Clicked);
}

void ColorGrid::SelectGridColor(TColor color) {
    // Compares colours as whole numbers, not channel by channel.
    const auto distance = [color](std::int64_t other) { return std::abs(other - color); };
    const auto* const nearest = std::ranges::min_element(Colors, {}, distance);
    cells_->button(static_cast<int>(nearest - Colors.begin()))->setChecked(true);
}

TColor ColorGrid::ForegroundColor() const {
    return Colors[cells_->checkedId()];
}

}  // namespace tarvone
