#pragma once

#include <deque>
#include <functional>

#include <QAbstractButton>
#include <QDialog>
#include <QLineEdit>
#include <gtest/gtest.h>

namespace tarvone::testing {

/// Stands in front of the modal dialogs that open while it lives, and deals with them in the order
/// in which they were expected. A dialog that was not expected, that its step leaves open, or that
/// never comes fails the test.
class User : public QObject {
public:
    User();
    ~User() override;

    /// The next dialog is a `Dialog`, and `act` works it until it closes. Dialogs that `act` opens
    /// in turn take the steps that follow.
    template <class Dialog = QDialog>
    void Expect(std::function<void(std::type_identity_t<Dialog>&)> act) {
        steps_.push_back([act = std::move(act)](QDialog& shown) {
            auto* dialog = dynamic_cast<Dialog*>(&shown);
            ASSERT_TRUE(dialog) << "not the dialog expected: " << Describe(shown);
            act(*dialog);
        });
    }

    /// The next dialog is a message that contains `text` (its lines joined by "\n").
    void ExpectMessage(const QString& text, const QString& answer = "OK");

    /// The next dialog asks for a file to open or save.
    void ExpectFileDialog(const QString& path);

    /// The next dialog is the print dialog.
    void ExpectPrintDialog(const QString& pdfPath);

    void ExpectAndCancel();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    static std::string Describe(const QDialog& dialog);
    void Attend(QDialog& dialog);

    std::deque<std::function<void(QDialog&)>> steps_;
};

/// The child with this object name; throws when there is none.
template <class Widget>
Widget& Child(const QObject& parent, const QString& name = {}) {
    if (auto* child = parent.findChild<Widget*>(name)) return *child;
    throw std::logic_error("no child named " + name.toStdString());
}

/// The button, check box or radio button with this caption ('&' aside), a visible one if there is.
QAbstractButton& Button(const QWidget& parent, const QString& caption);

/// Clicks it with the mouse.
void Click(const QWidget& parent, const QString& caption);

/// Puts the focus into the edit box or spin edit and types over its text.
void Type(QWidget& field, const QString& text);

/// Shows a window and makes it the active one, so that focus and shortcuts work.
void Activate(QWidget& window);

}  // namespace tarvone::testing

/// Lets a failed comparison show the text.
void PrintTo(const QString& text, std::ostream* out);
