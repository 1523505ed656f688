#pragma once

#include "combat/status/StatusRevision.h"
#include "engine/core/Recycled.h"

namespace Velk {

class Character;
class CharacterModuleBackupValue;
struct DamageValue;
struct HealInfo;
struct HitProcessInfo;
struct EnchantInfo;
class TickModuleBase;

/// A pluggable part of a character. `Character::AttachModule` registers it by the roles it implements and sends it
/// the notices below; a module is on or off through its switch, which starts in `DefaultActiveState` without a
/// change notice. Every actor is built with a few dozen modules and drops them with it, so their memory is recycled.
/// The default state is a value that the module's class gives at construction: an attach or a reset reads it without
/// a call into each class.
/// The switch and the notices belong to this base rather than to role interfaces of their own: every listed module is
/// one, and the tick list keeps each switch beside its entry instead of asking a virtual base.
class CharacterModule : public Object, public Recycled {
public:
    bool IsActive() const { return m_IsActive; }
    /// Stores the state first; calls `OnActive` or `OnDeactive` only when it changed.
    void SetActive(bool active);

    // The notices of the character.
    void NotifyAttach(Character& character);
    /// Switches off, then `OnDetach`.
    void NotifyDetach();
    void NotifyDied() { OnDied(); }
    /// Back to the default state, with the change notice, then `OnReset`.
    void NotifyReset();
    void NotifyDestroy() { OnDestroy(); }
    virtual void OnCreateBackupValue(CharacterModuleBackupValue& /*backupValue*/) {}
    virtual void OnReturnBackupValue(CharacterModuleBackupValue& /*backupValue*/) {}

protected:
    /// How a module's switch starts, and what a reset returns it to.
    enum class Starts : bool {
        Off = false,
        On = true
    };
    explicit CharacterModule(Starts starts = Starts::On) : m_DefaultActiveState(starts == Starts::On) {}

    bool DefaultActiveState() const { return m_DefaultActiveState; }
    virtual void OnAttach(Character& /*character*/) {}
    virtual void OnDetach() {}
    virtual void OnActive() {}
    virtual void OnDeactive() {}
    virtual void OnDied() {}
    virtual void OnReset() {}
    virtual void OnDestroy() {}

private:
    friend class TickModuleBase;
    friend class Character;

    /// The state, and the copy of it that the tick list holds.
    void StoreActive(bool active);

    bool m_IsActive = false;
    bool m_DefaultActiveState;
    /// The tick list that holds it, which reads its state from its own entry rather than from the module.
    TickModuleBase* m_TickList = nullptr;
};

/// Runs once per frame step of its character while its switch is on.
class ITickModule {
public:
    virtual ~ITickModule() = default;
    virtual void Update() = 0;
    /// Writes, as many as fit, the addresses of the lines past the module that its next updates read first, each
    /// reached through the one before (a search tree's run), and gives how many it wrote: the character's frame asks
    /// for them a place ahead of its frame step, with its parts' lines. Asked as the character gathers those, after a
    /// module came, went or slept; only prefetched, since what they name may be gone by then.
    virtual std::size_t AheadLines(std::span<const void*> /*out*/) const { return 0; }
};

/// Handler lists run in ascending priority; among equals the one registered last runs first.
class IHasPriority {
public:
    virtual ~IHasPriority() = default;
    virtual int Priority() const = 0;
};

class IPreDamageHandleModule : public IHasPriority {
public:
    virtual bool IsEnableHandle() const = 0;
    virtual void OnPreDamage(HitProcessInfo& hitProcessInfo) = 0;
};

class IDamageHandleModule : public IHasPriority {
public:
    virtual bool IsEnableHandle() const = 0;
    virtual void OnDamage(const HitProcessInfo& hitProcessInfo) = 0;
    virtual void OnDirectDamage(const DamageValue& damageValue) = 0;
};

/// A damage handler that also changes the damage when the hit is computed.
class IDamageModifier {
public:
    virtual ~IDamageModifier() = default;
    virtual void PreCalculate(const HitProcessInfo& hitProcessInfo, DamageValue& damage) = 0;
};

class IHealHandleModule {
public:
    virtual ~IHealHandleModule() = default;
    virtual bool IsEnableHandle() const = 0;
    virtual void OnHeal(const HealInfo& info) = 0;
};

class IEnchantHandleModule {
public:
    virtual ~IEnchantHandleModule() = default;
    virtual bool IsEnableHandle() const = 0;
    virtual void OnEnchant(const EnchantInfo& info) = 0;
};

/// The tick modules of a character in registration order. Removing one during a pass neither skips nor repeats
/// another; one added during a pass is first updated in the next.
class TickModuleBase {
public:
    TickModuleBase() = default;
    /// Its modules point back at it.
    TickModuleBase(const TickModuleBase&) = delete;
    TickModuleBase& operator=(const TickModuleBase&) = delete;
    ~TickModuleBase();

