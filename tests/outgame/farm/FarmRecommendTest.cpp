/*
 * Checks how the farm's monster recommendation is chosen, ordered and applied. A
 * RecommendationSetting holds the toggles and the focus, is edited through its view model, and
 * converts to a condition and then to a sort; the sort processors filter and order the monsters,
 * and CreateSlotModels compares an ordered list with the slot records to plan the assignments. The
 * first tests run these stages on records built from JSON, without a screen or a server. The scene
 * test then drives the whole chain against a test server, from the popup's buttons to the slots in
 * the registry.
 */
#include "outgame/farm/slots/FarmRecommendTrainingMonsterScene.h"

#include "data/battle/BattleRecords.h"
#include "data/farm/UserFarmRecords.h"
#include "data/monsters/MountMonsterModel.h"
#include "data/monsters/UserMountMonsterModel.h"
#include "data/registry/Database.h"
#include "net/endpoints/farm/FarmApis.h"
#include "net/session/NetworkManager.h"
#include "outgame/breeding/details/MountMonsterSortProcessor.h"
#include "outgame/lists/infos/ModelInfos.h"
#include "outgame/party/recommend/RecommendationSetting.h"
#include "support/engine/Frames.h"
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
using Slots = std::vector<Ptr<UserFarmMountMonsterModel>>;
using Infos = std::vector<Ptr<MountMonsterInfo>>;

// The master id is only a number in this JSON, so a test that filters or sorts by master data has
// to store the matching MountMonsterModel as well. A status of 1 is the one that Sort drops as
// deleted further down.
Ptr<MountMonsterInfo> InfoOf(const std::string& id, int64_t master = 1, int status = 0) {
    return Make<MountMonsterInfo>(Record<UserMountMonsterModel>(R"({"UserMountMonsterId": ")" + id +
                                                                R"(", "MountMonsterId": )" + std::to_string(master) +
                                                                R"(, "Status": )" + std::to_string(status) + "}"));
}

// An empty id makes a slot that exists but holds no monster, which differs from a number without
// any record: the plan test has both.
Ptr<UserFarmMountMonsterModel> SlotOf(int no, const std::string& id) {
    return Record<UserFarmMountMonsterModel>(R"({"UserFarmAssignId": "s)" + std::to_string(no) + R"(", "No": )" +
                                             std::to_string(no) + R"(, "UserMountMonsterId": ")" + id + R"("})");
}

/// Each planned slot as "number=target".
std::vector<std::string> Plan(const Infos& sorted, const Slots& slots) {
    // Flattening to strings lets one comparison check the numbers, the targets and their order. A
    // slot to be emptied reads as "6=", with nothing after the sign.
    std::vector<std::string> plan;
    for (const auto& slot : FarmRecommendTrainingMonsterScene::CreateSlotModels(sorted, slots))
        plan.push_back(std::to_string(slot->No) + "=" + std::string(slot->TargetId));
    return plan;
}

