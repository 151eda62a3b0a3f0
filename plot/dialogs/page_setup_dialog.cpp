/*
 * Builds a dialog with two tabs that edits how a plot lies on the printed sheet and drives the
 * current printer. LoadSettings records what reject has to restore and then fills the controls. A
 * change of printer or orientation goes to the printer first, and the Show methods then read the
 * printer's state back into the controls, the margin limits and the preview. Margins and check
 * boxes stay in the controls until StoreSettings copies them out. While loading_ is set, the
 * handlers ignore changes that the code itself makes.
 */
#include "plot/dialogs/page_setup_dialog.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QScopedValueRollback>
#include <QTabWidget>

#include "platform/numbers.h"
#include "plot/controls/spin_edit.h"
#include "plot/dialogs/fields.h"
#include "plot/dialogs/layouts.h"
#include "plot/dialogs/sample_pane.h"
#include "plot/dialogs/samples.h"

namespace tarvone {
namespace {

constexpr int HelpContext = 29;
constexpr int PreviewRoom = 297;  // pixels each way: an A4 sheet fits however it is turned
constexpr QSize PortraitPicture{23, 32};
constexpr auto PaperWithHoles = u"A4 210 x 297 mm";

/// Keeps a square of `side` pixels for a sheet that may be turned, so that nothing moves with it.
QLayout* RoomFor(std::initializer_list<QWidget*> sheets, int side) {
    // The sheets share one grid cell. A layout gives no room to a hidden widget, so without the
    // minimums the cell would change size whenever another sheet is shown.
    auto* room = new QGridLayout;
    for (QWidget* sheet : sheets) room->addWidget(sheet, 0, 0, Qt::AlignCenter);
    // The frame adds its margin on both sides: 297 with a margin of 1 makes 299. The margin is
    // read from the first sheet, so the list must not be empty. A larger sheet still stretches the
    // cell, since this is only a minimum.
    const int framed = side + 2 * (*sheets.begin())->contentsMargins().left();
    room->setRowMinimumHeight(0, framed);
    room->setColumnMinimumWidth(0, framed);
    return room;
}

SamplePane* SheetPicture(const char* name, QSize size) {
    auto* picture = Named<SamplePane>(name, size, [](Canvas& canvas, QSize sheet) {
        // The font has to be set before the letter is measured. Half of the room left over centres
        // it: a letter of 9 by 16 on a sheet of 23 by 32 starts at 7, 8.
        canvas.SetFont({.Size = 14});
        const QSize letter(canvas.TextWidth("A"), canvas.TextHeight());
        const QSize offset = (sheet - letter) / 2;
        canvas.TextOut({offset.width(), offset.height()}, "A", 0);
    });
    picture->SetSampleSize(size);
    return picture;
}

}  // namespace

TPagePrintSetupDlg::TPagePrintSetupDlg(QWidget* parent)
    : FormDialog(parent, "Page & printer setup", HelpContext, Cancel::Offered, Fit::Screen) {
    auto* notebook = new QTabWidget;
    Body().addWidget(notebook);
    notebook->addTab(MakeSheetPage(), "Page setup");
    notebook->addTab(MakePrinterPage(), "Printer setup");
    layout()->setSizeConstraint(QLayout::SetFixedSize);  // grows and shrinks with the sheet
}

QWidget* TPagePrintSetupDlg::MakeSheetPage() {
    // The ranges stay at 0 to 0 until SetSpinLimits puts in the limits of the printer's page.
    spinLeft_ = Named<SpinEdit>("SpinLeft", 0, 0);
    spinRight_ = Named<SpinEdit>("SpinRight", 0, 0);
    spinTop_ = Named<SpinEdit>("SpinTop", 0, 0);
    spinBottom_ = Named<SpinEdit>("SpinBottom", 0, 0);
    groupMargin_ = Group("GroupMargin", "Margins in mm",
                         Form({{"Left = ", spinLeft_},
                               {"Right =", spinRight_},
                               {"Top =", spinTop_},
                               {"Bottom =", spinBottom_}}));
    checkFrame_ = Named<QCheckBox>("CheckFrame", "Frame plot");
    checkIndicate_ = Named<QCheckBox>("CheckIndicate", "Indicate holes");
    checkAddWidth_ = Named<QCheckBox>("CBAddWidth", "Add 1 to linewidth\nwhen printing");
    // The drawing reads the controls each time it paints, so a handler needs only to ask for a
    // repaint. The pane gets its real size in ShowOrientation.
    outline_ = Named<SamplePane>("Outline", QSize(), [this](Canvas& canvas, QSize size) {
        DrawPagePreview(canvas, size, ShownSettings());
    });

    const auto redraw = [this] { outline_->update(); };
    for (QSpinBox* spin : {spinLeft_, spinRight_, spinTop_, spinBottom_}) {
        connect(spin, &QSpinBox::valueChanged, this, redraw);
    }
    // The box for the line width is left out because the preview does not draw that setting.
    for (QCheckBox* box : {checkFrame_, checkIndicate_}) {
        connect(box, &QCheckBox::toggled, this, redraw);
    }
    return Page(Row({Column({groupMargin_, checkFrame_, checkIndicate_, checkAddWidth_, Stretch()}),
                     RoomFor({outline_}, PreviewRoom)}));
}

QWidget* TPagePrintSetupDlg::MakePrinterPage() {
    printerChoice_ = new RadioGroup<PrinterChoice>({
        {PrinterChoice::Default, "RBDefPrinter", "&Default printer"},
        {PrinterChoice::Specific, "RBSpecific", "Specific &printer"},
    });
    defaultPrinter_ = Named<QLabel>("LDefault");
    specificPrinter_ = Named<QComboBox>("CBSpecific");
    printerChoice_->AddBelow(PrinterChoice::Default, defaultPrinter_);
    printerChoice_->AddBelow(PrinterChoice::Specific, specificPrinter_);

    orientation_ = new RadioGroup<TPrinterOrientation>(
        {{poPortrait, "RBPortrait", "Po&rtrait"}, {poLandscape, "RBLandscape", "&Landscape"}});
    portraitPicture_ = SheetPicture("IPortrait", PortraitPicture);
    landscapePicture_ = SheetPicture("ILandScape", PortraitPicture.transposed());
    groupOrientation_ =
        Group("GroupOrientation", "Orientation",
              Row({RoomFor({portraitPicture_, landscapePicture_}, PortraitPicture.height()),
                   orientation_, Stretch()}));
    paperFormat_ = Named<QLabel>("LPaperFormat");
    auto* more = Named<QPushButton>("BtnMore", "More options...");
    // Push buttons in a dialog are auto-default in Qt, so Enter could otherwise open the printer
    // options instead of accepting the dialog.
    more->setAutoDefault(false);

    printerChoice_->OnChange([this] { PrinterChoiceChanged(); });
    orientation_->OnChange([this] { OrientationChanged(); });
    connect(specificPrinter_, &QComboBox::currentIndexChanged, this,
            &TPagePrintSetupDlg::SpecificPrinterChosen);
    connect(more, &QPushButton::clicked, this, &TPagePrintSetupDlg::MoreOptions);
    return Page(Column({Group("GroupPrinter", "Printer", printerChoice_), groupOrientation_,
                        Row({new QLabel("Paper format:"), paperFormat_, Stretch(), more})}));
}

// The one place that pairs a control with its setting, so that loading, storing and the preview
// cover the same fields. Settings is deduced as const for loading and as non-const for storing.
template <class Settings, class Visit>
void TPagePrintSetupDlg::ForEachField(Settings& settings, Visit visit) const {
    visit(*spinLeft_, settings.XLeft);
    visit(*spinRight_, settings.XRight);
    visit(*spinTop_, settings.YTop);
    visit(*spinBottom_, settings.YBottom);
    visit(*checkFrame_, settings.FramePlot);
    visit(*checkIndicate_, settings.IndicateHoles);
    visit(*checkAddWidth_, settings.AddWidth);
    visit(*orientation_, settings.PaperOrientation);
}

void TPagePrintSetupDlg::LoadSettings(const TPrintSettings& settings) {
    // The guard restores the earlier value on leaving, not plain false, so the nested guard in
    // ShowPrinter does not end the loading early.
    const QScopedValueRollback loading(loading_, true);
    savedPrinterIndex_ = PrinterIndex();
    savedOrientation_ = settings.PaperOrientation.Value;
    indicateAllowed_ = settings.IndicateHoles.Enabled;

    // ShowOrientation reads the orientation back from the printer, so the printer has to be told
    // first.
    SetPrinterOrientation(savedOrientation_);
    ShowOrientation();  // the limits of the margins come before their values
    // A spin box clamps its value: a margin of 20 put into the initial range of 0 to 0 would
    // become 0.
    ForEachField(settings, LoadField);
    Offer(*groupMargin_, AnyOf({settings.XLeft, settings.XRight, settings.YTop, settings.YBottom}));
    Offer(*groupOrientation_, settings.PaperOrientation);
    ShowPrinter();
    // Comes after the fields are loaded, because it may lock and clear the hole box that LoadField
    // has just filled.
    ShowPaperName();
}

void TPagePrintSetupDlg::StoreSettings(TPrintSettings& settings) const {
    ForEachField(settings, StoreField);
    // Uses the orientation that `settings` holds after storing, so printer and settings agree.
    SetPrinterOrientation(settings.PaperOrientation.Value);
}

// Stores into a fresh object, so painting the preview never touches the caller's settings.
TPrintSettings TPagePrintSetupDlg::ShownSettings() const {
    TPrintSettings settings;
    ForEachField(settings, StoreField);
    return settings;
}

// Escape and the window's close button end here too. The printer is put back first, so that the
// orientation is set on that printer and not on the one being left.
void TPagePrintSetupDlg::reject() {
    SelectPrinter(savedPrinterIndex_);
    SetPrinterOrientation(savedOrientation_);
    FormDialog::reject();
}

void TPagePrintSetupDlg::PrinterChoiceChanged() {
    if (loading_) return;
    const bool isDefault = printerChoice_->Value() == PrinterChoice::Default;
    SelectPrinter(isDefault ? DefaultPrinterIndex() : specificPrinter_->currentIndex());
    ShowPaperName();
    ShowOrientation();
}

// Picking a name implies the specific printer. The direct call is needed when that choice was
// already selected, since the radio group then has no change to report.
void TPagePrintSetupDlg::SpecificPrinterChosen() {
    if (loading_) return;
    printerChoice_->Select(PrinterChoice::Specific);
    PrinterChoiceChanged();
    ResetMargins();
}

// The order matters: the printer takes the orientation, ShowOrientation reads back the page and
// sets new limits, and ResetMargins then uses those limits.
void TPagePrintSetupDlg::OrientationChanged() {
    if (loading_) return;
    SetPrinterOrientation(orientation_->Value());
    ShowOrientation();
    ResetMargins();
}

// The printer's own dialog can change paper and orientation without changing the printer, so these
// are always read again. The printer list and the margins are renewed only when another printer
// was chosen.
void TPagePrintSetupDlg::MoreOptions() {
    const int before = PrinterIndex();
    RunPrinterSetupDialog(this);
    ShowPaperName();
    ShowOrientation();
    if (PrinterIndex() == before) return;
    ShowPrinter();
    ResetMargins();
}

void TPagePrintSetupDlg::ShowPrinter() {
    // Clearing and refilling the box emits index changes; the first added name becomes current,
    // and without the guard SpecificPrinterChosen would switch to printer 0.
    const QScopedValueRollback loading(loading_, true);
    const QStringList names = PrinterNames();
    const int current = PrinterIndex();
    const int standard = DefaultPrinterIndex();
    // value() gives an empty string for an index outside the list, such as -1, where at() would
    // fail.
    defaultPrinter_->setText(names.value(standard));
    specificPrinter_->clear();
    specificPrinter_->addItems(names);
    specificPrinter_->setCurrentIndex(current);
    printerChoice_->Select(current == standard ? PrinterChoice::Default : PrinterChoice::Specific);
}

void TPagePrintSetupDlg::ShowPaperName() {
    paperFormat_->setText(GetPaperName());
    const bool hasHoles = paperFormat_->text().compare(PaperWithHoles, Qt::CaseInsensitive) == 0;
    // Holes need both the right paper and the permission noted in LoadSettings. On other paper the
    // tick is removed, and a return to A4 does not bring it back.
    checkIndicate_->setEnabled(hasHoles && indicateAllowed_);
    if (!hasHoles) checkIndicate_->setChecked(false);
}

void TPagePrintSetupDlg::ShowOrientation() {
    const TPrinterOrientation orientation = PrinterOrientation();
    orientation_->Select(orientation);
    portraitPicture_->setVisible(orientation == poPortrait);
    landscapePicture_->setVisible(orientation == poLandscape);

    const PrintPageLayout page = GetPrintPageLayout();
    SetSpinLimits(page);
    // One pixel stands for one millimetre, so a page of 209.9 by 297.1 mm gets a pane of 210 by
    // 297.
    outline_->SetSampleSize({Round(page.PhysWidthMm), Round(page.PhysHeightMm)});
    outline_->update();
}

void TPagePrintSetupDlg::SetSpinLimits(const PrintPageLayout& page) {
    const std::array<Bounds, 4> limits = TPrintSettings::MarginLimits(page);
    const std::array spins{spinLeft_, spinRight_, spinTop_, spinBottom_};
    // Limits and spin boxes are matched by position: left, right, top, bottom. setRange also moves
    // a value that falls outside: 5 becomes 10 in a range of 10 to 80.
    for (std::size_t side = 0; side < spins.size(); ++side) {
        spins[side]->setRange(limits[side].min, limits[side].max);
    }
}

void TPagePrintSetupDlg::ResetMargins() {
    for (QSpinBox* spin : {spinLeft_, spinRight_, spinTop_, spinBottom_}) {
        spin->setValue(spin->minimum());
    }
}

}  // namespace tarvone
