#include "core/persistence/brindlewood_json_utility.h"

#include "engine/base/log.h"
#include "engine/base/type_name.h"

namespace gleanwick {

void BrindlewoodJsonUtility::Read(std::string_view text, const std::type_info& type,
                                  const std::function<void(const JsonInput&)>& read) {
    try {
        const Json json = Json::Parse(text);
        if (json.IsNull()) throw JsonError("the document holds nothing");
        read(JsonInput(json, Reading::Lenient));
    } catch (const std::exception& error) {
        Log::Error("Serializer error: {} obj: {}", error.what(), ReadableTypeName(type.name()));
        throw JsonError(error.what());
    }
}

} // namespace gleanwick