    void Add(const Ptr<CharacterModule>& module, ITickModule& tick);
    /// Its first registration; a module that is not listed is ignored.
    void Remove(const CharacterModule& module);
    /// Removes every module, as `Remove` does one by one.
    void Clear();
    /// A dormant module is passed over without being read, as its tick would do nothing; it keeps its place in the
    /// order. Every module starts awake, and a module that is not listed is ignored.
    void SetDormant(const CharacterModule& module, bool dormant);
    /// Makes the module dormant until the status revision moves, or until it is woken: for a module whose tick has
    /// nothing to do while no status changes. A move during a pass wakes it in time for its turn in that pass, as its
    /// own check of the revision would have found it. Quickest from the module's own tick; a module listed past the
    /// first `RUNNABLE_BITS` stays awake.
    void SleepUntilStatusChanges(const CharacterModule& module);
    /// Updates every module whose switch is on and that is not dormant.
    void Update();
    /// Whether an update would update a module: one that is runnable, or one that a moved status revision wakes.
    bool HasRunnable() const {
        return m_MayRun != 0 || (m_StatusSleepers != 0 && StatusRevision::Current() != m_SleptAtRevision);
    }
    /// The status revision at which an update would update no module; 0, never current, while one would update one
    /// whatever the revision.
    std::uint64_t QuietAtRevision() const {
        if (m_MayRun != 0)
            return 0;
        return m_StatusSleepers != 0 ? m_SleptAtRevision : StatusRevision::Current();
    }
    /// The word that the list sets to 0 whenever what an update would find changes: the owner's note of the
    /// revision at which it need not ask.
    void StirOnChange(std::uint64_t& quietAtRevision) { m_Stirred = &quietAtRevision; }
    /// Writes where the modules that the next update runs start, as many as fit; gives how many it wrote.
    std::size_t RunnableAddresses(std::span<const void*> out) const;
    /// The same for what the modules that the next update runs reach past themselves (ITickModule::AheadLines).
    std::size_t AheadAddresses(std::span<const void*> out) const;
    /// Where the entries lie, for a prefetch.
    const void* Entries() const { return m_Ticks.data(); }
    std::size_t Count() const { return m_Ticks.size(); }
    /// Mirrors a listed module's switch in the given bits of `WatchedActive()`, for as long as it stays listed, so
    /// that a character's state can be read without reading the module. A module that is not listed is ignored.
    void Watch(const CharacterModule& module, std::uint8_t bits);
    /// The bits of the watched modules whose switch is on.
    std::uint8_t WatchedActive() const { return m_WatchedActive; }

protected:
    /// The first listed module that `is` accepts, or none.
    Ptr<CharacterModule> FindListed(bool (*is)(const CharacterModule&)) const;

private:
    friend class CharacterModule;

    /// Called by the module whenever its switch changes.
    void SetActive(const CharacterModule& module, bool active);

    /// What the list keeps of a module beside its tick role, which a pass reads only past the first
    /// `RUNNABLE_BITS` entries.
    struct Listed {
        Ptr<CharacterModule> module;
        bool isDormant = false;
        /// The module's switch, kept here so that a pass reads no module that it does not update.
        bool isActive = false;
        /// The bits of `m_WatchedActive` that mirror the switch.
        std::uint8_t watchedBits = 0;
        /// Dormant until the status revision moves.
        bool wakesOnStatus = false;
    };
    void SetWatched(const Listed& listed);
    /// Entries past this many are told apart by their own flags alone.
    static constexpr std::ptrdiff_t RUNNABLE_BITS = 64;
    bool IsRunnable(std::size_t index) const {
        return m_Ticks[index] && !m_Listed[index].isDormant && m_Listed[index].isActive;
    }
    /// Brings the entry's bits of `m_Runnable` and `m_StatusSleepers` up to date with its flags.
    void RefreshRunnable(std::size_t index);
    void RefreshAllRunnable();
    /// Brings `m_MayRun` up to date with the runnable bits and the length of the list.
    void RefreshMayRun() {
        m_MayRun = m_Runnable | static_cast<std::uint64_t>(m_Ticks.size() > static_cast<std::size_t>(RUNNABLE_BITS));
        if (m_Stirred)
            *m_Stirred = 0;
    }
    /// Wakes the modules that sleep until the status revision moves, once it has moved.
    void WakeOnStatus() {
        if (m_StatusSleepers != 0 && StatusRevision::Current() != m_SleptAtRevision)
            WakeStatusSleepers();
    }
    void WakeStatusSleepers();
    /// The first entry from `from` on, short of `count`, whose module is updated now; `count` without one.
    std::ptrdiff_t NextRunnable(std::ptrdiff_t from, std::ptrdiff_t count) const;
    /// The index of the listed entry for the module, or -1.
    std::ptrdiff_t IndexOf(const CharacterModule& module) const;

