#pragma once

#include "data/stages/QuestEventParams.h"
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

class DungeonAnnihilationGimmickObject;

/// Runs an in-quest tutorial drill; a type without a drill, or a cleared quest, completes at once.
class TutorialQuestEvent final : public QuestEventOf<TutorialQuestEventParamModel> {
public:
    /// The annihilation room after which the teleport point drill shows the way on.
    static constexpr uint64_t TELEPORT_POINT_ROOM_ID = 10000110202102002;
    static constexpr float TELEPORT_POINT_WAIT = 2;

    using QuestEventOf::QuestEventOf;
    void OnEnter() override;
    void OnExit() override;

private:
    void TutorialTeleportPoint();
    void TeleportPointCallback();
    Routine IndicateTeleportPoint();
    void StopListeningToRoom();

    RoutineHandle m_TutorialCoroutine;
    Handle<DungeonAnnihilationGimmickObject> m_DungeonAnnihilationGimmickObject;
};

} // namespace Velk
