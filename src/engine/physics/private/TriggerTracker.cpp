#include "engine/physics/private/TriggerTracker.h"

#include "engine/physics/Physics.h"
#include "engine/scene/Notify.h"

#include <algorithm>

namespace Engine {

using namespace Geometry;

namespace {

/// The capsule that stands in for a convex shape on its way: for a box, the largest sphere inside.
Capsule SweptForm(const Convex& shape) {
    if (const auto* box = std::get_if<Box>(&shape)) {
        return {box->Pose().getOrigin(), box->Pose().getOrigin(), box->HalfSize()[box->HalfSize().minAxis()]};
    }
    return std::get<Capsule>(shape);
}

/// Whether the mover ran into the other during this step. Leaving something that it began in does not count.
bool PassedThrough(const CollisionProxy& mover, const CollisionProxy& other) {
    if (!mover.isCarried || !mover.volume.AsConvex()) {
        return false;
    }
    const btVector3 travel = mover.travel - other.travel;
    if (travel.fuzzyZero()) {
        return false;
    }
    const Capsule start = SweptForm(*mover.volume.AsConvex()).Moved(-travel);
    const auto impact = other.volume.Cast(start, travel.normalized(), travel.length());
    return impact && impact->distance > 0;
}

} // namespace

void TriggerTracker::Clear() {
    m_Previous.clear();
    m_Current.clear();
    m_Unsorted.clear();
    m_Order.clear();
    m_IsAnySettled = false;
    m_IsAnyRemembered = false;
}

bool TriggerTracker::IsSettled(const CollisionProxy& proxy) const {
    return m_IsAnySettled && proxy.changedAt <= m_SettledUpTo && !proxy.isCarried &&
           proxy.wasTrigger == proxy.isTrigger;
}

void TriggerTracker::Step(const CollisionWorld& world) {
    std::swap(m_Previous, m_Current);
    Collect(world);
    MatchWithPrevious();
    RememberTriggers(world);

    for (const Contact& contact : m_Previous) {
        if (!contact.isInOther) {
            Deliver(contact, &ITriggerListener::WhenTriggerExited);
        }
    }
    for (const Contact& contact : m_Current) {
        Deliver(contact,
                contact.isInOther ? &ITriggerListener::WhenTriggerStayed : &ITriggerListener::WhenTriggerEntered);
    }
}

void TriggerTracker::MatchWithPrevious() {
    auto previous = m_Previous.begin();
    for (Contact& contact : m_Current) {
        contact.isInOther = false;
        while (previous != m_Previous.end() && previous->Key() < contact.Key()) {
            previous++->isInOther = false;
        }
        if (previous != m_Previous.end() && previous->Key() == contact.Key()) {
            previous++->isInOther = contact.isInOther = true;
        }
    }
    for (; previous != m_Previous.end(); ++previous) {
        previous->isInOther = false;
    }
}

void TriggerTracker::Collect(const CollisionWorld& world) {
    m_Unsorted.clear();
    // Every pair has a trigger on one side: without one, only the last step's settled pairs could be left, and none of
    // those is, since each held a trigger that has left or stopped being one.
    if (m_IsSkipping && !world.HoldsTriggers()) {
        CarryOverSettled();
        SortCurrent();
        return;
    }
    // One pass over the proxies finds those that look for partners, and whether a trigger is settled: a crowd's
    // proxies would not stay in the nearest cache from one pass to a second.
    m_SeekingAll.clear();
    m_SeekingSettled.clear();
    bool isAnyTriggerSettled = false;
    for (const CollisionProxy* proxy : world.Proxies()) {
        if (!proxy->leaf || proxy->isQueryOnly) {
            continue;
        }
        if (IsSettled(*proxy)) {
            isAnyTriggerSettled |= proxy->isTrigger;
        } else {
            (proxy->isTrigger || proxy->isCarried ? m_SeekingAll : m_SeekingSettled).push_back(proxy);
        }
    }
    // The order of the finds carries no meaning: the contacts are sorted.
    for (const CollisionProxy* proxy : m_SeekingAll) {
        CollectAround(world, *proxy, Partners::All);
    }
    if (isAnyTriggerSettled) {
        // A settled trigger looks for nothing, so what has moved into it or out of it must.
        for (const CollisionProxy* proxy : m_SeekingSettled) {
            CollectAround(world, *proxy, Partners::SettledTriggers);
        }
    }
    CarryOverSettled();
    SortCurrent();
}

void TriggerTracker::CarryOverSettled() {
    const auto isSettled = [this](const Party& party) { return party.IsPresent() && IsSettled(*party.proxy); };
    for (const Contact& contact : m_Previous) {
        if (isSettled(contact.older) && isSettled(contact.newer)) {
            m_Unsorted.push_back(contact);
        }
    }
}

void TriggerTracker::RememberTriggers(const CollisionWorld& world) {
    // A collider enters the world remembered as what it is, so that only a change of kind since the last walk leaves
    // one to write. Written only where it changed, so that a resting crowd's proxies stay clean.
    if (!m_IsSkipping || !m_IsAnyRemembered || world.TriggerChanges() != m_TriggersRememberedAt) {
        for (CollisionProxy* proxy : world.Proxies()) {
            if (proxy->wasTrigger != proxy->isTrigger) {
                proxy->wasTrigger = proxy->isTrigger;
            }
        }
        m_TriggersRememberedAt = world.TriggerChanges();
        m_IsAnyRemembered = true;
    }
    m_SettledUpTo = world.Changes();
    m_IsAnySettled = true;
}

void TriggerTracker::SortCurrent() {
    m_Order.clear();
    for (std::uint32_t index = 0; index < m_Unsorted.size(); ++index) {
        m_Order.emplace_back(m_Unsorted[index].Key(), index);
    }
    std::ranges::sort(m_Order);
    m_Current.clear();
    for (std::size_t at = 0; at < m_Order.size(); ++at) {
        if (at == 0 || m_Order[at].first != m_Order[at - 1].first) {
            m_Current.push_back(std::move(m_Unsorted[m_Order[at].second]));
        }
    }
    m_Unsorted.clear();
}

void TriggerTracker::CollectAround(const CollisionWorld& world, const CollisionProxy& proxy, Partners partners) {
    const int layer = proxy.Layer();
    const Aabb& bounds = proxy.volume.Bounds();
    world.VisitRegion(
        proxy.isCarried ? bounds.Swept(-proxy.travel) : bounds,
        [&](const CollisionProxy& other) {
            if (other.isQueryOnly) {
                return;
            }
            const bool isOtherSettled = IsSettled(other);
            if (partners == Partners::SettledTriggers && !(isOtherSettled && other.isTrigger)) {
                return;
            }
            const bool isFoundFromOtherSide =
                other.isTrigger && !isOtherSettled && !proxy.isCarried && other.serial < proxy.serial;
            if (isFoundFromOtherSide || !(proxy.isTrigger || other.isTrigger)) {
                return;
            }
            if (proxy.collider.GetSceneObject() == other.collider.GetSceneObject() ||
                !Meet(proxy.collider, layer, other.collider, other.Layer())) {
                return;
            }
            ++m_PairsTested;
            if (!proxy.volume.Overlaps(other.volume) && !PassedThrough(proxy, other)) {
                return;
            }

            const Party self{&proxy.collider, &proxy, proxy.serial};
            const Party partner{&other.collider, &other, other.serial};
            m_Unsorted.push_back(self.serial < partner.serial ? Contact{self, partner} : Contact{partner, self});
        },
        MeetingLayers(proxy.collider, layer));
}

void TriggerTracker::Deliver(const Contact& contact, Notice notice) {
    const auto tell = [notice](const Party& listening, const Party& other) {
        if (!listening.IsPresent() || !other.IsPresent()) {
            return;
        }
        NotifyComponents<ITriggerListener>(listening.collider->GetSceneObject(),
                                           [&](ITriggerListener& listener, Component&) {
                                               if (other.collider) {
                                                   (listener.*notice)(other.collider);
                                               }
                                           });
    };
    tell(contact.older, contact.newer);
    tell(contact.newer, contact.older);
}

} // namespace Engine
