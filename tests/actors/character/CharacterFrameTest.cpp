/*
 * Checks what a Character does in each frame and the queues, lists and timers behind it: queued
 * commands run first, then modules tick in the order of attachment. Most tests attach small
 * modules or commands that write to one shared journal, run a frame and compare the journal with
 * the exact expected order. Many act from inside a pass, attaching, detaching, switching or waking
 * a module while the list is being walked. Others hold down allocations, compare fast paths with a
 * plain run, and check targeting, death, module lookup and the random generator.
 */
#include "actors/assembly/VelkRandom.h"
#include "actors/character/Character.h"
#include "actors/character/CharacterStateModules.h"
#include "actors/character/OptionalModule.h"
#include "actors/movement/LookDirection.h"
#include "combat/attack/AttackData.h"
#include "combat/attack/DamageValue.h"
#include "combat/attack/HitProcessInfo.h"
#include "combat/damage/Damage.h"
#include "combat/damage/DamageCommand.h"
#include "combat/damage/Dead.h"
#include "combat/enchant/EnchantEffectParameter.h"
#include "combat/enchant/EnchantStatus.h"
#include "combat/status/CharacterRegionTransform.h"
#include "combat/status/CharacterStatus.h"
#include "support/engine/ExpectedErrors.h"
#include "support/engine/Frames.h"
#include "support/engine/Memory.h"

#include <array>

namespace Velk {
namespace {

using namespace Testing;

using Journal = std::vector<std::string>;

/// Notes each of its ticks, and may detach another module from inside one.
class NotingModule final : public CharacterModule, public ITickModule {
public:
    NotingModule(std::string name, std::shared_ptr<Journal> journal, int priority = 0)
        : m_Name(std::move(name)), m_Journal(std::move(journal)), m_Priority(priority) {}
    // The name is noted before any action, so a module that removes or switches itself still shows
    // the tick in which it did so. Attaching, sleeping, waking and switching each happen once,
    // because the field is emptied as it is used.
    void Update() override {
        m_Journal->push_back(m_Name);
        // Unlike the other actions this one stays set and repeats at every tick, so a test that
        // wants it to end, or to break a reference to itself, must clear the field by hand.
        if (detachOnTick && m_Character)
            m_Character->DetachModule(detachOnTick);
        // Emptied before the call, so the module is handed over once and the character is left as
        // its holder.
        if (attachOnTick && m_Character)
            m_Character->AttachModule(std::exchange(attachOnTick, nullptr));
        if (sleepOnTick && m_Character)
            m_Character->SetTickDormant(*std::exchange(sleepOnTick, nullptr), true);
        if (wakeOnTick && m_Character)
            m_Character->SetTickDormant(*std::exchange(wakeOnTick, nullptr), false);
        if (switchOnTick)
            std::exchange(switchOnTick, nullptr)->SetActive(switchTo);
    }
    // Serves the test of PrioritizedModuleList; the tick order does not follow it.
    int Priority() const { return m_Priority; }

    Ptr<CharacterModule> detachOnTick;
    Ptr<CharacterModule> attachOnTick;
    /// Made dormant from inside the tick, or woken.
    Ptr<CharacterModule> sleepOnTick;
    Ptr<CharacterModule> wakeOnTick;
    /// Switched on or off from inside the tick.
    Ptr<CharacterModule> switchOnTick;
    // Off unless a test says otherwise, so setting switchOnTick alone means that the module is
    // switched off.
    bool switchTo = false;

protected:
    // The character is known only from here on, which is why Update tests the handle before it
    // acts on it.
    void OnAttach(Character& character) override { m_Character = Handle<Character>(&character); }

private:
    std::string m_Name;
    std::shared_ptr<Journal> m_Journal;
    int m_Priority;
    Handle<Character> m_Character;
};

/// Detaches itself during its tick and notes its name afterwards, so it must outlive its own removal.
class LeavingModule final : public CharacterModule, public ITickModule {
public:
    LeavingModule(std::string name, std::shared_ptr<Journal> journal)
        : m_Name(std::move(name)), m_Journal(std::move(journal)) {}
    void Update() override {
        // The temporary pointer made here is gone by the next statement, which still reads the
        // name and the journal. It is the tick pass that has to keep the module alive until Update
        // returns.
        m_Character->DetachModule(Ptr<CharacterModule>(this));
        m_Journal->push_back(m_Name + " left");
    }

protected:
    void OnAttach(Character& character) override { m_Character = Handle<Character>(&character); }

private:
    std::string m_Name;
    std::shared_ptr<Journal> m_Journal;
    Handle<Character> m_Character;
};

/// Notes its destroy and detach notices, and may detach another module from inside its destroy notice and then attach
/// one that it makes there.
class DestroyNotingModule final : public CharacterModule {
public:
    DestroyNotingModule(std::string name, std::shared_ptr<Journal> journal)
        : m_Name(std::move(name)), m_Journal(std::move(journal)) {}

    Ptr<CharacterModule> detachOnDestroy;
    // A function and not a finished module, because the test needs the new module to be allocated
    // inside the notice, after the other one was let go.
    std::function<Ptr<CharacterModule>()> attachOnDestroy;

protected:
    void OnAttach(Character& character) override { m_Character = Handle<Character>(&character); }
    void OnDetach() override { m_Journal->push_back(m_Name + " detached"); }
    void OnDestroy() override {
        m_Journal->push_back(m_Name + " destroyed");
        // The reference taken out of the field lives only until this statement ends. From then on
        // nothing in this module holds the detached one, which is the state in which the attach
        // below must happen.
        if (detachOnDestroy)
            m_Character->DetachModule(std::exchange(detachOnDestroy, nullptr));
        if (attachOnDestroy)
            m_Character->AttachModule(std::exchange(attachOnDestroy, nullptr)());
    }

private:
    std::string m_Name;
    std::shared_ptr<Journal> m_Journal;
    Handle<Character> m_Character;
};

/// Ticks; its class hears damage and changes it too. Its module part does not start it, and each role lies behind
/// another base, so that a role found from the wrong place would answer for another or for none.
class TickingBase : public CharacterModule, public ITickModule {
public:
    explicit TickingBase(std::shared_ptr<Journal> journal) : m_Journal(std::move(journal)) {}
    void Update() override { m_Journal->push_back("tick"); }

protected:
    std::shared_ptr<Journal> m_Journal;
};

// The module part comes second among the bases, so a pointer to CharacterModule has another
// address than a pointer to the damage roles. A cast that kept the address would call into the
// wrong base.
class DamageNotingModule final : public IDamageModifier, public TickingBase, public IDamageHandleModule {
public:
    using TickingBase::TickingBase;
    int Priority() const override { return 0; }
    bool IsEnableHandle() const override { return true; }
    void OnDamage(const HitProcessInfo& /*hitProcessInfo*/) override { m_Journal->push_back("damage"); }
    // Damage given as a bare DamageValue arrives here and damage with its hit information arrives
    // in OnDamage; the different notes show which way was taken.
    void OnDirectDamage(const DamageValue& /*damageValue*/) override { m_Journal->push_back("direct damage"); }
    void PreCalculate(const HitProcessInfo& /*hitProcessInfo*/, DamageValue& /*damage*/) override {
        m_Journal->push_back("modify");
    }
};

/// Notes that it ran, and may queue another command on the same character.
struct NotingCommand final : CharacterCommand {
    NotingCommand(std::string name, std::shared_ptr<Journal> journal)
        : name(std::move(name)), journal(std::move(journal)) {}
    // The steps have a fixed order. The clear comes before the enqueue so that the next command
    // survives it, and the throw comes last so that a failing command has already changed the
    // queue.
    void Execute(Character& character) override {
        journal->push_back(name);
        if (clearsFirst)
            character.ClearCommand();
        // The field is kept, so a command that ran twice would also queue its follower twice and
        // show in the journal.
        if (next)
            character.EnqueueCommand(next);
        if (throwsLast)
            throw InvalidOperationException(name + " failed");
    }
    // Noted apart from the run, so a journal can tell a command that ran from one that was
    // dropped: the latter shows only this line.
    void Dispose() override { journal->push_back(name + " disposed"); }

    std::string name;
    std::shared_ptr<Journal> journal;
    Ptr<CharacterCommand> next;
    bool clearsFirst = false;
    bool throwsLast = false;
};

/// Counts its runs, and nothing else, so that a pass over it allocates only what the queue does.
struct CountingCommand final : CharacterCommand {
    void Execute(Character& /*character*/) override { ++runs; }
    int runs = 0;
};

struct CharacterFrame : testing::Test {
    CharacterFrame() {
        character = SceneObject::Create("Actor")->AddComponent<Character>();
        character->InitFields();
    }

