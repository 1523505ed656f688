/*
 * Checks the rules of skill training without any screen: who may teach which slot, what it costs,
 * how selections depend on one another, and how lists are ordered. The fixture stores skills,
 * teachers, monsters and prices as records, and each test builds a training over the monsters and
 * characters it needs. Selecting a monster fills the slot list, selecting a slot sets the price,
 * and monster, slot and trainer together decide whether training may start. The last test covers
 * the progress value and its observers.
 */
#include "outgame/units/training/SkillTraining.h"

#include "data/characters/PlayableCharacterModel.h"
#include "data/characters/UserCharacterModel.h"
#include "data/monsters/MountMonsterModel.h"
#include "data/monsters/UserMountMonsterModel.h"
#include "data/registry/Database.h"
#include "data/skills/PassiveSkillRecords.h"
#include "data/skills/SkillTrainingRecords.h"
#include "net/session/ServerTime.h"
#include "outgame/lists/sortfilter/SortFilterDirector.h"
#include "outgame/units/training/SkillTrainingProgress.h"
#include "support/services/Records.h"

#include <gtest/gtest.h>

namespace Velk {
namespace {

using namespace Testing;

/// Skills: 11 Star3 always active, 12 Star3 for Power and Wide mounts, 13 Star2, 14 Star3 for fire mounts.
/// Trainers: "any3" teaches 11 to any mount, "strike3" teaches 12 to Strike mounts only, "two" teaches 13, "fire"
/// teaches 14 to any mount. Masters: 501 a Strike Star3 fire monster, 502 a Power Star3 water monster.
struct SkillTrainingTest : ::testing::Test {
    SkillTrainingTest() {
        // The characters, monsters and cool times below belong to this user, whose id "me" is
        // written into the character and monster records.
        SignIn("me");
        Store<PassiveSkillModel>(R"({"PassiveSkillId": 11, "Rarity": 3})");
        Store<PassiveSkillModel>(
            R"({"PassiveSkillId": 12, "Rarity": 3, "Triggers": [{"Type": 10, "Values": [2, 3]}]})");
        Store<PassiveSkillModel>(R"({"PassiveSkillId": 13, "Rarity": 2})");
        // The second trigger concerns the character's element and is there to be ignored: skill 14
        // must still count as affecting the fire monster 501.
        Store<PassiveSkillModel>(R"({"PassiveSkillId": 14, "Rarity": 3, "Triggers": [{"Type": 2, "Values": [1]},
                                                                                     {"Type": 1, "Values": [9]}]})");
        Store<MountMonsterModel>(R"({"MountMonsterId": 501, "Rarity": 3, "MountType": 1, "ElementalType": 1})");
        Store<MountMonsterModel>(R"({"MountMonsterId": 502, "Rarity": 3, "MountType": 2, "ElementalType": 4})");
        Teacher(1001, R"([{"MountType": 0, "PassiveSkillId": 11}])");
        Teacher(1002, R"([{"MountType": 1, "PassiveSkillId": 12}])");
        Teacher(1003, R"([{"MountType": 0, "PassiveSkillId": 13}])");
        Teacher(1004, R"([{"MountType": 0, "PassiveSkillId": 14}])");
        any3 = Character("any3", 1001);
        strike3 = Character("strike3", 1002);
        two = Character("two", 1003);
        fire = Character("fire", 1004);
        // Rarities 2 and 3 alone have a price row, which leaves the others to show what a missing
        // row does. Shortening a cool time costs 5 gold per minute.
        prices = Store<PassiveSkillTrainingDataSetModel>(
            R"({"RarityDependences": [{"Rarity": 2, "MoneyCost": 200}, {"Rarity": 3, "MoneyCost": 300}],
                "CoolTimeReductionRequiredGoldPerMinutes": 5})");
        // A fixed time makes every cool time an exact number of seconds away from the clock that
        // the training reads.
        clock->Set(DateTime::FromUnixSeconds(1'800'000'000));
    }

    // The ids 1001 to 1004 tie each playable character to the user character created with the same
    // number. Each teacher has one skill, so the tests can take the front of its list.
    static void Teacher(int id, const std::string& skills) {
        Store<PlayableCharacterModel>(R"({"PlayableCharacterId": )" + std::to_string(id) +
                                      R"(, "TrainablePassiveSkills": )" + skills + "}");
    }
    static Ptr<UserCharacterModel> Character(const std::string& id, int playable) {
        return Store<UserCharacterModel>(R"({"UserId": "me", "UserCharacterId": ")" + id +
                                         R"(", "Status": 1, "PlayableCharacterId": )" + std::to_string(playable) + "}");
    }
    /// Slots as (rarity, skill id) pairs.
    static Ptr<UserMountMonsterModel> Monster(const std::string& id, int master, const std::string& slots,
                                              const std::string& trained = "[]") {
        // Calling this again with an id already in use puts new slots on that monster, which the
        // slot refresh test relies on.
        return Store<UserMountMonsterModel>(
            R"({"UserId": "me", "UserMountMonsterId": ")" + id + R"(", "MountMonsterId": )" + std::to_string(master) +
            R"(, "PassiveSkills": )" + slots + R"(, "TrainedUserCharacterIds": )" + trained + "}");
    }
    // Ends the character's cool time this many seconds from the fixed clock. A negative number
    // puts the end in the past, and a further call for the same character sets a new end.
    void CoolTime(const std::string& character, int secondsLeft) const {
        Store<UserPassiveSkillTrainingModel>(R"({"UserCharacterId": ")" + character + R"("})");
        Database::I().UserPassiveSkillTrainings().FindByKey(character)->EndAt =
            clock->Get() + TimeSpan::FromSeconds(secondsLeft);
    }

    // An empty id selects the first monster. The order of the characters matters, because tests
    // select trainers by index.
    Ptr<SkillTraining> Training(std::vector<Ptr<UserMountMonsterModel>> monsters, const std::string& selected = {},
                                std::vector<Ptr<UserCharacterModel>> characters = {}) const {
        // An empty list stands for all four trainers, in the order any3, strike3, two, fire, so a
        // training without trainers can't be built through this helper.
        if (characters.empty())
            characters = {any3, strike3, two, fire};
        return Make<SkillTraining>(prices, std::move(monsters), std::move(characters), clock, selected);
    }

    static std::vector<std::string> Ids(const SkillTraining::MonsterList& list) {
        std::vector<std::string> ids;
        for (const auto& monster : list.GetItems())
            ids.push_back(monster->UserMountMonsterId);
        return ids;
    }
    // Accompanies collections that a test has already put in order itself, so that no sort
    // strategy plays a part in the result.
    static Ptr<SortFilterDirector> Unsorted() {
        const auto director = Make<SortFilterDirector>();
        director->SetSortStrategies({});
        return director;
    }

    Ptr<ServerTime> clock = Make<ServerTime>();
    Ptr<PassiveSkillTrainingDataSetModel> prices;
    Ptr<UserCharacterModel> any3, strike3, two, fire;
    // Slots 0 and 2 are empty and Star3. Slot 1 is Star2 and already holds skill 13, so it can be
    // selected and priced but not trained.
    static constexpr const char* EMPTY_3_3 = R"([{"Rarity": 3}, {"Rarity": 2, "PassiveSkillId": 13}, {"Rarity": 3}])";
};

