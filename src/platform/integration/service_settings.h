#pragma once

#include <string>
#include <vector>

namespace gleanwick {

class Members;
struct WebOptions;

/// Every address and key of the outside world: assets/data/services.json, overridden member by member by a
/// services.json in the data folder. An empty address means that nothing is sent or opened. See docs/services.md.
struct ServiceSettings {
    static const ServiceSettings& Instance();

    /// A file or folder setting as a full path; relative ones lie in the data folder. Empty stays empty.
    static std::string ResolvePath(const std::string& path);
    /// The address of `path` ("/v1/") on a server; empty when the server has no address.
    static std::string Address(std::string_view server, std::string_view path);
    /// What every web request starts from.
    WebOptions DefaultWebOptions() const;

    void Describe(Members& members);

    struct SocialLink {
        void Describe(Members& members);

        std::string name;
        std::string address;
    };

    /// Pages for `PlatformIntegration::OpenURL`.
    struct Links {
        void Describe(Members& members);

        std::string website;
        std::string privacy;
        std::string support;
        std::string feedback;
        std::vector<SocialLink> social;
    };

    struct Store {
        void Describe(Members& members);

        /// Empty means signed out.
        std::string folder;
        std::string playerId;
    };

    struct LogUpload {
        void Describe(Members& members);

        std::string server;
        std::string testServer;
        std::string formKey;
    };

    struct CrashReports {
        void Describe(Members& members);

        std::string server;
        std::string project;
        std::string key;
    };

    struct Twitch {
        void Describe(Members& members);

        std::string authenticationServer;
        std::string chatHost;
        int chatPort = 0;
        /// What the chat server calls itself in keep-alive lines.
        std::string chatServerName;
    };

    /// "-brindlewood <value>" on the command line switches the developer tools on. Empty never matches.
    std::string betaSwitchValue;
    /// Certificates to trust besides the system's.
    std::string extraCaFile;
    std::string galleryFolder;
    Links links;
    Store store;
    LogUpload logUpload;
    CrashReports crashReports;
    Twitch twitch;
};

} // namespace gleanwick
