/*
 * Turns the settings and the fluid's name into Windows-1252 text and back, one value to a line
 * without labels, so a value is known by its position alone. Lines runs the same list over a
 * LineWriter or a LineReader, which keeps both directions in step. Reading checks the numbers
 * against their ranges, then the pressure unit and the fluid name.
 */
#include "app/logph/lph_file.h"

#include <cmath>
#include <limits>

#include <QStringList>

#include "platform/binary_file.h"
#include "platform/number_text.h"
#include "platform/windows1252.h"

namespace tarvone {
namespace {

constexpr Range AnyNumber{std::numeric_limits<double>::lowest(),
                          std::numeric_limits<double>::max()};
constexpr Range AnyInteger{std::numeric_limits<int>::min(), std::numeric_limits<int>::max()};

class LineWriter {
public:
    /// In 23 characters: " 1.00000000000000E+0005".
    void Real(double value, Range /*allowed*/ = AnyNumber) {
        // The sign is set apart and the exponent padded to four digits, which keeps the width
        // fixed: -0.05 becomes "-5.00000000000000E-0002".
        const QStringList parts = FormatExponential(std::abs(value), 14).split('E');
        Line((value < 0 ? '-' : ' ') + parts[0] + QString::asprintf("E%+05d", parts[1].toInt()));
    }
    void Integer(int value, Range /*allowed*/ = AnyInteger) { Line(QString::number(value)); }
    void Flag(bool value) { Integer(value ? 1 : 0); }
    void Text(const std::string& text) { Line(QString::fromStdString(text)); }

    const QByteArray& Bytes() const { return bytes_; }

private:
    void Line(const QString& line) { bytes_ += ToWindows1252(line) + "\r\n"; }

    QByteArray bytes_;
};

class LineReader {
public:
    // Keeps only a view, so the bytes must outlive the reader.
    explicit LineReader(const QByteArray& bytes) : rest_(bytes) {}

    void Real(double& value, Range allowed = AnyNumber) {
        // Text that is no number turns into NaN, which the range check is relied on to refuse.
        value = ParseNumber(Line()).value_or(NAN);
        RequireFormat(allowed.Contains(value));
    }
    void Integer(int& value, Range allowed = AnyInteger) {
        double number = 0;
        Real(number, allowed);
        // "3.0" passes and "3.5" does not. Real has checked the range by now, so the cast below
        // cannot overflow while that range fits an int.
        RequireFormat(number == std::trunc(number));
        value = static_cast<int>(number);
    }
    void Flag(bool& value) {
        int number = 0;
        Integer(number);
        // A number other than 1 reads as false and is not refused.
        value = number == 1;
    }
    void Text(std::string& text) { text = Line().toStdString(); }

private:
    QString Line() {
        // Past the last byte this gives empty lines instead of failing. Trimming removes the CR
        // and the blank written before positive numbers.
        const qsizetype end = rest_.indexOf('\n');
        const QByteArrayView line = end < 0 ? rest_ : rest_.first(end);
        rest_ = rest_.sliced(end < 0 ? rest_.size() : end + 1);
        return FromWindows1252(line).trimmed();
    }

    QByteArrayView rest_;
};

/// The lines in their order, for writing and for reading.
void Lines(auto& lines, auto& file) {
    auto& s = file.settings;
    lines.Real(s.UnitFactor);
    lines.Real(s.PMin);
    lines.Real(s.PMax);
    lines.Real(s.TMax);
    lines.Real(s.TStep, TemperatureSteps);
    lines.Real(s.TNumInt, TemperatureSteps);
    lines.Flag(s.CO2Liquid);
    lines.Real(s.TLiq);
    lines.Real(s.SStep, CaloricSteps);
    lines.Real(s.HStep, CaloricSteps);
    lines.Real(s.HNumInt, CaloricSteps);
    lines.Real(s.HZeroFac, ZeroFactors);
    lines.Integer(s.IsochoreSeries, SeriesNumbers);
    lines.Integer(s.QualitySeries, SeriesNumbers);
    lines.Flag(s.SupHeatOnly);
    lines.Integer(file.listPosition);
    lines.Text(file.fullName);
}

}  // namespace

QByteArray WriteLphFile(const LphFile& file) {
    LineWriter lines;
    Lines(lines, file);
    return lines.Bytes();
}

LphFile ReadLphFile(const QByteArray& bytes) {
    LineReader lines(bytes);
    LphFile file;
    Lines(lines, file);
    RequireFormat(IsPressureUnit(file.settings.UnitFactor));
    int index = 0;
    // True means not found. The index is needed only for the call, and listPosition is not
    // compared with it.
    const bool unknown = TRefrigerant::FindRefrigerant(file.fullName, index, kindFullName);
    RequireFormat(!unknown);
    return file;
}

}  // namespace tarvone
