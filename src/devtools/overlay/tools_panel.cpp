/*
 * Draws the developer overlay's tools as panes side by side: switches for visual aids, checks of
 * chat, names and score, and actions on the customers in the shop. Each control reads its present
 * state from the object it governs, or from the panel's two text fields, and passes a callback
 * that makes the change. Until a game runs, the customers' pane, the score section and the aids
 * other than the touch tester are left out.
 */
#include "core/lifecycle/game_manager.h"
#include "customers/actor/customer_renderer.h"
#include "customers/scheduling/customer_manager.h"
#include "devtools/customer_paths.h"
#include "devtools/debug_ui.h"
#include "devtools/grid_debugger.h"
#include "devtools/gui/gui.h"
#include "devtools/overlay/panels.h"
#include "devtools/touch_tester.h"
#include "engine/scene/scene_object.h"
#include "items/catalogue/item_tag.h"
#include "items/score/shop_score_manager.h"
#include "localisation/terms/brin_loca.h"
#include "platform/twitch/twitch_manager.h"

namespace gleanwick {
namespace {

constexpr Vec2 PanelSize{600, 0};

// The state comes from the object itself, so the switch also follows changes made elsewhere. The
// callback keeps a reference, so the object must still exist when it runs.
void ShowSwitch(const std::string& label, SceneObject& aid) {
    Gui::Toggle(aid.name, label, aid.IsActiveSelf(), [&aid](bool on) { aid.SetActive(on); });
}

void ShowAids() {
    Gui::Heading("Aids");
    TouchTester& tester = *TouchTester::Instance;
    // Switching off goes through Deactivate, which also forgets the markers. With SetActive(false)
    // alone, old markers would be back at the next switch-on.
    Gui::Toggle("TouchTester", "Touch tester", tester.Object().IsActiveSelf(),
                [&tester](bool on) { on ? tester.Object().SetActive(true) : tester.Deactivate(); });
    if (!GameManager::GameIsRunning) return;
    ShowSwitch("Debug bar", DebugUI::Instance->Object());
    ShowSwitch("Customers' paths", CustomerPaths::Instance->Object());

    // A hidden debugger's flags may still be set, so a toggle could take two clicks.
    GridDebugger& grid = *Game().gridDebugger;
    const bool isShown = grid.Object().IsActiveSelf();
    // With the debugger hidden and heat still set, this reads as off, so the first click passes
    // true and calls VisualizeHeat. ToggleHeat is left for switching off, which can be asked for
    // only where the control was drawn as on, with heat set.
    Gui::Toggle("Heat", "Crowd heat", isShown && grid.heat,
                [&grid](bool on) { on ? grid.VisualizeHeat() : grid.ToggleHeat(); });
    Gui::Toggle("Walkability", "Walkable cells", isShown && grid.walkabiltiy,
                [&grid](bool on) { on ? grid.VisualizeWalkability() : grid.ToggleWalkability(); });
}

void ShowCustomerActions() {
    const auto forAll = [](const std::string& name, const std::string& label, void (CustomerRenderer::*action)()) {
        // The member pointer is captured by value because the callback can run after this function
        // has returned. The list of customers is fetched at the press, not when the button is
        // drawn.
        Gui::WideButton(name, label, [action] {
            for (const auto& active : Game().customerManager->ActiveCustomers()) {
                // An active customer may have no figure, and is then passed over.
                if (active.figure) std::invoke(action, *active.figure);
            }
        });
    };
    Gui::Heading("Every customer in the shop");
    forAll("RandomizeLook", "Gets a new look", &CustomerRenderer::RandomizeLook);
    forAll("TestExcited", "Is excited", &CustomerRenderer::TestExcited);
    forAll("TestThinking", "Thinks", &CustomerRenderer::TestThinking);
    forAll("PreviewLook", "Stands still", &CustomerRenderer::PreviewLook);
}

} // namespace

void ToolsPanel::Show() {
    Gui::Group("Tools", [this] {
        Gui::Pane("Aids", PanelSize, ShowAids);
        Gui::SameLine();
        Gui::Pane("Checks", PanelSize, [this] { ShowChecks(); });
        // Leaves just the lambda, and does so before SameLine, so that no line is continued
        // without a pane to follow.
        if (!GameManager::GameIsRunning) return;
        Gui::SameLine();
        Gui::Pane("Customers", PanelSize, ShowCustomerActions);
    });
}

// A member, unlike the other two panes, because the typed word and the last answer must survive
// from one call to the next.
void ToolsPanel::ShowChecks() {
    Gui::Heading("Chat");
    Gui::Label("TwitchSetup",
               TwitchManager::HasTwitchSetup() ? "A user name and a token are set." : "No account is set.");
    Gui::WideButton("StartAuthentication", "Link a Twitch account",
                    [] { Game().twitchManager->StartAuthentication(); });
    Gui::TextInput("SimilarCheck", "A viewer's word", similarCheck,
                   [this](std::string word) { similarCheck = std::move(word); });
    // The search runs at the press and its answer is kept as text, so it stays on view until the
    // next press, even while the word is edited.
    Gui::Button("CheckSimilarTest", "Find its tag", [this] {
        const ItemTag* tag = Game().twitchManager->CheckSimilarTest(similarCheck);
        checkResult = tag ? tag->AssetName() : "No such tag";
    });
    Gui::SameLine();
    Gui::Label("CheckResult", checkResult);

    Gui::Divider();
    Gui::Heading("Names of the language");
    // The generator is looked up at the press, so it is that of the language in use at that
    // moment.
    Gui::Button("TestPersonName", "Log a person's name",
                [] { BrinLoca::CurrentLanguageInfo().nameGenerator.TestPersonName(); });
    Gui::SameLine();
    Gui::Button("TestShopname", "Log a shop's name",
                [] { BrinLoca::CurrentLanguageInfo().shopNameGenerator.TestShopname(); });
    if (!GameManager::GameIsRunning) return;

    Gui::Divider();
    Gui::Heading("Shop score");
    Gui::WideButton("DumpCountsNeededForEachLevel", "Log the items that each level needs",
                    [] { Game().shopScoreManager->DumpCountsNeededForEachLevel(); });
}

} // namespace gleanwick
