#pragma once

#include "engine/scene/SceneObject.h"

namespace Velk {

class AssetHolderBase;
class UIEffectController;

/// The particle effects of some UI, which load, pause and go together.
class UIEffectSet final : public Object {
public:
    using Controllers = std::vector<Handle<UIEffectController>>;

    /// On the object and below it, inactive ones included.
    static Controllers Under(const Handle<SceneObject>& root);

    const Controllers& GetControllers() const { return m_Effects; }
    void Add(const Controllers& controllers);
    void Remove(const Controllers& controllers);

    /// Loads the effects of its controllers and of `others`, which it does not control.
    Routine Load(Controllers others = {});
    /// These two touch only the effects that are emitting.
    void Pause();
    void Resume();
    void ReleaseEffects();
    /// Those of the last load.
    void ReleaseEffectHolders();

private:
    Controllers Emitting() const;

    Controllers m_Effects;
    std::vector<Ptr<AssetHolderBase>> m_EffectHolders;
};

} // namespace Velk
