#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <utility>

namespace gleanwick {

class Json;
class JsonInput;
template <class T>
struct JsonCodec;

/// Refers to a sound event by its name ("ui/click"; docs/sound.md lists them).
/// An empty name is "no sound".
class SoundEvent {
public:
    SoundEvent() = default;
    SoundEvent(const char* eventName) : SoundEvent(std::string(eventName)) {}
    SoundEvent(std::string eventName) : name(std::move(eventName)), id(IdOf(name)) {}

    const std::string& Name() const { return name; }
    /// A hash of the name; 0 for no sound.
    std::uint64_t Id() const { return id; }
    bool IsNull() const { return id == 0; }
    const SoundEvent& Or(const SoundEvent& fallback) const { return IsNull() ? fallback : *this; }

    bool operator==(const SoundEvent& other) const { return id == other.id; }

private:
    static std::uint64_t IdOf(std::string_view text) {
        std::uint64_t hash = 0xcbf29ce484222325;
        for (const char letter : text) {
            hash = (hash ^ static_cast<unsigned char>(letter)) * 0x100000001b3;
        }
        return text.empty() ? 0 : hash;
    }

    std::string name;
    std::uint64_t id = 0;
};

/// Written as its name. In a data file, a name that no bank holds is an error.
template <>
struct JsonCodec<SoundEvent> {
    static Json Write(const SoundEvent& event);
    static void Read(const JsonInput& input, SoundEvent& event);
};

} // namespace gleanwick
