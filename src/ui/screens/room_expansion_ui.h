#pragma once

#include "core/lifecycle/brin_behaviour.h"

namespace gleanwick {

class Room;
class Locale;
class Text;

/// Asks whether to buy the room whose button was clicked.
class RoomExpansionUI : public BrinBehaviour {
public:
    void GameStart(BrinSaveGame& save) override;

    void Open(int price, Room& offered);
    void TryBuy();
    void Close();
    void CloseSilent();

private:
    void OnAttach() override;

    Handle<Text> priceText;
    Handle<Locale> shortText;
    Handle<Room> room;
};

} // namespace gleanwick
