#include "ingame/popups/InGameTutorialDialogScene.h"

#include "app/root/GameCommonScene.h"
#include "net/store/LanguageUtility.h"
#include "net/store/SaveData.h"
#include "support/engine/ExpectedErrors.h"
#include "support/engine/Frames.h"
#include "support/engine/Player.h"
#include "support/game/ScreenTest.h"
#include "support/services/Assets.h"

namespace Velk {
namespace {

using namespace Testing;

/// The sample tips of the built content, over an empty common scene; the journal notes "c" for the dialog's
/// completion and "f" for the screen's finish.
struct InGameTutorialDialogSceneTest : ScreenTest {
    void SetUp() override {
        ScreenTest::SetUp();
        StartAssets();
        PushScreen<GameCommonScene>();
    }

    static void SaveLanguage(Multilingual::Language language) {
        SaveData::SetInt(SaveData::Key::Language, {}, static_cast<int>(language));
    }

    void Open(const std::string& assetName) {
        const auto param = Make<InGameTutorialDialogScene::SceneParam>();
        param->assetName = assetName;
        param->onComplete = {owner, [this] { journal += "c"; }};
        param->onFinish = {owner, [this] { journal += "f"; }};
        AppGameSceneManager::I()->Push<InGameTutorialDialogScene>(Value(param));
    }

    bool Closed() const { return !AppGameSceneManager::I()->IsBusy() && TopScreen().Is<GameCommonScene>(); }

    const Ptr<InGameTutorialDialogScene::SceneParam> owner = Make<InGameTutorialDialogScene::SceneParam>();
    std::string journal;
};

TEST_F(InGameTutorialDialogSceneTest, TurnsTheEnglishPagesOfTheTipAndEndsOnTheLastOnesButton) {
    SaveLanguage(Multilingual::Language::English);
    EXPECT_EQ(InGameTutorialDialogScene::AssetName("QuestTip/RetireSample"), "QuestTip/RetireSample_en");
    Open("QuestTip/RetireSample");
    ASSERT_TRUE(RunUntil([] { return bool(FindUI("Buttons/Next")); }));
    SettleScreens();
    EXPECT_NE(TextOfUI("Body/Message").find("weak to some elements"), std::string::npos) << TextOfUI("Body/Message");
    EXPECT_FALSE(FindUI("Buttons/Submit")) << "submit only on the last page";
    EXPECT_FALSE(TopScreen().As<InGameTutorialDialogScene>()->IsTapInputBlockPanel()) << "three pages";
    Tap(FindUI("Buttons/Next"));
    SettleScreens();
    Tap(FindUI("Buttons/Next"));
    SettleScreens();
    EXPECT_NE(TextOfUI("Body/Message").find("always kept"), std::string::npos) << TextOfUI("Body/Message");
    EXPECT_FALSE(FindUI("Buttons/Next"));
    EXPECT_EQ(journal, "");
    Tap(FindUI("Buttons/Submit"));
    ASSERT_TRUE(RunUntil([this] { return Closed(); }));
    EXPECT_EQ(journal, "cf");
}

TEST_F(InGameTutorialDialogSceneTest, ASinglePageOfTextIsAPlainMessageInTheChosenLanguage) {
    SaveLanguage(Multilingual::Language::Japanese);
    EXPECT_EQ(InGameTutorialDialogScene::AssetName("QuestTip/RetireShortSample"), "QuestTip/RetireShortSample");
    Open("QuestTip/RetireShortSample");
    ASSERT_TRUE(RunUntil([] { return bool(FindUIText("ステップでかわす")); }));
    EXPECT_FALSE(FindUI("Buttons/Next")) << "not the paged layout";
    SettleScreens();
    ASSERT_TRUE(FindUI("Buttons/Submit"));
    Tap(FindUI("Buttons/Submit"));
    ASSERT_TRUE(RunUntil([this] { return Closed(); }));
    EXPECT_EQ(journal, "cf");
}

TEST_F(InGameTutorialDialogSceneTest, ADialogThatCannotBeLoadedIsReportedAndTheScreenGoesOn) {
    SaveLanguage(Multilingual::Language::English);
    ExpectError("QuestTip/Missing_en could not be loaded");
    Open("QuestTip/Missing");
    ASSERT_TRUE(RunUntil([this] { return Closed(); }));
    EXPECT_EQ(journal, "f") << "finished, never completed";
}

} // namespace
} // namespace Velk
