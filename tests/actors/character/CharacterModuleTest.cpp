/*
 * Drives a list of updatable modules, a keyed value store and a check for present and active
 * modules through their edge cases. The list tests share a fixture in which a module writes its
 * name into one journal when it is updated, so a pass over the list can be compared as a sequence
 * of names. Switching, sleeping, removing and clearing act on that same list, and the next pass
 * shows what is still followed. The store and the optional slot are tested on their own, without
 * the fixture.
 */
#include "actors/character/CharacterModule.h"

#include "actors/character/Character.h"
#include "actors/character/OptionalModule.h"
#include "combat/passive/Summon.h"
#include "engine/core/Error.h"
#include "support/engine/Frames.h"

#include <gtest/gtest.h>

#include <functional>
#include <tuple>

namespace Velk {
namespace {

using Journal = std::vector<std::string>;

/// Notes its ticks; may clear the list that ticks it from inside one.
class TickingModule : public CharacterModule, public ITickModule {
public:
    // Keeps a reference to the journal, so the journal must outlive the module. The module
    // switches itself on here, which is why a freshly listed one ticks without further set-up.
    TickingModule(std::string name, Journal& journal) : m_Name(std::move(name)), m_Journal(journal) { SetActive(true); }
    void Update() override {
        m_Journal.push_back(m_Name);
        // The pointer is emptied before Clear runs, so the clearing happens once and a later tick
        // of the same module leaves the list alone.
        if (clearOnTick)
            std::exchange(clearOnTick, nullptr)->Clear();
    }

    TickModule<ITickModule>* clearOnTick = nullptr;

private:
    std::string m_Name;
    Journal& m_Journal;
};

class OtherTickingModule final : public TickingModule {
public:
    using TickingModule::TickingModule;
};

struct TickList : testing::Test {
    /// "a", "other b" and "c", listed in that order; "other b" is the one of the other class.
    void ListThree() {
        // The list takes the owning pointer and the interface of the same object, so both
        // arguments must come from one module.
        for (const Ptr<TickingModule>& module : modules)
            list.Add(module, *module);
    }
    // Empties the shared journal first, so the result holds the names of this one pass. The result
    // is a copy, and a later pass does not alter it.
    Journal Tick() {
        journal.clear();
        list.Update();
        return journal;
    }

