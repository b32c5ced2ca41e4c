#pragma once

#include "engine/scene/scenes.h"
#include "support/game_test.h"
#include "ui/controls/widgets.h"

namespace gleanwick {

/// The running application with an empty scene, for trying out widgets.
class ScreenTest : public GameTest {
protected:
    void SetUp() override {
        Launch();
        Scenes::ActiveRoot().DestroyChildren();
    }

    SceneObject& Show(const Widget& widget) {
        SceneObject& object = widget.Build(Scenes::ActiveRoot());
        player.Step();
        return object;
    }

    static Rect RectOf(std::string_view path) { return Element::Of(Player::Find(path)).ScreenRect(); }

    /// A listener that notes `what` in `heard`.
    auto Note(std::string what) {
        return [this, what = std::move(what)] { heard.push_back(what); };
    }

    /// Owns a test's listeners.
    struct Listener : Trackable {
    } listener;
    std::vector<std::string> heard;
};

} // namespace gleanwick
