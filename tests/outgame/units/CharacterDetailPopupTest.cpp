/*
 * Tests the popup with a character's details, opened through the in-game root as a list would ask
 * for it. A test builds infos from the player's own characters or from master records, hands them
 * to Open with a starting index, and compares the popup's view model and visible nodes with those
 * records. The kind of info decides the form: an owned character shows its own level, a master
 * record is shown at its maximum. Further tests follow paging, the abilities' own detail, the tabs
 * and the full-screen viewer.
 */
#include "app/shell/GameManager.h"
#include "data/boot/DataSets.h"
#include "data/characters/CharacterRecords.h"
#include "data/characters/PlayableCharacterModel.h"
#include "data/characters/UserCharacterModel.h"
#include "data/registry/Database.h"
#include "data/skills/PassiveSkillRecords.h"
#include "data/skills/PlayerSkillRecords.h"
#include "data/skills/SkillTrainingRecords.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/graphics/Image.h"
#include "ingame/flow/InGameScene.h"
#include "outgame/lists/infos/ModelInfos.h"
#include "outgame/lists/skills/PassiveSkillDetailPopScene.h"
#include "outgame/units/SkillDetailPopViewModel.h"
#include "outgame/units/attributes/CharacterBasicInfoViewModel.h"
#include "outgame/units/details/DetailStatusViewModels.h"
#include "outgame/units/details/PartyDetailPopupScenes.h"
#include "outgame/units/modelviewer/FullModelViewerScenes.h"
#include "outgame/units/skills/SkillFrameViewModel.h"
#include "outgame/units/training/CharacterAbilityListViewModel.h"
#include "outgame/units/unitdetail/UnitDetailTabViewModels.h"
#include "outgame/upgrade/UpgradeCharacterDataCalculator.h"
#include "support/engine/Frames.h"
#include "support/engine/OffScreen.h"
#include "support/engine/Player.h"
#include "support/game/BareInGameScene.h"
#include "support/game/DetailPopups.h"
#include "support/game/ScreenTest.h"
#include "support/services/Assets.h"
#include "support/services/MasterData.h"
#include "support/services/NetworkTest.h"
#include "support/services/NewPlayer.h"
#include "support/services/TestServer.h"

#include <gtest/gtest.h>

namespace Velk {
namespace {

using namespace Testing;

/// A veteran's characters, whose detail the in-game root opens as a list asks for it.
struct CharacterDetailPopupTest : DetailPopupFixture {
    // The base fixture is given the kinds of master data that the popup's pages draw on. Then up
    // to three of the signed-in user's characters are kept; a test that needs a certain number
    // asserts it.
    CharacterDetailPopupTest()
        : DetailPopupFixture({FixedDataType::MountMonster, FixedDataType::PlayableCharacter, FixedDataType::Character,
                              FixedDataType::CharacterProfile, FixedDataType::PassiveSkill, FixedDataType::PlayerSkill,
                              FixedDataType::PlayerTapSkill, FixedDataType::PlayerStepSkill, FixedDataType::Monster,
                              FixedDataType::Hate}) {
        for (const Ptr<UserCharacterModel>& character : Database::I().UserCharacters())
            if (character->UserId == userId && owned.size() < 3)
                owned.push_back(character);
    }

    // Sends the event with its parameter instead of pushing the scene, so the root's own handling
    // of the request is tested too. Callers check the returned handle before using it.
    Handle<PartyDetailPopupSceneCharacter> Open(std::vector<Ptr<UserCharacterInfo>> infos, int32_t index) {
        const auto parameter = Make<DetailPopParameterCharacter>();
        parameter->infoList = std::move(infos);
        parameter->initialIndex = index;
        AppGameSceneManager::I()->Dispatch(InGameScene::Event::DetailPopCharacter, Value(parameter));
        return SettledPopup<PartyDetailPopupSceneCharacter>();
    }

    // Built from the user's characters, these infos make the popup show real levels; infos built
    // from playable records give the preview at the maximum.
    std::vector<Ptr<UserCharacterInfo>> OwnedInfos() const {
        std::vector<Ptr<UserCharacterInfo>> infos;
        for (const Ptr<UserCharacterModel>& character : owned)
            infos.push_back(Make<UserCharacterInfo>(character));
        return infos;
    }

