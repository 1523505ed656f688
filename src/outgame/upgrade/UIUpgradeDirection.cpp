/*
 * Runs the level-up show: it places the text, starts the fades, and leaves the clip with its
 * effect and sound, and later the closing fades, to delayed calls. Completion is gathered in a
 * counting handler that those calls share, since they run after Play has returned. The text takes
 * the target's position once, at the time of the call, and does not follow it afterwards.
 */
#include "outgame/upgrade/UIUpgradeDirection.h"

#include "app/animation/SimpleAnimationController.h"
#include "app/systemui/UIManager.h"
#include "app/utility/coordination/ParallelProcessHandler.h"
#include "engine/tween/Tween.h"
#include "engine/tween/Tweens.h"
#include "presentation/effects/ui/UIEffectController.h"
#include "presentation/sound/SoundManager.h"

namespace Velk {

VELK_REGISTER(UIUpgradeDirection) {
    VELK_FIELDS(m_AnimationController, m_FadeAnimationController, m_EffectController, m_TextRoot, m_CharacterOffset,
                m_WeaponOffset, m_AccessoryOffset, m_OptionMonsterOffset, m_DelayEffectStart, m_DelayFadeOutStart);
}

Vector2 UIUpgradeDirection::GetOffset(UpgradeType type) const {
    switch (type) {
    case UpgradeType::Character:
        return m_CharacterOffset;
    case UpgradeType::Weapon:
        return m_WeaponOffset;
    case UpgradeType::Accessory:
        return m_AccessoryOffset;
    case UpgradeType::OptionMonster:
        return m_OptionMonsterOffset;
    }
    return {};
}

void UIUpgradeDirection::PlaceText(const RectTransform& target, UpgradeType type) {
    const Handle<RectTransform> own = RectTransform::Of(*GetSceneObject());
    if (!m_TextRoot || !own)
        return;
    const Handle<Camera> camera = UIManager::IsValid() ? UIManager::I()->GetCamera() : nullptr;
    // The target's position goes from world to screen and then into this window's own rectangle,
    // because the offset and the anchored position are used in that space. When the conversion
    // gives no point, the text stays where it was.
    const Vector2 screen = RectTransform::WorldToScreen(target.GetTransform()->Position(), camera);
    if (const std::optional<Vector2> local = own->ScreenToLocal(screen, camera))
        m_TextRoot->SetAnchoredPosition(*local + GetOffset(type));
}

void UIUpgradeDirection::Play(const Handle<RectTransform>& targetTransform, UpgradeType type, Action<> onComplete,
                              const std::vector<Handle<SimpleAnimationController>>& fadeController,
                              Action<> onVisibleLevelUp) {
    // A given list replaces the stored one and remains for later calls; an empty list reuses what
    // is stored.
    if (!fadeController.empty())
        m_FadeAnimationController = fadeController;
    if (targetTransform)
        PlaceText(*targetTransform, type);
    for (const Handle<SimpleAnimationController>& fade : m_FadeAnimationController)
        if (fade)
            fade->Play(START_ANIM);
    // The first end of the clip's and the fades' is the one counted here; any later end changes nothing.
    auto completed = std::make_shared<bool>(false);
    // The flag is held by a shared pointer so that copies of this callback all see the same value.
    const auto pending = Make<ParallelProcessHandler>(Action<>{this, [onComplete, completed] {
                                                                   if (!std::exchange(*completed, true))
                                                                       onComplete();
                                                               }});
    // One count stands for the level-up clip and one for the fades.
    pending->Add();
    pending->Add();
    // The delay is used twice in a row: at 0.3 the clip starts 0.3 after the call and
    // onVisibleLevelUp comes at 0.6.
    const float delay = m_DelayEffectStart;
    Tweens::DelayedCall(delay, {this,
                                [this, pending, delay, onVisibleLevelUp] {
                                    // Without an animation controller the clip's count is given
                                    // back here, so completion does not wait for an end that
                                    // cannot come.
                                    if (m_AnimationController)
                                        m_AnimationController->Play(PLAY_LEVELUP_ANIMATION, -1, 1,
                                                                    {this, [pending] { pending->Sub(); }});
                                    else
                                        pending->Sub();
                                    if (m_EffectController)
                                        m_EffectController->Play();
                                    Tweens::DelayedCall(delay, onVisibleLevelUp)->SetUnscaled();
                                    SoundManager::PlaySE(LEVEL_UP_SOUND);
                                }})
        ->SetUnscaled();
    // The delayed call keeps this copy, so another Play that replaces the member's list does not
    // change which fades finish here.
    const std::vector<Handle<SimpleAnimationController>> fades = m_FadeAnimationController;
    // With no fades their count is given back now, which leaves the clip's end to complete.
    if (fades.empty()) {
        pending->Sub();
        return;
    }
    // This delay counts from the call, not from the clip's start: with the defaults of 1.5 and
    // 0.3, the closing fades begin 1.2 after the clip.
    Tweens::DelayedCall(m_DelayFadeOutStart, {this,
                                              [this, fades, pending] {
                                                  for (const Handle<SimpleAnimationController>& fade : fades)
                                                      if (fade)
                                                          fade->Play(FINISH_ANIM, -1, 1,
                                                                     {this, [pending] { pending->Sub(); }});
                                              }})
        ->SetUnscaled();
}

} // namespace Velk
