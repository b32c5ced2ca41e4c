#pragma once

#include "core/lifecycle/brin_behaviour.h"
#include "engine/audio/sound_event.h"

#include <memory>
#include <vector>

namespace gleanwick {

class BoxDetails;
class BoxMessage;
class BrindlewoodButton;
class ItemBox;
class Locale;
class Members;
class NavigationGroup;
class RequestMessage;
class ScrollView;
class Text;
class Widget;

/// The phone: today's box offers on one tab, the regulars' requests on the other.
class MessageUI : public BrinBehaviour {
public:
    /// In community points, for the first, second, ... reroll of a day. The last price repeats.
    std::vector<int> rerollPrices;
    SoundEvent rerollSfx = "phone/reroll";
    Handle<BrindlewoodButton> rerollButton;

    void BeforeGameStart(BrinSaveGame& save) override;
    void AfterGameStart(BrinSaveGame& save) override;
    void Describe(Members& members);

    void Open(bool showBoxes);
    /// An immediate close leaves the game state in place, for a cut-scene that opens the phone again.
    void Close(bool immediate);

    void SwitchTab();
    void ShowBoxes();
    void ShowRequests();
    void Buy();
    void Reroll();

private:
    void OnAttach() override;

    Widget TopBar();
    Widget ListAndDetails();
    void ShowTab(bool showBoxes);
    void ShowBoxDetails(BoxMessage& entry);
    void ShowRequestDetails(RequestMessage& entry);
    void UpdateNavigation();
    int RerollPrice() const;
    void SetRerollCount(int count);
    void ResetReroll();
    void SayWhyRerollIsOff();
    Routine CloseRoutine();

    Handle<SceneObject> screen;
    Handle<NavigationGroup> navigationGroup;
    Handle<BrindlewoodButton> boxesTab;
    Handle<BrindlewoodButton> requestsTab;
    Handle<SceneObject> unreadBadge;
    Handle<Text> rerollPriceText;
    Handle<Locale> rerollNote;
    Handle<SceneObject> listAndDetails;
    Handle<SceneObject> noBoxes;
    Handle<SceneObject> noRequests;
    Handle<ScrollView> scroll;
    Handle<SceneObject> list;
    Handle<BoxDetails> details;
    Handle<SceneObject> requestDetails;

    std::vector<Handle<BoxMessage>> boxMessages;
    std::vector<Handle<RequestMessage>> requestMessages;
    std::shared_ptr<ItemBox> selectedBox;
    int rerollCount = 0;
    RoutineHandle closing;
};

} // namespace gleanwick
