/*
 * Keeps one `MusicPlayer` per layer as a child object and raises the sounding level through a
 * transition plan. `SetCompositeData` has to come before `Initialize`, which builds the layers
 * from the list it fills. `OnProgressChange` may ask for the next level, `OnLevelChage` plans the
 * switch, and `DoUpdate` adopts the level once the plan is over. Until then `m_CurrentPlayerLevel`
 * still names the old layer.
 */
#include "presentation/sound/library/music/ProgressiveMusicPlayer.h"

#include "engine/core/Log.h"
#include "presentation/sound/SoundResourceManager.h"
#include "presentation/sound/SoundUtils.h"
#include "presentation/sound/library/SoundData.h"

namespace Nivora::Sound {

VELK_REGISTER(ProgressiveMusicPlayer) {}

void ProgressiveMusicPlayer::SetCompositeData(const Ptr<CompositeSoundData>& data) {
    OnDestory();
    m_CompositeSoundData = data;
    // Sorts the shared data in place, so its other holders see the new order too. The layer list
    // is not reordered with it.
    std::ranges::stable_sort(data->ValueArray);
    SoundDataList = data->SoundDataArray;
    m_ProgressRange = data->ValueArray;
    CheckProgressRange();
}

void ProgressiveMusicPlayer::Initialize(int32_t id, const Ptr<MusicSystemData>& musicSystemData) {
    BgmId = id;
    m_IsPlaying = false;
    m_IsReleased = false;
    m_MusicPlayers.clear();
    for (const Ptr<SoundData>& layer : SoundDataList) {
        const Handle<MusicPlayer> player = MusicPlayer::Create(musicSystemData, GetTransform());
        player->Initialize(id, musicSystemData);
        player->Prepare(layer, nullptr);
        m_MusicPlayers.push_back(player);
    }
    ResetTransition();
    CheckProgressRange();
}

bool ProgressiveMusicPlayer::CheckProgressRange() const {
    if (m_ProgressRange.empty())
        EngineLog::Error("ProgressiveMusicPlayer: progressの条件範囲が設定されていません");
    return !m_ProgressRange.empty();
}

void ProgressiveMusicPlayer::SetOutputGroup(const Ptr<AudioMixerGroup>& group) {
    for (const Handle<MusicPlayer>& player : m_MusicPlayers) {
        if (player)
            player->SetOutputGroup(group);
    }
}

void ProgressiveMusicPlayer::Play() {
    if (m_IsReleased)
        return;
    // Set even when there is no layer to play; `m_IsPlaying` needs one, so `IsPlaying` stays false
    // for an empty list.
    IsPlayed = true;
    if (const Handle<MusicPlayer> layer = Layer(m_CurrentPlayerLevel)) {
        m_IsPlaying = true;
        layer->Play(0, false);
    }
}

void ProgressiveMusicPlayer::Stop(float fadeoutTime, bool suicide, bool Immediately) {
    // Adopts a switch that is already past, because only the current level gets the fade and the
    // other layers are cut at once. With a stale level the audible layer would be the one cut.
    DoUpdate();
    IsPlayed = false;
    m_IsPlaying = false;
    for (int level = 0; level < std::ssize(m_MusicPlayers); ++level) {
        const Handle<MusicPlayer> layer = Layer(level);
        // A layer without a clip ignores `Stop`, so it is released directly; otherwise
        // `ReleaseAfterLayers` would keep waiting for it.
        if (layer && layer->HasClip())
            layer->Stop(fadeoutTime, Immediately || level != m_CurrentPlayerLevel, suicide);
        else if (layer && suicide)
            layer->Release();
    }
    ResetTransition();
    if (!suicide)
        return;

    m_IsReleased = true;
    if (Immediately || !GetSceneObject()->IsActiveInHierarchy())
        Release();
    else
        StartRoutine(ReleaseAfterLayers());
}

void ProgressiveMusicPlayer::OnProgressChange(float progress) {
    if (!GetSceneObject()->IsActiveInHierarchy() || !CheckProgressRange())
        return;
    DoUpdate();
    const int thresholdCount = static_cast<int>(m_ProgressRange.size());
    // With 3 thresholds and a range of 1, 2 are passed; from level 0 this still asks only for
    // level 1. Further calls ask for that same level until `DoUpdate` adopts it.
    const int passedCount = thresholdCount - Velk::SoundUtils::GetWhichRange(progress, m_ProgressRange);
    const int nextLevel = m_CurrentPlayerLevel + 1;
    if (passedCount >= nextLevel && nextLevel < thresholdCount)
        OnLevelChage(nextLevel);
}

void ProgressiveMusicPlayer::OnLevelChage(int level) {
    const Handle<MusicPlayer> current = Layer(m_CurrentPlayerLevel);
    const Handle<MusicPlayer> next = Layer(level);
    if (!current || !next)
        return;
    // Only a new plan is given the time to the transition point; a pending one just has its target
    // overwritten.
    if (currentPlan)
        currentPlan->OverwriteNext(level, next);
    else
        currentPlan.emplace(current, next).Plan(level, current->GetDeltaMinusTransition());
}

void ProgressiveMusicPlayer::DoUpdate() {
    if (!currentPlan || !currentPlan->IsOver())
        return;
    m_CurrentPlayerLevel = currentPlan->NextLevel();
    currentPlan.reset();
}

void ProgressiveMusicPlayer::ResetTransition() {
    m_CurrentPlayerLevel = 0;
    currentPlan.reset();
}

Handle<MusicPlayer> ProgressiveMusicPlayer::Layer(int level) const {
    return level >= 0 && level < std::ssize(m_MusicPlayers) ? m_MusicPlayers[level] : nullptr;
}

Routine ProgressiveMusicPlayer::ReleaseAfterLayers() {
    co_await NextFrame();
    // Layers are children that go away with their own release, so a count of 0 means they have all
    // ended. Any other child would hold the release back as well.
    co_await WaitUntil([this] { return GetTransform()->ChildCount() == 0; });
    Release();
}

void ProgressiveMusicPlayer::Release() {
    OnDestory();
    m_MusicPlayers.clear();
    Destroy(GetSceneObject());
}

void ProgressiveMusicPlayer::OnDestory() {
    // Emptying the member first means that a second call, such as `WhenDestroyed` after `Release`,
    // does not pass the same data again.
    const Ptr<CompositeSoundData> data = std::exchange(m_CompositeSoundData, nullptr);
    if (m_ResourceManager)
        m_ResourceManager->ReleaseCompositData(data);
}

} // namespace Nivora::Sound
