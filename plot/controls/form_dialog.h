#pragma once

#include <functional>
#include <vector>

#include <QDialog>

class QDialogButtonBox;
class QVBoxLayout;

namespace tarvone {

/// A modal dialog with its body above a row of OK, Cancel and Help. OK, by mouse or by Enter, first
/// takes what was typed into the numeric boxes; Cancel and Help work whatever those hold.
class FormDialog : public QDialog {
    Q_OBJECT

public:
    /// Shows the dialog modally; true after OK.
    bool Execute();

    void setVisible(bool visible) override;
    void accept() override;
    void reject() override;

protected:
    enum class Cancel { Offered, None };

    /// There is a Help button unless `helpContext` is 0.
    FormDialog(QWidget* parent, const QString& caption, int helpContext = 0,
               Cancel cancel = Cancel::Offered);

    QVBoxLayout& Body() const { return *body_; }
    QDialogButtonBox& Buttons() const { return *buttons_; }

    struct Command {
        QString caption;
        std::function<void()> handler;  ///< an error that escapes it is shown
    };

    /// A row of further buttons for the body. Like Cancel, they work whatever the fields hold.
    QLayout* CommandRow(const std::vector<Command>& commands);

    /// Takes what was typed into the enabled numeric boxes and spin edits. False, after a message,
    /// when one of them refuses it.
    bool CommitFields();

    /// Runs on OK, after CommitFields; false keeps the dialog open.
    virtual bool FormCloseQuery() { return true; }

private:
    void PutButtonsLastInTabOrder();

    QVBoxLayout* body_;
    QDialogButtonBox* buttons_;
};

}  // namespace tarvone
