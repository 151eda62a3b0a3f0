#pragma once

#include <optional>
#include <vector>

#include "app/logph/lph_file.h"
#include "plot/controls/form_dialog.h"
#include "plot/controls/radio_group.h"

class QCheckBox;
class QGroupBox;
class QLabel;
class QTabWidget;

namespace tarvone {

class TNumInp;
class TRefrig;

/// The fluid and the settings of a new log(p)-h diagram. Each showing starts from the last OK.
class TLogPhInitDlg : public FormDialog {
    Q_OBJECT

public:
    explicit TLogPhInitDlg(QWidget* parent = nullptr);

    TRefrigerant& Refrigerant() const;

    /// A diagram of the superheated area ends below the critical pressure, whatever was typed.
    LogPhSettings GetSettings() const;

    /// What "Load settings" makes of a file that was read: its fluid, and its settings within
    /// that fluid's limits.
    void Show(const LphFile& file);

protected:
    void showEvent(QShowEvent* event) override;
    bool FormCloseQuery() override;

private:
    using Number = double LogPhSettings::*;
    enum class Unit { Bar, kPa };

    TNumInp* AddBox(Number value, const char* name, Range allowed, int decimals = 2);
    TNumInp& Box(Number value) const;
    QWidget* PressurePage();
    QWidget* CaloricPage();
    QWidget* SpecificPage();

    LogPhSettings TypedSettings() const;
    LphFile Current() const;
    void ShowSettings(const LogPhSettings& settings);
    void LoadFluidDefaults();
    void ShowFluidData();
    void ShowTLiqMin();
    void ChangeUnit();
    void LoadBtnClick();
    void SaveBtnClick();

    std::optional<LphFile> accepted_;
    double unitFactor_ = PaPerBar;  // of the pressures in the boxes

    QTabWidget* notebook_;
    TRefrig* refrig_;
    std::vector<std::pair<Number, TNumInp*>> boxes_;
    RadioGroup<Unit>* unit_;
    QGroupBox* fluidData_ = nullptr;
    std::vector<QLabel*> dataLabels_;
    RadioGroup<int>* isochores_;
    RadioGroup<int>* qualities_;
    QCheckBox* co2_;
    QLabel* labelTLiq_;
    QLabel* labelTLiqMin_;
    QCheckBox* supHeat_;
};

}  // namespace tarvone
