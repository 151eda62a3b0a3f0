#pragma once

#include <bit>
#include <cstddef>
#include <cstdint>
#include <optional>

#include "fluids/composition.h"

namespace tarvone {

/// The last answer of a search, kept with its key: all that the answer depends on, the composition
/// among it. A key is compared whole, and one that holds a NaN matches none.
template <class Key, class Answer>
class LastAnswer {
public:
    /// The kept answer, if it was found for the key.
    const Answer* Find(const Key& key) const {
        return kept_ && kept_->key == key ? &kept_->answer : nullptr;
    }

    /// The kept answer for the key, or the one that `search()` finds for it, which is kept then.
    template <class Search>
    const Answer& Get(const Key& key, Search search) {
        if (!Find(key)) kept_.emplace(Entry{key, search()});
        return kept_->answer;
    }

private:
    struct Entry {
        Key key;
        Answer answer;
    };

    std::optional<Entry> kept_;
};

/// The key of a search along the saturation line: the temperature or the pressure given, and the
/// composition.
struct GivenAndComposition {
    double value;
    CompositionArray z;

    /// A given NaN matches none. The composition is compared bit for bit, which is quicker than
    /// number by number: a table asks for its kept answer on every row. Fractions that differ only
    /// so, a zero's sign or a NaN, would give the same answer anyway.
    bool operator==(const GivenAndComposition& other) const {
        std::uint64_t differs = 0;
        for (std::size_t i = 0; i < z.size(); ++i) {
            differs |=
                std::bit_cast<std::uint64_t>(z[i]) ^ std::bit_cast<std::uint64_t>(other.z[i]);
        }
        return value == other.value && differs == 0;
    }
};

}  // namespace tarvone
