/*
 * Keeps the scenes in load order and changes them in `ApplyChanges`, not when asked. `Load` merely
 * lists a scene without a root, and `Unload` merely marks one; an empty `Root` is what tells a
 * waiting scene from an activated one. Marked scenes are removed first, then at most one waiting
 * scene is activated.
 */
#include "engine/scene/SceneManager.hpp"

#include <algorithm>

#include "engine/Engine.hpp"
#include "engine/base/Log.hpp"
#include "engine/scene/ComponentLoop.hpp"
#include "engine/templates/TemplateBuilder.hpp"

namespace velorun {

SceneManager::SceneManager(const Container& services) : _services(services), _root(services.GetLink()) {}

Handle<Scene> SceneManager::Load(std::string name, SceneMode mode) {
    for (const auto& earlier : _scenes) {
        // Waiting scenes are called off here, while activated ones stay until the new scene takes
        // over in `Activate`.
        if (mode == SceneMode::Single && !earlier->Root) Unload(*earlier);
    }
    Scene& scene = *_scenes.emplace_back(std::make_unique<Scene>(std::move(name), _services));
    scene._replacesOthers = mode == SceneMode::Single;
    return scene;
}

Scene* SceneManager::Find(std::string_view name) const {
    const auto match =
        std::ranges::find_if(_scenes, [&](const auto& scene) { return scene->Root && scene->Name == name; });
    return match == _scenes.end() ? nullptr : match->get();
}

Scene* SceneManager::SceneOf(const Node& node) const {
    const auto match =
        std::ranges::find_if(_scenes, [&](const auto& scene) { return scene->Root && node.IsWithin(*scene->Root); });
    return match == _scenes.end() ? nullptr : match->get();
}

// Two additive loads need two calls; `HasChanges` stays true in between.
void SceneManager::ApplyChanges() {
    RemoveUnloading();
    const auto next =
        std::ranges::find_if(_scenes, [](const auto& scene) { return !scene->Root && scene->AllowActivation; });
    if (next != _scenes.end()) Activate(**next);
}

bool SceneManager::HasChanges() const {
    return std::ranges::any_of(
        _scenes, [](const auto& scene) { return scene->_unloading || (!scene->Root && scene->AllowActivation); });
}

void SceneManager::Activate(Scene& scene) {
    if (scene._replacesOthers) {
        for (const auto& other : _scenes) {
            if (other->Root) Unload(*other);
        }
        // Subscribers to `SceneUnloaded` may unload this very scene, and the removal then deletes
        // it. The handle turns empty, and `scene` must not be touched again.
        const Handle<Scene> wanted(scene);
        RemoveUnloading();
        if (!wanted) return;
    }
    TemplateBuilder builder(scene.Name, _root, scene.Services.GetLink());
    scene.Root = builder.Root();
    // The bindings must be in place before `Finish`, because the components' setup may rely on
    // them.
    if (auto* installer = scene.Root->Get<Installer>()) installer->InstallBindings(scene.Services);
    builder.Finish();
    scene.Services.Start();
    Log::Debug("the scene {} is loaded", scene.Name);
    SceneLoaded.Execute(scene);
}

void SceneManager::RemoveUnloading() {
    // Newest first, so that a race goes before the lobby beneath it. Subscribers may load and unload more.
    while (true) {
        // Each round searches afresh, as taking a scene down can change the list and invalidate
        // iterators.
        const auto last =
            std::find_if(_scenes.rbegin(), _scenes.rend(), [](const auto& scene) { return scene->_unloading; });
        if (last == _scenes.rend()) return;
        std::unique_ptr<Scene> scene = std::move(*last);
        // The base of a reverse iterator lies one element further on, so the next one's base is
        // the scene itself.
        _scenes.erase(std::next(last).base());
        // Copied because the scene is gone before its name is announced.
        const std::string name = scene->Name;
        TakeDown(*scene);
        scene.reset();
        SceneUnloaded.Execute(name);
    }
}

void SceneManager::TakeDown(Scene& scene) {
    // Services are disposed while their nodes live, and nodes are destroyed while their services do.
    scene.Services.Dispose();
    if (scene.Root) scene.Root->Destroy();
    // Does not wait for the end of the frame: the caller deletes the scene and its container right
    // after.
    Engine::Current().GetLoop().FinishDestruction();
}

void SceneManager::Clear() {
    // Each scene stays listed while it is taken down, newest first.
    for (; !_scenes.empty(); _scenes.pop_back()) TakeDown(*_scenes.back());
    _root.DestroyChildren();
    Engine::Current().GetLoop().FinishDestruction();
}

}  // namespace velorun
