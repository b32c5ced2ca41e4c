/*
 * Stores one JSON value in a variant and answers questions about it without failing. The As
 * getters return the held content or a fallback, and Find and the index operator build on them, so
 * a chain of lookups through absent members ends in null. Add and Set first turn a value of
 * another kind into the container they need. References and pointers handed out lead into the
 * value itself or to a shared constant, so a change to the value can end them.
 */
#include "engine/io/json.h"

#include "engine/base/strings.h"

#include <algorithm>

namespace gleanwick {

namespace {

// The fallback is static because callers get a reference, which must stay valid after the return.
template <class T, class Variant>
const T& HeldOrEmpty(const Variant& value) {
    static const T empty{};
    const T* held = std::get_if<T>(&value);
    return held ? *held : empty;
}

// Content of another kind is destroyed by the emplace, and references into it end with it.
template <class T, class Variant>
T& Become(Variant& value) {
    T* held = std::get_if<T>(&value);
    return held ? *held : value.template emplace<T>();
}

} // namespace

Json::Json() = default;
Json::Json(bool boolean) : value(boolean) {}
Json::Json(std::int64_t integer) : value(integer) {}
Json::Json(int integer) : value(std::int64_t{integer}) {}
Json::Json(double real) : value(real) {}
Json::Json(std::string text) : value(std::move(text)) {}
Json::Json(std::string_view text) : value(std::string(text)) {}
// Without this overload a literal would pick the bool constructor, as a pointer converts to bool
// more readily than to a class. The pointer must not be null.
Json::Json(const char* text) : value(std::string(text)) {}
Json::Json(Array elements) : value(std::move(elements)) {}
Json::Json(Object members) : value(std::move(members)) {}

// Defaulted here because JsonMember is still incomplete inside the class, and copying or
// destroying an Object needs it whole.
Json::Json(const Json& other) = default;
Json::Json(Json&& other) noexcept = default;
Json& Json::operator=(const Json& other) = default;
Json& Json::operator=(Json&& other) noexcept = default;
Json::~Json() = default;

// A default Json is null, so a list that may stay empty has to start from this to remain an array.
Json Json::EmptyArray() {
    return Json(Array());
}
Json Json::EmptyObject() {
    return Json(Object());
}

bool Json::IsNull() const {
    return std::holds_alternative<std::monostate>(value);
}
bool Json::IsBool() const {
    return std::holds_alternative<bool>(value);
}
bool Json::IsInteger() const {
    return std::holds_alternative<std::int64_t>(value);
}
bool Json::IsNumber() const {
    return IsInteger() || std::holds_alternative<double>(value);
}
bool Json::IsString() const {
    return std::holds_alternative<std::string>(value);
}
bool Json::IsArray() const {
    return std::holds_alternative<Array>(value);
}
bool Json::IsObject() const {
    return std::holds_alternative<Object>(value);
}

bool Json::AsBool(bool fallback) const {
    return IsBool() ? std::get<bool>(value) : fallback;
}

// A real gives the fallback even when it is whole: 2.0 is not read as 2.
std::int64_t Json::AsInteger(std::int64_t fallback) const {
    return IsInteger() ? std::get<std::int64_t>(value) : fallback;
}

double Json::AsNumber(double fallback) const {
    if (IsInteger()) {
        // Integers beyond 2^53 can lose their last digits here.
        return static_cast<double>(AsInteger());
    }
    return IsNumber() ? std::get<double>(value) : fallback;
}

const std::string& Json::AsString() const {
    return HeldOrEmpty<std::string>(value);
}
const Json::Array& Json::AsArray() const {
    return HeldOrEmpty<Array>(value);
}
const Json::Object& Json::AsObject() const {
    return HeldOrEmpty<Object>(value);
}

// An exact match wins wherever it stands: with members "Name" and "name", looking for "name" gives
// the second. Among equals the first wins.
const Json* Json::Find(std::string_view name) const {
    const Json* otherCase = nullptr;
    for (const JsonMember& member : AsObject()) {
        if (member.name == name) {
            return &member.value;
        }
        if (!otherCase && Strings::EqualsIgnoreCase(member.name, name)) {
            otherCase = &member.value;
        }
    }
    return otherCase;
}

// An absent member and one that is null look the same here; Find tells them apart.
const Json& Json::operator[](std::string_view name) const {
    static const Json null;
    const Json* member = Find(name);
    return member ? *member : null;
}

void Json::Add(Json element) {
    Become<Array>(value).push_back(std::move(element));
}

void Json::Add(std::string_view name, Json member) {
    Become<Object>(value).push_back({std::string(name), std::move(member)});
}

// Names must match exactly, unlike in Find, so setting "name" beside "Name" appends a second
// member. A replaced member keeps its position.
void Json::Set(std::string_view name, Json member) {
    Object& members = Become<Object>(value);
    if (auto found = std::ranges::find(members, name, &JsonMember::name); found != members.end()) {
        found->value = std::move(member);
    } else {
        Add(name, std::move(member));
    }
}

// Drops each member of exactly that name, repeated ones included. A value that is no object stays
// as it is.
void Json::Remove(std::string_view name) {
    if (auto* members = std::get_if<Object>(&value)) {
        std::erase_if(*members, [name](const JsonMember& member) { return member.name == name; });
    }
}

// The one-line flag does not count. The kind does, so integer 1 differs from real 1.0, and so does
// the order of members.
bool Json::operator==(const Json& other) const {
    return value == other.value;
}

} // namespace gleanwick
