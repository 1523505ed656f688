/*
 * Checks how a mount monster is judged as a breeding choice and how the selection lists built on
 * that judgement are filled and ordered. The first test asks the condition directly, with a
 * partner, without one, and with the mount type of a friend's room. The other two store monsters
 * and then build a list, which finds them through the stored records and not through arguments.
 * Whatever a list should hold must therefore be stored before the list is made.
 */
#include "outgame/breeding/parents/BreedingMountMonsterSelect.h"
#include "data/monsters/MountMonsterModel.h"
#include "data/monsters/UserMountMonsterModel.h"
#include "outgame/farm/buddy/FarmSelectableInfos.h"
#include "support/services/Records.h"
#include "support/services/Texts.h"

#include <gtest/gtest.h>

namespace Velk {
namespace {

using namespace Testing;
using Condition = BreedingMountMonsterSelect::BreedingSelectCondition;
using Kind = Condition::Kind;

struct BreedingMountMonsterSelectTest : ::testing::Test {
    BreedingMountMonsterSelectTest() {
        LoadTexts();
        // The same id as the default owner in Own, so a monster stored without naming an owner
        // belongs to the signed-in player.
        SignIn("me");
        // Kind 11 is a grade-1 striker, 12 a grade-2 striker, 21 a grade-1 power type.
        Store<MountMonsterModel>(R"({"MountMonsterId": 11, "Grade": 1, "MountType": 1})");
        Store<MountMonsterModel>(R"({"MountMonsterId": 12, "Grade": 2, "MountType": 1})");
        Store<MountMonsterModel>(R"({"MountMonsterId": 21, "Grade": 1, "MountType": 2})");
    }

    // The defaults describe a monster at its top level, 10 of 10, and still able to breed, so a
    // case changes just the value it is about. Callers may drop the result: the stored record is
    // enough for the lists.
    static Ptr<UserMountMonsterModel> Own(const std::string& id, int kind, Gender gender, int level = 10,
                                          bool isBreedingAvailable = true, const std::string& userId = "me") {
        const auto monster = Make<UserMountMonsterModel>();
        monster->UserMountMonsterId = id;
        monster->UserId = userId;
        monster->MountMonsterId = kind;
        monster->Gender = gender;
        monster->Level = level;
        monster->MaxLevel = 10;
        monster->IsBreedingAvailable = isBreedingAvailable;
        monster->UpdateDatabase();
        return monster;
    }
};

// Two cases break two rules at once and so pin the order of the checks. The partner set against
// itself also shares its sex, yet reads as already selected; "b" differs in type and shares the
// sex, yet reads as a type mismatch.
TEST_F(BreedingMountMonsterSelectTest, TheFirstRuleThatFailsAgainstTheOtherSideNamesTheCondition) {
    const auto partner = Own("partner", 11, Gender::Female);
    const struct {
        const char* what;
        Ptr<UserMountMonsterModel> monster;
        Ptr<UserMountMonsterModel> other;
        Kind kind;
        const char* text;
    } cases[] = {
        {"a fitting partner", Own("a", 11, Gender::Male), partner, Kind::Selectable, ""},
        {"the other side's monster", partner, partner, Kind::AlreadySelected, "Selected"},
        {"another mount type, and of the same sex", Own("b", 21, Gender::Female), partner, Kind::TypeMismatch,
         "Wrong type"},
        {"the same sex", Own("c", 11, Gender::Female), partner, Kind::SameGender, "Same gender"},
        {"another grade", Own("d", 12, Gender::Male), partner, Kind::GradeMismatch, "Wrong generation"},
        {"below its top level", Own("e", 11, Gender::Male, 3), partner, Kind::ShortageLevel, "Level too low"},
        {"bred out", Own("f", 11, Gender::Male, 10, false), partner, Kind::GradeMax, "Last generation"},
        {"no partner, only the level counts", Own("g", 21, Gender::Female), nullptr, Kind::Selectable, ""},
    };
    for (const auto& [what, monster, other, kind, text] : cases) {
        const auto condition = Condition::ForBreeding(*monster, other);
        EXPECT_EQ(condition->GetKind(), kind) << what;
        EXPECT_EQ(condition->CanSelect(), kind == Kind::Selectable) << what;
        EXPECT_EQ(condition->DisplayOverlayText(), std::optional<std::string>(text)) << what;
    }
    // A friend's room gives a mount type instead of a partner: the power type 21 fails in a
    // striker room, while None lets it through.
    EXPECT_EQ(Condition::ForFriendBreeding(*Own("h", 21, Gender::Male), MountType::Strike)->GetKind(),
              Kind::TypeMismatch);
    EXPECT_EQ(Condition::ForFriendBreeding(*Own("i", 21, Gender::Male), MountType::None)->GetKind(), Kind::Selectable);
}

TEST_F(BreedingMountMonsterSelectTest, TheLikeliestChoicesComeFirstAndEqualOnesKeepTheirOrder) {
    const auto partner = Own("partner", 11, Gender::Female);
    Own("short", 11, Gender::Male, 3);
    Own("fit1", 11, Gender::Male);
    Own("other-type", 21, Gender::Male);
    Own("fit2", 11, Gender::Male);
    Own("someone's", 11, Gender::Male, 10, true, "someone");
    // Null means that no monster is seated on this side; the partner is the other side's choice.
    const auto list = Make<BreedingMountMonsterSelect>(nullptr, partner);
    EXPECT_TRUE(list->IsUnSelected());
    // Six monsters are stored, and the one owned by "someone" is left out.
    EXPECT_EQ(list->PossesionCount(), 5) << "the player's own, the partner too";
    std::vector<std::string> order;
    for (const auto& entry : list->FarmMonsterInfos())
        order.push_back(entry->IsUnset() ? "-" : std::string(entry->Info->UserMountMonster->UserMountMonsterId));
    // Stored as partner, short, fit1, other-type, fit2. The selectable pair moves to the front
    // with fit1 still ahead of fit2, then come the already selected partner, the low level and the
    // wrong type, all behind the unset entry.
    EXPECT_EQ(order, (std::vector<std::string>{"-", "fit1", "fit2", "partner", "short", "other-type"}));
    EXPECT_FALSE(list->CanSelectUnset()) << "nothing is chosen to take off";
}

TEST_F(BreedingMountMonsterSelectTest, ASeatedMonsterStartsChosenAndTheFriendsListKeepsTheTableOrder) {
    const auto seated = Own("seated", 11, Gender::Male);
    Own("power", 21, Gender::Male);
    // The seated striker does not suit the power room, which separates being chosen from being
    // selectable.
    const auto list = Make<BreedingMountMonsterSelect>(seated, MountType::Power);
    EXPECT_EQ(list->MonsterName(), seated->GetName());
    EXPECT_TRUE(list->VisibleMonsterDetailView());
    EXPECT_FALSE(list->IsRemove());
    EXPECT_TRUE(list->CanSelectUnset());
    const auto entries = list->FarmMonsterInfosForFriend();
    // Two entries for two monsters: this list has no unset entry. The unselectable striker stays
    // first because it was stored first.
    ASSERT_EQ(entries.size(), 2u);
    EXPECT_TRUE(entries[0]->IsSelect());
    EXPECT_FALSE(entries[0]->CanSelect()) << "a striker in a room of power types";
    EXPECT_TRUE(entries[1]->CanSelect());
}

} // namespace
} // namespace Velk
