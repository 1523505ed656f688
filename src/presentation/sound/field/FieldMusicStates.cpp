/*
 * Implements the states that FieldMusicPlayer stacks: a timed silence, a single piece, a piece
 * that ends at a transition, and progressive music. Load obtains a player, and Play, Stop and
 * Suspend pass on to it while recording whether the state should be heard. OnUpdate uses that flag
 * to start music again that has ended or has only just arrived. A state without a player accepts
 * the same calls and stays silent.
 */
#include "presentation/sound/field/FieldMusicStates.h"

#include "engine/core/Clock.h"
#include "presentation/sound/SoundManager.h"
#include "presentation/sound/library/music/ProgressiveMusicPlayer.h"

namespace Velk {

/// A start that is due sooner than this, in seconds, is not worth scheduling.
constexpr double SHORTEST_SCHEDULED_DELAY = 0.05;

void FieldMusicStatePadding::OnUpdate() {
    // Runs down in each update, even while the padding is not on the stack, so PushPadding passes
    // a duration with every push.
    m_PaddingDuration -= Clock::DeltaTime();
}

void FieldMusicSimplePlayerState::Load(int32_t bgmId) {
    if (bgmId == m_BgmId)
        return;
    m_BgmId = bgmId;
    // Lets go of the previous player before m_Player is overwritten. Release leaves m_BgmId as
    // just set.
    Release(false);
    m_Player = SoundManager::I()->GenerateMusicPlayer(bgmId);
    if (!m_Player)
        return;
    m_Player->GetTransform()->SetParent(RootTransform);
    m_Player->Prepare();
}

void FieldMusicSimplePlayerState::Play(double delay) {
    m_IsActive = true;
    if (!m_Player)
        return;
    // A suspended piece resumes at once, whatever the delay.
    if (m_Player->IsPlayed && m_Player->IsPausing)
        m_Player->Resume(false);
    else if (delay < SHORTEST_SCHEDULED_DELAY)
        m_Player->Play(0, true);
    else
        m_Player->PlayScheduled(Audio::Time() + delay);
}

double FieldMusicSimplePlayerState::Stop() {
    Fadeout(0);
    return 0;
}

void FieldMusicSimplePlayerState::Fadeout(float fadeout) {
    m_IsActive = false;
    if (m_Player)
        m_Player->Stop(fadeout, false, false);
}

void FieldMusicSimplePlayerState::Suspend() {
    m_IsActive = false;
    if (m_Player)
        m_Player->Suspend(false);
}

void FieldMusicSimplePlayerState::Release(bool immediate) {
    m_IsActive = false;
    // The member is cleared first, so later calls find no player. One without a clip has nothing
    // to stop and is released directly.
    const Handle<Sound::MusicPlayer> player = std::exchange(m_Player, nullptr);
    if (player && player->HasClip())
        player->Stop(immediate, true);
    else if (player)
        player->Release();
}

void FieldMusicSimplePlayerState::OnUpdate() {
    // Repeats a piece that has run out. Stop, Fadeout and Suspend clear m_IsActive, which keeps it
    // from starting again here.
    if (m_Player && m_IsActive && !m_Player->IsPlaying() && !m_Player->IsPausing)
        m_Player->Play(0, true);
}

double FieldMusicConnectivePlayerState::Stop() {
    m_IsActive = false;
    if (!m_Player)
        return 0;
    // The same delay stops this piece and goes back to ExitState, which hands it to the state
    // below. With 1.5, a simple piece below is scheduled 1.5 seconds from now, as this one ends.
    const double delay = m_Player->GetDeltaMinusTransition();
    m_Player->StopDelay(static_cast<float>(delay), static_cast<float>(delay), false, false);
    return delay;
}

void FieldMusicStateProgressive::Load(int32_t bgmId) {
    if (bgmId == m_BgmId)
        return;
    m_BgmId = bgmId;
    Release(false);
    const auto loading = SoundManager::I()->LoadProgressivePlayer(bgmId);
    if (!loading)
        return;

    // Not tied to an owner: a player that arrives after this state has gone still has to be destroyed.
    loading->ObserveSuccess([self = Weak<FieldMusicStateProgressive>(this),
                             number = m_LoadNumber](const Handle<Sound::ProgressiveMusicPlayer>& player) {
        // Release raises m_LoadNumber, so a player from an outdated load is recognised. If Load(1)
        // captured 4 and Load(2) then captured 5, the first player finds 4 unequal to 5 and is
        // stopped instead of replacing the second.
        if (self && self->m_LoadNumber == number)
            self->m_MusicPlayer = player;
        else
            player->Stop(true, true);
    });
}

void FieldMusicStateProgressive::Play(double) {
    // Set even while the player is still loading, so that OnUpdate starts it once it arrives. The
    // delay is ignored here.
    m_IsActive = true;
    if (m_MusicPlayer)
        m_MusicPlayer->Play();
}

double FieldMusicStateProgressive::Stop() {
    Fadeout(0);
    return 0;
}

void FieldMusicStateProgressive::Fadeout(float fadeout) {
    m_IsActive = false;
    if (m_MusicPlayer)
        m_MusicPlayer->Stop(fadeout, false, false);
}

void FieldMusicStateProgressive::Suspend() {
    m_IsActive = false;
    if (m_MusicPlayer)
        m_MusicPlayer->Suspend();
}

void FieldMusicStateProgressive::SetParam(std::string_view, float paramValue) {
    // A stopped piece would otherwise start its next layer all by itself.
    if (m_MusicPlayer && m_IsActive)
        m_MusicPlayer->OnProgressChange(paramValue);
}

void FieldMusicStateProgressive::Release(bool immediate) {
    m_IsActive = false;
    // Also disowns a load still under way, whose player would otherwise be taken in after the
    // release.
    ++m_LoadNumber;
    if (const Handle<Sound::ProgressiveMusicPlayer> player = std::exchange(m_MusicPlayer, nullptr))
        player->Stop(true, immediate);
}

void FieldMusicStateProgressive::OnUpdate() {
    if (!m_MusicPlayer)
        return;
    // Runs for an inactive piece as well; only the restart below depends on m_IsActive.
    m_MusicPlayer->DoUpdate();
    if (m_IsActive && !m_MusicPlayer->IsPlaying())
        m_MusicPlayer->Play();
}

} // namespace Velk
