#pragma once

#include <vector>

class QGridLayout;
class QLineEdit;
class QScrollArea;
class QSize;
class QString;
class QWidget;

// Large dialogs must show all of their values on a small or highly scaled screen.

namespace tarvone {

/// The body of a dialog, which asks for room to show all of `content` and scrolls where the
/// screen has less.
QScrollArea* ScrollingBody(QWidget* content);

/// The size that the window asks for, as far as the screen's free area allows. For the window that
/// is about to be shown, which the showing then centres. Unless `layoutsAreCurrent`, as while a
/// layout request is handled, the layouts are brought up to date first, which requests more.
QSize ScreenFittingSize(QWidget& window, bool layoutsAreCurrent = false);

/// Whether the window, with its layouts brought up to date, asks for more width than the screen's
/// free area has.
bool IsWiderThanScreen(QWidget& window);

/// A part of a window that is laid out in columns; one that fills its row stands alone in it.
struct ColumnPart {
    QWidget* widget;
    bool fillsRow = false;
};

/// Lays `parts` out in `grid` in reading order, `columns` to a row, each column as wide as the
/// others, and the rows at the top.
void ArrangeInColumns(QGridLayout& grid, const std::vector<ColumnPart>& parts, int columns);

/// Gives a shown window its screen-fitting size about the same centre, and keeps it inside the
/// screen's free area. After its content has changed, larger or smaller.
void FitIntoScreen(QWidget& window);

/// The least width of an edit box that shows `text` whole.
int EditWidthFor(const QLineEdit& edit, const QString& text);

}  // namespace tarvone
