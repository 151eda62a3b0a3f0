/*
 * Builds a dialog with a tab for each cycle type and one table of results that all tabs share.
 * Update and the closing query both go through ShowCycleResults, which reads the current page,
 * calculates, fills the table and stores the cycle only on success. Changing the tab empties the
 * values in the table, as they belonged to the inputs of another page.
 */
#include "app/cycle/input_dialog.h"

#include <QLineEdit>
#include <QTabWidget>
#include <QVBoxLayout>

#include "app/cycle/calculation.h"
#include "app/cycle/input_page.h"
#include "app/cycle/value_table.h"
#include "plot/controls/message_dialog.h"
#include "plot/dialogs/layouts.h"

namespace tarvone {
namespace {

constexpr int HelpContext = 57;
constexpr int ResultRows = 4;

// The page for an intermediate load asks for loads in kW, so its results are captioned in kW. The
// other types know no plant size and give their energies per kg.
std::vector<CycleRow> ResultsOf(CycleType type) {
    if (type == CycleType::IntermediateLoad) {
        return CycleResults(type, {"Qe [kW]", "Qc [kW]", "W low [kW]", "W high [kW]"});
    }
    const char* work = type == CycleType::OneStage ? "W  [kJ/kg]" : "W low [kJ/kg]:";
    return CycleResults(type, {"Qe [kJ/kg]", "Qc [kJ/kg]", work, "W high [kJ/kg]:"});
}

QStringList Explanation(CycleFault fault, const QString& purpose) {
    switch (fault) {
        case CycleFault::LoadsMissing:
            return {"You have to specify:", "   - intermediate load", "   - load on low stage, Qe",
                    purpose};
        case CycleFault::PIntOutside:
            return {"P intermediate is less than", "evaporation pressure or",
                    "larger than condensing pressure"};
        case CycleFault::NoTemperatureLift:
            return {"The evaporating temperature must be below the condensing temperature"};
        case CycleFault::SuctionDropTooLarge:
            return {
                "The pressure drop in a suction valve must be less than the pressure before it"};
        case CycleFault::NoExpansion:
            return {"The pressure drops leave no pressure difference across an expansion valve"};
        case CycleFault::SubcooledToEvaporation:
            return {"The subcooling leaves the liquid no warmer than the evaporating temperature:",
                    "no condenser can cool it that far"};
        case CycleFault::SubcooledToIntermediate:
            return {"The subcooling leaves the liquid no warmer than the intermediate temperature:",
                    "no condenser can cool it that far"};
        case CycleFault::NoCapacity:
            return {"The liquid is so warm that it all evaporates in the expansion valve"};
        // This case leaves the switch for the general message below. Without a default label,
        // compilers can warn when a new enumerator has no case.
        case CycleFault::StateNotAvailable: break;
    }
    return {"A state of this cycle cannot be calculated for the refrigerant"};
}

}  // namespace

TTwoStageDlg::TTwoStageDlg(QWidget* parent, TRefrigerant& fluid)
    : FormDialog(parent, "Cycle input", HelpContext, Cancel::Offered, Fit::Screen),
      fluid_(fluid),
      pages_(Named<QTabWidget>("TNTwoStage")),
      results_(Named<ValueTable>("GBCalculate", "Calculated:", ResultRows)) {
    // A page's index doubles as its CycleType: count() is read before the page is added, so the
    // first gets 0 and the fourth 3. The captions must keep the order of the enumerators.
    for (const char* caption :
         {"One stage", "Open intercooler", "Closed intercooler", "Load at interm. pres."}) {
        pages_->addTab(new CycleInputPage(static_cast<CycleType>(pages_->count()), fluid), caption);
    }
    // Connected only now because adding the first tab already emits currentChanged. The direct
    // call after it sets up the table for the first page.
    connect(pages_, &QTabWidget::currentChanged, this, &TTwoStageDlg::TNTwoStageChange);
    TNTwoStageChange();

    const auto update = [this] {
        if (CommitFields()) ShowCycleResults("to calculate properties for this cycle");
    };
    Body().addWidget(pages_);
    Body().addLayout(Row({results_, Column({Stretch(), CommandRow({{"&Update", update}})})}));
    Page(0).findChild<QLineEdit*>()->setFocus(Qt::TabFocusReason);
    ArrangeColumnsToFit(2, [this](int columns) {
        for (int page = 0; page < pages_->count(); ++page) Page(page).Arrange(columns);
    });
}

bool TTwoStageDlg::FormCloseQuery() {
    return ShowCycleResults("to draw this cycle");
}

CycleInputPage& TTwoStageDlg::Page(int index) const {
    // The cast relies on the constructor adding nothing but CycleInputPage widgets as tabs.
    return static_cast<CycleInputPage&>(*pages_->widget(index));
}

void TTwoStageDlg::TNTwoStageChange() {
    CycleInputPage& page = Page(pages_->currentIndex());
    page.ShowPIntInBar();
    results_->Show(ResultsOf(page.Inputs().CycleType), nullptr);
}

bool TTwoStageDlg::ShowCycleResults(const QString& purpose) {
    const CycleRecord inputs = Page(pages_->currentIndex()).Inputs();
    const auto outcome = CalculateCycle(inputs, fluid_);
    const auto* cycle = std::get_if<CycleRecord>(&outcome);
    // The pointer is null when the outcome holds a fault. The table then shows captions alone, so
    // that values of an earlier calculation do not stay beside inputs that failed.
    results_->Show(ResultsOf(inputs.CycleType), cycle);
    FitContent();
    if (!cycle) {
        MultiLineMessageDlg(Explanation(std::get<CycleFault>(outcome), purpose), mtError, mbOK);
        return false;
    }
    cycle_ = *cycle;
    return true;
}

}  // namespace tarvone
