/*
 * Builds a modal about box from a set of texts. Execute fills in missing texts on a copy and hands
 * them to a local dialog class, which lays out the window icon beside the lines of text in a
 * raised panel.
 */
#include "app/shell/about_box.h"

#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

#include "platform/application.h"
#include "plot/controls/form_dialog.h"

namespace tarvone {
namespace {

constexpr int IconSize = 96;
constexpr int Padding = 20;
constexpr double ProductNameScale = 2;

QLabel* Line(const QString& text, QFont::Weight weight, double scale = 1) {
    auto* label = new QLabel(text);
    QFont font = label->font();
    font.setWeight(weight);
    font.setPointSizeF(font.pointSizeF() * scale);
    label->setFont(font);
    return label;
}

class TAboutBox : public FormDialog {
public:
    TAboutBox(QWidget* parent, const TAboutBoxDlg& texts)
        : FormDialog(parent, texts.Caption, 0, Cancel::None) {
        auto* programIcon = new QLabel;
        // Passing the pixel ratio gets an icon with enough pixels for a scaled screen.
        programIcon->setPixmap(
            QApplication::windowIcon().pixmap(QSize(IconSize, IconSize), devicePixelRatio()));

        auto* lines = new QVBoxLayout;
        lines->setSpacing(Padding / 5);
        lines->addWidget(Line(texts.ProductName, QFont::Bold, ProductNameScale));
        lines->addWidget(Line(texts.Version, QFont::Bold));
        lines->addStretch();
        lines->addWidget(Line(texts.Notice, QFont::Normal));
        lines->addWidget(Line(texts.Comments, QFont::Bold));

        auto* panel = new QFrame;
        panel->setFrameStyle(QFrame::StyledPanel | QFrame::Raised);
        panel->setBackgroundRole(QPalette::Base);
        panel->setAutoFillBackground(true);
        auto* layout = new QHBoxLayout(panel);
        layout->setContentsMargins(Padding, Padding, Padding, Padding);
        layout->setSpacing(Padding);
        layout->addWidget(programIcon);
        layout->addLayout(lines);

        Body().addWidget(panel);
        // The local `layout` hides the dialog's own, hence `this->`. The constraint holds the
        // dialog at the size its contents ask for, so it cannot be resized.
        this->layout()->setSizeConstraint(QLayout::SetFixedSize);
    }
};

}  // namespace

bool TAboutBoxDlg::Execute(QWidget* parent) const {
    // Execute is const, so the gaps are filled in a copy. The product name goes first because the
    // caption is built from it.
    TAboutBoxDlg texts = *this;
    if (texts.ProductName.isEmpty()) texts.ProductName = Application::Title();
    if (texts.Caption.isEmpty()) texts.Caption = "About " + texts.ProductName;
    return TAboutBox(parent, texts).Execute();
}

}  // namespace tarvone
