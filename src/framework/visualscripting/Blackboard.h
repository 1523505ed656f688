#pragma once

#include "engine/core/CachedCast.h"

namespace Nivora::Logging {
class LogContext;
}

namespace Nivora::VisualScripting {

class Blackboard;

/// What the usual reads through a slot test: the state of the blackboard it was found at, and the key's entry there.
/// An owner that reads several keys on every run can keep this much of each slot together, and the rest apart.
class BlackboardSlotHead {
public:
    BlackboardSlotHead() = default;
    /// A head as another one recorded it, for an owner that keeps the heads of several keys in its own way.
    BlackboardSlotHead(std::uint64_t generation, const void* nearest) : m_Generation(generation), m_Nearest(nearest) {}
    std::uint64_t Generation() const { return m_Generation; }
    const void* Nearest() const { return m_Nearest; }

    /// Asks the memory for the entry where the slot last found its key, for a read that follows after other work. A
    /// prefetch reads nothing: an entry gone meanwhile is harmless.
    void PrefetchEntry() const { __builtin_prefetch(m_Nearest); }

protected:
    friend class Blackboard;

    /// The generation of the blackboard where the slot was found, which names that blackboard too: no two blackboards
    /// ever have the same (see Blackboard::SpreadChange). 0, which none has, for a slot not found yet.
    std::uint64_t m_Generation = 0;
    /// The key's entry in that blackboard; none where it has no such key, or where the chain is longer than a slot
    /// holds and every read looks the key up.
    const void* m_Nearest = nullptr;
};

/// Where one key lies along a blackboard's chain of parents, found once by name and then read without a lookup. It is
/// trusted only while no blackboard of that chain has gained or lost a key since, so a stale one is simply found again.
class BlackboardSlot : public BlackboardSlotHead {
private:
    friend class Blackboard;
    static constexpr std::size_t MAX_DEPTH = 4;

    /// The key's entry in the blackboard `depth` steps up the chain, the nearest being 0.
    const void* EntryAt(std::size_t depth) const { return depth == 0 ? m_Nearest : m_Deeper[depth - 1]; }

    /// The chain's length, or 0 when it is longer than the slot holds and every read looks the key up.
    std::size_t m_Depth = 0;
    /// The key's entry in each parent along the chain; none where it has no such key.
    std::array<const void*, MAX_DEPTH - 1> m_Deeper{};
};

/// The key/value memory of a running tree. A read that finds no value of its type goes on to the parent; writes
/// stay here. Writing a key again allocates nothing.
class Blackboard final : public Object {
public:
    /// Types whose reads through a slot test each entry of the chain in place, without copying it into a Value:
    /// objects by a cast, and plain values by their exact type, which is all that such a type accepts.
    template <class T>
    static constexpr bool IS_READ_IN_PLACE =
        Engine::Detail::IsPtr<T> || Engine::Detail::IsWeak<T> ||
        (std::is_trivially_copyable_v<T> && !Engine::Detail::IsOptional<T> && !std::is_pointer_v<T>);
    /// The plain values among them.
    template <class T>
    static constexpr bool IS_VALUE_READ_IN_PLACE =
        IS_READ_IN_PLACE<T> && !Engine::Detail::IsPtr<T> && !Engine::Detail::IsWeak<T>;

    explicit Blackboard(Ptr<Blackboard> parent = nullptr);
    ~Blackboard() override;

    /// T's default when no blackboard of the chain holds a T under the key.
    template <class T>
    T Get(std::string_view key) const {
        const Value found = Find(key, TypeOf<T>());
        return found.IsNone() ? Zero<T>() : found.As<T>();
    }

