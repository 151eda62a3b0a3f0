#include "app/ix/curves.h"

#include <cmath>
#include <optional>

#include "app/common/units.h"
#include "app/diagram/diagram_style.h"
#include "fluids/humid_air.h"

namespace tarvone {
namespace {

constexpr int StepsPerLabel = 5;
constexpr double RoundingError = 1e-9;

bool IsMultiple(double value, double step) {
    return std::abs(std::remainder(value / step, 1)) <= RoundingError;
}

/// The points of the line through a and b that have a given x, and a given y.
TCoordinate AtX(TCoordinate a, TCoordinate b, double x) {
    return {x, a.y + (x - a.x) * (b.y - a.y) / (b.x - a.x)};
}

TCoordinate AtY(TCoordinate a, TCoordinate b, double y) {
    return {a.x + (y - a.y) * (b.x - a.x) / (b.y - a.y), y};
}

/// One decimal, unless the labelled multiples of `step` need more.
void SetLabelFormat(TCurve& family, int digits, double step) {
    const int decimals = DecimalsFor(StepsPerLabel * step, 1);
    family.CurveLabel.StringLength.IntValue = digits + decimals - 1;
    family.CurveLabel.NumDecimals.IntValue = decimals;
}

TCurve StraightLine(TCurve family, TCoordinate from, TCoordinate to) {
    family.AddPoint(from.x, from.y);
    family.AddPoint(to.x, to.y);
    return family;
}

/// Follows curves of relative humidity from T1 upward, and cuts them into their visible pieces.
class HumidityTracer {
public:
    HumidityTracer(const IxSettings& settings, const IxGeometry& geometry)
        : settings_(settings), g_(geometry) {
        piece_.CurveLabel.LabelEnd.Value = TLabelEnd::Last;
        piece_.CurveLabel.StringLength.IntValue = 3;
        piece_.CurveLabel.BackText.Value = " %";
    }

    void Trace(double phi) {
        constexpr int StepsToCorner = 200;
        constexpr double FarthestAboveCorner = 400;  // K
        const double dt = (g_.TCorner - g_.TLow) / StepsToCorner;
        std::optional<TCoordinate> previous = ChartPoint(settings_, g_.TLow, phi);
        if (!previous || !(dt > 0)) return;

        LabelWithValue(piece_, 100 * phi);
        if (previous->y < g_.YMax) Add(*previous);
        for (int step = 1; step * dt <= g_.TCorner - g_.TLow + FarthestAboveCorner; ++step) {
            const std::optional<TCoordinate> next = ChartPoint(settings_, g_.TLow + step * dt, phi);
            if (!next) break;
            if (phi == 1 && next->x > g_.XMax && next->y > previous->y) rising_ = true;
            if (!Follow(*previous, *next)) break;
            previous = next;
        }
        EndPiece();
    }

    std::vector<TCurve> TakePieces() { return std::move(pieces_); }

private:
    /// Takes the step from a to b; false when the curve has left the frame for good.
    bool Follow(TCoordinate a, TCoordinate b) {
        const bool isAboveFrame = piece_.IsEmpty();
        if (isAboveFrame) {
            if (b.y >= g_.YMax) return b.x <= g_.XMax;
            a = AtY(a, b, g_.YMax);
            if (a.x >= g_.XMax) return false;
            Add(a);
        }

        const bool leavesBottom = b.y < a.y && b.y <= g_.YMin;
        const bool leavesTop = b.y >= g_.YMax;
        TCoordinate end = b;
        if (leavesBottom || leavesTop) end = AtY(a, b, leavesTop ? g_.YMax : g_.YMin);
        const bool leavesRight = end.x > g_.XMax;
        Add(leavesRight ? AtX(a, b, g_.XMax) : end);
        if (leavesTop) EndPiece();
        return !leavesBottom && !leavesRight && !(leavesTop && rising_);
    }

