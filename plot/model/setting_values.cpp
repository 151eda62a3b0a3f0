#include "plot/model/setting_values.h"

#include <algorithm>

#include "platform/numbers.h"

namespace tarvone {
namespace {

// Beyond what the dialogs and the largest zoom can give together; only a damaged file asks for
// more.
constexpr int MaxFontSize = 3000;  // points
constexpr int MaxPenWidth = 3000;  // pixels

}  // namespace

int TInteger::ScaledValue() const {
    return Trunc(IntValue * Factor());
}

int TUnitValue::Pixels(double pixelsPerMm) const {
    return Round(UnitValue * Factor() * (UnitType == TUnitType::mm ? pixelsPerMm : 1));
}

int TUnitValue::AsMm(double pixelsPerMm) const {
    return UnitType == TUnitType::mm ? UnitValue : Round(UnitValue / pixelsPerMm);
}

void TUnitValue::ConvertToMm(double pixelsPerMm) {
    UnitValue = AsMm(pixelsPerMm);
    UnitType = TUnitType::mm;
}

Font WithSize(Font font, int points) {
    font.Size = std::clamp(points, 1, MaxFontSize);
    return font;
}

void TDFont::ApplyToCanvas(Canvas& canvas) const {
    canvas.SetFont(WithSize(Value, Trunc(Value.Size * Factor())));
}

void TLineStyle::ApplyToCanvas(Canvas& canvas) const {
    canvas.SetPen({.Color = Color.Value,
                   .Width = std::clamp(Width.ScaledValue(), 1, MaxPenWidth),
                   .Style = PenStyle.Value});
}

}  // namespace tarvone
