/*
 * Keeps the timed events of each action's motion sequences and registers the actions by name for a
 * character. SequenceDict takes a list of sets, checks their event lists, initialises their events
 * and merges them into entries sorted by name. The result is a shared Registration, which
 * remembers what registering further lists on it gave, so that the next character with the same
 * lists finds it instead of merging again. One global count, raised by the setters that call
 * NoteChange, tells whether such remembered results still hold.
 */
#include "presentation/sequences/SequenceData.h"

#include "engine/core/Log.h"
#include "engine/core/ProcessReset.h"
#include "engine/core/format/Format.h"
#include "engine/scene/Instantiate.h"

namespace Velk {

namespace {

/// Only ever counts up, so that no registration kept from before a change matches a later count.
std::atomic<std::uint64_t> generation = 0;

std::string Describe(const SequenceEvent& event) {
    return Format("{0} [{1}, {2}]", event.GetTypeInfo().Name(), event.GetBeginTime(), event.GetEndTime());
}

/// Timing walks both lists with cursors, so they must hold the same events, each in its order.
bool CheckEventLists(const std::string& actionName, int index, const MotionSequence& sequence) {
    // Returns false so that each check can log and leave in one statement; the first fault ends
    // the checking.
    const auto fail = [&](std::string_view what, const SequenceEvent* event) {
        EngineLog::Error(Format("{0}, sequence {1}: {2}{3}", actionName, index, what,
                                event ? ": " + Describe(*event) : std::string()));
        return false;
    };
    const MotionSequence::Events& byBegin = sequence.EventList();
    const MotionSequence::Events& byEnd = sequence.EndTimeSortedEventList();
    // This pass comes first because the later ones dereference each event and compare its times. A
    // NaN compares false with everything, so the order checks below would let it through.
    for (const MotionSequence::Events* list : {&byBegin, &byEnd}) {
        for (const Ptr<SequenceEvent>& event : *list) {
            if (!event)
                return fail("an event is missing", nullptr);
            if (std::isnan(event->GetBeginTime()) || std::isnan(event->GetEndTime()))
                return fail("an event's time is not a number", event.Get());
        }
    }
    // Equal times pass, and a list of one event or none has nothing to compare.
    for (std::size_t i = 1; i < byBegin.size(); ++i) {
        if (byBegin[i]->GetBeginTime() < byBegin[i - 1]->GetBeginTime())
            return fail("the events are not in order of begin time", byBegin[i].Get());
    }
    for (std::size_t i = 1; i < byEnd.size(); ++i) {
        if (byEnd[i]->GetEndTime() < byEnd[i - 1]->GetEndTime())
            return fail("the events are not in order of end time", byEnd[i].Get());
    }
    // Counts each event up for one list and down for the other, by identity. Lists A, A, B and A,
    // B, B have the same length, yet A ends at 1 and B at -1, so they are refused.
    std::unordered_map<const SequenceEvent*, int> balance;
    for (const Ptr<SequenceEvent>& event : byBegin)
        ++balance[event.Get()];
    for (const Ptr<SequenceEvent>& event : byEnd)
        --balance[event.Get()];
    for (const auto& [event, surplus] : balance) {
        if (surplus != 0)
            return fail("the two event lists differ", event);
    }
    // An event that names another, such as the hit volume an alert announces, names one of its own sequence.
    for (const Ptr<SequenceEvent>& event : byBegin) {
        for (const FieldInfo& field : event->GetTypeInfo().Fields()) {
            const Value value = field.Get(*event);
            if (!value.Is<Ptr<SequenceEvent>>())
                continue;
            // Each key has been found in both lists by now, and keys stay in the map at count
            // zero, so the map serves as the set of this sequence's own events.
            if (!balance.contains(value.As<Ptr<SequenceEvent>>().Get()))
                return fail(Format("its {0} is an event of another sequence", field.Name()), event.Get());
        }
    }
    return true;
}

} // namespace

VELK_REGISTER(MotionSequence) {
    VELK_FIELDS(m_AnimationClipId, m_SubAnimationClipId, m_EventList, m_EndTimeSortedEventList, m_RuntimeEventList);
}

VELK_REGISTER(SequenceSet) {
    VELK_FIELDS(m_ActionName, m_SequenceList, m_IsNotAttack);
}

VELK_REGISTER(SequenceSetList) {
    VELK_FIELDS(m_SequenceSetList);
}

Ptr<MotionSequence> MotionSequence::CreateRuntime(int clipId, int subClipId) {
    const auto sequence = Make<MotionSequence>();
    sequence->m_AnimationClipId = clipId;
    sequence->m_SubAnimationClipId = subClipId;
    return sequence;
}

Ptr<SequenceEvent> MotionSequence::GetEvent(int index) const {
    return index >= 0 && index < static_cast<int>(m_EventList.size()) ? m_EventList[index] : nullptr;
}

bool MotionSequence::HasEvent(const Ptr<SequenceEvent>& event) const {
    return std::ranges::find(m_EventList, event) != m_EventList.end();
}

bool MotionSequence::HasEventType(const TypeInfo& type, bool checkSubclass) const {
    return std::ranges::any_of(m_EventList, [&](const Ptr<SequenceEvent>& event) {
        return event && (checkSubclass ? event->GetTypeInfo().IsA(type) : event->GetTypeInfo() == type);
    });
}

// Leaves the generation count alone: registering a list initialises the events of EventList and
// never looks at those added here.
void MotionSequence::AddRuntimeEvent(const Ptr<SequenceEvent>& event) {
    if (event && std::ranges::find(m_RuntimeEventList, event) == m_RuntimeEventList.end())
        m_RuntimeEventList.push_back(event);
}

MotionSequence::Events MotionSequence::GetExecuteEvents() const {
    Events events = m_EventList;
    events.insert(events.end(), m_RuntimeEventList.begin(), m_RuntimeEventList.end());
    return events;
}

void MotionSequence::EachEvent(const Action<Ptr<SequenceEvent>>& onProcessEvent) const {
    if (!onProcessEvent)
        throw ArgumentException("onProcessEvent");
    for (const Ptr<SequenceEvent>& event : m_EventList) {
        if (event)
            onProcessEvent(event);
    }
}

// A negative answer is kept too, so a fault is logged once, under the action name and index of the
// first caller. Changing the times of an event in place does not clear the answer; setting a list
// does.
bool MotionSequence::IsWellFormed(const std::string& actionName, int index) const {
    if (!m_IsWellFormed)
        m_IsWellFormed = CheckEventLists(actionName, index, *this);
    return *m_IsWellFormed;
}

// Each event must be present, because the sorts read its times. Events A [0, 5], B [0, 2] and C
// [1, 2] stay in the order A, B, C by begin time and become B, C, A by end time; B stays before C
// because the second sort starts from the begin order and is stable.
void MotionSequence::SetEvents(Events events) {
    SequenceSetList::NoteChange();
    m_IsWellFormed.reset();
    m_EventList = std::move(events);
    std::ranges::stable_sort(m_EventList, {}, &SequenceEvent::GetBeginTime);
    m_EndTimeSortedEventList = m_EventList;
    std::ranges::stable_sort(m_EndTimeSortedEventList, {}, &SequenceEvent::GetEndTime);
}

// Nothing is sorted or checked here. Lists that are out of order or do not match are found by
// IsWellFormed when a dictionary registers the set, which is then refused.
void MotionSequence::SetEventLists(Events byBeginTime, Events byEndTime) {
    SequenceSetList::NoteChange();
    m_IsWellFormed.reset();
    m_EventList = std::move(byBeginTime);
    m_EndTimeSortedEventList = std::move(byEndTime);
}

Ptr<SequenceSet> SequenceSet::CreateAssetRuntime(std::string actionName) {
    const auto set = Make<SequenceSet>();
    set->m_ActionName = std::move(actionName);
    // Put in directly, without counting a change, since no list can hold a set that has just been
    // made.
    set->m_SequenceList.push_back(MotionSequence::CreateRuntime(0, 0));
    return set;
}

Ptr<SequenceSet> SequenceSet::CreateAssetRuntime(std::string actionName, int clipId) {
    const auto set = Make<SequenceSet>();
    set->m_ActionName = std::move(actionName);
    set->m_SequenceList.push_back(MotionSequence::CreateRuntime(clipId, -1));
    return set;
}

void SequenceSet::SetActionName(std::string name) {
    // Registrations are sorted by name and hold a copy of it, so remembered ones must not be found
    // after a renaming. A dictionary that already has the set keeps it under the old name.
    SequenceSetList::NoteChange();
    m_ActionName = std::move(name);
}

void SequenceSet::AddSequence(Ptr<MotionSequence> sequence) {
    SequenceSetList::NoteChange();
    m_SequenceList.push_back(std::move(sequence));
}

Ptr<MotionSequence> SequenceSet::GetSequence(int index) const {
    return index >= 0 && index < Count() ? m_SequenceList[index] : nullptr;
}

Ptr<SequenceSet> SequenceSetList::GetByIndex(int index) const {
    return index >= 0 && index < GetCount() ? m_SequenceSetList[index] : nullptr;
}

void SequenceSetList::Clear() {
    NoteChange();
    m_SequenceSetList.clear();
}

void SequenceSetList::AddSequence(const Ptr<SequenceSet>& set) {
    if (!set)
        return;
    NoteChange();
    m_SequenceSetList.push_back(set);
}

void SequenceSetList::RemoveSequence(const Ptr<SequenceSet>& set) {
    // The list may hold absent entries, which a null argument would match; testing the set keeps
    // them in place. Of a set that is listed twice, the first place is removed.
    if (const auto found = std::ranges::find(m_SequenceSetList, set); set && found != m_SequenceSetList.end()) {
        NoteChange();
        m_SequenceSetList.erase(found);
    }
}

Ptr<SequenceSet> SequenceSetList::GetSequenceByActionName(std::string_view actionName) const {
    for (const Ptr<SequenceSet>& set : m_SequenceSetList) {
        if (set && set->ActionName() == actionName)
            return set;
    }
    return nullptr;
}

void SequenceSetList::ChangeActionSequence(const Ptr<SequenceSet>& set) {
    if (!set)
        return;
    for (Ptr<SequenceSet>& entry : m_SequenceSetList) {
        if (entry && entry->ActionName() == set->ActionName()) {
            NoteChange();
            entry = set;
            return;
        }
    }
}

Ptr<SequenceSetList> SequenceSetList::Clone() const {
    const auto copy = Make<SequenceSetList>();
    // Each present set that is added counts as a change, so cloning a list of three sets raises
    // the generation by three, and registrations remembered earlier are not found any more.
    for (const Ptr<SequenceSet>& set : m_SequenceSetList)
        copy->AddSequence(set);
    return copy;
}

Ptr<SequenceSetList> SequenceSetList::CopyInstance() const {
    return Engine::Detail::CloneObject(*this).Cast<SequenceSetList>();
}

bool SequenceSetList::HasEventsNeedingAssets() const {
    // Read before the walk, so that a change counted during it leaves an older stamp and the next
    // call walks again.
    const std::uint64_t now = Generation();
    // The stamp alone would not do: it starts at 0, as the generation does, so before the first
    // walk the two can be equal while there is no answer yet.
    if (m_HasEventsNeedingAssets && m_EventsCheckedAt == now)
        return *m_HasEventsNeedingAssets;
    const auto needsAssets = [](const Ptr<SequenceEvent>& event) { return event && event->HasRequiredAsset(); };
    const auto sequenceNeeds = [&](const Ptr<MotionSequence>& sequence) {
        return sequence && std::ranges::any_of(sequence->EventList(), needsAssets);
    };
    m_HasEventsNeedingAssets = std::ranges::any_of(m_SequenceSetList, [&](const Ptr<SequenceSet>& set) {
        return set && std::ranges::any_of(set->SequenceList(), sequenceNeeds);
    });
    m_EventsCheckedAt = now;
    return *m_HasEventsNeedingAssets;
}

// Relaxed order keeps the number itself consistent between threads, but it does not make changes
// to the lists visible to another thread.
std::uint64_t SequenceSetList::Generation() {
    return generation.load(std::memory_order_relaxed);
}

// The count is shared by all lists, so a change to one of them also retires what is remembered for
// the others. That costs a new merge, never a wrong result.
void SequenceSetList::NoteChange() {
    generation.fetch_add(1, std::memory_order_relaxed);
}

const std::vector<std::uint32_t>& SequenceSetList::NameOrder() const {
    const auto nameAt = [this](std::uint32_t index) -> std::string_view {
        const Ptr<SequenceSet>& set = m_SequenceSetList[index];
        return set ? std::string_view(set->ActionName()) : std::string_view();
    };
    // Equal names fall back on their places, which makes the order total and keeps the first set
    // of a name in front, as Register needs. Places holding Run, nothing, Attack, Run give the
    // order 1, 2, 0, 3.
    const auto before = [&](std::uint32_t first, std::uint32_t second) {
        const int order = nameAt(first).compare(nameAt(second));
        return order < 0 || (order == 0 && first < second);
    };
    // Kept orders are whole permutations of the list's places, so one in which each stands before the next is
    // still right.
    bool isSorted = m_NameOrder.size() == m_SequenceSetList.size();
    // Checking costs one comparison for each neighbouring pair, so an unchanged list is not sorted
    // again. It also catches an entry that was replaced while the length stayed the same.
    for (std::size_t i = 1; isSorted && i < m_NameOrder.size(); ++i)
        isSorted = before(m_NameOrder[i - 1], m_NameOrder[i]);
    if (!isSorted) {
        m_NameOrder.resize(m_SequenceSetList.size());
        // Starts again from every place once, because a resized old order could repeat a place or
        // name one that is gone.
        std::iota(m_NameOrder.begin(), m_NameOrder.end(), 0u);
        std::ranges::sort(m_NameOrder, before);
    }
    return m_NameOrder;
}

Ptr<AnimationSet> SequenceAsset::GetAnimation(int index) const {
    if (!m_Animations || index < 0 || index >= m_Animations->Count())
        throw OutOfRangeException(Format("clip {0} of {1}", index, m_SequenceSet->ActionName()));
    return m_Animations->Get(index);
}

// A sequence without a sub clip carries the index -1, which throws here, so the caller has to test
// the index first.
Ptr<AnimationSet> SequenceAsset::GetSubAnimation(int index) const {
    if (!m_SubAnimations || index < 0 || index >= m_SubAnimations->Count())
        throw OutOfRangeException(Format("sub clip {0} of {1}", index, m_SequenceSet->ActionName()));
    return m_SubAnimations->Get(index);
}

Ptr<AnimationSet> SequenceAsset::GetAnimation(std::string_view namePrefix) const {
    if (!m_Animations)
        return nullptr;
    const auto& sets = m_Animations->GetAnimationSetList();
    // The last match wins: of Run_A and Run_B, the prefix Run gives Run_B.
    for (auto set = sets.rbegin(); set != sets.rend(); ++set) {
        if (*set && (*set)->name.starts_with(namePrefix))
            return *set;
    }
    return nullptr;
}

namespace {

/// The set's events, sequence by sequence.
template <class Each>
void ForEachEvent(const SequenceSet& set, Each each) {
    for (const Ptr<MotionSequence>& sequence : set.SequenceList()) {
        if (!sequence)
            continue;
        for (const Ptr<SequenceEvent>& event : sequence->EventList()) {
            if (event)
                each(event);
        }
    }
}

} // namespace

/// Entries that dictionaries hold. One that registering a list made is shared and never changed: it remembers the
/// registrations made on it, for the next character that registers the same lists to find.
class SequenceDict::Registration final : public Object, public Recycled {
public:
    /// What registering a list on these entries gave, while nothing has changed since.
    struct Step {
        // Weak, so that remembering a registration does not keep its lists alive.
        Weak<const SequenceSetList> sets;
        Weak<AnimationSetList> animations;
        Weak<AnimationSetList> subAnimations;
        std::uint64_t generation = 0;
        // Weak as well: the result holds the registration it was made on through base, and a
        // strong reference back would keep both alive for good.
        Weak<Registration> result;
    };

