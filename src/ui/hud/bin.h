#pragma once

#include "engine/audio/sound_event.h"
#include "engine/base/math.h"
#include "engine/scene/component.h"

#include <string>

namespace gleanwick {

class Element;
class Furniture;
class IClickable;
class Item;
class ItemRenderer;
class Locale;
class Toggle;
class Widget;

/// The recycling bin that shows during a drag, with its two questions. A piece earns a little of its price back.
class Bin : public Component {
public:
    /// Off a handheld the bins stand on `hudColumn`, the HUD's column of buttons.
    explicit Bin(Handle<SceneObject> hudColumn) : hudColumn(std::move(hudColumn)) {}

    float recycleMoney = 0.1f;

    SoundEvent lidOpen = "bin/lid_open";
    SoundEvent lidClose = "bin/lid_close";
    SoundEvent impossible = "ui/impossible";
    SoundEvent yesNoPopupOpen = "ui/popup_open";
    SoundEvent pressNo = "ui/no";
    SoundEvent pressYes = "ui/yes";
    SoundEvent receiveMoney = "shop/coins";

    Handle<Element> holder;
    Handle<SceneObject> itemBin;
    /// For a decoration item.
    Handle<SceneObject> itemFurnitureStyleBin;
    Handle<SceneObject> furnitureBin;

    void ActivateItemBin(const Item& item);
    void ActivateFurniture();
    void DeactivateBin();
    void ShowFor(const Handle<IClickable>& thing);

    void DeleteItem();
    void DeleteFurniture();
    void Yes();
    void No();
    void YesAndStoreItems();

private:
    void OnAttach() override;

    Widget BinButton(const std::string& name, void (Bin::*drop)());
    Widget Question(const std::string& name, Widget extra, void (Bin::*confirm)(), Handle<Locale>* text = nullptr);
    static ItemRenderer* DraggedItem();
    static Furniture* DraggedPiece();

    void ShowOnly(const SceneObject* bin);
    void ShowPopup(bool canDelete);
    void ClosePopup(const SoundEvent& answer);
    /// False once the question has been answered, or when what it asks about has gone.
    bool CanConfirm() const;
    void Recycle(Furniture& piece) const;
    int Refund(const Furniture& piece) const;

    Handle<SceneObject> hudColumn;
    Handle<SceneObject> deletePopup;
    Handle<Locale> recycleText;
    Handle<SceneObject> noDeletePopup;
    Handle<Toggle> dontShowAgainToggle;
    bool deletingItem = true;
    bool popupOpen = false;
};

} // namespace gleanwick
