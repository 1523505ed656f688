/*
 * Drives the parent-choice screen against a test server signed in as a veteran, with one father of
 * known abilities stored beside the veteran's own monsters. The fixture stores its records first
 * and builds the list model from them; the tests push the scene over that model, act on it, and
 * read the result from view models, the UI tree or the screen on top. Screens need time to change,
 * so a test settles them after a push, tap or key press before it looks. The last test reaches the
 * list through scene manager events instead of taps.
 */
#include "outgame/breeding/parents/BreedingMountMonsterAssignScene.h"

#include "app/scenes/AppGameSceneManager.h"
#include "data/battle/BattleRecords.h"
#include "data/breeding/BreedingRecords.h"
#include "data/farm/UserFarmRecords.h"
#include "data/monsters/MountMonsterModel.h"
#include "data/monsters/UserMountMonsterModel.h"
#include "data/registry/Database.h"
#include "data/skills/PassiveSkillRecords.h"
#include "engine/core/format/NumberFormat.h"
#include "engine/ui/graphics/Image.h"
#include "ingame/flow/InGameScene.h"
#include "outgame/breeding/details/MountMonsterParameterViewModel.h"
#include "outgame/breeding/parents/BreedingMountMonsterAssign.h"
#include "outgame/farm/buddy/FarmBuddyAssignViewModel.h"
#include "outgame/farm/buddy/FarmSelectableInfos.h"
#include "outgame/lists/abilities/AbilityListViewModel.h"
#include "outgame/lists/infos/ModelInfos.h"
#include "outgame/lists/skills/PassiveSkillDetailPopScene.h"
#include "outgame/units/details/DetailPopParameter.h"
#include "outgame/units/details/PartyDetailPopupScenes.h"
#include "support/engine/OffScreen.h"
#include "support/engine/Player.h"
#include "support/game/ScreenTest.h"
#include "support/game/VeteranSignIn.h"
#include "support/services/Assets.h"
#include "support/services/MasterData.h"
#include "support/services/NewPlayer.h"
#include "support/services/Records.h"
#include "support/services/TestServer.h"

namespace Velk {
namespace {

using namespace Testing;

/// A father whose abilities sit in the first and third slots, the rarer one last, with an empty slot between them.
struct BreedingMountMonsterAssignSceneTest : testing::Test {
    BreedingMountMonsterAssignSceneTest() {
        userId = SignInVeteranWithMountMonsters(server, assets);
        Store<PassiveSkillModel>(R"({"PassiveSkillId": 9811, "Name": "Swift Step", "Rarity": 1})");
        Store<PassiveSkillModel>(R"({"PassiveSkillId": 9812, "Name": "Iron Hide", "Rarity": 3})");
        const Ptr<MountMonsterModel> kind =
            Database::I().MountMonsters().Find([](const auto& master) { return master->Grade == 1; });
        // An ASSERT cannot stand in a constructor, since it returns from the function, so a
        // missing kind is only recorded here and the 0 below keeps the null pointer from being
        // read.
        EXPECT_TRUE(kind);
        Store<UserMountMonsterModel>(R"({"UserMountMonsterId": "father", "UserId": ")" + userId +
                                     R"(", "MountMonsterId": )" + std::to_string(kind ? kind->MountMonsterId : 0) +
                                     R"(, "Gender": 1, "IsBreedingAvailable": true,
            "PassiveSkills": [{"Rarity": 1, "PassiveSkillId": 9811}, {"Rarity": 0, "PassiveSkillId": 0},
                              {"Rarity": 3, "PassiveSkillId": 9812}]})");
        // Built after the father is stored, so that the list has him among its entries; males are
        // listed on the left side.
        model =
            Make<BreedingMountMonsterAssign>(Make<Breeding>(Make<FarmBreedingDataSetModel>()), Breeding::Location::Left,
                                             false, BreedingMountMonsterAssign::MAX_GRADE);
    }

    /// The father, among the veteran's males.
    Ptr<FarmSelectableMountMonsterInfo> Father() const {
        // An entry can be without an Info, so that is tested before the id is read. The entry
        // returned is the list's own object, which lets callers compare it by pointer and click
        // it.
        for (const auto& entry : model->SortedInfoList())
            if (entry->Info && std::string_view(entry->Info->UserMountMonster->UserMountMonsterId) == "father")
                return entry;
        return nullptr;
    }

    TestServer server;
    Handle<ResourceManager> assets;
    std::string userId;
    Ptr<BreedingMountMonsterAssign> model;
    OffScreen screen;
};

