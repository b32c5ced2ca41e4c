#pragma once

#include "support/game_test.h"

#include <span>
#include <string_view>

namespace gleanwick {

/// Feeds bytes from outside to the game's readers and on into the running game. Errors may be logged; the game must
/// neither crash nor get stuck. The fuzzer and the replay of its findings share it.
class HostileInput : public GameTest {
public:
    struct Reader {
        std::string_view name;
        void (HostileInput::*feed)(std::string_view bytes);
        /// Sound inputs to start from.
        std::vector<std::string> (HostileInput::*examples)();
        bool readsJson = false;
    };

    /// Throws for a name that is not among them.
    static const Reader& ReaderNamed(std::string_view name);
    static std::span<const Reader> Readers();

private:
    void FeedSave(std::string_view bytes);
    void FeedSettings(std::string_view bytes);
    void FeedCloudRecord(std::string_view bytes);
    void FeedChatLine(std::string_view bytes);
    void FeedTranslation(std::string_view bytes);
    void FeedRichText(std::string_view bytes);
    void FeedText(std::string_view bytes);

    std::vector<std::string> ExampleSaves();
    std::vector<std::string> ExampleSettings();
    std::vector<std::string> ExampleCloudRecords();
    std::vector<std::string> ExampleChatLines();
    std::vector<std::string> ExampleTexts();
    std::vector<std::string> ExampleUnicode();

    /// Ends the application and leaves a data folder that holds only this file.
    void StartOverWith(const std::string& file, std::string_view content);
    std::string SavedShop();
    void PlayALittle();
    void EnsureShop();
};

} // namespace gleanwick
