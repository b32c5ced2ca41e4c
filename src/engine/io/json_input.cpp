/*
 * Ties a JSON value to its place in the document, so that errors can say where they arose. Member
 * and Element make children that point back at their parent, and Path follows those links to the
 * root when Fail needs the text.
 */
#include "engine/io/json_input.h"

#include <fmt/format.h>

namespace gleanwick {

// The child keeps the address of this input and a view of the name, so both must outlive it.
JsonInput JsonInput::Member(std::string_view memberName, const Json& value) const {
    JsonInput member(value, *this);
    member.name = memberName;
    return member;
}

JsonInput JsonInput::Element(std::size_t elementIndex) const {
    // An index past the end throws std::out_of_range, which TryFromJson does not catch, so take
    // the count from the array first.
    JsonInput element(json.AsArray().at(elementIndex), *this);
    element.index = elementIndex;
    return element;
}

const Json::Array& JsonInput::Elements() const {
    if (!json.IsArray() && !json.IsNull()) {
        Fail("expected an array");
    }
    return json.AsArray();
}

void JsonInput::Fail(std::string_view problem) const {
    throw JsonError(parent ? fmt::format("{}: {}", Path(), problem) : std::string(problem));
}

void JsonInput::FailIfStrict(std::string_view problem) const {
    if (IsStrict()) {
        Fail(problem);
    }
}

void JsonInput::FailIfStrictUnknown(std::string_view kind, std::string_view unknownName) const {
    if (IsStrict()) {
        Fail(fmt::format("unknown {} \"{}\"", kind, unknownName));
    }
}

std::string JsonInput::Path() const {
    if (!parent) {
        return {};
    }
    // For "boxes[2].price" the calls return "", "boxes", "boxes[2]" and then the whole. The
    // parent's kind decides between index and name.
    const std::string before = parent->Path();
    if (parent->json.IsArray()) {
        return fmt::format("{}[{}]", before, index);
    }
    return fmt::format("{}{}{}", before, before.empty() ? "" : ".", name);
}

} // namespace gleanwick