// The shown father's slots list in slot order, the empty one too; a tap on a filled one opens the detail over his
// filled slots at the tapped one, and closing it gives the list back; the empty one opens no detail.
TEST_F(BreedingMountMonsterAssignSceneTest, TappingAnAbilityOpensItsDetailAmongTheFilledSlots) {
    const auto scene = PushScreen<BreedingMountMonsterAssignScene>(Value(model));
    SettleScreens();
    const auto father = Father();
    ASSERT_TRUE(father);
    ASSERT_TRUE(model->OnClickThumbnail(father));
    // Taken once and used for all three taps, so the indexes here are slot numbers: 0 is 9811, 1
    // is empty, 2 is 9812.
    const auto abilities = scene->ViewModel()->Ability()->Abilities().ToArray();
    ASSERT_EQ(abilities.size(), 3u) << "every slot";
    EXPECT_FALSE(abilities[1]->HasSkill());

    struct Case {
        std::size_t tapped;
        int32_t skillId;
        int index;
    };
    // Slot 2 is the second filled slot, so its place in the detail is 1, not 2; slot 0 stays 0.
    // With slot 2 among the cases, a detail that opened at its first page regardless would fail.
    for (const Case test : {Case{2, 9812, 1}, Case{0, 9811, 0}}) {
        scene->ViewModel()->Ability()->ClickAbility(abilities[test.tapped]);
        SettleScreens();
        const auto detail = TopScreen().As<PassiveSkillDetailPopScene>();
        ASSERT_TRUE(detail) << "tapped " << test.tapped;
        const auto& infos = detail->Param()->Infos;
        ASSERT_EQ(infos.size(), 2u) << "the empty slot is left out";
        // Slot order, not rarity: 9811 has rarity 1 and 9812 rarity 3, so a list sorted with the
        // rarest first would fail here.
        EXPECT_EQ(infos[0]->Skill->PassiveSkillId, 9811);
        EXPECT_EQ(infos[1]->Skill->PassiveSkillId, 9812);
        EXPECT_EQ(detail->Param()->Index, test.index) << "tapped " << test.tapped;
        EXPECT_EQ(infos[static_cast<std::size_t>(detail->Param()->Index)]->Skill->PassiveSkillId, test.skillId);
        // The next tap is made on the list, so the detail has to be gone and the scene back on top
        // first.
        PressKey(Key::Escape);
        SettleScreens();
        EXPECT_EQ(TopScreen(), scene);
    }
    scene->ViewModel()->Ability()->ClickAbility(abilities[1]);
    SettleScreens();
    EXPECT_EQ(TopScreen(), scene) << "an empty slot has no detail";
}

// The parent list shares the buddy choice's detail: the switch turns it to the chosen parent's parameter rows.
TEST_F(BreedingMountMonsterAssignSceneTest, TheSwitchShowsTheChosenParentsParameterRows) {
    const auto scene = PushScreen<BreedingMountMonsterAssignScene>(Value(model));
    SettleScreens();
    const auto father = Father();
    ASSERT_TRUE(father);
    ASSERT_TRUE(model->OnClickThumbnail(father));
    SettleScreens();
    // The rows are not in the UI until the switch is tapped, so finding them below is the switch's
    // doing.
    EXPECT_FALSE(FindUI("Pages/Parameters/Hp"));
    Tap(FindUI("Detail/Buttons/Switch"));
    SettleScreens();
    const Ptr<MountMonsterParameterViewModel> parameter = scene->ViewModel()->Parameter();
    ASSERT_TRUE(parameter);
    EXPECT_EQ(TextOfUI("Pages/Parameters/Hp/Value"),
              FormatNumber(static_cast<std::int64_t>(parameter->HpLevel()->GetValue()), "N0"));
    // Under each level the gauge of its experience, gold once the level is at its top.
    const Handle<SceneObject> fill = FindUI("Pages/Parameters/Hp/Gauge/Fill");
    ASSERT_TRUE(fill && fill->GetComponent<Image>());
    EXPECT_FLOAT_EQ(fill->GetComponent<Image>()->FillAmount(), parameter->HpLevel()->Level()->ExpRate());
    const Handle<SceneObject> full = FindUI("Pages/Parameters/Hp/Gauge/Full");
    // A missing Full object counts as a hidden one, so either satisfies the check while the level
    // is below its top.
    EXPECT_EQ(full && full->IsActiveInHierarchy(), parameter->HpLevel()->Level()->IsMax());
    screen.Screenshot("breeding-parent-parameters");
}

