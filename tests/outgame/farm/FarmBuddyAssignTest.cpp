/*
 * Tests the choice of a farm slot's monster without a screen or a server, along with the small
 * types that tell where a monster is placed and how full a gauge is. Records are stored straight
 * into the registry, and a detail of the farm, its building and its slot goes into the model,
 * which lists the player's monsters and holds the choice. The view model is set up with that model
 * and tells whether the choice can be submitted and which detail page shows. A new order or filter
 * enters through the model's UpdateCollection and reaches the view model from there. Sign-in and
 * records have to come before the model, since its list is drawn from them.
 */
#include "outgame/farm/buddy/FarmBuddyAssign.h"
#include "outgame/farm/buddy/FarmBuddyAssignViewModel.h"

#include "data/battle/BattleRecords.h"
#include "data/farm/FarmRecords.h"
#include "data/farm/UserFarmRecords.h"
#include "data/monsters/MountMonsterModel.h"
#include "data/monsters/UserMountMonsterModel.h"
#include "data/party/UserPartyUnitModel.h"
#include "data/registry/Database.h"
#include "data/skills/SkillTrainingRecords.h"
#include "outgame/farm/FarmAssignedStatus.h"
#include "outgame/farm/buddy/FarmMountMonsterStatusParameterViewModel.h"
#include "outgame/farm/buddy/FarmSelectableInfos.h"
#include "outgame/lists/status/StatusLabelViewModel.h"
#include "outgame/thumbnails/ThumbnailViewModel.h"
#include "support/game/CombatPower.h"
#include "support/services/Records.h"

#include <gtest/gtest.h>

namespace Velk {
namespace {

using namespace Testing;
using Entries = std::vector<Ptr<FarmSelectableMountMonsterInfo>>;

/// Of "me": "growing" (HP 3 of 10) in slot 1, "capped" (HP 10 of 10) free, "idle" (HP 1) free and in a party, and
/// "retired"; "theirs" is another player's. The farm trains HP only.
struct FarmBuddyAssignTest : ::testing::Test {
    FarmBuddyAssignTest() {
        // The signed-in player decides whose monsters are listed, which is why "theirs", owned by
        // "them", stays out.
        SignIn("me");
        Store<MountMonsterModel>(R"({"MountMonsterId": 501})");
        // The order of these calls matters: the list tests expect "growing", "capped" and "idle"
        // in the order they were stored.
        Monster("growing", "me", 3);
        Monster("capped", "me", 10);
        // The last argument is the status. At 1 the monster is left out of the list, although "me"
        // owns it.
        Monster("retired", "me", 1, 1);
        Monster("theirs", "them", 1);
        Monster("idle", "me", 1);
        Store<UserPartyUnitModel>(R"({"UserPartyUnitId": "u1", "UserId": "me", "UserMountMonsterId": "idle"})");
        slot =
            Store<UserFarmMountMonsterModel>(R"({"UserFarmAssignId": "s1", "No": 1, "UserMountMonsterId": "growing"})");
        // Has the same FarmBuildingId and Level as the building stored next. Its single effect is
        // what makes the farm train HP and nothing else.
        Store<FarmBuildingUpgradeModel>(
            R"({"FarmBuildingUpgradeId": 1, "FarmBuildingId": 1, "Level": 1, "Effects": [{"Type": 2, "Value": 5}]})");
        building = Store<UserFarmBuildingModel>(
            R"({"UserFarmBuildingId": "b1", "FarmBuildingId": 1, "Level": 1, "IsAssigned": true})");
        farm = Store<UserFarmModel>(R"({"UserFarmId": "farm1"})");
        // The boot data's, which the detail's battle power reads.
        UsePlainCombatPower();
    }

