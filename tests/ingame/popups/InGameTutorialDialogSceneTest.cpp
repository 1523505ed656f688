/*
 * Opens tutorial dialogs by name and checks their text, paging, callbacks and closing in English
 * and Japanese. The saved language selects the asset, so each test saves it before it asks for a
 * name or opens a dialog. Loading takes frames, which is why the tests wait for a button or a text
 * to appear before they tap, and wait for the common scene again afterwards. Two tests run through
 * tables of dialog names: one loads the data directly to check its text, the other taps through
 * the screens.
 */
#include "ingame/popups/InGameTutorialDialogScene.h"

#include "app/root/GameCommonScene.h"
#include "assets/AssetPath.h"
#include "assets/resources/ResourceManager.h"
#include "net/store/LanguageUtility.h"
#include "net/store/SaveData.h"
#include "outgame/tutorial/dialogs/TutorialDialog.h"
#include "support/engine/ExpectedErrors.h"
#include "support/engine/Frames.h"
#include "support/engine/OffScreen.h"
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

    // AssetName() follows this setting: the English name gets "_en" appended, while the Japanese
    // one stays as it is.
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

    // Both halves are needed: the common scene being on top does not by itself tell a finished
    // close from a transition still under way.
    bool Closed() const { return !AppGameSceneManager::I()->IsBusy() && TopScreen().Is<GameCommonScene>(); }

    // Serves only as the object that the callbacks are registered under; each Open() makes its own
    // parameter for the scene.
    const Ptr<InGameTutorialDialogScene::SceneParam> owner = Make<InGameTutorialDialogScene::SceneParam>();
    std::string journal;
};

TEST_F(InGameTutorialDialogSceneTest, TurnsTheEnglishPagesOfTheTipAndEndsOnTheLastOnesButton) {
    SaveLanguage(Multilingual::Language::English);
    EXPECT_EQ(InGameTutorialDialogScene::AssetName("QuestTip/RetireSample"), "QuestTip/RetireSample_en");
    Open("QuestTip/RetireSample");
    // The dialog is found only after its asset has loaded, so its button is waited for before the
    // screens are settled.
    ASSERT_TRUE(RunUntil([] { return bool(FindUI("Buttons/Next")); }));
    SettleScreens();
    EXPECT_NE(TextOfUI("Body/Message").find("weak to some elements"), std::string::npos) << TextOfUI("Body/Message");
    EXPECT_FALSE(FindUI("Buttons/Submit")) << "submit only on the last page";
    EXPECT_FALSE(TopScreen().As<InGameTutorialDialogScene>()->IsTapInputBlockPanel()) << "three pages";
    // Two taps on Next lead from the first of the three pages to the last, where Submit takes
    // Next's place.
    Tap(FindUI("Buttons/Next"));
    SettleScreens();
    Tap(FindUI("Buttons/Next"));
    SettleScreens();
    EXPECT_NE(TextOfUI("Body/Message").find("always kept"), std::string::npos) << TextOfUI("Body/Message");
    EXPECT_FALSE(FindUI("Buttons/Next"));
    EXPECT_EQ(journal, "");
    Tap(FindUI("Buttons/Submit"));
    ASSERT_TRUE(RunUntil([this] { return Closed(); }));
    // The order matters: the completion comes before the screen's finish.
    EXPECT_EQ(journal, "cf");
}

TEST_F(InGameTutorialDialogSceneTest, ASinglePageOfTextIsAPlainMessageInTheChosenLanguage) {
    SaveLanguage(Multilingual::Language::Japanese);
    EXPECT_EQ(InGameTutorialDialogScene::AssetName("QuestTip/RetireShortSample"), "QuestTip/RetireShortSample");
    Open("QuestTip/RetireShortSample");
    // Waits for the text rather than for a button, which also proves that the Japanese asset was
    // the one loaded.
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
    // The error names the asset and not the name passed to Open(): with English saved,
    // "QuestTip/Missing" is looked up as "QuestTip/Missing_en".
    ExpectError("QuestTip/Missing_en could not be loaded");
    Open("QuestTip/Missing");
    // No tap is needed, as the screen closes by itself when there is nothing to show.
    ASSERT_TRUE(RunUntil([this] { return Closed(); }));
    EXPECT_EQ(journal, "f") << "finished, never completed";
}

