/*
 * Drives the particle systems of one pooled effect instance through its life: taken, placed,
 * played, followed each frame, and given back. Play, Stop, Pause and Resume act on every living
 * system, while the Setup methods decide whether the instance stands alone, hangs under a target
 * or follows it from outside. AfterFrameStep moves a following instance and notices when it has
 * finished or lost its target. Release then ends the current lease by raising m_Lease, resets the
 * instance for the pool and tells the listener.
 */
#include "presentation/effects/EffectHandler.h"

#include "engine/particles/ParticleSystem.h"
#include "presentation/effects/EffectManager.h"

#include <ranges>

namespace Velk {

VELK_REGISTER(EffectHandler) {}

EffectHandler* EffectLease::operator->() const {
    // Only a released instance is caught here; a destroyed one fails in the dereference of the
    // handle below.
    if (m_Handler && !*this)
        throw InvalidOperationException("The effect has gone back to its pool");
    return &*m_Handler;
}

// The return type is deduced, so this definition has to stay above the methods that use it.
auto EffectHandler::Systems() const {
    return std::views::filter(m_ParticleSystems, [](const Handle<ParticleSystem>& system) { return bool(system); });
}

void EffectHandler::WhenCreated() {
    m_ParticleSystems = GetComponentsInChildren<ParticleSystem>(Inactive::Include);
    // Leaving the pool must not start it.
    for (const auto& system : GetComponentsInChildren<ParticleSystem>())
        system->playOnEnable = false;
    m_CachedPosition = GetTransform()->Position();
    m_CachedRotation = GetTransform()->Rotation();
    m_CachedScale = GetTransform()->LocalScale();
    // Leaves emission off and the stop flag set, so Resume has no effect until the first Play.
    Stop();
}

void EffectHandler::WhenDisabled() {
    // One paused system is enough to skip the stop, which would otherwise resume or clear it and
    // lose the paused state.
    if (std::ranges::none_of(Systems(), &ParticleSystem::IsPaused))
        Stop(false, /*onDisable=*/true);
}

void EffectHandler::Play() {
    m_IsStopRequested = false;
    for (const auto& system : Systems()) {
        system->SetEmissionEnabled(true);
        system->Play(WithChildren::No);
    }
    OnPlayStart();
}

void EffectHandler::Stop(bool clear, bool onDisable) {
    for (const auto& system : Systems()) {
        // A paused system is set running first, so that its remaining particles can live out. The
        // calls leave out children because the list already holds the systems below this object.
        if (system->IsPaused())
            system->Play(WithChildren::No);
        // One that is still paused is inactive, so its particles could never run out.
        system->Stop(clear || system->IsPaused() ? ParticleStop::Clear : ParticleStop::LetLiveOut, WithChildren::No);
        // When the stop comes from disabling, the emission switch and the stop flag keep their
        // values, so it does not count as a requested stop.
        if (!onDisable)
            system->SetEmissionEnabled(false);
    }
    if (!onDisable)
        m_IsStopRequested = true;
}

void EffectHandler::Pause() {
    for (const auto& system : Systems())
        system->Pause(WithChildren::No);
}

void EffectHandler::Resume(bool simulate) {
    if (m_IsStopRequested)
        return;
    for (const auto& system : Systems()) {
        if (!system->IsPaused())
            continue;
        system->Play(WithChildren::No);
        if (simulate)
            system->Simulate(system->Time(), WithChildren::No);
    }
}

void EffectHandler::Simulate(float time) {
    for (const auto& system : Systems()) {
        system->Simulate(time, WithChildren::No);
        system->Play(WithChildren::No);
    }
}

bool EffectHandler::IsPlaying() const {
    return std::ranges::any_of(Systems(), [](const auto& system) { return system->IsPlaying() || system->IsPaused(); });
}

bool EffectHandler::IsEmitting() const {
    return std::ranges::any_of(Systems(),
                               [](const auto& system) { return system->IsEmitting() || system->IsPaused(); });
}

void EffectHandler::Setup(const Vector3& position) {
    GetTransform()->SetPosition(position);
}

void EffectHandler::Setup(const Vector3& position, const Quaternion& rotation) {
    GetTransform()->SetPositionAndRotation(position, rotation);
}

void EffectHandler::Setup(const Vector3& position, const Quaternion& rotation, const Vector3& scale) {
    Setup(position, rotation);
    GetTransform()->SetLocalScale(scale);
}

void EffectHandler::SetupTrackTransform(const Handle<Transform>& target, const Vector3& position,
                                        const Quaternion& rotation, const Vector3& scale) {
    GetTransform()->SetParent(target, KeepPose::Local);
    Setup(position, rotation, scale);
}

void EffectHandler::SetupSelectTrack(const Channels& channels, const Handle<Transform>& target, const Vector3& position,
                                     const Quaternion& rotation, const Vector3& scale) {
    // The whole record is replaced except isFollowNodeAngle, which carries over from before; only
    // SetupSelectTrackAll turns it on and only Clear turns it off.
    m_SelectTrackData = {.trackTransform = target,
                         .isTrackPos = channels.Position.Track,
                         .isTrackRot = channels.Rotation.Track,
                         .isTrackScale = channels.Scale.Track,
                         .isFollowNodeAngle = m_SelectTrackData.isFollowNodeAngle,
                         .correctionPosition = position,
                         .correctionRotation = rotation,
                         .correctionScale = scale};
    // With a target at x = 10, unscaled and turned half round the y axis, an offset of x = 1 gives
    // 11 in world terms and 9 in the target's frame. A frozen scale of 1.5 stays 1.5 under a
    // target scaled 2, while a free one becomes 3.
    Setup(channels.Position.IsInWorldTerms() ? target->Position() + position : target->TransformPoint(position),
          channels.Rotation.IsInWorldTerms() ? rotation : target->Rotation() * rotation,
          channels.Scale.IsInWorldTerms() ? scale : Vector3::Scale(scale, target->LocalScale()));
}

void EffectHandler::SetupSelectTrackAll(const Handle<Transform>& target, const Vector3& position,
                                        const Quaternion& rotation, const Vector3& scale) {
    constexpr Channel TRACKED{.Track = true};
    SetupSelectTrack({TRACKED, TRACKED, TRACKED}, target, position, rotation, scale);
    // Has to come after SetupSelectTrack, which keeps the old flag and has just placed the
    // instance along the world's axes. The second Setup corrects that to the target's frame, as
    // Follow will do from now on.
    m_SelectTrackData.isFollowNodeAngle = true;
    Setup(target->TransformPoint(position), target->Rotation() * rotation);
}

void EffectHandler::AfterFrameStep() {
    // A finished instance with IsAutoRelease off stays where it is and no longer follows.
    if (!IsPlaying()) {
        if (IsAutoRelease)
            Release();
    } else if (m_SelectTrackData.IsSelectTrack()) {
        // A lost target releases the instance even if IsAutoRelease is off, so an owner must
        // expect OnRelease at this point too.
        m_SelectTrackData.trackTransform ? Follow() : Release();
    }
}

void EffectHandler::Follow() {
    const SelectTrackData& track = m_SelectTrackData;
    const Transform& target = *track.trackTransform;
    Transform& own = *GetTransform();
    if (track.isTrackPos) {
        own.SetPosition(track.isTrackRot && track.isFollowNodeAngle ? target.TransformPoint(track.correctionPosition)
                                                                    : target.Position() + track.correctionPosition);
    }
    if (track.isTrackRot)
        own.SetRotation(target.Rotation() * track.correctionRotation);
    if (track.isTrackScale)
        own.SetLocalScale(Vector3::Scale(target.LocalScale(), track.correctionScale));
}

void EffectHandler::Release() {
    // Raised before anything else, so that existing leases already test false when the listener
    // runs. A lease taken at 0 is void once the count is 1, even if the instance is in use again.
    ++m_Lease;
    if (EffectManager::IsValid())
        ReturnToPool(EffectManager::I()->CachedTransform());
    // A listener may take this very instance again.
    OnPlayStart = nullptr;
    // Emptied before the call, so a callback that the next user adds during it is not wiped out
    // afterwards.
    std::exchange(OnRelease, nullptr)();
}

void EffectHandler::ReturnToPool(const Handle<Transform>& pool) {
    // Clears the particles but leaves the emission switch and the stop flag alone; the next Play
    // sets both.
    Stop(/*clear=*/true, /*onDisable=*/true);
    GetSceneObject()->SetActive(false);
    SetupTrackTransform(pool, m_CachedPosition, m_CachedRotation, m_CachedScale);
    // Also resets isFollowNodeAngle, which would otherwise reach the next user through
    // SetupSelectTrack.
    m_SelectTrackData.Clear();
    IsAutoRelease = true;
    m_IsIdle = true;
}

} // namespace Velk
