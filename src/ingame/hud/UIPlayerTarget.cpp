/*
 * Places a ring on the ground under whatever the followed character targets and sizes it to that
 * target. The targeting events switch the ring on and off, while AfterFrameStep moves it and also
 * switches it off when the target is lost. Hide and Show go through a stacker that is paused while
 * the ring is off, and they act on the renderer, not on the object. Register must come before any
 * ring can appear.
 */
#include "ingame/hud/UIPlayerTarget.h"

#include "actors/character/Character.h"
#include "actors/character/CharacterRenderer.h"
#include "actors/character/OptionalModule.h"
#include "actors/targeting/ITargetable.h"
#include "actors/targeting/Targeting.h"
#include "actors/targeting/TargetingSelector.h"
#include "engine/render/Mesh.h"
#include "engine/render/Shapes.h"
#include "engine/render/renderers/MeshRenderer.h"
#include "engine/scene/Instantiate.h"
#include "engine/scene/Transform.h"
#include "ingame/flow/InGameManager.h"
#include "presentation/graphics/GlobalGraphicsConfig.h"
#include "presentation/graphics/GraphicsManager.h"

namespace Velk {

VELK_REGISTER(UIPlayerTarget) {
    VELK_FIELDS(m_TargetMarkerPrefab);
}

namespace {

/// A flat band of unit outer radius facing up, for a template that brings no mesh of its own. The profile runs
/// inwards so that the lathe turns the band's face to the sky.
const Ptr<Mesh>& RingMesh() {
    // Built on first use and shared by every marker that lacks a mesh. The band covers the outer
    // 0.18 of the radius.
    static const Ptr<Mesh> ring = [] {
        const Vector2 profile[] = {{1, 0}, {0.82f, 0}};
        return Make<Mesh>(Shapes::Lathe(profile, 48));
    }();
    return ring;
}

} // namespace

void UIPlayerTarget::WhenCreated() {
    if (!m_TargetMarkerPrefab)
        return;
    // The marker hangs under the game manager where there is one, not under this component. That
    // is why SetMarkerActive has to switch it separately and WhenDestroyed has to destroy it.
    const Handle<Transform> parent = InGameManager::IsValid() ? InGameManager::I()->GetTransform() : nullptr;
    m_TargetMarkerObj = Instantiate(m_TargetMarkerPrefab, parent);
    m_TargetMarkerObj->SetActive(true);
    m_MeshRenderer = m_TargetMarkerObj->GetComponent<MeshRenderer>();
    if (m_MeshRenderer && !m_MeshRenderer->mesh)
        m_MeshRenderer->mesh = RingMesh();
    const Ptr<GlobalGraphicsConfig> config =
        GraphicsManager::IsValid() ? GraphicsManager::I()->GlobalConfig() : nullptr;
    // Without a graphics manager or a config, the colour comes from a default-constructed config.
    if (m_MeshRenderer && m_MeshRenderer->GetMaterial())
        m_MeshRenderer->GetMaterial()->SetMainColor(config ? config->inTargetRangeColor
                                                           : GlobalGraphicsConfig().inTargetRangeColor);
    SetMarkerActive(false);
}

void UIPlayerTarget::WhenDestroyed() {
    Unregister();
    if (m_TargetMarkerObj)
        Destroy(m_TargetMarkerObj);
}

// ---- Following a character ----

void UIPlayerTarget::Register(const Handle<Character>& character) {
    // Leaving the old character first keeps its target events from switching a ring that now
    // belongs to another.
    Unregister();
    if (!character)
        return;
    m_Character = character;
    if (const Ptr<Targeting>& targeting = character->GetTargeting()) {
        // This event is the one place that turns the marker on; AfterFrameStep can only turn it
        // off.
        targeting->onSetObjectTarget.Add(this, [this] { SetMarkerActive(true); });
        targeting->onUnsetObjectTarget.Add(this, [this] { SetMarkerActive(false); });
    }
    // Kept for targets that are not characters, whose radius AfterFrameStep asks of the selector.
    m_TargetingSelector = character->Optional().TargetingSelector.Module();
}

void UIPlayerTarget::Unregister() {
    if (m_Character)
        if (const Ptr<Targeting>& targeting = m_Character->GetTargeting()) {
            targeting->onSetObjectTarget.RemoveAll(this);
            targeting->onUnsetObjectTarget.RemoveAll(this);
        }
    m_Character = nullptr;
    m_TargetingSelector = nullptr;
}

// ---- On and off, hidden and shown ----

void UIPlayerTarget::SetMarkerActive(bool active) {
    // This object's own active flag is the state. Returning when nothing changes means that the
    // stacker is resumed or paused once for each real change.
    if (GetSceneObject()->IsActiveSelf() == active)
        return;
    GetSceneObject()->SetActive(active);
    if (m_TargetMarkerObj)
        m_TargetMarkerObj->SetActive(active);
    if (active)
        m_PauserActionStacker.Resume();
    else
        m_PauserActionStacker.Pause();
}

void UIPlayerTarget::Hide() {
    m_PauserActionStacker.Execute({this, &UIPlayerTarget::HideMarker});
}

void UIPlayerTarget::Show() {
    m_PauserActionStacker.Execute({this, &UIPlayerTarget::ShowMarker});
}

void UIPlayerTarget::HideMarker() {
    // Disabling the renderer leaves the object active, so the ring's position stays up to date
    // while hidden. The flag stops AfterFrameStep from enabling the renderer again.
    if (m_MeshRenderer)
        m_MeshRenderer->SetEnabled(false);
    m_IsHide = true;
}

void UIPlayerTarget::ShowMarker() {
    if (m_MeshRenderer)
        m_MeshRenderer->SetEnabled(true);
    m_IsHide = false;
}

void UIPlayerTarget::AfterFrameStep() {
    const Ptr<Targeting> targeting = m_Character ? m_Character->GetTargeting() : nullptr;
    if (!targeting || !targeting->HasTarget()) {
        SetMarkerActive(false);
        return;
    }
    Vector3 position;
    float radius = 0;
    if (const Handle<Character> target = targeting->TargetCharacter()) {
        const Ptr<CharacterRenderer>& renderer = target->GetCharacterRenderer();
        // An invisible target hides the ring without touching m_IsHide, so the ring returns by
        // itself once the target can be seen, unless Hide was called.
        if (renderer && !renderer->IsVisible()) {
            if (m_MeshRenderer)
                m_MeshRenderer->SetEnabled(false);
            return;
        }
        position = target->GetPosition();
        radius = target->GetTargetUIRadius();
    } else {
        position = targeting->TargetPoint();
        // A target that is not a character gives a point but no radius of its own. If the selector
        // has no current target either, the radius is 0 and the ring shrinks to nothing.
        const ITargetable* cached = m_TargetingSelector ? m_TargetingSelector->CurrentTarget() : nullptr;
        radius = cached ? cached->GetTargetUIRadius() : 0;
    }
    if (!m_IsHide && m_MeshRenderer && !m_MeshRenderer->IsEnabled())
        m_MeshRenderer->SetEnabled(true);
    if (!m_TargetMarkerObj)
        return;
    // The target's own height is replaced by that of the ground below it, so the ring stays down
    // when the target is in the air. Over ground at 2 it lies at 2.15.
    const float ground = InGameManager::GetGroundHeight(position);
    m_TargetMarkerObj->GetTransform()->SetPosition({position.x, ground + HEIGHT_OFFSET, position.z});
    // A radius of 0.4 gives a scale of 1.3.
    const float scale = radius * SCALE_OFFSET;
    m_TargetMarkerObj->GetTransform()->SetLocalScale({scale, scale, scale});
}

} // namespace Velk
