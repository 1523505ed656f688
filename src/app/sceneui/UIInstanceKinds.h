#pragma once

#include "app/sceneui/UIInstance.h"

namespace Velk {

/// A layout from the asset bundle "ui/prefabs/" + name.
class ABLoadUIInstance final : public UIInstance {
public:
    explicit ABLoadUIInstance(const std::string& name);

private:
    Routine LoadImpl(Handle<Transform> parent) override;
    Routine DestroyImpl() override;

    std::string m_Name;
};

/// A layout from the built-in resources at "UI/" + name, or its variant for the player's language.
class ResorcesUIInstance final : public UIInstance {
public:
    explicit ResorcesUIInstance(const std::string& name);

private:
    Routine LoadImpl(Handle<Transform> parent) override;
    Routine DestroyImpl() override;

    std::string m_Name;
};

/// A layout that exists already. It stays where it is, and outlives the instance.
class PreInstantiatedUIInstance final : public UIInstance {
public:
    explicit PreInstantiatedUIInstance(Handle<SceneObject> layout) { m_Instance = std::move(layout); }

private:
    Routine LoadImpl(Handle<Transform>) override { return {}; }
    Routine DestroyImpl() override { return {}; }
};

/// An instance that is not loading yet.
Ptr<UIInstance> MakeUIInstance(const std::string& name, bool isABLoad, Ptr<UITransitionBase> transition);

} // namespace Velk
