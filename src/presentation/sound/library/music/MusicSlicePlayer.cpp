/*
 * Chains slices on the audio clock: one slice's end and the next one's start are scheduled for the
 * same clock time, so the join does not depend on frame timing. `TakeOver` finds the slice in
 * charge, and `HandOver` ends it at its next marker, starts the follower and leaves a routine to
 * mark the slice finished.
 */
#include "presentation/sound/library/music/MusicSlicePlayer.h"

#include "engine/audio/Audio.h"
#include "engine/core/Log.h"

namespace Nivora::Sound {

/// How long after its start a slice plans its own hand-over, in seconds.
constexpr double SELF_TAKE_OVER_MARGIN = 0.017;

VELK_REGISTER(MusicSlicePlayer::Marker) {
    VELK_FIELDS(Sample, nextPlayer);
}

VELK_REGISTER(MusicSlicePlayer) {
    VELK_FIELDS(switchMarkers, audioSource);
}

void MusicSlicePlayer::WhenCreated() {
    if (!audioSource)
        audioSource = GetSceneObject()->GetOrAddComponent<AudioSource>();
    // Read once, so a later change to the source's looping does not alter who asks for the
    // hand-over.
    DoesTakeOverSelf = !audioSource->IsLooping();
}

void MusicSlicePlayer::Play(double playDSPTime) {
    nextPlayer = nullptr;
    audioSource->PlayScheduled(playDSPTime);
    phase = Phases::PLAY;
    // A start 2 s ahead gives a wait of 2.017 s, so the hand-over is planned after the slice has
    // begun.
    if (DoesTakeOverSelf)
        selfTakeOverCoroutine = StartRoutine(TakeOverAfter(playDSPTime - Audio::Time() + SELF_TAKE_OVER_MARGIN));
}

void MusicSlicePlayer::TakeOver() {
    // Finished slices may point at one another in a ring.
    std::unordered_set<Handle<MusicSlicePlayer>> asked;
    // With A finished and B playing, a request to A moves on to B. A slice without a marker ahead
    // ends the search.
    for (Handle<MusicSlicePlayer> slice = this; asked.insert(slice).second; slice = slice->nextPlayer) {
        EngineLog::Info("slice: take over.");
        const std::optional<Marker> marker = slice->NextMarker();
        if (!marker)
            return;
        if (slice->phase != Phases::FINISH || !slice->nextPlayer) {
            slice->HandOver(*marker);
            return;
        }
    }
}

void MusicSlicePlayer::HandOver(const Marker& marker) {
    const double wait = GetDeltaTime4Transition();
    const double endTime = Audio::Time() + wait;
    audioSource->SetScheduledEnd(endTime);
    nextPlayer = marker.nextPlayer;
    if (nextPlayer)
        nextPlayer->Play(endTime);
    // A repeated request replaces the pending finish routine, so only the latest wait sets the
    // phase.
    waitCoroutine.Stop();
    waitCoroutine = StartRoutine(FinishAfter(wait));
}

// Stops this slice only; a follower that `HandOver` has already scheduled keeps its start.
void MusicSlicePlayer::Cancel() {
    audioSource->Stop();
    phase = Phases::IDLE;
    CancelSelfSuspend();
    waitCoroutine.Stop();
}

// Markers count samples of the clip, whatever the rate of the output.
double MusicSlicePlayer::GetDeltaTime4Transition() const {
    const std::optional<Marker> marker = NextMarker();
    if (!marker || !audioSource->Clip())
        return 0;
    // A marker at sample 96000, a position of 48000 and a 48000 Hz clip give 1 s.
    return (static_cast<double>(marker->Sample) - audioSource->SamplePosition()) / audioSource->Clip()->SampleRate();
}

std::optional<MusicSlicePlayer::Marker> MusicSlicePlayer::NextMarker() const {
    for (const Marker& marker : switchMarkers) {
        // A marker exactly at the position counts as past. Widening keeps the comparison signed.
        if (int64_t{marker.Sample} > audioSource->SamplePosition())
            return marker;
    }
    return std::nullopt;
}

Routine MusicSlicePlayer::TakeOverAfter(double seconds) {
    co_await WaitRealSeconds(static_cast<float>(seconds));
    TakeOver();
}

Routine MusicSlicePlayer::FinishAfter(double seconds) {
    co_await WaitRealSeconds(static_cast<float>(seconds));
    phase = Phases::FINISH;
}

} // namespace Nivora::Sound
