#pragma once

#include <cstdint>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>
#include <variant>
#include <vector>

namespace gleanwick {

/// Text that is no JSON, or JSON of the wrong shape. For the player's files the message names a position or a member
/// and never quotes the input, which can hold secrets.
class JsonError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

struct JsonMember;

/// A JSON value. Objects keep their members in order, and integers keep all 64 bits. Looking never fails: a value of
/// another kind gives the fallback, and a missing member gives null.
class Json {
public:
    using Array = std::vector<Json>;
    using Object = std::vector<JsonMember>;

    /// Deeper documents are refused, so that hostile input cannot overflow the stack.
    static constexpr int MaxDepth = 64;

    Json();
    Json(bool boolean);
    Json(std::int64_t integer);
    Json(int integer);
    Json(double real);
    Json(std::string text);
    Json(std::string_view text);
    Json(const char* text);
    Json(Array elements);
    Json(Object members);

    Json(const Json& other);
    Json(Json&& other) noexcept;
    Json& operator=(const Json& other);
    Json& operator=(Json&& other) noexcept;
    ~Json();

    static Json EmptyArray();
    static Json EmptyObject();

    /// Accepts a byte order mark. Throws JsonError.
    static Json Parse(std::string_view text);

    /// Containers nested `indentDepth` deep or more (the root is 1) go on one line, so 0 gives a single line.
    std::string ToText(int indentDepth = 0) const;

    bool IsNull() const;
    bool IsBool() const;
    bool IsInteger() const;
    bool IsNumber() const;
    bool IsString() const;
    bool IsArray() const;
    bool IsObject() const;

    bool AsBool(bool fallback = false) const;
    std::int64_t AsInteger(std::int64_t fallback = 0) const;
    double AsNumber(double fallback = 0) const;
    const std::string& AsString() const;
    const Array& AsArray() const;
    const Object& AsObject() const;

    /// The member of that name, else one whose name differs only in case, else nothing.
    const Json* Find(std::string_view name) const;
    const Json& operator[](std::string_view name) const;

    /// Appends an element. A value that is no array becomes one first.
    void Add(Json element);
    /// Appends a member without looking for its name. A value that is no object becomes one first.
    void Add(std::string_view name, Json member);
    /// Replaces the member of that name or appends it.
    void Set(std::string_view name, Json member);
    void Remove(std::string_view name);

    /// Writes this container on one line however shallow it lies.
    void KeepOnOneLine() { oneLine = true; }
    bool IsKeptOnOneLine() const { return oneLine; }

    bool operator==(const Json& other) const;

private:
    std::variant<std::monostate, bool, std::int64_t, double, std::string, Array, Object> value;
    bool oneLine = false;
};

struct JsonMember {
    std::string name;
    Json value;

    bool operator==(const JsonMember& other) const = default;
};

} // namespace gleanwick
