#pragma once

#include <QIcon>
#include <QPixmap>

// The program's pictures. They are drawn, not stored, and so are sharp at every scale factor.

namespace tarvone {

/// The side of the square on which a glyph is drawn; at this size its lines fall on whole pixels.
inline constexpr int GlyphSize = 24;

enum class Glyph {
    Exit,
    Close,
    LogPh,
    SatTable,
    Table,
    Ix,
    PageSetup,
    Print,
    Wysiwyg,
    ZoomIn,
    ZoomOut,
    Restore,
    FitToScreen,
    Cycle,
    AddColumn,
    DeleteColumn,
    DeleteRow,
    DeleteNA,
    Font,
    Help,
    Application,
};

QIcon GlyphIcon(Glyph glyph);

/// One tile of the main window's background.
QPixmap BackgroundTile(double devicePixelRatio);

}  // namespace tarvone
