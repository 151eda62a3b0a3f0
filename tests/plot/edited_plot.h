#pragma once

#include <QTabWidget>
#include <QTest>

#include "plot/view/plot_container.h"
#include "plot/view/plot_surface.h"
#include "tests/plot/sample_plot.h"
#include "tests/support/user.h"

namespace tarvone::testing {

/// The sample plot in a window, with a user at its mouse and keys.
class EditedPlot : public ::testing::Test {
protected:
    /// Points on the sample's curves and on its text.
    static constexpr TCoordinate OnDome{290, 40};
    static constexpr TCoordinate OnCrossingLine{474.2, 10};  // both its points are out of sight
    static constexpr TCoordinate OnNote{305, 2.1};

    EditedPlot() {
        container.SetPlot(&plot);
        container.resize(700, 500);
        plot.Edit() = SamplePlot();
        Activate(container);
        plot.DrawPlot();
        plot.Edit().Texts.At(1).Geometry = plot.GetGeometry();
    }

    QPoint Pixel(TCoordinate point) const { return plot.WorldToPixel(point.x, point.y); }
    QImage Screen() { return plot.grab().toImage(); }

    void ClickAt(TCoordinate point, Qt::KeyboardModifiers modifiers = {}) {
        QTest::mouseClick(&plot, Qt::LeftButton, modifiers, Pixel(point));
    }

    static void Ok(QDialog& dialog) { Click(dialog, "OK"); }
    static void TurnTo(QDialog& dialog, int page) {
        Child<QTabWidget>(dialog).setCurrentIndex(page);
    }
    static void Fill(QDialog& dialog, const QString& name, const QString& text) {
        Type(Child<QWidget>(dialog, name), text);
    }

    TPlotContainer container;
    TPlotSurface& plot = *new TPlotSurface;
    const PlotModel& model = plot.Model();
    User user;
};

}  // namespace tarvone::testing
