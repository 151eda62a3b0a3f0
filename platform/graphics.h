#pragma once

#include <cstdint>

#include <QColor>
#include <QFont>
#include <QString>

// Colours, pens, brushes and fonts, in the terms in which plot files and metafiles store them.

namespace tarvone {

/// 0x00BBGGRR. A negative value names a colour of the desktop.
using TColor = std::int32_t;

inline constexpr TColor clBlack = 0x000000;
inline constexpr TColor clMaroon = 0x000080;
inline constexpr TColor clGreen = 0x008000;
inline constexpr TColor clOlive = 0x008080;
inline constexpr TColor clNavy = 0x800000;
inline constexpr TColor clPurple = 0x800080;
inline constexpr TColor clTeal = 0x808000;
inline constexpr TColor clGray = 0x808080;
inline constexpr TColor clSilver = 0xC0C0C0;
inline constexpr TColor clRed = 0x0000FF;
inline constexpr TColor clLime = 0x00FF00;
inline constexpr TColor clYellow = 0x00FFFF;
inline constexpr TColor clBlue = 0xFF0000;
inline constexpr TColor clFuchsia = 0xFF00FF;
inline constexpr TColor clAqua = 0xFFFF00;
inline constexpr TColor clWhite = 0xFFFFFF;
inline constexpr TColor clActiveCaption = -3;  ///< the desktop's highlight colour

QColor ToQColor(TColor color);
TColor ToTColor(const QColor& color);

enum TPenStyle : std::uint8_t {
    psSolid,
    psDash,
    psDot,
    psDashDot,
    psDashDotDot,
    psClear,
    psInsideFrame,
};

enum TBrushStyle : std::uint8_t {
    bsSolid,
    bsClear,
    bsHorizontal,
    bsVertical,
    bsFDiagonal,
    bsBDiagonal,
    bsCross,
    bsDiagCross,
};

/// The bits of Font::Style.
enum FontStyle : std::uint8_t { fsBold = 1, fsItalic = 2, fsUnderline = 4, fsStrikeOut = 8 };

struct Pen {
    TColor Color = clBlack;
    int Width = 1;  ///< device pixels; anything below 1 draws as 1
    TPenStyle Style = psSolid;

    bool operator==(const Pen&) const = default;
};

struct Brush {
    TColor Color = clWhite;
    TBrushStyle Style = bsSolid;

    bool operator==(const Brush&) const = default;
};

struct Font {
    QString Name = QStringLiteral("Times New Roman");  ///< "MS Sans Serif" is the desktop's font
    TColor Color = clBlack;
    int Size = 10;  ///< points
    std::uint8_t Style = 0;

    bool operator==(const Font&) const = default;
};

/// The font for a widget, sized in points.
QFont ToQFont(const Font& font);
Font ToFont(const QFont& font, TColor color = clBlack);

}  // namespace tarvone
