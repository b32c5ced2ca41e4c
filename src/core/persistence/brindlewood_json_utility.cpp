/*
 * Parses JSON text, hands the tree to a callback and turns failures into a JsonError. Read adds
 * one log line to ReadQuietly, then lets the same error travel on.
 */
#include "core/persistence/brindlewood_json_utility.h"

#include "engine/base/log.h"
#include "engine/base/type_name.h"

namespace gleanwick {

void BrindlewoodJsonUtility::ReadQuietly(std::string_view text, const std::function<void(const JsonInput&)>& read) {
    try {
        const Json json = Json::Parse(text);
        // The text `null` parses without complaint, so it is refused here, before the callback
        // could run on it.
        if (json.IsNull()) throw JsonError("the document holds nothing");
        read(JsonInput(json, Reading::Lenient));
    } catch (const JsonError&) {
        throw;
    } catch (const std::bad_alloc&) {
        // Running out of memory says nothing about the text, so it keeps its type; the
        // std::exception handler below would otherwise swallow it.
        throw;
    } catch (const std::exception& error) {
        throw JsonError(error.what());
    }
}

void BrindlewoodJsonUtility::Read(std::string_view text, const std::type_info& type,
                                  const std::function<void(const JsonInput&)>& read) {
    try {
        ReadQuietly(text, read);
    } catch (const JsonError& error) {
        Log::Error("{}", ErrorLine(error, type));
        throw;
    }
}

std::string BrindlewoodJsonUtility::ErrorLine(const std::exception& error, const std::type_info& type) {
    return fmt::format("Serializer error: {} obj: {}", error.what(), ReadableTypeName(type.name()));
}

} // namespace gleanwick
