#pragma once

#include <span>

#include <QByteArray>

#include "plot/model/plot_model.h"

// Plot files (.plt) and plot-settings files (.pls); docs/file-formats.md describes the bytes.
// Both end in extra values, whose number and meaning the window that owns the plot decides.

namespace tarvone {

/// The least that one item of a list takes in a plot file. A list's count is checked against the
/// bytes that follow it, so that a damaged count cannot make the reader reserve an item for each
/// byte that is left.
struct SmallestRecord {
    static constexpr int Point = 16;
    static constexpr int Curve = 237;
    static constexpr int Text = 170;
    static constexpr int LogoLine = 43;
};

QByteArray PlotFileBytes(const PlotModel& plot, std::span<const double> extraValues);
QByteArray SettingsFileBytes(const PlotModel& plot, std::span<const double> extraValues);

/// What a plot file holds of the work on the plot, without what its view sets or its layout
/// measures. Equal work gives equal bytes in the same view; zoom and page-true mode also scale
/// the work, so that it is compared at zoom 1 outside that mode.
QByteArray PlotWorkBytes(const PlotModel& plot);

// Reading gives `plot` with what the file holds in place of its own, and fills `extraValues`.
// The bytes are not trusted: unless all is there and sane, FileError is thrown and nothing filled.

PlotModel WithPlotFile(PlotModel plot, QByteArray bytes, std::span<double> extraValues);
PlotModel WithSettingsFile(PlotModel plot, QByteArray bytes, std::span<double> extraValues);

}  // namespace tarvone
