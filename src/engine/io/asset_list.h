#pragma once

#include <memory>
#include <string_view>
#include <vector>

namespace gleanwick {

/// Owns the data assets of one kind and enumerates them as pointers, which stay valid for the list's life. T may be
/// incomplete where the list is only declared or walked. asset_files.h fills a list from a folder.
template <class T>
class AssetList {
public:
    T& Add(std::shared_ptr<T> asset) {
        assets.push_back(asset.get());
        owned.push_back(std::move(asset));
        return *assets.back();
    }

    /// The first asset of exactly that name, or null.
    T* Find(std::string_view name) const {
        for (T* asset : assets) {
            if (asset->AssetName() == name) return asset;
        }
        return nullptr;
    }

    const std::vector<T*>& All() const { return assets; }
    T* operator[](std::size_t index) const { return assets.at(index); }
    std::size_t size() const { return assets.size(); }
    bool empty() const { return assets.empty(); }
    auto begin() const { return assets.begin(); }
    auto end() const { return assets.end(); }

private:
    std::vector<T*> assets;
    std::vector<std::shared_ptr<T>> owned;
};

} // namespace gleanwick
