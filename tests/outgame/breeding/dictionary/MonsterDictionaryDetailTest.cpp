/*
 * Tests the monster dictionary from its entry states up to the models on its stage. Stepping,
 * sorting and the field of view are checked on plain records; the scene fixture signs an account
 * in to a test server, pushes screens and settles them so that answers have arrived before they
 * are read. The stage fixture builds on it with master data and assets and drives the controller
 * that stands models on nodes. One table of states feeds both the thumbnail test and the test that
 * clicks each thumbnail.
 */
#include "outgame/breeding/dictionary/MonsterDictionaryDetailScenes.h"

#include "actors/character/Character.h"
#include "actors/character/CharacterRenderer.h"
#include "actors/companions/OptionMonsterController.h"
#include "app/scenes/AppGameSceneManager.h"
#include "app/shell/GameManager.h"
#include "data/boot/FixedDataRecords.h"
#include "data/monsters/MonsterIndexRecords.h"
#include "data/monsters/MountMonsterModel.h"
#include "data/monsters/OptionMonsterModel.h"
#include "data/registry/Database.h"
#include "data/skills/PassiveSkillRecords.h"
#include "devserver/Fault.h"
#include "engine/content/Resources.h"
#include "engine/render/Material.h"
#include "engine/scene/Instantiate.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "engine/ui/graphics/Image.h"
#include "engine/ui/graphics/Text.h"
#include "net/endpoints/progress/MonsterIndexApis.h"
#include "net/session/NetworkManager.h"
#include "outgame/breeding/dictionary/MonsterDictionaryEntryViewModels.h"
#include "outgame/breeding/dictionary/MonsterDictionaryListScenes.h"
#include "outgame/breeding/dictionary/MonsterDictionaryMonsterSelectViewModel.h"
#include "outgame/breeding/dictionary/MonsterDictionarySceneController.h"
#include "outgame/breeding/dictionary/MonsterDictionaryTopScene.h"
#include "outgame/thumbnails/ThumbnailViewModel.h"
#include "outgame/units/details/PartyDetailPopupSceneBase.h"
#include "support/engine/Frames.h"
#include "support/engine/Memory.h"
#include "support/engine/OffScreen.h"
#include "support/engine/Player.h"
#include "support/game/ScreenTest.h"
#include "support/services/Assets.h"
#include "support/services/MasterData.h"
#include "support/services/NetworkTest.h"
#include "support/services/NewPlayer.h"
#include "support/services/Records.h"
#include "support/services/TestServer.h"