TEST_F(SkillTrainingTest, ASkillFitsASlotOfItsOwnRarityOnItsMountTypeOrAny) {
    const Ptr<PassiveSkillTrainingModel> anyMount = any3->TrainablePassiveSkillModels().front();
    const Ptr<PassiveSkillTrainingModel> strikeOnly = strike3->TrainablePassiveSkillModels().front();
    struct Case {
        Ptr<PassiveSkillTrainingModel> skill;
        Rarity slot;
        MountType mount;
        bool fits;
    };
    // The slot's rarity must equal the skill's: a Star3 skill fits neither the lower Star2 slot
    // nor the higher Star4 one. MountType 0 in the teacher's record admits every mount tried here,
    // while MountType 1 admits Strike and refuses Power.
    for (const Case& c : {Case{anyMount, Rarity::Star3, MountType::Strike, true},
                          Case{anyMount, Rarity::Star3, MountType::RapidMagic, true},
                          Case{anyMount, Rarity::Star2, MountType::Strike, false},
                          Case{anyMount, Rarity::Star4, MountType::Strike, false},
                          Case{strikeOnly, Rarity::Star3, MountType::Strike, true},
                          Case{strikeOnly, Rarity::Star3, MountType::Power, false}})
        EXPECT_EQ(SkillTraining::CanTrain(c.skill, c.slot, c.mount), c.fits)
            << "skill " << c.skill->PassiveSkillId << ", slot rarity " << static_cast<int>(c.slot) << ", mount "
            << static_cast<int>(c.mount);
    EXPECT_TRUE(SkillTraining::HasTrainableSkill(strike3, Rarity::Star3, MountType::Strike));
    EXPECT_FALSE(SkillTraining::HasTrainableSkill(strike3, Rarity::Star3, MountType::Wide));
    // A missing character is answered with false, so callers may ask before a trainer is selected.
    EXPECT_FALSE(SkillTraining::HasTrainableSkill(nullptr, Rarity::Star3, MountType::Strike));
}

