#pragma once

#include "engine/io/json_codec.h"

#include <string>
#include <string_view>

namespace gleanwick {

namespace ObfuscationExtensions {

std::string ToObfuscatedString(int value);
/// Throws std::invalid_argument for a text that `ToObfuscatedString` cannot have made.
int FromObfuscatedString(std::string_view text);

} // namespace ObfuscationExtensions

/// An integer that lies in memory only as scrambled text. Files hold the plain number.
class ObfuscatedInteger {
public:
    explicit ObfuscatedInteger(int value = 0) { Set(value); }
    explicit ObfuscatedInteger(std::string scrambled) : obfuscated(std::move(scrambled)) {}

    void Set(int value) { obfuscated = ObfuscationExtensions::ToObfuscatedString(value); }
    int GetInteger() const { return ObfuscationExtensions::FromObfuscatedString(obfuscated); }
    const std::string& GetString() const { return obfuscated; }

private:
    std::string obfuscated;
};

template <>
struct JsonCodec<ObfuscatedInteger> {
    static Json Write(const ObfuscatedInteger& value) { return value.GetInteger(); }
    static void Read(const JsonInput& input, ObfuscatedInteger& value);
};

} // namespace gleanwick