namespace Velk {
namespace {

using namespace Testing;
using Detail = MonsterDictionaryMountMonsterDetailScene;

// Makes a dictionary entry whose id serves both as its number and as its monster. The server is
// asked by monster, so the scene tests have to pick ids that the signed-in account owns or has met
// wherever a detail is to load.
Ptr<MountMonsterThumbnailModel> Entry(int64_t id, MonsterIndexStatus status) {
    return Record<MountMonsterThumbnailModel>(R"({"IndexNo": )" + std::to_string(id) + R"(, "MountMonsterId": )" +
                                              std::to_string(id) + R"(, "MonsterThumbnail": {"MonsterIndexStatus": )" +
                                              std::to_string(static_cast<int>(status)) + "}}");
}

// Builds a list from a picture of it: '-' is an unmet entry and any other character a met one. The
// ids are the positions, so "m-m" gives entries 0, 1 and 2 with 1 unmet.
std::vector<Ptr<MountMonsterThumbnailModel>> Row(std::string_view states) {
    std::vector<Ptr<MountMonsterThumbnailModel>> row;
    for (const char state : states)
        row.push_back(Entry(static_cast<int64_t>(row.size()),
                            state == '-' ? MonsterIndexStatus::Unidentified : MonsterIndexStatus::Identified));
    return row;
}

// Each dictionary state with what it gates: the tests on it, its thumbnail, whether it counts as owned, and whether
// the detail's Prev and Next stop on it.
struct IndexStateRow {
    MonsterIndexStatus status;
    // The first three exclude each other, one being true for each state; isNew lies across them
    // and marks both a newly seen and a newly owned monster.
    bool unidentified, identified, obtained, isNew;
    // An undefined frame has no icon at all, while a silhouette has its icon but hides its look.
    // The two are never true together.
    bool undefinedFrame, silhouette;
    bool steppedOn;
};
// The click test builds one entry per row in this order and finds the row again by position, so a
// row may be added or moved without touching that test.
constexpr IndexStateRow INDEX_STATES[] = {
    {MonsterIndexStatus::Unidentified, true, false, false, false, true, false, false},
    {MonsterIndexStatus::NewIdentified, false, true, false, true, false, true, true},
    {MonsterIndexStatus::Identified, false, true, false, false, false, true, true},
    {MonsterIndexStatus::NewObtained, false, false, true, true, false, false, true},
    {MonsterIndexStatus::Obtained, false, false, true, false, false, false, true},
};

TEST(MonsterDictionaryIndexStateTest, EachStateGatesTheThumbnailTheCountAndTheStepping) {
    namespace X = MonsterIndexStatusExtensions;
    for (const IndexStateRow& row : INDEX_STATES) {
        SCOPED_TRACE(EnumName(row.status));
        EXPECT_EQ(X::IsUnidentified(row.status), row.unidentified);
        EXPECT_EQ(X::IsIdentified(row.status), row.identified);
        EXPECT_EQ(X::IsObtained(row.status), row.obtained);
        EXPECT_EQ(X::IsNew(row.status), row.isNew);

        // Both records carry an icon id in every state, so an empty asset name below can only come
        // from the state.
        const auto mount = Record<MountMonsterThumbnailModel>(
            R"({"IndexNo": 7, "MountMonsterId": 7, "MonsterThumbnail": {"IconId": 7, "MonsterIndexStatus": )" +
            std::to_string(static_cast<int>(row.status)) + "}}");
        const auto option = Record<OptionMonsterThumbnailModel>(
            R"({"IndexNo": 7, "OptionMonsterId": 7, "MonsterThumbnail": {"IconId": 7, "MonsterIndexStatus": )" +
            std::to_string(static_cast<int>(row.status)) + "}}");
        for (const bool isMount : {true, false}) {
            SCOPED_TRACE(isMount ? "mount monster" : "option monster");
            const auto thumbnail = Make<ThumbnailViewModel>();
            if (isMount)
                thumbnail->Setup(mount, "7");
            else
                thumbnail->Setup(option, "7");
            EXPECT_EQ(thumbnail->IsUndefinedObject(), row.undefinedFrame);
            EXPECT_EQ(thumbnail->IconAssetPath().AssetName.empty(), row.undefinedFrame) << "an icon once met";
            EXPECT_EQ(thumbnail->IsSilhouette(), row.silhouette);
            EXPECT_EQ(thumbnail->IsNew(), row.isNew);
        }

        // The second entry is seen but not owned, so it adds to the total and never to the count:
        // the count is 1 or 0 by the state under test alone.
        const auto list = Make<MonsterDictionaryMonsterSelectViewModel>();
        list->Setup(std::vector{mount, Entry(8, MonsterIndexStatus::Identified)});
        EXPECT_EQ(list->CurrentMonsterCount(), row.obtained ? 1 : 0);
        EXPECT_EQ(list->TotalMonsterCount(), 2);

        // The state under test stands between two owned entries. Going forward from 0 ends on 1 if
        // it is stepped on and on 2 if it is skipped; going back from 2 ends on 1 or 0.
        const std::vector<Ptr<MountMonsterThumbnailModel>> row3{Entry(1, MonsterIndexStatus::Obtained), mount,
                                                                Entry(3, MonsterIndexStatus::Obtained)};
        EXPECT_EQ(Detail::StepIndex(row3, 0, 1), row.steppedOn ? 1 : 2);
        EXPECT_EQ(Detail::StepIndex(row3, 2, -1), row.steppedOn ? 1 : 0);
    }
}

TEST(MonsterDictionaryDetailStepTest, StepsSkipUnmetEntriesAndGoRoundTheEnds) {
    struct Case {
        const char* row;
        int from;
        int direction;
        int to;
    };
    // In "m--m-m" the met places are 0, 3 and 5: forward from 5 wraps to 0, and back from 0 wraps
    // to 5. In "-m--" the search goes all the way round and ends where it began, so it must stop
    // after one round.
    const Case cases[] = {
        {"m--m-m", 0, 1, 3},  {"m--m-m", 3, 1, 5}, {"m--m-m", 5, 1, 0}, {"m--m-m", 0, -1, 5},
        {"m--m-m", 3, -1, 0}, {"-m--", 1, 1, 1},   {"-m--", 1, -1, 1},  {"m", 0, 1, 0},
    };
    for (const Case& each : cases) {
        SCOPED_TRACE(std::string(each.row) + " from " + std::to_string(each.from));
        EXPECT_EQ(Detail::StepIndex(Row(each.row), each.from, each.direction), each.to);
    }
}

TEST(MonsterDictionaryDetailStepTest, PagingIsOnOnlyWhenAnotherEntryHasBeenMet) {
    // The entry's own place does not count, so "-m--" seen from 1 has no other. Places before it
    // count as well as those after: "m-m" seen from 2 finds 0.
    EXPECT_FALSE(Detail::Parameter::HasOtherActive(Row("-m--"), 1));
    EXPECT_TRUE(Detail::Parameter::HasOtherActive(Row("-m-m"), 1));
    EXPECT_TRUE(Detail::Parameter::HasOtherActive(Row("m-m"), 2));
    EXPECT_FALSE(Detail::Parameter::HasOtherActive(Row("m"), 0));
}

TEST(MonsterDictionaryDetailStepTest, DefaultAbilitiesGoHighestRarityFirstKeepingTheServersOrderOtherwise) {
    const auto response = Record<MonsterIndexMountMonsterDetailResponse>(
        R"({"DefaultPassiveSkills": [{"PassiveSkillId": 1, "Rarity": 3}, {"PassiveSkillId": 2, "Rarity": 5},
                                      {"PassiveSkillId": 3, "Rarity": 3}, {"PassiveSkillId": 4, "Rarity": 1}]})");
    // The response's own list is sorted in place. Rarities 3, 5, 3, 1 put skill 2 first and skill
    // 4 last; skills 1 and 3 tie at 3 and must keep their order, which calls for a stable sort.
    Detail::SortPassiveSkills(*response);
    std::vector<int64_t> order;
    for (const Ptr<PassiveSkillModel>& skill : response->DefaultPassiveSkills)
        order.push_back(skill->PassiveSkillId);
    EXPECT_EQ(order, (std::vector<int64_t>{2, 1, 3, 4}));

    const auto none = Record<MonsterIndexMountMonsterDetailResponse>("{}");
    // Sorting must cope with a list that the answer left out, and must not turn it into an empty
    // one.
    Detail::SortPassiveSkills(*none);
    EXPECT_TRUE(none->DefaultPassiveSkills.IsAbsent()) << "an absent list stays absent";
}

