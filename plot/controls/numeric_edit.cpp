#include "plot/controls/numeric_edit.h"

#include <algorithm>
#include <array>

#include <QApplication>
#include <QFocusEvent>
#include <QRegularExpressionValidator>
#include <QTabWidget>
#include <QTimer>

#include "platform/number_text.h"
#include "plot/controls/message_dialog.h"

namespace tarvone {
namespace {

constexpr int WidthInDigits = 13;

struct TypeTraits {
    bool isReal;
    double lowest;
    double highest;
};

/// By TDataType.
constexpr std::array<TypeTraits, dtWord + 1> Types{{
    {false, 0, 255},
    {true, -1.7e308, 1.7e308},
    {true, std::numeric_limits<double>::lowest(), std::numeric_limits<double>::max()},
    {false, -32768, 32767},
    {false, -2147483647, 2147483647},
    {true, -1.7e38, 1.7e38},
    {false, -128, 127},
    {true, -3.4e38, 3.4e38},
    {false, 0, 65535},
}};

/// Turns to the notebook page on which the field stands.
void Reveal(QWidget& field) {
    for (QWidget* outer = field.parentWidget(); outer; outer = outer->parentWidget()) {
        auto* notebook = qobject_cast<QTabWidget*>(outer);
        for (int page = 0; notebook && page < notebook->count(); ++page) {
            if (notebook->widget(page)->isAncestorOf(&field)) notebook->setCurrentIndex(page);
        }
    }
}

}  // namespace

TNumInp::TNumInp(QWidget* parent) : TNumInp(Options{}, parent) {}

TNumInp::TNumInp(const Options& options, QWidget* parent)
    : QLineEdit(parent),
      numericType_(options.NumericType),
      digits_(options.Digits),
      decimals_(options.Decimals),
      min_(options.Min),
      max_(options.Max),
      value_(std::clamp(options.Value, options.Min, options.Max)),
      keyFilter_(new QRegularExpressionValidator(this)) {
    setValidator(keyFilter_);
    SetDatatype(dtExtended);
}

void TNumInp::SetValue(double value) {
    if (value != value_ && !CheckRange(value)) return;
    value_ = value;
    FormatText();
}

void TNumInp::SetMin(double min) {
    if (min != min_) SetRange(std::min(min, max_), max_);
}

void TNumInp::SetMax(double max) {
    if (max != max_) SetRange(min_, max);
}

void TNumInp::SetRange(double min, double max) {
    min_ = min;
    max_ = std::max(min, max);
    SetTypeRange();
    value_ = std::clamp(value_, min_, max_);
    FormatText();
}

void TNumInp::SetDatatype(TDataType datatype) {
    datatype_ = datatype;
    if (!IsReal()) numericType_ = ntGeneral;
    // A decimal comma is let in, to be refused on leaving: dropped, it would turn 1,5 into 15.
    keyFilter_->setRegularExpression(QRegularExpression(IsReal() ? "[-+0-9.,Ee]*" : "[-+0-9]*"));
    SetTypeRange();
    FormatText();
}

void TNumInp::SetNumericType(TNumericType numericType) {
    if (!IsReal()) return;
    numericType_ = numericType;
    FormatText();
}

void TNumInp::SetDigits(int digits) {
    digits_ = digits;
    FormatText();
}

void TNumInp::SetDecimals(int decimals) {
    decimals_ = decimals;
    FormatText();
}

void TNumInp::SetValidate(bool validate) {
    validate_ = validate;
    if (!Allows(value_)) value_ = min_;
    FormatText();
}

std::optional<double> TNumInp::TypedValue() const {
    if (!IsTyped()) return value_;
    const std::optional<double> typed = ParseNumber(text());
    return typed && Allows(*typed) ? typed : std::nullopt;
}

bool TNumInp::Commit() {
    if (!IsTyped()) return true;
    if (const std::optional<double> typed = TypedValue()) {
        SetValue(*typed);
        emit Committed();
        return true;
    }

    Reveal(*this);
    setFocus();
    if (const std::optional<double> number = ParseNumber(text())) {
        CheckRange(*number);
    } else {
        ShowError("'" + text() + "' is no valid numeric input.");
    }
    selectAll();
    return false;
}

QString TNumInp::Formatted(double x) const {
    if (!IsReal()) return FormatGeneral(std::nearbyint(x));
    if (numericType_ == ntFixed) return FormatFixed(x, digits_, decimals_);
    if (numericType_ == ntExponent) return FormatExponential(x, digits_ - 1);
    return FormatGeneral(x, digits_);
}

QString TNumInp::LimitText(double limit, int inward) const {
    QString text = Formatted(limit);
    const std::optional<double> shown = ParseNumber(text);
    if (!shown || (min_ <= *shown && *shown <= max_) || !std::isfinite(limit)) return text;
    // Rounded beyond the limit, the text would name a number that is refused: one step in.
    double step = 1;
    if (IsReal() && numericType_ == ntFixed) {
        step = std::pow(10.0, -decimals_);
    } else if (IsReal() && *shown != 0) {
        step = std::pow(10.0, std::floor(std::log10(std::abs(*shown))) - (digits_ - 1));
    }
    return Formatted(*shown + inward * step);
}

void TNumInp::FormatText() {
    if (!IsReal()) value_ = std::nearbyint(value_);
    formattedText_ = Formatted(value_);
    if (IsTyped()) {
        setText(formattedText_);
        setCursorPosition(0);  // a long number shows its leading digits
    }
}

bool TNumInp::CheckRange(double x) const {
    if (Allows(x)) return true;
    // The limits in the box's own format, rounded inward so that all between them is accepted.
    const QString range = "Value must be between %1 and %2";
    MultiLineMessageDlg(
        {"Value= " + FormatGeneral(x), range.arg(LimitText(min_, 1), LimitText(max_, -1))}, mtError,
        mbOK);
    return false;
}

QSize TNumInp::sizeHint() const {
    return {WidthInDigits * fontMetrics().horizontalAdvance('0'), QLineEdit::sizeHint().height()};
}

/// Reached by a change of page too, typing must replace the number, not add digits to it.
void TNumInp::focusInEvent(QFocusEvent* event) {
    QLineEdit::focusInEvent(event);
    if (event->reason() == Qt::OtherFocusReason) selectAll();
}

void TNumInp::focusOutEvent(QFocusEvent* event) {
    QLineEdit::focusOutEvent(event);
    const bool focusWillReturn =
        event->reason() == Qt::ActiveWindowFocusReason || event->reason() == Qt::PopupFocusReason;
    if (focusWillReturn) return;

    if (TypedValue()) {
        Commit();
        return;
    }
    // No message can be shown in the midst of a change of focus, and none is due when the focus
    // left because the window closed or because another message came up.
    QTimer::singleShot(0, this, [this] {
        const QWidget* modal = QApplication::activeModalWidget();
        if (!window()->isVisible() || !isEnabled()) {
            FormatText();
        } else if (!modal || modal == window()) {
            Commit();
        }
    });
}

bool TNumInp::IsReal() const {
    return Types.at(datatype_).isReal;
}

bool TNumInp::Allows(double x) const {
    return !validate_ || (min_ <= x && x <= max_);
}

void TNumInp::SetTypeRange() {
    const TypeTraits& type = Types.at(datatype_);
    const auto fits = [&](double x) { return type.lowest <= x && x <= type.highest; };
    if (!fits(min_)) min_ = type.lowest;
    if (!fits(max_)) max_ = type.highest;
    if (!fits(value_)) value_ = 0;
}

}  // namespace tarvone
