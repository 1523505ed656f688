#pragma once

#include "engine/math/Vector3.h"
#include "engine/scene/Component.h"
#include "presentation/facial/FacialModules.h"

namespace Velk {

class Character;

/// A character that near-character look-at may look at: its head, or a node at an offset from one of its nodes.
/// It is in the character manager's list from its initialisation until it is destroyed.
class LookAtCharacterTarget final : public Component, public IHasLookAtNode {
public:
    static constexpr const char* LOOK_AT_NODE_NAME = "j_head";

    /// A townsperson (`isNpc`) joins the group `Npc`.
    void Initialize(const Handle<Velk::Character>& character, bool isNpc);
    /// Looks at an anchor at the offset from the target node, or from the character's root.
    void Initialize(const Handle<Velk::Character>& character, const Vector3& offset,
                    const Handle<Transform>& targetNode);

    Handle<Transform> GetLookAtNode() const override { return m_LookAtNode; }
    const Handle<Velk::Character>& Character() const { return m_Character; }

protected:
    void WhenDestroyed() override;

private:
    VELK_REFLECT(LookAtCharacterTarget);
    void Register();
    void DropAnchor();

    Handle<Velk::Character> m_Character;
    Handle<Transform> m_LookAtNode;
    Handle<SceneObject> m_TemporalyNode;
    bool m_IsRegistered = false;
};

/// A plain object to look at: its own transform.
class LookAtTransformTarget final : public Component, public IHasLookAtNode {
public:
    void Setup() { m_LookAtNode = GetTransform(); }
    void DestroyThis();
    Handle<Transform> GetLookAtNode() const override { return m_LookAtNode ? m_LookAtNode : GetTransform(); }

protected:
    void WhenCreated() override { Setup(); }

private:
    VELK_REFLECT(LookAtTransformTarget);
    Handle<Transform> m_LookAtNode;
};

} // namespace Velk
