/*
 * Edits a line style held in style_, which is up to date after every change, so that Style()
 * merely returns it. User actions arrive through signals, go through a setter that updates style_
 * and then bring the other controls and the sample into line. Load fills the same controls without
 * letting them alter the style it was given.
 */
#include "plot/dialogs/line_style_editor.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QLabel>
#include <QPainter>
#include <QToolButton>

#include "platform/painter_canvas.h"
#include "plot/controls/spin_edit.h"
#include "plot/dialogs/color_grid.h"
#include "plot/dialogs/fields.h"
#include "plot/dialogs/layouts.h"
#include "plot/dialogs/sample_pane.h"
#include "plot/dialogs/samples.h"

namespace tarvone {
namespace {

constexpr QSize SampleSize{281, 51};

/// A button that shows a stroke of its pen style.
class PenButton : public QToolButton {
public:
    explicit PenButton(TPenStyle style) : style_(style) { setCheckable(true); }

    // A font height of 16 gives a button of 112 by 22 pixels.
    QSize sizeHint() const override {
        return {7 * fontMetrics().height(), fontMetrics().height() + 6};
    }

protected:
    void paintEvent(QPaintEvent* event) override {
        constexpr int Inset = 8;
        // The button is painted first, or its background would cover the stroke. At 112 by 22 the
        // stroke runs from x 8 to 104 at y 11.
        QToolButton::paintEvent(event);
        QPainter painter(this);
        PainterCanvas canvas(painter);
        canvas.SetPen({.Color = ToTColor(palette().buttonText().color()), .Style = style_});
        canvas.Line(QPoint(Inset, height() / 2), QPoint(width() - Inset, height() / 2));
    }

private:
    TPenStyle style_;
};

}  // namespace

// Members are initialised in the order of their declaration: pens_ must exist before MakePenPanel
// adds buttons to it, and spinWidth_ before it is put in its group.
LineStyleEditor::LineStyleEditor(const char* widthSpinName, QWidget* parent)
    : QWidget(parent),
      pens_(NewButtonGroup(this)),
      stylePanel_(MakePenPanel()),
      spinWidth_(BoundedSpin(widthSpinName, LineWidthBounds)),
      groupLineWidth_(Group("GroupLineWidth", "Line width", spinWidth_)),
      colorGrid_(Named<ColorGrid>("ColorGrid")),
      moreColors_(Named<ColorButton>("BitBtnMoreColors", "More colors >>")),
      checkLine_(Named<QCheckBox>("CheckLine", "Line between points")),
      sample_(Named<SamplePane>("Image", SampleSize, [this](Canvas& canvas, QSize size) {
          DrawLineSample(canvas, size, style_);
      })) {
    auto* grid = new QGridLayout(this);
    grid->setContentsMargins({});
    grid->addWidget(stylePanel_, 0, 0, 2, 1);
    grid->addWidget(groupLineWidth_, 0, 1);
    grid->addWidget(checkLine_, 1, 1, Qt::AlignTop);
    grid->addWidget(colorGrid_, 0, 2, 2, 1, Qt::AlignCenter);
    grid->addWidget(moreColors_, 2, 2);
    grid->addWidget(new QLabel("Sample"), 2, 0, Qt::AlignBottom);
    grid->addWidget(sample_, 3, 0, 1, 3);
    grid->setRowStretch(3, 1);

    connect(pens_, &QButtonGroup::idClicked, this,
            [this](int id) { SetPenStyle(static_cast<TPenStyle>(id)); });
    connect(spinWidth_, &QSpinBox::valueChanged, this, &LineStyleEditor::SetWidth);
    connect(colorGrid_, &ColorGrid::Clicked, this,
            [this] { SetColor(colorGrid_->ForegroundColor()); });
    connect(moreColors_, &ColorButton::Changed, this, [this] { SetColor(moreColors_->Value); });
    // Also fires when Load sets the box, but style_ already holds that value by then.
    connect(checkLine_, &QCheckBox::toggled, this, [this](bool on) {
        style_.LineBetweenPoints.Value = on;
        sample_->update();
    });
}

QGroupBox* LineStyleEditor::MakePenPanel() {
    auto* column = new QVBoxLayout;
    column->setSpacing(2);
    for (const auto& [style, name] : {std::pair{psSolid, "SolidPen"},
                                      {psDash, "DashPen"},
                                      {psDot, "DotPen"},
                                      {psDashDot, "DashDotPen"},
                                      {psDashDotDot, "DashDotDotPen"}}) {
        auto* button = Named<PenButton>(name, style);
        button->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
        // The pen style serves as the button's id: a click casts it back, and ShowPenStyle finds
        // the button by it.
        pens_->addButton(button, style);
        column->addWidget(button);
    }
    return Group("StylePanel", "Line style", column);
}

void LineStyleEditor::Load(const TLineStyle& style) {
    style_ = style;
    Offer(*stylePanel_, style.PenStyle);
    Offer(*groupLineWidth_, style.Width);
    Offer(*colorGrid_, style.Color);
    Offer(*moreColors_, style.Color);
    LoadField(*checkLine_, style.LineBetweenPoints);

    // The spin limits a width outside its bounds, and its signal would then make SetWidth write
    // the limited number to style_, though the user changed nothing.
    const QSignalBlocker noEdit(spinWidth_);
    ShowValue(*spinWidth_, style.Width);
    SetColor(style.Color.Value);
    // Not SetPenStyle, which would turn a wide dashed line solid merely by loading it.
    ShowPenStyle();
}

void LineStyleEditor::SetWidth(int width) {
    if (width == style_.Width.IntValue) return;
    style_.Width.IntValue = width;
    // Going from width 1 to 3 makes a dashed line solid. Going back to 1 leaves it solid, for the
    // dashes are not remembered.
    SetPenStyle(style_.PenStyle.Value);
}

void LineStyleEditor::SetPenStyle(TPenStyle penStyle) {
    const bool isWide = style_.Width.IntValue > 1;
    if (style_.PenStyle.IsEditable()) style_.PenStyle.Value = isWide ? psSolid : penStyle;
    // A click has already checked its own button. If Dash is clicked at width 3, this moves the
    // check back to Solid.
    ShowPenStyle();
}

// Serves the grid, the button and Load, and keeps both controls on one colour. Assigning the
// button's Value emits no Changed, so this does not call itself again.
void LineStyleEditor::SetColor(TColor color) {
    style_.Color.Value = moreColors_->Value = color;
    colorGrid_->SelectGridColor(color);
    sample_->update();
}

void LineStyleEditor::ShowPenStyle() {
    // A style without a button leaves the checks as they are, and style_ keeps it.
    if (auto* button = pens_->button(style_.PenStyle.Value)) button->setChecked(true);
    sample_->update();
}

}  // namespace tarvone