    // Each level except HP is 1 and the maximum is 10, so HP alone decides whether a monster has
    // reached the farm's limit. The ids are pasted into the JSON as they are, so they must not
    // hold quotes or backslashes.
    static void Monster(const std::string& id, const std::string& user, int hp, int status = 0) {
        Store<UserMountMonsterModel>(R"({"UserMountMonsterId": ")" + id + R"(", "UserId": ")" + user +
                                     R"(", "MountMonsterId": 501, "Status": )" + std::to_string(status) +
                                     R"(, "ParameterMaxLevel": 10, "HpLevel": )" + std::to_string(hp) +
                                     R"(, "SpLevel": 1, "AttackLevel": 1, "PhysicalDefenseLevel": 1,
                                         "MagicalDefenseLevel": 1, "ElementalPointLevel": 1})");
    }

    // A new detail around the same three records. A slot that a test stores later is not part of
    // it and goes to the model separately.
    FarmDetail Detail() const { return FarmDetail(farm, {building}, {slot}); }

    // An entry without a monster becomes "(none)", so that the placeholder's place in the order
    // can be checked as well.
    static std::vector<std::string> Ids(const Entries& entries) {
        std::vector<std::string> ids;
        for (const auto& entry : entries)
            ids.push_back(entry->Info ? std::string(entry->Info->UserMountMonster->UserMountMonsterId) : "(none)");
        return ids;
    }

    // Gives the list's own entry, or null if no monster has the id; the placeholder cannot be
    // found this way. The callers use the result unchecked, so they must ask for a listed monster.
    static Ptr<FarmSelectableMountMonsterInfo> Find(const Entries& entries, std::string_view id) {
        for (const auto& entry : entries)
            if (entry->Info && std::string_view(entry->Info->UserMountMonster->UserMountMonsterId) == id)
                return entry;
        return nullptr;
    }

    // Slot 1 with "growing" in it. A test passes this record for an occupied slot and a bare
    // number for an empty one.
    Ptr<UserFarmMountMonsterModel> slot;
    Ptr<UserFarmBuildingModel> building;
    Ptr<UserFarmModel> farm;
};

TEST_F(FarmBuddyAssignTest, AnOccupiedSlotListsThePlaceholderFirstAndChoosesItsBuddyWhichCannotBeChosenAgain) {
    const auto assign = Make<FarmBuddyAssign>(Detail(), slot);
    const Entries& list = assign->BaseCollection();
    EXPECT_EQ(Ids(list), (std::vector<std::string>{"(none)", "growing", "capped", "idle"}))
        << "the player's living monsters in registry order";
    EXPECT_EQ(assign->PossessionCount(), 3) << "the placeholder is not counted";
    EXPECT_EQ(assign->SlotNo(), 1);

    const auto buddy = Find(list, "growing");
    EXPECT_TRUE(buddy->IsSelect());
    EXPECT_FALSE(list.front()->IsSelect());
    EXPECT_EQ(assign->SelectedMountMonster(), buddy->Info);
    EXPECT_EQ(assign->SelectedMountMonsterSelectableInfo(), buddy);
    EXPECT_FALSE(buddy->CanSelect()) << "it trains in a slot";
    EXPECT_EQ(buddy->CantSelectDescription(), "") << "and its thumbnail says nothing of it";
    EXPECT_TRUE(Find(list, "idle")->CanSelect()) << "a party does not keep a monster from the farm";
    EXPECT_TRUE(list.front()->CanSelect());

    // Here HP is 3 of 10. "capped" has HP 10 of 10, and its other five levels count for nothing
    // although they stand at 1.
    EXPECT_FALSE(buddy->Info->IsGrowLimit());
    EXPECT_TRUE(Find(list, "capped")->Info->IsGrowLimit()) << "the farm trains only HP, which is at its maximum";

    // Choosing moves the mark and tells the screen; an entry that cannot be chosen is still shown when tapped.
    std::vector<Ptr<FarmMountMonsterInfo>> told;
    // Set after the model was made, so the choice it starts with is not among those told.
    assign->OnValueChanged = [&](Ptr<FarmMountMonsterInfo> info) { told.push_back(info); };
    assign->OnClickThumbnail(list.front());
    EXPECT_FALSE(buddy->IsSelect());
    EXPECT_TRUE(list.front()->IsSelect());
    EXPECT_FALSE(assign->SelectedMountMonster()) << "the placeholder chooses no buddy";
    assign->OnClickThumbnail(buddy);
    // Two taps give two reports in the order of the taps, and null is how the placeholder is told.
    EXPECT_EQ(told, (std::vector<Ptr<FarmMountMonsterInfo>>{nullptr, buddy->Info}));
}