    /// The shared registration of nothing, that every dictionary starts from.
    static const Ptr<Registration>& Empty() {
        if (!Root()) {
            Root() = Make<Registration>();
            // Marked as shared so that EditEntries copies it rather than filling it, and so that
            // Register looks for steps on it and remembers them.
            Root()->isShared = true;
        }
        return Root();
    }

    // The lists are compared by identity and the count must be the same. Null is returned as well
    // when the remembered result has been released since, and the caller then merges anew.
    Ptr<Registration> Find(const SequenceSetList& sets, const Ptr<AnimationSetList>& animations,
                           const Ptr<AnimationSetList>& subAnimations, std::uint64_t now) const {
        for (const Step& step : steps) {
            if (step.sets == &sets && step.animations == animations && step.subAnimations == subAnimations &&
                step.generation == now)
                return step.result.Pin();
        }
        return nullptr;
    }
    void Remember(Step step) {
        // The count never goes back, so a step of another generation can never match again.
        // Dropping these and the released ones keeps the vector from growing with every change.
        std::erase_if(steps, [&](const Step& kept) { return !kept.result || kept.generation != step.generation; });
        steps.push_back(std::move(step));
    }

    // Sorted by action name, with each name once. The binary search in LowerBound and the merge in
    // Register both depend on it.
    Entries entries;
    /// Whether dictionaries may share it, so that none changes it.
    bool isShared = false;
    /// What it was registered on, kept while it is so that the steps to it stay known.
    Ptr<Registration> base;
    /// The events that registering it initialised, set by set in the order of the sets, each set's in the order of
    /// its sequences: a dictionary that finds it again initialises these alone, without walking the sets.
    std::vector<Ptr<SequenceEvent>> addedEvents;
    std::vector<Step> steps;

private:
    static Ptr<Registration>& Root() {
        static Ptr<Registration> root;
        return root;
    }
    // Lets go of the root at a reset; the next call of Empty makes a new one without remembered
    // steps.
    static void Forget() { Root() = nullptr; }
    static const ProcessReset reset;
};

const ProcessReset SequenceDict::Registration::reset(&SequenceDict::Registration::Forget);

SequenceDict::SequenceDict(Ptr<SequenceEventModuleContainer> modules)
    : m_Registration(Registration::Empty()), m_ModuleContainer(std::move(modules)) {}

SequenceDict::~SequenceDict() = default;

const SequenceDict::Entries& SequenceDict::GetEntries() const {
    return m_Registration->entries;
}

// The copy is unshared and belongs to this dictionary, so further edits need no copying. Iterators
// and pointers taken from GetEntries beforehand still point into the old block, so callers carry a
// place across this call instead.
SequenceDict::Entries& SequenceDict::EditEntries() {
    if (m_Registration->isShared || m_Registration->ReferenceCount() > 1) {
        const auto own = Make<Registration>();
        own->entries = m_Registration->entries;
        m_Registration = own;
    }
    return m_Registration->entries;
}

void SequenceDict::Clear() {
    // Goes back to the shared root rather than erasing, which leaves the entries of other
    // characters untouched and lets the next Add find the steps known there.
    m_Registration = Registration::Empty();
}

void SequenceDict::Add(const SequenceSetList& sets, const Ptr<AnimationSetList>& animations,
                       const Ptr<AnimationSetList>& subAnimations) {
    if (sets.GetSequenceSetList().empty())
        return;
    m_Registration = Register(sets, animations, subAnimations);
}

// Registering lists L1 and L2 in turn leads from the empty root to R1 and on to R2. A second
// character that does the same finds R1 among the root's steps and R2 among those of R1, and
// merely initialises their events. A dictionary with entries of its own has no steps to follow and
// merges each time.
Ptr<SequenceDict::Registration> SequenceDict::Register(const SequenceSetList& sets,
                                                       const Ptr<AnimationSetList>& animations,
                                                       const Ptr<AnimationSetList>& subAnimations) const {
    // Taken before the work starts, so that a change counted during the merge leaves the step with
    // an old count and it is not found later.
    const std::uint64_t now = SequenceSetList::Generation();
    if (m_Registration->isShared) {
        if (Ptr<Registration> known = m_Registration->Find(sets, animations, subAnimations, now)) {
            // Its sets were found well formed then, and no list has changed since.
            for (const Ptr<SequenceEvent>& event : known->addedEvents)
                event->Initialize(m_ModuleContainer);
            return known;
        }
    }
    const std::vector<Ptr<SequenceSet>>& list = sets.GetSequenceSetList();
    const Entries& registered = m_Registration->entries;
    const auto made = Make<Registration>();
    made->isShared = true;
    made->base = m_Registration;
    // The list's sets come in the order of their names, so the registered and the new actions merge in one pass
    // rather than each new one moving those after it.
    Entries& merged = made->entries;
    merged.reserve(registered.size() + list.size());
    // With Attack and Jump registered and a list of Idle, Jump and Run, Attack is copied and Idle
    // added, the new Jump is passed over, then the old Jump is copied and Run added, giving
    // Attack, Idle, Jump, Run.
    auto kept = registered.begin();
    const std::string* lastAdded = nullptr;
    for (const std::uint32_t index : sets.NameOrder()) {
        const Ptr<SequenceSet>& set = list[index];
        if (!set)
            continue;
        const std::string& name = set->ActionName();
        // The first registration of a name wins: a later set of the name that was just added is passed over.
        if (lastAdded && *lastAdded == name)
            continue;
        while (kept != registered.end() && kept->ActionName < name)
            merged.push_back(*kept++);
        // The name is tested first, because Prepare initialises events and must not do so for a
        // set that will not be registered. A set that is refused leaves lastAdded as it was, so a
        // later well-formed set of the same name can still take the place.
        if ((kept != registered.end() && kept->ActionName == name) || !Prepare(*set))
            continue;
        merged.push_back({name, set->RegisteredWith(animations, subAnimations)});
        ForEachEvent(*set, [&](const Ptr<SequenceEvent>& event) { made->addedEvents.push_back(event); });
        lastAdded = &name;
    }
    // Copies the registered actions whose names come after the last new one.
    merged.insert(merged.end(), kept, registered.end());
    // An unshared registration may still be edited in place, which would make a step remembered on
    // it wrong.
    if (m_Registration->isShared)
        m_Registration->Remember({&sets, animations, subAnimations, now, made});
    return made;
}

// Remembers just the latest pair of clip lists. Another pair makes a new asset and takes over the
// memory, while the earlier asset lives on with those who hold it. The reference is weak because
// the asset holds this set, and a strong one would form a cycle.
Ptr<SequenceAsset> SequenceSet::RegisteredWith(const Ptr<AnimationSetList>& animations,
                                               const Ptr<AnimationSetList>& subAnimations) {
    if (const Ptr<SequenceAsset> registered = m_Registered.Pin();
        registered && registered->Animations() == animations && registered->SubAnimations() == subAnimations)
        return registered;
    const auto registered = Make<SequenceAsset>(Ptr<SequenceSet>(this), animations, subAnimations);
    m_Registered = registered;
    return registered;
}

void SequenceDict::Add(const Ptr<SequenceSet>& set, const Ptr<AnimationSetList>& animations,
                       const Ptr<AnimationSetList>& subAnimations) {
    if (!set)
        return;
    const auto at = LowerBound(set->ActionName());
    if (at != GetEntries().end() && at->ActionName == set->ActionName())
        return;
    // Where it goes, by place: initialising its events leaves the list as it is.
    const auto place = at - GetEntries().begin();
    // Comes before EditEntries, so that a refused set neither copies the entries nor takes the
    // dictionary off its shared registration.
    if (!Prepare(*set))
        return;
    Ptr<SequenceAsset> registered = set->RegisteredWith(animations, subAnimations);
    Entries& entries = EditEntries();
    // The place was found in the old block and stays right in the copy, which holds the same
    // entries in the same order.
    entries.insert(entries.begin() + place, {set->ActionName(), std::move(registered)});
}

bool SequenceDict::Prepare(const SequenceSet& set) const {
    bool isWellFormed = true;
    for (int index = 0; index < set.Count(); ++index) {
        // The call stands before the && so that each sequence is checked and logs its own fault
        // even after one has failed. Events are initialised once the whole set has passed, so a
        // refused set has none of them touched by this call.
        if (const Ptr<MotionSequence> sequence = set.GetSequence(index))
            isWellFormed = sequence->IsWellFormed(set.ActionName(), index) && isWellFormed;
    }
    if (!isWellFormed)
        return false;
    InitializeEvents(set);
    return true;
}

void SequenceDict::InitializeEvents(const SequenceSet& set) const {
    ForEachEvent(set, [&](const Ptr<SequenceEvent>& event) { event->Initialize(m_ModuleContainer); });
}

// Gives the end when every name is smaller, so callers must test for that before they compare the
// name. The iterator holds until the entries are next changed.
SequenceDict::Entries::const_iterator SequenceDict::LowerBound(std::string_view actionName) const {
    return std::ranges::lower_bound(GetEntries(), actionName, {},
                                    [](const Entry& entry) -> std::string_view { return entry.ActionName; });
}

const SequenceDict::Entry* SequenceDict::Find(std::string_view actionName) const {
    const auto at = LowerBound(actionName);
    return at != GetEntries().end() && at->ActionName == actionName ? &*at : nullptr;
}

void SequenceDict::Remove(const std::string& actionName) {
    // A name that is not registered ends here, without copying shared entries. The found pointer
    // leads into the block that EditEntries may leave behind, hence the place taken from it first.
    if (const Entry* found = Find(actionName)) {
        const auto place = found - GetEntries().data();
        Entries& entries = EditEntries();
        entries.erase(entries.begin() + place);
    }
}

// Removal goes by name, so an action that was registered from a different set of the same name
// goes too. Shared entries are copied at the first hit, and the later removals work on that copy.
void SequenceDict::Remove(const SequenceSetList& sets) {
    for (const Ptr<SequenceSet>& set : sets.GetSequenceSetList()) {
        if (set)
            Remove(*set);
    }
}

bool SequenceDict::TryGet(const std::string& actionName, Ptr<SequenceAsset>& asset) const {
    const Entry* found = Find(actionName);
    // A name that is not found clears the caller's pointer instead of leaving its earlier value.
    asset = found ? found->Asset : nullptr;
    return static_cast<bool>(asset);
}

} // namespace Velk
