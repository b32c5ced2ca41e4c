/*
 * Holds plain pointers that it does not own, and picks one evenly or in proportion to its weight.
 * A weighted pick draws from the stored `totalWeight` but then walks the entries and asks each for
 * its present weight, so the two must agree. The entries must stay alive while they are listed.
 */
#pragma once

#include "engine/base/random.h"

#include <algorithm>
#include <concepts>
#include <type_traits>
#include <vector>

namespace gleanwick {

/// Anything that a WeightedList can pick by weight.
class IWeightable {
public:
    virtual float GetWeight() const = 0;

protected:
    // Protected and not virtual, so no entry can be deleted through this interface.
    ~IWeightable() = default;
};

/// A list with weighted random picks. T points to an `IWeightable`; an empty list picks null.
/// The total is kept as entries come and go, so a weight that changes afterwards needs `RefreshTotalWeight`.
template <class T>
    requires std::derived_from<std::remove_cv_t<std::remove_pointer_t<T>>, IWeightable>
class WeightedList {
public:
    WeightedList() = default;
    explicit WeightedList(std::vector<T> entries) : list(std::move(entries)) { RefreshTotalWeight(); }

    int Count() const { return static_cast<int>(list.size()); }
    float TotalWeight() const { return totalWeight; }

    void RefreshTotalWeight() {
        // Summing from zero also drops the rounding errors that repeated adding and subtracting
        // leave behind.
        totalWeight = 0;
        for (const T& entry : list) {
            totalWeight += entry->GetWeight();
        }
    }

    void Add(T entry) {
        totalWeight += entry->GetWeight();
        list.push_back(std::move(entry));
    }

    void AddIfNotExists(T entry) {
        // Compares pointers, so two different objects with equal contents both get in.
        if (std::ranges::find(list, entry) == list.end()) Add(std::move(entry));
    }

    bool Remove(const T& entry) {
        const auto found = std::ranges::find(list, entry);
        if (found == list.end()) return false;
        RemoveAt(found - list.begin());
        return true;
    }

    /// Returns the entry that was there.
    T RemoveAt(std::size_t index) {
        T entry = std::move(list.at(index));
        // Takes off the weight that the entry has now, which may differ from the one it was added
        // with.
        totalWeight -= entry->GetWeight();
        list.erase(list.begin() + index);
        return entry;
    }

    void Clear() {
        list.clear();
        totalWeight = 0;
    }

    T GetRandom() const { return empty() ? T{} : list[Random::Index(size())]; }
    T GetRandomAndRemove() { return empty() ? T{} : RemoveAt(Random::Index(size())); }
    T GetRandomWeighted() const { return empty() ? T{} : list[WeightedIndex()]; }
    T GetRandomWeightedAndRemove() { return empty() ? T{} : RemoveAt(WeightedIndex()); }

    const T& operator[](std::size_t index) const { return list.at(index); }
    std::size_t size() const { return list.size(); }
    bool empty() const { return list.empty(); }
    auto begin() const { return list.begin(); }
    auto end() const { return list.end(); }

private:
    std::size_t WeightedIndex() const {
        // With weights 1, 3 and 6 and a draw of 3.5, the first leaves 2.5 and the second -0.5, so
        // index 1 is picked. The list must not be empty.
        float rest = Random::Range(0.0f, totalWeight);
        for (std::size_t index = 0; index < list.size(); ++index) {
            rest -= list[index]->GetWeight();
            if (rest <= 0) return index;
        }
        // Rounding can leave a little above zero after the last entry, which then counts as
        // picked.
        return list.size() - 1;
    }

    std::vector<T> list;
    float totalWeight = 0;
};

} // namespace gleanwick
