/*
 * Puts a curve's line, label and name into editors on two pages and reads them back on request.
 * Curve type mode hides the name and its font and shows the note on line width instead. The mode
 * and the line style must be set before the label is loaded, since LoadCurveLabel may change the
 * line shown.
 */
#include "plot/dialogs/curve_style_dialog.h"

#include <algorithm>

#include <QLabel>
#include <QLineEdit>
#include <QTabWidget>

#include "platform/windows1252.h"
#include "plot/dialogs/fields.h"
#include "plot/dialogs/label_style_editor.h"
#include "plot/dialogs/layouts.h"
#include "plot/dialogs/line_style_editor.h"

namespace tarvone {
namespace {

constexpr int HelpContext = 52;

}  // namespace

TCurveLabelStyleDlg::TCurveLabelStyleDlg(QWidget* parent)
    : FormDialog(parent, "Line and Label style", HelpContext, Cancel::Offered, Fit::Screen),
      editName_(Named<QLineEdit>("EditName")),
      nameFont_(Named<FontButton>("NameFontBtn", "Name font >>")),
      line_(new LineStyleEditor("SpinWidth")),
      widthNote_(Named<QLabel>(
          "LabelTxt",
          "Note: The line width for labeled lines will be set to:\n\"Line Width\" + 1")),
      label_(new LabelStyleEditor) {
    LimitToFileText(*editName_);

    auto* notebook = new QTabWidget;
    Body().addWidget(notebook);
    notebook->addTab(Page(Column({Row({Form({{"Curve name:", editName_}}), nameFont_}),
                                  Group("GroupLine", "Line style", line_), widthNote_})),
                     "Line style");
    notebook->addTab(label_, "Label style");
    // Comes after the widgets are placed in the pages: one made visible without a parent would
    // open as a window of its own.
    SetCurveTypeMode(false);
}

void TCurveLabelStyleDlg::SetCurveTypeMode(bool on) {
    curveTypeMode_ = on;
    Offer(*editName_, {.Visible = !on});
    nameFont_->setVisible(!on);
    widthNote_->setVisible(on);
    label_->SetCurveTypeMode(on);
}

void TCurveLabelStyleDlg::LoadLineStyle(const TLineStyle& style) {
    line_->Load(style);
}

void TCurveLabelStyleDlg::LoadCurveLabel(const TCurveLabel& label) {
    label_->Load(label);
    // By the note, a labelled line gets the chosen width plus 1, so the editor shows 1 less: 3
    // becomes 2, and 0 stays 0. This starts from the width already in the editor, so a second call
    // without LoadLineStyle in between takes off another 1.
    if (curveTypeMode_ && label.IsShown()) {
        TLineStyle family = line_->Style();
        family.Width.IntValue = std::max(0, family.Width.IntValue - 1);
        line_->Load(family);
    }
}

void TCurveLabelStyleDlg::LoadCurveName(const TString& name, const TDFont& font) {
    LoadField(*editName_, name);
    LoadField(*nameFont_, font);
}

void TCurveLabelStyleDlg::StoreLineStyle(TLineStyle& style) const {
    style = line_->Style();
}

void TCurveLabelStyleDlg::StoreCurveLabel(TCurveLabel& label) const {
    label = label_->Label();
}

void TCurveLabelStyleDlg::StoreCurveName(TString& name, TDFont& font) const {
    StoreField(*editName_, name);
    StoreField(*nameFont_, font);
}

}  // namespace tarvone