/// Every dialog the game opens by name, from the screens, the first-time tips, the tutorial quest's drills and the
/// highlighted tutorials; each must have its title and pages in both languages, or the player meets an empty box.
TEST_F(InGameTutorialDialogSceneTest, EveryDialogTheGameOpensHasItsTextInBothLanguages) {
    const char* const names[] = {
        // Screens' help and refusals.
        "mating_detail", "mating_detail_gp", "notehatch", "upgrade_minimon", "freewalk_boost", "ranking_quest_tutorial",
        "select_difficultylevel", "character_quest", "adventure_point", "dlc_material_open",
        // First-time tips.
        "power_up_chara", "power_up_weapon", "power_up_minion", "power_up_accessory", "open_ruin",
        "parameter_defference", "pairing", "breeding_inherit_select", "breeding_lock_passiveskill",
        // The tutorial quest's drills.
        "ingame_01_move", "ingame_05_sp", "omegadrive", "weakpoint", "break_hp", "break",
        // Highlighted tutorials and quest tips.
        "auto_passive_skill_training_pairs", "auto_passive_skill_training_release", "breed_divirav",
        "breeder_mission_receive_complete", "breeder_mission_release", "change_ability_complete", "change_ability_lock",
        "change_ability_release", "monster_index_locked_quest", "party_edit_complete", "party_edit_release",
        "passive_skill_training_complete", "passive_skill_training_release", "quest_first_acceptance",
        "QuestTip/RetireSample", "QuestTip/RetireShortSample"};
    for (const Multilingual::Language language : {Multilingual::Language::English, Multilingual::Language::Japanese}) {
        SaveLanguage(language);
        for (const char* name : names) {
            const std::string asset = InGameTutorialDialogScene::AssetName(name);
            // Kept apart from the data because a load can finish with null. Waiting for the data
            // alone would turn a missing asset into a timeout instead of the "is missing" message.
            bool done = false;
            Ptr<TutorialDialogData> data;
            ResourceManager::I()->Load<TutorialDialogData>(
                AssetPath::UI_Tutorial::NameData(asset),
                Action<Ptr<TutorialDialogData>>([&](const Ptr<TutorialDialogData>& loaded) {
                    data = loaded;
                    done = true;
                }),
                false, {owner, [](const Ptr<ResourceManager::Holder>&, Error) {}});
            // The load callback writes to this iteration's locals by reference, so it has to be
            // waited for before they go out of scope.
            ASSERT_TRUE(RunUntil([&] { return done; })) << asset;
            // Ends the test when the data is null, since the checks below read through it.
            ASSERT_TRUE(data) << asset << " is missing";
            EXPECT_FALSE(data->title.empty()) << asset;
            // Without this, a dialog with no pages would pass, because the loop over its pages
            // would check nothing.
            ASSERT_FALSE(data->tutorials.empty()) << asset;
            for (const TutorialDialogData::TutorialData& page : data->tutorials)
                EXPECT_FALSE(page.text.empty()) << asset;
        }
    }
}

/// The game's own dialogs open on their first page, with text in the box, in either language, and close by their
/// last page's button.
TEST_F(InGameTutorialDialogSceneTest, TheGamesDialogsShowTheirPagesAndCloseOnTheLast) {
    // Lives for the whole test, as every dialog in both languages is captured through it.
    OffScreen screen;
    const char* const names[] = {"mating_detail_gp",
                                 "adventure_point",
                                 "dlc_material_open",
                                 "power_up_weapon",
                                 "power_up_accessory",
                                 "ingame_01_move",
                                 "ingame_05_sp",
                                 "omegadrive",
                                 "weakpoint",
                                 "break_hp",
                                 "break"};
    for (const Multilingual::Language language : {Multilingual::Language::English, Multilingual::Language::Japanese}) {
        SaveLanguage(language);
        for (const char* name : names) {
            const std::string asset = InGameTutorialDialogScene::AssetName(name);
            // The journal is compared with exactly "cf" for each dialog, so the letters of the one
            // before must go first.
            journal.clear();
            Open(name);
            // A dialog of one page has no Next button and shows Submit straight away, so either
            // one means the dialog is ready.
            ASSERT_TRUE(RunUntil([] { return FindUI("Buttons/Next") || FindUI("Buttons/Submit"); })) << asset;
            SettleScreens();
            EXPECT_FALSE(TextOfUI("Body/Message").empty()) << asset;
            // The asset name keeps the two languages apart, for example "tutorial-break_en" and
            // "tutorial-break".
            screen.Screenshot("tutorial-" + asset);
            // Turns pages until Next is gone, so the test need not know how many pages a dialog
            // has. One with a single page skips the loop.
            while (FindUI("Buttons/Next")) {
                Tap(FindUI("Buttons/Next"));
                SettleScreens();
            }
            ASSERT_TRUE(FindUI("Buttons/Submit")) << asset;
            Tap(FindUI("Buttons/Submit"));
            // The next dialog is opened only once this one has closed, so that every round starts
            // from the common scene.
            ASSERT_TRUE(RunUntil([this] { return Closed(); })) << asset;
            EXPECT_EQ(journal, "cf") << asset;
        }
    }
}

} // namespace
} // namespace Velk