    // What a pass reads comes first, in as few bytes as it can be: the bits that pick out the entries to update, the
    // pass's place and the tick roles, eight to a line. Both lists are filled once per actor and reserved large, so
    // from the recycled lists.
    /// A bit for each of the first entries that `IsRunnable`, so that a pass reads the entries of the modules it
    /// updates and no others.
    std::uint64_t m_Runnable = 0;
    /// Not 0 while an entry is runnable or the list is longer than a word: what an update could find but for the
    /// status sleepers, in one word, so that a frame step over a crowd's list reads no more than it and the sleepers.
    std::uint64_t m_MayRun = 0;
    /// The index being updated, or -1 outside a pass.
    std::int32_t m_Current = -1;
    /// Whether an entry was removed during the pass, to be dropped at its end.
    bool m_HasRemoved = false;
    std::uint8_t m_WatchedActive = 0;
    /// A bit for each of the first entries that sleeps until the status revision moves from `m_SleptAtRevision`.
    std::uint64_t m_StatusSleepers = 0;
    std::uint64_t m_SleptAtRevision = 0;
    /// The tick role of each entry; null once removed during a pass.
    std::vector<ITickModule*, RecycledAllocator<ITickModule*>> m_Ticks;
    /// The modules of the entries and their flags, in the same order.
    std::vector<Listed, RecycledAllocator<Listed>> m_Listed;
    /// Set to 0 at every change of the bits above (StirOnChange).
    std::uint64_t* m_Stirred = nullptr;
};

/// The tick list of the modules that play the tick role `T`.
template <class T>
class TickModule : public TickModuleBase {
    static_assert(std::derived_from<T, ITickModule>);

public:
    void Add(const Ptr<CharacterModule>& module, T& tick) { TickModuleBase::Add(module, tick); }
    /// The first registered module that is a `U`, or none.
    template <class U>
    Ptr<U> FindModule() const {
        return FindListed([](const CharacterModule& module) { return dynamic_cast<const U*>(&module) != nullptr; })
            .template Cast<U>();
    }
};

/// Modules kept in ascending priority, the last added first among equals.
template <class T>
class PrioritizedModuleList {
public:
    void Add(const Ptr<T>& module) {
        // A character's build adds its usual handlers one by one: room for them all at the first.
        constexpr std::size_t USUAL_COUNT = 16;
        if (m_Modules.empty())
            m_Modules.reserve(USUAL_COUNT);
        // Before the first of as high a priority or higher, found from the end: a build mostly adds in ascending
        // order, so the place is at or near the end.
        const int priority = module->Priority();
        auto at = m_Modules.end();
        while (at != m_Modules.begin() && (*std::prev(at))->Priority() >= priority)
            --at;
        m_Modules.insert(at, module);
    }
    void Remove(const T& module) {
        std::erase_if(m_Modules, [&module](const Ptr<T>& other) { return other.Get() == &module; });
    }
    using List = std::vector<Ptr<T>, RecycledAllocator<Ptr<T>>>;

    /// The modules in list order: a pass whose handlers may attach or detach modules reads it by index, holding
    /// each module.
    const List& GetEnumerable() const { return m_Modules; }

private:
    /// Filled once per actor and reserved large, so from the recycled lists.
    List m_Modules;
};

/// The state that a module keeps over an enemy's de-spawn, by key. Each module stores under keys of its own.
class CharacterModuleBackupValue : public Object {
public:
    /// Throws ArgumentException when the key is already held: two modules would be sharing a key.
    void SetValue(const std::string& key, Value value);
    /// The value stored under the key, read as a `T` (InvalidCastException for another type), and true; the
    /// default of `T` (0 for a number, none for an object) and false when the key is not held. A module that
    /// passes its own field thus sets it to the default when the key is missing.
    template <class T>
    bool TryGetValue(const std::string& key, T& value) const {
        const Value* found = Find(key);
        value = found ? found->As<T>() : T();
        return found != nullptr;
    }

private:
    /// None when the key was not stored.
    const Value* Find(const std::string& key) const;

    std::map<std::string, Value> m_ModuleBackupValueList;
};

/// Whether the module is there and switched on.
template <class T>
bool ExistsAndActive(const Ptr<T>& module) {
    return module && module->IsActive();
}

} // namespace Velk
