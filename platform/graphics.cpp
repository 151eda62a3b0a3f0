/*
 * Translates colours and fonts between their stored form and Qt's. Desktop colours resolve through
 * the current palette, so converting one back gives a plain RGB value. Font styles travel as bits
 * both ways.
 */
#include "platform/graphics.h"

#include <algorithm>

#include <QGuiApplication>
#include <QPalette>

namespace tarvone {

QColor ToQColor(TColor color) {
    // Must precede the general negative test, which would give the text colour.
    if (color == clActiveCaption) return QGuiApplication::palette().color(QPalette::Highlight);
    if (color < 0) return QGuiApplication::palette().color(QPalette::WindowText);
    // clMaroon, 0x000080, gives red 128, green 0 and blue 0.
    return {color & 0xFF, (color >> 8) & 0xFF, (color >> 16) & 0xFF};
}

TColor ToTColor(const QColor& color) {
    return color.red() | color.green() << 8 | color.blue() << 16;
}

QFont ToQFont(const Font& font) {
    QFont result = font.Name == u"MS Sans Serif" ? QGuiApplication::font() : QFont(font.Name);
    result.setPointSize(std::max(font.Size, 1));
    result.setBold((font.Style & fsBold) != 0);
    result.setItalic((font.Style & fsItalic) != 0);
    result.setUnderline((font.Style & fsUnderline) != 0);
    result.setStrikeOut((font.Style & fsStrikeOut) != 0);
    return result;
}

Font ToFont(const QFont& font, TColor color) {
    const int style = (font.bold() ? fsBold : 0) | (font.italic() ? fsItalic : 0) |
                      (font.underline() ? fsUnderline : 0) | (font.strikeOut() ? fsStrikeOut : 0);
    // A font sized in pixels reports -1 points, which ToQFont raises to 1.
    return {font.family(), color, font.pointSize(), static_cast<std::uint8_t>(style)};
}

}  // namespace tarvone