TEST_F(FarmBuddyAssignTest, AnEmptySlotOrOneNamingNoOwnedMonsterChoosesNothing) {
    // The list made from a bare number has no placeholder, as there is nothing in the slot to
    // clear.
    const auto empty = Make<FarmBuddyAssign>(Detail(), 3);
    EXPECT_EQ(Ids(empty->BaseCollection()), (std::vector<std::string>{"growing", "capped", "idle"}));
    EXPECT_EQ(empty->PossessionCount(), 3);
    EXPECT_FALSE(empty->SelectedMountMonsterSelectableInfo());
    EXPECT_EQ(empty->SlotNo(), 3);

    // The monster named here exists but belongs to "them", so no entry of the list matches the
    // slot.
    const auto stray =
        Store<UserFarmMountMonsterModel>(R"({"UserFarmAssignId": "s2", "No": 2, "UserMountMonsterId": "theirs"})");
    const auto assign = Make<FarmBuddyAssign>(Detail(), stray);
    const Entries& list = assign->BaseCollection();
    // The placeholder is only held as the current entry: it is not marked as selected, and no
    // monster counts as chosen.
    EXPECT_EQ(assign->SelectedMountMonsterSelectableInfo(), list.front()) << "the placeholder";
    EXPECT_TRUE(std::ranges::none_of(list, [](const auto& entry) { return entry->IsSelect(); }));
    EXPECT_FALSE(assign->SelectedMountMonster());
    // The slot's id is kept as it was stored, even though the list has no such monster.
    EXPECT_EQ(assign->AssignedMountMonsterId(), "theirs");
}

TEST_F(FarmBuddyAssignTest, AListWithoutTheChoiceDropsItAndGrowLimitedMonstersSortLast) {
    const auto assign = Make<FarmBuddyAssign>(Detail(), slot);
    // A copy, so that the indexes keep their meaning whatever UpdateCollection does: 0 is the
    // placeholder, 1 "growing", 2 "capped" and 3 "idle".
    const Entries list = assign->BaseCollection();
    int changed = 0;
    // Captures by reference, so that the model does not hold a counted pointer to itself through
    // its own callback.
    assign->OnListChanged = [&](Ptr<FarmBuddyAssign> model, Ptr<SortFilterDirector>) {
        ++changed;
        EXPECT_EQ(model, assign);
    };
    // The same monsters in another order. The chosen one, list[1], is still among them, so the
    // choice stays.
    assign->UpdateCollection({list[0], list[2], list[1]}, nullptr);
    EXPECT_EQ(assign->SelectedMountMonster(), list[1]->Info) << "still shown";
    // Without list[1] the two getters part: the chosen monster becomes null, while the entry it
    // came from stays on record. Null from the first therefore does not mean that the second is
    // null.
    assign->UpdateCollection({list[0], list[3]}, nullptr);
    EXPECT_FALSE(assign->SelectedMountMonster()) << "filtered out";
    EXPECT_EQ(assign->SelectedMountMonsterSelectableInfo(), list[1]) << "the entry is kept";
    EXPECT_EQ(Ids(assign->SortedSelectableInfos()), (std::vector<std::string>{"(none)", "idle"}));
    EXPECT_EQ(changed, 2);

    const auto capped = Find(list, "capped");
    const auto growing = Find(list, "growing");
    // A result above 0 puts the first argument after the second, and swapping them turns the sign.
    // In spite of the name, CanSelect does not decide: "growing" cannot be selected because it
    // trains in a slot, yet it comes before the free "capped", which is at the grow limit.
    EXPECT_GT(CanSelectComparer::Compare(capped.GetObject(), growing.GetObject()), 0);
    EXPECT_LT(CanSelectComparer::Compare(growing.GetObject(), capped.GetObject()), 0);
    EXPECT_EQ(CanSelectComparer::Compare(list.front().GetObject(), growing.GetObject()), 0)
        << "the placeholder can grow";
    // Null is accepted and sorts before an entry.
    EXPECT_EQ(CanSelectComparer::Compare(nullptr, capped.GetObject()), -1);

    // The placeholder and "idle" are left from the last update, out of the four entries of the
    // base collection.
    const auto thumbnails = assign->GetThumbnails();
    ASSERT_EQ(thumbnails.size(), 2u) << "of the shown entries";
}

