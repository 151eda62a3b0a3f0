/*
 * Edits the format of a plot on working copies and previews it in a reduced sample. LoadSettings
 * copies the settings and both axes and fills the controls. The axis buttons change the copied
 * axes directly, while margins, border and colours stay in their controls. Each repaint of the
 * sample combines the two. Nothing reaches the caller's objects until StoreSettings, so a
 * cancelled dialog needs no undoing.
 */
#include "plot/dialogs/plot_format_dialog.h"

#include <QCheckBox>

#include "plot/dialogs/axis_dialog.h"
#include "plot/dialogs/fields.h"
#include "plot/dialogs/layouts.h"
#include "plot/dialogs/sample_pane.h"
#include "plot/dialogs/samples.h"

namespace tarvone {
namespace {

constexpr int HelpContext = 50;
constexpr double SampleScale = 0.5;

// Serves as index into both marginSpins_ and Margins(), so its order must stay that of
// TPlotSettings::Margins.
enum Side { Left, Right, Top, Bottom };

}  // namespace

// Members are initialised in the order of their declaration in the class: the unit choice must
// exist before the spin boxes that take it, and these before the group that lays them out.
TPlotOptionsDlg::TPlotOptionsDlg(QWidget* parent)
    : FormDialog(parent, "Plot format", HelpContext, Cancel::Offered, Fit::Screen),
      marginUnit_(new RadioGroup<TUnitType>({
          {TUnitType::mm, "RadioMargins_mm", "Margins in &mm"},
          {TUnitType::Pix, "RadioMargins_pix", "Margins in &pixels"},
      })),
      marginSpins_{Named<LengthEdit>("SpinXLeft", marginUnit_),
                   Named<LengthEdit>("SpinXRight", marginUnit_),
                   Named<LengthEdit>("SpinYTop", marginUnit_),
                   Named<LengthEdit>("SpinYBottom", marginUnit_)},
      groupMargins_(Group("GroupMargins", "Margins",
                          Form({{{}, marginUnit_},
                                {"X &left:", marginSpins_[Left]},
                                {"X &right:", marginSpins_[Right]},
                                {"Y &top", marginSpins_[Top]},
                                {"Y &bottom", marginSpins_[Bottom]}}))),
      drawBorder_(Named<QCheckBox>("CBDrawBorder", "Draw border")),
      buttonXAxis_(MakeAxisButton("ButtonXAxis", "&X-axis", workXAxis_)),
      buttonYAxis_(MakeAxisButton("ButtonYAxis", "&Y-axis", workYAxis_)),
      backgroundColor_(Named<ColorButton>("BitBtnBackGroundColor", "Background &color...")),
      curveSelectColor_(Named<ColorButton>("SelCurvColBtn", "&Selected curve color...")),
      sample_(Named<SamplePane>("Sample", QSize(),
                                [this](Canvas& canvas, QSize size) { DrawSample(canvas, size); })) {
    Body().addLayout(Row({Column({groupMargins_, drawBorder_, Row({buttonXAxis_, buttonYAxis_}),
                                  backgroundColor_, curveSelectColor_, Stretch()}),
                          sample_}));
    // Lets the dialog follow the sample, whose size changes with each LoadSettings.
    layout()->setSizeConstraint(QLayout::SetFixedSize);

    const auto redraw = [this] { sample_->update(); };
    marginUnit_->OnChange(redraw);
    for (QSpinBox* spin : marginSpins_) connect(spin, &QSpinBox::valueChanged, this, redraw);
    // The colour of the selected curve has no connection here, because the sample does not draw
    // it.
    connect(drawBorder_, &QCheckBox::toggled, this, redraw);
    connect(backgroundColor_, &ColorButton::Changed, this, redraw);
}

// The click handler holds `axis` by reference, so it must be a member that lives as long as the
// dialog. LoadSettings assigns to that same object, so a click edits the axis loaded last,
// although the button was made before.
QPushButton* TPlotOptionsDlg::MakeAxisButton(const char* name, const QString& caption,
                                             TLogLinAxis& axis) {
    auto* button = Named<QPushButton>(name, caption);
    button->setAutoDefault(false);
    connect(button, &QPushButton::clicked, this, [this, &axis] {
        if (EditAxis(this, axis)) sample_->update();
    });
    return button;
}

void TPlotOptionsDlg::LoadSettings(const TPlotSettings& settings, const TLogLinAxis& xAxis,
                                   const TLogLinAxis& yAxis, QSize size) {
    workSettings_ = settings;
    workXAxis_ = xAxis;
    workYAxis_ = yAxis;
    // Fractions are cut off: a plot of 601 by 400 pixels gets a sample of 300 by 200.
    sample_->SetSampleSize({Trunc(size.width() * SampleScale), Trunc(size.height() * SampleScale)});

    Offer(*groupMargins_,
          AnyOf({settings.XLeft, settings.XRight, settings.YTop, settings.YBottom}));
    // One choice of unit serves all four margins, and the left margin decides where it starts.
    marginUnit_->Select(settings.XLeft.UnitType);
    for (const Side side : {Left, Right, Top, Bottom}) {
        const TMarginValue& margin = *workSettings_.Margins()[side];
        marginSpins_[side]->Load(margin, {margin.MarginValue, margin.UnitType}, margin.PixelsPerMm);
    }

    LoadField(*drawBorder_, settings.DrawBorder);
    buttonXAxis_->setEnabled(settings.FormatXAxisMode);
    buttonYAxis_->setEnabled(settings.FormatYAxisMode);
    backgroundColor_->setEnabled(settings.EditBackgroundColor);
    backgroundColor_->Value = settings.BackgroundColor;
    curveSelectColor_->Value = settings.CurveSelectColor;
}

// The flags in the target decide what is written: a locked axis or background keeps the caller's
// value. The colour of selected curves has no such flag and is always stored.
void TPlotOptionsDlg::StoreSettings(TPlotSettings& settings, TLogLinAxis& xAxis,
                                    TLogLinAxis& yAxis) const {
    for (const Side side : {Left, Right, Top, Bottom}) {
        TMarginValue& margin = *settings.Margins()[side];
        marginSpins_[side]->Store(margin.MarginValue, margin.UnitType);
    }
    StoreField(*drawBorder_, settings.DrawBorder);
    if (settings.FormatXAxisMode) xAxis = workXAxis_;
    if (settings.FormatYAxisMode) yAxis = workYAxis_;
    if (settings.EditBackgroundColor) settings.BackgroundColor = backgroundColor_->Value;
    settings.CurveSelectColor = curveSelectColor_->Value;
}

void TPlotOptionsDlg::DrawSample(Canvas& canvas, QSize size) const {
    const auto margin = [this](Side side, double pixelsPerMm) {
        // A margin of 10 mm at 4 pixels per mm takes 10 * 4 * 0.5 = 20 pixels of the sample; a
        // margin of 10 pixels takes 5.
        const double unit = marginUnit_->Value() == TUnitType::mm ? pixelsPerMm : 1;
        return Round(marginSpins_[side]->value() * unit * SampleScale);
    };
    const double across = workSettings_.PixelsPerMmX;
    const double down = workSettings_.PixelsPerMmY;
    // QMargins counts left, top, right, bottom, which is not the order of Side. Horizontal and
    // vertical margins each use the resolution of their own direction.
    DrawMarginSample(canvas, size,
                     {.margins = {margin(Left, across), margin(Top, down), margin(Right, across),
                                  margin(Bottom, down)},
                      .background = backgroundColor_->Value,
                      .border = drawBorder_->isChecked(),
                      .xAxisColor = workXAxis_.AxisStyle.Color.Value,
                      .yAxisColor = workYAxis_.AxisStyle.Color.Value});
}

}  // namespace tarvone
