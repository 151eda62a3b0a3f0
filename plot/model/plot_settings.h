#pragma once

#include <array>
#include <optional>

#include <QSize>

#include "platform/printer.h"
#include "plot/model/dialog_limits.h"
#include "plot/model/setting_values.h"

namespace tarvone {

/// The printer follows this value when a surface takes it: see TPlotSurface::SetPrintSettings.
using TDPrinterOrientation = Setting<TPrinterOrientation>;

/// How a plot stands on the sheet.
struct TPrintSettings {
    TInteger XLeft;  ///< the four page margins, in mm from the paper's edge
    TInteger XRight;
    TInteger YTop;
    TInteger YBottom;
    TBoolean FramePlot{true};
    TBoolean IndicateHoles{true};
    TDPrinterOrientation PaperOrientation{poLandscape};
    TBoolean AddWidth;  ///< curves print one pixel wider; not stored in files

    /// With the narrowest margins that clear the unprintable strips of `page`.
    static TPrintSettings ForPage(const PrintPageLayout& page);

    std::array<TInteger*, 4> Margins() { return {&XLeft, &XRight, &YTop, &YBottom}; }
    std::array<const TInteger*, 4> Margins() const { return {&XLeft, &XRight, &YTop, &YBottom}; }

    /// The margins that the page set-up offers on `page`, in the order of Margins.
    static std::array<Bounds, 4> MarginLimits(const PrintPageLayout& page);

    /// Brings the margins within MarginLimits, as the page set-up does when it shows them.
    void KeepOnPage(const PrintPageLayout& page);

    bool operator==(const TPrintSettings&) const = default;
};

/// The room between one edge of the drawing and the plot area.
struct TMarginValue : TDialogValue, Scalable {
    int MarginValue = 0;
    TUnitType UnitType = TUnitType::mm;

    /// Stands for MarginValue while Scaled, so that what the labels need of a page is not stored.
    /// Every layout starts it from MarginValue.
    int ScaledMargin = 0;

    TUnitValue PageOffset;  ///< mm; the page margin, which is added while Scaled
    double PixelsPerMm = 0;

    /// What MarginValue was before a layout widened it for the labels, and what it became. While
    /// the margin keeps that width, each layout starts again from the margin that was set, so that
    /// it narrows again when the labels need less. Not stored in files.
    struct Widening {
        int From = 0;
        int To = 0;
        bool operator==(const Widening&) const = default;
    };
    std::optional<Widening> Widened;

    TMarginValue() = default;
    explicit TMarginValue(int millimetres) : MarginValue(millimetres) {}

    /// The whole margin, as the layout uses it.
    int Pixels() const;

    /// MarginValue alone: in pixels at the present zoom, and in millimetres.
    int ValuePixels() const;
    int AsMm() const;

    /// Takes a length in unzoomed pixels, into ScaledMargin while Scaled; for the labels.
    void SetPixels(int pixels);

    /// Goes back to the margin that was set before the labels widened it, unless it was set anew.
    void Unwiden();

    void SetScaled(bool on);
    void SetZoom(double zoom);
    void SyncScaled();

    bool operator==(const TMarginValue&) const = default;
};

struct TPlotSettings {
    TMarginValue XLeft{10};
    TMarginValue XRight{10};
    TMarginValue YTop{10};
    TMarginValue YBottom{10};
    TBoolean DrawBorder{true};
    bool EditBackgroundColor = true;  ///< the plot-format dialog offers BackgroundColor
    TColor BackgroundColor = clWhite;
    QSize PlotSize{200, 200};     ///< pixels
    bool FormatXAxisMode = true;  ///< the user may open the X axis dialog
    bool FormatYAxisMode = true;
    double PixelsPerMmX = 0;
    double PixelsPerMmY = 0;
    bool Wysiwyg = false;
    double Zoom = 1;
    TColor CurveSelectColor = clActiveCaption;
    int KeyIntX = 1;  ///< pixels that a cursor key moves the pointer
    int KeyIntY = 1;
    bool DisplayCurveNames = false;
    bool CoordinateMode = true;    ///< only carried from file to file
    bool CurveChangeColor = true;  ///< curves can be selected and restyled
    bool CursorMaxMin = true;      ///< only carried from file to file
    bool TextChangeFormat = true;  ///< texts can be selected and reformatted
    bool Printing = false;         ///< laid out for the printable page, not for the whole sheet

    std::array<TMarginValue*, 4> Margins() { return {&XLeft, &XRight, &YTop, &YBottom}; }
    std::array<const TMarginValue*, 4> Margins() const {
        return {&XLeft, &XRight, &YTop, &YBottom};
    }

    /// A step is at least one pixel and at most the plot's size.
    void SetKeyIntX(int step);
    void SetKeyIntY(int step);

    void SetPixelsPerMm(double x, double y);
    void SetZoom(double zoom);
    void SetWysiwyg(bool on);

    /// Turns the page margins into the offsets of the plot margins.
    void ApplyPrintMargins(const TPrintSettings& print, const PrintPageLayout& page);

    /// Restates the margins in millimetres, so that they keep their size on paper.
    void ConvertMarginsToMm();

    bool operator==(const TPlotSettings&) const = default;
};

}  // namespace tarvone
