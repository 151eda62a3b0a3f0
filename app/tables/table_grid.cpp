/*
 * Paints and measures header sections made of two cells, and sets up the grid that uses such a
 * header for its columns. One cell size governs the header: it determines the size hint, the
 * rectangles that are painted and the rectangle against which a click is tested. The grid passes
 * its row height on as that size, so the header's cells stay as high as the rows.
 */
#include "app/tables/table_grid.h"

#include <QApplication>
#include <QMouseEvent>
#include <QPainter>

namespace tarvone {
namespace {

constexpr Qt::Alignment CellAlignment = Qt::AlignRight | Qt::AlignVCenter;

}  // namespace

TwoCellHeader::TwoCellHeader(Qt::Orientation orientation, QWidget* parent)
    : QHeaderView(orientation, parent) {}

void TwoCellHeader::SetCellSize(int pixels) {
    cellSize_ = pixels;
    // The size hint depends on the cell size, so the view has to be told to lay out its headers
    // again.
    emit geometriesChanged();
}

QRect TwoCellHeader::CellRect(int section, int cell) const {
    // This position takes scrolling into account, so the rectangle can be compared directly with
    // mouse positions.
    const int start = sectionViewportPosition(section);
    return Half(orientation() == Qt::Horizontal ? QRect(start, 0, sectionSize(section), height())
                                                : QRect(0, start, width(), sectionSize(section)),
                cell);
}

// With cells of 20 pixels, cell 1 begins 20 below the top of a section in a horizontal header, and
// 20 from the left in a vertical one.
QRect TwoCellHeader::Half(const QRect& area, int cell) const {
    return orientation() == Qt::Horizontal
               ? QRect(area.x(), area.y() + cell * cellSize_, area.width(), cellSize_)
               : QRect(area.x() + cell * cellSize_, area.y(), cellSize_, area.height());
}

void TwoCellHeader::PaintCells(QPainter& painter, const QRect& area,
                               const QStringList& texts) const {
    const int margin = style()->pixelMetric(QStyle::PM_FocusFrameHMargin) + 2;
    painter.fillRect(area, palette().window());
    painter.setFont(font());
    for (int cell = 0; cell < texts.size(); ++cell) {
        const QRect half = Half(area, cell);
        painter.setPen(palette().color(QPalette::Midlight).darker(110));
        painter.drawLine(half.topRight(), half.bottomRight());
        painter.drawLine(area.bottomLeft(), area.bottomRight());
        painter.setPen(palette().color(QPalette::WindowText));
        painter.drawText(half.adjusted(0, 0, -margin, 0), CellAlignment, texts[cell]);
    }
}

void TwoCellHeader::paintSection(QPainter* painter, const QRect& area, int section) const {
    PaintCells(*painter, area, model()->headerData(section, orientation()).toStringList());
}

void TwoCellHeader::mousePressEvent(QMouseEvent* event) {
    // The press is remembered because the release may happen elsewhere; the distance between them
    // separates a click from a drag.
    pressedAt_ = event->pos();
    QHeaderView::mousePressEvent(event);
}

void TwoCellHeader::mouseReleaseEvent(QMouseEvent* event) {
    // This is read before the base class handles the release, which ends any sizing or moving of a
    // section.
    const bool sized = testAttribute(Qt::WA_SetCursor);  // the pointer is on a section's edge
    const bool moved =
        (event->pos() - pressedAt_).manhattanLength() >= QApplication::startDragDistance();
    QHeaderView::mouseReleaseEvent(event);

    // The clicked cell is the one under the press, not the release. The index is negative where
    // there is no section, such as beyond the last one.
    const int section = logicalIndexAt(pressedAt_);
    if (event->button() != Qt::LeftButton || sized || moved || section < 0) return;
    emit CellClicked(section, CellRect(section, 0).contains(pressedAt_) ? 0 : 1);
}

TableGrid::TableGrid(QWidget* parent)
    : QTableView(parent), columnHeader_(new TwoCellHeader(Qt::Horizontal, this)) {
    setHorizontalHeader(columnHeader_);
    setHorizontalScrollMode(ScrollPerPixel);
    setFrameShape(NoFrame);
    setAlternatingRowColors(true);
    setSelectionMode(ContiguousSelection);
    setTabKeyNavigation(false);
    setWordWrap(false);
}

void TableGrid::SetRowHeight(int pixels) {
    // The minimum is lowered first, so that the row height of a small font does not fall below it.
    verticalHeader()->setMinimumSectionSize(1);
    verticalHeader()->setDefaultSectionSize(pixels);
    // The header becomes two cells high: rows of 22 pixels give a header of 44.
    columnHeader_->SetCellSize(pixels);
}

void TableGrid::initViewItemOption(QStyleOptionViewItem* option) const {
    QTableView::initViewItemOption(option);
    // The base class fills in the option first, so the alignment has to be set after it or it
    // would be overwritten.
    option->displayAlignment = CellAlignment;
}

}  // namespace tarvone