TEST_F(FarmBuddyAssignTest, TheRequestNamesOneSlotAndItsMonster) {
    const auto api = FarmBuddyAssign::CreateFarmAssignApi("capped", 2);
    ASSERT_EQ(api->Param->Slots.size(), 1u);
    EXPECT_EQ(api->Param->Slots[0]->No, 2);
    EXPECT_EQ(std::string(api->Param->Slots[0]->TargetId), "capped");
    // An empty id still makes a request with one slot in it, since that is how a slot is cleared.
    EXPECT_EQ(std::string(FarmBuddyAssign::CreateFarmAssignApi("", 1)->Param->Slots[0]->TargetId), "");
}

/// The thumbnail of the monster, or of the placeholder for "(none)".
Ptr<ThumbnailViewModel> ThumbnailOf(const FarmBuddyAssignViewModel& viewModel, std::string_view id) {
    for (const Ptr<ThumbnailViewModel>& thumbnail : viewModel.Thumbnails()) {
        const auto entry = thumbnail->Model.As<FarmSelectableMountMonsterInfo>();
        const std::string shown = entry && entry->Info ? std::string(entry->Info->UserMountMonster->UserMountMonsterId)
                                                       : std::string("(none)");
        if (shown == id)
            return thumbnail;
    }
    // Also reached for a monster that a filter hides, as only the thumbnails now shown are
    // searched.
    return nullptr;
}