TEST_F(SkillTrainingTest, ATrainerTrainsAMonsterOnceAndNotDuringItsCoolTime) {
    const auto taught = Monster("taught", 501, EMPTY_3_3, R"(["any3"])");
    const auto training = Training({taught});
    EXPECT_TRUE(SkillTraining::IsTrained(any3, taught));
    EXPECT_FALSE(SkillTraining::IsTrained(strike3, taught));
    // CanTrain with a character alone takes the rarity from the selected slot, here Star3, so a
    // slot has to be selected first.
    training->MountMonsterSkillSlots()->Select((*training->MountMonsterSkillSlots())[0]);
    EXPECT_FALSE(training->CanTrain(any3)) << "it taught this monster already, whatever its skills";
    EXPECT_TRUE(training->CanTrain(strike3));
    EXPECT_FALSE(training->CanTrain(two)) << "its skill is of rarity 2";
    // Passing a rarity replaces that of the selected slot, so the Star2 teacher passes while the
    // Star3 slot stays selected.
    EXPECT_TRUE(training->CanTrain(two, Rarity::Star2));

    // 61 seconds is just over a minute and rounds up to two, so the price is 2 * 5 = 10 gold.
    CoolTime("strike3", 61);
    EXPECT_TRUE(training->IsCoolTime(strike3));
    EXPECT_FALSE(training->CanTrain(strike3));
    EXPECT_EQ(training->CalcCoolTimeReductionRequiredGold(strike3), 2 * 5) << "61 seconds cost two whole minutes";
    EXPECT_TRUE(training->IsTrainableCharacterExists(taught)) << "cool time does not count against a trainer here";

    CoolTime("strike3", -1);
    EXPECT_FALSE(training->IsCoolTime(strike3)) << "a cool time that ended a second ago";
    EXPECT_TRUE(training->CanTrain(strike3));
    // Trainer two never got a cool time record. The lookup gives null, a null record counts as no
    // cool time, and the price is 0.
    EXPECT_EQ(training->GetTraining(two), nullptr);
    EXPECT_FALSE(training->IsCoolTime(Ptr<UserPassiveSkillTrainingModel>()));
    EXPECT_EQ(training->CalcCoolTimeReductionRequiredGold(two), 0) << "no cool time, nothing to pay";
}

TEST_F(SkillTrainingTest, CoolTimeGoldRoundsUpToWholeMinutes) {
    const auto training = Training({Monster("m", 501, EMPTY_3_3)});
    // The pairs sit on both sides of a minute's edge: 60 seconds cost 1 * 5 = 5 gold, 61 cost 2 *
    // 5 = 10, and 3599 round up to 60 minutes, 300 gold.
    for (const auto& [seconds, minutes] : {std::pair{1, 1}, {60, 1}, {61, 2}, {180, 3}, {3599, 60}}) {
        CoolTime("two", seconds);
        EXPECT_EQ(training->CalcCoolTimeReductionRequiredGold(two), minutes * 5) << seconds << " seconds left";
    }
}

