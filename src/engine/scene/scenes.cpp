/*
 * Builds scenes from registered templates as roots of the `SceneTree`, at once or through a queue.
 * Root 0 is the persistent one, so the loaded scenes start at index 1 and the active scene is the
 * one found there. Queued loads finish in the order they were asked for, one per `AdvanceLoads` at
 * most, and end in the same `Load`.
 */
#include "engine/scene/scenes.h"

#include "engine/base/log.h"
#include "engine/base/run_local.h"
#include "engine/scene/scene_tree.h"

#include <deque>
#include <map>
#include <stdexcept>

namespace gleanwick {
namespace {

constexpr float ReadyProgress = 0.9f;

struct PendingLoad {
    std::string name;
    LoadSceneMode mode;
    std::shared_ptr<SceneLoad> state;
};

RunLocal<std::map<std::string, Template>> registered;
RunLocal<std::deque<PendingLoad>> pending;

const Template& TemplateOf(const std::string& name) {
    const auto found = registered->find(name);
    if (found == registered->end()) throw std::invalid_argument("There is no scene named " + name);
    return found->second;
}

} // namespace

void Scenes::Register(std::string name, Template build) {
    (*registered)[std::move(name)] = std::move(build);
}

void Scenes::Load(const std::string& name, LoadSceneMode mode) {
    // The lookup comes before `KeepRoots`, so an unknown name throws while the old scenes still
    // stand.
    const Template& build = TemplateOf(name);
    if (mode == LoadSceneMode::Single) SceneTree::Instance().KeepRoots(1);
    SceneTree::Instance().AddRoot(name, build);
    OnSceneLoaded().Raise();
}

void Scenes::Unload(std::string_view name) {
    // The search starts after the persistent root, which therefore cannot be unloaded by name.
    const auto root = std::ranges::find(Roots().begin() + 1, Roots().end(), name, &SceneObject::name);
    if (root != Roots().end()) (*root)->Destroy();
}

Event<>& Scenes::OnSceneLoaded() {
    static RunLocal<Event<>> onSceneLoaded;
    return *onSceneLoaded;
}

std::shared_ptr<SceneLoad> Scenes::LoadAsync(const std::string& name, LoadSceneMode mode) {
    // Called only for its exception: an unknown name fails here, at the caller, and not frames
    // later.
    TemplateOf(name);
    return pending->emplace_back(PendingLoad{name, mode, std::make_shared<SceneLoad>()}).state;
}

void Scenes::AdvanceLoads() {
    if (pending->empty()) return;
    SceneLoad& next = *pending->front().state;
    // The first call raises progress from 0 to 0.9 and returns; a later one finds 0.9 and goes on
    // if activation is allowed. A held load also holds up those queued behind it.
    if (std::exchange(next.progress, ReadyProgress) < ReadyProgress || !next.allowSceneActivation) return;

    // The entry leaves the queue before `Load` runs, so loads queued meanwhile cannot disturb it.
    const PendingLoad load = std::move(pending->front());
    pending->pop_front();
    Contain([&] { Load(load.name, load.mode); });
    load.state->progress = 1;
    load.state->isDone = true;
}

bool Scenes::IsLoaded(std::string_view name) {
    return std::ranges::count(Roots(), name, &SceneObject::name) > 0;
}

SceneObject& Scenes::ActiveRoot() {
    return Roots().size() > 1 ? *Roots()[1] : SceneTree::Instance().AddRoot("", nullptr);
}

const std::string& Scenes::ActiveName() {
    static const std::string none;
    return Roots().size() > 1 ? Roots()[1]->name : none;
}

SceneObject& Scenes::Persistent() {
    return *Roots().at(0);
}

const std::vector<SceneObject*>& Scenes::Roots() {
    return SceneTree::Instance().Roots();
}

} // namespace gleanwick
