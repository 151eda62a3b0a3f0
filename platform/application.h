#pragma once

#include <exception>
#include <utility>

#include <QApplication>
#include <QFontMetrics>
#include <QString>

namespace tarvone {

/// The application object. An error that escapes an event handler is shown, and the program goes
/// on.
class Application : public QApplication {
public:
    Application(int& argc, char** argv);

    /// The caption of the application's own message boxes.
    static QString Title();
    static void SetTitle(const QString& title);

    bool notify(QObject* receiver, QEvent* event) override;
};

/// The window that a message belongs to; none when the application is in the background.
QWidget* MessageParent();

/// The stop-icon box, captioned with the application's title.
void ShowException(const std::exception& error);

/// The plain message box with an OK button.
void ShowMessage(const QString& text);

/// A message wraps between words; a word wider than `width`, as a long path, would be cut off at
/// the box's edge, so it gives way to an ellipsis in its middle instead. Its start, its end and the
/// words after it, as the reason of a failure, stay in view.
QString ShortenLongWords(const QString& text, const QFontMetrics& metrics, int width);

/// Wraps a handler that may throw. Qt's own code does not clean up when an exception passes through
/// it, so every slot that can fail is connected through this; Application is only the last resort.
template <class Handler>
auto Guarded(Handler handler) {
    return [handler = std::move(handler)] {
        try {
            handler();
        } catch (const std::exception& error) {
            ShowException(error);
        }
    };
}

/// Shows a cursor over every window while it lives.
template <Qt::CursorShape Shape>
class ScopedCursor {
public:
    ScopedCursor() { QApplication::setOverrideCursor(Shape); }
    ScopedCursor(const ScopedCursor&) = delete;
    ScopedCursor& operator=(const ScopedCursor&) = delete;
    ~ScopedCursor() { QApplication::restoreOverrideCursor(); }
};
using Hourglass = ScopedCursor<Qt::WaitCursor>;
using ArrowCursor = ScopedCursor<Qt::ArrowCursor>;  ///< for a message in the midst of long work

}  // namespace tarvone
