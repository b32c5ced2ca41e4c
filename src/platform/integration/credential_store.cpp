#include "platform/integration/credential_store.h"

#include "engine/base/background_queue.h"
#include "engine/base/log.h"
#include "engine/base/run_local.h"
#include "engine/io/system.h"
#include "platform/build/build_info.h"
#include "platform/integration/platform_integration.h"

#include <libsecret/secret.h>

#include <map>
#include <optional>

namespace gleanwick::CredentialStore {
namespace {

using namespace std::chrono_literals;

/// Secrets are filed by data folder too, so that two installations keep theirs apart, and a playtest run apart from
/// the normal runs.
const SecretSchema Schema = {
    ApplicationIdentifier,
    SECRET_SCHEMA_NONE,
    {{"installation", SECRET_SCHEMA_ATTRIBUTE_STRING}, {"name", SECRET_SCHEMA_ATTRIBUTE_STRING}},
};

/// The blocking calls into the keyring, for the background thread.
class Keyring {
public:
    Keyring() = default;
    Keyring(const Keyring&) = delete;
    Keyring& operator=(const Keyring&) = delete;
    ~Keyring() { g_object_unref(cancellable); }

    /// Without a keyring there is simply no secret.
    std::string Lookup(const std::string& name) const {
        gchar* found = secret_password_lookup_sync(&Schema, cancellable, nullptr, "installation", installation.c_str(),
                                                   "name", name.c_str(), nullptr);
        std::string value = found ? found : "";
        secret_password_free(found);
        return value;
    }

    bool Store(const std::string& name, const std::string& value) const {
        const std::string label = fmt::format("{}: {}", ProductName, name);
        return secret_password_store_sync(&Schema, SECRET_COLLECTION_DEFAULT, label.c_str(), value.c_str(), cancellable,
                                          nullptr, "installation", installation.c_str(), "name", name.c_str(), nullptr);
    }

    void Clear(const std::string& name) const {
        secret_password_clear_sync(&Schema, cancellable, nullptr, "installation", installation.c_str(), "name",
                                   name.c_str(), nullptr);
    }

    void Cancel() const { g_cancellable_cancel(cancellable); }

private:
    std::string installation = System::DataFolder() + PlatformIntegration::PlaytestMark();
    GCancellable* cancellable = g_cancellable_new();
};

struct Secrets {
    ~Secrets() {
        // A last write gets a moment, but an unanswered password prompt must not keep the game from ending.
        if (!requests.WaitForJobs(2s)) keyring.Cancel();
    }

    void WarnOnce() {
        if (std::exchange(hasWarned, true)) return;
        Log::Warning("[Credentials] There is no keyring, so the chat login is forgotten when the game ends.");
    }

    Keyring keyring;
    BackgroundQueue requests;
    /// An entry without a value is on its way from the keyring.
    std::map<std::string, std::optional<std::string>> known;
    bool hasWarned = false;
};

RunLocal<Secrets> secrets;

const std::optional<std::string>& Fetch(const std::string& name) {
    const auto [entry, isNew] = secrets->known.try_emplace(name);
    if (isNew) {
        secrets->requests.Post([&keyring = secrets->keyring, name] {
            return [name, found = keyring.Lookup(name)] {
                // A value that was set meanwhile is the newer one.
                if (!secrets->known[name]) secrets->known[name] = found;
            };
        });
    }
    return entry->second;
}

} // namespace

std::string Get(const std::string& name) {
    return Fetch(name).value_or("");
}

bool IsAvailable(const std::string& name) {
    return Fetch(name).has_value();
}

void Set(const std::string& name, std::string value) {
    if (std::exchange(secrets->known[name], value) == value) return;

    secrets->requests.Post([&keyring = secrets->keyring, name, value = std::move(value)]() -> BackgroundQueue::Answer {
        if (value.empty()) {
            keyring.Clear(name);
        } else if (!keyring.Store(name, value)) {
            return [] { secrets->WarnOnce(); };
        }
        return nullptr;
    });
}

bool IsBusy() {
    return secrets.IsMade() && secrets->requests.IsBusy();
}

void Update() {
    if (secrets.IsMade()) secrets->requests.Deliver();
}

} // namespace gleanwick::CredentialStore