TEST_F(FarmBuddyAssignTest, TheFarmModeSubmitsAChangeOfTheSlotToAFreeMonsterThatStillGrowsOrClearsIt) {
    // Stored in this test alone, so the other tests keep their three monsters and this one counts
    // four. All six levels are at the maximum of 10, whereas "capped" has only HP there.
    Store<UserMountMonsterModel>(R"({"UserMountMonsterId": "maxed", "UserId": "me", "MountMonsterId": 501,
        "ParameterMaxLevel": 10, "HpLevel": 10, "SpLevel": 10, "AttackLevel": 10, "PhysicalDefenseLevel": 10,
        "MagicalDefenseLevel": 10, "ElementalPointLevel": 10})");
    const auto assign = Make<FarmBuddyAssign>(Detail(), slot);
    const auto viewModel = Make<FarmBuddyAssignViewModel>();
    int selected = 0;
    // Set before Setup, so that the final count, five for five taps, also shows that Setup raises
    // nothing by itself.
    viewModel->OnSelectItem = [&](Ptr<ThumbnailViewModel>) { ++selected; };
    viewModel->Setup(assign);
    EXPECT_EQ(viewModel->PossessionCount(), 4);
    EXPECT_EQ(viewModel->ItemCapacity(), -1) << "the registry knows no capacity";
    EXPECT_FALSE(viewModel->CanSubmit()) << "the slot's own buddy changes nothing";
    EXPECT_FALSE(viewModel->IsSelectUnset());
    ASSERT_TRUE(viewModel->ShownMonster());
    EXPECT_EQ(std::string(viewModel->ShownMonster()->UserMountMonsterId), "growing");
    EXPECT_EQ(viewModel->CurrentDetailPage(), 0);
    // The detail's label names the monster with its nickname button, and neither its level nor the nickname area.
    EXPECT_TRUE(viewModel->Status()->ActiveLabel());
    EXPECT_TRUE(viewModel->Status()->GradeActive());
    EXPECT_FALSE(viewModel->Status()->LevelFrameActive());
    EXPECT_FALSE(viewModel->Status()->ChangeNickNameActive());

    struct Case {
        const char* id;
        bool canSubmit;
        bool isUnset;
    };
    // The cases run in this order on one view model, each starting from the choice that the last
    // one left. "growing" comes at the end to show that going back to the slot's own buddy counts
    // as no change again.
    const Case cases[] = {
        {"(none)", true, true},  // clears the slot
        {"capped", true, false}, // at the farm's limit, yet free and not at every maximum
        {"idle", true, false},   // a party does not keep it from the farm
        {"maxed", false, false}, // every parameter at its maximum
        {"growing", false, false},
    };
    for (const Case& c : cases) {
        const auto thumbnail = ThumbnailOf(*viewModel, c.id);
        ASSERT_TRUE(thumbnail) << c.id;
        // The tap is taken even for a monster that cannot be submitted, so what is read below
        // belongs to this case and not to the one before.
        viewModel->TapItemEvent(thumbnail);
        EXPECT_EQ(viewModel->CanSubmit(), c.canSubmit) << c.id;
        EXPECT_EQ(viewModel->IsSelectUnset(), c.isUnset) << c.id;
        // With the placeholder chosen the page reads -1, and the next monster brings back page 0.
        EXPECT_EQ(viewModel->CurrentDetailPage(), c.isUnset ? -1 : 0) << c.id << ": the detail shows a monster only";
    }
    // std::ssize gives a signed count, which compares with the int without a sign mismatch.
    EXPECT_EQ(selected, std::ssize(cases));

    // A filter that hides the choice falls back to the first entry: the placeholder, which clears the slot.
    viewModel->TapItemEvent(ThumbnailOf(*viewModel, "capped"));
    const Entries list = assign->BaseCollection();
    // The new list goes to the model and not to the view model, which has to hear of it from
    // there. Neither the chosen "capped" nor the slot's own "growing" is in it.
    assign->UpdateCollection({list[0], Find(list, "idle")}, nullptr);
    EXPECT_EQ(viewModel->Thumbnails().size(), 2u);
    EXPECT_TRUE(viewModel->IsSelectUnset());
    EXPECT_TRUE(viewModel->CanSubmit());
}

TEST_F(FarmBuddyAssignTest, AnEmptySlotSubmitsNothingUntilTheFirstSortChoosesAndThenOnlyAFreeMonster) {
    const auto assign = Make<FarmBuddyAssign>(Detail(), 3);
    const auto viewModel = Make<FarmBuddyAssignViewModel>();
    viewModel->Setup(assign);
    // Slot 3 offers neither a buddy nor a placeholder to begin with, so nothing is chosen after
    // Setup and the page reads -1.
    EXPECT_FALSE(viewModel->ShownMonster());
    EXPECT_FALSE(viewModel->CanSubmit());
    EXPECT_EQ(viewModel->CurrentDetailPage(), -1);

    // The list is passed back in the same order, so it is the update itself that makes the choice
    // and not a change in the entries.
    assign->UpdateCollection(assign->BaseCollection(), nullptr);
    ASSERT_TRUE(viewModel->ShownMonster()) << "the first sort chooses the first entry";
    EXPECT_EQ(std::string(viewModel->ShownMonster()->UserMountMonsterId), "growing");
    // The entry chosen for the player is not always one that can be submitted: "growing" is first
    // in the list but already taken.
    EXPECT_FALSE(viewModel->CanSubmit()) << "it trains in slot 1";
    EXPECT_EQ(viewModel->CurrentDetailPage(), 0) << "the page last set comes back";
    viewModel->TapItemEvent(ThumbnailOf(*viewModel, "idle"));
    EXPECT_TRUE(viewModel->CanSubmit());

    // Paging walks the five pages and comes back to the first, which is the item view.
    for (int page = 1; page < 5; ++page) {
        viewModel->SwitchDetailView();
        EXPECT_EQ(viewModel->CurrentDetailPage(), page);
        EXPECT_FALSE(viewModel->IsActiveItemView());
    }
    // The fifth switch: after page 4 comes 0 and not 5.
    viewModel->SwitchDetailView();
    EXPECT_EQ(viewModel->CurrentDetailPage(), 0);
    EXPECT_TRUE(viewModel->IsActiveItemView());
}

