#pragma once

#include <cstdint>

#include <QString>

#include "platform/canvas.h"
#include "platform/graphics.h"

// The typed values that plot dialogs edit and plot files store. All are copied by assignment.

namespace tarvone {

enum class TLabelType : std::uint8_t { Fixed, Exponential };
enum class TAxisType : std::uint8_t { Linear, Log };
enum class TUnitType : std::uint8_t { mm, Pix };
enum class TTextAnchor : std::uint8_t { TheScreen, Coordinates };
enum class TCurveLabelType : std::uint8_t { None, OnlyText, TextValue };
enum class TLabelOrientation : std::uint8_t { Vert, Horz, Ang };
enum class TLabelPos : std::uint8_t { Inside, Outside };
enum class TLabelEnd : std::uint8_t { First, Last, Middle };

/// The flags by which the window that owns a plot decides what the dialogs offer.
struct TDialogValue {
    bool Enabled = true;
    bool Visible = true;

    /// Whether a dialog may write the value back.
    bool IsEditable() const { return Enabled && Visible; }

    bool operator==(const TDialogValue&) const = default;
};

/// A size that grows with the zoom while the plot is shown page-true.
struct Scalable {
    double ScaleFactor = 1;
    bool Scaled = false;

    double Factor() const { return Scaled ? ScaleFactor : 1; }

    bool operator==(const Scalable&) const = default;
};

template <class T>
struct Setting : TDialogValue {
    T Value{};

    Setting() = default;
    explicit Setting(T value) : Value(std::move(value)) {}

    bool operator==(const Setting&) const = default;
};

using TDouble = Setting<double>;
using TString = Setting<QString>;
using TBoolean = Setting<bool>;
using TDColor = Setting<TColor>;
using TDPenStyle = Setting<TPenStyle>;
using TDLabelType = Setting<TLabelType>;
using TDAxisType = Setting<TAxisType>;
using TDTextAnchor = Setting<TTextAnchor>;
using TDCurveLabelType = Setting<TCurveLabelType>;
using TDLabelPos = Setting<TLabelPos>;
using TDLabelEnd = Setting<TLabelEnd>;
using TDLabelOrientation = Setting<TLabelOrientation>;

struct TInteger : TDialogValue, Scalable {
    int IntValue = 0;
    int Reserved = 0;  ///< only carried from file to file

    TInteger() = default;
    explicit TInteger(int value) : IntValue(value) {}

    int ScaledValue() const;

    bool operator==(const TInteger&) const = default;
};

/// A length in millimetres or in device pixels.
struct TUnitValue : TDialogValue, Scalable {
    int UnitValue = 0;
    TUnitType UnitType = TUnitType::mm;

    TUnitValue() = default;
    TUnitValue(int value, TUnitType unit) : UnitValue(value), UnitType(unit) {}

    int Pixels(double pixelsPerMm) const;

    /// Whole millimetres, whatever the zoom.
    int AsMm(double pixelsPerMm) const;

    /// Restates the length in millimetres, so that it keeps its size on another device.
    void ConvertToMm(double pixelsPerMm);

    bool operator==(const TUnitValue&) const = default;
};

struct TDFont : TDialogValue, Scalable {
    Font Value;

    void ApplyToCanvas(Canvas& canvas) const;

    bool operator==(const TDFont&) const = default;
};

/// `font` in another size, which is kept to what a device can draw.
Font WithSize(Font font, int points);

struct TLineStyle : TDialogValue {
    TInteger Width{1};
    TDColor Color{clBlack};
    TDPenStyle PenStyle{psSolid};
    TBoolean LineBetweenPoints{true};

    TLineStyle() = default;
    explicit TLineStyle(TColor color) : Color(color) {}

    void ApplyToCanvas(Canvas& canvas) const;
    void SetWysiwyg(bool on) { Width.Scaled = on; }
    void SetZoom(double zoom) { Width.ScaleFactor = zoom; }

    bool operator==(const TLineStyle&) const = default;
};

}  // namespace tarvone
