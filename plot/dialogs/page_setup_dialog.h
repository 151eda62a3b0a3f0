#pragma once

#include "plot/controls/form_dialog.h"
#include "plot/controls/radio_group.h"
#include "plot/model/plot_settings.h"

class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QSpinBox;

namespace tarvone {

class SamplePane;

/// Edits how a plot stands on the sheet, and chooses the printer. Printer and orientation change
/// at once; Cancel gives back the printer that was current and the orientation that was loaded.
class TPagePrintSetupDlg : public FormDialog {
    Q_OBJECT

public:
    explicit TPagePrintSetupDlg(QWidget* parent = nullptr);

    void LoadSettings(const TPrintSettings& settings);
    void StoreSettings(TPrintSettings& settings) const;

    void reject() override;

private:
    enum class PrinterChoice { Default, Specific };

    QWidget* MakeSheetPage();
    QWidget* MakePrinterPage();

    template <class Settings, class Visit>
    void ForEachField(Settings& settings, Visit visit) const;

    /// What the controls say, also those that are locked.
    TPrintSettings ShownSettings() const;

    void PrinterChoiceChanged();
    void SpecificPrinterChosen();
    void OrientationChanged();
    void MoreOptions();

    /// These show the state of the current printer.
    void ShowPrinter();
    void ShowPaperName();
    void ShowOrientation();
    void SetSpinLimits(const PrintPageLayout& page);
    void ResetMargins();

    bool loading_ = false;
    int savedPrinterIndex_ = PrinterIndex();
    TPrinterOrientation savedOrientation_ = PrinterOrientation();
    bool indicateAllowed_ = true;

    QGroupBox* groupMargin_;
    QSpinBox* spinLeft_;
    QSpinBox* spinRight_;
    QSpinBox* spinTop_;
    QSpinBox* spinBottom_;
    QCheckBox* checkFrame_;
    QCheckBox* checkIndicate_;
    QCheckBox* checkAddWidth_;
    SamplePane* outline_;

    RadioGroup<PrinterChoice>* printerChoice_;
    QLabel* defaultPrinter_;
    QComboBox* specificPrinter_;
    QGroupBox* groupOrientation_;
    RadioGroup<TPrinterOrientation>* orientation_;
    QWidget* portraitPicture_;
    QWidget* landscapePicture_;
    QLabel* paperFormat_;
};

}  // namespace tarvone
