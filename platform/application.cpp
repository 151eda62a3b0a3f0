#include "platform/application.h"

#include <QMessageBox>

namespace tarvone {
namespace {

QString& TitleText() {
    static QString title;
    return title;
}

void ShowBox(QMessageBox::Icon icon, const QString& text) {
    const ArrowCursor arrow;
    QMessageBox box(icon, Application::Title(), text, QMessageBox::Ok, MessageParent());
    box.setTextFormat(Qt::PlainText);
    box.exec();
}

}  // namespace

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
    QWidget* modal = QApplication::activeModalWidget();
    return modal ? modal : QApplication::activeWindow();
}

void ShowException(const std::exception& error) {
    ShowBox(QMessageBox::Critical, QString::fromUtf8(error.what()));
}

void ShowMessage(const QString& text) {
    ShowBox(QMessageBox::NoIcon, text);
}

}  // namespace tarvone
