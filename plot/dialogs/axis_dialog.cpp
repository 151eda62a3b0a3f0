/*
 * Edits one axis by way of a copy held in the widgets of a tabbed dialog. EditAxis sets the order:
 * LoadAxis fills the widgets, Execute lets the user work on them, and StoreAxis writes to the axis
 * only after OK. Plain fields go both ways through the one list in ForEachField, while lengths
 * with units and the minor tick count need steps of their own. Between loading and storing, a
 * committed limit renews the tick spacing, and a change of axis type swaps the control for minor
 * ticks.
 */
#include "plot/dialogs/axis_dialog.h"

#include <algorithm>

#include <QCheckBox>
#include <QComboBox>
#include <QScopedValueRollback>
#include <QTabWidget>

#include "platform/windows1252.h"
#include "plot/controls/message_dialog.h"
#include "plot/controls/numeric_edit.h"
#include "plot/controls/spin_edit.h"
#include "plot/dialogs/fields.h"
#include "plot/dialogs/layouts.h"
#include "plot/dialogs/line_style_dialog.h"

namespace tarvone {
namespace {

constexpr int HelpContext = 51;
constexpr double LargestValue = 1.7e308;

constexpr TNumInp::Options AxisNumber{
    .NumericType = ntFixed, .Digits = 23, .Decimals = 7, .Min = -LargestValue, .Max = LargestValue};

// The cap keeps the width finite: from -1.7e308 to 1.7e308 the difference overflows to infinity,
// and LargestValue is returned. Which limit is the larger does not matter.
double Width(Range range) {
    return std::min(std::abs(range.max - range.min), LargestValue);
}

}  // namespace

TAxisOptionsDlg::TAxisOptionsDlg(QWidget* parent)
    : FormDialog(parent, {}, HelpContext, Cancel::Offered, Fit::Screen) {
    auto* notebook = new QTabWidget;
    notebook->setUsesScrollButtons(false);
    Body().addWidget(notebook);
    notebook->addTab(MakeRangePage(), "Max/Min and Type");
    notebook->addTab(MakeTitlePage(), "Title");
    notebook->addTab(MakeTicksPage(), "Ticks");
    notebook->addTab(MakeLabelsPage(), "Labels and Grids");
}

QWidget* TAxisOptionsDlg::MakeRangePage() {
    autoMaxMin_ = Named<QCheckBox>("CBAutoEx", "Auto max/min value");
    editMax_ = Named<TNumInp>("EditkMax", AxisNumber);
    editMin_ = Named<TNumInp>("EditkMin", AxisNumber);
    axisType_ = new RadioGroup<TAxisType>({{TAxisType::Linear, "RadioAxisTypeLin", "Linear"},
                                           {TAxisType::Log, "RadioAxisTypeLog", "Log (base 10)"}});
    axisStyle_ = Named<LineStyleButton>("BitBtnAxisFormat", "Line format");

    for (TNumInp* edit : {editMax_, editMin_}) {
        connect(edit, &TNumInp::Committed, this, &TAxisOptionsDlg::RangeChanged);
    }
    axisType_->OnChange([this] { AxisTypeChanged(); });
    return Page(
        Column({autoMaxMin_, Form({{"Maximum value =", editMax_}, {"Minimum value =", editMin_}}),
                axisType_, Row({axisStyle_, Stretch()})}));
}

QWidget* TAxisOptionsDlg::MakeTitlePage() {
    editTitle_ = Named<QLineEdit>("EditTitle");
    titleFont_ = Named<FontButton>("BitBtnTitleFont", "Font", FontChoice::Scalable);
    distanceUnit_ =
        new RadioGroup<TUnitType>({{TUnitType::mm, "RadioDist_mm", "Distance in mm."},
                                   {TUnitType::Pix, "RadioDist_pix", "Distance in pixels."}});
    spinTitleMargin_ = Named<LengthEdit>("SpinTitleMargin", distanceUnit_);

    LimitToFileText(*editTitle_);
    return Page(
        Column({Row({editTitle_, titleFont_}),
                Form({{"Title margin (distance between numbers and title) =", spinTitleMargin_},
                      {{}, distanceUnit_}})}));
}

QWidget* TAxisOptionsDlg::MakeTicksPage() {
    // One unit choice serves the three lengths on this page, so it must exist before their edit
    // boxes are made with it.
    lengthUnit_ =
        new RadioGroup<TUnitType>({{TUnitType::mm, "RadioLength_mm", "Lengths in mm."},
                                   {TUnitType::Pix, "RadioLength_pix", "Lengths in pixels."}},
                                  QBoxLayout::LeftToRight);
    spinMajorTickLength_ = Named<LengthEdit>("SpinMajorTickLength", lengthUnit_);
    editMajorTickSpacing_ = Named<TNumInp>("EditMajorTickSpacing", AxisNumber);
    spinMinorTicks_ = BoundedSpin("SpinNumMinorTickPrMajor", MinorTicksBounds);
    comboMinorTicks_ = Named<QComboBox>("ComboMinorPrMajor");
    spinMinorTickLength_ = Named<LengthEdit>("SpinMinorTickLength", lengthUnit_);
    spinTickNumSpace_ = Named<LengthEdit>("SpinTickNumSpace", lengthUnit_);

    // The count is item data as well as text: ShowScale finds an item by it, and StoreAxis reads
    // it back.
    for (const int count : MinorTickChoices)
        comboMinorTicks_->addItem(QString::number(count), count);
    // A holder for both controls lets LoadAxis offer them as one, and keeps them in one form row
    // whichever of them ShowScale shows.
    minorTicks_ = new QWidget;
    minorTicks_->setLayout(Row({spinMinorTicks_, comboMinorTicks_}));
    minorTicks_->layout()->setContentsMargins({});
    return Page(Form({{{}, lengthUnit_},
                      {"Length of Major ticks =", spinMajorTickLength_},
                      {"Major tick spacing (data units) =", editMajorTickSpacing_},
                      {"Minor ticks pr. Major =", minorTicks_},
                      {"Length of Minor ticks =", spinMinorTickLength_},
                      {"Spacing between tick and number =", spinTickNumSpace_}}));
}

QWidget* TAxisOptionsDlg::MakeLabelsPage() {
    labelType_ =
        new RadioGroup<TLabelType>({{TLabelType::Fixed, "RadioLabelFixed", "Fixed"},
                                    {TLabelType::Exponential, "RadioLabelExp", "Exponential"}});
    spinLabelNumDec_ = BoundedSpin("SpinLabelNumDec", DecimalsBounds);
    labelFont_ = Named<FontButton>("BitBtnLabelFont", "Label Font");
    checkLabelMinor_ = Named<QCheckBox>("CheckLabelMinor", "Label at minor ticks");
    checkLabelMajor_ = Named<QCheckBox>("CheckLabelMajor", "Label at major ticks");
    checkMajorGrid_ = Named<QCheckBox>("CheckMajorGrid", "Grid at major ticks");
    checkMinorGrid_ = Named<QCheckBox>("CheckMinorGrid", "Grid at minor ticks");
    gridStyle_ = Named<LineStyleButton>("BitBtnGridFormat", "Grid-lines format");

    return Page(Row({
        Group("GroupLabels", {},
              Column({labelType_, Form({{"Number of decimals =", spinLabelNumDec_}}),
                      checkLabelMinor_, checkLabelMajor_, labelFont_})),
        Group("GroupGrid", {}, Column({checkMajorGrid_, checkMinorGrid_, Stretch(), gridStyle_})),
    }));
}

// Pairs each widget with its axis member once for both directions: Axis is const in LoadAxis but
// not in StoreAxis. The minor tick count passes through the spin box here even on a log axis;
// ShowScale and StoreAxis then bring in the combo box. The lengths are left out, as loading them
// also takes the pixels per mm.
template <class Axis, class Visit>
void TAxisOptionsDlg::ForEachField(Axis& axis, Visit visit) const {
    visit(*autoMaxMin_, axis.AutoMaxMin);
    visit(*editMax_, axis.cMax);
    visit(*editMin_, axis.cMin);
    visit(*axisType_, axis.AxisType);
    visit(*axisStyle_, axis.AxisStyle);
    visit(*editTitle_, axis.Title);
    visit(*titleFont_, axis.TitleFont);
    visit(*editMajorTickSpacing_, axis.MajorTickSpace);
    visit(*spinMinorTicks_, axis.MinorTickPrMajor);
    visit(*labelType_, axis.LabelType);
    visit(*labelFont_, axis.LabelFont);
    visit(*spinLabelNumDec_, axis.LabelNumDec);
    visit(*checkLabelMinor_, axis.LabelMinor);
    visit(*checkLabelMajor_, axis.LabelMajor);
    visit(*checkMajorGrid_, axis.GridMajor);
    visit(*checkMinorGrid_, axis.GridMinor);
    visit(*gridStyle_, axis.GridStyle);
}

void TAxisOptionsDlg::LoadAxis(const TLogLinAxis& axis) {
    // While this stands, AxisTypeChanged returns at once, so a half-loaded dialog raises no
    // message. ShowScale is called below in its stead, after the fields that it reads are loaded.
    const QScopedValueRollback loading(loading_, true);
    setWindowTitle(axis.IsX() ? "X-axis options" : "Y-axis options");
    // Lifts the bound that ShowScale sets for a log axis, so that it does not apply to the limits
    // loaded next.
    for (TNumInp* edit : {editMax_, editMin_}) edit->SetMin(-LargestValue);
    // Set before the spacing is loaded, and wide enough for a stored one above the axis width:
    // limits 0 to 10 with a spacing of 20 give 20.
    editMajorTickSpacing_->SetMax(std::max(Width(axis.Limits()), axis.MajorTickSpace.Value));
    ForEachField(axis, LoadField);
    Offer(*minorTicks_, axis.MinorTickPrMajor);
    ShowScale();

    const double pixelsPerMm = axis.PixelsPerMmAcross();
    Offer(*distanceUnit_, axis.TitleMargin);
    distanceUnit_->Select(axis.TitleMargin.UnitType);
    spinTitleMargin_->Load(axis.TitleMargin, pixelsPerMm);

    Offer(*lengthUnit_, AnyOf({axis.MajorTickLength, axis.MinorTickLength, axis.TickNumSpace}));
    lengthUnit_->Select(axis.MajorTickLength.UnitType);
    spinMajorTickLength_->Load(axis.MajorTickLength, pixelsPerMm);
    spinMinorTickLength_->Load(axis.MinorTickLength, pixelsPerMm);
    spinTickNumSpace_->Load(axis.TickNumSpace, pixelsPerMm);
}

void TAxisOptionsDlg::StoreAxis(TLogLinAxis& axis) const {
    ForEachField(axis, StoreField);
    // Limits typed the wrong way round are put in order, but only if both may be edited, since
    // this writes to both.
    if (axis.cMin.IsEditable() && axis.cMax.IsEditable()) {
        const Range ordered = OrderedRange(axis.Limits());
        axis.cMin.Value = ordered.min;
        axis.cMax.Value = ordered.max;
    }
    spinTitleMargin_->Store(axis.TitleMargin);
    spinMajorTickLength_->Store(axis.MajorTickLength);
    spinMinorTickLength_->Store(axis.MinorTickLength);
    spinTickNumSpace_->Store(axis.TickNumSpace);
    // Replaces the spin box's count, which ForEachField has passed on. With no item chosen, as
    // when the loaded count is not among MinorTickChoices, currentData is invalid and the default
    // is stored.
    if (axis.IsLog() && axis.MinorTickPrMajor.IsEditable()) {
        const QVariant chosen = comboMinorTicks_->currentData();
        axis.MinorTickPrMajor.IntValue = chosen.isValid() ? chosen.toInt() : DefaultLogMinorTicks;
    }
}

// Passes the limits to a scratch axis and shows the limits and spacing that it arrives at; the
// edited axis is not touched. If the maximum is set to 5 while the minimum is still 20, SetRange
// gets 5 to 20.
void TAxisOptionsDlg::RangeChanged() {
    // An empty range is widened only on OK: while the limits are typed one after the other, the
    // first may meet the other one's old value.
    const auto [low, high] = std::minmax({editMin_->Value(), editMax_->Value()});
    TAxisTickGrid axis;
    axis.SetRange({low, high});
    // The new bound comes before the new spacing, which the old one might not admit.
    editMajorTickSpacing_->SetMax(Width(axis.Limits()));
    ShowValue(*editMax_, axis.cMax);
    ShowValue(*editMin_, axis.cMin);
    ShowValue(*editMajorTickSpacing_, axis.MajorTickSpace);
    autoMaxMin_->setChecked(false);
}

void TAxisOptionsDlg::AxisTypeChanged() {
    if (loading_) return;
    // The limits are tested before the scale changes, the maximum first. One unfit for a log scale
    // turns the choice back to Linear and is selected for retyping.
    for (TNumInp* edit : {editMax_, editMin_}) {
        if (axisType_->Value() != TAxisType::Log || IsLogLimit(edit->Value())) continue;
        ShowError(LogRangeRefusal);
        axisType_->Select(TAxisType::Linear);
        edit->setFocus();
        edit->selectAll();
        return;
    }
    ShowScale();
}

bool TAxisOptionsDlg::FormCloseQuery() {
    // Each limit can be in range and their distance still not: -1.7e308 and 1.7e308 lie 3.4e308
    // apart, more than a double holds.
    if (HasFiniteWidth({editMin_->Value(), editMax_->Value()})) return true;
    ShowError(WideRangeRefusal);
    editMax_->setFocus();
    editMax_->selectAll();
    return false;
}

void TAxisOptionsDlg::ShowScale() {
    const bool isLog = axisType_->Value() == TAxisType::Log;
    for (TNumInp* edit : {editMax_, editMin_}) edit->SetMin(isLog ? AxisResolution : -LargestValue);
    spinMinorTicks_->setVisible(!isLog);
    comboMinorTicks_->setVisible(isLog);
    // findData gives -1 for a count that is not on offer, which leaves the combo box without a
    // choice. The spin box keeps its value while hidden.
    comboMinorTicks_->setCurrentIndex(comboMinorTicks_->findData(spinMinorTicks_->value()));
}

bool EditAxis(QWidget* parent, TLogLinAxis& axis) {
    TAxisOptionsDlg dialog(parent);
    dialog.LoadAxis(axis);
    if (!dialog.Execute()) return false;
    dialog.StoreAxis(axis);
    return true;
}

}  // namespace tarvone
