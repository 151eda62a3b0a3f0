/*
 * Shows a std::exception that escapes an event handler in a message box and lets the event loop go
 * on. Errors and plain messages both end in ShowBox, which takes its caption from the shared title
 * and its parent from MessageParent. The box is modal, so either call returns after the user has
 * closed it.
 */
#include "platform/application.h"

#include <algorithm>

#include <QMessageBox>
#include <QProxyStyle>
#include <QScreen>

namespace tarvone {
namespace {

/// The desktop's style, without the dated pictures that Qt puts on OK and Cancel.
class PlainButtonsStyle : public QProxyStyle {
public:
    int styleHint(StyleHint hint, const QStyleOption* option, const QWidget* widget,
                  QStyleHintReturn* data) const override {
        if (hint == SH_DialogButtonBox_ButtonsHaveIcons) return 0;
        return QProxyStyle::styleHint(hint, option, widget, data);
    }
};

// Built on first use, so a title can be set before the application object exists.
QString& TitleText() {
    static QString title;
    return title;
}

void ShowBox(QMessageBox::Icon icon, const QString& text) {
    // Override cursors stack, so an hourglass already showing comes back when this one is popped.
    const ArrowCursor arrow;
    QMessageBox box(icon, Application::Title(), text, QMessageBox::Ok, MessageParent());
    box.setTextFormat(Qt::PlainText);
    // The box wraps its text at half the screen's width, and at most 500 pixels.
    constexpr int WidestWrap = 500;
    // A screen 800 pixels wide gives 400, one of 1920 gives 500.
    const int width = std::min(box.screen()->availableSize().width() / 2, WidestWrap);
    box.setText(ShortenLongWords(text, box.fontMetrics(), width));
    if (box.text() != text) box.setDetailedText(text);
    box.exec();
}

}  // namespace

Application::Application(int& argc, char** argv) : QApplication(argc, argv) {
    setStyle(new PlainButtonsStyle);
}

QString Application::Title() {
    return TitleText();
}

void Application::SetTitle(const QString& title) {
    TitleText() = title;
}

bool Application::notify(QObject* receiver, QEvent* event) {
    try {
        return QApplication::notify(receiver, event);
    } catch (const std::exception& error) {
        ShowException(error);
        return true;
    }
}

QWidget* MessageParent() {
    // An open modal dialog blocks the other windows, so the box must belong to it.
    QWidget* modal = QApplication::activeModalWidget();
    return modal ? modal : QApplication::activeWindow();
}

void ShowException(const std::exception& error) {
    ShowBox(QMessageBox::Critical, QString::fromUtf8(error.what()));
}

void ShowMessage(const QString& text) {
    ShowBox(QMessageBox::NoIcon, text);
}

QString ShortenLongWords(const QString& text, const QFontMetrics& metrics, int width) {
    QStringList lines = text.split('\n');
    for (QString& line : lines) {
        // Empty parts are kept, so repeated spaces survive the join and a text without long words
        // comes back equal; ShowBox then adds no details.
        QStringList words = line.split(' ');
        for (QString& word : words) {
            if (metrics.horizontalAdvance(word) > width) {
                word = metrics.elidedText(word, Qt::ElideMiddle, width);
            }
        }
        line = words.join(' ');
    }
    return lines.join('\n');
}

}  // namespace tarvone