TEST_F(SkillTrainingTest, SelectionChainsFromMonsterToSlotToPriceAndStartNeedsAnEligibleTrainerOnAnEmptySlot) {
    const auto first = Monster("first", 501, EMPTY_3_3);
    const auto second = Monster("second", 502, R"([{"Rarity": 2}])");
    const auto training = Training({first, second});
    EXPECT_EQ(training->TrainUserMountMonster(), first) << "no id: the first monster";
    ASSERT_EQ(training->MountMonsterSkillSlots()->Count(), 3);
    const auto& slots = *training->MountMonsterSkillSlots();

    // Slot 2 is Star3, so the price comes from the row for rarity 3. Slot 0 has the same rarity,
    // which is why the index is checked as well.
    training->MountMonsterSkillSlots()->Select(slots[2]);
    EXPECT_EQ(training->RequiredMoney, 300);
    EXPECT_EQ(training->GetPassiveSkillSlotIndex(training->TrainPassiveSkillSlot()), 2);
    // A status that is not in the monster's slot list has no position, and -1 tells it apart from
    // slot 0.
    EXPECT_EQ(training->GetPassiveSkillSlotIndex(Record<PassiveSkillStatusModel>()), -1);
    EXPECT_FALSE(training->CanStartTraining()) << "no trainer yet";
    // Index 0 is any3, whose Star3 skill suits any mount. Index 2 further down is two, whose skill
    // has rarity 2.
    training->Characters()->Select((*training->Characters())[0]);
    EXPECT_TRUE(training->CanStartTraining());
    training->Characters()->Select((*training->Characters())[2]);
    EXPECT_FALSE(training->CanStartTraining()) << "its skill does not fit the slot";
    // Slot 1 has the very rarity that trainer two teaches, but it already holds skill 13, and a
    // filled slot can't be trained.
    training->MountMonsterSkillSlots()->Select(slots[1]);
    EXPECT_EQ(training->RequiredMoney, 200);
    EXPECT_FALSE(training->CanStartTraining()) << "the slot is filled";

    // A reset drops the slot and the trainer but keeps the monster, so the slot list stays usable.
    training->ResetSelection();
    EXPECT_EQ(training->TrainUserMountMonster(), first);
    EXPECT_FALSE(training->TrainPassiveSkillSlot());
    EXPECT_FALSE(training->TrainerUserCharacter());

    // The trainer is selected before the monster changes, so that the change has something to
    // clear. The slot list is replaced too, from three slots to the second monster's one.
    training->Characters()->Select((*training->Characters())[0]);
    training->MountMonsters()->Select((*training->MountMonsters())[1]);
    EXPECT_EQ(training->MountMonsterSkillSlots()->Count(), 1) << "the second monster's slots";
    EXPECT_FALSE(training->TrainerUserCharacter()) << "a new monster clears the trainer";
}

TEST_F(SkillTrainingTest, AnIdPicksTheMonsterAndOneThatNoMonsterHasPicksNone) {
    const auto first = Monster("first", 501, EMPTY_3_3);
    const auto second = Monster("second", 502, EMPTY_3_3);
    EXPECT_EQ(Training({first, second}, "second")->TrainUserMountMonster(), second);
    // An unknown id is not treated like an empty one: no monster is selected and the slot list is
    // empty, until SelectMountMonsterFirst picks one explicitly.
    const auto stray = Training({first, second}, "missing");
    EXPECT_FALSE(stray->TrainUserMountMonster());
    EXPECT_EQ(stray->MountMonsterSkillSlots()->Count(), 0);
    stray->SelectMountMonsterFirst();
    EXPECT_EQ(stray->TrainUserMountMonster(), first);
    EXPECT_FALSE(Training({})->TrainUserMountMonster());

    // The flag belongs to the monster whose id was passed at construction, not to the first in the
    // list, so a filter can't hide the monster that the player came with.
    const auto base = Training({first, second}, "second")->BaseMountMonsters();
    ASSERT_EQ(base.size(), 2u);
    EXPECT_FALSE(base[0]->AlwaysVisible());
    EXPECT_TRUE(base[1]->AlwaysVisible()) << "the monster the visit started with survives every filter";
    EXPECT_EQ(base[1]->GetModel(), second);
}

