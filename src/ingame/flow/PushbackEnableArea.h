#pragma once

namespace Velk {

/// The area around the current player in which characters push each other back. Characters of the player and enemy
/// layers inside it, triggers included, have push-back on; the others have it off.
class PushbackEnableArea final : public Object {
public:
    explicit PushbackEnableArea(float radius) : m_Radius(radius) {}

    float Radius() const { return m_Radius; }
    /// Per frame, from the in-game manager.
    void Update();

private:
    float m_Radius;
};

} // namespace Velk
