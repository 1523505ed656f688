#pragma once

#include "engine/core/Action.h"

namespace Velk {

/// Reacts to one kind of a subject's notifications.
template <class TObject, class TNotify>
class ObserverBase : public Object {
public:
    ObserverBase(Action<TObject> notifyAction, TNotify notifyType)
        : m_NotifyAction(std::move(notifyAction)), m_NotifyType(notifyType) {}

    virtual void OnNotify(const TObject& parameter, TNotify type) {
        if (type == m_NotifyType)
            m_NotifyAction(parameter);
    }

private:
    Action<TObject> m_NotifyAction;
    TNotify m_NotifyType;
};

/// Notifies its observers in the order added. One that was added twice is notified twice.
template <class TObserver, class TObject, class TNotify>
class SubjectBase {
public:
    void AddObserver(Ptr<TObserver> observer) { m_ObserverList.push_back(std::move(observer)); }

    void RemoveObserver(const Ptr<TObserver>& observer) {
        const auto found = std::find(m_ObserverList.begin(), m_ObserverList.end(), observer);
        if (found != m_ObserverList.end())
            m_ObserverList.erase(found);
    }

    void Notify(const TObject& parameter, TNotify type) const {
        // Over a copy, as observers may come and go meanwhile; the copy keeps its room for the next notice.
        std::vector<Ptr<TObserver>> observers = std::move(m_Notifying);
        observers.assign(m_ObserverList.begin(), m_ObserverList.end());
        for (const Ptr<TObserver>& observer : observers)
            observer->OnNotify(parameter, type);
        observers.clear();
        m_Notifying = std::move(observers);
    }

private:
    std::vector<Ptr<TObserver>> m_ObserverList;
    mutable std::vector<Ptr<TObserver>> m_Notifying;
};

} // namespace Velk
