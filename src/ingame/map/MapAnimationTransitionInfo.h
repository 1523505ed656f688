#pragma once

namespace Velk {

/// What the map animation transition screen and the in-game flow share while a map changes behind it.
class MapAnimationTransitionInfo final : public Object {
public:
    static constexpr float DEFAULT_FADE_OUT_TIME = 0.5f;

    void ExceedUIChangeMapTime() { m_CanChangeMap = true; }
    void ExceededUIMinimumShowingTime() { m_CanFinishShowing = true; }
    /// Only a time above 0 is kept.
    void SetFadeOutOverrideTime(float time) {
        if (time > 0)
            m_FadeOutOverrideTime = time;
    }
    /// Closes the transition's screen.
    void CloseTransitionUI();

    /// The animation has come far enough for the map to change.
    bool CanChangeMap() const { return m_CanChangeMap; }
    /// The animation has shown for its least time.
    bool CanFinishShowing() const { return m_CanFinishShowing; }
    float FadeOutOverrideTime() const { return m_FadeOutOverrideTime; }

private:
    bool m_CanChangeMap = false;
    bool m_CanFinishShowing = false;
    float m_FadeOutOverrideTime = DEFAULT_FADE_OUT_TIME;
};

} // namespace Velk
