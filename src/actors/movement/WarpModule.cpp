/*
 * Takes a character to a set point, in one controller move or along a curve while gravity,
 * push-back and the renderer are off. The event attaches the module once, then hands it the curve
 * and starts it. For a curved warp, MoveToAnimationCurve does the moving and its onFinished leads
 * to EndWarp, which covers the remaining distance and switches the module off. OnDeactive then
 * stops the curve and restores the character, so a warp that is aborted takes the same way out as
 * one that finishes.
 */
#include "actors/movement/WarpModule.h"

#include "actors/character/Character.h"
#include "actors/character/CharacterRenderer.h"
#include "actors/character/OptionalModule.h"
#include "actors/movement/CharacterPhysics.h"
#include "actors/movement/Pushback.h"
#include "actors/movement/RootMotion.h"
#include "engine/physics/CharacterController.h"
#include "engine/scene/SceneObject.h"
#include "ingame/LayerDefine.h"

namespace Velk {

VELK_REGISTER(WarpEvent) {}

namespace {

void MoveController(Character& character, const Vector3& displacement) {
    if (const Handle<Engine::CharacterController> controller = character.GetCharacterController())
        controller->Move(displacement);
}

} // namespace

void WarpModule::OnAttach(Character& character) {
    m_Character = Handle<Character>(&character);
}

void WarpModule::StartWarp() {
    if (!m_Character)
        return;
    m_MoveVec = m_Setting.Point - m_Character->Component::GetTransform()->Position();
    // The curve move applies its vector in the character's own frame. Facing world forward makes
    // that frame match the world axes, so the world offset in m_MoveVec can be passed on as it is.
    m_Character->LookDirection(Vector3::Forward(), true);
    if (m_Setting.Immediate) {
        MoveController(*m_Character, m_MoveVec);
        OnWarpEnd(true);
        return;
    }
    m_Character->GetMoveToAnimationCurve()->Start(m_MoveVec, m_Curve, m_Setting.Time, false);
    // Start moves nothing by itself: the curve can finish only on a later sequence step, by which
    // time OnActive has subscribed to onFinished, even with a warp time of 0.
    SetActive(true);
}

void WarpModule::EndWarp() {
    if (!IsActive() || !m_Character)
        return;
    // Done before the switch-off, while the character is still on the layer that the warp gave it.
    MoveController(*m_Character, m_Setting.Point - m_Character->Component::GetTransform()->Position());
    SetActive(false);
}

void WarpModule::OnActive() {
    if (!m_Character)
        return;
    m_OnFinished = m_Character->GetMoveToAnimationCurve()->onFinished.Subscribe(this, &WarpModule::EndWarp);
    const Ptr<CharacterPhysics>& physics = m_Character->Physics();
    m_PrevEnableReceivePushback = physics->enableReceivePushback;
    physics->enableGravity = false;
    physics->SetEnablePushback(false);
    physics->enableReceivePushback = false;
    physics->SetEnablePushbackCapsule(false);
    if (m_Setting.IgnoreGroundHit)
        m_Character->GetSceneObject()->SetLayer(LayerDefine::IgnoreAllCollider);
    if (const Ptr<CharacterRenderer> renderer = m_Character->GetCharacterRenderer())
        renderer->SetVisible(false);
}

void WarpModule::OnDeactive() {
    // Dropped before End below, which invokes onFinished and would otherwise call EndWarp from
    // within the switch-off.
    m_OnFinished = {};
    // An aborted motion ends the warp before its curve does: the curve must not carry the character on past the point.
    if (m_Character)
        m_Character->GetMoveToAnimationCurve()->End();
    OnWarpEnd(false);
}

void WarpModule::OnWarpEnd(bool immediate) {
    if (!m_Character)
        return;
    // An immediate warp never went through OnActive, so m_PrevEnableReceivePushback holds nothing
    // saved for it.
    if (!immediate) {
        const Ptr<CharacterPhysics>& physics = m_Character->Physics();
        physics->enableGravity = true;
        physics->SetEnablePushback(true);
        physics->enableReceivePushback = m_PrevEnableReceivePushback;
        physics->SetEnablePushbackCapsule(true);
        if (m_Setting.IgnoreGroundHit)
            m_Character->GetSceneObject()->SetLayer(
                m_Character->GroupType() == CharacterGroup::Enemy ? LayerDefine::Enemy : LayerDefine::Player);
        if (const Ptr<CharacterRenderer> renderer = m_Character->GetCharacterRenderer())
            renderer->SetVisible(true);
    }
    m_Character->LoopEnd();
}

namespace {

/// The warp module in the character's optional slot, where the AI's warp nodes leave their destination.
Ptr<WarpModule> WarpOf(const Handle<Character>& character) {
    return character ? character->Optional().Warp.Module() : nullptr;
}

} // namespace

void WarpEvent::Initalize() {
    const Ptr<SequenceEventModuleContainer> modules = Modules();
    // A module already in the slot is kept, together with the destination it holds.
    if (modules && !WarpOf(GetCharacter()))
        modules->AttachWarp(Make<WarpModule>());
}

void WarpEvent::Begin() {
    const Ptr<WarpModule> warp = WarpOf(GetCharacter());
    if (!warp || warp->IsActive())
        return;
    warp->SetWarpMoveCurveSetting(m_MoveRate.Curve);
    warp->StartWarp();
}

void WarpEvent::Abort() {
    if (const Ptr<WarpModule> warp = WarpOf(GetCharacter()))
        warp->EndWarp();
}

} // namespace Velk
