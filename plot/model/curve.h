#pragma once

#include <optional>

#include "plot/model/curve_label.h"
#include "plot/model/numbered_list.h"
#include "plot/model/plot_geometry.h"

namespace tarvone {

/// A list of world points.
class TCurveBase : public NumberedList<TCoordinate> {
public:
    void AddPoint(double x, double y) { Items().push_back({x, y}); }

    /// Beyond the end, the point is appended until the list is that long.
    void SetPoint(int index, TCoordinate point);
    void SetPointXY(int index, double x, double y) { SetPoint(index, {x, y}); }

    /// These two answer an index that names no point with a message.
    std::optional<TCoordinate> GetPoint(int index) const;
    void DeletePoint(int index);

    /// The range of the points, rounded outward; nothing without points.
    std::optional<Range> XRange() const;
    std::optional<Range> YRange() const;

    bool operator==(const TCurveBase&) const = default;
};

struct CurveDistance {
    double pixels = 0;
    int pointIndex = 0;  ///< the nearest point; 0 on a curve of fewer than two
};

/// Points with a line style.
class TACurve : public TCurveBase {
public:
    TLineStyle LineStyle;

    CurveDistance DistanceTo(QPoint pixel, const PlotTransform& transform) const;

    bool operator==(const TACurve&) const = default;
};

class TCurve : public TACurve {
public:
    TCurveLabel CurveLabel;
    int CurveType = 1;    ///< the family; 0 or less cannot be selected or styled
    QString CurveName;    ///< the family's name
    TString DisplayName;  ///< shown among the curve names
    TDFont NameFont;

    void SetCurveLabel(const TCurveLabel& label);
    void SetWysiwyg(bool on);
    void SetZoom(double zoom);

    /// Makes the label's tick keep its size on paper. It is for a copy that is then thrown away.
    void PrepareForPrint(double screenPixelsPerMmX, double screenPixelsPerMmY, bool addWidth);

    bool operator==(const TCurve&) const = default;
};

}  // namespace tarvone
