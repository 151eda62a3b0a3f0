#pragma once

#include <vector>

namespace tarvone {

/// Tells the user `complaint` followed by the index.
void ReportBadIndex(const char* complaint, int index);

/// The base of the lists of points, curves, texts and legend lines. Positions count from 1.
template <class Item>
class NumberedList {
public:
    int Count() const { return static_cast<int>(items_.size()); }
    bool IsEmpty() const { return items_.empty(); }
    void Clear() { items_.clear(); }

    /// Throws std::out_of_range unless 1 <= index <= Count().
    Item& At(int index) { return items_.at(index - 1); }
    const Item& At(int index) const { return items_.at(index - 1); }

    std::vector<Item>& Items() { return items_; }
    const std::vector<Item>& Items() const { return items_; }
    auto begin() { return items_.begin(); }
    auto end() { return items_.end(); }
    auto begin() const { return items_.begin(); }
    auto end() const { return items_.end(); }

    bool operator==(const NumberedList&) const = default;

protected:
    /// Whether there is such an item; when not, says so.
    bool CheckIndex(int index, const char* complaint) const {
        if (index >= 1 && index <= Count()) return true;
        ReportBadIndex(complaint, index);
        return false;
    }

    void Remove(int index, const char* complaint) {
        if (CheckIndex(index, complaint)) items_.erase(items_.begin() + (index - 1));
    }

private:
    std::vector<Item> items_;
};

}  // namespace tarvone
