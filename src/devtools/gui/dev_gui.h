#pragma once

#include "engine/assets/sprite.h"
#include "engine/render/renderer.h"

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

struct ImDrawList;
struct ImGuiContext;

namespace gleanwick {

class Element;

/// Something that the developer tools show for as long as its object is active. `describe` runs once a frame and is
/// written with the words of gui.h.
class GuiView : public Component {
public:
    explicit GuiView(std::function<void()> description) : describe(std::move(description)) {}

    std::function<void()> describe;

private:
    void OnEnable() override;
    void OnDisable() override;
};

/// Runs Dear ImGui on the game's devices and draws it into the game's draw list, so it needs no window of its own.
/// ImGui counts in canvas units from the top left. Nothing is set up until the first view shows.
class DevGui : public ScreenRenderer {
public:
    /// A control or a text of the last frame, in screen pixels. Tests find their targets here.
    struct Control {
        std::string path;
        std::string text;
        Rect area;
        /// What shows of the list that it is in.
        Rect clip;
    };

    ~DevGui() override;
    static DevGui& Instance();

    const std::vector<Control>& Controls() const { return controls; }
    /// From screen pixels to ImGui's units.
    Vec2 ToGui(Vec2 pixel) const { return toPixels.Inverse().Point(pixel); }
    float PixelsPerUnit() const { return scale; }

    // For the words of gui.h.

    /// Actions run once the frame is described, so they may fail, close their window or leave the scene.
    void Defer(std::function<void()> action) { actions.push_back(std::move(action)); }
    /// Notes ImGui's last item under the current path.
    void Record(std::string_view name, std::string_view text);
    /// Fits a sprite into ImGui's last item.
    void AddPicture(const Sprite& sprite, const Material& material, float margin);

    std::string path;

private:
    struct PlacedPicture {
        Sprite sprite;
        Material material;
        Rect area;
    };

    void OnAttach() override;
    void Update() override;
    void Draw(DrawList& list) override;

    void Prepare();
    void DescribeViews();
    void BlockPointer();
    void DrawCommands(DrawList& list, const ImDrawList& commands);

    ImGuiContext* context = nullptr;
    float scale = 0;
    Affine toPixels;
    bool isShowing = false;
    std::shared_ptr<const Texture> glyphs;
    std::vector<Control> controls;
    std::vector<PlacedPicture> pictures;
    std::vector<std::function<void()>> actions;
    Handle<SceneObject> blockers;
};

} // namespace gleanwick
