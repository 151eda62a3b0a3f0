/*
 * Lets the user edit, save and load the settings of an I-x diagram. The boxes hold what is being
 * edited and settings_ what was last read or loaded; ReadIxInputs and ShowIxSettings carry values
 * between the two and convert the units. OK reads the boxes, then has the settings checked, which
 * may correct them with or without asking. Code that changes settings_ must show it again, or the
 * next read overwrites the change with the old contents of the boxes.
 */
#include "app/ix/setup_dialog.h"

#include <cmath>

#include <QDialogButtonBox>
#include <QFormLayout>
#include <QPushButton>
#include <QShowEvent>

#include "app/common/units.h"
#include "app/ix/checks.h"
#include "app/ix/error_list_dialog.h"
#include "platform/common_dialogs.h"
#include "platform/files.h"
#include "plot/controls/message_dialog.h"
#include "plot/controls/named.h"
#include "plot/controls/numeric_edit.h"
#include "plot/controls/spin_edit.h"

namespace tarvone {
namespace {

constexpr int HelpContext = 10;
constexpr auto FileFilter = "I-x init files (*.ixd)|*.ixd";
constexpr double Percent = 0.01;

// The range is in the units of IxSettings and is divided by `unit` for the box: 101325 to 50e5 Pa
// becomes 1.01325 to 50 bar. Zero decimals selects the general format, which H needs for its huge
// range.
TNumInp* NumberBox(const char* name, Range range, int decimals, double unit = 1) {
    return Named<TNumInp>(name, TNumInp::Options{.NumericType = decimals > 0 ? ntFixed : ntGeneral,
                                                 .Decimals = decimals,
                                                 .Min = range.min / unit,
                                                 .Max = range.max / unit});
}

// Rounding removes the error of the division: humidity steps of 0.01 to 0.5 become 1 to 50
// percent.
QSpinBox* CountBox(const char* name, Range range, double unit = 1) {
    return Named<SpinEdit>(name, Round(range.min / unit), Round(range.max / unit));
}

}  // namespace

TInitIxDlg::TInitIxDlg(QWidget* parent)
    : FormDialog(parent, "Settings for IX-Diagram", HelpContext, Cancel::Offered, Fit::Screen),
      editPb_(NumberBox("EditPb", IxPressures, 5, PaPerBar)),
      editT1_(NumberBox("EditT1", IxTemperatures, 2)),
      editT2_(NumberBox("EditT2", IxTemperatures, 2)),
      editT3_(NumberBox("EditT3", IxTemperatures, 2)),
      editH_(NumberBox("EditH", IxInclinations, 0)),
      editNH_(CountBox("EditNH", IxLineCounts)),
      editNT_(CountBox("EditNT", IxLineCounts)),
      editNX_(CountBox("EditNX", IxGridCounts)),
      editDRH_(CountBox("EditDRH", IxHumiditySteps, Percent)) {
    auto* form = new QFormLayout;
    form->addRow("Total pressure, PB [bar]:", editPb_);
    form->addRow("Min. temperature on saturation curve, T1 [°C]:", editT1_);
    form->addRow("Max. temperature on saturation curve, T2 [°C]:", editT2_);
    form->addRow("Isotherm trough upper right corner, T3 [°C]:", editT3_);
    form->addRow("Inclination of isenthalps, H:", editH_);
    form->addRow("Max. number of isenthalps on I-axis, NH:", editNH_);
    form->addRow("Max. number of isotherms on T-axis, NT:", editNT_);
    form->addRow("Max. number of x-lines, NX:", editNX_);
    form->addRow("Distance between RH-curves, DRH  [%]:", editDRH_);
    Body().addLayout(form);
    Buttons().button(QDialogButtonBox::Help)->setText("&Help");
    // Default fills only the boxes; settings_ keeps its values until the boxes are next read.
    AddCommandRow({
        {"&Save settings", [this] { SaveBtnClick(); }},
        {"&Load settings", [this] { OpenBtnClick(); }},
        {"&Default", [this] { ShowIxSettings({}); }},
    });
}

void TInitIxDlg::showEvent(QShowEvent* event) {
    // A spontaneous event comes from the window system, for instance when a minimised window is
    // restored, and must not overwrite what the user has typed.
    if (!event->spontaneous()) {
        ShowIxSettings(settings_);
        editPb_->setFocus(Qt::TabFocusReason);
    }
    FormDialog::showEvent(event);
}

bool TInitIxDlg::FormCloseQuery() {
    // Accepting puts the corrected settings into the boxes; refusing leaves the boxes as they
    // were, which the second read below relies on.
    const auto propose = [this](const QStringList& lines) {
        TErrMsgDlg errors(this);
        errors.SetLines(lines);
        if (!errors.Execute()) return false;
        ShowIxSettings(settings_);
        return true;
    };
    // These corrections are not up for refusal: the boxes show them before the message appears.
    const auto announce = [this](const QStringList& lines) {
        ShowIxSettings(settings_);
        MultiLineMessageDlg(lines, mtError, mbOK);
    };
    ReadIxInputs();
    if (CheckIxSettings(settings_, {propose, announce})) return true;
    // The refused correction is not kept, so that the settings are what the boxes show: the values
    // typed and the corrections accepted.
    ReadIxInputs();
    return false;
}

void TInitIxDlg::ReadIxInputs() {
    // Every member is assigned, so nothing of the former settings survives. DRH is divided by 100
    // because multiplying by 0.01 need not give the double nearest to the decimal fraction.
    settings_ = {.PB = editPb_->Value() * PaPerBar,
                 .T1 = editT1_->Value(),
                 .T2 = editT2_->Value(),
                 .T3 = editT3_->Value(),
                 .H = editH_->Value(),
                 .NH = static_cast<double>(editNH_->value()),
                 .NT = static_cast<double>(editNT_->value()),
                 .NX = static_cast<double>(editNX_->value()),
                 .DRH = editDRH_->value() / 100.0};
}

void TInitIxDlg::ShowIxSettings(const IxSettings& settings) {
    editPb_->SetValue(settings.PB / PaPerBar);
    editT1_->SetValue(settings.T1);
    editT2_->SetValue(settings.T2);
    editT3_->SetValue(settings.T3);
    // The sign is dropped: -2500 appears as 2500, and the next ReadIxInputs stores that.
    editH_->SetValue(std::abs(settings.H));
    // A loaded file may hold fractions within the allowed ranges. 40.4 isenthalps appear as 40,
    // and 40 is what the next read keeps.
    editNH_->setValue(Round(settings.NH));
    editNT_->setValue(Round(settings.NT));
    editNX_->setValue(Round(settings.NX));
    editDRH_->setValue(Round(settings.DRH / Percent));
}

void TInitIxDlg::SaveBtnClick() {
    // A field that cannot be committed ends the save before settings_ is touched.
    if (!CommitFields()) return;
    ReadIxInputs();
    if (const auto path = AskSaveFileName(this, FileFilter))
        SaveFile(*path, WriteIxdFile(settings_));
}

void TInitIxDlg::OpenBtnClick() {
    const auto path = AskOpenFileName(this, FileFilter);
    if (!path) return;
    // A file of the wrong format or with a value out of range leaves both settings_ and the boxes
    // unchanged.
    if (const auto loaded = ReadIxdFile(ReadFile(*path))) {
        settings_ = *loaded;
        ShowIxSettings(settings_);
    } else {
        ShowError("Not the right File type!");
    }
}

}  // namespace tarvone
