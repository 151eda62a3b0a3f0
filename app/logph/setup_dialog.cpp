/*
 * Lets the user pick a refrigerant and edit the settings of its diagram on four pages. Each number
 * box is stored with a pointer to the settings member it edits, so reading and showing the numbers
 * are loops over `boxes_`. Settings reach the widgets through ShowSettings, whether they come from
 * the fluid's defaults, a file, a change of unit or the last accepted state, and they are clamped
 * there to the fluid's limits. They come back through TypedSettings, and GetSettings adds the
 * pressure cap. Pressures in the boxes are in the unit of `unitFactor_`, which changes only
 * together with the boxes.
 */
#include "app/logph/setup_dialog.h"

#include <cmath>

#include <QCheckBox>
#include <QDialogButtonBox>
#include <QLabel>
#include <QPushButton>
#include <QShowEvent>
#include <QTabWidget>

#include "app/common/refrigerant_page.h"
#include "platform/common_dialogs.h"
#include "platform/files.h"
#include "platform/number_text.h"
#include "plot/controls/message_dialog.h"
#include "plot/controls/numeric_edit.h"
#include "plot/dialogs/layouts.h"

namespace tarvone {
namespace {

using S = LogPhSettings;

constexpr int HelpContext = 9;
constexpr auto Caption = "Set properties for log(p)-h diagram";
constexpr auto FileFilter = "Log(p)-h init files (*.lph)|*.lph";
constexpr auto FileFailure = "Wrong file type";
// A finite stand-by range for boxes whose real limits depend on the fluid; ShowFluidData and
// ShowTLiqMin set those later.
constexpr Range Unlimited{-1e100, 1e100};

QString CelsiusText(double T) {
    return (IsAvailable(T) ? FormatFixed(T - ZeroCelsius, 7, 2) : "N/A") + " °C";
}

QString PressureText(double p, double unitFactor) {
    return FormatGeneral(p / unitFactor, 6) + (IsInBar(unitFactor) ? " bar" : " kPa");
}

}  // namespace

// The pages have to be built before the connections, because Box finds PMin only after AddBox has
// stored it. LoadFluidDefaults comes last since it writes to the widgets of all pages.
TLogPhInitDlg::TLogPhInitDlg(QWidget* parent)
    : FormDialog(parent, Caption, HelpContext, Cancel::Offered, Fit::Screen),
      notebook_(Named<QTabWidget>("TabLogph")),
      refrig_(new TRefrig),
      unit_(new RadioGroup<Unit>({{Unit::Bar, "RBUnitBar", "Bar"}, {Unit::kPa, "RBUnitkPa", "kPa"}},
                                 QBoxLayout::LeftToRight)),
      isochores_(
          new RadioGroup<int>({{1, "RBv1", "v = 1.00,1.25,1.50,1.75,2.0,2.5,3.0,4,5,6,7,8,9"},
                               {2, "RBv2", "v = 1,2,4,6,8"},
                               {3, "RBv3", "v = 1,2.5,5"}})),
      qualities_(new RadioGroup<int>({{1, "RBx1", "x = 0.1,0.2,0.3,0.4,0.5,0.6,0.7,0.8,0.9"},
                                      {2, "RBx2", "x = 0.2,0.4,0.6,0.8"},
                                      {3, "RBx3", "x = 0.25,0.50,0.75"}})),
      co2_(Named<QCheckBox>("CBCO2", "Yes (only for CO2)")),
      labelTLiq_(new QLabel("Min temperature in liquid section (°C):")),
      labelTLiqMin_(Named<QLabel>("LabelTLiqMin")),
      supHeat_(Named<QCheckBox>("CBSupHeat", "Only superheated area")) {
    notebook_->addTab(refrig_, "&Refrigerant");
    notebook_->addTab(PressurePage(), "&p and T");
    notebook_->addTab(CaloricPage(), "s and &h");
    notebook_->addTab(SpecificPage(), "Plot spe&cific");
    Body().addWidget(notebook_);
    Buttons().button(QDialogButtonBox::Ok)->setText("&OK");  // C and H belong to the pages
    AddCommandRow({
        {"&Load settings", [this] { LoadBtnClick(); }},
        {"&Save settings", [this] { SaveBtnClick(); }},
        {"&Default", [this] { LoadFluidDefaults(); }},
    });
    setMinimumWidth(fontMetrics().horizontalAdvance(Caption) * 8 / 3);  // for the whole title bar

    // Picking another fluid replaces whatever was typed with the defaults of that fluid.
    connect(refrig_, &TRefrig::Picked, this, &TLogPhInitDlg::LoadFluidDefaults);
    connect(&refrig_->RefrigList(), &QListWidget::itemDoubleClicked, this,
            [this] { accepted_ = Current(); });
    // `clicked` reports the user's clicks but not setChecked, so ShowSettings can set the box and
    // call ShowTLiqMin itself once the other values are in place.
    connect(co2_, &QCheckBox::clicked, this, &TLogPhInitDlg::ShowTLiqMin);
    connect(&Box(&S::PMin), &TNumInp::Committed, this, &TLogPhInitDlg::ShowTLiqMin);
    unit_->OnChange([this] { ChangeUnit(); });
    LoadFluidDefaults();
}

TRefrigerant& TLogPhInitDlg::Refrigerant() const {
    return refrig_->Refrigerant();
}

LogPhSettings TLogPhInitDlg::GetSettings() const {
    LogPhSettings s = TypedSettings();
    const double pc = Refrigerant().GetCritPressure();
    // The cap lies 1 bar under the critical pressure and is worked out in Pa before conversion.
    // With a critical pressure of 4059000 Pa, PMax becomes Round(39.59) in bar or Round(3959) in
    // kPa. The box keeps the typed value, as only the returned copy changes.
    if (s.SupHeatOnly && s.PMax * s.UnitFactor > pc) s.PMax = Round((pc - PaPerBar) / s.UnitFactor);
    return s;
}

void TLogPhInitDlg::showEvent(QShowEvent* event) {
    FormDialog::showEvent(event);
    // Spontaneous events come from the window system, for instance when a minimised window is
    // restored; the entries must survive those.
    if (event->spontaneous()) return;
    // Edits that were cancelled vanish here, since `accepted_` still holds the state before them.
    // Until something has been accepted, the defaults are shown.
    accepted_ ? Show(*accepted_) : LoadFluidDefaults();
    notebook_->setCurrentWidget(refrig_);
    refrig_->setFocus();
}

bool TLogPhInitDlg::FormCloseQuery() {
    // Keeps the state for the next showing; closing is never refused here.
    accepted_ = Current();
    return true;
}

// Registers the box under its settings member. This one call is enough for TypedSettings to read
// the number and for ShowSettings to clamp and show it.
TNumInp* TLogPhInitDlg::AddBox(Number value, const char* name, Range allowed, int decimals) {
    const TNumInp::Options options{
        .NumericType = ntFixed, .Decimals = decimals, .Min = allowed.min, .Max = allowed.max};
    return boxes_.emplace_back(value, Named<TNumInp>(name, options)).second;
}

// Requires that AddBox has been called for `value`, as the search result is used directly.
TNumInp& TLogPhInitDlg::Box(Number value) const {
    return *std::ranges::find(boxes_, value, [](const auto& box) { return box.first; })->second;
}

QWidget* TLogPhInitDlg::PressurePage() {
    auto* data = new QFormLayout;
    for (const char* caption :
         {"TMax = ", "TMin = ", "T_critical = ", "PMax = ", "PMin = ", "P_critical = "}) {
        // The labels are stored in the order of the captions, and ShowFluidData fills them by
        // position. Both lists have to change together.
        data->addRow(caption, dataLabels_.emplace_back(new QLabel));
    }
    fluidData_ = Group("FluidData", "", data);

    QLayout* pressures = Form({{"Max [Bar/kPa]:", AddBox(&S::PMax, "EditPMax", Unlimited, 4)},
                               {"Min [Bar/kPa]:", AddBox(&S::PMin, "EditPMin", Unlimited, 4)}});
    QLayout* temperatures =
        Form({{"Max [°C]:", AddBox(&S::TMax, "EditTMax", Unlimited)},
              {"Step", AddBox(&S::TStep, "EditTStep", TemperatureSteps)},
              {"Numbering interval:", AddBox(&S::TNumInt, "EditTNumInt", TemperatureSteps)}});
    return Page(Row({Column({Group("Unit", "Pressure unit:", unit_),
                             Group("Pressures", "Max-Min pressure:", pressures),
                             Group("Temperatures", "Temperature:", temperatures)}),
                     fluidData_}));
}

QWidget* TLogPhInitDlg::CaloricPage() {
    QLayout* entropy = Form({{"Step [J/(kg k)]:", AddBox(&S::SStep, "EditSStep", CaloricSteps)}});
    QLayout* enthalpy =
        Form({{"Step:", AddBox(&S::HStep, "EditHStep", CaloricSteps)},
              {"Numbering interval:", AddBox(&S::HNumInt, "EditHNumInt", CaloricSteps)},
              {"Zero factor:", AddBox(&S::HZeroFac, "EditHZeroFac", ZeroFactors)}});
    return Page(Row(
        {Column({Group("Entropy", "Entropy:", entropy), Group("Enthalpy", "Enthalpy:", enthalpy)}),
         Stretch()}));
}

QWidget* TLogPhInitDlg::SpecificPage() {
    QLayout* liquid = Column({Row({co2_, Stretch(), labelTLiqMin_}),
                              Row({labelTLiq_, AddBox(&S::TLiq, "EditTLiq", Unlimited)})});
    return Page(Column({Group("Isochores", "Number of isochores in every decade", isochores_),
                        Group("Qualities", "Number of quality-curves", qualities_),
                        Group("Liquid", "Temperature curves in liquid fase?", liquid), supHeat_}));
}

// Gives the entries as they stand, without the pressure cap. The unit is taken from `unitFactor_`
// and not from the radio buttons, which in ChangeUnit already show the new unit while the boxes
// still hold the old one.
LogPhSettings TLogPhInitDlg::TypedSettings() const {
    LogPhSettings s{.UnitFactor = unitFactor_,
                    .CO2Liquid = co2_->isChecked(),
                    .IsochoreSeries = isochores_->Value(),
                    .QualitySeries = qualities_->Value(),
                    .SupHeatOnly = supHeat_->isChecked()};
    for (const auto& [value, box] : boxes_) s.*value = box->Value();
    return s;
}

LphFile TLogPhInitDlg::Current() const {
    return {GetSettings(), refrig_->RefrigList().currentRow(), Refrigerant().GetFullName()};
}

void TLogPhInitDlg::Show(const LphFile& file) {
    // The fluid is found by its full name; the list row that Current stores is not used. It has to
    // be selected before the settings are shown, because its limits clamp them.
    Refrigerant().SetFullName(file.fullName);
    refrig_->SelectCurrentRefrigerant();
    ShowSettings(file.settings);
}

void TLogPhInitDlg::ShowSettings(const LogPhSettings& settings) {
    // The order matters from here on: ShowFluidData divides the pressure limits by this factor,
    // and the loop below clamps to the ranges that it sets.
    unitFactor_ = settings.UnitFactor;
    unit_->Select(IsInBar(unitFactor_) ? Unit::Bar : Unit::kPa);
    ShowFluidData();
    // The range left from an earlier fluid or PMin would clamp the new value, so it is opened here
    // and narrowed again by ShowTLiqMin, after PMin has been shown.
    Box(&S::TLiq).SetRange(Unlimited.min, Unlimited.max);
    for (const auto& [value, box] : boxes_) {
        box->SetValue(std::clamp(settings.*value, box->Min(), box->Max()));
    }
    isochores_->Select(settings.IsochoreSeries);
    qualities_->Select(settings.QualitySeries);
    supHeat_->setChecked(settings.SupHeatOnly);

    // Only the equation of carbon dioxide holds in the liquid.
    co2_->setEnabled(refrig_->RNumber() == "R744");
    // A setting for the liquid is dropped when the fluid is not R744.
    co2_->setChecked(settings.CO2Liquid && co2_->isEnabled());
    ShowTLiqMin();
}

void TLogPhInitDlg::LoadFluidDefaults() {
    ShowSettings(DefaultSettings(Refrigerant()));
}

// Converts the fluid's limits from Pa and K to the diagram's unit and °C, for the ranges as well
// as the labels. It relies on `unitFactor_` being up to date.
void TLogPhInitDlg::ShowFluidData() {
    TRefrigerant& fluid = Refrigerant();
    const Range p{fluid.GetPMin(), fluid.GetPMax()};
    const Range T{fluid.GetTMin(), fluid.GetTMax()};
    Box(&S::PMax).SetRange(p.min / unitFactor_, p.max / unitFactor_);
    Box(&S::PMin).SetRange(p.min / unitFactor_, p.max / unitFactor_);
    Box(&S::TMax).SetRange(T.min - ZeroCelsius, T.max - ZeroCelsius);

    setWindowTitle(QString("%1; Current refrigerant: %2").arg(Caption, refrig_->RNumber()));
    fluidData_->setTitle("Data for " + refrig_->RNumber() + ":");
    // One iterator runs through both loops: three temperatures first, then three pressures.
    auto label = dataLabels_.begin();
    for (const double value : {T.max, T.min, fluid.GetCritTemperature()}) {
        (*label++)->setText(CelsiusText(value));
    }
    for (const double value : {p.max, p.min, fluid.GetCritPressure()}) {
        (*label++)->setText(PressureText(value, unitFactor_));
    }
}

void TLogPhInitDlg::ShowTLiqMin() {
    TNumInp& box = Box(&S::TLiq);
    const bool wanted = co2_->isChecked();
    labelTLiq_->setEnabled(wanted);
    box.setEnabled(wanted);
    labelTLiqMin_->setVisible(wanted);
    if (!co2_->isEnabled()) box.clear();
    if (!wanted) return;

    const double Tc = Refrigerant().GetCritTemperature();
    // The lowest isotherm in the liquid is the saturation temperature at PMin, so this runs again
    // when PMin is committed. At 10 bar carbon dioxide gives about -40 °C, and the box then
    // accepts about -40 to 31 °C.
    const double lowest = Refrigerant().GetSatTemperature(Box(&S::PMin).Value() * unitFactor_);
    // Taking the smaller value keeps the lower limit from passing the upper one. Without a
    // saturation temperature the range stays as it was.
    if (IsAvailable(lowest)) box.SetRange(std::min(lowest, Tc) - ZeroCelsius, Tc - ZeroCelsius);
    labelTLiqMin_->setText("TLiqMin = " + CelsiusText(lowest));
}

void TLogPhInitDlg::ChangeUnit() {
    LogPhSettings s = TypedSettings();
    s.UnitFactor = unit_->Value() == Unit::Bar ? PaPerBar : Kilo;
    // Nothing needs converting when the factor is unchanged. ShowSettings sets `unitFactor_`
    // before it selects the button, so a change reported from there would also end here.
    if (s.UnitFactor == unitFactor_) return;
    // Goes through Pa: 5 bar is 5 * 100000 / 1000 = 500 kPa. ShowSettings then shows the converted
    // values against limits in the new unit.
    for (double* p : {&s.PMin, &s.PMax}) *p = *p * unitFactor_ / s.UnitFactor;
    ShowSettings(s);
}

void TLogPhInitDlg::LoadBtnClick() {
    const auto path = AskOpenFileName(this, FileFilter);
    try {
        // Both reads finish before Show is entered, so a file that fails leaves the entries alone.
        // No path means that nothing is loaded. `accepted_` is not touched, so the loaded values
        // still have to be accepted.
        if (path) Show(ReadLphFile(ReadFile(*path)));
    } catch (const FileError&) {
        ShowError(FileFailure);
    }
}

void TLogPhInitDlg::SaveBtnClick() {
    // Entries that cannot be committed stop the saving before a file name is asked for.
    if (!CommitFields()) return;
    const auto path = AskSaveFileName(this, FileFilter);
    try {
        // Current goes through GetSettings, so the file gets the capped PMax.
        if (path) SaveFile(*path, WriteLphFile(Current()));
    } catch (const FileError& error) {
        ShowError(QString::fromUtf8(error.what()));  // a full disk is no wrong file type
    }
}

}  // namespace tarvone
