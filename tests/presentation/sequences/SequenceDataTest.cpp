/*
 * Checks the data behind sequences: events and their parameters, element tables, lists of sequence
 * sets, the dictionary in which a character finds its sequences by name, animation transitions and
 * the loader for the assets of events. Most of it runs on objects built in memory, with small
 * event classes that record or expose what they are given. The dictionary tests carry the most
 * rules: the first set of a name wins, characters built from the same lists share entries, and a
 * change to one character stays with it.
 */
#include "presentation/sequences/SequenceData.h"
#include "actors/character/Character.h"
#include "engine/content/JsonSerializer.h"
#include "engine/core/Clock.h"
#include "engine/scene/SceneObject.h"
#include "presentation/animation/AnimationTransitionSet.h"
#include "presentation/effects/EffectManager.h"
#include "presentation/sequences/SequenceEventAssetLoader.h"
#include "presentation/sequences/SequenceEventModuleContainer.h"
#include "presentation/sequences/events/SequenceEventParameters.h"
#include "presentation/sequences/events/SoundEvents.h"
#include "support/engine/ExpectedErrors.h"
#include "support/engine/Frames.h"

namespace Velk {
namespace {

using namespace Testing;
using testing::ElementsAre;
using testing::IsEmpty;

// The "type" in the JSON chooses the concrete class, so callers cast the result to the class they
// named.
Ptr<SequenceEvent> Read(std::string_view json) {
    return FromJson<Ptr<SequenceEvent>>(Json::Parse(json));
}

/// Counts the characters that initialised it, by the modules they gave.
class InitialisedEvent final : public SequenceEvent {
public:
    // Notes the modules present at the moment of the call. One event shared by two characters thus
    // ends up with two entries, in the order in which the characters were built.
    void Initalize() override { initialisedFor.push_back(Modules()); }

