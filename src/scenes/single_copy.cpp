/*
 * Lets one running copy of the game own the data folder. TakeTheDataFolder asks for the lock, and
 * when another copy has it, shows a message in the player's language and can ask that copy to come
 * forward. The caller gets false only in that case.
 */
#include "scenes/single_copy.h"

#include "core/persistence/brindlewood_json_utility.h"
#include "core/persistence/store_file_io_standalone.h"
#include "engine/base/log.h"
#include "engine/io/files.h"
#include "engine/io/instance_lock.h"
#include "engine/io/members.h"
#include "engine/io/system.h"
#include "engine/render/message_box.h"
#include "localisation/terms/brin_loca.h"
#include "platform/integration/platform_integration.h"

#include <fmt/format.h>

namespace gleanwick {
namespace {

/// Of the settings file, only the language.
struct StoredLanguage {
    struct General {
        BrinLanguage Language = BrinLanguage::None;
        void Describe(Members& members) { members("Language", Language); }
    } general;
    void Describe(Members& members) { members("general", general); }
};

/// As the settings say, read without changing anything, else as the system says.
BrinLanguage PlayersLanguage() {
    StoredLanguage stored;
    // A failure while reading the settings must not prevent the message. If nothing was read, the
    // language stays None and the system's language is used.
    Contain([&] {
        const std::string path = StoreFileIOStandalone::FilePath("Settings", "GameSettings");
        if (Files::Exists(path)) BrindlewoodJsonUtility::PopulateQuietly(Files::Read(path), stored);
    });
    const BrinLanguage language = stored.general.Language;
    // A stored language is used only if the game still has it.
    return language != BrinLanguage::None && BrinLoca::HasLanguage(language) ? language
                                                                             : BrinLoca::GetFromSystemLanguage();
}

void TellAnotherIsRunning(const std::string& folder, const std::string& name) {
    // Must come before the first Translate, or the message would appear in whatever language was
    // set before.
    BrinLoca::SetCurrentLanguage(PlayersLanguage());
    const std::string title = BrinLoca::Translate("Menu/AlreadyRunningTitle");
    const std::string text = BrinLoca::Translate("Menu/AlreadyRunningText", "", "Folder", folder);
    const std::optional<int> answer = AskInMessageBox(
        title, text, {BrinLoca::Translate("Menu/AlreadyRunningShow"), BrinLoca::Translate("Menu/AlreadyRunningQuit")});
    // Where no box can show, the running game is what the player came for.
    if (!answer) fmt::print(stderr, "gleanwick-goods: {}\n", title);
    // Answer 0 is the "show" button and 1 is "quit". So 0 or no answer at all asks the running
    // copy to come forward, and 1 leaves it as it is.
    if ((!answer || *answer == 0) && !InstanceLock::AskOwnerToComeForward(folder, name)) {
        Log::Warning("[App] The running game did not answer");
    }
}

} // namespace

// The playtest mark is part of the lock's name, and the same folder and name are used to reach the
// owner.
bool TakeTheDataFolder() {
    const std::string folder = System::DataFolder();
    const std::string name = PlatformIntegration::PlaytestMark();
    std::string problem;
    switch (InstanceLock::Take(folder, name, problem)) {
    case InstanceLock::Outcome::Owned: return true;
    // The menu names the folder and the problem.
    case InstanceLock::Outcome::Unwritable: return true;
    case InstanceLock::Outcome::TakenByAnother: break;
    }
    TellAnotherIsRunning(folder, name);
    return false;
}

void ReleaseTheDataFolder() {
    InstanceLock::Release();
}

} // namespace gleanwick
