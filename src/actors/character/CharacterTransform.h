#pragma once

#include "engine/core/Recycled.h"
#include "engine/scene/Transform.h"

namespace Engine {
class Animator;
}

namespace Velk {

/// The map of a character's hierarchy: its root, its main model and a rider's model, named nodes found by name
/// and cached, attachment objects and the root's movement in the last frame.
/// Aligned to a line, which holds the root and the root's movement that each frame updates.
class alignas(64) CharacterTransform : public Object, public Recycled {
public:
    static constexpr const char* STATE_00 = "c_state_00";
    static constexpr const char* STATE_01 = "c_state_01";
    static constexpr const char* STATE_02 = "c_state_02";
    static constexpr const char* RIGHT_HAND_NODE = "c_weapon_r";
    static constexpr const char* LEFT_HAND_NODE = "c_weapon_l";
    static constexpr const char* OLD_RIGHT_HAND_NODE = "c_rest_weapon_r";
    static constexpr const char* OLD_LEFT_HAND_NODE = "c_rest_weapon_l";
    static constexpr const char* MOUNT_NODE = "c_rest_mm_p";
    static constexpr const char* HEIGHT_NODE = "c_height";

    void SetRoot(Handle<Transform> root) { m_Root = std::move(root); }
    /// Parents the model under the root, keeping its local pose.
    void SetMain(const Handle<Transform>& main);
    /// Parents the model under that node of the main model, or under the root when the name is empty or missing.
    void SetSub(const Handle<Transform>& sub, std::string_view attachNodeName);
    void SetStatusUIOffset(const Vector3& offset) { m_StatusUIOffset = offset; }
    void AddAttachmentObjects(const Handle<SceneObject>& attachment);

    /// Under the main model, else under the sub model; none when missing.
    Handle<Transform> Find(std::string_view name) const;
    /// In the sub model only; none without one.
    Handle<Transform> FindSub(std::string_view name) const;
    Handle<Transform> Find(std::string_view name, bool isSub) const { return isSub ? FindSub(name) : Find(name); }
    /// The state node, or the root when the model has none.
    const Handle<Transform>& State00() const;
    bool HasStatusUINode() const;
    Handle<Transform> State01() const;
    /// The model node "c_height"; none without one.
    Handle<Transform> Height() const;
    Vector3 StatusUIPosition() const;

    const Handle<Transform>& Root() const { return m_Root; }
    const Handle<Transform>& MainCharacter() const { return m_MainCharacter; }
    const Handle<Transform>& SubCharacter() const { return m_SubCharacter; }
    bool HasAttachment() const { return m_HasAttachment; }
    /// The root's movement between the last two frame updates, or what was last written since the last update.
    /// Worked out when read, from where the root stood at each update: most frames nobody reads it.
    Vector3 DeltaPosition() const { return m_IsDeltaWritten ? m_WrittenDelta : m_Position - m_PrevPosition; }
    /// Holds until the next update, which measures the root's movement from where it stood at the last one.
    void SetDeltaPosition(const Vector3& delta) {
        m_WrittenDelta = delta;
        m_IsDeltaWritten = true;
    }

    /// Each attachment is active exactly while the animation leaves its scale at 1.
    void UpdateAttachmentObjects(const Handle<Animator>& animator);
    /// Whether an update only copies where the root stands: it has none, or the root's placement is worked out.
    bool UpdatesWithoutResolving() const { return !m_Root || m_Root->IsPlaced(); }
    /// Notes where the root stands, for the movement since the last update. In place, and only a note: every
    /// character's frame step asks for it.
    void Update() {
        if (!m_Root)
            return;
        const Vector3 position = m_Root->Position();
        m_PrevPosition = m_Position;
        m_Position = position;
        m_IsDeltaWritten = false;
    }
    /// Drops what it created.
    void Release();

private:
    // First, so that it takes the room the object leaves at its end, and the root and where it stood at the last two
    // updates fill the rest of the first line.
    bool m_IsDeltaWritten = false;
    Handle<Transform> m_Root;
    Vector3 m_Position;
    Vector3 m_PrevPosition;
    Vector3 m_WrittenDelta;
    Handle<Transform> m_MainCharacter;
    Handle<Transform> m_SubCharacter;
    // Found on first reading.
    mutable Handle<Transform> m_State00;
    mutable bool m_HasState00 = false;
    mutable Handle<Transform> m_State01;
    mutable Handle<Transform> m_Height;
    Vector3 m_StatusUIOffset;
    std::vector<Handle<SceneObject>> m_AttachmentObjects;
    bool m_HasAttachment = false;
};

} // namespace Velk
