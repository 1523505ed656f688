#pragma once

#include "engine/core/Enum.h"

namespace Engine {
class Transform;
}

namespace Velk {

class FieldMusicState;

/// The music of the 3D world: one state object for each state, and a stack of those in play, whose top is heard.
/// Prepare a state with a music id, then change or push to it. A negative id in those means any music.
class FieldMusicPlayer : public Object, public IDisposable {
public:
    VELK_MEMBER_ENUM(States, Idle = 0, Prelude = 1, Explore = 2, UXScene = 3, Episode = 4, Boss = 5, MidBoss = 6,
                     BuddyBoss = 7, Challenge = 8, Padding = 9, SequentialEvent = 10);

    /// The music players go under `root`.
    void Initialize(Handle<Transform> root);
    /// Destroys every state's music at once.
    void Dispose() override;

    /// Loads the music, and releases what the state had before.
    void PrepareState(States state, int32_t bgmId);
    /// Replaces the top.
    void ChangeState(States state, int32_t bgmId = -1);
    /// A screen, an episode or a challenge pauses the music below; the others stop it.
    void PushState(States state, int32_t bgmId = -1);
    /// A silence that exits by itself after so many seconds.
    void PushPadding(float paddingDuration);
    /// The state below plays again.
    void ExitState();
    /// Only when that state is on top.
    void ExitState(States state);
    /// Passes a parameter to the top.
    void ConditionChange(std::string_view conditionName, float conditionValue);
    /// Fades the top out and leaves it on the stack.
    void StopCurrent(float fadeoutTime);
    void StopAll();
    /// Releases every state's music.
    void ReleaseState();
    void OnUpdate();

    static bool IsProgressiveState(States state) { return state == States::Boss; }
    bool IsCurrentProgressive() const { return IsTop(States::Boss); }
    /// -1 for an empty stack.
    int32_t GetCurrentId() const;
    /// Top first.
    std::vector<Ptr<FieldMusicState>> GetStateStack() const { return {m_StateStack.rbegin(), m_StateStack.rend()}; }

private:
    static Ptr<FieldMusicState> CreateMusicStateInstance(States state);
    void CreateMusicStateInstancess();
    bool HasSlot(States state) const { return static_cast<size_t>(state) < m_FieldMusicStates.size(); }
    bool IsTop(States state) const;
    bool IsSameState(States state, int32_t bgmId) const;
    bool IsSameCurrent(States state, int32_t bgmId) const;
    Ptr<FieldMusicState> GetNextState(States state) const;
    void SuppressStackTop(States nextState);
    void RemoveTopPadding();
    void ExitTopFinished();
    void Enter(States state);
    /// Returns how long the state below should wait.
    double PopAndStop();

    std::vector<Ptr<FieldMusicState>> m_FieldMusicStates;
    std::vector<Ptr<FieldMusicState>> m_StateStack;
    Handle<Transform> m_SoundManagerTransform;
};

} // namespace Velk
