/*
 * Holds the handles of the control hints and of the panel behind them, and lets other code switch
 * the hints in groups by what the pointer is over. Whether the panel shows at all is decided apart
 * from which hints are on.
 */
#pragma once

#include "core/lifecycle/brin_behaviour.h"

#include <initializer_list>

namespace gleanwick {

class ExtraGlyph;

/// The small panel that lists the controls that matter at the moment.
class ExtraGlyphsPanel : public BrinBehaviour {
public:
    /// The screens' wish; the player's setting can still hide the panel.
    void Show(bool show);
    void ShowPickupGlyph(bool show);
    void ShowBoxGlyphs();
    void HideBoxGlyphs();
    void ShowTrashGlyphs();
    void HideTrashGlyphs();
    void SetVirtualCursorEnabled(bool enabled);

    void SceneAwake() override;
    void QuitGame() override;

private:
    void OnAttach() override;

    void RefreshAll();
    void OnGameStateChanged();
    void UpdateActiveState();
    void SetHints(bool show, std::initializer_list<Handle<ExtraGlyph>> hints);

    // These handles are filled while OnAttach builds the widgets, so the methods that switch hints
    // need it to have run.
    Handle<ExtraGlyph> moveCameraMouseGlyph;
    Handle<ExtraGlyph> moveCameraGamepadGlyph;
    Handle<ExtraGlyph> zoomMouseGlyph;
    Handle<ExtraGlyph> zoomGamepadGlyph;
    Handle<ExtraGlyph> cursorSpeedGlyph;
    Handle<ExtraGlyph> virtualCursorGlyph;
    Handle<ExtraGlyph> rotateItemGlyph;
    Handle<ExtraGlyph> dragBoxGlyph;
    Handle<ExtraGlyph> takeItemMouseGlyph;
    Handle<ExtraGlyph> takeItemGamepadGlyph;
    Handle<ExtraGlyph> trashCanGlyph;
    Handle<ExtraGlyph> pickUpMouseGlyph;
    Handle<ExtraGlyph> pickUpGamepadGlyph;
    Handle<SceneObject> background;
    // Only one of the conditions that UpdateActiveState joins; true does not mean that the panel
    // is visible.
    bool showUI = true;
    bool isBoxHovered = false;
    bool isTrashHovered = false;
};

} // namespace gleanwick
