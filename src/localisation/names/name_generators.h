#pragma once

#include "core/collections/weighted_list.h"

#include <string>
#include <vector>

namespace gleanwick {

class Members;

/// A language's names for customers and sellers.
struct PersonNameGenerator {
    /// Empty when there are no names.
    std::string GetRandomName() const;
    void TestPersonName() const;
    void Describe(Members& members);

    std::vector<std::string> variants;
};

/// The words that may fill one slot of a shop name.
struct NameList {
    void Describe(Members& members);

    std::vector<std::string> entries;
};

/// One pattern of shop names: a word from each list, in order.
struct NameGenerator final : IWeightable {
    std::string GetRandomName() const;
    /// Patterns with more ways to start are drawn more often.
    float GetWeight() const override;
    void Describe(Members& members);

    std::vector<NameList> elements;
};

/// A language's suggestions for the name of a shop.
struct ShopNameGenerator {
    std::string GetRandomShopName() const;
    void TestShopname() const;
    void Describe(Members& members);

    std::vector<NameGenerator> variants;
};

} // namespace gleanwick