TEST(FarmAssignedStatus, AMonstersBadgeTellsItsPartyAndItsSlotAndItsSkillTraining) {
    SignIn("me");
    Store<MountMonsterModel>(R"({"MountMonsterId": 501})");
    // The flags say which records to store for the monster. A slot and a skill training are told
    // apart: IsAssignedTraining follows the slot, and IsSkillTraining follows the skill record.
    // "farm" has both and still gets one badge.
    const struct {
        const char* id;
        bool party, slot, skill;
        ThumbnailBadgeType badge;
    } cases[] = {
        {"free", false, false, false, ThumbnailBadgeType::None},
        {"party", true, false, false, ThumbnailBadgeType::AssignedParty},
        {"farm", false, true, true, ThumbnailBadgeType::AssignedTraining},
        {"both", true, true, false, ThumbnailBadgeType::AssignedPartyAndAssignedFarm},
    };
    int n = 0;
    for (const auto& c : cases) {
        const std::string id = c.id;
        // Keeps the record keys apart, since the registry is not emptied between the cases:
        // "party" stores u2, "farm" s3 and t3, "both" u4 and s4. Each status must then find its
        // own monster's records among all those stored so far.
        const std::string number = std::to_string(++n);
        const auto monster = Store<UserMountMonsterModel>(R"({"UserMountMonsterId": ")" + id +
                                                          R"(", "UserId": "me", "MountMonsterId": 501})");
        if (c.party)
            Store<UserPartyUnitModel>(R"({"UserPartyUnitId": "u)" + number +
                                      R"(", "UserId": "me", "UserMountMonsterId": ")" + id + R"("})");
        if (c.slot)
            Store<UserFarmMountMonsterModel>(R"({"UserFarmAssignId": "s)" + number +
                                             R"(", "No": 1, "UserMountMonsterId": ")" + id + R"("})");
        if (c.skill)
            Store<UserSkillTrainingModel>(R"({"UserSkillTrainingId": "t)" + number +
                                          R"(", "IsTraining": true, "UserMountMonsterId": ")" + id + R"("})");
        // A new status for each case, so that no placement is carried over from the one before.
        FarmAssignedStatus status;
        // The result is false in all four cases, placed or not, so it cannot be used to ask
        // whether a monster is assigned.
        EXPECT_FALSE(status.UpdateAssignedStatus(*monster));
        EXPECT_EQ(status.IsAssignedParty(), c.party) << id;
        EXPECT_EQ(status.IsAssignedTraining(), c.slot) << id;
        EXPECT_EQ(status.IsSkillTraining(), c.skill) << id;
        EXPECT_EQ(status.CovertToThumbnailBadgeType(), c.badge) << id;
    }
    // Another player's party unit holding the same id does not count.
    const auto lent =
        Store<UserMountMonsterModel>(R"({"UserMountMonsterId": "lent", "UserId": "me", "MountMonsterId": 501})");
    // Apart from the id, the unit differs from one that would count only in its UserId.
    Store<UserPartyUnitModel>(R"({"UserPartyUnitId": "u9", "UserId": "them", "UserMountMonsterId": "lent"})");
    FarmAssignedStatus status;
    status.UpdateAssignedStatus(*lent);
    EXPECT_FALSE(status.IsAssignedParty());

    // The deck is kept apart from the party: this status has no party, yet it takes deck 3. Unset
    // puts the number back to 0, which therefore stands for no deck.
    status.Set(3);
    EXPECT_TRUE(status.IsAssignedDeck());
    EXPECT_EQ(status.AssignedDeckNo(), 3);
    status.Unset();
    EXPECT_FALSE(status.IsAssignedDeck());
    EXPECT_EQ(status.AssignedDeckNo(), 0);
}