    std::vector<Ptr<SequenceEventModuleContainer>> initialisedFor;
};

/// Reads the character of its call both ways: as every event asks for it, and by the checked read of any stored value.
class CharacterReader final : public SequenceEvent {
public:
    /// The character read, or "throws".
    std::variant<Character*, std::string> Asked() const {
        return Outcome([this] { return GetCharacter(); });
    }
    // The result of TryResolve is ignored on purpose: a read that fails without throwing leaves
    // the handle empty and counts as a null character.
    std::variant<Character*, std::string> Resolved() const {
        return Outcome([this] {
            Handle<Character> character;
            TryResolve(SequenceObjectName::Character(), character);
            return character;
        });
    }

private:
    // Turns an exception into a value. Both ways of reading can then be compared in one line, also
    // where both of them fail.
    template <class F>
    static std::variant<Character*, std::string> Outcome(F read) {
        try {
            return read().Get();
        } catch (const std::exception&) {
            return "throws";
        }
    }
};

TEST(SequenceEventTest, TheCharacterAskedForIsTheOneThatTheCheckedReadGives) {
    const Handle<Character> hero = SceneObject::Create("Hero")->AddComponent<Character>();
    const Handle<Character> gone = SceneObject::Create("Gone")->AddComponent<Character>();
    // The handle to this character goes on to be stored below, as a reference that has outlived
    // its object.
    DestroyImmediately(gone->GetSceneObject());
    struct Case {
        const char* name;
        // An absent optional means that nothing is stored under the name, which is a different
        // case from storing an empty Value.
        std::optional<Value> stored;
    };
    const std::vector<Case> cases{
        {"a character", Value(hero)},
        {"a character held as a component", Value(Handle<Component>(hero.Get()))},
        {"a character that is gone", Value(gone)},
        {"another component", Value(hero->GetTransform())},
        {"another object", Value(Make<SequenceObjectContainer>())},
        {"none", Value()},
        {"a number", Value(3)},
        {"nothing stored", std::nullopt},
    };
    for (const auto& [name, stored] : cases) {
        SCOPED_TRACE(name);
        // A fresh container for each case, so that "nothing stored" does not find the value of the
        // case before.
        const auto context = Make<SequenceObjectContainer>();
        if (stored)
            context->SetReferenceValue(SequenceObjectName::Character(), *stored);
        const auto reader = Make<CharacterReader>();
        // Begin gives the event the container to read from, so it has to come before either read.
        reader->Begin(context, nullptr, 0);
        EXPECT_EQ(reader->Asked(), reader->Resolved());
    }
    // The loop shows just that the two reads agree, which they would also do if both always gave
    // null. This last check pins the actual character.
    const auto context = Make<SequenceObjectContainer>();
    context->SetReferenceValue(SequenceObjectName::Character(), Value(hero));
    const auto reader = Make<CharacterReader>();
    reader->Begin(context, nullptr, 0);
    EXPECT_EQ(reader->Asked(), (std::variant<Character*, std::string>(hero.Get())));
}

TEST(SequenceEventParametersTest, AnAssetWithoutItsFieldsKeepsTheDefaults) {
    const auto capsule =
        Read(R"({"type": "CapsuleHitEventAutoGenerate"})").Cast<AutoGenerate::CapsuleHitEventAutoGenerate>();
    // None of these values is in the JSON. Assets may leave out a field, so changing a default
    // here changes what such assets do.
    EXPECT_EQ(capsule->Radius(), 1);
    EXPECT_EQ(capsule->Height(), 1);
    EXPECT_EQ(capsule->Direction(), 1);
    EXPECT_TRUE(capsule->IsTrackingNode());
    EXPECT_EQ(capsule->HitType(), HitType::None);

    // The end lies before the beginning, and that is how an event is marked as lasting the full
    // length. The height is read from the JSON, while the distance limit and velocity keep their
    // defaults.
    const auto jump = Read(R"({"type": "JumpEventAutoGenerate", "beginTime": 0.5, "endTime": 0.25, "height": 4})")
                          .Cast<AutoGenerate::JumpEventAutoGenerate>();
    EXPECT_TRUE(jump->IsFull());
    EXPECT_EQ(jump->Height(), 4);
    EXPECT_EQ(jump->DistanceLimit(), 20);
    EXPECT_EQ(jump->Velocity(), Vector3(0, 30, 0));

    const auto literal = Read(R"({"type": "PlayVoiceLiteralEventAutoGenerate"})")
                             .Cast<AutoGenerate::PlayVoiceLiteralEventAutoGenerate>();
    EXPECT_EQ(literal->SoundID(), "00000000000000");
    EXPECT_EQ(literal->Probability(), 100);
}

TEST(SequenceEventParametersTest, EveryTypeOfTheTableIsRegisteredWithItsFieldsInOrder) {
    const std::vector<const TypeInfo*> types = TypeRegistry::DerivedFrom(TypeOf<SequenceEvent>());
    // Counts registered types by the ending of their names. The expected number has to be changed
    // along with the table whenever a type is added or removed.
    const auto generated =
        std::ranges::count_if(types, [](const TypeInfo* type) { return type->Name().ends_with("EventAutoGenerate"); });
    EXPECT_EQ(generated, 101);
    const TypeInfo& sphere = TypeRegistry::Get("SphereHitEventAutoGenerate");
    std::vector<std::string> names;
    for (const FieldInfo& field : sphere.Fields())
        names.push_back(field.Name());
    // Guards the next check, which takes nine names from the start and would run past the end of a
    // shorter list.
    ASSERT_GE(names.size(), 9u);
    // The order is part of the check, not just the presence of the names.
    EXPECT_THAT(std::vector(names.begin(), names.begin() + 9),
                ElementsAre("m_BeginTime", "m_EndTime", "m_AttackActionIndex", "m_NodeName", "m_FindInSubFirst",
                            "m_Position", "m_Rotate", "m_IsTrackingNode", "m_Radius"));
    EXPECT_EQ(names.back(), "m_GroundingOffset");
}

TEST(ElementTablesTest, TheLaterEntryNamesAndTheEarlierHashes) {
    // Fire is listed twice on purpose. The lookup by name takes the later entry and the table of
    // hashes the earlier one, so the two disagree on such data.
    const ElementEffectsStruct effects{.elementalTypes = {ElementalType::Fire, ElementalType::Fire},
                                       .effectNames = {"ef_early", "ef_late"}};
    const std::string plain = "ef_plain";
    EXPECT_EQ(effects.GetEffectName(ElementalType::Fire, plain), "ef_late");
    // An element without an entry gives back the plain name that was passed in.
    EXPECT_EQ(effects.GetEffectName(ElementalType::Light, plain), "ef_plain");
    const std::vector<int> hashes = effects.GetEffectElementHashs(7);
    ASSERT_EQ(hashes.size(), 7u);
    EXPECT_EQ(hashes[1], EffectManager::NameToHash("ef_early"));
    // The 7 passed in fills the slots of elements without an entry, while Fire's slot 1 carries
    // the hash of its effect.
    EXPECT_EQ(hashes[5], 7);
    // A table without entries gives an empty list, not one filled with the fallback, so callers
    // must not index into it unchecked.
    EXPECT_THAT(ElementEffectsStruct{}.GetEffectElementHashs(7), IsEmpty());

    // As with the effect names the later entry wins, giving 5. An element without an entry gives
    // -1.
    const ElementIdsStruct ids{.elementalTypes = {ElementalType::Water, ElementalType::Water}, .ids = {4, 5}};
    EXPECT_EQ(ids.GetId(ElementalType::Water), 5);
    EXPECT_EQ(ids.GetId(ElementalType::Fire), -1);
    EXPECT_EQ(ElementIdsStruct{}.GetId(ElementalType::None), -1);
}

TEST(SequenceEventTimeTest, FramesAndRates) {
    // Beginning and end are the same, which makes it a one-shot. It still takes one frame, or it
    // would never be played.
    SequenceEvent event(0.5f, 0.5f);
    EXPECT_TRUE(event.IsOneShot());
    EXPECT_EQ(event.GetTotalFrame(30), 1);
    EXPECT_EQ(SequenceEvent::TimeToFrame(1, 30), 30);
    // 0.0333 times 30 is 0.999. Cutting off the fraction would give frame 0, so the time is not
    // simply truncated.
    EXPECT_EQ(SequenceEvent::TimeToFrame(0.0333f, 30), 1);
    event.SetEndTime(1.5f);
    // From 0.5 to 1.5 the event lasts 1 second, so at time 1 it is (1 - 0.5) / 1 = 0.5 through. At
    // time 3 the same sum would be 2.5 and is held at 1.
    EXPECT_FLOAT_EQ(event.GetRate(1), 0.5f);
    EXPECT_EQ(event.GetRate(3), 1);
    event.Full();
    EXPECT_TRUE(event.IsFull());
    // The event is full at this point. Afterwards it has real times again, from 0 to 0.8.
    event.AddEnd(30, 0.8f, 30);
    EXPECT_EQ(event.GetBeginTime(), 0);
    EXPECT_FLOAT_EQ(event.GetEndTime(), 0.8f);
}

TEST(SequenceSetListTest, ListsFindReplaceAndCopyTheirSets) {
    const auto list = Make<SequenceSetList>();
    const Ptr<SequenceSet> first = SequenceSet::CreateAssetRuntime("dead");
    list->AddSequence(first);
    // A null set is dropped and takes no place: index 1 below is the second "dead", and the count
    // stays 2.
    list->AddSequence(nullptr);
    list->AddSequence(SequenceSet::CreateAssetRuntime("dead", 3));
    EXPECT_EQ(list->GetSequenceByActionName("dead"), first);
    EXPECT_EQ(list->GetByIndex(1)->GetSequence(0)->SubAnimationClipId(), -1);
    // Replacing goes by action name. No set is called "missing", so nothing is replaced and
    // nothing is added either.
    list->ChangeActionSequence(SequenceSet::CreateAssetRuntime("missing"));
    EXPECT_EQ(list->GetCount(), 2);
    // The copy is a new list of the same sets, so a change to a set shows in both.
    EXPECT_EQ(list->Clone()->GetByIndex(0), first);

    const auto clips = Make<AnimationSetList>();
    for (const char* name : {"attack_001", "attack_002"})
        clips->Add(Make<AnimationSet>(name, Make<AnimationClip>(ClipData{.length = 1})));
    const SequenceAsset asset(first, clips, nullptr);
    // Both clips begin with "attack_", and the later one is returned.
    EXPECT_EQ(asset.GetAnimation("attack_")->name, "attack_002");
    // An index beyond the two clips throws instead of giving null.
    EXPECT_THROW(asset.GetAnimation(5), OutOfRangeException);
    EXPECT_FALSE(asset.HasSubAnimation());
}

TEST(SequenceSetListTest, TellsWhetherAnEventNeedsAssetsAgainAfterAChange) {
    const auto list = Make<SequenceSetList>();
    EXPECT_FALSE(list->HasEventsNeedingAssets());
    const auto walk = SequenceSet::CreateAssetRuntime("walk");
    list->AddSequence(walk);
    walk->GetSequence(0)->SetEvents({Make<InitialisedEvent>()});
    EXPECT_FALSE(list->HasEventsNeedingAssets());
    // The set is changed after the list has already answered, so an answer remembered from before
    // would be wrong now. The sound event is what needs assets here.
    walk->GetSequence(0)->SetEvents({Make<InitialisedEvent>(), Make<PlaySoundEvent>()});
    EXPECT_TRUE(list->HasEventsNeedingAssets());
    list->Clear();
    EXPECT_FALSE(list->HasEventsNeedingAssets());
}

TEST(SequenceDictTest, CharactersShareARegistrationOnlyWithTheSameClipsAndAMalformedSetLeavesItsNameFree) {
    const auto sets = Make<SequenceSetList>();
    sets->AddSequence(SequenceSet::CreateAssetRuntime("idle"));
    const auto clips = Make<AnimationSetList>();
    const auto otherClips = Make<AnimationSetList>();
    const auto first = Make<SequenceDict>(nullptr);
    const auto second = Make<SequenceDict>(nullptr);
    const auto other = Make<SequenceDict>(nullptr);
    first->Add(*sets, clips, nullptr);
    // Registered between the two that share their clips. Reusing simply the latest registration of
    // the list would hand these other clips to the second character.
    other->Add(*sets, otherClips, nullptr);
    second->Add(*sets, clips, nullptr);
    Ptr<SequenceAsset> firsts, seconds, others;
    ASSERT_TRUE(first->TryGet("idle", firsts));
    ASSERT_TRUE(second->TryGet("idle", seconds));
    ASSERT_TRUE(other->TryGet("idle", others));
    EXPECT_EQ(firsts->Animations(), clips);
    EXPECT_EQ(seconds->Animations(), clips);
    EXPECT_EQ(others->Animations(), otherClips);

    const Ptr<SequenceSet> broken = SequenceSet::CreateAssetRuntime("run");
    // Event lists with a null inside make the set malformed. It is reported by name and sequence
    // number and then left out.
    broken->GetSequence(0)->SetEventLists({nullptr}, {nullptr});
    ExpectError("run, sequence 0: an event is missing");
    first->Add(broken, clips, nullptr);
    // The name must not be taken by the refused set, because the first of a name wins and the good
    // set below would then be turned away.
    EXPECT_FALSE(first->Has(*broken));
    const Ptr<SequenceSet> run = SequenceSet::CreateAssetRuntime("run");
    first->Add(run, clips, nullptr);
    Ptr<SequenceAsset> runs;
    ASSERT_TRUE(first->TryGet("run", runs));
    EXPECT_EQ(runs->GetSequenceSet(), run);
}

TEST(SequenceDictTest, CharactersOfTheSameListsShareTheirEntriesEachInitialisingTheEventsAndChangingOnlyItsOwn) {
    const auto event = Make<InitialisedEvent>();
    const auto walk = SequenceSet::CreateAssetRuntime("walk");
    walk->GetSequence(0)->SetEvents({event});
    const auto common = Make<SequenceSetList>();
    for (const Ptr<SequenceSet>& set : {SequenceSet::CreateAssetRuntime("idle"), walk})
        common->AddSequence(set);
    const auto attacks = Make<SequenceSetList>();
    attacks->AddSequence(SequenceSet::CreateAssetRuntime("attack_1"));
    const auto clips = Make<AnimationSetList>();
    // Adds two lists one after the other, so that sharing is checked for the combination of lists
    // and not for a single one.
    const auto build = [&](const Ptr<SequenceEventModuleContainer>& modules) {
        const auto dict = Make<SequenceDict>(modules);
        dict->Add(*common, clips, nullptr);
        dict->Add(*attacks, clips, nullptr);
        return dict;
    };
    // Probes four fixed names in sorted order, which makes the results comparable without the
    // dictionary having to list its contents.
    const auto names = [](const SequenceDict& dict) {
        std::vector<std::string> found;
        Ptr<SequenceAsset> asset;
        for (const char* name : {"attack_1", "idle", "run", "walk"}) {
            if (dict.TryGet(name, asset))
                found.emplace_back(name);
        }
        return found;
    };
    const auto firstModules = Make<SequenceEventModuleContainer>(nullptr);
    const auto secondModules = Make<SequenceEventModuleContainer>(nullptr);
    const Ptr<SequenceDict> first = build(firstModules);
    const Ptr<SequenceDict> second = build(secondModules);
    // Sharing entries must not skip the initialising: the one event is initialised once for each
    // character, with that character's modules.
    EXPECT_THAT(event->initialisedFor, ElementsAre(firstModules, secondModules));
    Ptr<SequenceAsset> firsts, seconds;
    ASSERT_TRUE(first->TryGet("walk", firsts) && second->TryGet("walk", seconds));
    // The very same asset object, not two equal ones.
    EXPECT_EQ(firsts, seconds);

    // A character's own change is its own.
    second->Add(SequenceSet::CreateAssetRuntime("run"), clips, nullptr);
    // One character gains a set and the other loses one. The third check below builds a new
    // dictionary to show that neither change reached the shared entries.
    first->Remove("idle");
    EXPECT_THAT(names(*first), ElementsAre("attack_1", "walk"));
    EXPECT_THAT(names(*second), ElementsAre("attack_1", "idle", "run", "walk"));
    EXPECT_THAT(names(*build(nullptr)), ElementsAre("attack_1", "idle", "walk"));

    // A list changed since is merged anew.
    walk->SetActionName("run");
    EXPECT_THAT(names(*build(nullptr)), ElementsAre("attack_1", "idle", "run"));
    // The name "walk" is free since the renaming, and here the list itself grows.
    common->AddSequence(SequenceSet::CreateAssetRuntime("walk"));
    EXPECT_THAT(names(*build(nullptr)), ElementsAre("attack_1", "idle", "run", "walk"));
    // Clearing one dictionary must leave the entries that the other one still uses.
    first->Clear();
    EXPECT_THAT(names(*first), IsEmpty());
    EXPECT_THAT(names(*second), ElementsAre("attack_1", "idle", "run", "walk"));
}

TEST(SequenceDictTest, FindsEveryNameInAnyOrderKeepsTheFirstOfANameAndForgetsARemovedOne) {
    const auto clips = Make<AnimationSetList>();
    const auto dict = Make<SequenceDict>(nullptr);
    // Chosen to trip an ordered search: unsorted, two names that differ in case, some that begin
    // alike, and an empty one.
    const std::vector<std::string> names = {"run", "attack_01", "idle", "Idle", "attack_010", "", "walk", "attack_1"};
    std::map<std::string, Ptr<SequenceSet>> firsts;
    for (const std::string& name : names) {
        const Ptr<SequenceSet> set = SequenceSet::CreateAssetRuntime(name);
        firsts.emplace(name, set);
        dict->Add(set, clips, nullptr);
        // A second set under the same name is ignored, so the lookups below must give back the one
        // in "firsts".
        dict->Add(SequenceSet::CreateAssetRuntime(name), clips, nullptr);
    }
    for (const auto& [name, set] : firsts) {
        Ptr<SequenceAsset> found;
        ASSERT_TRUE(dict->TryGet(name, found)) << name;
        EXPECT_EQ(found->GetSequenceSet(), set) << name;
    }
    // Starts as a real asset, so that the check after the loop proves that a failed lookup empties
    // it. A caller could otherwise go on with the result of an earlier search.
    Ptr<SequenceAsset> absent = Make<SequenceAsset>(nullptr, nullptr, nullptr);
    // One beginning of a stored name, one between two names, one longer than a stored name and one
    // past the last.
    for (const char* missing : {"attack_0", "jump", "runs", "zz"})
        EXPECT_FALSE(dict->TryGet(missing, absent)) << missing;
    EXPECT_FALSE(absent);

    dict->Remove("idle");
    // Removing a name that is not there does nothing, and the neighbours of the removed one stay
    // findable.
    dict->Remove("jump");
    EXPECT_FALSE(dict->Has(*firsts.at("idle")));
    for (const char* kept : {"Idle", "attack_01", "walk"})
        EXPECT_TRUE(dict->Has(*firsts.at(kept))) << kept;
}

TEST(SequenceDictTest, AListMergesWithWhatIsRegisteredTheFirstOfANameWinningEvenAfterTheListChanges) {
    const auto clips = Make<AnimationSetList>();
    const auto dict = Make<SequenceDict>(nullptr);
    const Ptr<SequenceSet> registered = SequenceSet::CreateAssetRuntime("idle");
    dict->Add(registered, clips, nullptr);
    // Not in the list that is added later, so it checks that merging keeps what was registered
    // before.
    dict->Add(SequenceSet::CreateAssetRuntime("zz"), clips, nullptr);

    // Out of order, with two sets of one name, a broken first of another and an absent entry.
    const auto list = Make<SequenceSetList>();
    const Ptr<SequenceSet> broken = SequenceSet::CreateAssetRuntime("run");
    broken->GetSequence(0)->SetEventLists({nullptr}, {nullptr});
    std::map<std::string, Ptr<SequenceSet>> expected = {{"idle", registered}};
    for (const char* name : {"walk", "attack_02", "idle", "attack_01", "walk"}) {
        const Ptr<SequenceSet> set = SequenceSet::CreateAssetRuntime(name);
        // Keeps the first set of a name, the rule that the dictionary is held to: "idle" stays the
        // registered one, and "walk" is the first of the two in the list.
        expected.try_emplace(name, set);
        list->AddSequence(set);
    }
    list->AddSequence(broken);
    const Ptr<SequenceSet> run = SequenceSet::CreateAssetRuntime("run");
    // Comes after the broken set of the same name and must win, since a refused set does not count
    // as the first.
    list->AddSequence(run);
    expected.emplace("run", run);
    ExpectError("run, sequence 0: an event is missing");
    dict->Add(*list, clips, nullptr);
    for (const auto& [name, set] : expected) {
        Ptr<SequenceAsset> found;
        ASSERT_TRUE(dict->TryGet(name, found)) << name;
        EXPECT_EQ(found->GetSequenceSet(), set) << name;
    }
    // A newly made set is found too, because Has goes by the action name and not by the object.
    EXPECT_TRUE(dict->Has(*SequenceSet::CreateAssetRuntime("zz")));

    // A set renamed, and one replaced, since the list was last registered: another character finds them as named.
    list->GetByIndex(0)->SetActionName("a_walk");
    list->ChangeActionSequence(SequenceSet::CreateAssetRuntime("attack_01"));
    // Index 3 was "attack_01", so this is the set just put in its place.
    const Ptr<SequenceSet> replaced = list->GetByIndex(3);
    const auto other = Make<SequenceDict>(nullptr);
    other->Add(*list, clips, nullptr);
    Ptr<SequenceAsset> found;
    ASSERT_TRUE(other->TryGet("a_walk", found));
    EXPECT_EQ(found->GetSequenceSet(), list->GetByIndex(0));
    ASSERT_TRUE(other->TryGet("walk", found));
    EXPECT_EQ(found->GetSequenceSet(), list->GetByIndex(4));
    ASSERT_TRUE(other->TryGet("attack_01", found));
    EXPECT_EQ(found->GetSequenceSet(), replaced);
    for (const char* name : {"attack_02", "idle", "run"})
        EXPECT_TRUE(other->TryGet(name, found)) << name;
}

TEST(AnimationTransitionSetTest, TheFirstMatchWins) {
    const auto a = Make<AnimationSet>("a", nullptr);
    const auto b = Make<AnimationSet>("b", nullptr);
    a->SetId();
    b->SetId();
    EXPECT_EQ(AnimationTransitionSet({}).GetTransitionSec(a, b), -1);
    // Null on both sides matches any pair. Standing first, it gives 0.1 although the second entry
    // names this very pair, so the order of the entries decides. An empty set gives -1, as checked
    // above.
    const AnimationTransitionSet set({{nullptr, nullptr, 0.1f}, {a, b, 0.3f}});
    EXPECT_FLOAT_EQ(set.GetTransitionSec(a, b), 0.1f);
}

class SequenceEventAssetLoaderTest : public testing::Test {
protected:
    void SetUp() override { Clock::UseVirtualTime(); }