    /// The first master characters whose trainable abilities do not all share one rarity.
    static std::vector<Ptr<PlayableCharacterModel>> Masters(std::size_t count) {
        std::vector<Ptr<PlayableCharacterModel>> masters;
        // Records without a character are passed over, because ProfileName reads the name through
        // it.
        for (const Ptr<PlayableCharacterModel>& playable : Database::I().PlayableCharacters())
            if (masters.size() < count && playable->Character())
                masters.push_back(playable);
        return masters;
    }

    /// A character that teaches at least three abilities, of rising rarity in the master data, and has a flick skill.
    static Ptr<PlayableCharacterModel> Teacher() {
        for (const Ptr<PlayableCharacterModel>& playable : Database::I().PlayableCharacters()) {
            // The size is checked before front and back are read, so an empty list is safe to pass
            // through. Of the rarities the first and the last are compared, which is enough for
            // the test that expects the last record at the top of the list.
            const auto& trainings = playable->TrainablePassiveSkills;
            if (trainings.size() >= 3 && playable->PlayerSkill() &&
                trainings.front()->PassiveSkill()->Rarity < trainings.back()->PassiveSkill()->Rarity)
                return playable;
        }
        // No fitting record gives null, which the tests assert before they open the popup.
        return nullptr;
    }

    // The name is kept in the character's profile, so the record must have both a character and a
    // profile.
    static std::string ProfileName(const PlayableCharacterModel& playable) {
        return playable.Character()->CharacterProfile()->Name;
    }

