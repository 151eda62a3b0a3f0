#pragma once

#include "app/diagram/diagram_window.h"
#include "app/ix/settings.h"

namespace tarvone {

/// The window of one I-x diagram of humid air.
class TFIx : public DiagramWindow {
    Q_OBJECT

public:
    explicit TFIx(Shell& shell);

    void BuildIxDiagram(const IxSettings& settings);

    /// Asks for a plot file; false when none was loaded.
    bool LoadIxPlot();

protected:
    PlotExtraValues ExtraValues() const override { return {H_, PB_}; }
    void ShowCursorState(TCoordinate point) override;

private:
    /// Nine charts at nine pressures are nine entries of the Window menu: the title tells them
    /// apart.
    QString BuiltTitle() const;

    double H_ = 0;
    double PB_ = 0;
};

}  // namespace tarvone