    // Runs the loader's routine on the global host and drives frames until its future succeeds.
    // Tests call it again on the same loader to see what a finished load leaves behind.
    void Load() {
        const auto done = Make<Future<>>();
        RoutineHost::Global().Start(loader->Load(done));
        ASSERT_TRUE(RunUntil([&] { return done->Succeeded(); }));
    }

    Ptr<SequenceEventAssetLoader> loader = Make<SequenceEventAssetLoader>();
};

TEST_F(SequenceEventAssetLoaderTest, LoadsWhatWasDeclaredAndKeepsTheSoundsForTheNextLoad) {
    // With nothing declared the load must still finish, or whoever waits for it would hang.
    Load();
    EXPECT_THAT(loader->assetHolders, IsEmpty());

    loader->AddEffect("ef_slash");
    loader->AddSE(3);
    // One call makes a pair of 12 with each of the two ids.
    loader->AddVoices(12, std::vector<int32_t>{1, 2});
    Load();
    // The effect names are used up by the load, while the sounds and voices stay listed.
    EXPECT_THAT(loader->EffectNames(), IsEmpty());
    EXPECT_THAT(loader->SEIdList(), ElementsAre(3));
    EXPECT_THAT(loader->VoiceIdList(), ElementsAre(std::pair(12, 1), std::pair(12, 2)));

    loader->IsUseAllElements = true;
    // The order is checked too. Even with all elements asked for, Light is not among them.
    EXPECT_THAT(loader->ElementsToLoad(), ElementsAre(ElementalType::None, ElementalType::Fire, ElementalType::Wind,
                                                      ElementalType::Thunder, ElementalType::Water));
}

} // namespace
} // namespace Velk
