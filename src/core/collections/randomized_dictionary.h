/*
 * Stores keys and values in two parallel lists, so that one random index gives a whole entry.
 * `values[i]` belongs to `keys[i]`, which holds only because `Remove` fills the gap in both with
 * the last entry.
 */
#pragma once

#include "core/collections/brindlewood_optimized_list.h"
#include "engine/base/random.h"

#include <optional>
#include <utility>
#include <vector>

namespace gleanwick {

/// A dictionary that gives up a random entry in constant time.
template <class Key, class Value>
class RandomizedDictionary {
public:
    int Count() const { return keys.Count(); }
    bool ContainsKey(const Key& key) const { return keys.Contains(key); }
    // The pointer leads into `values`, so the next Add or Remove can leave it dangling or on
    // another entry.
    const Value* TryGetValue(const Key& key) const { return ContainsKey(key) ? &values[keys.IndexOf(key)] : nullptr; }

    bool Add(const Key& key, Value value) {
        if (ContainsKey(key)) return false;
        keys.Add(key);
        values.push_back(std::move(value));
        return true;
    }

    bool Remove(const Key& key) {
        if (!ContainsKey(key)) return false;
        // Must come before the key is removed, while its index can still be looked up.
        std::swap(values[keys.IndexOf(key)], values.back());
        values.pop_back();
        return keys.Remove(key);
    }

    std::optional<std::pair<Key, Value>> TryPopRandom() {
        if (keys.empty()) return std::nullopt;
        const std::size_t index = Random::Index(keys.size());
        // The key is copied, and Remove gets that copy, as the key in the list is overwritten on
        // the way.
        std::pair entry{keys[index], std::move(values[index])};
        Remove(entry.first);
        return entry;
    }

    std::vector<std::pair<Key, Value>> GetAll() const {
        std::vector<std::pair<Key, Value>> entries;
        for (std::size_t index = 0; index < keys.size(); ++index) {
            entries.emplace_back(keys[index], values[index]);
        }
        return entries;
    }

    void Clear() {
        keys.Clear();
        values.clear();
    }

private:
    BrindlewoodOptimizedList<Key> keys;
    std::vector<Value> values;
};

} // namespace gleanwick
