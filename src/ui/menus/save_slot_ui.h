#pragma once

#include "core/persistence/brin_save_game_meta_data.h"
#include "engine/scene/component.h"

#include <optional>

namespace gleanwick {

class Image;
class LoadGamesUI;
class Locale;
class Text;
class Widget;

/// One save game, as a line of the load screen or as the main menu's Continue button.
class SaveSlotUI : public Component {
public:
    /// With the buttons "Play" and "Delete".
    static Widget ListEntry();
    static Widget ContinueButton();

    /// Starts the game of a header. One whose file cannot be read is refused: the header is marked as damaged and
    /// the main menu says so. One whose file is gone is refused too, and the menu says that it is no longer there.
    /// False then.
    static bool Load(BrinSaveGameMetaData& header);
    /// The shop's name, or the file's when the header could not tell it.
    static const std::string& NameOf(const BrinSaveGameMetaData& header);

    void Init(BrinSaveGameMetaData data, LoadGamesUI& screen);
    const std::string& ShopName() const;

    /// A slot whose save is gone leaves the list.
    void LoadGame();
    void ClickDelete();
    /// Deletes the file and the slot.
    void Delete();

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    Widget Portrait();
    Widget Details();
    void Refresh();

    std::optional<BrinSaveGameMetaData> metaData;
    bool isContinueCard = false;
    Handle<LoadGamesUI> loadGamesUI;
    Handle<Text> titleElement;
    Handle<Text> descriptionElement;
    Handle<Locale> dayElement;
    Handle<Image> previewSprite;
};

} // namespace gleanwick
