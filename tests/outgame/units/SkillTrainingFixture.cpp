/*
 * Readies a signed-in veteran with loaded master data before a test body runs, and ties the
 * listener scene's start event to its counting handler.
 */
#include "SkillTrainingFixture.h"

#include "app/shell/GameManager.h"
#include "data/registry/Database.h"
#include "data/skills/SkillTrainingRecords.h"
#include "engine/scene/SceneObject.h"
#include "outgame/units/training/SkillTrainingConfirmScene.h"
#include "support/game/ScreenTest.h"
#include "support/services/MasterData.h"
#include "support/services/NewPlayer.h"
#include "support/services/Records.h"

namespace Testing {

using namespace Velk;

SkillTrainingFixture::SkillTrainingFixture(const char* trainingData, bool gameManager) {
    // Set ahead of the sign-in, so that the new player starts out in this state.
    server.SetStartState("veteran");
    StartScreens();
    if (gameManager)
        Engine::SceneObject::Create("Game")->AddComponent<GameManager>();
    userId = SignInNewPlayer();
    using enum FixedDataType;
    LoadMasterData({MountMonster, PlayableCharacter, Character, Monster, PassiveSkill});
    // This goes in by hand because the list above does not name the training data.
    Database::I().SetPassiveSkillTrainingDataSet(Record<PassiveSkillTrainingDataSetModel>(trainingData));
}

VELK_REGISTER(TrainingStartListener) {
    VELK_SCENE_EVENT(SkillTrainingConfirmScene::SceneEvent::SkillTrainingStart, OnStart);
}

} // namespace Testing
