#pragma once

#include "engine/core/Recycled.h"
#include "presentation/animation/AnimationSet.h"
#include "presentation/sequences/SequenceEvent.h"

namespace Velk {

/// One clip of an action, on the main player and on the rider's, and the events timed while it plays.
class MotionSequence final : public Asset {
public:
    using Events = std::vector<Ptr<SequenceEvent>>;

    /// Without a sub clip, the sub index is -1.
    static Ptr<MotionSequence> CreateRuntime(int clipId, int subClipId);

    int AnimationClipId() const { return m_AnimationClipId; }
    int SubAnimationClipId() const { return m_SubAnimationClipId; }
    /// In ascending order of begin time, as the data was prepared.
    const Events& EventList() const { return m_EventList; }
    /// The same events in ascending order of end time.
    const Events& EndTimeSortedEventList() const { return m_EndTimeSortedEventList; }
    /// Added at run time and not timed.
    const Events& RuntimeEventList() const { return m_RuntimeEventList; }

    Ptr<SequenceEvent> GetEvent(int index) const;
    bool HasEvent(const Ptr<SequenceEvent>& event) const;
    template <class T>
    bool HasEvent() const {
        return std::ranges::any_of(m_EventList, [](const Ptr<SequenceEvent>& event) { return event.Is<T>(); });
    }
    /// Exactly that type, or with the flag also a class derived from it.
    bool HasEventType(const TypeInfo& type, bool checkSubclass) const;
    void AddRuntimeEvent(const Ptr<SequenceEvent>& event);
    /// The timed events, then those added at run time.
    Events GetExecuteEvents() const;
    /// Each present event of EventList. An empty callback throws ArgumentNullException.
    void EachEvent(const Action<Ptr<SequenceEvent>>& onProcessEvent) const;

    /// For data that is built in code: the list in begin order, and a stable sort of it by end time.
    void SetEvents(Events events);
    /// Both lists as they are given.
    void SetEventLists(Events byBeginTime, Events byEndTime);

    /// Whether the timing can walk the two lists: the same events, each in its order and with its times, naming no
    /// event of another sequence. Logs the first fault, naming the action and the sequence's index. Every character
    /// that plays the sequence asks, so the answer is kept until a list is set again.
    bool IsWellFormed(const std::string& actionName, int index) const;

private:
    VELK_REFLECT(MotionSequence);

    int m_AnimationClipId = 0;
    int m_SubAnimationClipId = 0;
    Events m_EventList;
    Events m_EndTimeSortedEventList;
    Events m_RuntimeEventList;
    mutable std::optional<bool> m_IsWellFormed;
};

class SequenceAsset;

/// An action: the motion sequences that it plays in order, registered under its action name.
class SequenceSet final : public Asset {
public:
    /// One sequence with both clip indices 0 and no events.
    static Ptr<SequenceSet> CreateAssetRuntime(std::string actionName);
    /// One sequence of that clip without a sub clip.
    static Ptr<SequenceSet> CreateAssetRuntime(std::string actionName, int clipId);

    const std::string& ActionName() const { return m_ActionName; }
    const std::vector<Ptr<MotionSequence>>& SequenceList() const { return m_SequenceList; }
    /// Played under Attack, it still does not count as an attack.
    bool IsNotAttack() const { return m_IsNotAttack; }
    /// None outside the list.
    Ptr<MotionSequence> GetSequence(int index) const;
    int Count() const { return static_cast<int>(m_SequenceList.size()); }

    void SetActionName(std::string name);
    void SetNotAttack(bool isNotAttack) { m_IsNotAttack = isNotAttack; }
    void AddSequence(Ptr<MotionSequence> sequence);

    /// The set registered with those clip lists: one for every character that registers it so while any keeps it.
    Ptr<SequenceAsset> RegisteredWith(const Ptr<AnimationSetList>& animations,
                                      const Ptr<AnimationSetList>& subAnimations);

private:
    VELK_REFLECT(SequenceSet);
    /// The last registration, shared while a character keeps it.
    Weak<SequenceAsset> m_Registered;

    std::string m_ActionName;
    std::vector<Ptr<MotionSequence>> m_SequenceList;
    bool m_IsNotAttack = false;
};

/// The actions of a kind of character. Entries may be absent.
class SequenceSetList final : public Asset {
public:
    int GetCount() const { return static_cast<int>(m_SequenceSetList.size()); }
    Ptr<SequenceSet> GetByIndex(int index) const;
    const std::vector<Ptr<SequenceSet>>& GetSequenceSetList() const { return m_SequenceSetList; }
    void Clear();
    /// None is ignored.
    void AddSequence(const Ptr<SequenceSet>& set);
    void RemoveSequence(const Ptr<SequenceSet>& set);
    /// The first of exactly that name.
    Ptr<SequenceSet> GetSequenceByActionName(std::string_view actionName) const;
    /// Puts the set in place of the first of its name; appends nothing when there is none.
    void ChangeActionSequence(const Ptr<SequenceSet>& set);
    /// The same sets, without the absent entries.
    Ptr<SequenceSetList> Clone() const;
    /// A copy of the list asset as instantiating makes it; the sets, which are assets, are shared.
    Ptr<SequenceSetList> CopyInstance() const;
    /// The places of the list's entries in the order of their sets' action names, absent entries first and, among
    /// equal names, in the list's order. Every character that registers the list walks it, so it is kept, and
    /// checked against the list before each use: a set renamed or an entry replaced since is sorted in again.
    const std::vector<std::uint32_t>& NameOrder() const;
    /// Whether an event of its sets needs assets loaded before it can run, which every character that loads the list
    /// asks: the answer is kept while Generation stays the same.
    bool HasEventsNeedingAssets() const;

