#pragma once

#include "presentation/effects/ui/UIEffectController.h"

namespace Velk {

/// Plays keyed sets of effects from the events of a UI animation. It ignores them while its effects load.
class UIAnimationEffectController : public Component {
public:
    struct EffectSet {
        std::string Key;
        Handle<UIEffectController> EffectController;

        bool operator==(const EffectSet&) const = default;
        void Release() const;
    };

    void LoadEffects(Action<> onLoaded = {});
    void PlayEffect(const std::string& key);
    void PlayLoopEffect(const std::string& key);
    void StopLoopEffect(const std::string& key);
    /// The sets that PlayLoopEffect started.
    void StopLoopEffect();
    /// Every set that is emitting.
    void StopAllLoopEffect();
    void ReleaseEffect();

protected:
    void WhenCreated() override;
    void WhenDestroyed() override;

private:
    VELK_REFLECT(UIAnimationEffectController);

    Routine Load(Action<> onLoaded);
    /// The sets that have a controller, with that key if one is given; none while loading.
    std::vector<EffectSet> ReadySets(std::optional<std::string_view> key = {}) const;
    void StopLoop(const EffectSet& set);

    bool m_LoadOnAwake = false;
    std::vector<EffectSet> m_EffectSet;
    bool m_CheckEffectObjectActive = false;
    bool m_IsReadyEffect = true;
    std::vector<EffectSet> m_LoopEffectList;
};

/// Layout data only.
class UIAnimationEventListenerForEffect : public Component {
public:
    struct EffectEntry {
        std::string Name;
        Handle<UIEffectController> EffectController;
    };

private:
    VELK_REFLECT(UIAnimationEventListenerForEffect);

    std::vector<EffectEntry> m_EffectEntries;
};

} // namespace Velk
