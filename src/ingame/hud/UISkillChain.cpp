/*
 * Shows how far the current unit's skill chain has come, using one banner per chain length. Setup
 * subscribes to the chain of the unit's player, and each change arrives in OnChangeChainCount,
 * which works out the newest direction, shows the matching banner and hides the others. A banner
 * lights the arrows used so far and remembers the newest one's effect for PlayEffect. The unit is
 * kept so that Clear or destruction can unsubscribe from the same chain.
 */
#include "ingame/hud/UISkillChain.h"

#include "actors/character/Character.h"
#include "actors/character/OptionalModule.h"
#include "actors/control/SkillChain.h"
#include "actors/party/PlayerUnit.h"
#include "app/animation/SimpleAnimationController.h"
#include "engine/scene/SceneObject.h"

namespace Velk {

VELK_REGISTER(UISkillChainCutin) {
    VELK_FIELDS(m_CommandArrowUp, m_CommandArrowDown, m_CommandArrowLeft, m_CommandArrowRight, m_ArrowUpEfAnim,
                m_ArrowDownEfAnim, m_ArrowLeftEfAnim, m_ArrowRightEfAnim, m_AnimationController);
    VELK_METHODS(PlayEffect);
}

VELK_REGISTER(UISkillChain) {
    VELK_FIELDS(m_CutinUIs);
}

// One chain step's banner

namespace {

/// The one of four that stands for a flick direction; none for the other command types.
template <class T>
T ByDirection(ComboCommandType type, const T& up, const T& down, const T& left, const T& right) {
    // Forward maps to up and back to down. The arguments come in the order up, down, left, right,
    // which the compiler cannot check because they share one type.
    switch (type) {
    case ComboCommandType::FlickForward:
        return up;
    case ComboCommandType::FlickLeft:
        return left;
    case ComboCommandType::FlickRight:
        return right;
    case ComboCommandType::FlickBack:
        return down;
    default:
        return nullptr;
    }
}

} // namespace

Handle<SceneObject> UISkillChainCutin::CommandArrow(ComboCommandType type) const {
    return ByDirection(type, m_CommandArrowUp, m_CommandArrowDown, m_CommandArrowLeft, m_CommandArrowRight);
}

Handle<SimpleAnimationController> UISkillChainCutin::ArrowEffect(ComboCommandType type) const {
    return ByDirection(type, m_ArrowUpEfAnim, m_ArrowDownEfAnim, m_ArrowLeftEfAnim, m_ArrowRightEfAnim);
}

void UISkillChainCutin::DeactivateAll() {
    for (const Handle<SceneObject>& arrow :
         {m_CommandArrowUp, m_CommandArrowDown, m_CommandArrowLeft, m_CommandArrowRight})
        if (arrow)
            arrow->SetActive(false);
}

void UISkillChainCutin::ActivateCommandArrow(ComboCommandType type) {
    if (const Handle<SceneObject> arrow = CommandArrow(type))
        arrow->SetActive(true);
}

void UISkillChainCutin::SetTargetEffect(ComboCommandType type) {
    // A type without an arrow clears the target, so PlayEffect then does nothing instead of
    // replaying the previous arrow.
    m_TargetEf = ArrowEffect(type);
}

void UISkillChainCutin::PlayEffect() {
    if (m_TargetEf)
        m_TargetEf->Play(ARROW_EF, 0, 1);
}

void UISkillChainCutin::Show(const std::vector<ComboCommandType>& usedTypes, ComboCommandType newType) {
    // Arrows from an earlier chain would otherwise stay lit, since the loop below only switches
    // arrows on.
    DeactivateAll();
    SetTargetEffect(newType);
    for (const ComboCommandType type : usedTypes)
        ActivateCommandArrow(type);
    // A banner shown for the first time has no clip to end yet.
    if (m_AnimationController && m_AnimationController->HasCurrentEntry())
        m_AnimationController->ImmediateEnd();
    // Comes after the old clip is ended: if that clip is HIDE and ending it runs its callback, the
    // callback deactivates the object, which must not happen after this line.
    GetSceneObject()->SetActive(true);
    if (m_AnimationController)
        m_AnimationController->Play(SHOW, 0, 1);
}

void UISkillChainCutin::Hide() {
    // OnChangeChainCount calls Hide on all banners but the matching one at every change, so
    // inactive ones must not start a clip.
    if (!GetSceneObject()->IsActiveSelf())
        return;
    if (!m_AnimationController) {
        GetSceneObject()->SetActive(false);
        return;
    }
    if (m_AnimationController->IsPlaying(SHOW))
        m_AnimationController->ImmediateEnd(SHOW);
    // The object stays active until the clip ends, as the callback is what deactivates it.
    m_AnimationController->Play(HIDE, 0, 1, {this, [this] { GetSceneObject()->SetActive(false); }});
}

// The chain

void UISkillChain::Setup(const Ptr<PlayerUnit>& unit) {
    // Runs while m_Unit is still the old unit, so the listener is removed from the old chain
    // before the new one is followed.
    Clear();
    // Clear only starts the hide clips of active banners; this switches the banners off at once.
    for (const Handle<UISkillChainCutin>& cutin : m_CutinUIs)
        if (cutin)
            cutin->GetSceneObject()->SetActive(false);
    m_Unit = unit;
    if (unit && unit->Player)
        if (const Ptr<SkillChain> chain = unit->Player->Optional().SkillChain.Module())
            chain->onChangeChain.Add(this, &UISkillChain::OnChangeChainCount);
}

void UISkillChain::Clear() {
    // Banner numbers start at 1, so a count of 0 matches none and hides them all.
    OnChangeChainCount(0, {});
    m_PrevUsedComboCommandType.clear();
    if (m_Unit && m_Unit->Player)
        if (const Ptr<SkillChain> chain = m_Unit->Player->Optional().SkillChain.Module())
            chain->onChangeChain.Remove(this, &UISkillChain::OnChangeChainCount);
    m_Unit = nullptr;
}

void UISkillChain::WhenDestroyed() {
    // Its banners go with it: only the unit's chain has to let go.
    if (m_Unit && m_Unit->Player)
        if (const Ptr<SkillChain> chain = m_Unit->Player->Optional().SkillChain.Module())
            chain->onChangeChain.Remove(this, &UISkillChain::OnChangeChainCount);
    m_Unit = nullptr;
}

void UISkillChain::OnChangeChainCount(int chainCount, const std::vector<ComboCommandType>& usedTypes) {
    // A list that does not grow is a new chain: every direction in it is new again.
    if (m_PrevUsedComboCommandType.size() >= usedTypes.size())
        m_PrevUsedComboCommandType.clear();
    // Stays None when the list grows by a direction already used, as from {left} to {left, left};
    // the banner then shows with no arrow marked.
    ComboCommandType newType = ComboCommandType::None;
    for (const ComboCommandType type : usedTypes)
        if (std::ranges::find(m_PrevUsedComboCommandType, type) == m_PrevUsedComboCommandType.end()) {
            // The first type missing from the previous list wins. Going from {forward} to
            // {forward, left} marks left; a following {right} is shorter, so the old list is
            // emptied and right is marked.
            newType = type;
            break;
        }
    m_PrevUsedComboCommandType = usedTypes;
    for (std::size_t i = 0; i < m_CutinUIs.size(); ++i) {
        const Handle<UISkillChainCutin>& cutin = m_CutinUIs[i];
        if (!cutin)
            continue;
        // Index 0 belongs to a chain of 1. A count above the number of banners matches none, so
        // they all hide.
        if (chainCount == static_cast<int>(i) + 1)
            cutin->Show(m_PrevUsedComboCommandType, newType);
        else
            cutin->Hide();
    }
}

} // namespace Velk
