/*
 * Runs the phone from opening to closing. Both tabs share one list: ShowTab clears it and hides
 * everything, then ShowBoxes or ShowRequests fills it, shows either the list or the empty notice,
 * and opens the first entry. Choosing an entry fills the details beside it, and for an offer sets
 * selectedBox, which Buy reads when the details panel raises onBuy. Buying and rerolling rebuild
 * the list through ShowBoxes. The reroll count is kept here until the next day and sets the price.
 */
#include "ui/screens/messages/message_ui.h"

#include "core/lifecycle/game_manager.h"
#include "core/shop/shop_manager.h"
#include "core/state/state_manager.h"
#include "customers/stories/customer_story.h"
#include "customers/stories/story_manager.h"
#include "customers/stories/story_request.h"
#include "engine/base/scope_exit.h"
#include "engine/canvas/scroll_view.h"
#include "engine/io/members.h"
#include "input/actions/brin_input.h"
#include "input/navigation/navigation_group.h"
#include "input/navigation/register_button.h"
#include "items/boxes/box_manager.h"
#include "items/boxes/item_box.h"
#include "localisation/terms/locale.h"
#include "ui/audio/audio_extensions.h"
#include "ui/audio/audio_manager.h"
#include "ui/controls/widgets.h"
#include "ui/hud/counters.h"
#include "ui/screens/messages/box_details.h"
#include "ui/screens/messages/box_message.h"
#include "ui/screens/messages/request_message.h"
#include "ui/screens/phone.h"
#include "ui/tutorial/tutorial_disable_button.h"
#include "ui/ui_manager.h"