// The element row shows the element value's level and value, and a monster of no element a dash for each.
TEST_F(BreedingMountMonsterAssignSceneTest, TheElementRowShowsADashForAMonsterOfNoElement) {
    const Ptr<MountMonsterModel> water = Database::I().MountMonsters().Find(
        [](const auto& master) { return master->ElementalType != ElementalType::None && master->Grade == 1; });
    ASSERT_TRUE(water);
    Store<UserMountMonsterModel>(R"({"UserMountMonsterId": "waterborne", "UserId": ")" + userId +
                                 R"(", "MountMonsterId": )" + std::to_string(water->MountMonsterId) +
                                 R"(, "Gender": 1, "IsBreedingAvailable": true, "ElementalPointLevel": 3})");
    // The fixture's list was built before this monster was stored, so a new one is made for the
    // scene.
    model = Make<BreedingMountMonsterAssign>(Make<Breeding>(Make<FarmBreedingDataSetModel>()), Breeding::Location::Left,
                                             false, BreedingMountMonsterAssign::MAX_GRADE);
    const auto scene = PushScreen<BreedingMountMonsterAssignScene>(Value(model));
    SettleScreens();
    // One tap is enough for both monsters: the parameter page stays open when the choice changes.
    Tap(FindUI("Detail/Buttons/Switch"));
    SettleScreens();
    // The father is the case without an element, which relies on the grade-1 kind picked by the
    // fixture having none.
    for (const std::string_view id : {"father", "waterborne"}) {
        const auto entry = std::ranges::find_if(model->SortedInfoList(), [id](const auto& listed) {
            return listed->Info && std::string_view(listed->Info->UserMountMonster->UserMountMonsterId) == id;
        });
        ASSERT_NE(entry, model->SortedInfoList().end()) << id;
        ASSERT_TRUE(model->OnClickThumbnail(*entry)) << id;
        SettleScreens();
        const Ptr<MountMonsterParameterLevelAndValueViewModel> element =
            scene->ViewModel()->Parameter()->ElementValueLevel();
        const bool hasElement = id == "waterborne";
        EXPECT_EQ(element->Level()->IsNone(), !hasElement) << id;
        // The objects exclude each other: with an element Current and Value exist and None and
        // NoValue do not, and without one it is the other way round.
        EXPECT_EQ(FindUI("Pages/Parameters/Element/Level/Current") != nullptr, hasElement) << id;
        EXPECT_EQ(FindUI("Pages/Parameters/Element/Value") != nullptr, hasElement) << id;
        EXPECT_EQ(FindUI("Pages/Parameters/Element/NoValue") != nullptr, !hasElement) << id;
        EXPECT_EQ(FindUI("Pages/Parameters/Element/Level/None") != nullptr, !hasElement) << id;
        if (hasElement) {
            EXPECT_EQ(TextOfUI("Pages/Parameters/Element/Level/Current"), "3");
            EXPECT_EQ(TextOfUI("Pages/Parameters/Element/Value"),
                      FormatNumber(static_cast<std::int64_t>(element->GetValue()), "N0"));
        }
    }
}

// A detail opened from the list pages through the listed monsters from the one shown; paging there and closing it
// leaves the last one shown chosen in the list.
TEST_F(BreedingMountMonsterAssignSceneTest, TheDetailPagesThroughTheListAndHandsBackTheLastShown) {
    const auto scene = PushScreen<BreedingMountMonsterAssignScene>(Value(model));
    SettleScreens();
    const auto father = Father();
    ASSERT_TRUE(father);
    const auto& listed = model->SortedInfoList();
    ASSERT_GE(listed.size(), 2u) << "the veteran's males besides the father";
    const auto position = std::ranges::find(listed, father) - listed.begin();

    const auto detail = Make<DetailPopParameterMountMonster>();
    // The detail starts with only the father in it; the list behind it has to add the rest when
    // the event arrives.
    detail->SetInfo(Make<MountMonsterInfo>(father->Info->UserMountMonster));
    AppGameSceneManager::I()->Dispatch(InGameScene::Event::DetailPopMountMonster, Value(detail));
    // Checked before the screens settle, so the pages must be filled during the dispatch itself.
    ASSERT_TRUE(detail->infoList) << "the list filled the detail's pages";
    ASSERT_EQ(detail->infoList->size(), listed.size());
    EXPECT_EQ(detail->initialIndex, position);
    EXPECT_EQ((*detail->infoList)[static_cast<std::size_t>(position)]->UserMountMonster,
              father->Info->UserMountMonster);
    SettleScreens();
    while (TopScreen() != scene) {
        PressKey(Key::Escape);
        SettleScreens();
    }

    // An entry that is not the father: the second when he is first, otherwise the first. The size
    // check above ensures there is one.
    const auto other = listed[position == 0 ? 1 : 0];
    // The event carries a newly made info around the same monster, and the list must still choose
    // its own entry, so the match cannot rest on the info's identity.
    AppGameSceneManager::I()->Dispatch(PartyDetailPopupSceneMountMonster::Event::LastSelectedMonster,
                                       Value(Make<MountMonsterInfo>(other->Info->UserMountMonster)));
    EXPECT_EQ(model->SelectedMountMonster(), other->Info);
    EXPECT_TRUE(other->IsSelect());
}

} // namespace
} // namespace Velk
