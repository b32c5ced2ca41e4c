#pragma once

#include "engine/scene/routine.h"

#include <functional>
#include <string>
#include <string_view>
#include <vector>

/// For authors: finds English terms that resemble a given one.
namespace gleanwick::TermSearch {

using Found = std::function<void(const std::string& term, const std::string& value)>;

/// The keys of the term's container whose key or text contains the term's key.
std::vector<std::string> GetSimilar(std::string_view localeTerm);

/// Reports every term whose key or text contains the search word in any case, one container a frame. The word is the
/// second of `localeTerm`, or its only one. A `container` name limits the search to that container.
Routine SearchSimilar(std::string localeTerm, Found found, std::string container = {});

} // namespace gleanwick::TermSearch