TEST(MonsterDictionaryStageTest, ANarrowScreenWidensTheFieldOfViewToKeepTheFraming) {
    // Below 16:9 the angle grows by the ratio of the two aspects: 4:3 is narrower by (16/9) /
    // (4/3) = 4/3, so 30 becomes 40. At 16:9 and wider it stays 30.
    EXPECT_FLOAT_EQ(MonsterDictionarySceneController::FitFieldOfView(30, 4.0f / 3.0f), 40);
    EXPECT_FLOAT_EQ(MonsterDictionarySceneController::FitFieldOfView(30, 16.0f / 9.0f), 30);
    EXPECT_FLOAT_EQ(MonsterDictionarySceneController::FitFieldOfView(30, 21.0f / 9.0f), 30);
}

// A stage whose node arrays lack a mount type's entry stands that monster, and its camera, on entry 0.
TEST(MonsterDictionaryStageTest, AMountTypeWithoutItsOwnNodeStandsOnTheFirstEntry) {
    // The two arrays differ in length, so that the fallback is seen for each by itself: Strike has
    // a monster node of its own but no camera node.
    Resources::Add("Stage.json", R"({
        "Transform": {},
        "MonsterDictionarySceneController": {"monsterNodes": ["#First", "#Second"], "cameraNodes": ["#First"]},
        "/First": {"Transform": {}},
        "/Second": {"Transform": {}}
    })");
    const Handle<SceneObject> stage = Instantiate(Resources::Load<SceneObject>("Stage"));
    const auto controller = stage->GetComponent<MonsterDictionarySceneController>();
    ASSERT_TRUE(controller);
    const Handle<Transform> first = stage->GetTransform()->Find("First");
    const Handle<Transform> second = stage->GetTransform()->Find("Second");
    struct Case {
        MountType type;
        Handle<Transform> monster;
        Handle<Transform> camera;
    };
    // Strike takes the second monster node and falls back to the first camera node. Wide and
    // RapidMagic have an entry in neither array and fall back in both.
    const Case cases[] = {{MountType::None, first, first},
                          {MountType::Strike, second, first},
                          {MountType::Wide, first, first},
                          {MountType::RapidMagic, first, first}};
    for (const Case& each : cases) {
        SCOPED_TRACE(EnumName(each.type));
        EXPECT_EQ(controller->GetMonsterTransform(each.type), each.monster);
        EXPECT_EQ(controller->GetCameraTransform(each.type), each.camera);
    }
}

/// A veteran's account, signed in: it owns mount monster 1 and has met 161 and 162, but not 163.
struct MonsterDictionaryDetailSceneTest : testing::Test {
    MonsterDictionaryDetailSceneTest() {
        // The start state is chosen before the sign-in at the end of this constructor, so that the
        // account begins from it.
        server.SetStartState("veteran");
        StartScreens();
        SceneObject::Create("Game")->AddComponent<GameManager>();
        SignInNewPlayer();
    }

    // Opens a detail straight from a made answer, without a request. That answer is always monster
    // 1, so the entry at the given place should be monster 1 too, or the detail would show another
    // monster than its place in the list.
    Handle<Detail> Open(std::vector<Ptr<MountMonsterThumbnailModel>> entries, int first) {
        const auto response = Record<MonsterIndexMountMonsterDetailResponse>(
            R"({"MountMonster": {"MountMonsterId": 1, "IndexNo": 1, "Grade": 1}})");
        const auto detail =
            PushScreen<Detail>(Value(Make<Detail::Parameter>(response, std::move(entries), first, nullptr)));
        Settle();
        return detail;
    }

    /// An obtained mount monster's detail from that answer, turned to its stats page.
    Handle<Detail> OpenStatsPage(const char* answer) {
        // The list holds this one entry, so the page has nothing to step to.
        const auto detail = PushScreen<Detail>(
            Value(Make<Detail::Parameter>(Record<MonsterIndexMountMonsterDetailResponse>(answer),
                                          std::vector{Entry(1, MonsterIndexStatus::Obtained)}, 0, nullptr)));
        Settle();
        // The tab is turned only after settling, when the view model is there. The page itself is
        // not settled afterwards, so callers let frames run before they look at its rows.
        if (detail && detail->ViewModel())
            detail->ViewModel()->Tab(1);
        return detail;
    }

    // Sends a paging event to the screens and waits for the answer, so the caller reads the state
    // after the change has come through or failed.
    void Step(PartyDetailPopupSceneEvent direction) {
        AppGameSceneManager::I()->Dispatch(direction);
        Settle();
    }

    static void Settle() { SettleScreensAndNetwork(); }

    // Declared before the screen, so it is destroyed after it.
    TestServer server;
    OffScreen screen;
};

