#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/reactive/ReactiveCommand.hpp"
#include "engine/scene/Node.hpp"

namespace velorun {

/// The component on a scene's root that fills the scene's container. It runs before any component is set up; the
/// container's start steps run once all are.
class Installer : public Component {
public:
    virtual void InstallBindings(Container& /*container*/) {}
};

/// A template's tree with a container of its own, a child of the engine's.
class Scene final : public Owner {
public:
    Scene(std::string name, const Container& parent) : Name(std::move(name)), Services(&parent) {}

    const std::string Name;
    Container Services;
    /// Empty until the scene has been activated.
    Handle<Node> Root;
    /// While false the scene waits, and those it will replace stay.
    bool AllowActivation = true;

    bool IsUnloading() const { return _unloading; }

private:
    friend class SceneManager;

    bool _replacesOthers = false;
    bool _unloading = false;
};

enum class SceneMode { Single, Additive };

/// Loads and unloads scenes. Every change takes effect early in the next frame.
class SceneManager {
public:
    explicit SceneManager(const Container& services);

    /// `name` is the key of the scene's template. A single load also calls off every load requested before it.
    Handle<Scene> Load(std::string name, SceneMode mode);
    void Unload(Scene& scene) const { scene._unloading = true; }

    /// The activated scene of this name, or null.
    Scene* Find(std::string_view name) const;
    /// The scene that `node` is part of, or null for a node that outlives scenes.
    Scene* SceneOf(const Node& node) const;

    /// The parent of every scene's root, and of whatever outlives scenes.
    Node& Root() { return _root; }

    ReactiveCommand<Scene> SceneLoaded;
    /// Carries the name of a scene that is now gone.
    ReactiveCommand<std::string> SceneUnloaded;

    void ApplyChanges();
    /// Whether the next `ApplyChanges` has something to do.
    bool HasChanges() const;
    /// Takes down every scene and node, telling nobody.
    void Clear();

private:
    void Activate(Scene& scene);
    void RemoveUnloading();
    static void TakeDown(Scene& scene);

    const Container& _services;
    Node _root;
    std::vector<std::unique_ptr<Scene>> _scenes;
};

}  // namespace velorun
