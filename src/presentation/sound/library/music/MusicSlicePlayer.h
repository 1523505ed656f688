#pragma once

#include "engine/audio/AudioSource.h"

namespace Nivora::Sound {

/// Plays one slice of a piece and hands over to another at a marker, without a gap. A slice that does not loop hands
/// over by itself; one that loops waits to be asked.
class MusicSlicePlayer : public Component {
public:
    VELK_MEMBER_ENUM(Phases, IDLE = 0, PLAY = 1, WAIT = 2, FINISH = 3);

    struct Marker {
        uint32_t Sample = 0;
        /// None ends the music here.
        Handle<MusicSlicePlayer> nextPlayer;
    };

    void Play(double playDSPTime);
    /// Hands over at the next marker. A finished slice passes the request on to the one that followed it.
    void TakeOver();
    void Cancel();
    void CancelSelfSuspend() { selfTakeOverCoroutine.Stop(); }
    /// Seconds to the next marker, or 0 when none lies ahead.
    double GetDeltaTime4Transition() const;
    Phases Phase() const { return phase; }

    /// In ascending order.
    std::vector<Marker> switchMarkers;
    Handle<AudioSource> audioSource;
    bool DoesTakeOverSelf = false;

protected:
    void WhenCreated() override;

private:
    std::optional<Marker> NextMarker() const;
    void HandOver(const Marker& marker);
    Routine TakeOverAfter(double seconds);
    Routine FinishAfter(double seconds);

    Phases phase = Phases::IDLE;
    RoutineHandle selfTakeOverCoroutine;
    Handle<MusicSlicePlayer> nextPlayer;
    RoutineHandle waitCoroutine;
};

} // namespace Nivora::Sound
