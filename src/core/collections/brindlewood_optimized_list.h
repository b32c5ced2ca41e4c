/*
 * Keeps the elements in a vector for order and indexing, and in a hash map each element's place
 * there. Every change updates both, so `dict[list[i]] == i` holds between calls. Elements come out
 * only as const, since a changed one would no longer match its key.
 */
#pragma once

#include <functional>
#include <unordered_map>
#include <vector>

namespace gleanwick {

/// A list without duplicates that finds and removes in constant time. A removal moves the last element into the gap.
template <class T, class Hash = std::hash<T>>
class BrindlewoodOptimizedList {
public:
    int Count() const { return static_cast<int>(list.size()); }
    bool Contains(const T& element) const { return dict.contains(element); }

    /// -1 when it is absent.
    int IndexOf(const T& element) const {
        const auto found = dict.find(element);
        return found == dict.end() ? -1 : found->second;
    }

    void Add(const T& element) {
        // `Count()` is read before the push, so it is the index that the new element gets. A
        // duplicate changes nothing.
        if (dict.try_emplace(element, Count()).second) list.push_back(element);
    }

    template <class Range>
    void AddRange(const Range& elements) {
        for (const auto& element : elements) {
            Add(element);
        }
    }

    bool Remove(const T& element) {
        const int index = IndexOf(element);
        if (index < 0) return false;
        dict.erase(element);
        // Skipped for the last element, because `dict[...]` would put the erased key back.
        // Removing B from A, B, C, D gives A, D, C with D at 1.
        if (index != Count() - 1) {
            list[index] = std::move(list.back());
            dict[list[index]] = index;
        }
        list.pop_back();
        return true;
    }

    void Clear() {
        list.clear();
        dict.clear();
    }

    const T& operator[](std::size_t index) const { return list.at(index); }
    std::size_t size() const { return list.size(); }
    bool empty() const { return list.empty(); }
    auto begin() const { return list.begin(); }
    auto end() const { return list.end(); }

private:
    std::vector<T> list;
    std::unordered_map<T, int, Hash> dict;
};

} // namespace gleanwick
