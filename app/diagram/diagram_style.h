#pragma once

#include "plot/model/plot_model.h"

// What the look of every diagram has in common.

namespace tarvone {

inline const QString SectionLine = QStringLiteral("Refrigeration and air conditioning");

Font TimesFont(int size, TColor color = clBlack);

/// An empty plot on a landscape page, with major grid lines off and no minor ticks.
PlotModel BlankDiagram();

/// A curve of a family, without points or label. The curve dialogs offer no name for it.
TCurve FamilyCurve(int curveType, const QString& name, TColor color);

/// Labels a curve with the value that it stands for, which the user cannot then change.
void LabelWithValue(TCurve& curve, double value);

/// The decimals that write every multiple of `step` in full; at least `fewest`.
int DecimalsFor(double step, int fewest);

}  // namespace tarvone
