#pragma once

#include <optional>
#include <vector>

#include "app/cycle/cycle_record.h"

namespace tarvone {

/// The cycles of one diagram, at the positions 1 to Count. Get and Delete answer any other position
/// with a message.
class TCycleDataArray {
public:
    int Count() const { return static_cast<int>(cycles_.size()); }
    void Add(const CycleRecord& cycle) { cycles_.push_back(cycle); }
    std::optional<CycleRecord> Get(int position) const;
    void Delete(int position);

private:
    bool Has(int position, const char* action) const;

    std::vector<CycleRecord> cycles_;
};

}  // namespace tarvone
