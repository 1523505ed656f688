#pragma once

#include "engine/physics/Physics.h"

namespace Velk {

class Character;

/// The area around the current player in which characters push each other back. Once a frame it marks the
/// characters whose colliders, on the player and enemy layers and triggers included, lie inside it: at most LIMIT,
/// each once. Nothing is allocated per frame.
class PushbackEnableArea final : public Object {
public:
    static constexpr std::size_t LIMIT = 30;
    static constexpr std::size_t BUFFER_SIZE = 60;

    explicit PushbackEnableArea(float radius);

    float Radius() const { return m_Radius; }
    void SetCenter(Handle<Transform> center);
    bool HasCenter() const { return static_cast<bool>(m_Center); }
    /// Per frame, from the in-game manager. Without a current player the last marks stay.
    void Update();
    /// Unmarks every marked character.
    void Reset();
    const std::vector<Handle<Character>>& EnableList() const { return m_EnableList; }

private:
    /// A collider found in range and the character it belongs to.
    struct ColliderOwner {
        Handle<Collider> collider;
        Handle<Character> character;
    };

    /// Sets `owner`, a slot of this frame's findings, to the collider and its character: the last frame's finding moved
    /// over where it was found then, else the character looked up through the collider's hierarchy.
    void TakeOwner(const Handle<Collider>& collider, ColliderOwner& owner);
    /// Takes the marks of the listed characters off, leaving the list as it is.
    void Unmark();

    float m_Radius;
    Handle<Transform> m_Center;
    std::vector<Handle<Character>> m_EnableList;
    std::array<Handle<Collider>, BUFFER_SIZE> m_Buffer;
    // This frame's owners and the last frame's, which trade places each update.
    std::array<std::array<ColliderOwner, BUFFER_SIZE>, 2> m_Owners;
    std::array<std::size_t, 2> m_OwnerCounts{};
    std::size_t m_CurrentOwners = 0;
};

} // namespace Velk
