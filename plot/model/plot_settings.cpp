/*
 * Works out the margins of a plot in pixels, from page margins in millimetres and plot margins in
 * millimetres or pixels. ApplyPrintMargins stores the page margins as offsets in the plot margins,
 * and Pixels adds them while Scaled is on. Unwiden has to come before the next SetPixels, or a
 * width made for the labels is taken for the one that was set.
 */
#include "plot/model/plot_settings.h"

#include <algorithm>

#include "platform/numbers.h"

namespace tarvone {

TPrintSettings TPrintSettings::ForPage(const PrintPageLayout& page) {
    // One more than the whole part clears the strip even when that is a whole number: 4.2 gives 5,
    // and 4.0 gives 5 too.
    const auto clearing = [](double strip) { return TInteger(Trunc(strip) + 1); };
    TPrintSettings settings;
    settings.XLeft = clearing(page.LeftMm);
    settings.XRight = clearing(page.RightMm);
    settings.YTop = clearing(page.TopMm);
    settings.YBottom = clearing(page.BottomMm);
    return settings;
}

std::array<Bounds, 4> TPrintSettings::MarginLimits(const PrintPageLayout& page) {
    const TPrintSettings narrowest = ForPage(page);
    const auto widest = [](double sheet, double printable) {
        // Takes the unprintable part off twice: a 210 mm sheet with 200 mm printable gives 190.
        return Round(sheet - 2 * (sheet - printable));
    };
    const int across = widest(page.PhysWidthMm, page.PageWidthMm);
    const int down = widest(page.PhysHeightMm, page.PageHeightMm);
    // A limit never passes the other one, as in a spin edit.
    const auto bounds = [](const TInteger& least, int most) {
        return Bounds{least.IntValue, std::max(least.IntValue, most)};
    };
    return {bounds(narrowest.XLeft, across), bounds(narrowest.XRight, across),
            bounds(narrowest.YTop, down), bounds(narrowest.YBottom, down)};
}

void TPrintSettings::KeepOnPage(const PrintPageLayout& page) {
    const std::array<Bounds, 4> limits = MarginLimits(page);
    for (int side = 0; side < 4; ++side) {
        int& margin = Margins()[side]->IntValue;
        margin = std::clamp(margin, limits[side].min, limits[side].max);
    }
}

int TMarginValue::Pixels() const {
    if (!Scaled) return ValuePixels();
    const double millimetres = ScaledMargin / (UnitType == TUnitType::mm ? 1 : PixelsPerMm);
    // Margin and offset are added before the one rounding: 10 mm and 5 mm at 4 pixels per mm and
    // zoom 2 give 120.
    return Round(PixelsPerMm * ScaleFactor * (millimetres + PageOffset.UnitValue));
}

int TMarginValue::ValuePixels() const {
    return Round(MarginValue * Factor() * (UnitType == TUnitType::mm ? PixelsPerMm : 1));
}

int TMarginValue::AsMm() const {
    return TUnitValue(MarginValue, UnitType).AsMm(PixelsPerMm);
}

void TMarginValue::SetPixels(int pixels) {
    // Whole millimetres can lose a little: 41 pixels at 4 per mm are stored as 10, which is 40
    // pixels.
    const int value = UnitType == TUnitType::mm ? Round(pixels / PixelsPerMm) : pixels;
    if (Scaled) {
        ScaledMargin = value;
        return;
    }
    Widened = Widening{.From = MarginValue, .To = value};
    MarginValue = value;
}

void TMarginValue::Unwiden() {
    // Widened from 10 to 14, a margin still at 14 goes back to 10; one since set to 20 stays.
    if (Widened && Widened->To == MarginValue) MarginValue = Widened->From;
    Widened.reset();
}

void TMarginValue::SetScaled(bool on) {
    Scaled = PageOffset.Scaled = on;
    ScaledMargin = on ? MarginValue : 0;
    if (!on) PageOffset.UnitValue = 0;
}

void TMarginValue::SetZoom(double zoom) {
    ScaleFactor = PageOffset.ScaleFactor = zoom;
}

void TMarginValue::SyncScaled() {
    if (Scaled) ScaledMargin = MarginValue;
}

void TPlotSettings::SetKeyIntX(int step) {
    KeyIntX = std::max(1, std::min(step, PlotSize.width()));
}

void TPlotSettings::SetKeyIntY(int step) {
    KeyIntY = std::max(1, std::min(step, PlotSize.height()));
}

void TPlotSettings::SetPixelsPerMm(double x, double y) {
    PixelsPerMmX = XLeft.PixelsPerMm = XRight.PixelsPerMm = x;
    PixelsPerMmY = YTop.PixelsPerMm = YBottom.PixelsPerMm = y;
}

void TPlotSettings::SetZoom(double zoom) {
    Zoom = zoom;
    for (TMarginValue* margin : Margins()) margin->SetZoom(zoom);
}

void TPlotSettings::SetWysiwyg(bool on) {
    Wysiwyg = on;
    for (TMarginValue* margin : Margins()) margin->SetScaled(on);
}

void TPlotSettings::ApplyPrintMargins(const TPrintSettings& print, const PrintPageLayout& page) {
    // The screen shows the whole sheet, but the printer's origin is the printable corner.
    const auto offset = [this](const TInteger& margin, double strip) {
        // With a strip of 4.2 mm, a margin of 10 gives 10 on the screen and 6 in print; a margin
        // of 3 is raised to 4 and gives 0 in print.
        const int fromPaperEdge = margin.IntValue > strip ? margin.IntValue : Round(strip);
        return Printing ? fromPaperEdge - Round(strip) : fromPaperEdge;
    };
    XLeft.PageOffset.UnitValue = offset(print.XLeft, page.LeftMm);
    XRight.PageOffset.UnitValue = offset(print.XRight, page.RightMm);
    YTop.PageOffset.UnitValue = offset(print.YTop, page.TopMm);
    YBottom.PageOffset.UnitValue = offset(print.YBottom, page.BottomMm);
}

void TPlotSettings::ConvertMarginsToMm() {
    for (TMarginValue* margin : Margins()) {
        // The value goes first, for AsMm still needs the old unit.
        margin->MarginValue = margin->AsMm();
        margin->UnitType = TUnitType::mm;
    }
}

}  // namespace tarvone
