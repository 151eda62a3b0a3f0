#include "app/shell/document_area.h"

#include <algorithm>

#include <QActionGroup>
#include <QCoreApplication>
#include <QMdiSubWindow>

#include "app/shell/artwork.h"

namespace tarvone {
namespace {

/// The size of a restored document, as a share of the area.
constexpr double RestoredShare = 0.7;

/// Cascading gives a frame the size that it asks for, which for its content alone would be tiny.
class DocumentFrame : public QMdiSubWindow {
public:
    QSize sizeHint() const override {
        return parentWidget() ? parentWidget()->size() * RestoredShare : QSize();
    }
};

Glyph GlyphOf(ToolbarKind kind) {
    switch (kind) {
        case ToolbarKind::LogPh: return Glyph::LogPh;
        case ToolbarKind::Ix: return Glyph::Ix;
        case ToolbarKind::SatTable: return Glyph::SatTable;
        case ToolbarKind::PropertyTable: return Glyph::Table;
        case ToolbarKind::None: break;
    }
    return Glyph::Application;
}

}  // namespace

DocumentArea::DocumentArea(QWidget* parent) : QMdiArea(parent) {
    setBackground(BackgroundTile(devicePixelRatio()));
    connect(this, &QMdiArea::subWindowActivated, this, &DocumentArea::ActiveDocumentChanged);
}

QMdiSubWindow& DocumentArea::Add(std::unique_ptr<DocumentWindow> document) {
    auto* frame = new DocumentFrame;
    frame->setAttribute(Qt::WA_DeleteOnClose);
    frame->setWindowIcon(GlyphIcon(GlyphOf(document->Kind())));
    frame->setWidget(document.release());
    addSubWindow(frame);
    frame->resize(frame->sizeHint());
    connect(frame, &QMdiSubWindow::windowStateChanged, this,
            [this, frame](Qt::WindowStates before, Qt::WindowStates now) {
                if (before & ~now & Qt::WindowMinimized) {
                    allMinimized_ = false;
                    if (!(now & Qt::WindowMaximized)) PutOnDesk(*frame);
                }
                emit ActiveDocumentChanged();
            });
    allMinimized_ = false;
    frame->showMaximized();
    setActiveSubWindow(frame);
    // The document is filled before the event loop runs again, and may depend on its size.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
    // Showing a widget only posts the request to paint it. Without those requests a moving gauge
    // would bring just the frame's outline before maximizing to the screen.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::UpdateLater);
    return *frame;
}

DocumentWindow* DocumentArea::ActiveDocument() const {
    const QMdiSubWindow* frame = currentSubWindow();
    return frame ? qobject_cast<DocumentWindow*>(frame->widget()) : nullptr;
}

void DocumentArea::CloseActiveDocument() {
    if (QMdiSubWindow* frame = currentSubWindow()) frame->close();
}

bool DocumentArea::MayCloseAll() {
    for (QMdiSubWindow* frame : subWindowList()) {
        auto* document = qobject_cast<DocumentWindow*>(frame->widget());
        if (!document || !document->HasUnsavedWork()) continue;
        if (frame->isMinimized()) frame->showNormal();
        setActiveSubWindow(frame);
        if (!document->MayClose()) return false;
    }
    return true;
}

/// A frame comes back from an icon where it lay before, which the desk may no longer hold, as when
/// it has become smaller since.
void DocumentArea::PutOnDesk(QMdiSubWindow& frame) const {
    const QRect desk = viewport()->rect();
    QRect placed(frame.pos(), frame.size().boundedTo(desk.size()));
    placed.moveRight(std::min(placed.right(), desk.right()));
    placed.moveBottom(std::min(placed.bottom(), desk.bottom()));
    placed.moveLeft(std::max(placed.left(), desk.left()));
    placed.moveTop(std::max(placed.top(), desk.top()));
    if (placed != frame.geometry()) frame.setGeometry(placed);
}

void DocumentArea::ArrangeIcons() {
    QPoint bottomLeft(0, viewport()->height());
    for (QMdiSubWindow* frame : subWindowList()) {
        if (!frame->isMinimized()) continue;
        if (bottomLeft.x() > 0 && bottomLeft.x() + frame->width() > viewport()->width()) {
            bottomLeft = {0, bottomLeft.y() - frame->height()};
        }
        frame->move(bottomLeft - QPoint(0, frame->height()));
        bottomLeft.rx() += frame->width();
    }
}

void DocumentArea::MinimizeAll() {
    // Otherwise minimizing a maximized document activates another one, maximized, which may be one
    // that was minimized just before.
    setOption(DontMaximizeSubWindowOnActivation);
    QList<QMdiSubWindow*> frames = subWindowList();
    while (!frames.isEmpty()) frames.takeLast()->showMinimized();
    setOption(DontMaximizeSubWindowOnActivation, false);
    allMinimized_ = true;
    emit ActiveDocumentChanged();
}

void DocumentArea::ListDocuments(QActionGroup& list) {
    int number = 0;
    for (QMdiSubWindow* frame : subWindowList()) {
        // Only the first nine have a digit of their own: "&10" would share the key 1.
        const QString key = ++number < 10 ? QString("&%1").arg(number) : QString::number(number);
        QAction* action = list.addAction(key + ' ' + frame->windowTitle());
        action->setCheckable(true);
        action->setChecked(frame == currentSubWindow());
        connect(action, &QAction::triggered, frame, [this, frame] {
            if (frame->isMinimized()) frame->showNormal();
            setActiveSubWindow(frame);
        });
    }
}

}  // namespace tarvone
