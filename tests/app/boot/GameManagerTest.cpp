/*
 * Runs the game manager on a bare scene object and checks its time scale, name rules, prologue
 * flag, pausing and error exit against the state they leave behind. The manager is built by a
 * member initialiser, which runs before SetUp loads the texts, so the texts are there by the time
 * a test body asks for a message. The last suite needs no manager of its own: it starts the
 * screens in a language and calls a static method.
 */
#include "app/shell/GameManager.h"
#include "actors/enemies/EnemyManager.h"
#include "data/account/ProgressRecords.h"
#include "data/registry/Database.h"
#include "engine/core/Clock.h"
#include "support/game/ScreenTest.h"
#include "support/services/Texts.h"

#include <gtest/gtest.h>

namespace Velk {
namespace {

using namespace Testing;

class GameManagerTest : public ::testing::Test {
protected:
    void SetUp() override { LoadTexts(); }

    Handle<GameManager> m_Manager = SceneObject::Create("Game")->AddComponent<GameManager>();
};

TEST_F(GameManagerTest, ClampsTheTimeScaleAndScalesTheFixedStepWithIt) {
    const float step = Clock::FixedDeltaTime();
    struct Case {
        float asked;
        float scale;
        float step;
    };
    // Standing time keeps the step that it had.
    for (const Case& each : {Case{150, 100, 100 * step}, Case{2, 2, 2 * step}, Case{-1, 0, 2 * step}}) {
        // The rows depend on their order. 150 is cut to 100 and -1 to 0, and at 0 the step stays
        // at the 2 * step that the row before left.
        m_Manager->GetGameTime()->ChangeTimeScale(each.asked, true);
        EXPECT_EQ(Clock::TimeScale(), each.scale);
        EXPECT_FLOAT_EQ(Clock::FixedDeltaTime(), each.step) << each.asked;
    }
    m_Manager->GetGameTime()->ResetTimeScale();
    EXPECT_EQ(Clock::TimeScale(), 1);
    EXPECT_FLOAT_EQ(Clock::FixedDeltaTime(), step);
}

TEST_F(GameManagerTest, ValidatesNamesByTheirLength) {
    // An empty answer means that the name is accepted. Ten kana pass although they take 30 bytes
    // in UTF-8, so the limit counts characters; the eleventh brings a message that names 10.
    EXPECT_EQ(GameManager::OnValidateNameInput("あいうえおかきくけこ"), "");
    EXPECT_NE(GameManager::OnValidateNameInput("あいうえおかきくけこさ").find("10"), std::string::npos);
    EXPECT_NE(GameManager::OnValidateNameInput("").find("1"), std::string::npos);
    // Unlike the name above, this one may be empty, and its limit is 14.
    EXPECT_EQ(GameManager::OnValidateMountMonsterNameInput(""), "");
    EXPECT_EQ(GameManager::OnValidateMountMonsterNameInput(std::string(14, 'a')), "");
    EXPECT_NE(GameManager::OnValidateMountMonsterNameInput(std::string(15, 'a')).find("14"), std::string::npos);
}

TEST_F(GameManagerTest, AsksTheUserFlagsAndLeadsThePrologueByThem) {
    EXPECT_FALSE(m_Manager->IsUserFlag(UserFlagType::ClearPrologue));
    const auto cleared = Make<UserFlagModel>();
    cleared->Type = UserFlagType::ClearPrologue;
    cleared->Value = true;
    Database::I().Update(cleared);
    EXPECT_TRUE(m_Manager->IsUserFlag(UserFlagType::ClearPrologue));
    m_Manager->SetPrologueSetting();
    EXPECT_FALSE(m_Manager->IsPrologue());
}

TEST_F(GameManagerTest, ResumesWithoutAPause) {
    m_Manager->Resume();
    EXPECT_FALSE(m_Manager->IsPausing());
    m_Manager->Pause(false);
    EXPECT_TRUE(m_Manager->IsPausing());
    m_Manager->Resume();
    EXPECT_FALSE(m_Manager->IsPausing());
}

TEST_F(GameManagerTest, PausesAndResumesTheManagersOfPlayThatExist) {
    // Created after the game manager and never handed to it, yet Pause must reach it.
    const Handle<EnemyManager> enemies = SceneObject::Create("Enemies")->AddComponent<EnemyManager>();
    m_Manager->Pause(false);
    EXPECT_TRUE(enemies->IsPause);
    m_Manager->Resume();
    EXPECT_FALSE(enemies->IsPause);
}

class GameManagerBackToTitleTest : public ::testing::TestWithParam<std::pair<Language, std::string_view>> {};

TEST_P(GameManagerBackToTitleTest, SaysItsDefaultMessageInThePlayersLanguage) {
    const auto& [language, message] = GetParam();
    StartScreens(language);
    GameManager::BackToTitleWithErrorMessage();
    SettleScreens();
    EXPECT_TRUE(FindUIText(message));
}

INSTANTIATE_TEST_SUITE_P(
    , GameManagerBackToTitleTest,
    ::testing::Values(std::pair{Language::English, std::string_view("Returning to the title screen.")},
                      std::pair{Language::Japanese, std::string_view("タイトル画面に戻ります。")}));

} // namespace
} // namespace Velk
