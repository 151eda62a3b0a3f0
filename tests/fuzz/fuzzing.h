#pragma once

#include <vector>

#include <QByteArray>

#include "plot/model/plot_model.h"

// Each *_fuzzer.cpp beside this file is one libFuzzer program, and defines the first two functions.

namespace tarvone::fuzzing {

/// Sound files, from which the search starts.
std::vector<QByteArray> Seeds();

/// Reads the bytes and uses whatever loads. A FileError is a refusal, not a finding.
void Try(const QByteArray& bytes);

/// On the screen in both modes, on paper and into a metafile.
void PaintEverywhere(PlotModel plot);

}  // namespace tarvone::fuzzing
