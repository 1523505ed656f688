#pragma once

#include "app/sceneui/UIWindowBase.h"
#include "engine/math/Vector2.h"
#include "engine/ui/canvas/RectTransform.h"

namespace Velk {

class SimpleAnimationController;
class UIEffectController;

/// What an upgrade raised, which places the level-up text.
VELK_ENUM(UpgradeType, Character = 0, Weapon = 1, Accessory = 2, OptionMonster = 3);

/// The level-up presentation: the surrounding windows fade, the level-up clip, effect and sound play after a delay,
/// the text stands over the upgraded thing, and one callback follows.
class UIUpgradeDirection final : public UIWindowBase {
public:
    static constexpr const char* PLAY_LEVELUP_ANIMATION = "ui_levelup";
    static constexpr const char* START_ANIM = "start";
    static constexpr const char* FINISH_ANIM = "finish";
    static constexpr int32_t LEVEL_UP_SOUND = 1010004;

    /// With fade controllers it completes at the second end of the level-up clip's and the fades'; without, when the
    /// clip ends. `onVisibleLevelUp` follows twice the start delay after the call.
    void Play(const Handle<RectTransform>& targetTransform, UpgradeType type, Action<> onComplete,
              const std::vector<Handle<SimpleAnimationController>>& fadeController, Action<> onVisibleLevelUp);
    Vector2 GetOffset(UpgradeType type) const;

private:
    VELK_REFLECT(UIUpgradeDirection);

    void PlaceText(const RectTransform& target, UpgradeType type);

    Handle<SimpleAnimationController> m_AnimationController;
    std::vector<Handle<SimpleAnimationController>> m_FadeAnimationController;
    Handle<UIEffectController> m_EffectController;
    Handle<RectTransform> m_TextRoot;
    Vector2 m_CharacterOffset;
    Vector2 m_WeaponOffset;
    Vector2 m_AccessoryOffset;
    Vector2 m_OptionMonsterOffset;
    float m_DelayEffectStart = 0.3f;
    float m_DelayFadeOutStart = 1.5f;
};

} // namespace Velk
