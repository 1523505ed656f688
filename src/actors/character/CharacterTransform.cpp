/*
 * Parents a character's models under its root and looks up named nodes in them, the main model
 * before the sub model. The state and height nodes are searched for on first use and then kept;
 * setting a model does not clear them, so the models belong in place before the first lookup.
 */
#include "actors/character/CharacterTransform.h"

#include "app/utility/hierarchy/TransformExtension.h"
#include "engine/math/Math.h"

namespace Velk {

void CharacterTransform::SetMain(const Handle<Transform>& main) {
    m_MainCharacter = main;
    if (main && m_Root)
        main->SetParent(m_Root, KeepPose::Local);
}

void CharacterTransform::SetSub(const Handle<Transform>& sub, std::string_view attachNodeName) {
    m_SubCharacter = sub;
    if (!sub)
        return;
    Handle<Transform> parent;
    // Needs the main model to be set already; otherwise the sub model goes under the root.
    if (!attachNodeName.empty() && m_MainCharacter)
        parent = TransformExtension::FindChildByName(m_MainCharacter, attachNodeName);
    sub->SetParent(parent ? parent : m_Root, KeepPose::Local);
}

void CharacterTransform::AddAttachmentObjects(const Handle<SceneObject>& attachment) {
    m_AttachmentObjects.push_back(attachment);
    m_HasAttachment = true;
}

Handle<Transform> CharacterTransform::Find(std::string_view name) const {
    if (m_MainCharacter)
        if (Handle<Transform> found = TransformExtension::FindChildByName(m_MainCharacter, name))
            return found;
    return FindSub(name);
}

Handle<Transform> CharacterTransform::FindSub(std::string_view name) const {
    return m_SubCharacter ? TransformExtension::FindChildByName(m_SubCharacter, name) : nullptr;
}

const Handle<Transform>& CharacterTransform::State00() const {
    if (!m_State00) {
        m_State00 = Find(STATE_00);
        m_HasState00 = static_cast<bool>(m_State00);
        if (!m_State00)
            m_State00 = m_Root;
    }
    return m_State00;
}

bool CharacterTransform::HasStatusUINode() const {
    // Called for its side effect: it runs the search that fills the flag.
    State00();
    return m_HasState00;
}

Handle<Transform> CharacterTransform::State01() const {
    // A missing node is not remembered, so each call searches again until one is found.
    if (!m_State01)
        m_State01 = Find(STATE_01);
    return m_State01;
}

Handle<Transform> CharacterTransform::Height() const {
    if (!m_Height)
        m_Height = Find(HEIGHT_NODE);
    return m_Height;
}

Vector3 CharacterTransform::StatusUIPosition() const {
    const Transform* state = State00().Get();
    return (state ? state->Position() : Vector3()) + m_StatusUIOffset;
}

void CharacterTransform::UpdateAttachmentObjects(const Handle<Animator>&) {
    for (const Handle<SceneObject>& attachment : m_AttachmentObjects) {
        if (!attachment)
            continue;
        // Only the x scale is read, so an animation hides an attachment by moving x away from 1.
        const bool active = Math::Approximately(attachment->GetTransform()->LocalScale().x, 1);
        if (attachment->IsActiveSelf() != active)
            attachment->SetActive(active);
    }
}

void CharacterTransform::Release() {
    m_AttachmentObjects.clear();
}

} // namespace Velk
