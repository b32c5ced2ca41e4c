#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace gleanwick {

class Item;

/// Items that belong together, so that a story can ask for any one of them.
class ItemGroup {
public:
    std::string name;
    /// The authored members, followed by their variants once the catalogue is built.
    std::vector<Item*> items;

    static void Init();
    static void ResetAll();
    static const std::vector<ItemGroup*>& GetAll();
    static ItemGroup* Parse(std::string_view groupName);

    const std::string& AssetName() const { return name; }
    bool Contains(const Item* item) const;
};

} // namespace gleanwick
