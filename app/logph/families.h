#pragma once

#include <span>

#include <QSize>

#include "plot/model/curve.h"

// The look of each family of lines, as a curve without points, and the values that it has lines
// for.

namespace tarvone {

TCurve IsentropeStyle();
TCurve IsothermStyle();
TCurve IsochoreStyle();
TCurve SaturationStyle();
TCurve QualityStyle();
TCurve TwoPhaseIsentropeStyle();
TCurve TwoPhaseIsochoreStyle();
TCurve BlendIsothermStyle();

/// The stubs of a pure fluid's isotherm at the dew line and at the bubble line.
TCurve DewMarkStyle();
TCurve BubbleMarkStyle();

/// The room, in pixels, of three digits in the font of the labels.
QSize LabelRoom();

/// Labels the line with its value, in more decimals than the family's where the value needs them.
void Label(TCurve& line, double value);

/// Labels a line that is long enough, and on the grid of labelled entropies; s in J/(kg K).
void LabelTwoPhaseIsentrope(TCurve& line, double s);

/// An isentrope of more points than this has room for its label.
inline constexpr int PointsForEntropyLabel = 10;

std::span<const double> Qualities(int series);

/// The first volume of the series at or above v, and the last one below v.
double NextIsochoreValue(double v, int series);
double PrevIsochoreValue(double v, int series);

bool IsLabelledIsochore(double v);
bool IsLabelledTwoPhaseIsochore(double v);

}  // namespace tarvone
