#include "app/shell/status_bar.h"

#include <algorithm>

#include <QHBoxLayout>
#include <QLabel>
#include <QProgressBar>

namespace tarvone {
namespace {

/// Each change of the gauge is painted at once, which must not slow the computation down.
constexpr int GaugePaintIntervalMs = 30;

constexpr int TextIndent = 6;
const QColor GaugeBlue(0x2b, 0x74, 0xc7);

/// A text wider than all before it widens its label for good, so that no digit or exponent of a
/// value is cut off.
void ShowWhole(QLabel& label, const QString& text) {
    label.setText(text);
    label.setMinimumWidth(std::max(label.minimumWidth(), label.sizeHint().width()));
}

}  // namespace

StatusBar::StatusBar(QWidget* parent)
    : QStatusBar(parent), statusLine_(new QLabel), gauge_(new QProgressBar(statusLine_)) {
    statusLine_->setObjectName("StatusLine");
    statusLine_->setTextFormat(Qt::PlainText);
    statusLine_->setIndent(TextIndent);
    statusLine_->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);

    QPalette blue = gauge_->palette();
    blue.setColor(QPalette::Highlight, GaugeBlue);
    gauge_->setPalette(blue);
    gauge_->hide();

    setSizeGripEnabled(false);
    addPermanentWidget(statusLine_, 1);
    readout_ = BuildReadout();
    addPermanentWidget(readout_);
    readout_->hide();
    sinceGaugePainted_.start();
}

QWidget* StatusBar::BuildReadout() {
    auto* panel = new QFrame;
    panel->setObjectName("Readout");
    panel->setFrameStyle(QFrame::StyledPanel | QFrame::Sunken);
    auto* layout = new QHBoxLayout(panel);
    layout->setContentsMargins(TextIndent, 1, 0, 1);
    layout->setSpacing(2);

    // Widths that change seldom keep the numbers from jumping, and the layout at rest, as the
    // pointer moves.
    const auto addLabel = [&](const QString& usualText) {
        auto* label = new QLabel;
        const QSize size = fontMetrics().size(0, usualText);
        label->setFixedHeight(size.height());
        label->setMinimumWidth(size.width());
        layout->addWidget(label);
        return label;
    };
    for (FieldLabels& field : fields_) {
        field = {addLabel("φ= "), addLabel("-000.00000 ")};
        field.head->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    }
    return panel;
}

void StatusBar::ShowHintInStatusLine(const QString& hint) {
    statusLine_->setText(hint);
}

void StatusBar::ShowReadout(const Readout& readout) {
    for (std::size_t i = 0; i < fields_.size(); ++i) {
        const ReadoutField field = i < readout.size() ? readout[i] : ReadoutField{};
        fields_[i].head->setText(field.head);
        ShowWhole(*fields_[i].value, field.value);
    }
    readout_->setVisible(!readout.empty());
}

void StatusBar::ClearReadout() {
    ShowReadout({});
}

void StatusBar::SetVisible(bool visible) {
    gauge_->reset();
    gauge_->setGeometry(statusLine_->rect());
    gauge_->setVisible(visible);
}

void StatusBar::SetProgress(int percent) {
    if (percent == gauge_->value() || !sinceGaugePainted_.hasExpired(GaugePaintIntervalMs)) return;
    gauge_->setValue(percent);
    sinceGaugePainted_.start();
}

}  // namespace tarvone
