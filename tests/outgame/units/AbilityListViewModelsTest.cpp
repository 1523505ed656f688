/*
 * Checks two list view models by giving them records made from JSON and reading back the entries
 * that they build. The ticket list turns each single ticket of a stack into a frame and sorts the
 * frames by expiry; the ability list makes one entry per training record and takes its name from
 * the stored skill. Texts and the referenced master records are loaded before a list is set up.
 */
#include "data/shops/GachaRecords.h"
#include "data/skills/PassiveSkillRecords.h"
#include "data/skills/SkillTrainingRecords.h"
#include "outgame/units/abilitychange/AbilityGachaTicketListViewModel.h"
#include "outgame/units/training/CharacterAbilityListViewModel.h"
#include "support/services/Records.h"
#include "support/services/Texts.h"

#include <gtest/gtest.h>

namespace Velk {
namespace {

using namespace Testing;

struct AbilityListViewModelsTest : ::testing::Test {
    AbilityListViewModelsTest() {
        LoadTexts();
        // The tickets made below all refer to this record through GachaTicketId 7.
        Store<GachaTicketModel>(R"({"GachaTicketId": 7, "Name": "Change", "ImageId": 1})");
    }

    // The day is placed after a fixed 0, so it has to be a single digit: 3 gives 2030-01-03.
    static Ptr<UserGachaTicketModel> Ticket(const std::string& id, int count, int day) {
        return Record<UserGachaTicketModel>(R"({"UserGachaTicketId": ")" + id + R"(", "GachaTicketId": 7, "Count": )" +
                                            std::to_string(count) + R"(, "ExpireAt": "2030-01-0)" +
                                            std::to_string(day) + R"(T00:00:00"})");
    }
    // Keeps the order of the frames, so comparing the result checks the sorting as well as the
    // number of frames.
    static std::vector<DateTime> Expiries(const AbilityGachaTicketListViewModel& list) {
        std::vector<DateTime> expiries;
        for (const auto& frame : list.Tickets())
            expiries.push_back(frame->RemainTime());
        return expiries;
    }
};

TEST_F(AbilityListViewModelsTest, EachSingleTicketHasAFrameTheSoonestToExpireFirst) {
    const auto a = Ticket("a", 2, 3);
    const auto b = Ticket("b", 1, 1);
    const auto none = Ticket("none", 0, 2);
    struct Case {
        const char* what;
        std::vector<Ptr<UserGachaTicketModel>> tickets;
        int32_t count;
        std::vector<DateTime> frames;
    };
    // Ticket a counts 2 and expires on the 3rd, b counts 1 and expires on the 1st. This gives 2 +
    // 1 = 3 frames in the order b, a, a, although a is passed first. A ticket with count 0 gets no
    // frame.
    for (const Case& c : {Case{"two kinds", {a, b}, 3, {b->ExpireAt, a->ExpireAt, a->ExpireAt}},
                          Case{"one of none", {none, b}, 1, {b->ExpireAt}}, Case{"nothing", {}, 0, {}}}) {
        const auto list = Make<AbilityGachaTicketListViewModel>();
        list->Setup(c.tickets);
        EXPECT_EQ(list->TicketCount(), c.count) << c.what;
        EXPECT_EQ(Expiries(*list), c.frames) << c.what;
    }
    EXPECT_EQ(a->Count, 2) << "the record's count is restored";
    const auto list = Make<AbilityGachaTicketListViewModel>();
    list->Setup({a});
    const auto frame = list->Tickets()[0];
    EXPECT_EQ(frame->ExpireAt(), "2030-01-03 00:00") << "in the date-time format of the texts";
    EXPECT_EQ(frame->Thumbnail()->AdditionalInfo()->Text(), "-");
}

TEST_F(AbilityListViewModelsTest, ACharactersAbilitiesListTheirRecordsWithTheirMountTypes) {
    Store<PassiveSkillModel>(R"({"PassiveSkillId": 11, "Rarity": 3, "Name": "Edge"})");
    // Both records point to skill 11 and differ in their mount type alone, so the entries can be
    // told apart by that type and by the record they return.
    const auto anyMount = Record<PassiveSkillTrainingModel>(R"({"MountType": 0, "PassiveSkillId": 11})");
    const auto strike = Record<PassiveSkillTrainingModel>(R"({"MountType": 1, "PassiveSkillId": 11})");
    const auto list = Make<CharacterAbilityListViewModel>();
    list->Setup({anyMount, strike});
    EXPECT_TRUE(list->HasAbility());
    ASSERT_EQ(list->Abilities().Count(), 2);
    EXPECT_EQ(list->Abilities()[1]->MountType(), MountType::Strike);
    EXPECT_EQ(list->Abilities()[0]->MountType(), MountType::None);
    EXPECT_EQ(list->Abilities()[0]->Name(), "Edge");
    EXPECT_EQ(list->Abilities()[1]->GetModel(), strike) << "a tap reports the training record";
    // A second Setup replaces the entries of the first one; an empty list leaves none behind.
    list->Setup({});
    EXPECT_FALSE(list->HasAbility());
    EXPECT_EQ(list->Abilities().Count(), 0);
}

} // namespace
} // namespace Velk