    /// Counts the changes that the setters of lists, sets and sequences make to what registering a list gives; a
    /// registration kept for others to share stands while it is unchanged.
    static std::uint64_t Generation();
    static void NoteChange();

private:
    VELK_REFLECT(SequenceSetList);

    std::vector<Ptr<SequenceSet>> m_SequenceSetList;
    mutable std::vector<std::uint32_t> m_NameOrder;
    mutable std::optional<bool> m_HasEventsNeedingAssets;
    mutable std::uint64_t m_EventsCheckedAt = 0;
};

/// One registered action with the clip lists that its sequences index.
class SequenceAsset final : public Object {
public:
    SequenceAsset(Ptr<SequenceSet> set, Ptr<AnimationSetList> animations, Ptr<AnimationSetList> subAnimations)
        : m_SequenceSet(std::move(set)), m_Animations(std::move(animations)),
          m_SubAnimations(std::move(subAnimations)) {}

    const Ptr<SequenceSet>& GetSequenceSet() const { return m_SequenceSet; }
    /// A negative index counts as present.
    bool HasSequence(int index) const { return index < GetCount(); }
    int GetCount() const { return m_SequenceSet->Count(); }
    Ptr<MotionSequence> GetSequence(int index) const { return m_SequenceSet->GetSequence(index); }
    bool IsNotAttack() const { return m_SequenceSet->IsNotAttack(); }
    bool HasSubAnimation() const { return static_cast<bool>(m_SubAnimations); }
    const Ptr<AnimationSetList>& Animations() const { return m_Animations; }
    const Ptr<AnimationSetList>& SubAnimations() const { return m_SubAnimations; }
    /// Outside the list these throw OutOfRangeException.
    Ptr<AnimationSet> GetAnimation(int index) const;
    Ptr<AnimationSet> GetSubAnimation(int index) const;
    /// From the end of the main list, the first whose name begins so.
    Ptr<AnimationSet> GetAnimation(std::string_view namePrefix) const;

private:
    Ptr<SequenceSet> m_SequenceSet;
    Ptr<AnimationSetList> m_Animations;
    Ptr<AnimationSetList> m_SubAnimations;
};

/// A player's actions by name. The first registration of a name wins.
///
/// Characters that register the same lists with the same clip lists in the same order share the entries that this
/// gives, and each initialises the events for itself; a dictionary copies them before it changes them otherwise.
class SequenceDict final : public Object, public Recycled {
public:
    explicit SequenceDict(Ptr<SequenceEventModuleContainer> modules);
    ~SequenceDict() override;

    void Add(const SequenceSetList& sets, const Ptr<AnimationSetList>& animations,
             const Ptr<AnimationSetList>& subAnimations);
    /// Initialises the set's events for this character, unless the name is registered already.
    void Add(const Ptr<SequenceSet>& set, const Ptr<AnimationSetList>& animations,
             const Ptr<AnimationSetList>& subAnimations);
    void Remove(const std::string& actionName);
    void Remove(const SequenceSet& set) { Remove(set.ActionName()); }
    void Remove(const SequenceSetList& sets);
    bool Has(const SequenceSet& set) const { return Find(set.ActionName()) != nullptr; }
    bool TryGet(const std::string& actionName, Ptr<SequenceAsset>& asset) const;
    void Clear();

private:
    struct Entry {
        std::string ActionName;
        Ptr<SequenceAsset> Asset;
    };
    using Entries = std::vector<Entry>;
    class Registration;

    const Entries& GetEntries() const;
    /// The entries to change, copied first unless they are this dictionary's alone.
    Entries& EditEntries();
    /// Where the name stands or would stand.
    Entries::const_iterator LowerBound(std::string_view actionName) const;
    const Entry* Find(std::string_view actionName) const;
    /// What registering the list on the current entries gives, its sets' events initialised for this character.
    Ptr<Registration> Register(const SequenceSetList& sets, const Ptr<AnimationSetList>& animations,
                               const Ptr<AnimationSetList>& subAnimations) const;
    /// Checks the set's sequences and initialises its events for this character; false when one is not well formed.
    bool Prepare(const SequenceSet& set) const;
    void InitializeEvents(const SequenceSet& set) const;

    /// The entries, in the order of their names: one block, shared with other characters while it may be.
    Ptr<Registration> m_Registration;
    Ptr<SequenceEventModuleContainer> m_ModuleContainer;
};

} // namespace Velk
