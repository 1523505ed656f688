/*
 * Shakes a transform by summing the offsets of all running shakes. Each shake is a tween that
 * writes its own entry, and the step after the frame adds the entries to a base position. That
 * base is either held from the start or read anew each frame.
 */
#include "presentation/camera/CameraShaker.h"

#include "engine/tween/Tweens.h"

namespace Velk {

namespace {

constexpr Vector3 DEFAULT_STRENGTH{0.4f, 0.4f, 0};

} // namespace

VELK_REGISTER(CameraShakeParameter) {
    VELK_FIELDS(duration, strength, vibrato, randomness);
}

VELK_REGISTER(CameraShaker) {}

void CameraShaker::ShakeCamera(bool isStopped, float duration, std::optional<Vector3> strength, int vibrato,
                               float randomness, bool isForce) {
    if (IsShaking() && !isForce)
        return;
    // A forced shake that joins a running one keeps the held base, because the transform's present
    // position already contains an offset.
    if (!IsShaking() || !isStopped)
        m_PreviousPosition.reset();
    if (isStopped && !m_PreviousPosition)
        m_PreviousPosition = GetTransform()->Position();

    if (m_Shakes.capacity() == 0)
        m_Shakes.reserve(SHAKES_AT_ONCE);
    const int id = ++m_LastShakeId;
    m_Shakes.push_back({.Id = id, .Strength = strength.value_or(DEFAULT_STRENGTH)});
    // The new entry counts too: a second default shake gets 0.4 + 0.4 = 0.8 on x and y, before the
    // clamp.
    Vector3 total;
    for (const Shake& running : m_Shakes)
        total += running.Strength;

    // Entries move when another is erased, so the tween finds its own by id rather than by index.
    const auto byId = [id](const Shake& shake) { return shake.Id == id; };
    Tweens::Shake(this, [] { return Vector3::Zero(); },
                  {this,
                   [this, byId](const Vector3& offset) {
                       if (const auto found = std::ranges::find_if(m_Shakes, byId); found != m_Shakes.end())
                           found->Offset = offset;
                   }},
                  Vector3::ClampMagnitude(total, MAX_STRENGTH), duration,
                  {.vibrato = vibrato, .randomness = randomness})
        ->SetId(this)
        ->OnKill({this, [this, byId] { std::erase_if(m_Shakes, byId); }});
}

// A held base survives this, and the next step puts the transform back on it.
void CameraShaker::ForceStop() {
    Tweens::Kill(this, /*complete=*/true);
    m_Shakes.clear();
}

void CameraShaker::AfterFrameStep() {
    if (!IsShaking() && !m_PreviousPosition)
        return;
    Vector3 position = m_PreviousPosition.value_or(GetTransform()->Position());
    for (const Shake& shake : m_Shakes)
        position += shake.Offset;
    GetTransform()->SetPosition(position);
    if (!IsShaking())
        m_PreviousPosition.reset();
}

} // namespace Velk
