#include "plot/controls/screen_fit.h"

#include <algorithm>

#include <QApplication>
#include <QEvent>
#include <QGridLayout>
#include <QLayout>
#include <QLineEdit>
#include <QScreen>
#include <QScrollArea>
#include <QStyle>
#include <QStyleOptionFrame>

namespace tarvone {
namespace {

class WholeContentArea : public QScrollArea {
public:
    explicit WholeContentArea(QWidget* content) {
        setFrameShape(QFrame::NoFrame);
        setFocusPolicy(Qt::NoFocus);  // the fields take it, as if there were no scrolling
        setWidgetResizable(true);
        setWidget(content);
        content->installEventFilter(this);
    }

    /// Unlike QScrollArea's own, which stops at a few dozen lines of text.
    QSize sizeHint() const override {
        const int frame = 2 * frameWidth();
        return widget()->sizeHint() + QSize(frame, frame);
    }

protected:
    /// A field that is hidden, as on a page that a tab leaves, passes the focus on. That is no step
    /// of the user's through the fields, so it does not scroll: it would take the body to wherever
    /// the focus happens to land, mostly to its end, away from the tabs and the new page's fields.
    bool focusNextPrevChild(bool next) override {
        const QWidget* leaving = QApplication::focusWidget();
        // NOLINTNEXTLINE(bugprone-parent-virtual-call): the scroll area's own would scroll.
        if (leaving && !leaving->isVisible()) return QWidget::focusNextPrevChild(next);
        return QScrollArea::focusNextPrevChild(next);
    }

    /// The content lies in the viewport, which has no layout to pass a change of its size on.
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::LayoutRequest) updateGeometry();
        return QScrollArea::eventFilter(watched, event);
    }
};

/// Lets each layout take in at once what has changed in it, from the innermost out. A changed size
/// is otherwise passed outward one posted event at a time, and reaches the window only after it
/// has been shown at its old size.
void RefreshLayouts(QWidget& window) {
    const QList<QWidget*> widgets = window.findChildren<QWidget*>();
    for (qsizetype i = widgets.size() - 1; i >= 0; --i) {
        if (QLayout* layout = widgets[i]->layout()) layout->activate();
        if (auto* area = dynamic_cast<WholeContentArea*>(widgets[i])) area->updateGeometry();
    }
    if (QLayout* layout = window.layout()) layout->activate();
}

QRect FreeArea(const QWidget& window) {
    // The window manager's frame is not yet part of the geometry of a window that is not shown.
    const int titleBar = window.style()->pixelMetric(QStyle::PM_TitleBarHeight);
    const int border = window.style()->pixelMetric(QStyle::PM_DefaultFrameWidth);
    return window.screen()->availableGeometry().adjusted(border, titleBar, -border, -border);
}

QPoint Half(QSize size) {
    return {size.width() / 2, size.height() / 2};
}

/// Moves `frame`, the window's geometry to be, inside the screen's free area.
void PlaceInScreen(QWidget& window, QRect frame) {
    const QRect area = FreeArea(window);
    frame.moveLeft(std::clamp(frame.left(), area.left(), area.right() + 1 - frame.width()));
    frame.moveTop(std::clamp(frame.top(), area.top(), area.bottom() + 1 - frame.height()));
    window.setGeometry(frame);
}

}  // namespace

QScrollArea* ScrollingBody(QWidget* content) {
    return new WholeContentArea(content);
}

QSize ScreenFittingSize(QWidget& window, bool layoutsAreCurrent) {
    if (!layoutsAreCurrent) RefreshLayouts(window);
    QSize size = window.sizeHint().expandedTo(window.minimumSize());
    const QSize room = FreeArea(window).size();
    // A body that scrolls up and down shows a scroll bar, which would otherwise take its width from
    // the content and make the body scroll sideways too.
    if (size.height() > room.height() && window.findChild<WholeContentArea*>()) {
        size.rwidth() += window.style()->pixelMetric(QStyle::PM_ScrollBarExtent);
    }
    return size.boundedTo(room);
}

bool IsWiderThanScreen(QWidget& window) {
    RefreshLayouts(window);
    return window.sizeHint().expandedTo(window.minimumSize()).width() >
           FreeArea(window).size().width();
}

void ArrangeInColumns(QGridLayout& grid, const std::vector<ColumnPart>& parts, int columns) {
    for (const ColumnPart& part : parts) grid.removeWidget(part.widget);
    for (int column = 0; column < grid.columnCount(); ++column) grid.setColumnStretch(column, 0);
    for (int row = 0; row < grid.rowCount(); ++row) grid.setRowStretch(row, 0);

    int row = 0;
    int column = 0;
    const auto nextRow = [&] {
        ++row;
        column = 0;
    };
    for (const ColumnPart& part : parts) {
        if (column > 0 && part.fillsRow) nextRow();
        grid.addWidget(part.widget, row, column, 1, part.fillsRow ? columns : 1);
        column = part.fillsRow ? columns : column + 1;
        if (column == columns) nextRow();
    }
    grid.setRowStretch(column > 0 ? row + 1 : row, 1);
    for (column = 0; column < columns; ++column) grid.setColumnStretch(column, 1);
}

void FitIntoScreen(QWidget& window) {
    const QSize size = ScreenFittingSize(window);
    PlaceInScreen(window, QRect(window.geometry().center() - Half(size), size));
}

int EditWidthFor(const QLineEdit& edit, const QString& text) {
    QStyleOptionFrame option;
    option.initFrom(&edit);
    option.lineWidth = edit.style()->pixelMetric(QStyle::PM_DefaultFrameWidth, &option, &edit);
    // One digit more makes room for the text margins and the cursor.
    const QSize contents(edit.fontMetrics().horizontalAdvance(text + '0'),
                         edit.fontMetrics().height());
    return edit.style()->sizeFromContents(QStyle::CT_LineEdit, &option, contents, &edit).width();
}

}  // namespace tarvone