TEST_F(SkillTrainingTest, ATrainableMonsterNeedsAnEmptySlotThatSomeUntrainedCharacterFits) {
    struct Case {
        const char* name;
        Ptr<UserMountMonsterModel> monster;
        bool exists;
    };
    for (const Case& c : {
             // In the last case the mount is Power and the slot Star3, which leaves any3 and fire
             // as fitting trainers, and both have taught it. Strike3 teaches Strike mounts only,
             // and two teaches rarity 2. One more fitting character would turn the answer to true.
             Case{"no slots", Monster("bare", 501, "[]"), false},
             Case{"only filled slots", Monster("full", 501, R"([{"Rarity": 3, "PassiveSkillId": 11}])"), false},
             Case{"an empty Star3 slot", Monster("open", 501, R"([{"Rarity": 3}])"), true},
             Case{"a Star4 slot that nobody teaches", Monster("high", 501, R"([{"Rarity": 4}])"), false},
             Case{"every fitting trainer taught it", Monster("done", 502, R"([{"Rarity": 3}])", R"(["any3", "fire"])"),
                  false},
         })
        EXPECT_EQ(Training({c.monster})->IsTrainableCharacterExists(c.monster), c.exists) << c.name;
}

TEST_F(SkillTrainingTest, AnAffectingSkillHasOnlyTriggersThatNameTheMonster) {
    // Being taught and taking effect are separate questions. Skill 12 can be taught to Strike
    // mounts only, yet its trigger names Power and Wide, so it affects the Power monster 502 and
    // not the Strike monster 501.
    const auto triggered = strike3->TrainablePassiveSkillModels().front();
    const auto fireOnly = fire->TrainablePassiveSkillModels().front();
    const auto always = any3->TrainablePassiveSkillModels().front();
    const auto strikeFire = Database::I().MountMonsters().FindByKey(501LL);
    const auto powerWater = Database::I().MountMonsters().FindByKey(502LL);
    EXPECT_TRUE(SkillTraining::CanAffect(triggered, powerWater)) << "its mount-type trigger lists Power";
    EXPECT_FALSE(SkillTraining::CanAffect(triggered, strikeFire));
    EXPECT_TRUE(SkillTraining::CanAffect(fireOnly, strikeFire)) << "the character-element trigger is ignored";
    EXPECT_FALSE(SkillTraining::CanAffect(fireOnly, powerWater));
    // A skill without triggers has no condition to fail, so it affects every monster.
    EXPECT_TRUE(SkillTraining::CanAffect(always, powerWater));

    // The recommendation takes the monster's own rarity for the slot's and skips trainers who taught it.
    const auto water = Monster("water", 502, R"([{"Rarity": 3}])", R"(["any3"])");
    EXPECT_FALSE(Training({water}, {}, {any3, fire})->IsAffectableCharacterExists())
        << "any3 taught it, and fire's skill needs a fire monster";
    // Strike3 has not taught this monster and its skill would affect a Power mount, so the mount
    // type in the teaching record is what rules it out.
    EXPECT_FALSE(Training({water}, {}, {strike3})->IsAffectableCharacterExists())
        << "strike3's skill would affect it, but teaches Strike mounts only";
    // The monster has no slots at all and the answer is still true, because its own rarity 3 is
    // matched against the skills of rarity 3.
    EXPECT_TRUE(Training({Monster("water2", 502, "[]")}, {}, {fire, any3})->IsAffectableCharacterExists());
    EXPECT_TRUE(Training({Monster("fiery", 501, "[]")}, {}, {fire})->IsAffectableCharacterExists());
}

TEST_F(SkillTrainingTest, AMissingPriceRowCostsNothing) {
    const auto training = Training({Monster("m", 501, R"([{"Rarity": 5}])")});
    // The slot is Star5 and the price table has no such row, so selecting it leaves a price of 0
    // rather than failing.
    training->MountMonsterSkillSlots()->Select((*training->MountMonsterSkillSlots())[0]);
    EXPECT_EQ(training->RequiredMoney, 0);
    EXPECT_EQ(training->GetCost(Rarity::Star3), 300);
    // GetCost answers for a rarity, while this call also stores the answer, replacing the 0 of the
    // selected Star5 slot with 200.
    training->UpdateRequiredMoney(Rarity::Star2);
    EXPECT_EQ(training->RequiredMoney, 200);
}