// The plan is a difference, not a full assignment: a slot whose record already holds its target
// yields no entry, so an empty plan means there is nothing to send.
TEST(FarmRecommendTrainingMonsterScene, TheSlotPlanPutsTheKthCandidateInSlotKAndSendsOnlyWhatChanges) {
    Store<MountMonsterModel>(R"({"MountMonsterId": 1})");
    const Infos five = {InfoOf("c1"), InfoOf("c2"), InfoOf("c3"), InfoOf("c4"), InfoOf("c5")};
    // In the first row five candidates meet six slots: c1 and c3 already stand in slots 1 and 3,
    // slots 2, 4 and 5 get c2, c4 and c5 in place of x, y and z, and slot 6 has no sixth
    // candidate, so it loses w. In the fourth row c1 moves from slot 2 to slot 1, which takes two
    // entries, and they come out by number although the records are listed the other way round.
    const struct {
        Infos sorted;
        Slots slots;
        std::vector<std::string> plan;
        const char* what;
    } cases[] = {
        {five,
         {SlotOf(1, "c1"), SlotOf(2, "x"), SlotOf(3, "c3"), SlotOf(4, "y"), SlotOf(5, "z"), SlotOf(6, "w")},
         {"2=c2", "4=c4", "5=c5", "6="},
         "slots 1 and 3 hold their targets; the sixth, past the candidates, is emptied"},
        {{}, {SlotOf(1, ""), SlotOf(2, "")}, {}, "nothing qualifies and every slot is empty already"},
        {{}, {SlotOf(1, "x"), SlotOf(2, "")}, {"1="}, "nothing qualifies: the occupied slot is emptied"},
        {{InfoOf("c1")}, {SlotOf(2, "c1"), SlotOf(1, "")}, {"1=c1", "2="}, "records in any order; the move is sent"},
        {{InfoOf("c1"), InfoOf("c2")},
         {SlotOf(1, "c1"), SlotOf(3, "")},
         {"2=c2"},
         "a number that no record has is sent, one past them is not"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(Plan(c.sorted, c.slots), c.plan) << c.what;
}

TEST(RecommendationSetting, StartsWithoutLightDarkAndRapidMagicAndConvertsBothWays) {
    RecommendationSetting setting;
    // The condition is a snapshot: later checks call CreateRecommendCondition again to see the
    // edits made in between.
    PartyRecommendor::Condition condition = setting.CreateRecommendCondition();
    EXPECT_EQ(condition.ignoreElements, (std::vector{ElementalType::Light, ElementalType::Dark}));
    EXPECT_EQ(condition.ignoreJobs, (std::vector{MountType::None, MountType::RapidMagic}))
        << "None has no toggle and starts off";
    EXPECT_EQ(condition.focusType, RecommendationSetting::FOCUS_BATTLE_POWER);

    // Two counters keep the two callbacks apart, since they follow different rules: a toggle is
    // told only when its value changes, a focus each time it is set.
    int changes = 0;
    int focuses = 0;
    setting.OnValueChanged = [&] { ++changes; };
    setting.OnFocusChanged = [&] { ++focuses; };
    // Light starts off and Strike starts on, so the first call of each pair is a change and the
    // second is not, which gives 2 for four calls.
    setting.SetElement(ElementalType::Light, true);
    setting.SetElement(ElementalType::Light, true);
    setting.SetMountType(MountType::Strike, false);
    setting.SetMountType(MountType::Strike, false);
    EXPECT_EQ(changes, 2) << "only real changes are told";
    setting.SetFocus(RecommendationSetting::FOCUS_BATTLE_POWER);
    EXPECT_EQ(focuses, 1) << "the same focus is told too";

    // The round trip goes through the condition alone, so a toggle that the condition did not
    // carry would come back at its default: Light off and Strike on, the opposite of what is
    // expected here.
    RecommendationSetting back;
    back.SetFromPartyRecommendorCondition(setting.CreateRecommendCondition());
    EXPECT_TRUE(back.IsEnabledElement(ElementalType::Light));
    EXPECT_FALSE(back.IsEnabledMountType(MountType::Strike));
    EXPECT_EQ(back.CreateRecommendCondition().ignoreJobs, setting.CreateRecommendCondition().ignoreJobs);

    // Light was switched on above, so Dark is the only element left to ignore. The order is
    // descending, which puts the strongest monster first and so into slot 1.
    const SortConditionParameter sort = setting.CreateRecommendCondition().ConvertToSortCondition();
    EXPECT_EQ(sort.priority, GenericSortType::BattlePower);
    EXPECT_EQ(sort.ignoreElementals, (std::vector{ElementalType::Dark}));
    EXPECT_FALSE(sort.IsAscendOrder);
}

// The view model works on the setting object it was given, not on a copy, so the test writes
// through the one and reads from the other.
TEST(RecommendationSettingViewModel, TogglesWriteThroughAndExactlyTheFocusIsMarked) {
    const auto setting = Make<RecommendationSetting>();
    const auto viewModel = Make<RecommendationSettingViewModel>();
    viewModel->Setup(setting);
    // The None element counts as enabled because it is not in the default ignore list, unlike the
    // None mount type, which is.
    EXPECT_TRUE(viewModel->IsToggled(ElementalType::None));
    EXPECT_FALSE(viewModel->IsToggled(ElementalType::Dark));
    EXPECT_FALSE(viewModel->IsToggled(MountType::RapidMagic));
    EXPECT_EQ(viewModel->MarkedFocus(), RecommendationSetting::FOCUS_BATTLE_POWER);

    viewModel->Toggle(ElementalType::Dark, true);
    viewModel->Toggle(MountType::Wide, false);
    EXPECT_TRUE(setting->IsEnabledElement(ElementalType::Dark));
    EXPECT_FALSE(setting->IsEnabledMountType(MountType::Wide));
    // The focus is read both from the setting and from the mark, since a click has to move the two
    // together.
    viewModel->ClickMagicalDefense();
    EXPECT_EQ(setting->FocusType(), RecommendationSetting::FOCUS_MAGICAL_DEFENSE);
    EXPECT_EQ(viewModel->MarkedFocus(), RecommendationSetting::FOCUS_MAGICAL_DEFENSE);

    int submitted = 0;
    viewModel->OnClickSubmit.Add([&] { ++submitted; });
    viewModel->ClickSubmit();
    EXPECT_EQ(submitted, 1);
}

// Sort and FilterOnly differ in one point that callers depend on: only Sort removes deleted
// monsters, so a list that was merely filtered can still contain them.
TEST(MountMonsterSortProcessor, DropsDeletedMonstersOnSortOnlyAndComparesWhatTheStatusCannot) {
    Store<MountMonsterModel>(R"({"MountMonsterId": 1, "MountType": 1})");
    Store<MountMonsterModel>(R"({"MountMonsterId": 2, "MountType": 3})");
    // The list is deliberately out of order, with the deleted monster in the middle, so that both
    // the dropping and the kept order show.
    const Infos list = {InfoOf("b", 2), InfoOf("gone", 1, 1), InfoOf("a", 1)};
    MountMonsterSortProcessor processor;
    EXPECT_EQ(processor.Sort(list).size(), 2u) << "the deleted one is dropped";
    EXPECT_EQ(processor.FilterOnly(list), list) << "filtering alone keeps it, in order";

    // By master id (1 and 2), user id ("a" and "b") and mount type (1 and 3), a comes before b,
    // hence the three negative signs. The other three sort types find no difference between these
    // records and must give 0.
    const auto& a = *list[2];
    const auto& b = *list[0];
    const struct {
        GenericSortType type;
        int32_t sign;
    } rows[] = {
        {GenericSortType::ID, -1},      {GenericSortType::UserModelId, -1}, {GenericSortType::MountType, -1},
        {GenericSortType::GetOrder, 0}, {GenericSortType::No, 0},           {GenericSortType::TalentValue, 0},
    };
    for (const auto& row : rows) {
        const int32_t result = processor.CompareNotGenericStatusSort(row.type, a, b);
        // Only the sign of a comparison is fixed, not its size, so the result is reduced to -1, 0
        // or 1 before it is compared.
        EXPECT_EQ((result > 0) - (result < 0), row.sign) << EnumName(row.type);
        // Swapping the arguments must negate the result; a comparison that broke this would give
        // std::sort and its relatives an inconsistent order.
        EXPECT_EQ(-processor.CompareNotGenericStatusSort(row.type, b, a), result) << EnumName(row.type);
    }

    MountMonsterSortProcessor byType;
    SortConditionParameter condition;
    condition.ignoreJobs = {MountType::Wide};
    byType.ChangeSortConditions(condition);
    // FilterLogic edits the list it is handed, so it gets a copy and the original stays available
    // for the expected value. The deleted monster survives here too, because only the mount type
    // is tested.
    Infos shown = list;
    byType.FilterLogic(condition, shown);
    EXPECT_EQ(shown, (Infos{list[1], list[2]})) << "the Wide monster goes";
}

// Each monster differs from its neighbour in the expected order by one tie-breaker, so a rule that
// was missing or applied in the wrong order would move a name.
TEST(MountMonsterSortProcessor, TiesGoByElementThenKindThenLevelThenUserIdInDictionaryOrderAllReversedDescending) {
    Store<MountMonsterModel>(R"({"MountMonsterId": 1, "ElementalType": 1})");
    Store<MountMonsterModel>(R"({"MountMonsterId": 2, "ElementalType": 1})");
    Store<MountMonsterModel>(R"({"MountMonsterId": 3, "ElementalType": 2})");
    const auto monster = [](const std::string& id, int64_t master, int level) {
        return Make<MountMonsterInfo>(Record<UserMountMonsterModel>(
            R"({"UserMountMonsterId": ")" + id + R"(", "MountMonsterId": )" + std::to_string(master) +
            R"(, "Level": )" + std::to_string(level) + R"(, "Hp": 500})"));
    };
    // All alike in HP, the sort's priority.
    const Infos list = {monster("wind", 3, 1), monster("kind2", 2, 1), monster("level9", 1, 9), monster("B1", 1, 3),
                        monster("a1", 1, 3)};
    const auto ids = [](const Infos& sorted) {
        std::vector<std::string> result;
        for (const auto& info : sorted)
            result.emplace_back(info->UserMountMonster->UserMountMonsterId);
        return result;
    };
    // "a1" and "B1" share element, kind and level, so the id decides. A plain byte comparison
    // would put "B1" first, since capitals precede small letters in ASCII; the dictionary order
    // ignores that.
    MountMonsterSortProcessor processor;
    SortConditionParameter condition;
    condition.priority = GenericSortType::HP;
    processor.ChangeSortConditions(condition);
    // Fire before wind, the smaller kind first, the lower level first, then "a1" before "B1" as a dictionary has it.
    EXPECT_EQ(ids(processor.Sort(list)), (std::vector<std::string>{"a1", "B1", "level9", "kind2", "wind"}));
    // Descending reverses the tie-breakers as well as the priority, so the second list is the
    // exact mirror of the first.
    processor.ChangeSortAscendOrder(false);
    EXPECT_EQ(ids(processor.Sort(list)), (std::vector<std::string>{"wind", "kind2", "level9", "B1", "a1"}));

    // The recommendation's sort knows no element, kind or id: equals keep the list's order.
    MountMonsterSortProcessorRecommend recommend;
    // The same condition is used, so the different result comes from the processor alone. Keeping
    // the input order for equals requires a stable sort.
    recommend.ChangeSortConditions(condition);
    EXPECT_EQ(ids(recommend.Sort(list)), ids(list));
}

/// A veteran's first farm, with its standing buildings, which train HP, attack and physical defence: the third
/// monster is at its limit there, the fourth at every maximum; slots 1 and 2 hold the first two, slot 3 is empty.
struct FarmRecommendSceneTest : testing::Test {
    // The start state is set before the sign-in, so that the new player begins as the veteran, and
    // the farm request comes last because it needs the signed-in player. A constructor cannot hold
    // a fatal gtest assertion, which returns from the function, so EXPECT_TRUE is used for the
    // wait.
    FarmRecommendSceneTest() {
        server.SetStartState("veteran");
        StartScreens();
        userId = SignInNewPlayer();
        using enum FixedDataType;
        LoadMasterData({MountMonster, FarmBuilding, FarmBuildingUpgrade});
        const auto top = NetworkManager::I()->Request(Make<FarmTopApi>());
        EXPECT_TRUE(RunUntilInRealTime([&] { return top->Completed(); }));
    }

    // Built from the registry as it stands at the call, so each popup gets a new parameter. Only
    // assigned buildings are passed on, and the farm detail gets the same slot list as the screen.
    Ptr<FarmEntranceSceneParameter> Parameter() const {
        const auto param = Make<FarmEntranceSceneParameter>();
        param->MountMonsters = Database::I().UserFarmMountMonsters().FindAll([](const auto&) { return true; });
        param->FarmDetail = FarmDetail(
            Database::I().UserFarms().FindByKey(userId + "-farm1"),
            Database::I().UserFarmBuildings().FindAll([](const auto& building) { return building->IsAssigned; }),
            param->MountMonsters);
        return param;
    }

    // "(none)" separates a missing record from an empty slot, whose monster id is an empty string.
    std::string SlotMonster(int no) const {
        const auto slot = Database::I().UserFarmMountMonsters().Find([no](const auto& s) { return s->No == no; });
        return slot ? std::string(slot->UserMountMonsterId) : "(none)";
    }

    // Members are destroyed in reverse order, so the server, declared first, outlives the
    // off-screen renderer.
    TestServer server;
    OffScreen screen;
    std::string userId;
};

TEST_F(FarmRecommendSceneTest, OkFillsTheSlotsWithMonstersThatStillGrowAndCancelLeavesThem) {
    const auto param = Parameter();
    std::vector<std::string> candidates;
    // The expected monsters come from an untouched setting, which is also what the popup starts
    // with as the test changes no toggle before pressing Ok.
    RecommendationSetting defaults;
    for (const auto& info : FarmRecommendTrainingMonsterScene::Candidates(defaults, *param->FarmDetail))
        candidates.push_back(std::string(info->UserMountMonster->UserMountMonsterId));
    // Fatal, because the loop at the end reads candidates 0 to 2 by index.
    ASSERT_GE(candidates.size(), 3u);
    EXPECT_TRUE(std::ranges::find(candidates, userId + "-mount3") == candidates.end()) << "at the farm's limit";
    EXPECT_TRUE(std::ranges::find(candidates, userId + "-mount4") == candidates.end()) << "at every maximum";

    auto popup = PushScreen<FarmRecommendTrainingMonsterScene>(Value(param));
    SettleScreens();
    screen.Screenshot("farm-recommend");
    Tap(FindUI("Buttons/Cancel"));
    SettleScreens();
    // The handle turns false once its scene is gone, which is how the test sees that the popup
    // closed.
    EXPECT_FALSE(popup) << "cancel closes it";
    EXPECT_TRUE(server.Requests("/api/farm/assign").empty());

    popup = PushScreen<FarmRecommendTrainingMonsterScene>(Value(Parameter()));
    SettleScreens();
    Tap(FindUI("Buttons/Ok"));
    // The request reaching the server is only half of the exchange: the network has to settle
    // before the answer is in the registry and the slots can be read.
    ASSERT_TRUE(RunUntilInRealTime([&] { return !server.Requests("/api/farm/assign").empty(); }));
    SettleNetwork();
    SettleScreens();
    EXPECT_FALSE(popup);
    // Slot numbers start at 1 and the candidates at index 0, so slot 3, which was empty, must now
    // hold candidates[2].
    for (int no = 1; no <= 3; ++no)
        EXPECT_EQ(SlotMonster(no), candidates[static_cast<size_t>(no - 1)]) << "slot " << no;
}

} // namespace
} // namespace Velk
