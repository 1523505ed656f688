#include "ingame/hud/UIIngameBossBreakCutin.h"

#include "actors/character/Character.h"
#include "actors/character/OptionalModule.h"
#include "app/animation/SimpleAnimationController.h"
#include "combat/damage/BreakModule.h"
#include "engine/scene/SceneObject.h"
#include "engine/tween/Tween.h"
#include "engine/tween/Tweens.h"
#include "presentation/effects/ui/UIEffectController.h"
#include "presentation/graphics/GraphicsManager.h"
#include "presentation/graphics/PostEffects.h"

namespace Velk {

VELK_REGISTER(UIIngameBossBreakCutin) {
    VELK_FIELDS(m_AnimationController, m_EffectRoot, m_EffectController, m_ZoomBlurData);
}

VELK_REGISTER(UICollectCutinPickup) {
    VELK_FIELDS(m_AnimationCtrl);
}

void UIIngameBossBreakCutin::Setup(const Handle<Character>& target, Action<> onBreakStart, Action<> onBreakEnd) {
    if (m_TargetBreakModule)
        Dispose();
    m_Target = target;
    m_OnBreakStart = std::move(onBreakStart);
    m_OnBreakEnd = std::move(onBreakEnd);
    if (target)
        if (const Ptr<BreakModule> breaking = target->Optional().Break.Module()) {
            m_TargetBreakModule = breaking;
            breaking->onBreakStart.Add(this, &UIIngameBossBreakCutin::OnBreakEffect);
        }
    if (m_EffectRoot)
        m_EffectRoot->SetActive(false);
}

void UIIngameBossBreakCutin::KillBlur() {
    if (const Ptr<Tween> blur = std::exchange(m_Blur, nullptr))
        blur->Kill();
}

void UIIngameBossBreakCutin::Dispose() {
    KillBlur();
    if (const Ptr<BreakModule> breaking = std::exchange(m_TargetBreakModule, nullptr))
        breaking->onBreakStart.Remove(this, &UIIngameBossBreakCutin::OnBreakEffect);
    m_OnBreakStart = {};
    m_OnBreakEnd = {};
}

void UIIngameBossBreakCutin::DestroyThis() {
    Dispose();
    DestroyImmediately(GetSceneObject());
}

float UIIngameBossBreakCutin::EffectDirectionLength() {
    if (!m_BreakAnimationLength) {
        m_BreakAnimationLength = 0.0f;
        if (m_AnimationController)
            if (const auto* entry = SimpleAnimationEntry::Find(m_AnimationController->Entries(), BREAK_ANIMATION);
                entry && entry->clip)
                m_BreakAnimationLength = entry->clip->Length();
    }
    return *m_BreakAnimationLength;
}

void UIIngameBossBreakCutin::OnBreakEffect() {
    KillBlur();
    m_OnBreakStart.Invoke();
    if (!GetSceneObject()->IsActiveSelf())
        GetSceneObject()->SetActive(true);
    if (const Ptr<ZoomBlurControllData> blur = m_ZoomBlurData)
        m_Blur = Tweens::DelayedCall(blur->Delay, {this,
                                                   [blur] {
                                                       if (GraphicsManager::IsValid())
                                                           GraphicsManager::I()->PlayZoomBlur(
                                                               blur->Power, blur->BlankRadius, blur->StartDulation,
                                                               blur->KeepDulation, blur->EndDulation);
                                                   }})
                     ->SetUnscaled();
    if (m_EffectRoot)
        m_EffectRoot->SetActive(true);
    if (m_EffectController)
        m_EffectController->Play();
    if (!m_AnimationController)
        return;
    m_AnimationController->Play(BREAK_ANIMATION, -1, 1, {this, [this] {
                                                             if (m_EffectRoot)
                                                                 m_EffectRoot->SetActive(false);
                                                             m_OnBreakEnd.Invoke();
                                                         }});
}

void UICollectCutinPickup::ShowUI() {
    if (m_AnimationCtrl)
        m_AnimationCtrl->Play("show");
}

void UICollectCutinPickup::HideUI() {
    if (m_AnimationCtrl)
        m_AnimationCtrl->Play("hide");
}

} // namespace Velk
