#pragma once

#include "engine/io/members.h"

#include <string>
#include <string_view>
#include <typeinfo>
#include <vector>

namespace gleanwick {

/// The one way in which the player's files and the services' messages become text and back.
namespace BrindlewoodJsonUtility {

/// Puts the root's members and their direct content on lines of their own, so each record of a list is one line.
inline constexpr int FileDepth = 3;

template <class T>
std::string Serialize(const T& object, int depth = FileDepth) {
    return ToJson(object).ToText(depth);
}

/// Parses `text` and hands it to `read`. A failure is logged, without any of the text, and thrown as a JsonError.
void Read(std::string_view text, const std::type_info& type, const std::function<void(const JsonInput&)>& read);
/// Like Read, but leaves the report to the caller.
void ReadQuietly(std::string_view text, const std::function<void(const JsonInput&)>& read);
/// The line that Read logs for a failure.
std::string ErrorLine(const std::exception& error, const std::type_info& type);

/// Reads over `object`: what the text lacks keeps its value. Text that holds nothing (empty, null) is a failure.
template <class T>
void Populate(std::string_view text, T& object) {
    Read(text, typeid(T), [&object](const JsonInput& input) { FromJson(input, object); });
}

/// Like Populate, but leaves the report to the caller.
template <class T>
void PopulateQuietly(std::string_view text, T& object) {
    ReadQuietly(text, [&object](const JsonInput& input) { FromJson(input, object); });
}

template <class T>
T Deserialize(std::string_view text) {
    T object{};
    Populate(text, object);
    return object;
}

} // namespace BrindlewoodJsonUtility

/// A list that is written on one line wherever it stands.
template <class T>
struct NonIndentedList : std::vector<T> {
    using std::vector<T>::vector;
};

template <class T>
struct JsonCodec<NonIndentedList<T>> : JsonCodec<std::vector<T>> {
    static Json Write(const NonIndentedList<T>& list) {
        Json array = ElementsToJson(list);
        array.KeepOnOneLine();
        return array;
    }
};

} // namespace gleanwick
