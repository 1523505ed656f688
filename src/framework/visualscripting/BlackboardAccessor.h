#pragma once

#include "framework/visualscripting/Context.h"
#include "framework/visualscripting/ParameterBinding.h"

namespace Nivora::VisualScripting {

/// What every Overridable has. On its own it names a key, and converts to an Overridable of any type.
struct OverridableBase {
    static OverridableBase Const(std::string key) { return {true, std::move(key)}; }

    bool UseBlackboard = false;
    std::string Path;
};

/// A parameter's value that names a blackboard key or holds a constant. Register each instantiation that content
/// files fill in with VELK_FIELDS(InnerValue).
template <class T>
struct Overridable : OverridableBase {
    Overridable() = default;
    Overridable(T value) : InnerValue(std::move(value)) {}
    Overridable(OverridableBase key) : OverridableBase(std::move(key)) {}
    static Overridable ConstValue(T value) { return value; }

    // These apply no key prefix and no child blackboard; use BlackboardAccessor.
    T Get(const Context& ctx) const { return UseBlackboard ? ctx.Blackboard->Get<T>(Path) : InnerValue; }
    T GetValue() const { return UseBlackboard ? Get(*Context::Current()) : InnerValue; }
    T SafeValue() const { return UseBlackboard && !Context::Current() ? Blackboard::Zero<T>() : GetValue(); }

    Value ObjectValue() const { return InnerValue; }
    /// None resets the constant; a value of another type is ignored.
    void SetObjectValue(const Value& value) {
        if (value.IsNone() || TypeOf<T>().Accepts(value)) {
            InnerValue = value.IsNone() ? T() : value.As<T>();
        }
    }

    T InnerValue = T();
};

/// An element's handle on one key. Without a blackboard it reads the default and writes nothing.
///
/// What a node's run reads of it, where its key lay at the last read, takes the first 16 bytes, so that the handles of
/// a node share its cache lines; the key, and where it lies further up the chain, are kept apart until first needed.
template <class T>
class BlackboardAccessor {
public:
    BlackboardAccessor(std::string key = {}) {
        if (!key.empty()) {
            m_Far = std::make_unique<Far>(std::move(key));
        }
    }
    BlackboardAccessor(const BlackboardAccessor& other)
        : m_Head(other.m_Head), m_Far(other.m_Far ? std::make_unique<Far>(*other.m_Far) : nullptr) {}
    BlackboardAccessor(BlackboardAccessor&&) noexcept = default;
    BlackboardAccessor& operator=(const BlackboardAccessor& other) {
        if (this != &other) {
            *this = BlackboardAccessor(other);
        }
        return *this;
    }
    BlackboardAccessor& operator=(BlackboardAccessor&&) noexcept = default;
    ~BlackboardAccessor() = default;

    /// Cheap while the key stays the same.
    void Attach(const std::string& key) {
        if (key != Key()) {
            *this = BlackboardAccessor(key);
        }
    }
    void Attach(const OverridableBase& overridable) { Attach(overridable.Path); }

    [[gnu::always_inline]] T Get(const ParameterUser& user) { return Get(user, user.TickBlackboard()); }

    /// Get, for a caller that reads several keys in a row: `tick` is the user's TickBlackboard, read once for them all
    /// after the last call that could make another tree current.
    [[gnu::always_inline]] T Get(const ParameterUser& user, const Blackboard* tick) {
        if constexpr (Blackboard::IS_VALUE_READ_IN_PLACE<T>) {
            if (tick) {
                if (const T* value = tick->GetInPlace<T>(m_Head)) {
                    return *value;
                }
            }
        }
        return GetFound(user);
    }

    /// The object under the key for the length of the caller's call, without taking a share of one that an entry
    /// holds; a provider's answer is held in `keep`. An entry's object stays while the call leaves the entry be, and
    /// one that the world owns outlives any call.
    [[gnu::always_inline]] auto* Peek(const ParameterUser& user, T& keep)
        requires(Engine::Detail::IsPtr<T> || Engine::Detail::IsWeak<T>)
    {
        return Peek(user, user.TickBlackboard(), keep);
    }

    /// Peek, with the tick blackboard read once as for Get.
    [[gnu::always_inline]] auto* Peek(const ParameterUser& user, const Blackboard* tick, T& keep)
        requires(Engine::Detail::IsPtr<T> || Engine::Detail::IsWeak<T>)
    {
        if (tick) {
            if (auto* object = tick->PeekInPlace<T>(m_Head)) {
                return object;
            }
        }
        return PeekFound(user, keep);
    }

    /// The same for an object that the world owns, which outlives the call whoever refers to it.
    [[gnu::always_inline]] auto* Peek(const ParameterUser& user)
        requires(Engine::Detail::IsWeak<T>)
    {
        return PeekKept(user, user.TickBlackboard());
    }