    /// The same through a slot that remembers where the key lies. An object is cast as the checked cast does, with
    /// the answer remembered per class: trees read the same few kinds of object on every tick.
    template <class T>
    [[gnu::always_inline]] T Get(std::string_view key, BlackboardSlot& slot) const {
        if constexpr (IS_VALUE_READ_IN_PLACE<T>) {
            if (const T* value = GetInPlace<T>(slot)) {
                return *value;
            }
            return GetChained<T>(key, slot);
        } else {
            if constexpr (IS_READ_IN_PLACE<T>) {
                if (Chain(key, slot)) {
                    return ReadInPlace<T>(slot);
                }
            }
            return GetFound<T>(key, slot);
        }
    }

    /// The object that Get through the slot would answer, for the length of the caller's call, without taking a
    /// share of it: an object that an entry holds is read in place, and only a provider's answer is held, in `keep`.
    template <class T>
        requires(Engine::Detail::IsPtr<T> || Engine::Detail::IsWeak<T>)
    typename T::Element* Peek(std::string_view key, BlackboardSlot& slot, T& keep) const {
        if (typename T::Element* object = PeekInPlace<T>(slot)) {
            return object;
        }
        return PeekFound(key, slot, keep);
    }

    // The usual reads and writes through a slot, which cost their callers no call: the slot is up to date and its key
    // lies on this blackboard. Each answers none, or false, where the read or write must be made in full.

    /// The value of Get when the key's entry holds exactly a T.
    template <class T>
        requires IS_VALUE_READ_IN_PLACE<T>
    [[gnu::always_inline]] const T* GetInPlace(const BlackboardSlotHead& slot) const {
        const Entry* entry = NearestEntry(slot);
        return entry && entry->Stored.StoredType() == &TypeOf<T>() ? static_cast<const T*>(entry->StoredData) : nullptr;
    }

    /// The object of Peek when the key's entry holds it, owned or alive, already cast as this element by the entry's
    /// readers.
    template <class T>
        requires(Engine::Detail::IsPtr<T> || Engine::Detail::IsWeak<T>)
    [[gnu::always_inline]] typename T::Element* PeekInPlace(const BlackboardSlotHead& slot) const {
        const Entry* entry = NearestEntry(slot);
        if (!entry || entry->CastType != &typeid(typename T::Element)) {
            return nullptr;
        }
        switch (entry->Holds) {
        case Holding::Owned:
            return static_cast<typename T::Element*>(entry->Cast);
        case Holding::Weakly:
            return entry->HeldLifeline->Target ? static_cast<typename T::Element*>(entry->Cast) : nullptr;
        default:
            return nullptr;
        }
    }

    /// Set when the key's entry holds a value rather than a provider. A value written over one of its type, or an
    /// object over itself, which nodes write on every run, costs its caller no call.
    template <class T>
    [[gnu::always_inline]] bool SetInPlace(const T& value, const BlackboardSlotHead& slot) {
        const Entry* entry = NearestEntry(slot);
        if (!entry || entry->ProvidedType) {
            return false;
        }
        if (!IsStoredInPlace(*const_cast<Entry*>(entry), value)) {
            Replace(*const_cast<Entry*>(entry), value);
        }
        return true;
    }

private:
    template <class T>
    [[gnu::noinline]] typename T::Element* PeekFound(std::string_view key, BlackboardSlot& slot, T& keep) const {
        if (Chain(key, slot)) {
            Object* object = nullptr;
            typename T::Element* cast = nullptr;
            if (const Entry* provider = FindObject<T>(slot, object, cast)) {
                keep = Provide(*static_cast<const Func<T()>*>(provider->TypedProvider.get()));
                return keep.Get();
            }
            return cast;
        }
        keep = GetFound<T>(key, slot);
        return keep.Get();
    }

public:
    template <class T>
    void Set(std::string_view key, const T& value) {
        Store(Claim(key), value);
    }

    /// The same through a slot, which spares looking the key up again while it stays where it was found.
    template <class T>
    void Set(std::string_view key, const T& value, BlackboardSlot& slot) {
        if (!SetInPlace(value, slot)) {
            Store(Claim(key, slot), value);
        }
    }

