/*
 * Drives the models of one stage unit as a group once Setup has stored them and hung them under a
 * common root. The other calls work on those stored handles and skip a model that is absent, so a
 * unit without companions needs no special handling by the caller. Two flags remember whether the
 * companions are active and whether the unit's effects are stopped, which keeps repeated calls
 * from redoing work.
 */
#include "outgame/party/UIPartyUnitModelRenderer.h"

#include "actors/character/Character.h"
#include "actors/character/CharacterEffectPlayer.h"
#include "actors/character/CharacterRenderer.h"
#include "engine/scene/SceneObject.h"

namespace Velk {
namespace {

void SetAlpha(const Handle<Character>& character, float alpha) {
    if (character && character->GetCharacterRenderer())
        character->GetCharacterRenderer()->SetTransparency(alpha);
}

void SetLocal(const Handle<Character>& character, const Vector3& position) {
    if (character)
        character->GetTransform()->SetLocalPosition(position);
}

} // namespace

VELK_REGISTER(UIPartyUnitModelRenderer) {}

void UIPartyUnitModelRenderer::Setup(const Handle<Character>& mountAndHuman, const Handle<Character>& leftOpmon,
                                     const Handle<Character>& rightOpmon, const Handle<SceneObject>& root) {
    m_Root = root;
    m_RootTransform = root ? root->GetTransform() : nullptr;
    m_MountAndHuman = mountAndHuman;
    m_LeftOpmon = leftOpmon;
    m_RightOpmon = rightOpmon;
    // Each model keeps its local pose, so it takes on the root's placement. Without a root the
    // models are still stored, under whatever parent they had.
    for (const Handle<Character>& model : {m_MountAndHuman, m_LeftOpmon, m_RightOpmon})
        if (model && m_RootTransform)
            model->GetTransform()->SetParent(m_RootTransform, KeepPose::Local);
}

void UIPartyUnitModelRenderer::SetTransparency(float unitAlpha, float opmonAlpha) {
    SetAlpha(m_MountAndHuman, unitAlpha);
    const Ptr<CharacterEffectPlayer> effects = m_MountAndHuman ? m_MountAndHuman->EffectPlayer() : nullptr;
    // The flag makes effects change only when the alpha crosses 0, so a fade may call this every
    // frame: 1, 0, 0, 0.5 stops them once and plays them once.
    if (effects && unitAlpha <= 0 && !m_IsEffectsPaused) {
        effects->StopAll();
        m_IsEffectsPaused = true;
    } else if (effects && unitAlpha > 0 && m_IsEffectsPaused) {
        effects->PlayAll();
        m_IsEffectsPaused = false;
    }
    SetAlpha(m_LeftOpmon, opmonAlpha);
    SetAlpha(m_RightOpmon, opmonAlpha);
}

void UIPartyUnitModelRenderer::SetActiveOpmons(bool active, bool force) {
    // Setup leaves the flag as it was, so companions stored later may differ from it; `force`
    // applies the state regardless.
    if (active == m_IsActiveOpmons && !force)
        return;
    for (const Handle<Character>& opmon : {m_LeftOpmon, m_RightOpmon})
        if (opmon)
            opmon->GetSceneObject()->SetActive(active);
    m_IsActiveOpmons = active;
}

void UIPartyUnitModelRenderer::SetScale(float scale) {
    if (m_MountAndHuman)
        m_MountAndHuman->GetTransform()->SetLocalScale({scale, scale, scale});
}

// Works on the current scale, so calls add up: a factor of 0.5 given twice leaves a quarter.
// SetScale, in contrast, replaces the rider's scale.
void UIPartyUnitModelRenderer::MultiplyOpmonScale(float factor) {
    for (const Handle<Character>& opmon : {m_LeftOpmon, m_RightOpmon})
        if (opmon)
            opmon->GetTransform()->SetLocalScale(opmon->GetTransform()->LocalScale() * factor);
}

void UIPartyUnitModelRenderer::SetLocalPosition(const Vector3& mountAndHuman, const Vector3& leftOpmon,
                                                const Vector3& rightOpmon) {
    SetLocal(m_MountAndHuman, mountAndHuman);
    SetLocal(m_LeftOpmon, leftOpmon);
    SetLocal(m_RightOpmon, rightOpmon);
}

void UIPartyUnitModelRenderer::PlaySequence(MotionKey key) {
    if (m_MountAndHuman)
        m_MountAndHuman->PlayAnimation(key, -1, 0, true, 0, nullptr, nullptr);
}

void UIPartyUnitModelRenderer::Destroy() {
    if (m_Root)
        Engine::Destroy(m_Root);
}

} // namespace Velk