    /// Peek, for an object that outlives the caller's call whoever refers to it: one that the world owns, or one that
    /// whoever stored it keeps meanwhile. Nothing is held, so that the usual read leaves its caller nothing to let go.
    [[gnu::always_inline]] auto* PeekKept(const ParameterUser& user, const Blackboard* tick)
        requires(Engine::Detail::IsPtr<T> || Engine::Detail::IsWeak<T>)
    {
        if (tick) {
            if (auto* object = tick->PeekInPlace<T>(m_Head)) {
                return object;
            }
        }
        return PeekKeptFound(user);
    }

    [[gnu::always_inline]] void Set(const ParameterUser& user, const T& value) {
        Set(user, user.TickBlackboard(), value);
    }
    /// Set, with the tick blackboard read once as for Get.
    [[gnu::always_inline]] void Set(const ParameterUser& user, Blackboard* tick, const T& value) {
        if (!tick || !tick->SetInPlace(value, m_Head)) {
            SetFound(user, value);
        }
    }

    /// Asks the memory for the entry that the last read found, for a read that follows after other work.
    void PrefetchEntry() const { m_Head.PrefetchEntry(); }
    /// Where that entry lies, for a prefetch: none before the first read.
    const void* EntryAddress() const { return m_Head.Nearest(); }

    /// Where the key lay at the last read, for a copy that its owner keeps elsewhere (see BlackboardAccessorHead).
    const BlackboardSlotHead& Head() const { return m_Head; }

    bool Contains(const ParameterUser& user) {
        const Ptr<Blackboard> blackboard = user.GetBlackboard();
        return blackboard && blackboard->Contains(DecorateKey(user, Apart()));
    }

private:
    /// What only a read in full needs.
    struct Far {
        explicit Far(std::string key) : Key(std::move(key)) {}

        std::string Key;
        std::optional<std::string> DecoratedKey;
        /// The user keeps its keys as they are: the key serves as decorated, without a copy that a first read or
        /// write in a tick would allocate.
        bool KeyAsIs = false;
        BlackboardSlot Slot;
    };

    // The reads and writes in full, apart, so that the usual ones above cost their callers no call. Each leaves the
    // slot's nearest entry where the usual ones look.

    [[gnu::noinline]] T GetFound(const ParameterUser& user) {
        Ptr<Blackboard> keep;
        const Blackboard* blackboard = user.PeekBlackboard(keep);
        if (!blackboard) {
            return Blackboard::Zero<T>();
        }
        Far& far = Apart();
        T value = blackboard->Get<T>(DecorateKey(user, far), far.Slot);
        m_Head = far.Slot;
        return value;
    }

    [[gnu::noinline]] auto* PeekFound(const ParameterUser& user, T& keep) {
        Ptr<Blackboard> board;
        const Blackboard* blackboard = user.PeekBlackboard(board);
        if (!blackboard) {
            return static_cast<typename T::Element*>(nullptr);
        }
        Far& far = Apart();
        auto* object = blackboard->Peek<T>(DecorateKey(user, far), far.Slot, keep);
        m_Head = far.Slot;
        return object;
    }

    [[gnu::noinline]] auto* PeekKeptFound(const ParameterUser& user) {
        T keep;
        return PeekFound(user, keep);
    }

    [[gnu::noinline]] void SetFound(const ParameterUser& user, const T& value) {
        Ptr<Blackboard> keep;
        if (Blackboard* blackboard = user.PeekBlackboard(keep)) {
            Far& far = Apart();
            blackboard->Set(DecorateKey(user, far), value, far.Slot);
            m_Head = far.Slot;
        }
    }

    std::string_view Key() const { return m_Far ? std::string_view(m_Far->Key) : std::string_view(); }

    /// An accessor made without a key makes its far part at its first read in full.
    Far& Apart() {
        if (!m_Far) {
            m_Far = std::make_unique<Far>(std::string());
        }
        return *m_Far;
    }

    static const std::string& DecorateKey(const ParameterUser& user, Far& far) {
        if (far.KeyAsIs) {
            return far.Key;
        }
        if (far.DecoratedKey) {
            return *far.DecoratedKey;
        }
        if (user.KeepsKeysAsTheyAre()) {
            far.KeyAsIs = true;
            return far.Key;
        }
        return far.DecoratedKey.emplace(user.Decorate(far.Key));
    }

    /// The part of the slot that the usual reads test, kept up to date with the slot's.
    BlackboardSlotHead m_Head;
    std::unique_ptr<Far> m_Far;
};

static_assert(sizeof(BlackboardAccessor<bool>) == 24);

/// A copy of a handle's head, kept where its owner reads it on every run, apart from the handle: an owner that reads
/// several keys on every run keeps their heads together on one line and the handles, whose far parts take a third more,
/// on a line that only a read in full visits. The copy follows the handle's head after each read in full, and is
/// trusted as the handle's own is: only while the blackboard's chain has gained or lost no key since.
template <class T>
class BlackboardAccessorHead {
public:
    /// BlackboardAccessor::PeekKept through the copy, `accessor` being the handle that it copies.
    [[gnu::always_inline]] auto* PeekKept(BlackboardAccessor<T>& accessor, const ParameterUser& user,
                                          const Blackboard* tick)
        requires(Engine::Detail::IsPtr<T> || Engine::Detail::IsWeak<T>)
    {
        if (tick) {
            if (auto* object = tick->PeekInPlace<T>(m_Head)) {
                return object;
            }
        }
        return PeekKeptFound(accessor, user, tick);
    }