// Answers that leave out their lists read as empty ones: no badges on the menu (none came before either), and lists
// with nothing in them.
TEST_F(MonsterDictionaryDetailSceneTest, AbsentBadgeAndThumbnailListsCountAsEmpty) {
    for (const char* path :
         {"/api/monster-index/top", "/api/monster-index/mount-monster", "/api/monster-index/option-monster"})
        server->Misbehave(path, Fault::Replace(DevServer::Answer::FromJson("{}")));
    // Badges stored earlier would mark the buttons whatever this answer holds, so the store starts
    // empty.
    Database::I().Badges().Clear();
    PushScreen<MonsterDictionaryTopScene>();
    Settle();
    ASSERT_TRUE(TopScreen().Is<MonsterDictionaryTopScene>());
    EXPECT_TRUE(FindUI("Buttons/MountMonster"));
    EXPECT_FALSE(FindUI("Buttons/MountMonster/New")) << "nothing new";
    EXPECT_FALSE(FindUI("Buttons/OptionMonster/New"));

    Tap(FindUI("Buttons/MountMonster"));
    Settle();
    const auto mounts = TopScreen().As<MonsterDictionaryMountMonsterListScene>();
    ASSERT_TRUE(mounts);
    EXPECT_EQ(mounts->ViewModel()->TotalMonsterCount(), 0);
    EXPECT_EQ(mounts->ViewModel()->Thumbnails().Count(), 0);
    EXPECT_EQ(mounts->ViewModel()->TotalPageCount(), 0);
    // Back to the top, where the other button is.
    PressKey(Key::Escape);
    Settle();

    Tap(FindUI("Buttons/OptionMonster"));
    Settle();
    const auto options = TopScreen().As<MonsterDictionaryOptionMonsterListScene>();
    ASSERT_TRUE(options);
    EXPECT_EQ(options->ViewModel()->TotalMonsterCount(), 0);
    EXPECT_EQ(options->ViewModel()->Thumbnails().Count(), 0);
}

TEST_F(MonsterDictionaryDetailSceneTest, AThumbnailOpensItsDetailOnceMetAndAsASilhouetteUntilOwned) {
    std::vector<Ptr<MountMonsterThumbnailModel>> entries;
    // Owned states use monster 1 and the rest 161, in line with what the account owns and has
    // seen. The unmet entry also names 161, so a request sent for it by mistake would find a
    // monster and show up in the count.
    for (const IndexStateRow& row : INDEX_STATES)
        entries.push_back(Entry(row.obtained ? 1 : 161, row.status));
    const auto param = Make<MonsterDictionaryMountMonsterListScene::Parameter>();
    param->Thumbnails = entries;
    const auto list = PushScreen<MonsterDictionaryMountMonsterListScene>(Value(param));
    Settle();
    ASSERT_TRUE(list && list->ViewModel());
    // The list goes up in dictionary order, so the owned ones come first.
    const auto sorted = list->ViewModel()->SortedMountMonsterThumbnails();
    ASSERT_EQ(sorted.size(), entries.size());
    EXPECT_EQ(sorted.front()->IndexNo, 1);
    for (std::size_t i = 0; i < sorted.size(); ++i) {
        // Several entries share a number, so the entry itself is looked up, not its id; its
        // position in the unsorted list is its row in the table.
        const IndexStateRow& row = INDEX_STATES[std::ranges::find(entries, sorted[i]) - entries.begin()];
        SCOPED_TRACE(EnumName(row.status));
        // Counted anew for each entry, because the requests of the earlier ones stay on the
        // server's record. A met entry adds exactly one and the unmet one none.
        const std::size_t asked = server.Requests("/api/monster-index/mount-monster-detail").size();
        list->ViewModel()->ClickThumbnail(list->ViewModel()->Thumbnails()[static_cast<int>(i)]);
        Settle();
        EXPECT_EQ(server.Requests("/api/monster-index/mount-monster-detail").size(),
                  asked + (row.unidentified ? 0 : 1));
        const Handle<Detail> detail = TopScreen().As<Detail>();
        ASSERT_EQ(bool(detail), !row.unidentified);
        if (!detail)
            continue;
        // The detail's place is that in the sorted list, which is the one its Prev and Next walk
        // along.
        EXPECT_EQ(detail->CurrentThumbnailIndex(), static_cast<int>(i));
        EXPECT_EQ(detail->ViewModel()->IsSilhouette(), row.silhouette);
        // The detail has to close before the next thumbnail can be clicked, and the list must be
        // on top again.
        PressKey(Key::Escape);
        Settle();
        ASSERT_TRUE(TopScreen().Is<MonsterDictionaryMountMonsterListScene>());
    }
}

