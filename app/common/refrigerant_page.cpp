/*
 * Keeps a category box, a sorted list of names and a label in step with one refrigerant object. A
 * new category refills the list but leaves the refrigerant and the label alone. A pick in the list
 * sets the refrigerant, then the label, and is then passed on as the page's own signal. Changes
 * made by the program go the other way, from refrigerant to list to label, with the list's signals
 * blocked.
 */
#include "app/common/refrigerant_page.h"

#include <string>
#include <vector>

#include <QFormLayout>
#include <QLabel>
#include <QSignalBlocker>

namespace tarvone {
namespace {

constexpr int VisibleNames = 12;

}  // namespace

TRefrigCombo::TRefrigCombo(QWidget* parent) : QComboBox(parent) {
    // Carries no data, so currentData() is invalid for it and FullNames takes the branch that
    // lists everything.
    addItem("All");
    addItem("Natural", catNatural);
    addItem("Fluoronated, pure", catPure | catFluorinated);
    addItem("Mixtures", catMixture);
}

QStringList TRefrigCombo::FullNames() const {
    std::vector<std::string> names;
    if (const QVariant mask = currentData(); mask.isValid()) {
        TRefrigerant::ListFullNamesByCategory(names, static_cast<RefrigCategory>(mask.toInt()),
                                              /*subsetMode=*/true);
    } else {
        TRefrigerant::ListAllRefrigerants(names);
    }
    QStringList texts;
    for (const std::string& name : names) texts << QString::fromStdString(name);
    return texts;
}

TRefrigList::TRefrigList(QWidget* parent) : QListWidget(parent) {
    setSortingEnabled(true);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setMinimumHeight(VisibleNames * fontMetrics().lineSpacing());

    // An emptied selection also counts as a change, hence the test before items[0] is read.
    const auto pick = [this] {
        if (const auto items = selectedItems(); !items.isEmpty()) emit Picked(items[0]->text());
    };
    // A click on a name not yet selected fires both signals, so Picked can come twice with the
    // same name.
    connect(this, &QListWidget::itemSelectionChanged, this, pick);
    connect(this, &QListWidget::itemClicked, this, pick);  // the selected name, picked afresh
}

void TRefrigList::SetNames(const QStringList& names) {
    // Blocks the list's own signals until the method returns, so clearing a selection here is not
    // reported.
    const QSignalBlocker noPick(this);
    clear();
    addItems(names);
}

void TRefrigList::SelectName(const QString& name) {
    const QSignalBlocker noPick(this);
    for (QListWidgetItem* item : findItems(name, Qt::MatchFixedString)) setCurrentItem(item);
}

TRefrig::TRefrig(QWidget* parent)
    : QWidget(parent), combo_(new TRefrigCombo), list_(new TRefrigList), label_(new QLabel) {
    QFont bold = label_->font();
    bold.setBold(true);
    label_->setFont(bold);
    label_->setObjectName("RefrigLabel");
    // A long name must not resize the dialog under the pointer.
    label_->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);

    auto* layout = new QFormLayout(this);
    layout->addRow("Refrigerant:", label_);
    layout->addRow(list_);
    layout->addRow("Category:", combo_);
    setFocusProxy(list_);

    // The fluid and the names must both be in place before SelectCurrentRefrigerant looks one up
    // in the other.
    refrigerant_.SetRNumber("R11");
    list_->SetNames(combo_->FullNames());
    // Measured while the box stands at "All", so the width allows for the longest name of the full
    // list, which has no horizontal scroll bar.
    list_->setMinimumWidth(list_->sizeHintForColumn(0) +
                           fontMetrics().horizontalAdvance("Refrigerant:") * 2);
    SelectCurrentRefrigerant();

    connect(combo_, &QComboBox::currentIndexChanged, this,
            [this] { list_->SetNames(combo_->FullNames()); });
    connect(list_, &TRefrigList::Picked, this, [this](const QString& name) {
        // Set before the signal goes out, so that a receiver reading Refrigerant() finds the new
        // fluid.
        refrigerant_.SetFullName(name.toStdString());
        label_->setText(name);
        emit Picked();
    });
}

QString TRefrig::RNumber() const {
    return QString::fromStdString(refrigerant_.GetRNumber());
}

void TRefrig::SelectCurrentRefrigerant() {
    list_->SelectName(QString::fromStdString(refrigerant_.GetFullName()));
    const auto selected = list_->selectedItems();
    label_->setText(selected.isEmpty() ? "None" : selected[0]->text());
}

}  // namespace tarvone
