/*
 * Reads the service settings on first use and turns their raw entries into full paths and
 * addresses. The shipped JSON asset is the base, and an optional file in the data folder is laid
 * over it. The result is then kept for later callers of `Instance`. The `Describe` methods tie
 * each JSON name to its member, so the names are part of the format of both files.
 */
#include "platform/integration/service_settings.h"

#include "core/persistence/brindlewood_json_utility.h"
#include "engine/base/log.h"
#include "engine/base/run_local.h"
#include "engine/io/asset_files.h"
#include "engine/io/files.h"
#include "engine/io/system.h"
#include "engine/net/web_request.h"

namespace gleanwick {
namespace {

RunLocal<std::optional<ServiceSettings>> instance;

ServiceSettings Load() {
    auto shipped = AssetFiles::Read<ServiceSettings>("data/services.json");
    const std::string overrides = System::DataFolder() + "/services.json";
    if (!Files::Exists(overrides)) return shipped;

    try {
        // The overrides go into a copy, so a file that fails halfway leaves `shipped` untouched
        // for the fallback below.
        ServiceSettings settings = shipped;
        BrindlewoodJsonUtility::Populate(Files::Read(overrides), settings);
        return settings;
    } catch (const std::bad_alloc&) {
        // `std::bad_alloc` is a `std::exception` too, so it needs its own handler ahead of the
        // next one; lack of memory says nothing about the file.
        throw;
    } catch (const std::exception&) {
        Log::Error("[Services] {} cannot be read and is ignored.", overrides);
        return shipped;
    }
}

} // namespace

const ServiceSettings& ServiceSettings::Instance() {
    if (!*instance) instance = Load();
    return **instance;
}

std::string ServiceSettings::ResolvePath(const std::string& path) {
    // "ca.pem" comes out below the data folder, while "/etc/ca.pem" stays as it is.
    return path.empty() || path.starts_with('/') ? path : System::DataFolder() + "/" + path;
}

std::string ServiceSettings::Address(std::string_view server, std::string_view path) {
    // Paths bring their own leading slash: "host/" and "/v1/" give "host/v1/", without a double
    // slash.
    if (server.ends_with('/')) server.remove_suffix(1);
    return server.empty() ? std::string() : std::string(server).append(path);
}

WebOptions ServiceSettings::DefaultWebOptions() const {
    return {.extraCaFile = ResolvePath(extraCaFile)};
}

void ServiceSettings::Describe(Members& members) {
    members("betaSwitchValue", betaSwitchValue);
    members("extraCaFile", extraCaFile);
    members("galleryFolder", galleryFolder);
    members("links", links);
    members("store", store);
    members("logUpload", logUpload);
    members("crashReports", crashReports);
    members("twitch", twitch);
}

void ServiceSettings::SocialLink::Describe(Members& members) {
    members("name", name);
    members("address", address);
}

void ServiceSettings::Links::Describe(Members& members) {
    members("website", website);
    members("privacy", privacy);
    members("support", support);
    members("feedback", feedback);
    members("social", social);
}

void ServiceSettings::Store::Describe(Members& members) {
    members("folder", folder);
    members("playerId", playerId);
}

void ServiceSettings::LogUpload::Describe(Members& members) {
    members("server", server);
    members("testServer", testServer);
    members("formKey", formKey);
}

void ServiceSettings::CrashReports::Describe(Members& members) {
    members("server", server);
    members("project", project);
    members("key", key);
}

void ServiceSettings::Twitch::Describe(Members& members) {
    members("authenticationServer", authenticationServer);
    members("chatHost", chatHost);
    members("chatPort", chatPort);
    members("chatServerName", chatServerName);
}

} // namespace gleanwick
