/*
 * Edits a text's string, font, rotation and anchor. LoadText keeps a copy of the text and the
 * current layout, then fills the controls. String, font and angle wait in the controls, but a
 * change of anchor converts the position in the copy at once. StoreText joins the two, and
 * EditText calls it only after the dialog was accepted.
 */
#include "plot/dialogs/text_format_dialog.h"

#include <cmath>
#include <numbers>

#include <QLineEdit>

#include "platform/windows1252.h"
#include "plot/controls/spin_edit.h"
#include "plot/dialogs/fields.h"
#include "plot/dialogs/layouts.h"
#include "plot/dialogs/sample_pane.h"
#include "plot/dialogs/samples.h"

namespace tarvone {
namespace {

constexpr int HelpContext = 53;
constexpr QSize SampleSize{181, 156};
constexpr int HalfCircle = 180;  // degrees
constexpr int FullCircle = 360;

double Radians(int degrees) {
    return degrees * std::numbers::pi / HalfCircle;
}

/// The same direction in 0..359.
int WholeDegrees(double radians) {
    // The remainder keeps the sign of the dividend, so -90 stays negative and becomes 270 below.
    // Rounding comes before the remainder, so 359.7 turns into 360 and then 0.
    const int degrees = Round(radians * HalfCircle / std::numbers::pi) % FullCircle;
    return degrees < 0 ? degrees + FullCircle : degrees;
}

/// Gives the text its other anchor at the same place. False where there is no such position.
bool Reanchor(TTextSettings& text, const PlotGeometry& current) {
    // The pixel is worked out while the old anchor still applies. Both failures return before
    // anything is written, so the text is then unchanged.
    const std::optional<QPoint> pixel = text.PixelPoint(current);
    if (!pixel) return false;
    if (!text.IsOnScreen()) {
        text.SetPosition(pixel->x(), pixel->y(), current);
        text.Anchor.Value = TTextAnchor::TheScreen;
        return true;
    }
    const std::optional<TCoordinate> point = PlotTransform(current).PointInPlotArea(*pixel);
    if (!point) return false;
    text.SetPosition(point->x, point->y, current);
    text.Anchor.Value = TTextAnchor::Coordinates;
    return true;
}

}  // namespace

TFormatTextDlg::TFormatTextDlg(QWidget* parent)
    : FormDialog(parent, "Text format", HelpContext, Cancel::Offered, Fit::Screen),
      editText_(Named<QLineEdit>("EditText")),
      font_(Named<FontButton>("BitBtnFont", "&Font", FontChoice::Scalable)),
      spinAngle_(Named<SpinEdit>("SpinAngle", 0, FullCircle - 1)),
      groupBoxAngle_(Group("GroupBoxAngle", "Rotation",
                           Form({{"&Rotation in degrees from \nhorizontal:", spinAngle_}}))),
      anchor_(new RadioGroup<TTextAnchor>({
          {TTextAnchor::TheScreen, "RadioScreen", "The screen"},
          {TTextAnchor::Coordinates, "RadioCoord", "Coordinates"},
      })),
      groupBoxAnchor_(Group("GroupBoxAnchor", "Text anchor", anchor_)),
      sample_(Named<SamplePane>("PaintBoxSample", SampleSize, [this](Canvas& canvas, QSize) {
          DrawTextSample(canvas, editText_->text(), font_->Value, Radians(spinAngle_->value()));
      })) {
    LimitToFileText(*editText_);
    // A step up from 359 goes on to 0, and a step down from 0 to 359.
    spinAngle_->setWrapping(true);
    Body().addLayout(Row({Form({{"Te&xt", editText_}}), font_}));
    Body().addLayout(
        Row({Column({groupBoxAngle_, groupBoxAnchor_}), Group("GroupSample", "Sample", sample_)}));

    const auto redraw = [this] { sample_->update(); };
    connect(editText_, &QLineEdit::textChanged, this, redraw);
    connect(spinAngle_, &QSpinBox::valueChanged, this, redraw);
    connect(font_, &FontButton::Changed, this, redraw);
    // The sample does not depend on the anchor, so no repaint is needed.
    anchor_->OnChange([this] { SwitchAnchor(); });
}

void TFormatTextDlg::LoadText(const TTextSettings& text, const PlotGeometry& current) {
    // The copy is set before the controls, so that SwitchAnchor, if called while anchor_ is
    // filled, finds equal values and converts nothing.
    workText_ = text;
    current_ = current;
    LoadField(*editText_, text.Text);
    LoadField(*font_, text.Font);
    Offer(*groupBoxAngle_, text.Angle);
    spinAngle_->setValue(WholeDegrees(text.Angle.Value));
    Offer(*groupBoxAnchor_, text.Anchor);
    ShowValue(*anchor_, text.Anchor);
}

void TFormatTextDlg::StoreText(TTextSettings& text) const {
    // The position goes back with the geometry it belongs to, which is the loaded one unless the
    // anchor was switched.
    text.SetPosition(workText_.X, workText_.Y, workText_.Geometry);
    text.Anchor = workText_.Anchor;
    StoreField(*editText_, text.Text);
    StoreField(*font_, text.Font);

    // An angle that was left alone keeps the fraction of a degree that the box cannot show.
    if (!text.Angle.IsEditable() || spinAngle_->value() == WholeDegrees(workText_.Angle.Value)) {
        return;
    }
    if (spinAngle_->value() % HalfCircle != 0) {
        text.Angle.Value = Radians(spinAngle_->value());
        text.Alignment = TextAlignment::Rotated;
    } else {
        text.Angle.Value = 0;
        // Only the Rotated alignment is replaced, as it goes with a turned text; another alignment
        // is kept.
        if (text.Alignment == TextAlignment::Rotated) text.Alignment = TextAlignment::BottomLeft;
    }
}

// Converts the position when the user picks the other anchor. If that fails, the radio group
// returns to the old anchor, and the first check stops a repeated call from that reset.
void TFormatTextDlg::SwitchAnchor() {
    if (anchor_->Value() == workText_.Anchor.Value) return;
    if (!Reanchor(workText_, current_)) anchor_->Select(workText_.Anchor.Value);
}

bool EditText(QWidget* parent, TTextSettings& text, const PlotGeometry& current) {
    // The dialog and its working copy live only for this call, so nothing is carried over to the
    // next text.
    TFormatTextDlg dialog(parent);
    dialog.LoadText(text, current);
    if (!dialog.Execute()) return false;
    dialog.StoreText(text);
    return true;
}

}  // namespace tarvone