    /// BlackboardAccessor::Get through the copy.
    [[gnu::always_inline]] T Get(BlackboardAccessor<T>& accessor, const ParameterUser& user, const Blackboard* tick)
        requires Blackboard::IS_VALUE_READ_IN_PLACE<T>
    {
        if (tick) {
            if (const T* value = tick->GetInPlace<T>(m_Head)) {
                return *value;
            }
        }
        return GetFound(accessor, user, tick);
    }

    /// For a handle that names another key, or none: the copy finds it anew at its next read.
    void Reset() { m_Head = {}; }

    /// Where the key's entry lay at the last read, for a prefetch: none before the first.
    const void* EntryAddress() const { return m_Head.Nearest(); }

private:
    [[gnu::noinline]] auto* PeekKeptFound(BlackboardAccessor<T>& accessor, const ParameterUser& user,
                                          const Blackboard* tick) {
        auto* const object = accessor.PeekKept(user, tick);
        m_Head = accessor.Head();
        return object;
    }

    [[gnu::noinline]] T GetFound(BlackboardAccessor<T>& accessor, const ParameterUser& user, const Blackboard* tick) {
        T value = accessor.Get(user, tick);
        m_Head = accessor.Head();
        return value;
    }

    BlackboardSlotHead m_Head;
};

static_assert(sizeof(BlackboardAccessorHead<bool>) == 16);

/// Copies of the heads of several handles that read one blackboard, kept together where their owner reads them on
/// every run. The keys of one blackboard were found in one state of its chain, which one generation names: the copies
/// share it, so that four keys take five words. Each copy is trusted as its handle's own head is; one taken at another
/// generation than the others leaves the others to be taken again.
template <std::size_t N>
class BlackboardHeads {
public:
    /// BlackboardAccessor::PeekKept through the copy of `key`, `accessor` being the handle that it copies.
    template <class T>
        requires(Engine::Detail::IsPtr<T> || Engine::Detail::IsWeak<T>)
    [[gnu::always_inline]] auto* PeekKept(std::size_t key, BlackboardAccessor<T>& accessor, const ParameterUser& user,
                                          const Blackboard* tick) {
        if (tick) {
            if (auto* object = tick->PeekInPlace<T>(Head(key))) {
                return object;
            }
        }
        return PeekKeptFound(key, accessor, user, tick);
    }

    /// BlackboardAccessor::Set through the copy.
    template <class T>
    [[gnu::always_inline]] void Set(std::size_t key, BlackboardAccessor<T>& accessor, const ParameterUser& user,
                                    Blackboard* tick, const T& value) {
        if (!tick || !tick->SetInPlace(value, Head(key))) {
            SetFound(key, accessor, user, tick, value);
        }
    }

    /// Asks the memory for the entry that the copy of `key` holds, for a read that follows after other work.
    void PrefetchEntry(std::size_t key) const { __builtin_prefetch(m_Nearest[key]); }
    /// Where the entry of `key` lay at its last read, for a prefetch: none before the first.
    const void* EntryAddress(std::size_t key) const { return m_Nearest[key]; }

    /// For handles that name other keys: each copy is taken anew at its next read.
    void Reset() {
        m_Generation = 0;
        m_Nearest.fill(nullptr);
    }

private:
    [[gnu::always_inline]] BlackboardSlotHead Head(std::size_t key) const { return {m_Generation, m_Nearest[key]}; }

    template <class T>
    [[gnu::noinline]] auto* PeekKeptFound(std::size_t key, BlackboardAccessor<T>& accessor, const ParameterUser& user,
                                          const Blackboard* tick) {
        auto* const object = accessor.PeekKept(user, tick);
        Take(key, accessor.Head());
        return object;
    }

    template <class T>
    [[gnu::noinline]] void SetFound(std::size_t key, BlackboardAccessor<T>& accessor, const ParameterUser& user,
                                    Blackboard* tick, const T& value) {
        accessor.Set(user, tick, value);
        Take(key, accessor.Head());
    }

    void Take(std::size_t key, const BlackboardSlotHead& head) {
        if (head.Generation() != m_Generation) {
            m_Generation = head.Generation();
            m_Nearest.fill(nullptr);
        }
        m_Nearest[key] = head.Nearest();
    }

    std::uint64_t m_Generation = 0;
    std::array<const void*, N> m_Nearest{};
};

} // namespace Nivora::VisualScripting
