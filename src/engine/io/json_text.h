#pragma once

#include <span>
#include <string>
#include <string_view>

/// Work on the text of a JSON document as it stands, even one that does not parse.
namespace gleanwick::JsonText {

/// The text with the value of every member of these names (in any case, as `Json::Find` matches them) emptied: a
/// string becomes "", any other value is left out up to the next comma, bracket or line. For keeping a broken file of
/// the player's without the secrets in it.
std::string WithValuesEmptied(std::string_view text, std::span<const std::string_view> names);

} // namespace gleanwick::JsonText