TEST_F(SkillTrainingTest, ReSortingKeepsASelectionThatStaysElseTheFirstMonsterAndNoCharacter) {
    const auto a = Monster("a", 501, EMPTY_3_3);
    const auto b = Monster("b", 502, EMPTY_3_3);
    const auto c = Monster("c", 501, EMPTY_3_3);
    const auto training = Training({a, b, c}, "b");
    // Counts the notices of both lists. The test makes four monster updates and two character
    // updates, so it must end at 6, the empty collection included.
    int told = 0;
    training->OnListChanged.Add(training, [&](Ptr<SkillTraining> model, Ptr<SortFilterDirector>) {
        EXPECT_EQ(model, training);
        ++told;
    });
    auto base = training->BaseMountMonsters();
    // The collection drops a and reverses the rest. The selection has to follow monster b from
    // index 1 of the old list to index 1 of a shorter one, rather than fall back to c at the
    // front.
    training->MonsterSortUI()->UpdateCollection({base[2], base[1]}, Unsorted());
    EXPECT_EQ(Ids(*training->MountMonsters()), (std::vector<std::string>{"c", "b"}));
    EXPECT_EQ(training->TrainUserMountMonster(), b);
    EXPECT_EQ(training->MountMonsterSkillSlots()->Count(), 3) << "the slots come back with the monster";
    // Now b is gone and the list begins with c, so the selection falls to c. With an empty list
    // there is nothing to fall back to, and no monster is selected.
    training->MonsterSortUI()->UpdateCollection({base[2], base[0]}, Unsorted());
    EXPECT_EQ(training->TrainUserMountMonster(), c) << "the selected one was filtered away";
    training->MonsterSortUI()->UpdateCollection({}, Unsorted());
    EXPECT_FALSE(training->TrainUserMountMonster());

    // The full list comes back so that a monster is selected again before the characters are
    // tested. Index 1 is strike3.
    training->MonsterSortUI()->UpdateCollection(base, Unsorted());
    training->Characters()->Select((*training->Characters())[1]);
    training->CharacterSortUI()->UpdateCollection({fire, strike3}, Unsorted());
    EXPECT_EQ(training->TrainerUserCharacter(), strike3);
    // Unlike the monsters, the characters have no fallback to the first entry: losing the selected
    // trainer leaves none, so nobody becomes the trainer unasked.
    training->CharacterSortUI()->UpdateCollection({fire, any3}, Unsorted());
    EXPECT_FALSE(training->TrainerUserCharacter()) << "a character that went leaves none selected";
    EXPECT_EQ(training->Characters()->Count(), 2);
    EXPECT_EQ(told, 6);
}