TEST(FarmMountMonsterInfo, ADeckPlacementIsToldOnlyWhenItChanges) {
    const auto info = Make<FarmMountMonsterInfo>();
    int told = 0;
    info->onValueChanged = [&](Ptr<FarmMountMonsterInfo>) { ++told; };
    info->Set(2);
    // Ignored, since deck 2 is already held.
    info->Set(5);
    EXPECT_EQ(info->AssignedStatus->AssignedDeckNo(), 2) << "a placed monster keeps its deck";
    info->Unset();
    info->Unset();
    // Four calls but two reports: Set(2) and the first Unset change something, while Set(5) and
    // the second Unset do not and stay silent.
    EXPECT_EQ(told, 2);
    EXPECT_FALSE(info->AssignedStatus->IsAssignedDeck());
}

TEST(FarmMountMonsterStatusParameterViewModel, FillsTheGaugeAndStopsJustShortOfItsEnd) {
    // A maximum of 0 is never divided by: 0 of 0 counts as a full gauge at 1, and 5 of 0 as an
    // empty one at 0.
    const struct {
        int value, max;
        // The percentage is the value over the maximum and is not held at 1: 150 of 120 gives
        // 1.25. The before value follows it up to 0.999, so 30 of 120 gives 0.25 for both.
        float percentage, before;
        // The maximum less the value, without a floor at 0: 120 - 30 = 90, but 120 - 150 = -30.
        int remain;
        // The first asks for equality, so 150 of 120 is past the maximum and does not count as
        // being at it. The second looks at the value alone.
        bool isMax, isZero;
    } cases[] = {
        {0, 0, 1.0f, 0.999f, 0, true, true},       {5, 0, 0.0f, 0.0f, -5, false, false},
        {30, 120, 0.25f, 0.25f, 90, false, false}, {150, 120, 1.25f, 0.999f, -30, false, false},
        {120, 120, 1.0f, 0.999f, 0, true, false},
    };
    for (const auto& c : cases) {
        FarmMountMonsterStatusParameterViewModel gauge;
        gauge.Setup(c.value, c.max, false);
        EXPECT_FLOAT_EQ(gauge.ValuePercentage(), c.percentage) << c.value << "/" << c.max;
        EXPECT_FLOAT_EQ(gauge.BeforeValue(), c.before) << c.value << "/" << c.max;
        EXPECT_EQ(gauge.ValueRemainToMax(), c.remain) << c.value << "/" << c.max;
        EXPECT_EQ(gauge.IsValueMax(), c.isMax) << c.value << "/" << c.max;
        EXPECT_EQ(gauge.IsValueZero(), c.isZero) << c.value << "/" << c.max;
        EXPECT_EQ(gauge.GuageNum(), 1);
    }
    FarmMountMonsterStatusParameterViewModel gauge;
    // One of two is not full, so the complete mark checked below can come only from OnComplete and
    // not from the value.
    gauge.Setup(1, 2, false);
    gauge.OnComplete();
    EXPECT_TRUE(gauge.IsCompleteGuage());
    EXPECT_FALSE(gauge.IsProcessGuage());
    EXPECT_EQ(gauge.CompleteAnimation(), "Complete");
    // A gauge used again for another value still reads as complete, because Setup does not clear
    // what OnComplete has set.
    gauge.Setup(2, 2, false);
    EXPECT_TRUE(gauge.IsCompleteGuage()) << "a new setup leaves the animation's marks";
}

} // namespace
} // namespace Velk
