#include "app/cycle/screen_fit.h"

#include <algorithm>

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
    /// Unlike QScrollArea's own, which stops at a few dozen lines of text.
    QSize sizeHint() const override {
        const int frame = 2 * frameWidth();
        return widget()->sizeHint() + QSize(frame, frame);
    }
};

QRect FreeArea(const QWidget& window) {
    // The window manager's title bar is not yet part of the frame of a window that is not shown.
    const int titleBar = window.style()->pixelMetric(QStyle::PM_TitleBarHeight);
    return window.screen()->availableGeometry().adjusted(0, titleBar, 0, 0);
}

}  // namespace

QWidget* ScrollingBody(QWidget* content) {
    auto* area = new WholeContentArea;
    area->setFrameShape(QFrame::NoFrame);
    area->setWidgetResizable(true);
    area->setWidget(content);
    return area;
}

QSize ScreenFittingSize(QWidget& window) {
    if (QLayout* layout = window.layout()) layout->activate();
    const QSize wanted =
        window.sizeHint().expandedTo(window.minimumSize()).expandedTo(window.size());
    return wanted.boundedTo(FreeArea(window).size());
}

void FitIntoScreen(QWidget& window) {
    const QRect area = FreeArea(window);
    QRect frame({}, ScreenFittingSize(window));
    frame.moveCenter(window.geometry().center());
    frame.moveLeft(std::clamp(frame.left(), area.left(), area.right() + 1 - frame.width()));
    frame.moveTop(std::clamp(frame.top(), area.top(), area.bottom() + 1 - frame.height()));
    window.setGeometry(frame);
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
