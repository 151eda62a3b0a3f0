#include "plot/model/curve_text.h"

#include <algorithm>
#include <array>
#include <string_view>

#include "platform/number_text.h"

namespace tarvone {
namespace {

/// Which of the 256 byte values belong to a set. A test is one look-up, which matters in a file of
/// millions of points: searching the few characters of the set for every byte took most of the
/// time.
using ByteSet = std::array<bool, 256>;

constexpr ByteSet SetOf(std::string_view bytes) {
    ByteSet set{};
    for (const char byte : bytes) set[static_cast<unsigned char>(byte)] = true;
    return set;
}

constexpr ByteSet LineEnds = SetOf("\r\n");
// Each separator that the curve export dialog offers but "Other", whose text may be anything.
constexpr ByteSet FieldSeparators = SetOf(" \t,;");
constexpr std::string_view ByteOrderMark = "\xEF\xBB\xBF";  // spreadsheets begin their files so

/// Hands out the pieces of a text that lie between runs of separators.
class Splitter {
public:
    Splitter(std::string_view text, const ByteSet& separators)
        : rest_(text), separators_(separators) {}

    /// Empty once there are no more.
    std::string_view Next() {
        const auto isSeparator = [this](char byte) {
            return separators_[static_cast<unsigned char>(byte)];
        };
        const auto* start = std::ranges::find_if_not(rest_, isSeparator);
        const auto* end = std::find_if(start, rest_.end(), isSeparator);
        const std::string_view piece(start, end);
        rest_ = {end, rest_.end()};
        return piece;
    }

private:
    std::string_view rest_;
    const ByteSet& separators_;
};

Splitter Lines(QByteArrayView text) {
    std::string_view content(text.data(), text.size());
    if (content.starts_with(ByteOrderMark)) content.remove_prefix(ByteOrderMark.size());
    return {content, LineEnds};
}

/// Empty when the line has no such column.
std::string_view Field(std::string_view line, int column) {
    Splitter fields(line, FieldSeparators);
    std::string_view field = fields.Next();
    for (int i = 1; i < column && !field.empty(); ++i) field = fields.Next();
    return field;
}

}  // namespace

void CurveTextFormat::WriteValue(QString& text, double value, bool isLast) const {
    text += FormatFixed(value, Chars, Decimals);
    if (!isLast) text += Separator;
}

QByteArray WriteCurveText(std::span<const TCoordinate> points, const CurveTextFormat& format) {
    QString text;
    for (const TCoordinate& point : points) {
        format.WriteValue(text, point.x, false);
        format.WriteValue(text, point.y, true);
        text += '\n';
    }
    return text.toUtf8();
}

qsizetype CountColumns(QByteArrayView text) {
    Splitter lines = Lines(text);
    for (auto line = lines.Next(); !line.empty(); line = lines.Next()) {
        qsizetype count = 0;
        for (Splitter fields(line, FieldSeparators); !fields.Next().empty();) ++count;
        if (count > 0) return count;
    }
    return 0;
}

std::optional<std::vector<TCoordinate>> ReadCurveText(QByteArrayView text, CurveColumns columns) {
    std::vector<TCoordinate> points;
    Splitter lines = Lines(text);
    for (auto line = lines.Next(); !line.empty(); line = lines.Next()) {
        const std::string_view xField = Field(line, columns.X);
        const std::string_view yField = Field(line, columns.Y);
        if (xField.empty() || yField.empty()) continue;
        const auto x = ParseNumber(xField);
        const auto y = ParseNumber(yField);
        if (!x || !y) return std::nullopt;
        points.push_back({*x, *y});
    }
    return points;
}

}  // namespace tarvone