    /// Modules "a", "b" and "c", attached in that order.
    std::array<Ptr<NotingModule>, 3> AttachThree() {
        // The caller gets the modules back and sets their actions afterwards; until then each one
        // only notes its tick.
        std::array<Ptr<NotingModule>, 3> modules{Make<NotingModule>("a", journal), Make<NotingModule>("b", journal),
                                                 Make<NotingModule>("c", journal)};
        for (const Ptr<NotingModule>& module : modules)
            character->AttachModule(module);
        return modules;
    }

    // Shared with the modules and commands, which keep it alive as long as they may still write to
    // it.
    std::shared_ptr<Journal> journal = std::make_shared<Journal>();
    Handle<Character> character;
};

// The first check relies on the return type, which must be the class passed in and not the base.
// The second looks the module up through its base pointer, as the character stores it.
TEST_F(CharacterFrame, AttachingAModuleGivesItBackAsItsOwnClass) {
    const Ptr<NotingModule> module = Make<NotingModule>("tick", journal);
    const Ptr<NotingModule> attached = character->AttachModule(module);
    EXPECT_EQ(attached, module);
    EXPECT_NE(std::ranges::find(character->Modules(), Ptr<CharacterModule>(module)), character->Modules().end());
}

TEST_F(CharacterFrame, CommandsRunBeforeTicksAndACommandQueuedByACommandRunsInTheSamePass) {
    character->AttachModule(Make<NotingModule>("tick", journal));
    auto first = Make<NotingCommand>("first", journal);
    first->next = Make<NotingCommand>("second", journal);
    character->EnqueueCommand(first);
    RunFrames(1);
    // Each command is disposed before the following one starts, and the tick waits until the queue
    // is empty, the command added on the way included.
    EXPECT_EQ(*journal, (Journal{"first", "first disposed", "second", "second disposed", "tick"}));
    journal->clear();
    RunFrames(1);
    EXPECT_EQ(*journal, Journal{"tick"}) << "each command runs once";
}

TEST_F(CharacterFrame, ClearCommandDisposesWithoutRunning) {
    character->EnqueueCommand(Make<NotingCommand>("queued", journal));
    character->ClearCommand();
    RunFrames(1);
    // Being dropped still disposes the command, so whatever a command holds is given up whether it
    // ran or not.
    EXPECT_EQ(*journal, Journal{"queued disposed"});
}

TEST_F(CharacterFrame, ACommandThatClearsTheQueueDropsWhatWaitsBehindItAndRunsWhatItQueuesAfter) {
    auto first = Make<NotingCommand>("first", journal);
    first->clearsFirst = true;
    first->next = Make<NotingCommand>("after", journal);
    character->EnqueueCommand(first);
    character->EnqueueCommand(Make<NotingCommand>("behind", journal));
    RunFrames(1);
    // The clear reaches only what is waiting: "behind" is disposed in the middle of the first
    // command's run, while the first is disposed after it returns. "after" joins the emptied queue
    // and runs in the same pass.
    EXPECT_EQ(*journal, (Journal{"first", "behind disposed", "first disposed", "after", "after disposed"}));
    journal->clear();
    RunFrames(1);
    EXPECT_TRUE(journal->empty()) << "nothing runs twice";
}

// A command that fails is gone, as one that ran; what waits behind it, or what it queued after clearing the queue,
// runs at the next pass.
TEST_F(CharacterFrame, ACommandThatFailsLeavesTheRestOfTheQueueForTheNextPass) {
    struct Case {
        const char* name;
        bool clearsFirst;
        Journal firstPass;
        Journal secondPass;
    };
    // In the first case "after" is queued while "behind" already waits, so it comes second in the
    // next pass. No journal has "first disposed": a command that throws gets no dispose notice.
    const Case cases[] = {
        {"keeping the queue", false, {"first"}, {"behind", "behind disposed", "after", "after disposed"}},
        {"after clearing it", true, {"first", "behind disposed"}, {"after", "after disposed"}},
    };
    for (const Case& c : cases) {
        journal->clear();
        auto first = Make<NotingCommand>("first", journal);
        first->clearsFirst = c.clearsFirst;
        first->throwsLast = true;
        first->next = Make<NotingCommand>("after", journal);
        character->EnqueueCommand(first);
        character->EnqueueCommand(Make<NotingCommand>("behind", journal));
        // The exception does not come out of RunFrames but is reported as an error, so the test
        // has to announce it before the frame runs.
        ExpectError("first failed");
        RunFrames(1);
        EXPECT_EQ(*journal, c.firstPass) << c.name;
        journal->clear();
        RunFrames(1);
        EXPECT_EQ(*journal, c.secondPass) << c.name;
        // Also makes sure that one case leaves nothing behind for the next, as both use the same
        // character.
        EXPECT_EQ(character->QueuedCommandCount(), 0u) << c.name;
    }
}

// A lone command waits in the queue itself, and more move to a list: each way, the queue gives them in order, runs
// them once, and drops a lone one that failed.
TEST_F(CharacterFrame, ALoneCommandAndSeveralRunInOrderOnceAndALoneOneThatFailsIsGone) {
    // One command stays in the queue's own slot, two are the smallest number that needs the list,
    // and five fill the list further.
    for (const int count : {1, 2, 5}) {
        journal->clear();
        std::vector<Ptr<CharacterCommand>> queued;
        for (int i = 0; i < count; ++i) {
            queued.push_back(Make<NotingCommand>(std::to_string(i), journal));
            character->EnqueueCommand(queued.back());
        }
        // Compares the pointers themselves before anything runs, so both forms of storage must
        // show the same commands in the order they came.
        EXPECT_TRUE(std::ranges::equal(character->QueuedCommands(), queued)) << count;
        RunFrames(1);
        Journal expected;
        for (int i = 0; i < count; ++i)
            expected.insert(expected.end(), {std::to_string(i), std::to_string(i) + " disposed"});
        EXPECT_EQ(*journal, expected) << count;
        EXPECT_EQ(character->QueuedCommandCount(), 0u) << count;
    }
    journal->clear();
    auto failing = Make<NotingCommand>("alone", journal);
    failing->throwsLast = true;
    character->EnqueueCommand(failing);
    ExpectError("alone failed");
    RunFrames(1);
    EXPECT_EQ(character->QueuedCommandCount(), 0u);
    // Queued after the failure to show that the slot is free again: if the failed command still
    // sat there, it would run a second time or stand ahead of this one.
    character->EnqueueCommand(Make<NotingCommand>("next", journal));
    RunFrames(1);
    EXPECT_EQ(*journal, (Journal{"alone", "next", "next disposed"})) << "the failed one neither runs again nor stays";
}

// A character hit in every frame takes one command a frame; its queue must not allocate as it goes.
TEST_F(CharacterFrame, AQueueThatTakesOneCommandAFrameAllocatesNothing) {
    if (!Testing::CountsAllocations())
        GTEST_SKIP() << "allocations are counted under the address sanitizer";
    // All commands are made before the count starts, so that only the queue's own work lies
    // between the two readings.
    std::vector<Ptr<CountingCommand>> commands;
    for (int i = 0; i < 300; ++i)
        commands.push_back(Make<CountingCommand>());
    CharacterCommandQueue queue;
    // One round before the count lets first-use memory be taken. It also means that the first
    // command runs twice, so the run count is checked on the last one.
    queue.Enqueue(commands[0]);
    queue.Execute(*character);
    const std::size_t before = Testing::AllocationCount();
    for (const Ptr<CountingCommand>& command : commands) {
        queue.Enqueue(command);
        queue.Execute(*character);
    }
    EXPECT_EQ(Testing::AllocationCount(), before);
    EXPECT_EQ(commands.back()->runs, 1);
    EXPECT_EQ(queue.Count(), 0u);
}

// A queue cleared in every frame, most often empty (a unit change, a map performance, a death), keeps the memory that
// its first commands beyond a lone one took.
TEST_F(CharacterFrame, ClearingAQueueAllocatesNothing) {
    if (!Testing::CountsAllocations())
        GTEST_SKIP() << "allocations are counted under the address sanitizer";
    const auto command = Make<CountingCommand>();
    CharacterCommandQueue queue;
    // The second command is what moves the queue to its list. Clearing then has to keep that
    // list's memory, or each of the hundred rounds below would take it anew.
    queue.Enqueue(command);
    queue.Enqueue(command);
    queue.Clear();
    const std::size_t before = Testing::AllocationCount();
    for (int i = 0; i < 100; ++i) {
        // At the start of every round the queue is already empty, so this tests a clear with
        // nothing to drop; the later one drops two.
        queue.Clear();
        queue.Enqueue(command);
        queue.Enqueue(command);
        queue.Clear();
        // Runs on an empty queue, so a cleared command that was still reachable would raise the
        // run count above zero.
        queue.Execute(*character);
    }
    EXPECT_EQ(Testing::AllocationCount(), before);
    EXPECT_EQ(command->runs, 0) << "a cleared command never runs";
    EXPECT_EQ(queue.Count(), 0u);
}

/// A queued hit of the given kind, which the rule only inspects.
Ptr<CharacterCommand> Hit(bool blow, bool breaks) {
    auto hit = Make<HitProcessInfo>(Make<AttackInfo>(nullptr));
    hit->damageValue = Make<DamageValue>(10, false, AffinityType::None, false);
    // The two flags are separate reasons for refusal, and a hit with neither is the plain hit in
    // the cases below.
    if (blow)
        hit->damageValue->SetBlowFlag();
    if (breaks)
        hit->damageValue->AddExtraStatusDamage(ExtraStatusType::Break, 1, true);
    return Make<DamageCommand>(hit);
}

// The rule looks at everything waiting and not only at the front, as the case with a plain hit and
// a move ahead of the blow shows. It turns away attacks and actions alone; moves and further hits
// are still taken, and what was queued before a blow stays.
TEST_F(CharacterFrame, AHitThatBlowsOrBreaksRefusesTheAttacksAndActionsQueuedBehindIt) {
    // Functions and not shared objects, so that every use in the table gets a command of its own.
    const auto attack = [] { return Make<AttackCommand>(0, 0, nullptr, MotionKey::Attack); };
    const auto action = [] { return Make<ActionCommand>(MotionKey::Dodge, 0, false); };
    const auto move = [] { return Make<MoveStartCommand>(Vector3::Forward(), true); };
    struct Case {
        const char* what;
        std::vector<Ptr<CharacterCommand>> queued;
        Ptr<CharacterCommand> arriving;
        bool accepted;
    };
    const std::vector<Case> cases = {
        {"an attack behind a blow", {Hit(true, false)}, attack(), false},
        {"an action behind a blow", {Hit(true, false)}, action(), false},
        {"an attack behind a break", {Hit(false, true)}, attack(), false},
        {"an attack behind a plain hit", {Hit(false, false)}, attack(), true},
        {"an attack behind a plain hit and a blow", {Hit(false, false), move(), Hit(true, false)}, attack(), false},
        {"a move behind a blow", {Hit(true, false)}, move(), true},
        {"a hit behind a blow", {Hit(true, false)}, Hit(true, false), true},
        {"a blow behind an attack", {attack()}, Hit(true, false), true},
        {"an attack into an empty queue", {}, attack(), true},
        {"nothing behind a blow", {Hit(true, false)}, nullptr, true},
    };
    for (const Case& c : cases) {
        CharacterCommandQueue queue;
        for (const Ptr<CharacterCommand>& command : c.queued)
            queue.Enqueue(command);
        // The hits and moves set up must all have been accepted, or the count after the arrival
        // would prove nothing.
        ASSERT_EQ(queue.Count(), c.queued.size()) << c.what;
        queue.Enqueue(c.arriving);
        // An empty pointer is counted like an accepted command: behind one blow, the last case
        // expects a count of 2.
        EXPECT_EQ(queue.Count(), c.queued.size() + (c.accepted ? 1 : 0)) << c.what;
        queue.Clear();
    }
}

TEST_F(CharacterFrame, AModuleAttachedDuringTheTickPassFirstTicksInTheNextFrame) {
    const auto first = Make<NotingModule>("first", journal);
    first->attachOnTick = Make<NotingModule>("late", journal);
    character->AttachModule(first);
    character->AttachModule(Make<NotingModule>("second", journal));
    RunFrames(1);
    // The new module is already in the list while "second" still has its turn to come, so the pass
    // must stop at the length it had at its start.
    EXPECT_EQ(*journal, (Journal{"first", "second"}));
    journal->clear();
    RunFrames(1);
    EXPECT_EQ(*journal, (Journal{"first", "second", "late"}));
}

TEST_F(CharacterFrame, DetachingAModuleDuringTheTickPassNeitherSkipsNorRepeatsAnother) {
    const auto [a, b, c] = AttachThree();
    b->detachOnTick = a; // one already run
    RunFrames(1);
    // Taking out the first module moves the others one place forward. A pass that simply went on
    // to its next index would step over "c" here.
    EXPECT_EQ(*journal, (Journal{"a", "b", "c"}));
    journal->clear();
    c->detachOnTick = b; // itself done, then the one before it
    // Otherwise b would ask for a's removal again in this pass, although a is no longer attached.
    b->detachOnTick = nullptr;
    RunFrames(1);
    EXPECT_EQ(*journal, (Journal{"b", "c"}));
    journal->clear();
    // The last module still asks for the removal of b, which has already gone; the repeated
    // request changes nothing.
    RunFrames(1);
    EXPECT_EQ(*journal, (Journal{"c"}));
}

TEST_F(CharacterFrame, DetachingAModuleDuringTheDestroyPassNeitherSkipsNorRepeatsAnother) {
    const auto a = Make<DestroyNotingModule>("a", journal);
    const auto b = Make<DestroyNotingModule>("b", journal);
    const auto c = Make<DestroyNotingModule>("c", journal);
    const auto d = Make<DestroyNotingModule>("d", journal);
    for (const auto& module : {a, b, c, d})
        character->AttachModule(module);
    b->detachOnDestroy = a; // one already told
    c->detachOnDestroy = d; // one still to be told: it is detached instead
    Destroy(character->GetSceneObject());
    RunFrames(1);
    // A module detached by another's notice gets a detach notice, even if it has heard of the
    // destruction before. The one that had not been told yet hears only of the detach, and those
    // left in place hear only of the destruction.
    EXPECT_EQ(*journal, (Journal{"a destroyed", "b destroyed", "a detached", "c destroyed", "d detached"}));
}

TEST_F(CharacterFrame, AModuleThatTheDestroyPassDetachesStaysDetachedThoughANewOneTakesItsMemory) {
    const auto a = Make<DestroyNotingModule>("a", journal);
    Weak<CharacterModule> detached;
    {
        // Lives in its own block so that, once the block closes, only the character and the first
        // module's field still hold it.
        const auto b = Make<DestroyNotingModule>("b", journal);
        detached = b;
        a->detachOnDestroy = b;
        character->AttachModule(a);
        character->AttachModule(b);
    }
    // Made inside the notice once the character no longer holds the detached one, and of its class: were the detached
    // one freed there, the new one would take its memory and stand where the pass looks for it.
    a->attachOnDestroy = [this] { return Make<DestroyNotingModule>("c", journal); };
    Destroy(character->GetSceneObject());
    RunFrames(1);
    // Neither b nor the new module is told of the destruction: one was detached before its turn
    // and the other came during the pass. An entry for c would mean that the pass had taken it for
    // b.
    EXPECT_EQ(*journal, (Journal{"a destroyed", "b detached"}));
    // Keeping the detached module alive is limited to the pass; nothing may hold it after the
    // frame.
    EXPECT_FALSE(detached);
}

TEST_F(CharacterFrame, AModuleHeldOnlyByTheCharacterMayDetachItselfDuringItsTick) {
    Weak<CharacterModule> leaving;
    {
        // The block drops the test's own reference, which would otherwise keep the module alive
        // and hide an early release.
        const auto module = Make<LeavingModule>("a", journal);
        leaving = module;
        character->AttachModule(module);
    }
    character->AttachModule(Make<NotingModule>("b", journal));
    RunFrames(1);
    EXPECT_EQ(*journal, (Journal{"a left", "b"}));
    // The weak pointer must be empty by now, which shows that the reference kept for the running
    // tick does not stay behind.
    EXPECT_FALSE(leaving) << "released once the pass ends";
    journal->clear();
    RunFrames(1);
    EXPECT_EQ(*journal, Journal{"b"});
}

TEST_F(CharacterFrame, AModuleThatIsOffDoesNotTick) {
    const auto module = Make<NotingModule>("off", journal);
    character->AttachModule(module);
    module->SetActive(false);
    RunFrames(2);
    EXPECT_TRUE(journal->empty());
    // Off is not detached: the module keeps its place and can still be found, and switching it on
    // is enough to make it tick again.
    EXPECT_TRUE(character->HasModule<NotingModule>());
    module->SetActive(true);
    RunFrames(1);
    EXPECT_EQ(*journal, Journal{"off"});
}

TEST_F(CharacterFrame, AModuleSwitchedDuringTheTickPassIsUpdatedAsItsSwitchStandsAtItsTurn) {
    const auto [a, b, c] = AttachThree();
    // The switch is read when a module's turn comes and not at the start of the pass, so b is left
    // out of this very pass.
    a->switchOnTick = b; // off before its turn
    RunFrames(1);
    EXPECT_EQ(*journal, (Journal{"a", "c"}));
    journal->clear();
    c->switchOnTick = b; // on after its turn: from the next pass
    c->switchTo = true;
    // When c switches b on, b's turn has passed. The journal stays at a and c, and b comes back in
    // the next pass in its old place between them.
    RunFrames(1);
    EXPECT_EQ(*journal, (Journal{"a", "c"}));
    journal->clear();
    RunFrames(1);
    EXPECT_EQ(*journal, (Journal{"a", "b", "c"}));

    // Off when detached, and in its default state when attached again; a reset puts it back to that state too.
    a->SetActive(false);
    character->DetachModule(a);
    EXPECT_FALSE(a->IsActive());
    character->AttachModule(a);
    c->SetActive(false);
    c->NotifyReset();
    journal->clear();
    RunFrames(1);
    // Attaching again puts a at the end of the list, on as by default. The reset has switched c on
    // again without moving it, so b now leads.
    EXPECT_EQ(*journal, (Journal{"b", "c", "a"}));
}

// Dormancy is separate from the switch: a dormant module keeps its place and is passed over until
// it is woken. Waking it takes effect in the same pass if its turn is still to come.
TEST_F(CharacterFrame, ADormantModuleIsPassedOverFromItsOwnTickOnAndWakesInItsPlace) {
    const auto [a, b, c] = AttachThree();
    b->sleepOnTick = b; // itself, after its tick
    RunFrames(1);
    EXPECT_EQ(*journal, (Journal{"a", "b", "c"}));
    journal->clear();
    // Two frames in a row, to show that the sleep lasts and does not merely skip one pass.
    RunFrames(2);
    EXPECT_EQ(*journal, (Journal{"a", "c", "a", "c"}));
    journal->clear();
    a->wakeOnTick = b; // woken before its turn, in the same pass
    RunFrames(1);
    EXPECT_EQ(*journal, (Journal{"a", "b", "c"}));

    // Detached while dormant and attached again, it starts awake.
    character->SetTickDormant(*c, true);
    // The dormant state must go with the detach, since nothing here wakes the module after it is
    // attached again.
    character->DetachModule(c);
    character->AttachModule(c);
    journal->clear();
    RunFrames(1);
    EXPECT_EQ(*journal, (Journal{"a", "b", "c"}));
}

TEST_F(CharacterFrame, AListOfMoreModulesThanAWordHoldsKeepsItsOrderSwitchesAndRemovals) {
    // A hundred modules do not fit in one word of 64 bits, so marks kept as bits have to continue
    // in a second word.
    constexpr int COUNT = 100;
    std::vector<Ptr<NotingModule>> modules;
    for (int i = 0; i < COUNT; ++i) {
        modules.push_back(Make<NotingModule>(std::to_string(i), journal));
        character->AttachModule(modules.back());
    }
    // Runs one frame and compares the full journal with the indices for which the predicate holds,
    // in rising order, so a missing, repeated or misplaced tick is all seen at once.
    const auto expect = [&](const char* after, const std::function<bool(int)>& runs) {
        journal->clear();
        RunFrames(1);
        Journal expected;
        for (int i = 0; i < COUNT; ++i)
            if (runs(i))
                expected.push_back(std::to_string(i));
        EXPECT_EQ(*journal, expected) << after;
    };
    expect("all on", [](int) { return true; });
    // Takes 0, 3, 6 and so on up to 99, while the next loop takes 1, 8, 15 and so on. Number 15
    // falls in both, so one module is off and dormant at the same time.
    for (int i = 0; i < COUNT; i += 3)
        modules[static_cast<std::size_t>(i)]->SetActive(false);
    for (int i = 1; i < COUNT; i += 7)
        character->SetTickDormant(*modules[static_cast<std::size_t>(i)], true);
    const auto sleeping = [](int i) { return i % 3 == 0 || i % 7 == 1; };
    expect("every third off, every seventh dormant", [&](int i) { return !sleeping(i); });
    // Taking out early modules moves the later ones forward, across the end of the first word.
    character->DetachModule(modules[2]);
    // Neither 2 nor 5 is off or dormant, so their removal changes what runs. Every later module
    // moves two places in all, and its marks must move with it or the wrong modules would stay
    // silent.
    character->DetachModule(modules[5]);
    expect("two taken out", [&](int i) { return !sleeping(i) && i != 2 && i != 5; });
    // From inside a pass: one already run, one still to come past the first word, and one switched before its turn.
    modules[70]->detachOnTick = modules[10];
    modules[70]->switchOnTick = modules[95];
    modules[70]->switchTo = false;
    // All the modules named here are awake: none of 4, 10, 70, 80 and 95 is divisible by 3 or
    // leaves 1 when divided by 7. So 80 is missing because 4 took it out, and 95 because 70
    // switched it off.
    modules[4]->detachOnTick = modules[80];
    journal->clear();
    RunFrames(1);
    EXPECT_EQ(std::ranges::count(*journal, "10"), 1) << "run before it was taken out";
    EXPECT_EQ(std::ranges::count(*journal, "80"), 0);
    EXPECT_EQ(std::ranges::count(*journal, "95"), 0);
    // The detach requests would otherwise be repeated in the next pass; the switch request was
    // used up by the tick.
    modules[70]->detachOnTick = nullptr;
    modules[4]->detachOnTick = nullptr;
    expect("after the pass", [&](int i) { return !sleeping(i) && i != 2 && i != 5 && i != 10 && i != 80 && i != 95; });
}

TEST_F(CharacterFrame, AListOfAWordOrLessTicksAsALongerListDoes) {
    // Each pass of three modules, in a list that its bits hold and in one that runs past them, where the modules
    // after the three are off; each step of a case is a pass, with what the modules do in it.
    struct Case {
        // Also printed as the trace of a failure, as the same checks run for every case.
        std::string name;
        std::function<void(std::array<Ptr<NotingModule>, 3>&, Character&)> setUp;
    };
    const std::vector<Case> cases = {
        {"all on", [](auto&, Character&) {}},
        {"one off", [](auto& m, Character&) { m[1]->SetActive(false); }},
        {"switched off before its turn", [](auto& m, Character&) { m[0]->switchOnTick = m[2]; }},
        {"switched on after its turn",
         [](auto& m, Character&) {
             // The first pass gives b and c, since a is switched on only after its turn; the
             // second gives all three.
             m[0]->SetActive(false);
             m[2]->switchOnTick = m[0];
             m[2]->switchTo = true;
         }},
        {"switched on before its turn",
         [](auto& m, Character&) {
             // The last module starts off and is on before its turn arrives, so it runs in the
             // first pass already.
             m[2]->SetActive(false);
             m[0]->switchOnTick = m[2];
             m[0]->switchTo = true;
         }},
        {"the last detaching the first", [](auto& m, Character&) { m[2]->detachOnTick = m[0]; }},
        {"the first detaching the last", [](auto& m, Character&) { m[0]->detachOnTick = m[2]; }},
        {"detaching itself", [](auto& m, Character&) { m[1]->detachOnTick = m[1]; }},
        {"attaching one", [this](auto& m, Character&) { m[1]->attachOnTick = Make<NotingModule>("late", journal); }},
        {"sleeping and woken",
         [](auto& m, Character& c) {
             // In the first pass a wakes c in time and b ticks before it falls asleep, so all
             // three run. In the second pass only a and c do.
             m[1]->sleepOnTick = m[1];
             c.SetTickDormant(*m[2], true);
             m[0]->wakeOnTick = m[2];
         }},
    };
    for (const Case& each : cases) {
        SCOPED_TRACE(each.name);
        // The first entry collects the passes of the short list and the second those of the padded
        // one.
        std::vector<Journal> passes[2];
        for (const int padding : {0, 70}) {
            const Handle<Character> actor = SceneObject::Create("Actor")->AddComponent<Character>();
            actor->InitFields();
            std::array<Ptr<NotingModule>, 3> modules{Make<NotingModule>("a", journal), Make<NotingModule>("b", journal),
                                                     Make<NotingModule>("c", journal)};
            for (const Ptr<NotingModule>& module : modules)
                actor->AttachModule(module);
            for (int i = 0; i < padding; ++i) {
                // These write to the same journal under their own name, so a padding module that
                // ticked by mistake would make the two results differ.
                const auto off = Make<NotingModule>("off", journal);
                actor->AttachModule(off);
                off->SetActive(false);
            }
            // One frame before the actions are set, so that the start of a new character does not
            // mix with the passes compared; its notes are cleared below.
            RunFrames(1);
            each.setUp(modules, *actor);
            // Three passes, because a module switched, attached or woken in one of them may show
            // its effect only in the next.
            for (int pass = 0; pass < 3; ++pass) {
                journal->clear();
                RunFrames(1);
                passes[padding != 0].push_back(*journal);
            }
            // A module that detaches itself holds a reference to itself in this field, and would
            // never be freed if the field were left set.
            for (const Ptr<NotingModule>& module : modules)
                module->detachOnTick = nullptr; // which may be itself
            Destroy(actor->GetSceneObject());
            RunFrames(1);
        }
        EXPECT_EQ(passes[0], passes[1]);
        // Two empty results would also be equal, so at least one tick must have been noted in the
        // first pass.
        EXPECT_FALSE(passes[0].front().empty());
    }
}

/// Notes each tick that finds the status revision moved since its last, and whether it was woken for nothing; a
/// sleeper then sleeps until the revision moves again, where a checker is ticked every time to look for itself.
class StatusWatchingModule final : public CharacterModule, public ITickModule {
public:
    // The pass number is held by reference, so the counter in the test has to outlive the module,
    // and a note carries the pass in which the tick ran.
    StatusWatchingModule(bool sleeps, std::shared_ptr<Journal> journal, const int& pass)
        : m_Sleeps(sleeps), m_Journal(std::move(journal)), m_Pass(pass) {}
    void Update() override {
        if (StatusRevision::Current() != m_Seen)
            m_Journal->push_back("moved at " + std::to_string(m_Pass));
        // Read again before going to sleep, so that the module sleeps on the revision it has just
        // noted and the same move is not noted twice.
        m_Seen = StatusRevision::Current();
        if (m_Sleeps && m_Character)
            m_Character->SleepTickUntilStatusChanges(*this);
    }

protected:
    void OnAttach(Character& character) override {
        m_Character = Handle<Character>(&character);
        // Starts from the revision at the time of attachment; with zero, moves made by earlier
        // tests would be noted as a first one.
        m_Seen = StatusRevision::Current();
    }

private:
    bool m_Sleeps;
    std::shared_ptr<Journal> m_Journal;
    const int& m_Pass;
    Handle<Character> m_Character;
    std::uint64_t m_Seen = 0;
};

/// Raises the status revision from its tick in the passes given.
class StatusRaisingModule final : public CharacterModule, public ITickModule {
public:
    StatusRaisingModule(std::vector<int> passes, const int& pass) : m_Passes(std::move(passes)), m_Pass(pass) {}
    void Update() override {
        // At most one raise for each pass, however often the number stands in the list.
        if (std::ranges::count(m_Passes, m_Pass) != 0)
            StatusRevision::Raise();
    }

private:
    std::vector<int> m_Passes;
    const int& m_Pass;
};

TEST_F(CharacterFrame, AModuleAsleepUntilTheStatusMovesIsTickedAsItsOwnCheckOfTheStatusWouldFindIt) {
    // In each case a watcher sits between a module that may raise the status before its turn and one after it; the
    // revision may also move between passes, or a module wake it for nothing. The watcher that sleeps must see each
    // move in the same pass as the one that checks on every tick. Alone, the character's own modules switched off, it
    // is all that the list has to run, and asleep nothing: the frame step then asks the list whether the revision has
    // moved before it passes it by.
    struct Case {
        // The lists name passes by number. A raise before the watcher's turn or between frames is
        // noted in that pass, one after its turn in the following pass.
        std::string name;
        std::vector<int> raisedBefore;
        std::vector<int> raisedAfter;
        std::vector<int> raisedBetween;
        std::vector<int> wokenAt;
        Journal seen;
        int padding = 0;
        bool alone = false;
    };
    // Several raises between two ticks count as one move. In the case with both sides, the raise
    // after the turn in pass 3 and the one between passes before 4 give a single note at 4, and
    // the raise after the turn in 5 shows at 6.
    const std::vector<Case> cases = {
        {"no move", {}, {}, {}, {}, {}},
        {"moved between passes", {}, {}, {2, 3, 6}, {}, {"moved at 2", "moved at 3", "moved at 6"}},
        {"moved before its turn", {1, 4}, {}, {}, {}, {"moved at 1", "moved at 4"}},
        {"moved after its turn", {}, {2, 5}, {}, {}, {"moved at 3", "moved at 6"}},
        {"moved on both sides and between", {3}, {3, 5}, {4}, {}, {"moved at 3", "moved at 4", "moved at 6"}},
        {"woken for nothing", {}, {}, {5}, {2, 3}, {"moved at 5"}},
        {"past the first word", {2}, {4}, {6}, {}, {"moved at 2", "moved at 5", "moved at 6"}, 64},
        {"alone in its list", {}, {}, {2, 5}, {}, {"moved at 2", "moved at 5"}, 0, true},
    };
    for (const Case& each : cases) {
        SCOPED_TRACE(each.name);
        Journal seen[2];
        // The same script is played twice, first with a watcher that ticks every time and then
        // with one that sleeps, so the first run confirms the expected journal for the second.
        for (const bool sleeps : {false, true}) {
            // Declared ahead of the actor and the modules, which read it by reference during their
            // ticks.
            int pass = 0;
            const Handle<Character> actor = SceneObject::Create("Actor")->AddComponent<Character>();
            actor->InitFields();
            for (int i = 0; i < each.padding; ++i) {
                const auto off = Make<NotingModule>("off", journal);
                actor->AttachModule(off);
                off->SetActive(false);
            }
            // No raising module is attached here, as it would tick in every pass and the list
            // would never be idle. The status then moves only between passes.
            if (each.alone) {
                for (const Ptr<CharacterModule>& own : actor->Modules())
                    own->SetActive(false);
            } else {
                // Attached before the watcher, and its counterpart after it, because the order of
                // attachment decides who has the earlier turn.
                actor->AttachModule(Make<StatusRaisingModule>(each.raisedBefore, pass));
            }
            const auto watcher = Make<StatusWatchingModule>(sleeps, journal, pass);
            actor->AttachModule(watcher);
            if (!each.alone)
                actor->AttachModule(Make<StatusRaisingModule>(each.raisedAfter, pass));
            journal->clear();
            for (pass = 1; pass <= 7; ++pass) {
                if (std::ranges::count(each.raisedBetween, pass) != 0)
                    StatusRevision::Raise();
                // Wakes the watcher without a move of the status: it ticks, finds the same
                // revision and must write nothing.
                if (std::ranges::count(each.wokenAt, pass) != 0)
                    actor->SetTickDormant(*watcher, false);
                RunFrames(1);
            }
            seen[sleeps] = *journal;
            // The actor must be gone before the next round, or its modules would go on writing to
            // the shared journal.
            Destroy(actor->GetSceneObject());
            RunFrames(1);
        }
        EXPECT_EQ(seen[0], each.seen) << "checking";
        EXPECT_EQ(seen[1], each.seen) << "sleeping";
    }
}

TEST_F(CharacterFrame, AQuietFrameStepPassesByOnlyPartsWithNothingToDoAndLooksAgainOnceWorkComes) {
    // One character, its own modules switched off, is taken through a script of steps, each of which may give its
    // frame step work from outside and is followed by one frame. Whenever the step would pass its parts by, none of
    // them may have work; every step must run what it ran before, in its order; and a step that leaves nothing to do
    // must leave the character quiet after a frame that looked.
    for (const Ptr<CharacterModule>& own : character->Modules())
        own->SetActive(false);
    // Counts the steps from 1 and appears in the sleeper's notes. The status moves in the 19th,
    // 21st and 24th step, so a step put in or taken out above them changes those numbers.
    int pass = 0;
    const auto ticker = Make<NotingModule>("tick", journal);
    const auto sleeper = Make<StatusWatchingModule>(true, journal, pass);
    const auto noteCommand = [this](std::string name) { return Make<NotingCommand>(std::move(name), journal); };
    // A wait of 1.5 / 60 s is one and a half frames at sixty a second: after the first frame half
    // a frame is left, and the second brings it due.
    const auto noteWait = [this](float seconds, std::string name) {
        character->RegisterEvent(seconds, [this, name] { journal->push_back(name); });
    };
    struct Step {
        std::string name;
        std::function<void()> act;
        Journal ran;
        // Set to false where the step leaves something for the following frame, such as a running
        // wait, a queued command or a module that ticks.
        bool quietAfter = true;
    };
    const std::vector<Step> steps = {
        {"a first frame looks once", [] {}, {}},
        {"nothing", [] {}, {}},
        {"a command", [&] { character->EnqueueCommand(noteCommand("c1")); }, {"c1", "c1 disposed"}},
        {"a command queueing another",
         [&] {
             // Both commands belong to one frame, so the frame step has nothing left afterwards
             // although work was added while it ran.
             const auto first = noteCommand("c2");
             first->next = noteCommand("c3");
             character->EnqueueCommand(first);
         },
         {"c2", "c2 disposed", "c3", "c3 disposed"}},
        {"a wait over two frames", [&] { noteWait(1.5f / 60, "w1"); }, {}, false},
        {"the wait falls due", [] {}, {"w1"}},
        {"a wait whose callback queues a command",
         [&] {
             // The callback comes after this frame's commands have run, so the command it queues
             // waits for the next frame. The step must not call itself quiet in between.
             character->RegisterEvent(0, [&] {
                 journal->push_back("w2");
                 character->EnqueueCommand(noteCommand("c4"));
             });
         },
         {"w2"},
         false},
        {"the command it queued", [] {}, {"c4", "c4 disposed"}},
        {"a wait cancelled", [&] { character->RegisterEvent(0, [&] { journal->push_back("never"); })->Cancel(); }, {}},
        {"a ticking module attached", [&] { character->AttachModule(ticker); }, {"tick"}, false},
        {"it ticks on", [] {}, {"tick"}, false},
        {"switched off from outside", [&] { ticker->SetActive(false); }, {}},
        {"switched on from outside", [&] { ticker->SetActive(true); }, {"tick"}, false},
        {"made dormant", [&] { character->SetTickDormant(*ticker, true); }, {}},
        {"woken", [&] { character->SetTickDormant(*ticker, false); }, {"tick"}, false},
        {"detached", [&] { character->DetachModule(ticker); }, {}},
        {"a module asleep until the status moves", [&] { character->AttachModule(sleeper); }, {}},
        {"asleep", [] {}, {}},
        {"the status moves", [] { StatusRevision::Raise(); }, {"moved at 19"}},
        {"asleep again", [] {}, {}},
        {"the status moves twice",
         [] {
             // Two raises before one frame still give a single note, since the sleeper compares
             // revisions and does not count them.
             StatusRevision::Raise();
             StatusRevision::Raise();
         },
         {"moved at 21"}},
        {"a command, and a tick that switches itself off and attaches another module",
         [&] {
             ticker->SetActive(true);
             character->AttachModule(ticker);
             // Holds a reference to itself until the tick empties the field. In that one tick the
             // module attaches "late" and switches itself off, so the following frame belongs to
             // the new module alone.
             ticker->switchOnTick = ticker;
             ticker->switchTo = false;
             ticker->attachOnTick = Make<NotingModule>("late", journal);
             character->EnqueueCommand(noteCommand("c5"));
         },
         {"c5", "c5 disposed", "tick"},
         false},
        {"the module it attached ticks", [] {}, {"late"}, false},
        {"a new status, which moves the revision and whose effects wake the character",
         [&] {
             // Silences "late" too, which has joined the list by now. Only the sleeper stays on,
             // as it has to note that the new status moved the revision.
             for (const Ptr<CharacterModule>& own : character->Modules())
                 if (own != sleeper)
                     own->SetActive(false);
             character->SetParameter(Make<CharacterStatus>(100, 10, 10, 10, ElementalType::None, 10, 10, 0, 0, 0, 0, 0,
                                                           0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0),
                                     nullptr, nullptr);
         },
         {"moved at 24"}},
        {"settled after", [] {}, {}},
        {"a status effect started, which moves no status",
         [&] {
             const auto param = Make<EnchantEffectParameter>();
             param->EffectType = AdditionalEffectType::Paralysis;
             param->ID = static_cast<int32_t>(AdditionalEffectType::Paralysis);
             // The effect does not last this long: the next step expects it to end and be released
             // in the following frame. Until then its release is work that the frame step must not
             // miss.
             param->DurationTime = 10;
             ASSERT_TRUE(character->GetEnchantStatus()->Apply(param, nullptr));
         },
         {},
         false},
        {"its meter empty, it ends and is released", [] {}, {}, false},
        {"the status effects settled",
         [&] { EXPECT_FALSE(character->GetEnchantStatus()->IsEnchant(AdditionalEffectType::Paralysis)); },
         {}},
        {"a frame while stopped, then a command",
         [&] {
             // A frame of a stopped character does not do the usual work and must not leave it
             // marked as quiet for good. The command queued after the stop shows that the step
             // looks again.
             character->SetStop(true);
             RunFrames(1);
             character->SetStop(false);
             character->EnqueueCommand(noteCommand("c6"));
         },
         {"c6", "c6 disposed"}},
    };
    // The check goes one way: it is an error to be quiet while a part has work, but a step that
    // looks without need passes. The second half of the rule is checked after the steps that
    // should end quiet.
    const auto checkQuiet = [&](const char* when) {
        EXPECT_FALSE(character->FrameStepIsQuiet() && character->FrameStepPartsHaveWork())
            << when << ": the step would pass by work";
    };
    for (const Step& step : steps) {
        SCOPED_TRACE(step.name);
        // Raised before the action, so that a note made in this step's frame carries the step's
        // own number.
        ++pass;
        journal->clear();
        step.act();
        // Taken between the action and the frame, which is where a call that adds work from
        // outside without ending the quiet state would show.
        checkQuiet("before the frame");
        RunFrames(1);
        checkQuiet("after the frame");
        EXPECT_EQ(*journal, step.ran);
        if (step.quietAfter) {
            // An extra frame with no action, in which the step can find that nothing is left and
            // mark itself quiet.
            RunFrames(1);
            EXPECT_TRUE(character->FrameStepIsQuiet()) << "nothing left to do";
        }
    }
}

TEST_F(CharacterFrame, ItHasBodyPartsToAimAtExactlyWhileItsStatusHoldsSome) {
    const auto status = [] {
        return Make<CharacterStatus>(100, 10, 10, 10, ElementalType::None, 10, 10, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0,
                                     0, 0, 0, 0, 0, 0);
    };
    EXPECT_FALSE(character->HasDetailParts()) << "without a status";
    character->SetParameter(status(), nullptr, nullptr);
    EXPECT_FALSE(character->HasDetailParts());
    // Asks the Component for the transform, since the character's own GetTransform may answer with
    // that of a decoy.
    const auto part = Make<CharacterRegionTransform>(character, character->Component::GetTransform(), nullptr);
    character->Status()->AddRegionTransform(part);
    EXPECT_TRUE(character->HasDetailParts());
    EXPECT_TRUE(character->HasDetailParts()) << "asked again";
    character->Status()->RemoveRegionTransform(part);
    EXPECT_FALSE(character->HasDetailParts());
    // Puts the part back first, so that replacing the status really takes one away and the last
    // answer cannot be right by chance.
    character->Status()->AddRegionTransform(part);
    character->SetParameter(status(), nullptr, nullptr);
    EXPECT_FALSE(character->HasDetailParts()) << "a new status without parts";
}

TEST_F(CharacterFrame, TheTimerFiresInOrderAndWaitsWhileTheCharacterIsStopped) {
    // The later event is registered first, so the order in the journal comes from the times and
    // not from the order of the calls.
    character->RegisterEvent(0.5f, [this] { journal->push_back("late"); });
    character->RegisterEvent(0.1f, [this] { journal->push_back("early"); });
    const auto cancelled = character->RegisterEvent(0.1f, [this] { journal->push_back("cancelled"); });
    cancelled->Cancel();
    // After 0.2 s the early event has fired and the late one has 0.3 s to go. The stopped second
    // must not use up any of that, and the final 0.4 s covers it.
    RunSeconds(0.2);
    EXPECT_EQ(*journal, Journal{"early"});
    character->SetStop(true);
    RunSeconds(1);
    EXPECT_EQ(*journal, Journal{"early"}) << "no time passes for a stopped character";
    character->SetStop(false);
    RunSeconds(0.4);
    EXPECT_EQ(*journal, (Journal{"early", "late"}));
}

TEST(EventTimerTest, ACallbackSeesItsPassAsItStoodAtTheStart) {
    EventTimer timer;
    Journal journal;
    // Declared ahead of the first callback, which takes it by reference and cancels it, though it
    // is assigned only after that callback is registered.
    Ptr<EventTimer::Reservation> later;
    timer.Register(0, [&] {
        journal.push_back("now");
        later->Cancel();
        timer.Register(0, [&journal] { journal.push_back("registered meanwhile"); });
    });
    later = timer.Register(0, [&journal] { journal.push_back("cancelled by the first"); });
    timer.Update(0);
    // Both waits are due in this pass. The second was cancelled by the first before its turn and
    // must not fire, and the one registered on the way has to wait although its time is zero.
    EXPECT_EQ(journal, Journal{"now"}) << "a zero wait fires at the next pass, even without time";
    EXPECT_EQ(timer.Count(), 1u);
    timer.Update(0);
    EXPECT_EQ(journal, (Journal{"now", "registered meanwhile"}));
    // This wait was cancelled before; cancelling it again must leave the count at zero.
    later->Cancel();
    EXPECT_EQ(timer.Count(), 0u);
}

// Each enemy's first knock-back registers the first wait of its timer, in the middle of a fight.
TEST(EventTimerTest, AFreshTimersFirstWaitAllocatesNothingOnceAWaitHasBeenSeen) {
    if (!Testing::CountsAllocations())
        GTEST_SKIP() << "allocations are counted under the address sanitizer";
    int fired = 0;
    EventTimer seen;
    seen.Register(0.1f, [&fired] { ++fired; });
    // One wait is registered and fired on another timer first, so that the memory for waits has
    // been taken once before the count.
    seen.Update(0.2f);
    std::vector<EventTimer> fresh(3);
    const std::size_t before = Testing::AllocationCount();
    for (EventTimer& timer : fresh) {
        timer.Register(0.1f, [&fired] { ++fired; });
        // A second wait while the first is still pending, which the timer used beforehand never
        // had, so room for more than one must come without an allocation too.
        timer.Register(0.3f, [&fired] { ++fired; });
        timer.Update(0.2f);
        timer.Update(0.2f);
    }
    EXPECT_EQ(Testing::AllocationCount(), before);
    // One from the timer used beforehand and two from each of the three new ones. The first update
    // of 0.2 s fires the wait of 0.1 s, and the second brings the total to 0.4 s and fires the
    // other.
    EXPECT_EQ(fired, 7);
}

TEST_F(CharacterFrame, HandlerListsRunInAscendingPriorityTheLastAddedFirstAmongEquals) {
    PrioritizedModuleList<NotingModule> list;
    const auto low = Make<NotingModule>("low", journal, 0);
    const auto first = Make<NotingModule>("first 50", journal, 50);
    const auto second = Make<NotingModule>("second 50", journal, 50);
    const auto high = Make<NotingModule>("high", journal, 200);
    // Added out of order on purpose. "second 50" comes after "first 50" here and must stand ahead
    // of it in the list, between 0 and 200.
    for (const auto& module : {high, first, low, second})
        list.Add(module);
    std::vector<Ptr<NotingModule>> order(list.GetEnumerable().begin(), list.GetEnumerable().end());
    EXPECT_EQ(order, (std::vector<Ptr<NotingModule>>{low, second, first, high}));
}

TEST_F(CharacterFrame, AModulePlaysEveryRoleOfItsClassHoweverItIsHandedOver) {
    const auto attachAsItsClass = [](Character& character, const Ptr<DamageNotingModule>& module) {
        character.AttachModule(module);
    };
    const auto attachAsItsBase = [](Character& character, const Ptr<DamageNotingModule>& module) {
        character.AttachModule(Ptr<TickingBase>(module));
    };
    const auto attachAsAModule = [](Character& character, const Ptr<DamageNotingModule>& module) {
        character.AttachModule(Ptr<CharacterModule>(module));
    };
    using Attach = void (*)(Character&, const Ptr<DamageNotingModule>&);
    // The unary plus turns each lambda into a plain function pointer, as an initializer list needs
    // one common type for its elements.
    for (const Attach attach : {+attachAsItsClass, +attachAsItsBase, +attachAsAModule}) {
        journal->clear();
        const auto module = Make<DamageNotingModule>(journal);
        attach(*character, module);
        RunFrames(1);
        const auto hit = Make<HitProcessInfo>(Make<AttackInfo>(nullptr));
        auto damage = Make<DamageValue>(10, false, AffinityType::None, false);
        // Called directly on the damage module, so that the journal shows the modifier list and
        // the handler list apart from the tick.
        character->GetDamage()->PreCalculate(*hit, *damage);
        character->GetDamage()->OnDamage(*damage, true);
        EXPECT_EQ(*journal, (Journal{"tick", "modify", "direct damage"}));
        // Always detached as its own class, whatever pointer type it was attached through, and it
        // must still leave all three lists.
        character->DetachModule(module);
        journal->clear();
        RunFrames(1);
        character->GetDamage()->PreCalculate(*hit, *damage);
        character->GetDamage()->OnDamage(*damage, true);
        EXPECT_EQ(*journal, Journal{}) << "detached from every list";
    }
}

TEST_F(CharacterFrame, AnEmptyOptionalSlotAnswersSafely) {
    CharacterOptionalModule& slots = character->Optional();
    EXPECT_FALSE(slots.Step.IsAttached());
    EXPECT_FALSE(slots.Step.IsActive());
    // Switching or detaching with nothing in the slot has no effect and raises no error, so
    // callers need not ask IsAttached first.
    slots.Step.SetActiveIfAttached(true);
    slots.Step.Detach();
    slots.TargetableSettingModule.Attach(Make<TargetableSettingModule>());
    EXPECT_TRUE(slots.TargetableSettingModule.IsAttached());
    EXPECT_FALSE(slots.TargetableSettingModule.IsActive()) << "off by default";
    slots.TargetableSettingModule.Detach();
    // The slot and the character's module list must agree: emptying the one also removes the
    // module from the other.
    EXPECT_FALSE(character->HasModule<TargetableSettingModule>());
}

TEST_F(CharacterFrame, EveryCharacterHasItsFixedModulesTheFacingFirst) {
    EXPECT_TRUE(character->Look());
    EXPECT_TRUE(character->GetSpeed());
    EXPECT_TRUE(character->GetDamage());
    // Modules tick in list order, so the first place means that the facing is brought up to date
    // before any other module runs.
    EXPECT_EQ(character->Modules().front(), Ptr<CharacterModule>(character->Look()));
}

TEST_F(CharacterFrame, TheTargetSquareIsMeasuredOnTheGroundFromTheRadius) {
    // Five units up, so that a distance that took in the height would fail the checks below.
    character->GetTransform()->SetPosition({0, 5, 0});
    EXPECT_EQ(character->GetTargetRadius(), 1) << "never below 1";
    // The point lies about 0.71 from the centre on the ground, inside the radius of 1, and the
    // result stops at zero instead of going below it.
    EXPECT_EQ(character->GetSqrMagnitude({0.5f, 0, 0.5f}), 0);
    // The radius is taken off before squaring: 3 - 1 = 2, and 2 squared is 4. Taking it off the
    // square would give 8.
    EXPECT_EQ(character->GetSqrMagnitude({3, 0, 0}), 4);
}

TEST_F(CharacterFrame, AsATargetTheCharacterIsWhereItsActiveDecoyIsAndAnswersSafelyOnceGone) {
    character->GetTransform()->SetPosition({0, 5, 0});
    const Handle<Character> decoy = SceneObject::Create("Decoy")->AddComponent<Character>();
    decoy->InitFields();
    decoy->GetTransform()->SetPosition({10, 0, 0});
    const Ptr<TargetableSettingModule> setting = Make<TargetableSettingModule>();
    character->Optional().TargetableSettingModule.Attach(setting);

    setting->SetCamouflageTargetPosition(Handle<ITargetable>(decoy));
    EXPECT_EQ(character->GetPosition(), Vector3(10, 0, 0));
    EXPECT_EQ(character->GetTransform(), decoy->GetTransform());
    // 10 - 1 = 9, and 9 squared is 81.
    EXPECT_EQ(character->GetSqrMagnitude({0, 0, 0}), 81) << "the decoy's place, the character's own radius";
    decoy->GetTransform()->SetPosition({0, 0, 4});
    // The decoy has moved since it was set and is now 4 away, which gives 3 squared. A position
    // stored at the time of setting would still answer 81.
    EXPECT_EQ(character->GetSqrMagnitude({0, 0, 0}), 9) << "read as the decoy is now";

    setting->UnsetCamouflageTargetPosition();
    EXPECT_EQ(character->GetPosition(), Vector3(0, 5, 0));
    EXPECT_EQ(character->GetTransform(), character->Component::GetTransform());
    EXPECT_EQ(character->GetSqrMagnitude({3, 0, 0}), 4);

    EXPECT_TRUE(character->CanTarget());
    character->GetSceneObject()->SetActive(false);
    EXPECT_FALSE(character->CanTarget()) << "inactive";
    character->GetSceneObject()->SetActive(true);

    // Keeps the object itself alive past its scene object, so that the calls below reach a
    // character that still exists but has no place in the world.
    const Ptr<Character> kept = character.Pin();
    DestroyImmediately(character->GetSceneObject());
    EXPECT_FALSE(kept->CanTarget());
    EXPECT_EQ(kept->GetTransform(), nullptr);
    EXPECT_EQ(kept->GetPosition(), Vector3());
    EXPECT_EQ(kept->GetBulletTargetPosition(), Vector3());
    EXPECT_EQ(kept->GetTargetRadius(), 0);
    // The largest float, so that a search for the nearest target never prefers a character that is
    // gone.
    EXPECT_EQ(kept->GetSqrMagnitude({}), std::numeric_limits<float>::max());
}

TEST_F(CharacterFrame, ItCountsAsDeadExactlyWhileItsDeathModuleIsOn) {
    EXPECT_FALSE(character->IsDead()) << "without a death module";
    const Ptr<Dead> dead = Make<Dead>();
    character->AttachDead(dead);
    int revives = 0;
    character->onRevive.Add([&revives] { ++revives; });
    // Kills through the current death module and comes back by the way given, checking the state
    // on both sides, so that each way is tested from a character known to be dead.
    const auto diesAndComesBack = [&](const char* road, const std::function<void()>& back) {
        dead->Activate(DeadReason::Damage);
        EXPECT_TRUE(character->IsDead()) << road;
        back();
        EXPECT_FALSE(character->IsDead()) << road;
    };
    diesAndComesBack("revived", [&] { dead->SetActive(false); });
    diesAndComesBack("reset", [&] { character->Reset(); });
    // Two of the ways back switch the same module off and each tells of a revival. Replacing the
    // module also ends the death, but without that notice.
    EXPECT_EQ(revives, 2);
    diesAndComesBack("a new death module, which starts off", [&] { character->AttachDead(Make<Dead>()); });
    EXPECT_EQ(revives, 2) << "the module replaced revives nobody";
    dead->Activate(DeadReason::Damage);
    EXPECT_FALSE(character->IsDead()) << "the module replaced no longer counts";
    // Goes through the character, so the module attached last must be the one that is switched on,
    // while the old one is still active on its own.
    character->Kill();
    EXPECT_TRUE(character->IsDead());
}

TEST_F(CharacterFrame, AModuleFoundByClassIsFoundAnewAsModulesComeAndGo) {
    // Each lookup is asked twice, so that a kept answer is what the second one meets.
    const auto lookup = [&] {
        // The first call may search and the second must give the same, so a kept answer that
        // differs from a fresh one fails here.
        const Ptr<NotingModule> first = character->GetModule<NotingModule>();
        EXPECT_EQ(character->GetModule<NotingModule>(), first);
        return first;
    };
    EXPECT_FALSE(lookup()) << "none before any";
    const auto a = Make<NotingModule>("a", journal);
    const auto b = Make<NotingModule>("b", journal);
    character->AttachModule(a);
    EXPECT_EQ(lookup(), a) << "a module attached after a lookup that found none";
    character->AttachModule(b);
    EXPECT_EQ(lookup(), a) << "the first attached";
    // Asking for the base class gives the front of the list, which shows that an answer kept for
    // one class is not handed out for another.
    EXPECT_EQ(character->GetModule<CharacterModule>(), character->Modules().front()) << "another class apart";
    character->DetachModule(a);
    EXPECT_EQ(lookup(), b) << "the next once the first is gone";
    character->DetachModule(b);
    EXPECT_FALSE(lookup()) << "none once both are gone";
    // Follows a lookup that found nothing, so a kept "none" must be dropped when a module is
    // attached, even one known from before.
    character->AttachModule(a);
    EXPECT_EQ(lookup(), a) << "the same module attached again";
}

/// Notes the notices it hears, and whether its switch already read the new state inside a change notice.
class SwitchNotingModule final : public CharacterModule {
public:
    SwitchNotingModule(bool defaultState, std::shared_ptr<Journal> journal)
        : CharacterModule(defaultState ? Starts::On : Starts::Off), m_Journal(std::move(journal)) {}

protected:
    void OnAttach(Character& /*character*/) override { m_Journal->push_back(IsActive() ? "attach on" : "attach off"); }
    void OnDetach() override { m_Journal->push_back("detach"); }
    // The flag must change before the notice goes out, since code in a notice may ask IsActive.
    // The other text would appear if the order were turned round.
    void OnActive() override { m_Journal->push_back(IsActive() ? "on" : "on, reading off"); }
    void OnDeactive() override { m_Journal->push_back(IsActive() ? "off, reading on" : "off"); }
    void OnReset() override { m_Journal->push_back("reset"); }

private:
    std::shared_ptr<Journal> m_Journal;
};

TEST_F(CharacterFrame, AModulesSwitchStartsAtItsDefaultUntoldAndTellsOnlyOfChanges) {
    using Act = std::function<void(Character&, const Ptr<CharacterModule>&)>;
    const auto on = [](Character&, const Ptr<CharacterModule>& module) { module->SetActive(true); };
    const auto off = [](Character&, const Ptr<CharacterModule>& module) { module->SetActive(false); };
    const auto reset = [](Character&, const Ptr<CharacterModule>& module) { module->NotifyReset(); };
    const auto detach = [](Character& owner, const Ptr<CharacterModule>& module) { owner.DetachModule(module); };
    struct Case {
        const char* name;
        bool defaultState;
        std::vector<Act> acts;
        Journal expected;
    };
    // Only a real change is told. A module that starts on hears no "on", a second switch off is
    // silent, and a reset first returns the switch to its default, with a notice if it moved, and
    // then tells of the reset itself. Detaching an active module switches it off before the detach
    // notice.
    const Case cases[] = {
        {"on by default", true, {}, {"attach on"}},
        {"switched on again", true, {on}, {"attach on"}},
        {"switched off twice", true, {off, off}, {"attach on", "off"}},
        {"reset while off", true, {off, reset}, {"attach on", "off", "on", "reset"}},
        {"reset at its default", false, {reset}, {"attach off", "reset"}},
        {"detached while off", true, {off, detach}, {"attach on", "off", "detach"}},
        {"detached while on", false, {on, detach}, {"attach off", "on", "off", "detach"}},
        {"attached again",
         true,
         {off, detach, [](Character& owner, const Ptr<CharacterModule>& module) { owner.AttachModule(module); }},
         {"attach on", "off", "detach", "attach on"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        journal->clear();
        const auto module = Make<SwitchNotingModule>(c.defaultState, journal);
        character->AttachModule(module);
        for (const Act& act : c.acts)
            act(*character, module);
        EXPECT_EQ(*journal, c.expected);
        // Removes the module after the comparison, so its last notices fall into a journal that
        // the next case clears. In the case that ends detached the module is already gone.
        character->DetachModule(module);
    }
}

TEST(VelkRandomTest, XorshiftFromOneAndItsRanges) {
    VelkRandom random(1);
    // From 1 the shift left by 13 gives 8193, the shift right by 17 adds nothing, and the shift
    // left by 5 gives 8193 ^ 262176 = 270369. Changing a shift or their order breaks every
    // sequence that depends on a seed.
    EXPECT_EQ(random.Int(), 270369);
    EXPECT_EQ(random.Range(5, 5), 5);
    // Read after the integer call, so the check below speaks for the empty range of floats.
    const std::uint32_t before = random.Seed();
    EXPECT_EQ(random.Range(2.0f, 2.0f), 2);
    EXPECT_EQ(random.Seed(), before) << "an empty range takes no step";
    for (int i = 0; i < 100; ++i) {
        // The upper end is left out, so only 0, 1 and 2 may come, which suits an index into three
        // elements.
        const int value = random.Range(0, 3);
        EXPECT_TRUE(value >= 0 && value < 3);
        const float f = random.Float();
        EXPECT_TRUE(f >= 0 && f < 1);
    }
}

} // namespace
} // namespace Velk
