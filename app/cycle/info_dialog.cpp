/*
 * Shows the cycles of a diagram one at a time, with their inputs, results and a group of test
 * values, and prints or copies them as a report. Selecting a list item leads to ShowCycle, which
 * copies the record into shown_ and fills the tables from it. The report is built from that copy
 * too, so it matches what is on display. LoadCycles has to come before any selection, as it
 * supplies the array that ShowCycle and the delete button work on.
 */
#include "app/cycle/info_dialog.h"

#include <array>

#include <QClipboard>
#include <QDialogButtonBox>
#include <QGridLayout>
#include <QGuiApplication>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>

#include "app/cycle/test_group.h"
#include "app/cycle/value_table.h"
#include "plot/controls/named.h"
#include "plot/controls/screen_fit.h"

namespace tarvone {
namespace {

constexpr int HelpContext = 58;
constexpr int StageRows = 6;
constexpr int IntermediateRows = 2;
// The longest set of results, that of a cycle with an intermediate load, has eight rows.
constexpr int ResultRows = 8;

/// By CycleType.
constexpr std::array TypeNames{"One stage", "Two stage, open intercooler",
                               "Two stage, closed intercooler",
                               "Two stage, open intercooler and intermediate load"};

std::vector<CycleRow> IntermediateInputs(const CycleRecord& cycle) {
    std::vector<CycleRow> rows{{"Intermediate pressure [bar]:", &CycleRecord::PInt}};
    if (cycle.CycleType == CycleType::ClosedIntercooler) {
        rows.push_back({"Efficiency of HX in intercooler:", &CycleRecord::NeffHXInt});
    }
    if (cycle.HasLoads()) {
        for (const CycleRow& row : IntermediateEvaporatorInputs()) rows.push_back(row);
        rows.push_back({"Load at interm. stage [kW]:", &CycleRecord::QInt});
    }
    return rows;
}

std::vector<CycleRow> ResultsOf(const CycleRecord& cycle) {
    // With an intermediate load the calculation has multiplied the energies by the mass flows;
    // otherwise they are per kg of the stage's own flow.
    const QString unit = cycle.HasLoads() ? " [kW]:" : " [kJ/kg]:";
    const QString work = cycle.IsTwoStage() ? "W low stage" : "W";
    return CycleResults(cycle.CycleType,
                        {"Qe" + unit, "Qc" + unit, work + unit, "W high stage" + unit});
}

}  // namespace

TCycleInfoDlg::TCycleInfoDlg(QWidget* parent)
    : FormDialog(parent, "Cycle info", HelpContext, Cancel::None, Fit::Screen),
      cycleList_(Named<QListWidget>("CycleList")),
      lowStage_(new ValueTable({}, StageRows)),
      highStage_(new ValueTable({}, StageRows)),
      intermediate_(new ValueTable({}, IntermediateRows)),
      results_(Named<ValueTable>("GBCalculate", "Calculated:", ResultRows)),
      test_(Named<TestInputGroup>("GBTestInpt")) {
    auto* values = new QWidget;
    auto* grid = new QGridLayout(values);
    grid->setContentsMargins({});
    auto* row = new QHBoxLayout;
    row->addLayout(ListColumn());
    row->addWidget(values, 1);
    Body().addLayout(row);
    ArrangeColumnsToFit(2, [this, grid](int columns) {
        ArrangeInColumns(*grid,
                         {{lowStage_}, {highStage_}, {intermediate_, true}, {results_}, {test_}},
                         columns);
    });
    Buttons().button(QDialogButtonBox::Help)->setText("&Help");
    AddCommandRow({
        {"&Print", [this] { PrintBtnClick(); }},
        {"&Copy", [this] { CopyBtnClick(); }},
    });

    connect(cycleList_, &QListWidget::itemSelectionChanged, this, [this] {
        // Clearing the selection also ends up here, and then the last cycle stays on display.
        const QList<QListWidgetItem*> selected = cycleList_->selectedItems();
        if (!selected.isEmpty()) ShowCycle(cycleList_->row(selected.first()));
    });
}

void TCycleInfoDlg::LoadCycles(TCycleDataArray& cycles, const QString& fluidName) {
    // Only the address is kept, so the array must outlive its use here, and a deletion changes the
    // caller's array.
    cycles_ = &cycles;
    fluidName_ = fluidName;
    cycleList_->clear();
    for (int number = 1; number <= cycles.Count(); ++number) {
        cycleList_->addItem(QString::number(number));
    }
    // Selects the first item, and the selection handler then shows its cycle. The array and the
    // fluid's name must be set by now, since ShowCycle reads both.
    cycleList_->setCurrentRow(0);
}

QLayout* TCycleInfoDlg::ListColumn() {
    auto* deleteButton = Named<QPushButton>("DeleteBtn", "Delete from list");
    deleteButton->setToolTip("Deletes information about selected cycle");
    connect(deleteButton, &QPushButton::clicked, this, &TCycleInfoDlg::DeleteBtnClick);
    // Ignoring the list's own width hint leaves the column's width to the label and the button.
    cycleList_->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Expanding);

