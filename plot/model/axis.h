#pragma once

#include <array>
#include <cmath>
#include <cstdint>

#include "plot/model/plot_geometry.h"
#include "plot/model/plot_settings.h"
#include "plot/model/setting_values.h"

namespace tarvone {

/// The narrowest range and step of an axis, and the least limit of a logarithmic axis.
inline constexpr double AxisResolution = 1e-6;

/// Whether a logarithmic axis may have this limit.
constexpr bool IsLogLimit(double limit) {
    return limit >= AxisResolution;
}

/// What the dialogs say of a limit that is not.
inline constexpr auto LogRangeRefusal = "Numbers less than 1E-6 on log-axis are not allowed";

/// Whether the width of a range is a number: the scale of an axis is its pixels over that width.
inline bool HasFiniteWidth(Range range) {
    return std::isfinite(range.max - range.min);
}

/// What the axis dialog says of limits that are not.
inline constexpr auto WideRangeRefusal = "The range from minimum to maximum value is too wide";

/// The numbers of minor ticks in a decade that a logarithmic axis can draw.
inline constexpr std::array MinorTickChoices{1, 4, 8, 10, 17, 44, 89};
inline constexpr int DefaultLogMinorTicks = 8;

/// The same limits with the smaller first, and at least AxisResolution apart.
Range OrderedRange(Range range);

/// What covers `extent` (0 < min <= max) on a logarithmic scale: its limits rounded outward to 1, 2
/// or 5 times a power of ten, with a lower limit that IsLogLimit and an upper one above that.
Range LogOutwardRange(Range extent);

enum class AxisOrientation : std::uint8_t { X, Y };

/// The axis line.
struct TAxis {
    int FrameTop = 0;  ///< the edges of the plot area in the last layout, in pixels
    int FrameBottom = 0;
    int FrameLeft = 0;
    int FrameRight = 0;
    TLineStyle AxisStyle;
    AxisOrientation Orientation = AxisOrientation::X;

    bool IsX() const { return Orientation == AxisOrientation::X; }

    bool operator==(const TAxis&) const = default;
};

/// Adds the title, which stands beyond the band of ticks and labels.
struct TAxisTitle : TAxis {
    int BandLeft = 0;             ///< Y axis: where the band ends in the last layout
    int BandBottom = 0;           ///< X axis: likewise
    TUnitValue SavedTitleMargin;  ///< only carried from file to file
    TString Title;
    TDFont TitleFont;
    TUnitValue TitleMargin{4, TUnitType::Pix};
    double PixelsPerMmX = 0;
    double PixelsPerMmY = 0;

    bool HasTitle() const;

    /// In the direction of the ticks, in which all lengths of the axis are measured.
    double PixelsPerMmAcross() const { return IsX() ? PixelsPerMmY : PixelsPerMmX; }

    bool operator==(const TAxisTitle&) const = default;
};

/// Adds the range, the ticks, their labels and the grid.
struct TAxisTickGrid : TAxisTitle {
    TUnitValue SavedMajorTickLength;  ///< these three are only carried from file to file
    TUnitValue SavedMinorTickLength;
    TUnitValue SavedTickNumSpace;
    TDouble cMax;
    TDouble cMin;
    TBoolean AutoMaxMin;  ///< the dialogs take the range from the curves
    TUnitValue MajorTickLength{8, TUnitType::Pix};
    TUnitValue TickNumSpace{0, TUnitType::Pix};  ///< between a tick and its label
    TDouble MajorTickSpace;                      ///< the step of a linear axis
    TInteger MinorTickPrMajor{9};
    TUnitValue MinorTickLength{4, TUnitType::Pix};
    TDLabelType LabelType{TLabelType::Fixed};
    TInteger LabelNumDec{2};
    TDFont LabelFont;
    TBoolean LabelMinor;
    TBoolean LabelMajor{true};
    TBoolean GridMajor;
    TBoolean GridMinor;
    TLineStyle GridStyle{clSilver};

    Range Limits() const { return {cMin.Value, cMax.Value}; }

    /// False when the window that owns the plot has locked a limit.
    bool IsRangeEditable() const { return cMin.IsEditable() && cMax.IsEditable(); }

    /// Takes the range, with a major tick at every tenth of it.
    void SetRange(Range range);

    /// SetRange, with one minor tick between major ones: the automatic range of a linear axis.
    void Autoscale(Range range);

    QString LabelText(double value) const;

    /// The room that ticks and labels take left of, and below, the plot area.
    int LabelBandWidth(Canvas& canvas) const;
    int LabelBandHeight(Canvas& canvas) const;

    void SetWysiwyg(bool on);
    void SetZoom(double zoom);

    /// Makes the lengths keep their size on paper. It is for a copy that is then thrown away.
    void PrepareForPrint();

    bool operator==(const TAxisTickGrid&) const = default;
};

/// Adds the choice between a linear and a base-10 logarithmic scale.
struct TLogLinAxis : TAxisTickGrid {
    TDAxisType AxisType{TAxisType::Linear};

    explicit TLogLinAxis(AxisOrientation orientation = AxisOrientation::X) {
        Orientation = orientation;
    }

    bool IsLog() const { return AxisType.Value == TAxisType::Log; }

    /// A range that has no logarithms stays linear.
    void SetAxisType(TAxisType type);

    bool HasRange() const;

    /// Corrects what cannot be drawn: a range without width, a logarithmic scale that reaches down
    /// to zero, a number of minor ticks that is not among MinorTickChoices.
    void MakeDrawable();

    /// Enlarges the margin on the side of the labels when they and the title need more room.
    bool FitMargin(Canvas& canvas, TPlotSettings& settings) const;

    /// Notes the edges of the plot area and of the label band.
    void Place(Canvas& canvas, const QRect& frame);

    bool operator==(const TLogLinAxis&) const = default;
};

}  // namespace tarvone
