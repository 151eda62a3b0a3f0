#pragma once

#include <optional>
#include <span>

#include "plot/model/curve.h"

namespace tarvone {

struct CurveHit {
    int curveIndex = 0;
    int pointIndex = 0;
};

/// The curves of a plot, in the order in which they are drawn.
class TCurves : public NumberedList<TCurve> {
public:
    void AddCopy(TCurve curve);

    /// These two answer an index that names nothing with a message.
    void DeleteCurve(int index);
    std::optional<TCoordinate> GetPoint(int curveIndex, int pointIndex) const;

    /// Beyond the end, curves that hold the point are appended until the list is that long.
    void SetPoint(int curveIndex, int pointIndex, TCoordinate point);

    /// Overwrites or appends the first `count` points of `curve`; 0 stands for all of `x`.
    static void SetCurvePoints(std::span<const double> x, std::span<const double> y, TCurve& curve,
                               int count = 0);

    /// What covers the outward-rounded ranges of all curves; 0..10 when there is no point.
    Range XRange() const;
    Range YRange() const;

    /// The least and the greatest coordinate of the points above `floor`, not rounded; nothing when
    /// no point is.
    std::optional<Range> XExtentAbove(double floor) const;
    std::optional<Range> YExtentAbove(double floor) const;

    /// The curve nearest to the pixel, the earlier of equals; nothing if that one is unselectable.
    std::optional<CurveHit> SelectNearest(QPoint pixel, const PlotTransform& transform) const;

    /// The index of the curve that stands for a family: its first labelled curve, else its last.
    std::optional<int> FindCurveType(int curveType) const;

    /// Styles a family. Each curve keeps its label's value and, unless `label` switches labels off,
    /// its label's type. Labelled curves become one pixel wider than `style`.
    void SetCurveTypeStyle(int curveType, TLineStyle style, TCurveLabel label);

    bool operator==(const TCurves&) const = default;
};

}  // namespace tarvone
