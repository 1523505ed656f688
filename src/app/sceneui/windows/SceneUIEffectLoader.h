#pragma once

#include "app/sceneui/UIInstance.h"

namespace Velk {

/// A layout component that knows of further effects which must be loaded with the layout.
class IRequirePreLoadUIEffect {
public:
    virtual ~IRequirePreLoadUIEffect() = default;
    virtual UIEffectSet::Controllers GetEffects() const = 0;
};

/// Names the templates that a layout will instantiate later, so that their effects are loaded with it.
class UISceneEffectPrefabHolder final : public Component, public IRequirePreLoadUIEffect {
public:
    UIEffectSet::Controllers GetEffects() const override;

private:
    VELK_REFLECT(UISceneEffectPrefabHolder);

    std::vector<Handle<SceneObject>> m_LoadRequireObjects;
};

/// For a screen that loads, pauses and releases the effects of its layouts itself. Each load adds to the earlier ones.
class SceneUIEffectLoader final : public Object, public IDisposable {
public:
    Routine Load(const Ptr<UIInstance>& instance) { return Load(instance->Instance()); }
    Routine Load(Handle<SceneObject> targetObject);
    void Pause() { m_Effects->Pause(); }
    void Resume() { m_Effects->Resume(); }
    void Dispose() override { m_Effects->ReleaseEffects(); }

private:
    Ptr<UIEffectSet> m_Effects = Make<UIEffectSet>();
};

} // namespace Velk