    auto* column = new QVBoxLayout;
    column->addWidget(new QLabel("Select cycle number:"));
    column->addWidget(cycleList_);
    column->addWidget(deleteButton);
    return column;
}

void TCycleInfoDlg::ShowCycle(int item) {
    // Row 0 is position 1. If Get refuses the position, the cycle shown before is kept.
    shown_ = cycles_->Get(item + 1).value_or(shown_);
    const CycleType type = shown_.CycleType;
    // The type's number is the index, so TypeNames must follow the order of the enum:
    // ClosedIntercooler is 2 and takes the third name.
    setWindowTitle(QString("Cycle info [%1]. Refrigerant: %2")
                       .arg(TypeNames.at(static_cast<int>(type)), fluidName_));

    lowStage_->setTitle(LowStageHeading(type));
    lowStage_->Show(LowStageInputs(), &shown_);
    highStage_->setTitle(HighStageHeading(type));
    highStage_->Show(HighStageInputs(type), &shown_);
    intermediate_->setVisible(shown_.IsTwoStage());
    intermediate_->Show(IntermediateInputs(shown_), &shown_);
    results_->Show(ResultsOf(shown_), &shown_);
    test_->SetCycle(shown_);
    FitContent();
}

void TCycleInfoDlg::DeleteBtnClick() {
    const QList<QListWidgetItem*> selected = cycleList_->selectedItems();
    if (selected.isEmpty()) return;

    // The other items keep the numbers under which their cycles were drawn.
    const int item = cycleList_->row(selected.first());
    // Deselecting first keeps the removal from selecting a neighbour and showing it while the list
    // and the array are out of step. The deleted cycle's values stay on display until another item
    // is selected.
    cycleList_->setCurrentItem(nullptr);
    cycleList_->clearSelection();
    // Array and list must lose the same place, because a cycle is found by its row and not by the
    // number in its text. After deleting the second of 1, 2, 3, the item "3" is in row 1 and leads
    // to position 2.
    cycles_->Delete(item + 1);
    // takeItem hands the item over to the caller, who must delete it.
    delete cycleList_->takeItem(item);
}

void TCycleInfoDlg::PrintBtnClick() {
    // The fields are committed before the print dialog opens, and a failure there or a cancelled
    // dialog prints nothing.
    if (!CommitFields() || !RunPrintDialog(this)) return;
    PrintDocument(windowTitle(), [this](Canvas& canvas, const std::function<void()>& newPage) {
        PrintReport(ShownReport(), GetPrintPageLayout(), canvas, newPage);
    });
}

void TCycleInfoDlg::CopyBtnClick() {
    if (CommitFields()) QGuiApplication::clipboard()->setText(ClipboardText(ShownReport()));
}

Report TCycleInfoDlg::ShownReport() const {
    // The test values are read from their group at the time of the call, which is why printing and
    // copying commit the fields first.
    return CycleReport(fluidName_, shown_, test_->Values());
}

}  // namespace tarvone
