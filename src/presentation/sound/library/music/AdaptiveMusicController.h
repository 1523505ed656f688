#pragma once

#include "presentation/sound/library/music/AdaptiveMusicPlayer.h"
#include "presentation/sound/library/music/BasicTransitionPlan.h"

namespace Nivora::Sound {

/// Switches between the segments of adaptive music, at the playing segment's next switch point.
class AdaptiveMusicController : public Component {
public:
    using TransitionPlan = BasicTransitionPlan<AdaptiveMusicPlayer>;

    void AddPlayer(Handle<AdaptiveMusicPlayer> player) { battleMusicPlayers.push_back(std::move(player)); }
    /// Spreads one more threshold than there are players evenly from 0 towards 100.
    void SetDefaultProgress();

    void OnProgressChanged(float progress);
    /// One more than the last index whose threshold lies above the progress, or 0.
    int GetNextLevel(float progress) const;
    /// A level past the last segment ends the music.
    void ChangeLevel(int nextLevel);
    void PlansSwitch(int currentCursor, int nextCursor);

    void Play();
    void Stop(bool suicide);
    float GetTime() const;
    int GetSample() const;

protected:
    void WhenDestroyed() override;

private:
    VELK_REFLECT(AdaptiveMusicController);

    void UpdateStep() override;
    Handle<AdaptiveMusicPlayer> Segment(int index) const;

    std::vector<Handle<AdaptiveMusicPlayer>> battleMusicPlayers;
    std::vector<float> transitionProgresses{30};
    int currentLevel = 0;
    std::optional<TransitionPlan> currentPlan;
};

} // namespace Nivora::Sound
