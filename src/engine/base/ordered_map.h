#pragma once

#include <initializer_list>
#include <list>
#include <stdexcept>
#include <unordered_map>
#include <utility>

namespace gleanwick {

/// A hashed map that enumerates in insertion order, for everything that is saved or walked through.
/// References to its entries stay valid until they are removed.
template <class Key, class Value>
class OrderedMap {
public:
    using key_type = Key;
    using mapped_type = Value;
    using value_type = std::pair<const Key, Value>;

    OrderedMap() = default;
    OrderedMap(std::initializer_list<value_type> initial) { AddAll(initial); }
    OrderedMap(const OrderedMap& other) { AddAll(other); }
    OrderedMap(OrderedMap&&) noexcept = default;

    OrderedMap& operator=(OrderedMap other) noexcept {
        entries.swap(other.entries);
        index.swap(other.index);
        return *this;
    }

    bool operator==(const OrderedMap& other) const { return entries == other.entries; }

    /// The value under the key, which is added at the end when it is new.
    Value& operator[](const Key& key) {
        if (Value* value = Find(key)) return *value;
        return Append(key, Value{});
    }

    /// Adds the entry unless the key is taken.
    bool TryAdd(const Key& key, Value value) {
        if (Contains(key)) return false;
        Append(key, std::move(value));
        return true;
    }

    const Value* Find(const Key& key) const {
        const auto found = index.find(key);
        return found == index.end() ? nullptr : &found->second->second;
    }

    Value* Find(const Key& key) { return const_cast<Value*>(std::as_const(*this).Find(key)); }
    /// Throws when the key is absent.
    const Value& At(const Key& key) const { return index.at(key)->second; }
    Value& At(const Key& key) { return index.at(key)->second; }
    bool Contains(const Key& key) const { return index.contains(key); }

    bool Remove(const Key& key) {
        const auto found = index.find(key);
        if (found == index.end()) return false;
        const auto entry = found->second;
        index.erase(found);
        entries.erase(entry);
        return true;
    }

    /// `predicate` takes an entry.
    template <class Predicate>
    void RemoveIf(Predicate predicate) {
        entries.remove_if([&](value_type& entry) { return predicate(entry) && index.erase(entry.first) > 0; });
    }

    void clear() {
        index.clear();
        entries.clear();
    }

    std::size_t size() const { return entries.size(); }
    bool empty() const { return entries.empty(); }
    auto begin() { return entries.begin(); }
    auto end() { return entries.end(); }
    auto begin() const { return entries.begin(); }
    auto end() const { return entries.end(); }

private:
    Value& Append(const Key& key, Value value) {
        entries.emplace_back(key, std::move(value));
        index.emplace(key, std::prev(entries.end()));
        return entries.back().second;
    }

    template <class Entries>
    void AddAll(const Entries& source) {
        for (const auto& [key, value] : source) {
            TryAdd(key, value);
        }
    }

    std::list<value_type> entries;
    std::unordered_map<Key, typename std::list<value_type>::iterator> index;
};

} // namespace gleanwick