// A bred monster's pairs are numbered and show both parents by name; a monster's quests are rows that set out for
// their quest when tapped, in the mount monster's detail as in the option monster's.
TEST_F(MonsterDictionaryDetailSceneTest, ABredMonstersPairsShowTheirParentsAndItsQuestsSetOut) {
    // Both parents share one id and number and differ only in name, so the names on the pair can
    // only come from their thumbnails.
    const auto parent = [](const char* name) {
        return R"({"IndexNo": 1, "MountMonsterId": 1, "MonsterThumbnail": {"MonsterIndexStatus": 4, "Name": ")" +
               std::string(name) + R"("}})";
    };
    // Only the second parent list is given. The single pair shown must still be numbered 2, which
    // shows that the number belongs to the list and is not counted from the pairs on screen.
    const auto response = Record<MonsterIndexMountMonsterDetailResponse>(
        R"({"MountMonster": {"MountMonsterId": 1, "IndexNo": 1, "Grade": 2},
            "DropQuests": [{"Name": "Reed Marsh", "Type": 3}],
            "Descriptions": [{"Text": "Loves the rain.", "IconType": 3}, {"IconType": 100, "IsLocked": true}],
            "ParentMountMonsterThumbnails2": [)" +
        parent("Sprig") + ", " + parent("Fern") + "]}");
    const auto detail = PushScreen<Detail>(
        Value(Make<Detail::Parameter>(response, std::vector{Entry(1, MonsterIndexStatus::Obtained)}, 0, nullptr)));
    Settle();
    ASSERT_TRUE(detail && detail->ViewModel());
    // The same tab control is tapped there and back, which must move the index to 2 and then to 0;
    // later turns go through the view model directly.
    Tap(FindUI("Bar/Others/Breeding"));
    Settle();
    EXPECT_EQ(detail->ViewModel()->CurrentTabIndex(), 2);
    Tap(FindUI("Bar/Others/Profile"));
    Settle();
    EXPECT_EQ(detail->ViewModel()->CurrentTabIndex(), 0) << "tap back";
    detail->ViewModel()->Tab(2);
    Settle();
    const auto pairs = FindAllUI("Breeding/Pairs/Pair(Clone)");
    ASSERT_EQ(pairs.size(), 1u) << "only the second list is filled";
    EXPECT_EQ(pairs[0]->Find("Number")->GetComponent<Text>()->GetText(), "2");
    EXPECT_EQ(pairs[0]->Find("Parent1/Name")->GetComponent<Text>()->GetText(), "Sprig");
    EXPECT_EQ(pairs[0]->Find("Parent2/Name")->GetComponent<Text>()->GetText(), "Fern");

    // Each comment stands beside the guide's face of its mood; a locked one beside the shadowed face.
    detail->ViewModel()->Tab(0);
    Settle();
    const auto comments = FindAllUI("Profile/Comments/Comment(Clone)");
    ASSERT_EQ(comments.size(), 2u);
    // Gives an empty name when the icon has no sprite, so a missing face fails the check below
    // instead of ending the test on a null sprite.
    const auto face = [](const Handle<SceneObject>& comment) {
        const Ptr<Sprite> sprite = comment->Find("Icon")->GetComponent<Image>()->GetSprite();
        return sprite ? std::string(sprite->Name()) : std::string();
    };
    // The first comment's IconType 3 picks the face ending in 3. The second is locked, and that
    // decides its face instead of its IconType.
    EXPECT_TRUE(face(comments[0]).ends_with("Reserve3")) << face(comments[0]);
    EXPECT_TRUE(face(comments[1]).ends_with("Locked")) << face(comments[1]);

    std::vector<std::string> setOut;
    // Generic, because the two details have different view model types that share the event. Both
    // append to one list, so its order shows which detail reported what.
    const auto follow = [&](auto& viewModel) {
        viewModel.OnClickQuest.Add([&](const Ptr<ModifiedQuestModel>& quest) { setOut.push_back(quest->Name); });
    };
    follow(*detail->ViewModel());
    Tap(FindUI("Profile/Quests/Quest(Clone)"));
    EXPECT_EQ(setOut, std::vector<std::string>{"Reed Marsh"});
    // The mount monster's detail is closed first, so that the quest row found by the same path
    // below is the option monster's.
    PressKey(Key::Escape);
    Settle();

    const auto option = Record<MonsterIndexOptionMonsterDetailResponse>(
        R"({"OptionMonster": {"OptionMonsterId": 1, "IndexNo": 1},
            "DropQuests": [{"Name": "Thorn Hollow", "Type": 3}]})");
    using OptionDetail = MonsterDictionaryOptionMonsterDetailScene;
    const auto optionDetail = PushScreen<OptionDetail>(Value(Make<OptionDetail::Parameter>(
        option, std::vector{Record<OptionMonsterThumbnailModel>(R"({"IndexNo": 1, "OptionMonsterId": 1,
            "MonsterThumbnail": {"MonsterIndexStatus": 4}})")},
        0, nullptr)));
    Settle();
    ASSERT_TRUE(optionDetail && optionDetail->ViewModel());
    follow(*optionDetail->ViewModel());
    Tap(FindUI("Profile/Quests/Quest(Clone)"));
    EXPECT_EQ(setOut, (std::vector<std::string>{"Reed Marsh", "Thorn Hollow"}));
}

// The stats page lists the rare flick skills first, each with the rare mark that the others lack, and each unique
// ability with its picture and its rarity in stars.
TEST_F(MonsterDictionaryDetailSceneTest, TheStatsPageMarksRareFlickSkillsAndGivesEachAbilityItsRarity) {
    // The answer gives the plain skill before the rare one, in lists of their own, so the rare one
    // standing first on the page is the page's doing.
    const auto detail = OpenStatsPage(
        R"({"MountMonster": {"MountMonsterId": 1, "IndexNo": 1, "Grade": 1},
            "DefaultPlayerSkills": [{"PlayerSkillId": 11, "Name": "Plain Rush"}],
            "RareDefaultPlayerSkills": [{"PlayerSkillId": 12, "Name": "Rare Glide"}],
            "DefaultPassiveSkills": [{"PassiveSkillId": 31, "Name": "Ember Guard", "Rarity": 3,
                                      "Details": [{"Type": 5}]}]})");
    ASSERT_TRUE(detail && detail->ViewModel());
    // The stats tab was turned just before, and its rows need to be built before they are looked
    // up.
    Settle();
    const auto skills = FindAllUI("Parameter/FlickSkills/Skill(Clone)");
    ASSERT_EQ(skills.size(), 2u);
    EXPECT_EQ(skills[0]->Find("Label")->GetComponent<Text>()->GetText(), "Rare Glide");
    EXPECT_TRUE(skills[0]->Find("Rare")->IsActiveInHierarchy());
    EXPECT_EQ(skills[1]->Find("Label")->GetComponent<Text>()->GetText(), "Plain Rush");
    EXPECT_FALSE(skills[1]->Find("Rare")->IsActiveInHierarchy());

    const auto abilities = FindAllUI("Parameter/Abilities/Ability(Clone)");
    ASSERT_EQ(abilities.size(), 1u);
    EXPECT_EQ(abilities[0]->Find("Label")->GetComponent<Text>()->GetText(), "Ember Guard");
    EXPECT_EQ(abilities[0]->Find("Stars/Count")->GetComponent<Text>()->GetText(), "3");
    EXPECT_TRUE(abilities[0]->Find("Icon/Picture")->IsActiveInHierarchy());
}