    /// A point that falls on the one before replaces it: the label takes its direction from the
    /// last two, and the saturation curve has a point exactly on the frame.
    void Add(TCoordinate point) {
        constexpr double Coincident = 1e-6;  // of the frame's width
        const int count = piece_.Count();
        const bool replaces =
            count > 0 && std::abs(point.x - piece_.At(count).x) < Coincident * g_.XMax &&
            std::abs(point.y - piece_.At(count).y) < Coincident * (g_.YMax - g_.YMin);
        piece_.SetPoint(replaces ? count : count + 1, point);
    }

    void EndPiece() {
        if (piece_.Count() > 1) pieces_.push_back(piece_);
        piece_.Clear();
    }

    const IxSettings& settings_;
    const IxGeometry& g_;
    TCurve piece_ = FamilyCurve(IxRelHumCurves, "Relative humidity", clGreen);
    std::vector<TCurve> pieces_;
    bool rising_ = false;  // saturation climbs where it leaves: no curve comes back from above
};

}  // namespace

std::vector<TCurve> DrawIsenthalps(const IxSettings& settings, const IxGeometry& geometry) {
    constexpr int MostAcross = 200;
    const IxGeometry& g = geometry;
    const double H = settings.H;

    double step = g.IsenthalpStep;
    while (MostAcross * step / H < g.XMax) step *= 5;
    double first = std::trunc(g.IsenthalpStart / step);  // in steps
    while (first * step < g.YMin) ++first;

    TCurve family = FamilyCurve(IxIsenthalps, "Isenthalps", clRed);
    family.CurveLabel.LabelPos.Value = TLabelPos::Outside;
    SetLabelFormat(family, 4, step);

    std::vector<TCurve> lines;
    for (int i = 0; i == 0 || (first + i) * step < g.ICorner; ++i) {
        const double I = (first + i) * step;
        const TCoordinate left =
            I > g.YMax ? TCoordinate{(I - g.YMax) / H, g.YMax} : TCoordinate{0, I};
        TCoordinate right{(I - g.YMin) / H, g.YMin};
        if (right.x >= g.XMax) right = {g.XMax, I - H * g.XMax};

        lines.push_back(StraightLine(family, left, right));
        if (i > 0 && IsMultiple(I, StepsPerLabel * step)) LabelWithValue(lines.back(), I);
    }
    return lines;
}

std::vector<TCurve> DrawIxIsotherms(const IxSettings& settings, const IxGeometry& geometry) {
    const IxGeometry& g = geometry;
    const double step = g.IsothermStep;

    // The last temperature below boiling on the grid through the corner, sought as far as needed.
    double top = g.TCorner;
    const auto isBelowTop = [&](double t) {
        while (t >= top - RoundingError && IsBelowBoiling(top + step, settings.PB)) top += step;
        return t < top - RoundingError;
    };

    TCurve family = FamilyCurve(IxIsotherms, "Isoterms", clBlue);
    family.CurveLabel.BackText.Value = " °C";
    SetLabelFormat(family, 5, step);

    std::vector<TCurve> lines;
    for (int i = 0; isBelowTop(g.TLow + i * step); ++i) {
        const double t = g.TLow + i * step;
        TCoordinate dry;
        DryAirEnthalpy(t + ZeroCelsius, settings.PB, dry.y);
        const std::optional<TCoordinate> saturated = ChartPoint(settings, t, 1);
        if (!saturated || (dry.y >= g.YMax && saturated->y >= g.YMax)) break;

        const TCoordinate left = dry.y >= g.YMax ? AtY(dry, *saturated, g.YMax) : dry;
        if (left.x >= g.XMax) break;
        const TCoordinate right = saturated->x > g.XMax ? AtX(dry, *saturated, g.XMax) : *saturated;

        lines.push_back(StraightLine(family, left, right));
        if (IsMultiple(t, StepsPerLabel * step)) LabelWithValue(lines.back(), t);
    }
    return lines;
}

std::vector<TCurve> DrawRelHumCurves(const IxSettings& settings, const IxGeometry& geometry) {
    HumidityTracer tracer(settings, geometry);
    for (int i = 0; 1 - i * settings.DRH > RoundingError; ++i) tracer.Trace(1 - i * settings.DRH);
    return tracer.TakePieces();
}

}  // namespace tarvone
