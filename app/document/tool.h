#pragma once

namespace tarvone {

/// Which buttons the tool bar shows for a document.
enum class ToolbarKind { None, LogPh, Ix, SatTable, PropertyTable };

/// The tool-bar buttons that act on the active document.
enum class Tool {
    None,
    PageSetup,
    Print,
    Wysiwyg,
    ZoomIn,
    ZoomOut,
    Restore,
    FitToScreen,
    Cycle,
    KeyIntDown,
    KeyIntUp,
    Add,
    Delete,
    DeleteRow,
    DeleteNA,
    Font,
};

}  // namespace tarvone