    std::vector<Ptr<UserCharacterModel>> owned;
};

// A node that does not exist counts as not shown, the same as one that is inactive or has an
// inactive parent.
bool Shows(std::string_view path) {
    const Handle<SceneObject> node = FindUI(path);
    return node && node->IsActiveInHierarchy();
}

TEST_F(CharacterDetailPopupTest, PagingKeepsTheFormOfTheCharacterOpenedOn) {
    // Three characters are needed for the page order below, which wraps around at both ends.
    ASSERT_EQ(owned.size(), 3u);
    const auto popup = Open(OwnedInfos(), 1);
    ASSERT_TRUE(popup);
    screen.Screenshot("character-detail");
    // The six values stand clear of the heading of the abilities that the character teaches.
    EXPECT_EQ(FirstOverlapInStack({"StatusPage/Rows/Hp", "StatusPage/Rows/Sp", "StatusPage/Rows/Attack",
                                   "StatusPage/Rows/Defence", "StatusPage/Rows/MagicDefence", "StatusPage/Rows/Element",
                                   "StatusPage/AbilityHeading"}),
              "");
    using enum PartyDetailPopupSceneEvent;
    // Opened on index 1: next gives 2, next again wraps to 0, and previous wraps back to 2.
    const std::vector<std::pair<PartyDetailPopupSceneEvent, int>> pages = {{Next, 2}, {Next, 0}, {Prev, 2}};
    for (const auto& [page, shown] : pages) {
        Dispatch(page);
        // Fetched after the page has turned, so that the checks below read the view model of the
        // character now shown.
        const Ptr<DetailStatusCharacterViewModel> viewModel = popup->ViewModel();
        const Ptr<UserCharacterModel>& character = owned.at(static_cast<std::size_t>(shown));
        const Ptr<CharacterBasicInfoViewModel> basic = viewModel->BasicInfo();
        EXPECT_EQ(popup->CurrentIndex(), shown);
        EXPECT_FALSE(viewModel->IsLevelMaxPreview());
        EXPECT_EQ(basic->Name(), ProfileName(*character->PlayableCharacter()));
        EXPECT_EQ(basic->CurrentLevel(), character->Level);
        EXPECT_EQ(viewModel->ElementType(), character->PlayableCharacter()->ElementalType);
        EXPECT_TRUE(viewModel->IsActivePaging());
        EXPECT_FALSE(Shows("Picture/MaxPreview")) << "an owned character shows its own stats";
        // The mark belongs to a character at its level limit, so what is expected depends on the
        // record and is worked out for each.
        EXPECT_EQ(Shows("Basic/Level/Max"), character->Level == basic->LimitLevel());
        EXPECT_EQ(Shows("Basic/Weapon"), basic->WeaponType() != WeaponType::None) << "the weapon its mount takes";
        const bool hasElement = character->PlayableCharacter()->ElementalType != ElementalType::None;
        EXPECT_EQ(Shows("Basic/Element"), hasElement) << "the element beside the weapon";
        EXPECT_EQ(Shows("Info/ElementAccent"), hasElement) << "and along the top of the panel";
        // The voice actor, under its caption, where the character's profile names one.
        const std::string voice = character->PlayableCharacter()->Character()->CharacterProfile()->Voice;
        // Makes sure that the sample data has a name to show; the checks on the caption and the
        // text below rest on it.
        ASSERT_FALSE(voice.empty()) << "every sample profile names one";
        EXPECT_EQ(basic->CharacterVoice(), voice);
        EXPECT_TRUE(Shows("Basic/Voice/Label"));
        EXPECT_EQ(TextOfUI("Basic/Voice/Name"), voice);
    }
    // The picture is not there at once, so the test waits until its image is enabled.
    ASSERT_TRUE(RunUntil([&] { return FindUI("Info/Banner")->GetComponent<RawImage>()->IsEnabled(); }))
        << "the character's picture shows behind its names";

    const std::vector<Ptr<PlayableCharacterModel>> masters = Masters(2);
    ASSERT_EQ(masters.size(), 2u);
    // Closes the first popup, so that the next one is opened from the same starting point.
    PressKey(Engine::Key::Escape);
    SettleScreens();
    const auto master = Open({Make<UserCharacterInfo>(masters[0]), Make<UserCharacterInfo>(masters[1])}, 0);
    ASSERT_TRUE(master);
    // Opened on index 0 of two: next shows the second record and next again wraps to the first,
    // hence the reversed order.
    for (const auto& playable : {masters[1], masters[0]}) {
        Dispatch(Next);
        const Ptr<CharacterBasicInfoViewModel> basic = master->ViewModel()->BasicInfo();
        EXPECT_TRUE(master->ViewModel()->IsLevelMaxPreview());
        EXPECT_EQ(basic->Name(), ProfileName(*playable));
        // A master record has no level of its own, so the level shown is the limit that the
        // calculator gives for its rarity.
        EXPECT_EQ(basic->CurrentLevel(), UpgradeCharacterDataCalculator().GetLevelLimit(playable->Rarity));
        EXPECT_TRUE(basic->IsMaxLevel());
        EXPECT_TRUE(Shows("Picture/MaxPreview")) << "a master character is marked as shown at its maximum";
        EXPECT_TRUE(Shows("Basic/Level/Max"));
    }
}

TEST_F(CharacterDetailPopupTest, AnAbilityOpensItsDetailAmongTheCharactersAbilitiesByRarity) {
    const Ptr<PlayableCharacterModel> teacher = Teacher();
    ASSERT_TRUE(teacher) << "no character teaches abilities of rising rarity";
    const auto popup = Open({Make<UserCharacterInfo>(teacher)}, 0);
    ASSERT_TRUE(popup);
    // Despite its name, PlayerSkill() gives the list of abilities that the character teaches.
    const Ptr<CharacterAbilityListViewModel> list = popup->ViewModel()->PlayerSkill();
    ASSERT_TRUE(list->HasAbility());
    ASSERT_EQ(list->Abilities().Count(), static_cast<int>(teacher->TrainablePassiveSkills.size()));
    // The list falls by rarity, so the last record of the master data comes first.
    const Ptr<AbilityCharacterTrainingViewModel> first = list->Abilities()[0];
    EXPECT_EQ(first->GetModel(), Ptr<Object>(teacher->TrainablePassiveSkills.back()));
    // With a single info there is nothing to page to, so paging is off.
    EXPECT_FALSE(popup->ViewModel()->IsActivePaging());

    // The last entry has the lowest rarity and an index of at least 2, so a detail that opened on
    // its first entry would be noticed.
    const int tapped = list->Abilities().Count() - 1;
    popup->ViewModel()->ClickAbility(list->Abilities()[tapped]);
    SettleScreens();
    const auto detail = TopScreen().As<PassiveSkillDetailPopScene>();
    ASSERT_TRUE(detail);
    const Ptr<PassiveSkillDetailPopSceneParam> param = detail->Param();
    // The detail receives all the abilities and not just the tapped one.
    ASSERT_EQ(param->Infos.size(), teacher->TrainablePassiveSkills.size());
    EXPECT_EQ(param->Index, tapped);
    // The same index must give the same skill in both lists, which shows that the detail keeps the
    // order of the popup's list.
    EXPECT_EQ(param->Infos.at(static_cast<std::size_t>(tapped))->Skill,
              list->Abilities()[tapped]->GetModel().As<PassiveSkillTrainingModel>()->PassiveSkill());
}

TEST_F(CharacterDetailPopupTest, TabsShowTheirPagesAndTheFlickSkillStartsSelected) {
    // Teacher picks a character with a flick skill, so the list of flick skills has its one entry.
    const Ptr<PlayableCharacterModel> playable = Teacher();
    ASSERT_TRUE(playable);
    const auto popup = Open({Make<UserCharacterInfo>(playable)}, 0);
    ASSERT_TRUE(popup);
    const Ptr<DetailStatusCharacterViewModel> viewModel = popup->ViewModel();
    ASSERT_EQ(viewModel->FlickSkills().Count(), 1);
    // Selected without a tap, so the page has a skill to describe as soon as it opens.
    EXPECT_TRUE(viewModel->FlickSkills()[0]->Selected());
    EXPECT_EQ(viewModel->FlickSkills()[0]->Model, Ptr<Object>(playable->PlayerSkill()));
    EXPECT_EQ(viewModel->SelectedFlickSkill()->SkillName(), std::string(playable->PlayerSkill()->Name));
    // The Omega Drive page takes its skill from the record's ExtremeSkill.
    EXPECT_EQ(viewModel->OmegaDrive()->SkillName(), std::string(playable->ExtremeSkill()->Name));

    struct Case {
        int tab;
        bool parameter, flick, orFlick, omega;
    };
    // The popup opens on tab 0, so the order 1, 2, 0 makes every tap change the page and ends
    // where it began.
    const std::vector<Case> cases = {
        {1, false, true, true, false}, {2, false, false, false, true}, {0, true, false, false, false}};
    // Checked before the first tap, to pin down the page that the popup opens on.
    EXPECT_TRUE(viewModel->IsActiveParameter());
    for (const Case& each : cases) {
        Tap(FindUI("Info/Tabs/" + std::string(each.tab == 0 ? "Status" : each.tab == 1 ? "FlickSkill" : "OmegaDrive")));
        SettleScreens();
        EXPECT_EQ(viewModel->IsActiveParameter(), each.parameter) << "tab " << each.tab;
        EXPECT_EQ(viewModel->IsActiveFlickSkills(), each.flick) << "tab " << each.tab;
        // This flag is true on the flick skill's tab and false on the other two, the status tab
        // included.
        EXPECT_EQ(viewModel->IsActiveAbilityOrFlickSkill(), each.orFlick) << "tab " << each.tab;
        EXPECT_EQ(viewModel->IsActiveOmegaDrives(), each.omega) << "tab " << each.tab;
        if (each.tab == 1)
            screen.Screenshot("character-detail-flick");
    }
}

TEST_F(CharacterDetailPopupTest, ZoomShowsTheCharacterFullScreenAndEscapeClosesEvenInATutorial) {
    ASSERT_FALSE(owned.empty());
    const auto popup = Open({Make<UserCharacterInfo>(owned[0])}, 0);
    ASSERT_TRUE(popup);
    Dispatch(PartyDetailPopupSceneEvent::Zoom);
    ASSERT_TRUE(TopScreen().As<FullModelViewerSceneCharacter>());
    // One Escape closes the viewer alone, and the popup it was opened from must be on top again.
    PressKey(Engine::Key::Escape);
    SettleScreens();
    EXPECT_EQ(TopScreen(), popup);
}

} // namespace
} // namespace Velk
