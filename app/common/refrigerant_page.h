#pragma once

#include <QComboBox>
#include <QListWidget>
#include <QWidget>

#include "fluids/refrigerant.h"

class QLabel;

namespace tarvone {

/// The categories of fluids, "All" first.
class TRefrigCombo : public QComboBox {
    Q_OBJECT

public:
    explicit TRefrigCombo(QWidget* parent = nullptr);

    /// The full names of the fluids in the chosen category.
    QStringList FullNames() const;
};

/// A sorted list of fluids' full names.
class TRefrigList : public QListWidget {
    Q_OBJECT

public:
    explicit TRefrigList(QWidget* parent = nullptr);

    /// Replaces the names; none is selected afterwards.
    void SetNames(const QStringList& names);

    /// Selects the name, ignoring case, if the list has it. Does not count as a pick.
    void SelectName(const QString& name);

signals:
    /// The user chose a name, by mouse or keyboard.
    void Picked(const QString& name);
};

/// The page of a set-up dialog on which its fluid is chosen. It starts with R11. The category only
/// decides which names are offered: the fluid changes when a name is picked.
class TRefrig : public QWidget {
    Q_OBJECT

public:
    explicit TRefrig(QWidget* parent = nullptr);

    TRefrigerant& Refrigerant() { return refrigerant_; }
    const TRefrigerant& Refrigerant() const { return refrigerant_; }
    QString RNumber() const;
    TRefrigList& RefrigList() const { return *list_; }

    /// Shows the current fluid in the list and the label, after the program has changed it.
    void SelectCurrentRefrigerant();

signals:
    /// The user picked a fluid, which is now the current one.
    void Picked();

private:
    TRefrigerant refrigerant_;
    TRefrigCombo* combo_;
    TRefrigList* list_;
    QLabel* label_;
};

}  // namespace tarvone
