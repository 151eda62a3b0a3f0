#pragma once

#include <QHeaderView>
#include <QTableView>

namespace tarvone {

/// A header whose every section is two cells: a name above its unit, or two values side by side.
/// The model gives their texts as a QStringList.
class TwoCellHeader : public QHeaderView {
    Q_OBJECT

public:
    TwoCellHeader(Qt::Orientation orientation, QWidget* parent);

    /// The height of a cell of the horizontal header, the width of one of the vertical header.
    void SetCellSize(int pixels);

    /// In the viewport; `cell` is 0 or 1.
    QRect CellRect(int section, int cell) const;

    /// Paints a section of this header's look anywhere.
    void PaintCells(QPainter& painter, const QRect& area, const QStringList& texts) const;

    QSize sizeHint() const override { return {2 * cellSize_, 2 * cellSize_}; }

signals:
    /// A click that neither moved nor sized the section.
    void CellClicked(int section, int cell);

protected:
    void paintSection(QPainter* painter, const QRect& area, int section) const override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    QRect Half(const QRect& area, int cell) const;

    int cellSize_ = 0;
    QPoint pressedAt_;
};

/// A read-only grid of right-aligned numbers under names and units.
class TableGrid : public QTableView {
    Q_OBJECT

public:
    explicit TableGrid(QWidget* parent = nullptr);

    TwoCellHeader& ColumnHeader() const { return *columnHeader_; }

    /// For the rows of the header too.
    void SetRowHeight(int pixels);

protected:
    void initViewItemOption(QStyleOptionViewItem* option) const override;

private:
    TwoCellHeader* columnHeader_;
};

}  // namespace tarvone