    // Must stay above the modules: members are built in the order of declaration, and the modules
    // bind a reference to the journal when they are made.
    Journal journal;
    std::array<Ptr<TickingModule>, 3> modules{Make<TickingModule>("a", journal),
                                              Make<OtherTickingModule>("other b", journal),
                                              Make<TickingModule>("c", journal)};
    // Declared last, so it is destroyed before the modules and the journal it works with.
    TickModule<ITickModule> list;
};

TEST_F(TickList, FindModuleGivesTheFirstListedOfTheClassAndNoneOnceItLeaves) {
    EXPECT_FALSE(list.FindModule<TickingModule>()) << "empty";
    ListThree();
    EXPECT_EQ(list.FindModule<TickingModule>(), modules[0]) << "a derived class counts too; the first wins";
    EXPECT_EQ(list.FindModule<OtherTickingModule>(), modules[1]);
    list.Remove(*modules[1]);
    // "a" and "c" are still listed, but they are of the base class and do not answer a search for
    // the derived one.
    EXPECT_FALSE(list.FindModule<OtherTickingModule>());
    list.Remove(*modules[0]);
    // With "a" and "other b" gone, the first match is "c", although the array still keeps the
    // removed modules alive.
    EXPECT_EQ(list.FindModule<TickingModule>(), modules[2]);
}

TEST_F(TickList, ClearEmptiesTheListAndAModuleSwitchedAfterwardsIsNoLongerFollowed) {
    ListThree();
    EXPECT_EQ(Tick(), (Journal{"a", "other b", "c"}));
    list.Clear();
    EXPECT_EQ(list.Count(), 0u);
    EXPECT_FALSE(list.FindModule<TickingModule>());
    // Switching off and on again would put the module back into the pass if the cleared list still
    // listened to it.
    modules[0]->SetActive(false);
    modules[0]->SetActive(true);
    EXPECT_TRUE(Tick().empty());

    // Listed again after a clear, in the new order.
    list.Add(modules[2], *modules[2]);
    list.Add(modules[0], *modules[0]);
    EXPECT_EQ(Tick(), (Journal{"c", "a"}));
}

TEST_F(TickList, ClearedDuringAPassTheModulesStillAheadAreNotUpdated) {
    ListThree();
    // "other b" notes its own name before it clears the list, so two names are expected; "c" is
    // still on and alive, but the pass must stop short of it.
    modules[1]->clearOnTick = &list;
    EXPECT_EQ(Tick(), (Journal{"a", "other b"}));
    EXPECT_EQ(list.Count(), 0u);
    EXPECT_FALSE(list.FindModule<TickingModule>());
    EXPECT_TRUE(Tick().empty());
}

TEST_F(TickList, ItHasSomethingToRunExactlyWhileAModuleIsRunnableOrAWakingSleeperOrTheListIsLongerThanAWord) {
    // One list through a run of changes; after each, the answer, and an update that updates nothing where it says no.
    std::vector<Ptr<TickingModule>> extras;
    // The steps build on one another and cannot be reordered: each starts from the list as the
    // steps before it left it. The lambdas run in the loop below, not here.
    const std::vector<std::tuple<std::string, std::function<void()>, bool>> steps{
        {"empty", [] {}, false},
        {"three listed", [&] { ListThree(); }, true},
        {"all off",
         [&] {
             for (const auto& module : modules)
                 module->SetActive(false);
         },
         false},
        {"one on", [&] { modules[1]->SetActive(true); }, true},
        {"that one dormant", [&] { list.SetDormant(*modules[1], true); }, false},
        {"asleep until the status moves", [&] { list.SleepUntilStatusChanges(*modules[1]); }, false},
        {"the status moved", [] { StatusRevision::Raise(); }, true},
        {"woken by the update", [] {}, true},
        {"asleep again", [&] { list.SleepUntilStatusChanges(*modules[1]); }, false},
        {"woken by hand", [&] { list.SetDormant(*modules[1], false); }, true},
        {"off again", [&] { modules[1]->SetActive(false); }, false},
        {"longer than a word, all off",
         [&] {
             // With the three listed before, 70 more make 73 entries, more than 64 bits can mark.
             // The answer is then yes even though every module is off.
             for (int index = 0; index < 70; ++index) {
                 extras.push_back(Make<TickingModule>("extra", journal));
                 list.Add(extras.back(), *extras.back());
                 extras.back()->SetActive(false);
             }
         },
         true},
        {"a word again",
         [&] {
             // Back to three entries, so the answer depends on the modules again, and they are all
             // off.
             for (const auto& extra : extras)
                 list.Remove(*extra);
         },
         false},
        {"the last one on", [&] { modules[2]->SetActive(true); }, true},
        {"removed", [&] { list.Remove(*modules[2]); }, false},
        {"cleared with one asleep",
         [&] {
             // A sleeper that is cleared away must not be woken by the status change that follows,
             // or the list would report something to run while it is empty.
             modules[0]->SetActive(true);
             list.SleepUntilStatusChanges(*modules[0]);
             list.Clear();
             StatusRevision::Raise();
         },
         false},
    };
    for (const auto& [name, change, expected] : steps) {
        change();
        // Asked before the update, because an update can itself wake a sleeper and so change the
        // answer.
        const bool answer = list.HasRunnable();
        EXPECT_EQ(answer, expected) << name;
        const Journal ticked = Tick();
        // Checked one way only: a no must mean an empty pass, while a yes may be followed by one,
        // as with the 73 modules that are all off.
        if (!answer)
            EXPECT_TRUE(ticked.empty()) << name;
    }
}

TEST(CharacterModuleBackupValueTest, AValueComesBackAsStoredAndAMissingKeyGivesTheDefaultAndFalse) {
    const auto backup = Make<CharacterModuleBackupValue>();
    const auto object = Make<CharacterModuleBackupValue>();
    backup->SetValue("int", Value(7));
    backup->SetValue("float", Value(2.5f));
    backup->SetValue("object", Value(object));

    int number = -1;
    EXPECT_TRUE(backup->TryGetValue("int", number));
    EXPECT_EQ(number, 7);
    float fraction = -1;
    EXPECT_TRUE(backup->TryGetValue("float", fraction));
    EXPECT_EQ(fraction, 2.5f);
    Ptr<CharacterModuleBackupValue> found;
    EXPECT_TRUE(backup->TryGetValue("object", found));
    EXPECT_EQ(found, object);

    // A field passed as itself is set to the default when its key is missing.
    number = 9;
    EXPECT_FALSE(backup->TryGetValue("missing int", number));
    EXPECT_EQ(number, 0);
    fraction = 9;
    EXPECT_FALSE(backup->TryGetValue("missing float", fraction));
    EXPECT_EQ(fraction, 0);
    // The pointer still holds the object read above, so this also shows that a failed read empties
    // it.
    EXPECT_FALSE(backup->TryGetValue("missing object", found));
    EXPECT_FALSE(found);
}

TEST(CharacterModuleBackupValueTest, ASecondValueUnderAKeyAndAReadAsAnotherTypeAreRefused) {
    const auto backup = Make<CharacterModuleBackupValue>();
    backup->SetValue("key", Value(1));
    EXPECT_THROW(backup->SetValue("key", Value(2)), ArgumentException);
    int number = 0;
    EXPECT_TRUE(backup->TryGetValue("key", number));
    EXPECT_EQ(number, 1) << "the first value stays";
    float fraction = 0;
    // The key exists but holds an int. The read throws instead of converting or returning false,
    // so false keeps the one meaning of a missing key.
    EXPECT_THROW(backup->TryGetValue("key", fraction), InvalidCastException);
}

TEST(ExistsAndActiveTest, OnlyAModuleThatIsThereAndOn) {
    const Handle<Character> character = SceneObject::Create("Actor")->AddComponent<Character>();
    character->InitFields();
    // A reference to the slot itself, so each later call to Module sees what is attached at that
    // moment.
    OptionalModule<Summon>& slot = character->Optional().Summon;
    EXPECT_FALSE(ExistsAndActive(slot.Module())) << "an empty slot";
    const Ptr<Summon> summon = slot.Attach(Make<Summon>());
    summon->SetActive(true);
    EXPECT_TRUE(ExistsAndActive(slot.Module()));
    summon->SetActive(false);
    EXPECT_FALSE(ExistsAndActive(slot.Module()));
    Destroy(character->GetSceneObject());
}

} // namespace
} // namespace Velk