namespace gleanwick {

namespace {

constexpr float CloseSeconds = 0.25f;

// Tuples compare from the left and false sorts before true, so unbought boxes come first, among
// them the story boxes; then the story's name and the price decide. Two unbought ordinary boxes at
// 80 and 50 end up as 50, 80, after any unbought story box.
auto OfferOrder(const std::shared_ptr<ItemBox>& box) {
    return std::tuple(box->wasBought, !box->IsStoryBox(), box->story ? box->story->name : std::string(), box->price);
}

bool CanBeRerolled(const std::shared_ptr<ItemBox>& box) {
    return !box->wasBought && !box->IsStoryBox();
}

/// The phone still shows while a cut-scene fades, and keys still reach it.
bool IsCutscenePlaying() {
    return Game().stateManager->gameState.ContainsState(GameState::Cutscene);
}

Widget EmptyInbox(std::string term) {
    return Column(Icon("ui/empty_inbox", 190), Paragraph(std::move(term)).Centered().Width(640)).Centered().Grow();
}

Widget PhoneTab(const std::string& name, std::string icon) {
    return Button(name, Row(Icon(std::move(icon), 38), Label("Game/Tab" + name).Bold()).Gap(Theme::SmallGap));
}

} // namespace

void MessageUI::OnAttach() {
    // The phone hides the HUD, so it brings its own balances.
    Widget balances = Row(Widget("Money").Add<MoneyInfo>(), Widget("Points").Add<CommunityPointsInfo>());
    Widget phone = Phone(Column(TopBar(), ListAndDetails(), EmptyInbox("Game/NoBoxes").As(noBoxes),
                                EmptyInbox("Game/NoRequests").As(noRequests)));
    Modal("Phone", Column(balances.AlignSelf(Align::End).Padding({0, 0, 70, 0}), std::move(phone)))
        .OnBack(this, [this] { Close(false); })
        .As(navigationGroup)
        .As(screen)
        .Hidden()
        .Build(Object());
    screen->Add<RegisterButtonWhenActive>("Game/ToggleInventoryMode").callback.Add(this, &MessageUI::SwitchTab);
    details->onBuy.Add(this, &MessageUI::Buy);
}

Widget MessageUI::TopBar() {
    return Row(PhoneTab("Boxes", "ui/storage")
                   .As(boxesTab)
                   .Shortcut("Interface/PreviousTab")
                   .OnClick(this, &MessageUI::ShowBoxes),
               PhoneTab("Requests", "ui/request")
                   .With(Badge().As(unreadBadge))
                   .As(requestsTab)
                   .Shortcut("Interface/NextTab")
                   .OnClick(this, &MessageUI::ShowRequests),
               Spacer(),
               // Why the button is off, beside it, so that nothing moves when it comes.
               Caption().Named("RerollNote").RightAligned().MaxLines(2).MaxWidth(320).As(rerollNote).Hidden(),
               Button("Reroll", Row(Icon("ui/dice", 38), Label("Game/Reroll").Bold(), Icon("ui/heart", 32),
                                    Label().Named("Price").Bold().As(rerollPriceText))
                                    .Gap(Theme::SmallGap))
                   .Silent()
                   .As(rerollButton)
                   .OnClick(this, &MessageUI::Reroll),
               CloseButton().OnClick(this, [this] { Close(false); }))
        .Gap(12);
}

Widget MessageUI::ListAndDetails() {
    return Row(Scroll(Column().Named("Offers").Gap(10).As(list)).Width(580).As(scroll),
               Widget("Details").Add<BoxDetails>().Grow().As(details),
               Stack().Named("RequestDetails").Grow().As(requestDetails))
        .AlignY(Align::Stretch)
        .Grow()
        .As(listAndDetails);
}

void MessageUI::Describe(Members& members) {
    members("rerollPrices", rerollPrices);
    // RerollPrice indexes this list without a check of its own, so it relies on at least one
    // price.
    members.Check(!rerollPrices.empty(), "rerollPrices", "must not be empty");
}

void MessageUI::BeforeGameStart(BrinSaveGame& /*save*/) {
    Game().shopManager->onNextDay.Add(this, &MessageUI::ResetReroll);
    SetRerollCount(0);
}

void MessageUI::AfterGameStart(BrinSaveGame& /*save*/) {
    // The button may have no gate. Where it has one, the note is worked out again each time the
    // gate is applied, since its wording depends on it.
    if (TutorialDisableButton* gate = TutorialDisableButton::Of(*rerollButton)) {
        gate->onApplied.Add(this, &MessageUI::SayWhyRerollIsOff);
    }
}

void MessageUI::Open(bool showBoxes) {
    // A close may still be waiting out its 0.25 seconds; left running, it would remove the
    // Messages state from the phone just opened.
    closing.Stop();
    Game().stateManager->gameState.Push(GameState::Messages);
    screen->SetActive(true);
    AudioExtensions::PlayOnce(Game().audioManager->phoneOpenSfx);
    showBoxes ? ShowBoxes() : ShowRequests();
    scroll->ScrollToTop();
    Game().uiManager->ShowDraggedObjectDuringUI(false);
}

void MessageUI::Close(bool immediate) {
    // Only an ordinary close is refused during a cut-scene; an immediate one goes through.
    if (!immediate && IsCutscenePlaying()) return;
    screen->SetActive(false);
    if (immediate) {
        closing.Stop();
    } else if (!closing.IsRunning()) {
        // A second close while the first still runs starts nothing, so the sound and the state
        // change happen once.
        closing = StartRoutine(CloseRoutine());
    }
}

Routine MessageUI::CloseRoutine() {
    Game().uiManager->ShowDraggedObjectDuringUI(true);
    AudioExtensions::PlayOnce(Game().audioManager->phoneCloseSfx);
    co_await WaitForSeconds(CloseSeconds);
    // The state goes only after the wait, though the screen was hidden at once, so the game stays
    // in it until the close is over.
    Game().stateManager->gameState.Remove(GameState::Messages);
    Game().uiManager->ShowIngameUI(true);
}

void MessageUI::SwitchTab() {
    boxesTab->IsChosen() ? ShowRequests() : ShowBoxes();
}

// Leaves nothing visible below the tabs: the caller has to show the list or an empty notice once
// it knows whether there are entries.
void MessageUI::ShowTab(bool showBoxes) {
    boxesTab->SetChosen(showBoxes);
    requestsTab->SetChosen(!showBoxes);
    unreadBadge->SetActive(Game().storyManager->HasUnreadRequest());
    rerollButton->Object().SetActive(showBoxes);
    rerollNote->Object().SetActive(false);
    for (const Handle<SceneObject>& part : {listAndDetails, noBoxes, noRequests}) {
        part->SetActive(false);
    }
    details->Object().SetActive(showBoxes);
    requestDetails->SetActive(!showBoxes);
    // The handles go together with the rows they point at, and selectedBox too, so that Buy finds
    // nothing to buy on the requests tab or in an empty list.
    list->DestroyChildren();
    boxMessages.clear();
    requestMessages.clear();
    selectedBox = nullptr;
}

void MessageUI::UpdateNavigation() {
    navigationGroup->UpdateDynamicButtons(*list);
    navigationGroup->TryRefreshSelection();
}

// Requests

void MessageUI::ShowRequests() {
    ShowTab(false);
    for (StoryRequest* request : Game().storyManager->OpenRequests()) {
        auto& entry =
            list->AddChild(fmt::format("Request{}", requestMessages.size() + 1)).Add<RequestMessage>(*request);
        entry.button->onClick.Add(&entry, [this, &entry] { ShowRequestDetails(entry); });
        requestMessages.emplace_back(entry);
    }

    (requestMessages.empty() ? noRequests : listAndDetails)->SetActive(true);
    UpdateNavigation();
    // The first request is opened at once, which also marks it as read.
    if (!requestMessages.empty()) ShowRequestDetails(*requestMessages.front());
}

void MessageUI::ShowRequestDetails(RequestMessage& entry) {
    for (const Handle<RequestMessage>& other : requestMessages) {
        other->button->SetChosen(other == &entry);
    }
    // Cleared before UpdateBobbles, which reads it to decide whether the row keeps its badge.
    entry.request.unread = false;
    entry.UpdateBobbles();
    requestDetails->DestroyChildren();
    RequestDetails(entry.request).Build(*requestDetails);
    unreadBadge->SetActive(Game().storyManager->HasUnreadRequest());
}

// Offers

void MessageUI::ShowBoxes() {
    ShowTab(true);
    // The count stays the same; the call refreshes the price's colour, as the points may have
    // changed since.
    SetRerollCount(rerollCount);
    auto& boxes = Game().boxManager->itemBoxes;
    // This reorders the box manager's own list, not a copy. Bought boxes sort to the end and get
    // no row, so a row's place equals its box's index.
    std::ranges::stable_sort(boxes, {}, OfferOrder);
    for (const std::shared_ptr<ItemBox>& box : boxes) {
        if (box->wasBought) continue;
        auto& entry = list->AddChild(fmt::format("Offer{}", boxMessages.size() + 1)).Add<BoxMessage>(box);
        entry.button->onClick.Add(&entry, [this, &entry] { ShowBoxDetails(entry); });
        boxMessages.emplace_back(entry);
    }

    // An empty list counts as well. This only ever switches the button off; ResetReroll can switch
    // it on again the next day.
    if (std::ranges::none_of(boxes, CanBeRerolled)) rerollButton->SetInteractable(false);
    SayWhyRerollIsOff();
    (boxMessages.empty() ? noBoxes : listAndDetails)->SetActive(true);
    UpdateNavigation();
    if (!boxMessages.empty()) ShowBoxDetails(*boxMessages.front());
}

void MessageUI::ShowBoxDetails(BoxMessage& entry) {
    for (const Handle<BoxMessage>& other : boxMessages) {
        other->Deselect();
    }
    entry.Select();
    if (BrinInput::IsGamePad()) navigationGroup->SelectElement(entry.button.Get());
    selectedBox = entry.itemBox;
    details->Show(*selectedBox);
}

void MessageUI::Buy() {
    if (IsCutscenePlaying()) return;
    BoxManager& manager = *Game().boxManager;
    const bool wasBought = selectedBox && manager.BuyBox(selectedBox);
    if (wasBought && selectedBox->IsStoryBox()) {
        selectedBox->CheckStory();
        // A cut-scene opens the phone afresh. A second copy of a box has none.
        if (!IsCutscenePlaying()) ShowBoxes();
    } else if (wasBought) {
        // The offer that moves up into the bought one's place is shown next.
        const auto position = std::ranges::find(manager.itemBoxes, selectedBox) - manager.itemBoxes.begin();
        // The index is taken before this call, which sorts the bought box behind the others and
        // replaces selectedBox. With rows 0 to 2, buying row 1 shows the former row 2; buying row
        // 2 leaves two rows, and the clamp picks row 1.
        ShowBoxes();
        if (!boxMessages.empty()) {
            ShowBoxDetails(*boxMessages[std::min(static_cast<std::size_t>(position), boxMessages.size() - 1)]);
        }
    }
}

void MessageUI::Reroll() {
    ShopManager& shop = *Game().shopManager;
    if (!shop.HasCommunityPoints(RerollPrice())) {
        shop.onCantResearch.Raise();
        AudioManager::ImpossibleSound();
        return;
    }

    {
        // Rebuilding the list selects its first row, which plays a sound. The flag is up around
        // that, cleared on any way out of the block, and down again before the reroll's own sound.
        AudioExtensions::IngoreAllSfx = true;
        const ScopeExit unmute([] { AudioExtensions::IngoreAllSfx = false; });
        shop.RemoveCommunityPoints(RerollPrice(), true);
        Game().boxManager->RerollBoxes();
        ShowBoxes();
        scroll->ScrollToTop();
        // Raised last: the price depends on the count, so raising it before the payment would
        // charge the next price.
        SetRerollCount(rerollCount + 1);
    }
    AudioExtensions::PlayOnce(rerollSfx);
}

int MessageUI::RerollPrice() const {
    // With prices 2, 4 and 7, counts 0, 1 and 2 take them in turn, and count 5 is clamped to index
    // 2 and costs 7.
    return rerollPrices[std::min(static_cast<std::size_t>(rerollCount), rerollPrices.size() - 1)];
}

// As the offers' prices, a price that the hearts do not cover shows in the warning colour.
void MessageUI::SetRerollCount(int count) {
    rerollCount = count;
    rerollPriceText->SetText(std::to_string(RerollPrice()));
    rerollPriceText->SetColor(Game().shopManager->HasCommunityPoints(RerollPrice()) ? Theme::TextColor
                                                                                    : Theme::WarningTextColor);
}

void MessageUI::ResetReroll() {
    SetRerollCount(0);
    // A new day ends the nothing-left state, but not a lock by the tutorial.
    rerollButton->SetInteractable(!TutorialDisableButton::Disables(*rerollButton));
    SayWhyRerollIsOff();
}

// A greyed button beside a price that the hearts cover would look like a fault. The note belongs to the offers' tab.
void MessageUI::SayWhyRerollIsOff() {
    const bool off = rerollButton->Object().IsActiveSelf() && !rerollButton->interactable;
    rerollNote->Object().SetActive(off);
    if (!off) return;
    rerollNote->SetTerm(TutorialDisableButton::Disables(*rerollButton) ? "Game/RerollSaveHearts"
                                                                       : "Game/RerollNothingLeft");
}

} // namespace gleanwick
