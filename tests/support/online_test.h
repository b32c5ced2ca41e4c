#pragma once

#include "engine/io/files.h"
#include "engine/io/json.h"
#include "engine/io/system.h"
#include "platform/android/games_services.h"
#include "support/game_test.h"
#include "support/loopback_peers.h"

namespace gleanwick {

/// The whole application with service settings of the test's own.
class OnlineTest : public GameTest {
protected:
    /// Overrides one group of the service settings from the next launch on.
    void SetService(std::string_view name, Json value) {
        services.Set(name, std::move(value));
        WriteServices();
    }

    void WriteServices() const {
        Files::CreateFolders(System::DataFolder());
        Files::Write(System::DataFolder() + "/services.json", services.ToText());
    }

    /// Plays short frames at the pace of real time, which is the pace that peers answer at.
    void Await(const std::function<bool()>& condition, float frameTime = 0.002f) {
        AwaitPeer(condition, [&] { engine->Step(frameTime); });
    }

    void WaitForStore() {
        player.WaitUntil([] { return !GamesServices::Instance().IsBusy(); });
    }

    /// The files of the data folder that hold the text.
    static std::vector<std::string> FilesWith(std::string_view text) {
        std::vector<std::string> files = Files::List(System::DataFolder(), Files::Depth::WithSubfolders);
        std::erase_if(files, [text](const std::string& file) {
            return Files::Read(System::DataFolder() + "/" + file).find(text) == std::string::npos;
        });
        return files;
    }

private:
    Json services = Json::EmptyObject();
};

} // namespace gleanwick
