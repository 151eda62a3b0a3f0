#pragma once

#include "app/ix/settings.h"
#include "plot/controls/form_dialog.h"

class QSpinBox;

namespace tarvone {

class TNumInp;

/// The settings of a new I-x diagram. Each showing starts from those last loaded or taken by OK,
/// with the corrections accepted there.
class TInitIxDlg : public FormDialog {
    Q_OBJECT

public:
    explicit TInitIxDlg(QWidget* parent = nullptr);

    const IxSettings& GetIxSettings() const { return settings_; }

protected:
    void showEvent(QShowEvent* event) override;
    bool FormCloseQuery() override;

private:
    void ReadIxInputs();
    void ShowIxSettings(const IxSettings& settings);
    void SaveBtnClick();
    void OpenBtnClick();

    IxSettings settings_;
    TNumInp* editPb_;
    TNumInp* editT1_;
    TNumInp* editT2_;
    TNumInp* editT3_;
    TNumInp* editH_;
    QSpinBox* editNH_;
    QSpinBox* editNT_;
    QSpinBox* editNX_;
    QSpinBox* editDRH_;
};

}  // namespace tarvone
