#pragma once

#include <QGroupBox>

#include "app/cycle/calculation.h"

class QFormLayout;

namespace tarvone {

class TNumInp;

/// Four boxes for the size of a plant. What is typed into one is converted into the others.
class TestInputGroup : public QGroupBox {
public:
    TestInputGroup();

    /// Keeps the evaporator's capacity and converts it for this cycle.
    void SetCycle(const CycleRecord& cycle);

    TestValues Values() const;

private:
    struct Box {
        double TestValues::*value;
        TNumInp* edit;
    };

    Box AddBox(double TestValues::*value, const char* name, const QString& caption, int decimals);
    void ConvertFrom(const Box& source);

    QFormLayout* form_;
    Box qe_;
    Box qc_;
    Box mLow_;
    Box mHigh_;
    CycleRecord cycle_;
};

}  // namespace tarvone