    /// The provider is called on every read of exactly a T.
    template <class T>
    void SetProvider(std::string_view key, Func<T()> valueProvider) {
        auto typed = std::make_shared<const Func<T()>>(std::move(valueProvider));
        Entry provided;
        provided.ProvidedType = &TypeOf<T>();
        provided.Provider = [typed] { return Value(Provide(*typed)); };
        provided.TypedProvider = typed;
        Claim(key) = std::move(provided);
    }

    /// Here or in a parent.
    bool Contains(std::string_view key) const;

    /// Where the count lies that every read through a slot compares first, for a prefetch.
    const void* ChainGenerationAddress() const { return &m_ChainGeneration; }

    // These look only at this blackboard's own entries.
    Value GetRaw(std::string_view key) const;
    bool ContainsKey(std::string_view key) const;
    bool Remove(std::string_view key);
    std::vector<std::string> GetKeys() const;
    void Clear();
    /// Lets go of every value and provider of its own, as Clear does, but keeps the places of their keys: a board taken
    /// over by a new life then reads as a new one would, its parents' values showing through, and neither it nor the
    /// slots that found its keys need to look them up again. A key left empty counts as absent until it is written.
    void Blank();

    const Ptr<Blackboard>& Parent() const { return m_Parent; }

    /// What a missing value reads as: all zeros, even for a type such as Color that starts otherwise.
    template <class T>
    static T Zero() {
        if constexpr (std::is_trivially_copyable_v<T> && std::is_class_v<T>) {
            return std::bit_cast<T>(std::array<std::byte, sizeof(T)>{});
        } else {
            return T();
        }
    }

    static Logging::LogContext& Log();

private:
    enum class Holding : std::uint8_t {
        Nothing,
        Owned,
        Weakly,
        Other
    };

    /// Each starts a cache line, in which lies all that a read or write through a slot tests and takes: a node reads an
    /// entry or two of its tree's blackboard on every run.
    struct alignas(64) Entry {
        /// The object that the stored value holds, as Value::GetObject answers, without asking the Value.
        Object* HeldObject() const {
            switch (Holds) {
            case Holding::Nothing:
                return nullptr;
            case Holding::Owned:
                return Held;
            case Holding::Weakly:
                return HeldLifeline ? const_cast<Object*>(HeldLifeline->Target) : nullptr;
            default:
                return Stored.GetObject();
            }
        }

        // The first line: what the reads and writes through a slot test and take, up to the first 8 bytes of Stored's
        // instance, where a number, a flag or a handle lies.

        // How Stored holds an object, which every write of it sets anew (Hold): the object of an owning value (below),
        // or the lifeline of a weak one, which the value keeps.
        Holding Holds = Holding::Nothing;
        /// Emptied by Blank and not written since: the key counts as absent. Beside Holds, in room that is there
        /// anyway.
        bool Blanked = false;
        const Engine::Detail::Lifeline* HeldLifeline = nullptr;
        /// The held object's last cast, for the entry's readers, which read it as one type in node after node.
        mutable const std::type_info* CastType = nullptr;
        mutable void* Cast = nullptr;
        const TypeInfo* ProvidedType = nullptr;
        /// Stored's instance, as Value::Data answers, without asking the Value: every write of a new value sets it
        /// anew (Hold).
        void* StoredData = nullptr;
        Value Stored;
        /// Written again over itself only by an owning value.
        Object* Held = nullptr;
        Func<Value()> Provider;
        /// The same provider as a `Func<ProvidedType()>`, which a read of exactly that type calls without boxing.
        std::shared_ptr<const void> TypedProvider;
    };

    template <class T>
    static T Provide(const Func<T()>& provider) {
        return provider ? provider() : Zero<T>();
    }

    /// Get of a value that the nearest entry does not hold: apart, so that the read of the nearest costs its callers
    /// no call.
    template <class T>
    [[gnu::noinline]] T GetChained(std::string_view key, BlackboardSlot& slot) const {
        return Chain(key, slot) ? ReadInPlace<T>(slot) : GetFound<T>(key, slot);
    }

