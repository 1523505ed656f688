#include "engine/core/Action.h"

#include "engine/core/Recycled.h"

namespace Engine {

using Detail::Callback;

namespace {

/// What a scoped subscription's callbacks name as their token. Objects subscribe as they are made and let go as they
/// go, so its memory is used again.
struct SubscriptionToken final : Object, Recycled {};

} // namespace

std::size_t ActionBase::Count() const {
    return static_cast<std::size_t>(std::ranges::count_if(Callbacks(), &Callback::IsLive));
}

void ActionBase::Clear() {
    *this = ActionBase();
}

void ActionBase::RemoveAll(Detail::CallbackOwner owner) {
    const Object* object = owner.Reference.Get();
    if (!object) {
        return;
    }
    // A single callback is dropped in place: no list is made only to be erased from.
    if (!m_List) {
        if (!m_Single.IsEmpty() && m_Single.Owner() == object) {
            m_Single = Callback();
        }
        return;
    }
    if (!Callbacks().empty()) {
        std::erase_if(Edit(), [object](const Callback& callback) { return callback.Owner() == object; });
    }
}

std::span<const Callback> ActionBase::Callbacks() const {
    if (m_List) {
        return m_List.Get()->Callbacks;
    }
    return {&m_Single, m_Single.IsEmpty() ? 0u : 1u};
}

void ActionBase::Append(const ActionBase& other) {
    // Most often a single callback made for the call: it is taken as it stands, without a copy of the Action.
    if (&other != this && other.IsSingle()) {
        if (!other.m_Single.IsEmpty()) {
            Push(other.m_Single);
        }
        return;
    }
    const ActionBase source = other; // it may be this Action
    for (const Callback& callback : source.Callbacks()) {
        Push(callback);
    }
}

Subscription ActionBase::AppendScoped(const ActionBase& other) {
    Subscription subscription;
    subscription.m_Token = Make<SubscriptionToken>();
    if (&other != this && other.IsSingle()) {
        if (!other.m_Single.IsEmpty()) {
            Callback callback = other.m_Single;
            callback.SetToken(*subscription.m_Token);
            Push(std::move(callback));
        }
        return subscription;
    }
    const ActionBase source = other;
    for (Callback callback : source.Callbacks()) {
        callback.SetToken(*subscription.m_Token);
        Push(std::move(callback));
    }
    return subscription;
}

void ActionBase::Erase(const ActionBase& other) {
    const ActionBase source = other;
    for (const Callback& callback : source.Callbacks()) {
        const std::span<const Callback> all = Callbacks();
        const auto found = std::find_if(all.rbegin(), all.rend(),
                                        [&](const Callback& each) { return each.IsLive() && each == callback; });
        if (found == all.rend()) {
            continue;
        }
        if (m_List) {
            const auto index = all.rend() - found - 1;
            CallbackList& list = Edit();
            list.erase(list.begin() + index);
        } else {
            Clear();
        }
    }
}

bool ActionBase::Equals(const ActionBase& other) const {
    return std::ranges::equal(Callbacks(), other.Callbacks());
}

bool ActionBase::ContainsAll(const ActionBase& other) const {
    const auto isHere = [this](const Callback& wanted) {
        return std::ranges::any_of(Callbacks(), [&](const Callback& each) { return each.IsLive() && each == wanted; });
    };
    return other && std::ranges::all_of(other.Callbacks(), isHere);
}

void ActionBase::Push(Callback callback) {
    if (!m_List && !m_Single.IsLive()) {
        m_Single = std::move(callback);
        return;
    }
    CallbackList& list = Edit();
    if (list.size() == list.capacity()) {
        std::erase_if(list, [](const Callback& each) { return !each.IsLive(); });
    }
    list.push_back(std::move(callback));
}

ActionBase::CallbackList& ActionBase::Edit() {
    if (!m_List || m_List->ReferenceCount() > 1) {
        const Ptr<List> own = Make<List>();
        // A second callback usually follows the first, and a few more: room for them from the start.
        constexpr std::size_t USUAL_COUNT = 4;
        const std::span<const Callback> present = Callbacks();
        own->Callbacks.reserve(std::max(USUAL_COUNT, present.size() + 1));
        own->Callbacks.assign(present.begin(), present.end());
        m_List = own;
        m_Single = Callback();
    }
    return m_List->Callbacks;
}

} // namespace Engine
