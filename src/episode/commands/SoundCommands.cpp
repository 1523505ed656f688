/*
 * Turns episode commands into calls on the sound manager: effects, voices, mixer scenes, field
 * music states and the episode's own music. Voice and event music are fetched in the load step,
 * used in execute and given back in exit; the other commands act on the manager at once and keep
 * nothing. Where a skip must leave the same sound state behind as a normal run, DoComplete repeats
 * the work through the same helper.
 */
#include "episode/commands/SoundCommands.h"

#include "presentation/sound/SoundDef.h"
#include "presentation/sound/SoundHolder.h"
#include "presentation/sound/SoundManager.h"
#include "presentation/sound/field/FieldMusicPlayer.h"

namespace Velk {

VELK_REGISTER(PlaySoundEpisodeCommand) {
    VELK_FIELDS(SoundId);
}
VELK_REGISTER(PlayVoiceEpisodeCommand) {
    VELK_FIELDS(CharacterId, VoiceNo);
}
VELK_REGISTER(PushSoundSceneEpisodeCommand) {
    VELK_FIELDS(SceneType);
}
VELK_REGISTER(ExitSoundSceneEpisodeCommand) {
    VELK_FIELDS(SceneType);
}
VELK_REGISTER(SetFieldMusicEpisodeCommand) {
    VELK_FIELDS(MusicType, BgmId);
}
VELK_REGISTER(StartEventBgmEpisodeCommand) {
    VELK_FIELDS(BgmId, FadeInTime);
}
VELK_REGISTER(StopEventBgmEpisodeCommand) {
    VELK_FIELDS(FadeOutTime);
}
VELK_REGISTER(SuspendEventBgmEpisodeCommand) {}
VELK_REGISTER(ResumeEventBgmEpisodeCommand) {}
VELK_REGISTER(StopAllBgmEpisodeCommand) {}
VELK_REGISTER(ChangeFieldBgmModeEpisodeCommand) {
    VELK_FIELDS(Mode);
}

namespace {

using States = FieldMusicPlayer::States;
constexpr int VOICE_CHANNEL = 0;

// Boss and BigBoss share one state, so preparing either one addresses the same slot. A value
// outside the enum gives none, and PrepareMusic then does nothing.
std::optional<States> StateOf(Episode::FieldMusicType type) {
    switch (type) {
    case Episode::FieldMusicType::Explore:
        return States::Explore;
    case Episode::FieldMusicType::Boss:
    case Episode::FieldMusicType::BigBoss:
        return States::Boss;
    case Episode::FieldMusicType::BuddyBoss:
        return States::BuddyBoss;
    }
    return std::nullopt;
}

void ExitScene(Episode::SoundSceneTyoe sceneType) {
    SoundManager::ExitSceneType(Episode::ConvertToSceneType(sceneType), SoundManager::DEFAULT_SCENE_TYPE_BLEND);
}

void PrepareMusic(Episode::FieldMusicType type, int32_t bgmId) {
    if (const auto state = StateOf(type))
        SoundManager::PrepareFieldSound(*state, bgmId);
}

void StopAll() {
    SoundManager::StopFieldSoundAll();
    SoundManager::StopMusic();
    // The episode state is pushed after both stops, so that it is what remains once the other
    // music has gone.
    SoundManager::PushFieldSoundState(States::Episode);
}

} // namespace

Routine PlaySoundEpisodeCommand::DoExecute(Ptr<ExecuteParameter>) {
    SoundManager::PlaySE(SoundId);
    return {};
}

Routine PlayVoiceEpisodeCommand::DoLoad(Ptr<EpisodeResource>) {
    // The flag is shared with the callback rather than held as a plain local, so it stays valid
    // however long the callback lives.
    const auto answered = std::make_shared<bool>(false);
    SoundManager::PreloadVoice(CharacterId, VoiceNo,
                               [answered](const Ptr<Sound::SoundData>&, const Ptr<SoundHolder>&) { *answered = true; });
    // The step waits for the answer only and does not look at the data it brings; the mixer scene
    // is pushed after that.
    co_await WaitUntil([answered] { return *answered; });
    SoundManager::PushSceneType(SoundDef::SCENE_TYPE::Episode, SoundManager::DEFAULT_SCENE_TYPE_BLEND);
}

Routine PlayVoiceEpisodeCommand::DoExecute(Ptr<ExecuteParameter>) {
    SoundManager::PlayVoice(CharacterId, VoiceNo, VOICE_CHANNEL);
    return {};
}

Routine PlayVoiceEpisodeCommand::DoExit(Ptr<ExitParameter>) {
    // Unloads by the same character and voice number that DoLoad preloaded, so neither field may
    // change in between.
    SoundManager::UnLoadVoice(CharacterId, VoiceNo);
    return {};
}

Routine PushSoundSceneEpisodeCommand::DoExecute(Ptr<ExecuteParameter>) {
    SoundManager::PushSceneType(Episode::ConvertToSceneType(SceneType), SoundManager::DEFAULT_SCENE_TYPE_BLEND);
    return {};
}

Routine ExitSoundSceneEpisodeCommand::DoExecute(Ptr<ExecuteParameter>) {
    ExitScene(SceneType);
    return {};
}

void ExitSoundSceneEpisodeCommand::DoComplete(Ptr<ExecuteParameter>) {
    ExitScene(SceneType);
}

Routine SetFieldMusicEpisodeCommand::DoExecute(Ptr<ExecuteParameter>) {
    PrepareMusic(MusicType, BgmId);
    return {};
}

// Later field music depends on what is prepared here, so a skip prepares it as well.
void SetFieldMusicEpisodeCommand::DoComplete(Ptr<ExecuteParameter>) {
    PrepareMusic(MusicType, BgmId);
}

Routine StartEventBgmEpisodeCommand::DoLoad(Ptr<EpisodeResource>) {
    if (!SoundManager::IsValid())
        co_return;
    // Cleared first, so that a result from an earlier load cannot let DoExecute play when this
    // load fails.
    m_IsLoaded = false;
    co_await SoundManager::I()->PreloadSoundData(
        SoundDef::TYPE::BGM, BgmId, false, {this, [this](const Ptr<Sound::SoundData>&, const Ptr<SoundHolder>& holder) {
                                                // The holder is kept until DoExit, which releases
                                                // it; the flag is set after it, so a true flag means
                                                // the holder has been stored.
                                                m_BgmDataHolder = holder;
                                                m_IsLoaded = true;
                                            }});
    // A load that failed never calls back: the step ends all the same, and the music does not play.
}

Routine StartEventBgmEpisodeCommand::DoExecute(Ptr<ExecuteParameter>) {
    // The order of the tests matters: without data no state is pushed, and the music changes only
    // if the push succeeded. A refused push leaves the current music as it is.
    if (m_IsLoaded && SoundManager::TryPushFieldSound(States::Episode, BgmId))
        SoundManager::ChangeMusic(BgmId, FadeInTime);
    return {};
}

Routine StartEventBgmEpisodeCommand::DoExit(Ptr<ExitParameter>) {
    // The member is emptied as the holder is taken out, so a second exit finds null and does not
    // release it twice.
    if (const Ptr<SoundHolder> holder = std::exchange(m_BgmDataHolder, nullptr))
        holder->Release();
    return {};
}

Routine StopEventBgmEpisodeCommand::DoExecute(Ptr<ExecuteParameter>) {
    SoundManager::StopMusic(FadeOutTime);
    return {};
}

void StopEventBgmEpisodeCommand::DoComplete(Ptr<ExecuteParameter>) {
    // A skip does not use FadeOutTime and stops with the manager's default instead.
    SoundManager::StopMusic();
}

Routine SuspendEventBgmEpisodeCommand::DoExecute(Ptr<ExecuteParameter>) {
    SoundManager::PauseMusic();
    return {};
}

Routine ResumeEventBgmEpisodeCommand::DoExecute(Ptr<ExecuteParameter>) {
    SoundManager::UnPauseMusic();
    return {};
}

Routine StopAllBgmEpisodeCommand::DoExecute(Ptr<ExecuteParameter>) {
    StopAll();
    return {};
}

void StopAllBgmEpisodeCommand::DoComplete(Ptr<ExecuteParameter>) {
    StopAll();
}

Routine ChangeFieldBgmModeEpisodeCommand::DoExecute(Ptr<ExecuteParameter>) {
    switch (Mode) {
    case Episode::BgmMode::Normal:
        SoundManager::ChangeFieldSoundState(States::Explore);
        break;
    case Episode::BgmMode::BossBattle:
        SoundManager::ChangeFieldSoundState(States::Boss);
        break;
    // Mute is expressed as the episode state, the same one StopAll pushes, and not as a volume
    // change.
    case Episode::BgmMode::Mute:
        SoundManager::ChangeFieldSoundState(States::Episode);
        break;
    default:
        // An unknown mode leaves the current state alone.
        break;
    }
    return {};
}

void ChangeFieldBgmModeEpisodeCommand::DoComplete(Ptr<ExecuteParameter>) {
    // Normal is left out here, so a skipped change to it keeps the state that was active, unlike
    // DoExecute, which moves to Explore.
    if (Mode == Episode::BgmMode::Mute)
        SoundManager::ChangeFieldSoundState(States::Episode);
    else if (Mode == Episode::BgmMode::BossBattle)
        SoundManager::ChangeFieldSoundState(States::Boss);
}

} // namespace Velk
