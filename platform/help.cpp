/*
 * Shows one topic of an HTML help file in a separate window. ShowHelp rereads the file named
 * through SetHelpFile, cuts out the topic and passes its HTML to one help window, reused or
 * replaced as needed. Links and the Contents button go through ShowHelp again, and a FileError
 * ends in a message.
 */
#include "platform/help.h"

#include <QDialog>
#include <QDialogButtonBox>
#include <QPointer>
#include <QPushButton>
#include <QScreen>
#include <QTextBrowser>
#include <QVBoxLayout>

#include "platform/application.h"
#include "platform/files.h"

namespace tarvone {
namespace {

constexpr int ContentsContext = 1;
constexpr QSize PreferredSize(720, 620);
constexpr auto StyleSheet =
    "h1 { font-size: x-large; } h2 { font-size: large; margin-top: 16px; }"
    "td, th { padding: 3px 12px 3px 0; } th { text-align: left; } dt { font-weight: bold; }";

QString& HelpFile() {
    static QString path;
    return path;
}

/// The HTML of one topic. Throws FileError.
QString ReadTopic(int context) {
    const QString text = QString::fromUtf8(ReadFile(HelpFile()));
    const qsizetype begin = text.indexOf(QString("<h1 id=\"%1\">").arg(context));
    if (begin < 0) throw FileError(QString("The help file has no topic %1.").arg(context));
    // The search starts past this topic's own heading, or it would find that one again. The last
    // topic has no successor, and the length -1 takes the rest.
    const qsizetype end = text.indexOf("<h1 ", begin + 1);
    return text.mid(begin, end < 0 ? -1 : end - begin);
}

class HelpWindow : public QDialog {
public:
    explicit HelpWindow(QWidget* parent) : QDialog(parent), browser_(new QTextBrowser) {
        setWindowTitle("Tarvone Help");
        setAttribute(Qt::WA_DeleteOnClose);
        resize(PreferredSize.boundedTo(screen()->availableSize() * 0.9));

        // The browser must not load links itself: the number after the # goes to ShowHelp, and a
        // fragment that is no number becomes topic 0.
        browser_->setOpenLinks(false);
        // A default style sheet affects only HTML set later, so it comes before the first setHtml.
        browser_->document()->setDefaultStyleSheet(StyleSheet);
        browser_->document()->setDocumentMargin(16);
        connect(browser_, &QTextBrowser::anchorClicked, this,
                [](const QUrl& link) { ShowHelp(link.fragment().toInt()); });

        auto* buttons = new QDialogButtonBox(QDialogButtonBox::Close);
        connect(buttons->addButton("C&ontents", QDialogButtonBox::ResetRole), &QPushButton::clicked,
                this, [] { ShowHelp(ContentsContext); });
        connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::close);
        buttons->button(QDialogButtonBox::Close)->setDefault(true);

        auto* layout = new QVBoxLayout(this);
        layout->addWidget(browser_);
        layout->addWidget(buttons);

        // A dialog's help goes when that dialog does.
        if (auto* dialog = qobject_cast<QDialog*>(parent)) {
            connect(dialog, &QDialog::finished, this, &QDialog::close);
        }
    }

    void Show(const QString& topic) {
        browser_->setHtml(topic);
        show();
        raise();
        activateWindow();
    }

private:
    QTextBrowser* browser_;
};

/// A modal dialog blocks every window but its own children, so the help window is made anew as
/// the child of the dialog that asks for it.
HelpWindow& UnblockedHelpWindow() {
    static QPointer<HelpWindow> window;
    QWidget* modal = QApplication::activeModalWidget();
    // A closed window may linger hidden until the event loop deletes it, so it counts as gone.
    if (window && (!window->isVisible() || (modal && window->parentWidget() != modal))) {
        // Deletion is deferred because the call may come from a signal of this very window.
        window->deleteLater();
        window.clear();
    }
    if (!window) window = new HelpWindow(MessageParent());
    return *window;
}

}  // namespace

void SetHelpFile(const QString& path) {
    HelpFile() = path;
}

void ShowHelp(int context) {
    try {
        // The topic is read first, so a failure leaves an open help window as it was.
        const QString topic = ReadTopic(context);
        UnblockedHelpWindow().Show(topic);
    } catch (const FileError& error) {
        ShowMessage(QString("Help is not available.\n") + error.what());
    }
}

}  // namespace tarvone
