#pragma once

#include "app/scenes/AppGameScene.h"

namespace Testing {

/// Sets out on the first rank quest of the sample account, as its enter screen does with the current party, and
/// gives way at once: a journey reaches the field with `open QuestDepartureScene` without the quest screens.
class QuestDepartureScene : public Velk::AppGameScene {
public:
    static constexpr int32_t FIRST_RANK_QUEST_ID = 100200001;

private:
    VELK_REFLECT(QuestDepartureScene);
    void OnCompleteCreateScene() override;
};

/// The same for the sample free-walk field quest, whose enemies stand a cell north of the start: walking two cells
/// south streams them out and back.
class FreeWalkDepartureScene : public Velk::AppGameScene {
public:
    static constexpr int32_t FREE_WALK_QUEST_ID = 100300001;

private:
    VELK_REFLECT(FreeWalkDepartureScene);
    void OnCompleteCreateScene() override;
};

/// The same for the sample boss quest: two thornback chiefs, met together, stand twelve units north of the start.
class BossDepartureScene : public Velk::AppGameScene {
public:
    static constexpr int32_t BOSS_QUEST_ID = 100200901;

private:
    VELK_REFLECT(BossDepartureScene);
    void OnCompleteCreateScene() override;
};

/// The same for the sample quest of one bramble thornback, whose charge poisons and lowers four of the player's
/// values: five status effects at once.
class BrambleDepartureScene : public Velk::AppGameScene {
public:
    static constexpr int32_t BRAMBLE_QUEST_ID = 100300003;

private:
    VELK_REFLECT(BrambleDepartureScene);
    void OnCompleteCreateScene() override;
};

} // namespace Testing
