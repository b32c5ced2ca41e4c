#pragma once

#include "engine/io/json.h"

#include <cstddef>
#include <string>
#include <string_view>

namespace gleanwick {

enum class Reading {
    /// The player's files: unknown members are ignored, and odd flags, vectors, colours and asset names fall back.
    Lenient,
    /// The game's own data: anything unknown or malformed is an error.
    Strict,
    /// The player's settings: lenient, and a member that is missing or cannot be read keeps the value that it had, with
    /// a warning that names it, so that one bad value costs no other.
    MemberByMember,
};

/// A value that is being read, and where it lies in its document. It lives on the stack, below its parent.
class JsonInput {
public:
    JsonInput(const Json& root, Reading reading) : json(root), reading(reading) {}

    JsonInput Member(std::string_view memberName, const Json& value) const;
    JsonInput Element(std::size_t elementIndex) const;

    const Json& Value() const { return json; }
    Reading Way() const { return reading; }
    bool IsStrict() const { return reading == Reading::Strict; }
    bool IsMemberByMember() const { return reading == Reading::MemberByMember; }
    /// The same value, read in another way.
    JsonInput ReadAs(Reading otherReading) const {
        JsonInput copy = *this;
        copy.reading = otherReading;
        return copy;
    }

    /// The elements of an array. Null has none; anything else fails.
    const Json::Array& Elements() const;

    /// Throws a JsonError such as "boxes[2].price: expected a number".
    [[noreturn]] void Fail(std::string_view problem) const;
    /// Fails when strict. Otherwise it returns, and the caller falls back.
    void FailIfStrict(std::string_view problem) const;
    /// The same for a name that matches nothing.
    void FailIfStrictUnknown(std::string_view kind, std::string_view unknownName) const;

    std::string Path() const;

private:
    JsonInput(const Json& value, const JsonInput& parentInput)
        : json(value), reading(parentInput.reading), parent(&parentInput) {}

    const Json& json;
    Reading reading;
    const JsonInput* parent = nullptr;
    std::string_view name;
    std::size_t index = 0;
};

} // namespace gleanwick
