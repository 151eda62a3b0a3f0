#pragma once

#include <functional>
#include <vector>

#include <QDialog>

class QDialogButtonBox;
class QScrollArea;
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
    bool event(QEvent* event) override;
    void accept() override;
    void reject() override;

protected:
    enum class Cancel { Offered, None };

    /// How the dialog takes a screen that is too small for it. `Content`: not at all, for the
    /// small ones. `Screen`: the body scrolls, and each showing opens at the top of the body, at
    /// the size that the content asks for, as far as the screen's free area allows; where the
    /// height is cut, the width has room for the scroll bar, so that the body scrolls only up and
    /// down. A subclass that fixes its size (QLayout::SetFixedSize) keeps a size that follows its
    /// content, at once and without FitContent, larger or smaller, but only within the screen:
    /// it gives up the fixed minimum and maximum, so that it can scroll and be resized.
    enum class Fit { Content, Screen };

    /// There is a Help button unless `helpContext` is 0.
    FormDialog(QWidget* parent, const QString& caption, int helpContext = 0,
               Cancel cancel = Cancel::Offered, Fit fit = Fit::Content);

    QVBoxLayout& Body() const { return *body_; }
    QDialogButtonBox& Buttons() const { return *buttons_; }

    struct Command {
        QString caption;
        std::function<void()> handler;  ///< an error that escapes it is shown
    };

    /// A row of further buttons for the body. Like Cancel, they work whatever the fields hold.
    QLayout* CommandRow(const std::vector<Command>& commands);

    /// Such a row below the body, which stays in view however far the body is scrolled.
    void AddCommandRow(const std::vector<Command>& commands);

    /// After the content has changed: a shown dialog of `Fit::Screen` takes the size that it now
    /// asks for, within the screen. Widgets that the body gained since it was shown count.
    void FitContent();

    /// For a body whose parts stand side by side: `arrange` lays them out in the number of columns
    /// that it is given. Each showing takes the most columns, up to `most`, with which the dialog
    /// is no wider than the screen's free area, so that the body scrolls only up and down.
    void ArrangeColumnsToFit(int most, std::function<void(int columns)> arrange);

    void showEvent(QShowEvent* event) override;

    /// Takes what was typed into the enabled numeric boxes and spin edits. False, after a message,
    /// when one of them refuses it.
    bool CommitFields();

    /// Runs on OK, after CommitFields; false keeps the dialog open.
    virtual bool FormCloseQuery() { return true; }

private:
    void PutButtonsLastInTabOrder();
    void ArrangeColumns();

    Fit fit_;
    int mostColumns_ = 1;
    std::function<void(int columns)> arrangeColumns_;
    bool followsContent_ = false;  // a fixed size becomes that of the content, within the screen
    QVBoxLayout* body_;
    QScrollArea* scrollingBody_ = nullptr;  // with Fit::Screen only
    QVBoxLayout* commandRows_;
    QDialogButtonBox* buttons_;
};

}  // namespace tarvone