    /// Get through a slot that cannot be read in place: apart, so that the read in place costs its callers no call.
    template <class T>
    [[gnu::noinline]] T GetFound(std::string_view key, BlackboardSlot& slot) const {
        const Value found = Find(key, TypeOf<T>(), slot);
        if constexpr (Engine::Detail::IsPtr<T> || Engine::Detail::IsWeak<T>) {
            Object* const object = found.GetObject();
            using Element = typename T::Element;
            if (Element* const cast = Engine::CachedCast<Element>(object); cast || !object) {
                return T(Ptr<Element>(object, cast));
            }
        }
        return found.IsNone() ? Zero<T>() : found.As<T>();
    }

    /// The first entry of the chain that answers a read of an object as a T: a provider of exactly a T, which is
    /// returned, or an object that casts to T's element, which `object` and `cast` receive. Neither when none answers.
    template <class T>
    [[gnu::always_inline]] static const Entry* FindObject(const BlackboardSlot& slot, Object*& object,
                                                          typename T::Element*& cast) {
        using Element = typename T::Element;
        for (std::size_t i = 0; i < slot.m_Depth; ++i) {
            const auto* entry = static_cast<const Entry*>(slot.EntryAt(i));
            if (!entry) {
                continue;
            }
            if (entry->ProvidedType == &TypeOf<T>()) {
                return entry;
            }
            if ((object = entry->HeldObject())) {
                if (entry->CastType != &typeid(Element)) {
                    entry->Cast = const_cast<std::remove_cv_t<Element>*>(Engine::CachedCast<Element>(object));
                    entry->CastType = &typeid(Element);
                }
                if ((cast = static_cast<Element*>(entry->Cast))) {
                    return nullptr;
                }
            }
        }
        return nullptr;
    }

    /// What `Find` answers for a T, from the entries that `slot` holds.
    template <class T>
    static T ReadInPlace(const BlackboardSlot& slot) {
        if constexpr (Engine::Detail::IsPtr<T> || Engine::Detail::IsWeak<T>) {
            using Element = typename T::Element;
            Object* object = nullptr;
            Element* cast = nullptr;
            if (const Entry* provider = FindObject<T>(slot, object, cast)) {
                return Provide(*static_cast<const Func<T()>*>(provider->TypedProvider.get()));
            }
            if (!cast) {
                return Zero<T>();
            }
            if constexpr (Engine::Detail::IsPtr<T>) {
                return T(object, cast);
            } else if constexpr (std::derived_from<Element, Object>) {
                return T(cast);
            } else {
                return T(Ptr<Element>(object, cast));
            }
        } else {
            for (std::size_t i = 0; i < slot.m_Depth; ++i) {
                const auto* entry = static_cast<const Entry*>(slot.EntryAt(i));
                if (!entry) {
                    continue;
                }
                if (entry->ProvidedType == &TypeOf<T>()) {
                    return Provide(*static_cast<const Func<T()>*>(entry->TypedProvider.get()));
                }
                if (const T* const value = entry->Stored.TryGet<T>()) {
                    return *value;
                }
            }
            return Zero<T>();
        }
    }

