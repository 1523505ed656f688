/*
 * Moves adaptive music from segment to segment as a progress value changes. OnProgressChanged
 * turns the progress into a level, and ChangeLevel has a transition plan end the current segment
 * and start the next at one moment of the audio clock. The plan is kept until that moment has
 * passed, and a level change in the meantime redirects it instead of making a second one.
 */
#include "presentation/sound/library/music/AdaptiveMusicController.h"

#include "engine/core/Log.h"

namespace Nivora::Sound {

constexpr int FULL_PROGRESS = 100;

VELK_REGISTER(AdaptiveMusicController) {
    VELK_FIELDS(battleMusicPlayers, transitionProgresses);
}

void AdaptiveMusicController::SetDefaultProgress() {
    const int count = static_cast<int>(battleMusicPlayers.size()) + 1;
    // Whole-number division: two players give a count of 3, a step of 33 and the thresholds 0, 33
    // and 66.
    const int step = FULL_PROGRESS / count;
    transitionProgresses.clear();
    for (int i = 0; i < count; ++i)
        transitionProgresses.push_back(static_cast<float>(step * i));
}

void AdaptiveMusicController::OnProgressChanged(float progress) {
    const int level = GetNextLevel(progress);
    // The level only ever rises here; progress that maps to the same or a lower level changes
    // nothing.
    if (!GetSceneObject()->IsActiveInHierarchy() || level <= currentLevel)
        return;
    EngineLog::Info("MusicPlayer: level up to " + std::to_string(level));
    ChangeLevel(level);
}

int AdaptiveMusicController::GetNextLevel(float progress) const {
    // Searches from the back, so the distance to rend is the found index plus one. With thresholds
    // 60 and 30, a progress of 50 gives 1 and a progress of 20 gives 2. A progress equal to a
    // threshold does not pass it.
    const auto lastAbove = std::find_if(transitionProgresses.rbegin(), transitionProgresses.rend(),
                                        [progress](float threshold) { return threshold > progress; });
    return static_cast<int>(transitionProgresses.rend() - lastAbove);
}

void AdaptiveMusicController::ChangeLevel(int nextLevel) {
    PlansSwitch(currentLevel, nextLevel);
    // The level counts from the planning of the switch, not from the switch itself, so the same
    // progress reported again plans nothing new.
    currentLevel = nextLevel;
}

void AdaptiveMusicController::PlansSwitch(int currentCursor, int nextCursor) {
    // Null for a level past the last segment: the current segment still gets its end, and nothing
    // follows it.
    const Handle<AdaptiveMusicPlayer> next = Segment(nextCursor);
    if (currentPlan)
        currentPlan->OverwriteNext(nextCursor, next);
    else if (const Handle<AdaptiveMusicPlayer> current = Segment(currentCursor))
        currentPlan.emplace(current, next).Plan(nextCursor, current->GetDeltaTime4Transition());
}

void AdaptiveMusicController::Play() {
    // Only the first segment is started directly; the later ones start through a plan.
    if (Segment(0))
        Segment(0)->Play();
}

void AdaptiveMusicController::Stop(bool suicide) {
    for (const Handle<AdaptiveMusicPlayer>& player : battleMusicPlayers) {
        if (player)
            player->Stop();
    }
    if (suicide)
        Destroy(GetSceneObject());
}

float AdaptiveMusicController::GetTime() const {
    return Segment(currentLevel) ? Segment(currentLevel)->GetTime() : 0;
}

int AdaptiveMusicController::GetSample() const {
    return Segment(currentLevel) ? Segment(currentLevel)->GetSample() : 0;
}

void AdaptiveMusicController::UpdateStep() {
    // Once the switch is over the plan must go, or the next level change would reuse its past
    // switch time.
    if (currentPlan && !currentPlan->IsInTransition())
        currentPlan.reset();
}

void AdaptiveMusicController::WhenDestroyed() {
    // Takes back the scheduled start of the next segment, which would otherwise outlive the plan.
    if (currentPlan)
        currentPlan->Cancel();
    currentPlan.reset();
}

Handle<AdaptiveMusicPlayer> AdaptiveMusicController::Segment(int index) const {
    return index >= 0 && index < std::ssize(battleMusicPlayers) ? battleMusicPlayers[index] : nullptr;
}

} // namespace Nivora::Sound
