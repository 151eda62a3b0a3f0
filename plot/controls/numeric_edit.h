#pragma once

#include <cmath>
#include <cstdint>
#include <limits>
#include <optional>

#include <QLineEdit>

class QRegularExpressionValidator;

namespace tarvone {

enum TNumericType : std::uint8_t { ntGeneral, ntExponent, ntFixed };

enum TDataType : std::uint8_t {
    dtByte,
    dtDouble,
    dtExtended,
    dtInteger,
    dtLongint,
    dtReal,
    dtShortint,
    dtSingle,
    dtWord,
};

/// An edit box for one number. What was typed is checked when the focus leaves the box; a box that
/// was not typed in keeps every digit of its value, whatever its text shows.
class TNumInp : public QLineEdit {
    Q_OBJECT

public:
    struct Options {
        TNumericType NumericType = ntGeneral;
        int Digits = 12;
        int Decimals = 2;
        double Min = std::numeric_limits<double>::lowest();
        double Max = std::numeric_limits<double>::max();
        double Value = 0;  ///< brought into the range
    };

    explicit TNumInp(QWidget* parent = nullptr);
    explicit TNumInp(const Options& options, QWidget* parent = nullptr);

    double Value() const { return value_; }
    double Min() const { return min_; }
    double Max() const { return max_; }

    /// A value outside the range is refused with the message of CheckRange.
    void SetValue(double value);

    /// A limit never passes the other one, and the value is brought into the range.
    void SetMin(double min);
    void SetMax(double max);
    void SetRange(double min, double max);

    void SetDatatype(TDataType datatype);
    void SetNumericType(TNumericType numericType);
    void SetDigits(int digits);
    void SetDecimals(int decimals);
    void SetValidate(bool validate);

    /// The value in another type, rounded for an integer type; 0 when that type cannot hold it.
    template <class Number>
    Number As() const;

    /// The number that the box holds at this moment, if its text is one that would be accepted.
    std::optional<double> TypedValue() const;

    /// Takes what was typed. When that is refused, says why, puts the focus here and gives false.
    bool Commit();

    /// Drops what was typed and shows the value.
    void FormatText();

    /// Whether `x` is allowed; when not, says so.
    bool CheckRange(double x) const;

    QSize sizeHint() const override;

signals:
    /// A typed value was taken, on leaving the box or by Commit.
    void Committed();

protected:
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;

private:
    bool IsReal() const;
    /// `x` as the box shows a value.
    QString Formatted(double x) const;
    /// A limit as the box would show it, moved by one shown digit toward the other limit when
    /// rounding took it beyond: `inward` is 1 for the lower limit, -1 for the upper one.
    QString LimitText(double limit, int inward) const;
    bool IsTyped() const { return text() != formattedText_; }
    bool Allows(double x) const;
    void SetTypeRange();

    TNumericType numericType_;
    TDataType datatype_ = dtExtended;
    int digits_;
    int decimals_;
    double min_;
    double max_;
    double value_;
    bool validate_ = true;
    QString formattedText_;
    QRegularExpressionValidator* keyFilter_;
};

template <class Number>
Number TNumInp::As() const {
    using Limits = std::numeric_limits<Number>;
    if (value_ < Limits::lowest() || value_ > Limits::max()) return 0;
    return static_cast<Number>(Limits::is_integer ? std::nearbyint(value_) : value_);
}

}  // namespace tarvone
