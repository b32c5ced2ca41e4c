#include "ui/menus/save_slot_ui.h"

#include "core/collections/string_extensions.h"
#include "core/lifecycle/game_manager.h"
#include "core/persistence/file_time.h"
#include "localisation/terms/brin_loca.h"
#include "localisation/terms/locale.h"
#include "ui/audio/audio_extensions.h"
#include "ui/controls/widgets.h"
#include "ui/menus/load_games_ui.h"
#include "ui/menus/main_menu_manager.h"

namespace gleanwick {
namespace {

/// A long name must leave room for the line below it.
std::string Shortened(const std::string& name) {
    constexpr int Longest = 26;
    return StringExtensions::Truncate(name, Longest, "…");
}

/// The warning of a slot whose save cannot be loaded, as a markup tag.
std::string DamagedColorTag() {
    const Color32 color = Palette::Darker(Palette::Rose, 0.45f).ToColor32();
    return fmt::format("<color=#{:02x}{:02x}{:02x}>", color.r, color.g, color.b);
}

} // namespace

Widget SaveSlotUI::ListEntry() {
    return Well(Row()).Named("Slot").Padding({16, 14}).Then([](SceneObject& object) {
        auto* slot = &object.Add<SaveSlotUI>();
        Row(slot->Portrait(), slot->Details().Grow(),
            Button("Play", "Menu/Play").Primary().MinWidth(170).OnClick(slot, &SaveSlotUI::LoadGame),
            IconButton("Delete", "ui/bin").Danger().OnClick(slot, &SaveSlotUI::ClickDelete))
            .BuildInto(*object.Children().front());
    });
}

Widget SaveSlotUI::ContinueButton() {
    return Button("Continue", Row()).Primary().AlignX(Align::Stretch).Padding({18, 16}).Then([](SceneObject& object) {
        auto* slot = &object.Add<SaveSlotUI>();
        slot->isContinueCard = true;
        Row(slot->Portrait(), Column(Heading("Menu/Continue").FontSize(36), slot->Details()).Gap(0).Grow())
            .BuildInto(*object.Children().front());
        slot->titleElement->SetFontSize(Theme::TextSize - 2);
        slot->descriptionElement->SetColor(Theme::TextColor);
        slot->descriptionElement->SetBold(false);
    });
}

Widget SaveSlotUI::Portrait() {
    return Stack(Thumbnail(92).As(previewSprite).Hidden())
        .OnPlate(Palette::Lighter(Palette::Sky), {.radius = Theme::ControlRadius, .lip = 0})
        .Size(108);
}

Widget SaveSlotUI::Details() {
    // The day the shop has reached stands beside its name, so that two shops of one player tell apart at a glance.
    return Column(Row(Heading().Named("ShopName").MaxLines(1).Grow().As(titleElement),
                      Chip("Game/HudDay", Palette::Lighter(Palette::Sky)).Named("Day").As(dayElement))
                      .Gap(Theme::SmallGap)
                      .AlignX(Align::Stretch),
                  Caption().Named("Description").MaxLines(3).As(descriptionElement))
        .Gap(0);
}

void SaveSlotUI::Init(BrinSaveGameMetaData data, LoadGamesUI& screen) {
    metaData = std::move(data);
    loadGamesUI = &screen;
    Refresh();
}

void SaveSlotUI::OnEnable() {
    BrinLoca::OnLanguageChanged().Add(this, &SaveSlotUI::Refresh);
    Refresh();
}

void SaveSlotUI::OnDisable() {
    BrinLoca::OnLanguageChanged().Remove(this);
}

const std::string& SaveSlotUI::ShopName() const {
    return NameOf(metaData.value());
}

const std::string& SaveSlotUI::NameOf(const BrinSaveGameMetaData& header) {
    return header.shopName.empty() ? header.saveName : header.shopName;
}

void SaveSlotUI::Refresh() {
    if (!metaData) return;
    titleElement->SetLiteral(NameOf(*metaData));
    const std::string age = DateTimeExtensions::ToLocalizedRelative(FileTime::ToTimePoint(metaData->lastPlayed));
    if (metaData->isDamaged) {
        // What its header could not tell is left out rather than shown as a default.
        const std::string damaged =
            fmt::format("{}<b>{}</b></color>", DamagedColorTag(), BrinLoca::Translate("Menu/Damaged"));
        descriptionElement->SetText(metaData->lastPlayed > 0 ? damaged + "<br>" + age : damaged);
    } else {
        descriptionElement->SetText(Literal(Shortened(metaData->playerName)) + "<br>" + age);
    }
    // A damaged header's day is not known, and a shop that was never played has none yet.
    const bool knowsDay = !metaData->isDamaged && metaData->day > 0;
    dayElement->Object().SetActive(knowsDay);
    if (knowsDay) dayElement->SetParameterAndTranslate("day", StringExtensions::AsNiceNumber(metaData->day));
    previewSprite->SetSprite(metaData->GetSprite(true));
    previewSprite->Object().SetActive(static_cast<bool>(previewSprite->GetSprite()));
}

bool SaveSlotUI::Load(BrinSaveGameMetaData& header) {
    if (std::shared_ptr<BrinSaveGame> save = header.isDamaged ? nullptr : header.GetSavegame()) {
        Game().LoadGame(std::move(save));
        return true;
    }
    AudioExtensions::PlayOnce("ui/impossible");
    // A save that did not turn out damaged has no file any more: something else deleted it meanwhile.
    if (const Handle<MainMenuManager> menu = MainMenuManager::Instance())
        menu->ShowDamaged(NameOf(header), !header.isDamaged);
    return false;
}

void SaveSlotUI::LoadGame() {
    if (!metaData || Load(*metaData)) return;
    if (metaData->isDamaged) {
        Refresh();
    } else if (const Handle<MainMenuManager> menu = MainMenuManager::Instance(); menu && isContinueCard) {
        menu->SetContinueButton();
    } else {
        Object().Destroy();
        if (loadGamesUI) loadGamesUI->UpdateNavigationGroup();
    }
}

void SaveSlotUI::ClickDelete() {
    loadGamesUI->OpenDeletePopup(*this);
}

void SaveSlotUI::Delete() {
    if (metaData) metaData->Delete();
    Object().Destroy();
}

} // namespace gleanwick
