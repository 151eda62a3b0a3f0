#pragma once

#include <cstdint>

#include "plot/model/numbered_list.h"
#include "plot/model/setting_values.h"

namespace tarvone {

/// A corner of the plot area.
enum class LogoCorner : std::uint8_t { BottomLeft, TopLeft, BottomRight, TopRight };

struct LogoLine {
    QString Text;
    tarvone::Font Font;

    bool operator==(const LogoLine&) const = default;
};

/// The legend block: a framed box of centred lines.
class TLogoList : public NumberedList<LogoLine>, public Scalable {
public:
    LogoCorner Corner = LogoCorner::BottomLeft;
    TColor FrameColor = clBlack;
    TBrushStyle BrushStyle = bsSolid;
    bool Visible = false;

    void AddLine(LogoLine line) { Items().push_back(std::move(line)); }

    bool operator==(const TLogoList&) const = default;
};

}  // namespace tarvone