// The stats page at rest, its skills and abilities with their marks and pictures, draws without allocating.
TEST_F(MonsterDictionaryDetailSceneTest, ASteadyStatsPageAllocatesNothingFromFrameToFrame) {
    // Without counting, the number before and after would be equal for no reason, so the test is
    // skipped rather than passed.
    if (!CountsAllocations())
        GTEST_SKIP() << "allocations are counted under the address sanitizer";
    const auto detail = OpenStatsPage(
        R"({"MountMonster": {"MountMonsterId": 1, "IndexNo": 1, "Grade": 1},
            "RareDefaultPlayerSkills": [{"PlayerSkillId": 12, "Name": "Rare Glide"}],
            "DefaultPassiveSkills": [{"PassiveSkillId": 31, "Name": "Ember Guard", "Rarity": 3,
                                      "Details": [{"Type": 5}]}]})");
    ASSERT_TRUE(detail && detail->ViewModel());
    // Opening the page allocates, so it gets time to come to rest before the count is taken.
    RunSeconds(2);
    const std::size_t before = AllocationCount();
    // The counts must be equal, so even one allocation in these 30 frames fails the test.
    RunFrames(30);
    EXPECT_EQ(AllocationCount(), before);
}

TEST_F(MonsterDictionaryDetailSceneTest, AChangeThatFailsLeavesNextGoingOnFromTheMonsterShown) {
    // Place 1 is unmet and lies directly after the monster shown, so a correct Next goes from 0 to
    // 2. Had the failed step moved the place all the same, the second Next would start from 2 and
    // end on 3.
    const std::vector<Ptr<MountMonsterThumbnailModel>> entries{
        Entry(1, MonsterIndexStatus::Obtained), Entry(163, MonsterIndexStatus::Unidentified),
        Entry(161, MonsterIndexStatus::Identified), Entry(162, MonsterIndexStatus::NewIdentified)};
    const Handle<Detail> detail = Open(entries, 0);
    ASSERT_TRUE(detail);
    EXPECT_TRUE(detail->ViewModel()->IsActivePaging());

    // The fault meets the first Next only; the steps after it are answered as usual.
    server->Misbehave("/api/monster-index/mount-monster-detail",
                      Fault::Error(DevServer::ErrorType::Notification, "Try later"));
    Step(PartyDetailPopupSceneEvent::Next);
    EXPECT_EQ(detail->CurrentThumbnailIndex(), 0) << "the monster shown is still the first";
    EXPECT_EQ(detail->CurrentMountMonster()->MountMonsterId, 1);
    // The failure opened a dialog, which has to be dismissed before paging goes on.
    Tap(FindUI("Dialog/Frame/Buttons/Submit"));
    Settle();

    Step(PartyDetailPopupSceneEvent::Next);
    EXPECT_EQ(detail->CurrentThumbnailIndex(), 2) << "past the unmet monster, to the next after the one shown";
    EXPECT_EQ(detail->CurrentMountMonster()->MountMonsterId, 161);
    EXPECT_TRUE(detail->ViewModel()->IsSilhouette()) << "a monster only seen";
    EXPECT_EQ(detail->ViewModel()->Number(), 161);

    Step(PartyDetailPopupSceneEvent::Prev);
    EXPECT_EQ(detail->CurrentMountMonster()->MountMonsterId, 1);
    EXPECT_FALSE(detail->ViewModel()->IsSilhouette());
    // One request each for the failed Next, the Next to 161 and the Prev back to 1. Opening the
    // detail sent none, since its answer was handed over.
    EXPECT_EQ(server.Requests("/api/monster-index/mount-monster-detail").size(), 3u);
}

// A detail whose list holds no other met monster pages onto the same one, and asks for it again.
TEST_F(MonsterDictionaryDetailSceneTest, WithOneMetEntryNextAndPrevLoadTheSameMonsterAgain) {
    // The met entry stands between two unmet ones, so Next and Prev each pass over unmet places
    // and come round to it.
    const Handle<Detail> detail =
        Open({Entry(163, MonsterIndexStatus::Unidentified), Entry(1, MonsterIndexStatus::Obtained),
              Entry(163, MonsterIndexStatus::Unidentified)},
             1);
    ASSERT_TRUE(detail);
    EXPECT_FALSE(detail->ViewModel()->IsActivePaging());
    for (const auto direction : {PartyDetailPopupSceneEvent::Next, PartyDetailPopupSceneEvent::Prev}) {
        SCOPED_TRACE(EnumName(direction));
        const std::size_t asked = server.Requests("/api/monster-index/mount-monster-detail").size();
        Step(direction);
        // The step must ask again even though its target is the monster already shown; the place
        // alone would not tell a reload from nothing happening.
        EXPECT_EQ(server.Requests("/api/monster-index/mount-monster-detail").size(), asked + 1);
        EXPECT_EQ(detail->CurrentThumbnailIndex(), 1);
        EXPECT_EQ(detail->CurrentMountMonster()->MountMonsterId, 1);
    }
}

