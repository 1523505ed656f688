#pragma once

namespace Velk {

/// What an episode's command that closes a boss cut-in hands the encounter UI: the command's completion, and the
/// episode's tap count, which grows by one with every tap on the episode screen.
class EpisodeEncountDirectionPostProcessParam final : public Object {
public:
    EpisodeEncountDirectionPostProcessParam(Func<int()> tapCount, Action<> onComplete)
        : OnComplete(std::move(onComplete)), m_TapCount(std::move(tapCount)) {}

    int TapCount() const { return m_TapCount ? m_TapCount() : 0; }

    Action<> OnComplete;

private:
    Func<int()> m_TapCount;
};

} // namespace Velk
