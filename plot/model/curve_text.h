#pragma once

#include <optional>
#include <span>
#include <vector>

#include <QByteArray>
#include <QString>

#include "plot/model/plot_geometry.h"

// The text file of one curve: a point a line.

namespace tarvone {

struct CurveTextFormat {
    QString Separator = QStringLiteral(" ");
    int Chars = 10;  ///< significant digits
    int Decimals = 5;

    /// Appends the number and, unless it is the last of its line, the separator.
    void WriteValue(QString& text, double value, bool isLast) const;
};

QByteArray WriteCurveText(std::span<const TCoordinate> points, const CurveTextFormat& format);

/// The columns that hold x and y, counted from 1.
struct CurveColumns {
    int X = 1;
    int Y = 1;

    bool operator==(const CurveColumns&) const = default;
};

/// The number of fields in the first line that has any; 0 when no line has.
qsizetype CountColumns(QByteArrayView text);

/// A point for every line that has both columns; nothing when such a field is no finite number.
std::optional<std::vector<TCoordinate>> ReadCurveText(QByteArrayView text, CurveColumns columns);

}  // namespace tarvone
