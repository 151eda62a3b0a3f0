#pragma once

#include <QString>

class QWidget;

namespace tarvone {

/// The texts of the about box.
struct TAboutBoxDlg {
    QString Caption{};      ///< empty: "About " and the product name
    QString ProductName{};  ///< empty: the application's title
    QString Version = QStringLiteral("Version");
    QString Notice = QStringLiteral("Copyright");
    QString Comments{};

    /// Shows the box modally; true when it was closed with OK.
    bool Execute(QWidget* parent) const;
};

}  // namespace tarvone
