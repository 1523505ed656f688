#pragma once

#include "app/scenes/AppGameScene.h"

namespace Testing {

/// Waits for the quest enter screen on top to show its parties, and presses its enter button for the one shown; false
/// when no such screen came.
bool EnterWithShownParty();

/// Sets out on one sample quest, as its enter screen does with the current party, and gives way at once: a journey
/// reaches the field with `open` and one of the scenes below, without the quest screens.
class DepartureScene : public Velk::AppGameScene {
public:
    explicit DepartureScene(int32_t questId = 0) : m_QuestId(questId) {}

private:
    VELK_REFLECT(DepartureScene);
    void OnCompleteCreateScene() override;

    int32_t m_QuestId;
};

/// Which sample quest `SetOutScene` sets out on; with a ranking schedule, as that ranking's run.
class SetOutParameter final : public Engine::Object {
public:
    int32_t QuestId = 0;
    int32_t RankingQuestScheduleId = 0;
};

/// Sets out on the sample quest that its parameter names, as `open SetOutScene {"QuestId": 100200002}`, as its enter
/// screen does with the current party: a table of journeys reaches each quest so, by its id.
class SetOutScene : public Velk::AppGameSceneOf<SetOutParameter> {
private:
    VELK_REFLECT(SetOutScene);
    void OnCompleteCreateScene() override;
};

/// The first rank quest of the sample account.
class QuestDepartureScene : public DepartureScene {
public:
    static constexpr int32_t FIRST_RANK_QUEST_ID = 100200001;
    QuestDepartureScene() : DepartureScene(FIRST_RANK_QUEST_ID) {}

private:
    VELK_REFLECT(QuestDepartureScene);
};

/// The sample free-walk field quest, whose enemies stand a cell north of the start: walking two cells south streams
/// them out and back.
class FreeWalkDepartureScene : public DepartureScene {
public:
    static constexpr int32_t FREE_WALK_QUEST_ID = 100300001;
    FreeWalkDepartureScene() : DepartureScene(FREE_WALK_QUEST_ID) {}

private:
    VELK_REFLECT(FreeWalkDepartureScene);
};

/// The sample boss quest: two thornback chiefs, met together, stand twelve units north of the start.
class BossDepartureScene : public DepartureScene {
public:
    static constexpr int32_t BOSS_QUEST_ID = 100200901;
    BossDepartureScene() : DepartureScene(BOSS_QUEST_ID) {}

private:
    VELK_REFLECT(BossDepartureScene);
};

/// The sample quest of one bramble thornback, whose charge poisons and lowers four of the player's values: five
/// status effects at once.
class BrambleDepartureScene : public DepartureScene {
public:
    static constexpr int32_t BRAMBLE_QUEST_ID = 100300003;
    BrambleDepartureScene() : DepartureScene(BRAMBLE_QUEST_ID) {}

private:
    VELK_REFLECT(BrambleDepartureScene);
};

/// The sample keep, an auto-generated dungeon: its boss room is held by one warden five units ahead of the start, and
/// by another in the next round.
class KeepDepartureScene : public DepartureScene {
public:
    static constexpr int32_t KEEP_QUEST_ID = 100400002;
    KeepDepartureScene() : DepartureScene(KEEP_QUEST_ID) {}

private:
    VELK_REFLECT(KeepDepartureScene);
};

/// The sample quest of one bramble thornback of a kind the player has not met yet: coming near it starts its first
/// encounter.
class FirstMeetingDepartureScene : public DepartureScene {
public:
    static constexpr int32_t FIRST_MEETING_QUEST_ID = 100300004;
    FirstMeetingDepartureScene() : DepartureScene(FIRST_MEETING_QUEST_ID) {}

private:
    VELK_REFLECT(FirstMeetingDepartureScene);
};

/// The sample defence quest: an old cairn six units ahead of the start, and two waves of two thornbacks that come
/// from 16 to 20 units away to topple it.
class DefenseDepartureScene : public DepartureScene {
public:
    static constexpr int32_t DEFENSE_QUEST_ID = 100300005;
    DefenseDepartureScene() : DepartureScene(DEFENSE_QUEST_ID) {}

private:
    VELK_REFLECT(DefenseDepartureScene);
};

/// Quest F, "Greenway Errand", of a veteran account: its prologue and epilogue play on its field, and a talk at its
/// floor's start.
class EpisodeQuestDepartureScene : public DepartureScene {
public:
    static constexpr int32_t EPISODE_QUEST_ID = 100500021;
    EpisodeQuestDepartureScene() : DepartureScene(EPISODE_QUEST_ID) {}

private:
    VELK_REFLECT(EpisodeQuestDepartureScene);
};

} // namespace Testing
