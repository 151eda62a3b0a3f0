#pragma once

#include <array>

#include "plot/controls/form_dialog.h"
#include "plot/controls/radio_group.h"
#include "plot/model/axis.h"
#include "plot/model/plot_settings.h"

class QCheckBox;
class QGroupBox;
class QPushButton;

namespace tarvone {

class ColorButton;
class LengthEdit;
class SamplePane;

/// Edits margins, border and colours of a plot and, through two buttons, its axes.
class TPlotOptionsDlg : public FormDialog {
    Q_OBJECT

public:
    explicit TPlotOptionsDlg(QWidget* parent = nullptr);

    /// The sample shows a plot of `size` at half that size.
    void LoadSettings(const TPlotSettings& settings, const TLogLinAxis& xAxis,
                      const TLogLinAxis& yAxis, QSize size);
    void StoreSettings(TPlotSettings& settings, TLogLinAxis& xAxis, TLogLinAxis& yAxis) const;

private:
    QPushButton* MakeAxisButton(const char* name, const QString& caption, TLogLinAxis& axis);
    void DrawSample(Canvas& canvas, QSize size) const;

    TPlotSettings workSettings_;
    TLogLinAxis workXAxis_{AxisOrientation::X};
    TLogLinAxis workYAxis_{AxisOrientation::Y};

    RadioGroup<TUnitType>* marginUnit_;
    std::array<LengthEdit*, 4> marginSpins_;  ///< in the order of TPlotSettings::Margins
    QGroupBox* groupMargins_;
    QCheckBox* drawBorder_;
    QPushButton* buttonXAxis_;
    QPushButton* buttonYAxis_;
    ColorButton* backgroundColor_;
    ColorButton* curveSelectColor_;
    SamplePane* sample_;
};

}  // namespace tarvone
