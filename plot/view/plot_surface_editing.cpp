// The edit modes of TPlotSurface, and its commands that add, change and delete curves and texts.

#include <utility>

#include "platform/application.h"
#include "plot/controls/message_dialog.h"
#include "plot/dialogs/curve_files.h"
#include "plot/view/plot_surface.h"

namespace tarvone {
namespace {

// Any answer but Yes counts as a refusal, so the callers then keep the curve or text.
bool Confirm(const QString& question) {
    return MultiLineMessageDlg({question}, mtWarning, mbYes | mbNo) == mbYes;
}

}  // namespace

void TPlotSurface::SetSelectCurveMode(bool on) {
    if (on && !painted_) return;
    if (on) {
        // The setters call one another, yet this cannot go round in circles: with `false`, none of
        // them calls another. The select-text mode is left alone here, which lets the two
        // selecting modes be on together.
        SetPolylineMode(false);
        SetPlaceTextMode(false);
    } else {
        editing_.SelectedCurve.Clear();
    }
    editing_.SelectCurveMode = on;
    update();
}

void TPlotSurface::SetPolylineMode(bool on) {
    if (on && !painted_) return;
    if (on) {
        SetSelectCurveMode(false);
        SetSelectTextMode(false);
        SetPlaceTextMode(false);
    } else if (!editing_.Polyline.IsEmpty()) {
        // The exchange empties the polyline as it hands it over, so switching the mode off again,
        // as EndEditModes may do, adds no second curve.
        Edit().AddCurve(std::exchange(editing_.Polyline, {}));
    }
    editing_.PolylineMode = on;
    editing_.RubberLine.reset();
    update();
}

void TPlotSurface::SetSelectTextMode(bool on) {
    // Without a text there is nothing to select. A refusal leaves the modes that were on as they
    // are.
    if (on && (!painted_ || plot_.Texts.IsEmpty())) return;
    if (on) {
        SetPolylineMode(false);
        SetPlaceTextMode(false);
    } else {
        editing_.SelectedText.Clear();
        editing_.DragFrame.reset();
    }
    editing_.SelectTextMode = on;
    update();
}

void TPlotSurface::SetPlaceTextMode(bool on) {
    if (on && !painted_) return;
    // Must come before the flag is set, since EndEditModes clears that flag too.
    if (on) EndEditModes();
    editing_.PlaceTextMode = on;
}

void TPlotSurface::EndEditModes() {
    SetSelectCurveMode(false);
    SetPolylineMode(false);
    SetSelectTextMode(false);
    SetPlaceTextMode(false);
}

void TPlotSurface::ConnectCurveEnds() {
    if (!CheckCurveSelected()) return;
    TCurve& curve = *editing_.SelectedCurve.In(Edit().Curves);
    // Points count from 1. A curve through (0, 0), (4, 0), (4, 3) gets (0, 0) as its fourth point
    // and so closes; a curve without points stays empty.
    if (const auto first = curve.GetPoint(1)) curve.AddPoint(first->x, first->y);
    SetSelectCurveMode(false);
}

void TPlotSurface::DeleteSelectedCurve() {
    if (!CheckCurveSelected()) return;
    if (Confirm("Are you shure you want to delete this curve?")) {
        // The selection is an index into the list and not the curve itself, so it has to be
        // dropped as soon as the curve is gone.
        Edit().Curves.DeleteCurve(editing_.SelectedCurve.Index());
        SetSelectCurveMode(false);
    } else {
        // After a refusal the curve loses its mark but remains selected, so the next command still
        // finds it.
        editing_.SelectedCurve.Marked = false;
        update();
    }
}

void TPlotSurface::DeleteSelectedText() {
    if (!CheckTextSelected()) return;
    if (Confirm("Are you shure you want to delete text?")) {
        Edit().Texts.Delete(editing_.SelectedText.Index());
        SetSelectTextMode(false);
    } else {
        editing_.SelectedText.Marked = false;
        update();
    }
}

void TPlotSurface::LoadCurve() {
    std::optional<TCurve> curve = LoadFromDataFile(this);
    if (!curve) return;
    const Hourglass hourglass;  // a long curve takes long to draw, too
    AddCurve(std::move(*curve));
}

void TPlotSurface::SaveCurve() {
    // The check has to come first, because SelectedCurve() is null without a selection. When
    // SaveToDataFile returns false, the curve stays selected for another try.
    if (CheckCurveSelected() && SaveToDataFile(*SelectedCurve())) SetSelectCurveMode(false);
}

bool TPlotSurface::CheckCurveSelected() const {
    if (!SelectedCurve()) ShowError("First select a curve");
    return SelectedCurve() != nullptr;
}

bool TPlotSurface::CheckTextSelected() const {
    if (!SelectedText()) ShowError("First select text");
    return SelectedText() != nullptr;
}

}  // namespace tarvone