// Stepping three monsters on, onto another page of the list as it is sorted, and leaving shows the list at that page.
TEST_F(MonsterDictionaryDetailSceneTest, LeavingAfterSteppingOnShowsTheListAtThePageOfTheLastMonsterShown) {
    std::vector<Ptr<MountMonsterThumbnailModel>> entries;
    for (int i = 0; i < 30; ++i) {
        // Only places 0, 23, 24 and 25 are met, so three steps in number order go 0, 23, 24, 25.
        // With 24 entries to a page that crosses from page 0 to page 1. The ids are monsters the
        // account owns or has met, so each step gets its answer.
        const auto [id, status] = i == 0 || i == 25 ? std::pair{1, MonsterIndexStatus::Obtained}
                                  : i == 23         ? std::pair{161, MonsterIndexStatus::Identified}
                                  : i == 24         ? std::pair{162, MonsterIndexStatus::NewIdentified}
                                                    : std::pair{163, MonsterIndexStatus::Unidentified};
        entries.push_back(Record<MountMonsterThumbnailModel>(
            R"({"IndexNo": )" + std::to_string(i + 1) + R"(, "MountMonsterId": )" + std::to_string(id) +
            R"(, "MonsterThumbnail": {"MonsterIndexStatus": )" + std::to_string(static_cast<int>(status)) + "}}"));
    }
    const auto param = Make<MonsterDictionaryMountMonsterListScene::Parameter>();
    param->Thumbnails = entries;
    const auto list = PushScreen<MonsterDictionaryMountMonsterListScene>(Value(param));
    Settle();
    ASSERT_TRUE(list && list->ViewModel());
    const auto sorted = list->ViewModel()->SortedMountMonsterThumbnails();
    // The expected places are worked out on the list's own sorted order and not on the order in
    // which the entries were made, as the detail steps along the sorted list.
    const int first = static_cast<int>(std::ranges::find(sorted, entries[0]) - sorted.begin());
    int last = first;
    for (int step = 0; step < 3; ++step)
        last = Detail::StepIndex(sorted, last, 1);
    ASSERT_NE(first / 24, last / 24) << "the fixture steps onto another page";

    // Thumbnails() holds the current page only, so the list first turns to the entry's page and
    // the click uses the place within it.
    list->ViewModel()->PageTo(entries[0]);
    list->ViewModel()->ClickThumbnail(list->ViewModel()->Thumbnails()[first % 24]);
    Settle();
    const Handle<Detail> detail = TopScreen().As<Detail>();
    ASSERT_TRUE(detail);
    for (int step = 0; step < 3; ++step)
        Step(PartyDetailPopupSceneEvent::Next);
    EXPECT_EQ(detail->CurrentThumbnailIndex(), last);
    PressKey(Key::Escape);
    Settle();
    ASSERT_TRUE(TopScreen().Is<MonsterDictionaryMountMonsterListScene>());
    // The list was left on the first entry's page, so it must have been turned to the last
    // monster's page on the way back: place 25 is page 1, entry 1.
    ASSERT_EQ(list->ViewModel()->CurrentPageIndex(), last / 24);
    EXPECT_EQ(list->ViewModel()->PageEntries().at(last % 24), sorted[last]);
}

/// The dictionary's top over its stage, from the built content.
struct MonsterDictionaryStageSceneTest : MonsterDictionaryDetailSceneTest {
    // Gives a null stage when the top did not open, so each caller asserts on it before use.
    Handle<MonsterDictionarySceneController> OpenStage() {
        const auto top = PushScreen<MonsterDictionaryTopScene>();
        Settle();
        return top ? top->SceneController() : nullptr;
    }

    // Waits for a load to finish and tells whether it ended well. A cancelled load also ends with
    // true, so this alone does not prove that a model stands on the stage.
    static bool Shown(const Ptr<Future<bool>>& shown) {
        return RunUntil([&] { return shown->Completed(); }) && shown->Succeeded() && shown->GetValue();
    }

    // Inactive objects are counted too, so a model left behind hidden does not go unnoticed.
    static std::size_t ModelsOn(const Handle<MonsterDictionarySceneController>& stage) {
        return stage->GetSceneObject()->GetComponentsInChildren<Character>(Inactive::Include).size();
    }

    // Built after the base fixture's constructor has run, so the account is signed in and the
    // screens are up by then. The master data is loaded before the assets are started.
    Handle<ResourceManager> assets = [] {
        using enum FixedDataType;
        LoadMasterData({MountMonster, Monster});
        return StartAssets();
    }();
};

