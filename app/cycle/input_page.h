#pragma once

#include <utility>
#include <vector>

#include <QWidget>

#include "app/cycle/cycle_fields.h"
#include "fluids/refrigerant.h"
#include "plot/controls/radio_group.h"
#include "plot/controls/screen_fit.h"

class QCheckBox;
class QGridLayout;
class QGroupBox;

namespace tarvone {

class TNumInp;

/// The inputs of one type of cycle.
class CycleInputPage : public QWidget {
public:
    CycleInputPage(CycleType type, TRefrigerant& fluid);

    CycleRecord Inputs() const;

    /// Restates a specified intermediate temperature as its pressure, if it has one.
    void ShowPIntInBar();

    /// The groups of boxes side by side in two columns, or in one.
    void Arrange(int columns);

private:
    TNumInp* AddBox(CycleValue value);
    QGroupBox* InputGroup(const QString& title, const std::vector<CycleRow>& rows);
    QGroupBox* IntermediatePressureGroup();
    void CBSpecifyClick(bool specified);

    CycleType type_;
    TRefrigerant& fluid_;
    QGridLayout* grid_;
    std::vector<ColumnPart> groups_;
    std::vector<std::pair<CycleValue, TNumInp*>> boxes_;

    // Of a two-stage cycle only.
    RadioGroup<PIntRule>* rule_ = nullptr;
    QCheckBox* specify_ = nullptr;
    TNumInp* editPInt_ = nullptr;
    RadioGroup<PIntUnit>* unit_ = nullptr;
};

}  // namespace tarvone
