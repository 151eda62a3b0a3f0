#pragma once

#include <optional>

#include <QString>

#include "platform/graphics.h"

class QWidget;

// The standard dialogs. Each gives nothing on Cancel.
// A filter is pairs of description and mask: "Plot files (*.plt)|*.plt".

namespace tarvone {

/// The window of `widget`, if there is one. A dialog that descended from a document would lose
/// Ctrl+Tab to the document area, which would switch documents behind it.
QWidget* DialogParent(QWidget* widget);

std::optional<QString> AskOpenFileName(QWidget* parent, const QString& filter);

/// Adds the chosen filter's extension to a name that has none, and asks before overwriting. What is
/// no regular file, as a pipe or a device, is refused at once with the reason. `offered`, the path
/// of the document's own file, stands in the dialog at first, so that Return writes it again; for
/// that file Yes is the default answer to the question.
std::optional<QString> AskSaveFileName(QWidget* parent, const QString& filter,
                                       const QString& offered = {});

enum class FontChoice { All, Scalable };
std::optional<Font> AskFont(QWidget* parent, const Font& font, FontChoice choice = FontChoice::All);

std::optional<TColor> AskColor(QWidget* parent, TColor color);

}  // namespace tarvone