TEST_F(SkillTrainingTest, TheLeadingKeysPutTrainableMonstersAndFittingUntrainedCharactersFirst) {
    const auto trainable = Monster("trainable", 501, R"([{"Rarity": 3}])");
    const auto full = Monster("full", 501, R"([{"Rarity": 3, "PassiveSkillId": 11}])");
    const auto stuck = Monster("stuck", 501, R"([{"Rarity": 4}])");
    // The monsters go in as the reverse of the expected order, so a list left unsorted would fail
    // the check. Only the third monster has an empty slot that a given trainer can fill: the
    // second is full, and nobody teaches Star4.
    const auto training = Training({stuck, full, trainable}, {}, {two, any3, strike3});
    const auto director = Make<SortFilterDirector>();
    director->SetSortStrategies({"UserModelId"});
    director->AddPrimarySortCondition(SkillTraining::HasTrainableCharacterMonssterComparer(training));
    director->AddPrimarySortCondition(SkillTraining::HasEmptySkillSlotMonsterCompare());
    training->MonsterSortUI()->UpdateCollection(director->Execute(training->BaseMountMonsters()), director);
    EXPECT_EQ(Ids(*training->MountMonsters()), (std::vector<std::string>{"trainable", "full", "stuck"}));

    const auto taught = Monster("taught", 501, R"([{"Rarity": 3}])", R"(["any3"])");
    const auto forTaught = Training({taught}, {}, {any3, two, strike3});
    // The slot gives the comparers a rarity to judge by: at Star3 on a Strike mount, strike3's
    // skill fits and two's does not.
    forTaught->MountMonsterSkillSlots()->Select((*forTaught->MountMonsterSkillSlots())[0]);
    const auto characters = Make<SortFilterDirector>();
    characters->SetSortStrategies({"Id"});
    characters->AddPrimarySortCondition(SkillTraining::IsTrainedCharacterComparer(forTaught));
    // By id alone the order would be any3, strike3, two. Having taught the monster sends any3 to
    // the end, and the fitting skill keeps strike3 ahead of two.
    characters->AddPrimarySortCondition(SkillTraining::HasTrainedSkillCharacterComparer(forTaught));
    EXPECT_EQ(characters->Execute(forTaught->BaseCharacters()),
              (std::vector<Ptr<UserCharacterModel>>{strike3, two, any3}))
        << "untrained first, those with a fitting skill before the rest";

    // An element of another kind has key 0 under every comparer.
    const auto other = Make<SkillTrainingProgress>();
    // The progress object is neither a monster nor a character. Key 0 is lower than that of either
    // real element, so the comparison gives -1 instead of failing on the foreign type.
    EXPECT_EQ(SkillTraining::HasEmptySkillSlotMonsterCompare()(other.Get(), trainable.Get()), -1);
    EXPECT_EQ(SkillTraining::IsTrainedCharacterComparer(forTaught)(other.Get(), any3.Get()), -1);
}

TEST_F(SkillTrainingTest, RefreshingTheSlotsKeepsTheSelectedPosition) {
    const auto monster = Monster("m", 501, EMPTY_3_3);
    const auto training = Training({monster});
    training->MountMonsterSkillSlots()->Select((*training->MountMonsterSkillSlots())[2]);
    // The record stored under the same id now has skill 11 in its third slot. The training shows
    // it only after the refresh below.
    Monster("m", 501, R"([{"Rarity": 3}, {"Rarity": 2, "PassiveSkillId": 13}, {"Rarity": 3, "PassiveSkillId": 11}])");
    training->RefreshMountMonsterSkills();
    ASSERT_TRUE(training->TrainPassiveSkillSlot());
    // The selection is restored by position, not by the old slot object: index 2 before, index 2
    // after, now with its skill.
    EXPECT_EQ(training->TrainPassiveSkillSlot()->PassiveSkillId, 11) << "the learned skill, at the same position";
    training->ResetSelection();
    // With no slot selected there is no position to restore, and the refresh selects slot 0.
    training->RefreshMountMonsterSkills();
    EXPECT_EQ(training->GetPassiveSkillSlotIndex(training->TrainPassiveSkillSlot()), 0);
}

TEST(SkillTrainingProgressTest, EveryWriteTellsEveryObserverAndANewOneHearsTheStateAtOnce) {
    const auto progress = Make<SkillTrainingProgress>();
    // Written before anyone listens, so the first value heard can come only from subscribing.
    progress->SetValue(SkillTrainingProgress::State::Complete);
    std::vector<SkillTrainingProgress::State> heard;
    // Kept in a variable because Unsubscribe has to be given the same observer as Subscribe.
    const Action<SkillTrainingProgress::State> observer(progress,
                                                        [&](SkillTrainingProgress::State s) { heard.push_back(s); });
    progress->Subscribe(observer);
    progress->SetValue(SkillTrainingProgress::State::Complete);
    progress->SetValue(SkillTrainingProgress::State::Complete);
    progress->Unsubscribe(observer);
    progress->SetValue(SkillTrainingProgress::State::MountMonsterSelection);
    // One call comes from subscribing and two from the writes that repeat the same value, so equal
    // values are not filtered out. The write after Unsubscribe is not heard.
    EXPECT_EQ(heard, std::vector<SkillTrainingProgress::State>(3, SkillTrainingProgress::State::Complete));
}

} // namespace
} // namespace Velk
