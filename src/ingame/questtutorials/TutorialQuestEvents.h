#pragma once

#include "data/stages/QuestEventParams.h"
#include "engine/scene/SceneObject.h"
#include "ingame/questevents/QuestEventBase.h"

// The events of the in-quest tutorial drills.

namespace Engine {
class Collider;
}

namespace Nivora {
class LockHandle;
}

namespace Velk {

/// Shows a tutorial dialog when the player enters its volume; the input stays locked until it closes.
class ShowTutorialQuestEvent final : public QuestEventOf<ShowTutorialQuestEventParamModel> {
public:
    using QuestEventOf::QuestEventOf;
    void OnEnter() override;
    void OnExit() override { RemoveCollider(); }

private:
    void OnTutorialStart(const Handle<Collider>& other);
    void OnTutorialEnd();
    void RemoveCollider();

    Handle<AttackCollider> m_TutorialCollider;
    bool m_IsSphereCollision = false;
    Ptr<Nivora::LockHandle> m_InputLock;
};

/// Shows a tutorial dialog as soon as one may show; the move lesson is left to its drill.
class ShowTutorialStartQuestEvent final : public QuestEventOf<ShowTutorialStartQuestEventParamModel> {
public:
    static constexpr const char* MOVE_TUTORIAL = "move";

    using QuestEventOf::QuestEventOf;
    void OnEnter() override;
    void OnExit() override { std::exchange(m_Coroutine, nullptr).Stop(); }

    /// Waits until a dialog may show, shows the tutorial dialog of that name, and tells `onShow`; `onEnd` when it
    /// has been closed.
    static Routine ShowTutorialDialog(std::string dialogName, Action<> onEnd, Action<> onShow);

private:
    void OnTutorialEnd();

    RoutineHandle m_Coroutine;
    Ptr<Nivora::LockHandle> m_InputLock;
};

class Character;
class DungeonAnnihilationGimmickObject;
class UITutorialDisplay;

/// Runs an in-quest tutorial drill; a type without a drill, or a cleared quest, completes at once.
class TutorialQuestEvent final : public QuestEventOf<TutorialQuestEventParamModel> {
public:
    /// The annihilation room after which the teleport point drill shows the way on.
    static constexpr uint64_t TELEPORT_POINT_ROOM_ID = 10000110202102002;
    static constexpr float TELEPORT_POINT_WAIT = 2;

    using QuestEventOf::QuestEventOf;
    void OnEnter() override;
    void OnExit() override;

    /// The fixed places and numbers of the drills' quests.
    static constexpr uint64_t STEP_DOOR_ID = 90000110201101005;
    static constexpr uint64_t FLICK_ROOM_ID = 90000110201102002;
    static constexpr int32_t STEP_END_AREA_ID = 2;
    static constexpr int32_t WEAK_POINT_ATTACK_ID = 15;
    static constexpr int32_t STEP_COUNT = 5;
    static constexpr int32_t ACTION_COUNT = 1;
    static constexpr float EXTREME_SKILL_BOSS_HP_RATE = 0.5f;
    static constexpr float WEAK_POINT_BREAK_RATE = 0.99f;

    /// The flags a drill's callbacks set and its routine reads.
    struct DrillState final : Object {
        bool isFinish = false;
        int32_t count = 0;
        bool isStayArea = true;
        bool isMaxPoint = false;
        bool isPlayedExSkill = false;
        bool isWaitingForWeakMarkerStart = false;
        bool handShown = true;
    };

    /// Queues the boss's attack of that id, from its last action to its first.
    static void EnemyAttack(const Handle<Character>& enemy, int32_t attackId);

private:
    void TutorialTeleportPoint();
    void TeleportPointCallback();
    Routine IndicateTeleportPoint();
    void StopListeningToRoom();

    Routine TutorialPlayerMove();
    Routine TutorialPlayerStep();
    Routine TutorialTapSkill();
    Routine TutorialFlickSkill();
    void TutorialFlickSkillEnd();
    Routine TutorialExtreamSkill();
    Routine TutorialWeakPoint();
    void TutorialMergePerformance();
    Routine TutorialCharacterChange();

    void LockInput();
    void UnlockInput();
    Routine StartInGameTutorialUI(InGameTutorialType type, int32_t maxCount, Ptr<DrillState> state);
    void EndInGameTutorialUI();
    /// Applies the hand rule of the taught state each frame and shows the drill's count until it reaches the target;
    /// with `countsHandRule` each success of the hand rule counts one.
    Routine CountOnDisplay(Ptr<DrillState> state, int32_t target, int32_t taughtState, bool countsHandRule);
    /// Takes the drill's listeners back, closes its panel and waits until the panel has gone.
    Routine EndDrillPanel(Ptr<DrillState> state);
    static Routine ShowDialogAndWait(std::string assetName);
    /// Hides the hand while the player is in the taught state; true when it has just been hidden.
    bool ApplyHandRule(DrillState& state, int32_t taughtState);
    void SetMiniMapButton(bool enabled);
    /// Completes the drill, keeping the abilities it leaves to the next one.
    void FinishDrill();
    void Undo(Action<> undo) { m_Undo.Add(std::move(undo)); }

    RoutineHandle m_TutorialCoroutine;
    Handle<DungeonAnnihilationGimmickObject> m_DungeonAnnihilationGimmickObject;
    Handle<UITutorialDisplay> m_UITutorialDisplay;
    Handle<SceneObject> m_UITutorialHandObject;
    std::vector<Subscription> m_DrillSubscriptions;
    /// What a drill left early takes back: listeners, locks, stopped enemies.
    Action<> m_Undo;
};

} // namespace Velk
