/*
 * Runs one ImGui frame per game frame and turns the result into the game's own draw calls. Views
 * enter themselves in `shownViews` while enabled; Update prepares the context, feeds input, lets
 * the views describe themselves, lays blockers under the windows and only then runs the deferred
 * actions. Draw later converts ImGui's vertices with `toPixels`. Pictures travel through ImGui's
 * command list as indices into `pictures`, so that list must stay unchanged between describing and
 * drawing.
 */
#include "devtools/gui/dev_gui.h"

#include "devtools/gui/gui_input.h"
#include "devtools/gui/gui_style.h"
#include "engine/assets/texture.h"
#include "engine/base/log.h"
#include "engine/base/run_local.h"
#include "engine/base/time.h"
#include "engine/canvas/canvas.h"
#include "engine/canvas/canvas_events.h"
#include "engine/canvas/element.h"
#include "engine/render/draw_list.h"
#include "engine/render/screen.h"
#include "engine/scene/scene_object.h"
#include "ui/controls/widget.h"

#include <imgui_internal.h>

#include <bit>

namespace gleanwick {
namespace {

Handle<DevGui> instance;
RunLocal<std::vector<Handle<GuiView>>> shownViews;

Rect ToRect(const ImRect& rect) {
    return {{rect.Min.x, rect.Min.y}, {rect.Max.x, rect.Max.y}};
}

/// Never called: it marks the draw command whose data is the index of a picture.
void PictureMark(const ImDrawList* /*list*/, const ImDrawCmd* /*command*/) {}

/// Where the whole page goes so that its painted part fills the room.
Rect FitPainted(const Sprite& sprite, const Rect& room) {
    // With a page from (0, 0) to (100, 100), painted from (20, 40) to (60, 80), and a room from
    // (0, 0) to (80, 80), the factor is 2 and the origin (-40, -80). The page then spans (-40,
    // -80) to (160, 120), and its painted part exactly fills the room.
    const Rect painted = sprite.PaintedBounds();
    const float factor = std::min(room.Width() / painted.Width(), room.Height() / painted.Height());
    const Vec2 origin = room.Center() - painted.Center() * factor;
    return {origin + sprite.Bounds().min * factor, origin + sprite.Bounds().max * factor};
}

} // namespace

void GuiView::OnEnable() {
    shownViews->emplace_back(this);
}

void GuiView::OnDisable() {
    std::erase(*shownViews, this);
}

DevGui::~DevGui() {
    // The context is null if no view was ever shown.
    if (context) ImGui::DestroyContext(context);
}

DevGui& DevGui::Instance() {
    return *instance;
}

void DevGui::OnAttach() {
    instance = this;
    overlayOrder = CanvasOrder::DeveloperTools;
}

void DevGui::Update() {
    // One frame more than there are views, in which ImGui lets go of the pointer and the keys.
    const bool wasShowing = std::exchange(isShowing, !shownViews->empty());
    if (!isShowing && !wasShowing) return;

    Prepare();
    FeedGuiInput(*this);
    DescribeViews();
    BlockPointer();
    CanvasEvents::SetTypingElsewhere(isShowing && ImGui::GetIO().WantTextInput);
    // The list is emptied before the first action runs, so whatever an action defers in turn waits
    // for the next frame. Running actions here also keeps them from changing `shownViews` while
    // DescribeViews walks through it.
    for (const auto& action : std::exchange(actions, {})) {
        Contain(action);
    }
}

void DevGui::Prepare() {
    if (!context) {
        context = ImGui::CreateContext();
        // Without a file name ImGui neither reads nor writes its settings file.
        ImGui::GetIO().IniFilename = nullptr;
        // Allows draw lists with more vertices than a 16-bit index can reach. DrawCommands keeps
        // this promise by applying VtxOffset.
        ImGui::GetIO().BackendFlags |= ImGuiBackendFlags_RendererHasVtxOffset;
        SetUpGuiInput();
        GuiStyle::Apply();
        blockers = Object().AddChild("Blockers");
        blockers->Add<Canvas>(overlayOrder);
    }
    const Canvas& canvas = *blockers->Get<Canvas>();
    // The scale starts at 0, so the fonts are baked in the first frame and again whenever the
    // canvas changes its scale.
    if (std::exchange(scale, canvas.ScaleFactor()) != canvas.ScaleFactor()) glyphs = GuiStyle::BakeFonts(scale);
    // Flips y, as ImGui counts down from the top and the screen up from the bottom. At a scale of
    // 2 on a screen 1080 high, (10, 20) becomes (20, 1040).
    toPixels = Affine::From({0, static_cast<float>(Screen::Height())}, 0, {scale, -scale});
    ImGui::GetIO().DisplaySize = {canvas.Room().x, canvas.Room().y};
    // ImGui demands a time step above zero, which a frame without elapsed time would not give.
    ImGui::GetIO().DeltaTime = std::max(Time::DeltaTime(), 1e-4f);
}

void DevGui::DescribeViews() {
    controls.clear();
    pictures.clear();
    ImGui::NewFrame();
    for (const Handle<GuiView>& view : *shownViews) {
        Contain(view->describe);
    }
    ImGui::Render();
}

/// An invisible element lies under each window, so the screens and the shop treat it like any other panel.
void DevGui::BlockPointer() {
    const ImVec2 room = ImGui::GetIO().DisplaySize;
    std::size_t used = 0;
    for (const ImGuiWindow* window : context->Windows) {
        // Child windows lie within their parents, which already have a blocker, and windows
        // without mouse input must let the pointer through.
        if (!window->Active || (window->Flags & (ImGuiWindowFlags_ChildWindow | ImGuiWindowFlags_NoMouseInputs)) != 0) {
            continue;
        }
        // The click that closes an open list does nothing else.
        const ImRect area = (window->Flags & ImGuiWindowFlags_Popup) != 0 ? ImRect({}, room) : window->Rect();
        // Blockers are reused in order from frame to frame; one is added only when there are more
        // windows than before, and the surplus is destroyed below.
        if (used == blockers->Children().size()) blockers->AddChild("Window");
        Element& element = Element::Of(*blockers->Children()[used++]);
        element.blocksPointer = element.mayOverlap = true;
        Layout& layout = element.EditLayout();
        layout.isAnchored = true;
        layout.anchorMin = layout.anchorMax = layout.pivot = Anchors::TopLeft;
        // The canvas counts y upwards from its anchor, so a window 40 below the top gets -40.
        layout.anchoredPosition = {area.Min.x, -area.Min.y};
        layout.width = area.GetWidth();
        layout.height = area.GetHeight();
    }
    while (blockers->Children().size() > used) {
        blockers->Children().back()->Destroy();
    }
}

void DevGui::Record(std::string_view name, std::string_view text) {
    // The path already starts with a slash: "Save" in the window "DebugBar" is noted as
    // "/DebugBar/Save".
    controls.push_back({path + "/" + std::string(name), std::string(text),
                        toPixels.Bounds(ToRect(context->LastItemData.Rect)),
                        toPixels.Bounds(ToRect(context->CurrentWindow->InnerClipRect))});
}

void DevGui::AddPicture(const Sprite& sprite, const Material& material, float margin) {
    if (!sprite || !ImGui::IsItemVisible()) return;
    const Rect room = toPixels.Bounds(ToRect(context->LastItemData.Rect).Grown(-margin));
    ImDrawList& list = *ImGui::GetWindowDrawList();
    // NOLINTNEXTLINE(performance-no-int-to-ptr): a command carries its data as a pointer.
    list.AddCallback(PictureMark, reinterpret_cast<void*>(pictures.size()));
    // A table drops a mark that ends one of its columns, so an empty shape follows it.
    list.AddRectFilled({}, {}, IM_COL32_BLACK);
    pictures.push_back({sprite, material, FitPainted(sprite, room)});
}

void DevGui::Draw(DrawList& list) {
    // Before the first view there is no context to ask for draw data.
    const ImDrawData* frame = isShowing ? ImGui::GetDrawData() : nullptr;
    for (int index = 0; frame && index < frame->CmdListsCount; ++index) {
        DrawCommands(list, *frame->CmdLists[index]);
    }
}

void DevGui::DrawCommands(DrawList& list, const ImDrawList& commands) {
    const Vec2 texels = Vec2i{glyphs->Width(), glyphs->Height()}.ToVec2();
    std::vector<DrawList::Vertex> corners;
    corners.reserve(commands.VtxBuffer.size());
    for (const ImDrawVert& vertex : commands.VtxBuffer) {
        // ImGui gives texture positions as shares from 0 to 1, while the draw list takes texels:
        // 0.25 of a width of 512 is 128.
        corners.push_back({toPixels.Point({vertex.pos.x, vertex.pos.y}), Vec2{vertex.uv.x, vertex.uv.y} * texels,
                           std::bit_cast<Color32>(vertex.col)});
    }

    for (const ImDrawCmd& command : commands.CmdBuffer) {
        list.PushClip(toPixels.Bounds(ToRect(command.ClipRect)));
        // Any callback in a command list is taken for a picture, so PictureMark must remain the
        // only one that is added.
        if (command.UserCallback) {
            const PlacedPicture& picture = pictures[reinterpret_cast<std::size_t>(command.UserCallbackData)];
            list.AddSprite(picture.sprite, picture.area, Color::White(), picture.material);
        } else {
            // The indices count from the command's own VtxOffset, so the vertices have to start
            // there too.
            list.AddTriangles(glyphs, std::span(corners).subspan(command.VtxOffset),
                              {commands.IdxBuffer.Data + command.IdxOffset, command.ElemCount});
        }
        list.PopClip();
    }
}

} // namespace gleanwick