    /// A value written again over one of its own type is copied in place; an object written again over itself, held
    /// the same way, or none over none, leaves the entry as it is.
    template <class T>
    static void Store(Entry& entry, const T& value) {
        if (!IsStoredInPlace(entry, value)) {
            Replace(entry, value);
        }
    }
    /// The rest of Store, apart, so that the writes that Store leaves in place cost their callers no call.
    template <class T>
    [[gnu::noinline]] static void Replace(Entry& entry, const T& value) {
        entry.Stored = value;
        Hold(entry);
    }
    /// The part of Store that leaves the entry's value where it is, or false.
    template <class T>
    [[gnu::always_inline]] static bool IsStoredInPlace(Entry& entry, const T& value) {
        if constexpr (std::same_as<T, std::string> || IS_VALUE_READ_IN_PLACE<T>) {
            if (entry.Stored.StoredType() == &TypeOf<T>()) {
                *static_cast<T*>(entry.StoredData) = value;
                return true;
            }
        } else if constexpr (Engine::Detail::IsPtr<T> || Engine::Detail::IsWeak<T>) {
            return IsHeldAlready(entry, value.GetObject(), Engine::Detail::IsPtr<T>);
        }
        return false;
    }
    /// Records how the entry's new value holds an object.
    static void Hold(Entry& entry);
    static bool IsStoredAlready(const Value& stored, const Object* object, bool isOwning);
    /// The same from what the entry recorded of its value, for an object.
    static bool IsHeldAlready(const Entry& entry, const Object* object, bool isOwning) {
        if (!object) {
            return !entry.Stored.StoredType();
        }
        return isOwning ? entry.Holds == Holding::Owned && entry.Held == object
                        : entry.Holds == Holding::Weakly && entry.HeldLifeline->Target == object;
    }

    struct KeyHash : std::hash<std::string_view> {
        using is_transparent = void;
    };

    Value Find(std::string_view key, const TypeInfo& type) const;
    Value Find(std::string_view key, const TypeInfo& type, BlackboardSlot& slot) const;
    static bool IsBlank(const Entry& entry) { return entry.Blanked; }
    /// Whether one entry answers a read of that type, and with what.
    static bool Answers(const Entry& entry, const TypeInfo& type);
    static Value ValueOf(const Entry& entry, const TypeInfo& type);
    /// Records where the key lies along the chain.
    void Locate(std::string_view key, BlackboardSlot& slot) const;
    /// The entry of this blackboard that an up-to-date slot holds for its key, or none.
    [[gnu::always_inline]] const Entry* NearestEntry(const BlackboardSlotHead& slot) const {
        return slot.m_Generation == m_ChainGeneration ? static_cast<const Entry*>(slot.m_Nearest) : nullptr;
    }
    /// Brings the slot up to date; false when the chain is too long for it to hold. A slot that is up to date answers
    /// here, without a call.
    bool Chain(std::string_view key, BlackboardSlot& slot) const {
        if (slot.m_Generation != m_ChainGeneration) {
            Locate(key, slot);
        }
        return slot.m_Depth != 0;
    }
    /// This board gained or lost a key, or came to be: the slots found through it or its descendants must look again.
    void KeysChanged() { SpreadChange(); }
    /// Gives this board and each of its descendants a generation of its own, later than any before it on any board:
    /// a slot's generation thus names the board it was found at as well as the state of its chain.
    void SpreadChange();
    /// The key's entry, without a provider.
    Entry& Claim(std::string_view key);
    Entry& Claim(std::string_view key, BlackboardSlot& slot);

    /// Counts the generations handed out to every blackboard, so that each is later than any before it on any board.
    static inline std::uint64_t s_KeyGeneration = 1;

    Ptr<Blackboard> m_Parent;
    /// The boards made with this one as their parent, which its changes reach.
    std::vector<Weak<Blackboard>> m_Children;
    /// The count at the latest change of this board or of one of its parents, which no other board has: a slot found
    /// at another board, or before that change, looks again. A board made where a gone one was starts at a count that
    /// no slot holds.
    std::uint64_t m_ChainGeneration = 0;
    std::unordered_map<std::string, Entry, KeyHash, std::equal_to<>> m_Dic;
};

/// One step into the blackboard stored under `Key`, taken after the enclosing steps of `Next`.
struct BlackboardResolver final : Object {
    BlackboardResolver(std::string key, Ptr<BlackboardResolver> next) : Key(std::move(key)), Next(std::move(next)) {}

    /// None if any step finds no blackboard.
    Ptr<Blackboard> Resolve(const Ptr<Blackboard>& src) const;

    std::string Key;
    Ptr<BlackboardResolver> Next;
};

} // namespace Nivora::VisualScripting
