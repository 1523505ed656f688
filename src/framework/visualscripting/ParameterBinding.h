#pragma once

#include "engine/scene/Asset.h"
#include "framework/visualscripting/Blackboard.h"
#include "framework/visualscripting/Context.h"

namespace Nivora::VisualScripting {

/// Binds the slot `m_Slot` of a parameter to the blackboard key `m_Key`.
struct OverridableEntry {
    std::string m_Key;
    std::string m_Slot;
};

/// A parameter asset: the author's settings for one element, shared by all that are derived from it.
class ParameterHolder : public Asset {
public:
    const std::vector<OverridableEntry>& Overridables() const { return m_Overridables; }
    void SetOverridables(std::vector<OverridableEntry> entries) { m_Overridables = std::move(entries); }
    /// Binds a slot to a key. Of two bindings of one slot the first holds.
    void Blackboard(std::string slotName, std::string path);

private:
    VELK_REFLECT(ParameterHolder);
    std::vector<OverridableEntry> m_Overridables;
};

/// The blackboard key prefix that was in force while an element was made.
class KeyPrefix {
public:
    KeyPrefix();

    std::string Decorate(std::string_view key) const {
        return m_Prefix ? *m_Prefix + std::string(key) : std::string(key);
    }
    /// Whether Decorate gives every key as it is.
    bool IsEmpty() const { return !m_Prefix; }

private:
    /// None for an empty prefix, as most elements have.
    std::unique_ptr<const std::string> m_Prefix;
};

/// A run-time element that reads parameters. It sees every key behind the prefix that was in force at its creation.
class ParameterUser : public Object {
public:
    /// None when no tree is being evaluated, or a step into a child blackboard finds nothing.
    virtual Ptr<Blackboard> GetBlackboard() const = 0;
    /// The same for the length of a call, without taking a share of what the evaluator holds already; `keep` holds
    /// whatever must be held meanwhile. Elements read and write on every tick through it: the blackboard of the tree
    /// being evaluated answers without a call.
    Blackboard* PeekBlackboard(Ptr<Blackboard>& keep) const {
        if (Blackboard* blackboard = TickBlackboard()) [[likely]] {
            return blackboard;
        }
        return PeekOtherBlackboard(keep);
    }
    /// The blackboard of the tree being evaluated, for a user that reads that one as it is; otherwise none.
    [[gnu::always_inline]] Blackboard* TickBlackboard() const {
        const Context* context = m_ReadsTickBlackboard && s_TickContext ? *s_TickContext : nullptr;
        return context ? context->Blackboard.Get() : nullptr;
    }
    virtual const ParameterHolder& GetParameterHolder() const = 0;
    std::string Decorate(std::string_view key) const { return Prefix().Decorate(key); }
    /// Whether Decorate gives every key as it is, as it does for most users.
    bool KeepsKeysAsTheyAre() const { return Prefix().IsEmpty(); }

    /// Where the evaluator that works keeps its context, or none: it says so as it becomes current and as it goes.
    static void SetTickContext(Context* const* context) { s_TickContext = context; }

protected:
    /// PeekBlackboard where TickBlackboard has none.
    virtual Blackboard* PeekOtherBlackboard(Ptr<Blackboard>& keep) const {
        keep = GetBlackboard();
        return keep.Get();
    }
    /// For a user whose blackboard is that of the tree being evaluated, whenever one is.
    void ReadTickBlackboard() { m_ReadsTickBlackboard = true; }
    /// The prefix in force at the user's creation, which it keeps where its own layout wants it: a member made with
    /// it, as the user is.
    virtual const KeyPrefix& Prefix() const = 0;

private:
    static inline Context* const* s_TickContext = nullptr;

    /// In the tail of the object's base, so that what a derived class reads on every tick lies near its start.
    bool m_ReadsTickBlackboard = false;
};

class ParameterBindingBase {
public:
    /// The slot's name.
    const char* Key() const { return m_Key; }
    /// Whether the slot reads a blackboard key rather than the author's constant: known once it is prepared.
    bool IsBound() const { return m_BoundKey.has_value(); }
    /// Throws, as the first read of the author's constant does, unless the key names a slot of the parameter.
    void CheckSlot(const ParameterHolder& param) const;

protected:
    explicit ParameterBindingBase(const char* key) : m_Key(key) {}

    const OverridableEntry* RetrieveEntry(const ParameterHolder& param) const;
    Value GetConstValue(const ParameterHolder& param) const;
    void Bind(const ParameterUser& user);

    const char* m_Key;
    bool m_IsPrepared = false;
    std::optional<std::string> m_BoundKey; // as the user sees it
    BlackboardSlot m_Slot;
};

/// One parameter of an element: the author's constant, or the value under the key that its slot is bound to.
template <class T>
class ParameterBinding : public ParameterBindingBase {
public:
    /// `key` is a literal.
    ParameterBinding(const char* key) : ParameterBindingBase(key) {}

    void Prepare(const ParameterUser& instance, const T& value) {
        Bind(instance);
        m_Value = value;
    }

    /// Prepares itself from the user's parameter if need be. The result is valid until the next call.
    const T& Resolve(const ParameterUser& instance) {
        if (!m_IsPrepared || m_BoundKey) [[unlikely]] {
            if constexpr (Blackboard::IS_VALUE_READ_IN_PLACE<T>) {
                // A bound value that the tree's own blackboard holds, in place.
                if (const Blackboard* blackboard = m_IsPrepared ? instance.TickBlackboard() : nullptr) {
                    if (const T* value = blackboard->GetInPlace<T>(m_Slot)) {
                        m_Value = *value;
                        return m_Value;
                    }
                }
            }
            Refresh(instance);
        }
        return m_Value;
    }

    /// The value as an element derived from `param` would see it, before there is one.
    T Resolve(const ParameterHolder& param, const Ptr<Blackboard>& blackboard, const std::string& prefix) const {
        const OverridableEntry* entry = RetrieveEntry(param);
        return entry ? Read(blackboard, prefix + entry->m_Key) : GetConstValue(param).template As<T>();
    }

private:
    // Apart from Resolve, so that a constant costs its callers two tests.
    [[gnu::noinline]] void Refresh(const ParameterUser& instance) {
        if (!m_IsPrepared) {
            const ParameterHolder& param = instance.GetParameterHolder();
            Prepare(instance, RetrieveEntry(param) ? T() : GetConstValue(param).template As<T>());
        }
        if (m_BoundKey) {
            Ptr<Blackboard> keep;
            const Blackboard* blackboard = instance.PeekBlackboard(keep);
            m_Value = blackboard ? blackboard->Get<T>(*m_BoundKey, m_Slot) : Blackboard::Zero<T>();
        }
    }

    static T Read(const Ptr<Blackboard>& blackboard, std::string_view key) {
        return blackboard ? blackboard->Get<T>(key) : Blackboard::Zero<T>();
    }

    T m_Value = T();
};

} // namespace Nivora::VisualScripting
