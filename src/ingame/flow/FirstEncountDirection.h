#pragma once

#include "data/RecordsFwd.h"

namespace Velk {

class Character;
class ISituationCondition;
class IScreenshotBlurHolder;
class LockOnTargetingSelector;
class UIInstance;
class UIUnidentifiedEnemySearch;

/// One first encounter with a mount monster not identified yet, from the reticle's lock-on to the card's end: what
/// the in-game scene keeps of it and how it follows the situations meanwhile.
class FirstEncountDirection final : public Object {
public:
    /// How a direction ends once the lock-on and the card's preparation are both done.
    enum class Ending {
        /// The game pauses and the card plays.
        Card,
        /// The card was prepared, but play has moved on: it goes unseen, and nothing is recorded.
        SkipCard,
        /// No card to play.
        NoCard,
    };

    /// A party wiped out even for a moment during the direction, the quest's end, a merge, or the encounter's own
    /// end all skip the card.
    static Ending EndingOf(const ISituationCondition& condition, bool hasCard, bool wasAnnihilated);

    /// The situation listener: notes a wipe-out for good, pauses the reticle with the game and finishes it at the
    /// quest's end or a merge.
    void OnUpdateCondition(const ISituationCondition& condition);
    /// Undoes what the direction did to the target and the camera.
    void Exit();
    /// Whether both the lock-on and the card's preparation have reported, counting this one.
    bool EndProcess() { return --m_Processes == 0; }
    void AddProcess() { ++m_Processes; }

    Ptr<NewMountMonsterEncounterModel> encounter;
    Handle<Character> target;
    Handle<UIUnidentifiedEnemySearch> reticle;
    Ptr<LockOnTargetingSelector> lockOn;
    bool cameraLockOn = false;
    bool wasAnnihilated = false;
    /// The one listener, so that it can be taken off again.
    Action<const ISituationCondition&> listener;
    Ptr<IScreenshotBlurHolder> blur;
    /// The card's end runs once, though the card reports again as it is disabled.
    bool isClosing = false;

private:
    int m_Processes = 0;
};

} // namespace Velk
