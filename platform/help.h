#pragma once

#include <QString>

namespace tarvone {

/// The help file is HTML in which each topic begins with <h1 id="context">, and links to other
/// topics are <a href="#context">.
void SetHelpFile(const QString& path);

/// Shows a topic in the help window, which stays usable beside a modal dialog.
void ShowHelp(int context);

}  // namespace tarvone