// A load cut short by a removal shows nothing. Of two loads in a row only the second stands, on its mount type's node,
// as a silhouette when asked, on the stage's layer; an option monster stands on the first node, kept to its height.
TEST_F(MonsterDictionaryStageSceneTest, OnlyTheLastLoadStandsOnItsNodeAndARemovalCutsALoadShort) {
    const Handle<MonsterDictionarySceneController> stage = OpenStage();
    ASSERT_TRUE(stage);
    const Ptr<MountMonsterModel> strike = Database::I().GetDefaultMountMonster(MountType::Strike);
    const Ptr<MountMonsterModel> wide = Database::I().GetDefaultMountMonster(MountType::Wide);
    ASSERT_TRUE(strike && wide);

    // Its first build waits for its assets.
    const auto cut = stage->Setup(strike, false);
    // The load must still be under way here, or the removal below would have nothing to cut short.
    ASSERT_FALSE(cut->Completed());
    stage->RemoveCharacters();
    EXPECT_TRUE(Shown(cut));
    // A build that went on after the removal would get the chance to put up its model in these
    // frames.
    RunFrames(2);
    EXPECT_FALSE(stage->Monster());
    EXPECT_EQ(ModelsOn(stage), 0u);

    // The second load starts while the first is not awaited, so the first one's model must not
    // appear beside or after the second's.
    const auto first = stage->Setup(strike, false);
    const auto second = stage->Setup(wide, true);
    EXPECT_TRUE(Shown(first)) << "a cancelled load is done too";
    ASSERT_TRUE(Shown(second));
    RunFrames(2);
    const Handle<Character> shown = stage->Monster();
    ASSERT_TRUE(shown);
    EXPECT_EQ(ModelsOn(stage), 1u);
    EXPECT_EQ(shown->GetTransform()->Parent(), stage->GetMonsterTransform(MountType::Wide));
    EXPECT_EQ(shown->GetSceneObject()->Layer(), 25);
    EXPECT_FALSE(shown->IsEnabled()) << "a model on show runs no character update";
    ASSERT_TRUE(shown->GetCharacterRenderer());
    // Kept to compare by identity: the owned monster below must wear another material, and the
    // option monster's silhouette must wear this very one.
    const Ptr<Material> silhouette = shown->GetCharacterRenderer()->GetMainFirstMaterial();
    ASSERT_TRUE(silhouette);

    // This load replaces a monster that already stands, unlike the earlier ones, and must still
    // leave exactly one model on the stage.
    ASSERT_TRUE(Shown(stage->Setup(strike, false)));
    ASSERT_TRUE(stage->Monster());
    EXPECT_EQ(stage->Monster()->GetTransform()->Parent(), stage->GetMonsterTransform(MountType::Strike));
    EXPECT_NE(stage->Monster()->GetCharacterRenderer()->GetMainFirstMaterial(), silhouette) << "an owned monster";
    EXPECT_EQ(ModelsOn(stage), 1u);

    const auto option = Record<OptionMonsterModel>(R"({"OptionMonsterId": 1, "MonsterId": 101, "ScaleFactor": 0.7})");
    ASSERT_TRUE(Shown(stage->Setup(option, true)));
    ASSERT_TRUE(stage->Monster());
    // An option monster has no mount type, so it stands on the node given for None, which is the
    // first.
    EXPECT_EQ(stage->Monster()->GetTransform()->Parent(), stage->GetMonsterTransform(MountType::None));
    EXPECT_TRUE(stage->Monster()->GetSceneObject()->GetComponent<OptionMonsterHeightCanceler>());
    EXPECT_EQ(stage->Monster()->GetCharacterRenderer()->GetMainFirstMaterial(), silhouette);
}

// A detail puts its monster on the stage with the ground, a seen one as a silhouette; leaving it takes the monster and
// the ground off the stage, which stays for the list.
TEST_F(MonsterDictionaryStageSceneTest, ADetailShowsItsMonsterOnTheGroundAndLeavingClearsTheStage) {
    const Handle<MonsterDictionarySceneController> stage = OpenStage();
    ASSERT_TRUE(stage);
    // Looked up once while it is hidden; the same object is then checked as details open and
    // close.
    const Handle<SceneObject> ground = stage->GetTransform()->Find("Ground")->GetSceneObject();
    EXPECT_FALSE(ground->IsActiveSelf()) << "the top hides the ground";
    Tap(FindUI("Buttons/MountMonster"));
    Settle();
    const auto list = TopScreen().As<MonsterDictionaryMountMonsterListScene>();
    ASSERT_TRUE(list && list->ViewModel());
    const auto entries = list->ViewModel()->SortedMountMonsterThumbnails();
    // The veteran owns number 112 and has only seen number 161, both runners, whose mount type the samples move.
    for (const auto& [number, isSilhouette] : {std::pair{112, false}, {161, true}}) {
        SCOPED_TRACE(number);
        // The entry is found by its dictionary number in the sorted list and not by a fixed
        // position, which would shift with the data.
        const auto entry = std::ranges::find_if(
            entries, [number](const Ptr<MountMonsterThumbnailModel>& each) { return each->IndexNo == number; });
        ASSERT_NE(entry, entries.end());
        list->ViewModel()->PageTo(*entry);
        const auto& page = list->ViewModel()->PageEntries();
        // The page holds its entries as plain objects, so the entry is converted for the search.
        // The position found is the one its thumbnail has on the page.
        const auto at = std::ranges::find(page, Ptr<Object>(*entry)) - page.begin();
        list->ViewModel()->ClickThumbnail(list->ViewModel()->Thumbnails()[static_cast<int>(at)]);
        Settle();
        ASSERT_TRUE(TopScreen().Is<Detail>());
        // The model loads on its own and may come later than the screen, so settling is not enough
        // and the stage is watched until the monster is there.
        ASSERT_TRUE(RunUntil([&] { return bool(stage->Monster()); }));
        EXPECT_TRUE(ground->IsActiveSelf());
        const Handle<Detail> detail = TopScreen().As<Detail>();
        EXPECT_EQ(stage->Monster()->GetTransform()->Parent(),
                  stage->GetMonsterTransform(detail->CurrentMountMonster()->MountType));
        EXPECT_EQ(detail->ViewModel()->IsSilhouette(), isSilhouette);

        PressKey(Key::Escape);
        Settle();
        ASSERT_TRUE(TopScreen().Is<MonsterDictionaryMountMonsterListScene>());
        // The model is taken down as the detail closes; a few frames go by before the stage is
        // counted, so that one still on its way out is not taken for a leftover.
        RunFrames(2);
        EXPECT_FALSE(stage->Monster());
        EXPECT_EQ(ModelsOn(stage), 0u);
        EXPECT_FALSE(ground->IsActiveSelf());
    }
}

} // namespace
} // namespace Velk
