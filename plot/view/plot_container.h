#pragma once

#include <span>

#include <QScrollArea>

namespace tarvone {

class TPlotSurface;

/// The scrolling host of one plot surface. It sizes the surface for zoom and the page-true mode,
/// and takes the keyboard focus for it.
class TPlotContainer : public QScrollArea {
    Q_OBJECT

public:
    explicit TPlotContainer(QWidget* parent = nullptr);

    /// Takes the surface over, in place of an earlier one, and lets it fill the container.
    void SetPlot(TPlotSurface* plot);
    TPlotSurface* Plot() const;

    /// In the page-true mode the surface shows the printer's sheet.
    bool IsWysiwyg() const { return wysiwyg_; }
    void SetWysiwyg(bool on);

    /// Enlarges the surface; fonts, line widths and margins follow only in the page-true mode.
    void Zoom(double factor);
    void FitToScreen();
    void RestoreZoom();

    /// In the page-true mode, follows a change of paper, orientation or margins and keeps the
    /// zoom. The plot is laid out as switching the mode off and on would lay it out.
    void UpdatePageSize();

    /// The sheet, in screen pixels, that the page-true mode was last laid out for.
    QSize ShownPage() const { return shownPage_; }

    // The commands of the surface; see there.
    std::optional<QString> SavePlot(std::span<const double> extraValues,
                                    const QString& offered = {});
    void SavePlotSettings(std::span<const double> extraValues);
    std::optional<QString> LoadPlot(std::span<double> extraValues);
    bool LoadPlotSettings(std::span<double> extraValues);

protected:
    void keyPressEvent(QKeyEvent* event) override;

private:
    void FillWithPlot();
    void ResizePlot(QSize size);
    void ShowPage(double zoom);
    void HandleKeyWhileScrollable(const QKeyEvent& event, QPoint pointer);

    bool wysiwyg_ = false;
    QSize shownPage_;
};

}  // namespace tarvone
