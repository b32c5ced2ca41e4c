// The entry points for libFuzzer. GLEANWICK_FUZZ names the reader, and GLEANWICK_CORPUS a folder that gets its
// examples.

#include "engine/base/log.h"
#include "engine/base/random.h"
#include "engine/io/files.h"
#include "engine/io/json.h"
#include "support/hostile_input.h"

#include <cstring>
#include <filesystem>

extern "C" std::size_t LLVMFuzzerMutate(std::uint8_t* data, std::size_t size, std::size_t maxSize);

namespace gleanwick {
namespace {

class Victim : public HostileInput {
public:
    void RemoveDataFolder() { std::filesystem::remove_all(dataFolder.Path()); }

private:
    void TestBody() override {}
};

Victim* victim = nullptr;
const HostileInput::Reader* reader = nullptr;

int CountValues(const Json& value) {
    int count = 1;
    for (const Json& element : value.AsArray()) {
        count += CountValues(element);
    }
    for (const JsonMember& member : value.AsObject()) {
        count += CountValues(member.value);
    }
    return count;
}

/// Mostly of the same kind, since a value of another kind makes the whole file unreadable.
Json Spoiled(const Json& value, RandomGenerator& whim) {
    const auto any = [&whim](std::initializer_list<Json> values) {
        return values.begin()[whim.Range(0, static_cast<int>(values.size()))];
    };
    if (whim.Range(0, 8) == 0) return {};
    if (value.IsBool()) return !value.AsBool();
    if (value.IsInteger()) return any({0, -1, 1, whim.Range(0, 40), INT32_MAX, INT32_MIN, value.AsInteger() ^ 1});
    if (value.IsNumber()) return any({0.0, -1.0, 1e9, -3e38, 1e-40, value.AsNumber() / 2});
    if (value.IsString()) return any({"", "unknown", "../x", "<b>{ShopName}", std::string(300, 'x')});
    if (!value.IsArray()) return Json::EmptyObject();
    Json::Array elements = value.AsArray();
    if (elements.empty() || whim.Range(0, 3) == 0) return Json::EmptyArray();
    elements.push_back(Json(elements[whim.Next() % elements.size()]));
    return elements;
}

/// Each value is spoiled with the same chance.
Json Mutated(const Json& value, float chance, RandomGenerator& whim) {
    if (whim.Value() < chance) return Spoiled(value, whim);
    Json copy = value.IsArray() ? Json::EmptyArray() : value.IsObject() ? Json::EmptyObject() : value;
    for (const Json& element : value.AsArray()) {
        copy.Add(Mutated(element, chance, whim));
    }
    for (const JsonMember& member : value.AsObject()) {
        copy.Add(member.name, Mutated(member.value, chance, whim));
    }
    return copy;
}

/// Changed bytes seldom leave a JSON text readable, so most changes are made to its values.
std::optional<std::string> MutatedJson(std::string_view text, unsigned seed) {
    if (!reader->readsJson || seed % 10 == 0) return std::nullopt;
    try {
        RandomGenerator whim(seed);
        const Json document = Json::Parse(text);
        return Mutated(document, 6.0f / static_cast<float>(CountValues(document)), whim).ToText();
    } catch (const JsonError&) {
        return std::nullopt;
    }
}

} // namespace
} // namespace gleanwick

using namespace gleanwick;

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    const char* name = std::getenv("GLEANWICK_FUZZ");
    reader = &HostileInput::ReaderNamed(name ? name : "");
    Log::SetConsole({});
    // The game is never destroyed: at exit the static patterns that its last background jobs use may be gone.
    victim = new Victim;
    std::atexit([] { victim->RemoveDataFolder(); });
    if (const char* corpus = std::getenv("GLEANWICK_CORPUS")) {
        int number = 0;
        for (const std::string& example : (victim->*reader->examples)()) {
            Files::Write(fmt::format("{}/example_{}", corpus, ++number), example);
        }
    }
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    (victim->*reader->feed)({reinterpret_cast<const char*>(data), size});
    return 0;
}

extern "C" std::size_t LLVMFuzzerCustomMutator(std::uint8_t* data, std::size_t size, std::size_t maxSize,
                                               unsigned seed) {
    const auto text = MutatedJson({reinterpret_cast<const char*>(data), size}, seed);
    if (!text || text->size() > maxSize) return LLVMFuzzerMutate(data, size, maxSize);
    std::memcpy(data, text->data(), text->size());
    return text->size();
}
