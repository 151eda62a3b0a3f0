#pragma once

#include <functional>

#include "app/document/gauge.h"
#include "app/document/menu.h"

namespace tarvone {

/// What File > New and File > Open do.
struct DocumentCommands {
    std::function<void()> NewLogPhDiagram{};
    std::function<void()> NewIxDiagram{};
    std::function<void()> NewSatTable{};
    std::function<void()> NewPropertyTable{};
    std::function<void()> OpenLogPhPlot{};
    std::function<void()> OpenIxPlot{};
};

/// The main window as its documents see it.
class Shell {
public:
    /// The File menu: New, Open, the `save` commands, Close, the `more` commands and Exit.
    virtual MenuItem FileMenu(const MenuItems& save, const MenuItems& more) = 0;

    virtual Gauge& ProgressGauge() = 0;

    /// T in °C, p in the diagram's unit, h in kJ/kg, XorV the quality or the volume in m³/kg, s in
    /// kJ/(kg K). A T at or below absolute zero, an XorV that is not positive and an s below
    /// NAThreshold read "NA".
    virtual void ShowLogPhCursorValues(double T, double p, double h, double XorV, double s,
                                       bool IsQuality) = 0;

    /// x in kg/kg, I in kJ/kg of dry air, T in °C, Phi in percent. A T at or below absolute zero,
    /// an I of -1e9 or less and a Phi above 100.01 read "NA".
    virtual void ShowIxCursorValues(double x, double I, double T, double Phi) = 0;

    /// No diagram is under the pointer, so there is no state to show.
    virtual void ClearCursorValues() = 0;

protected:
    ~Shell() = default;
};

}  // namespace tarvone
