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
        return {box->pose.getOrigin(), box->pose.getOrigin(), box->halfSize[box->halfSize.minAxis()]};
    }
    return std::get<Capsule>(shape);
}

/// Whether the mover ran into the other during this step. Leaving something that it began in does not count.
bool PassedThrough(const CollisionProxy& mover, const CollisionProxy& other) {
    const btVector3 travel = mover.travel - other.travel;
    if (mover.travel.isZero() || travel.fuzzyZero() || !mover.volume.AsConvex()) {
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
}

void TriggerTracker::Step(const CollisionWorld& world) {
    std::swap(m_Previous, m_Current);
    Collect(world);

    const auto isAmong = [](const std::vector<Contact>& contacts, const Contact& contact) {
        return std::ranges::binary_search(contacts, contact.Key(), {}, &Contact::Key);
    };
    for (const Contact& contact : m_Previous) {
        if (!isAmong(m_Current, contact)) {
            Deliver(contact, &ITriggerListener::WhenTriggerExited);
        }
    }
    for (const Contact& contact : m_Current) {
        Deliver(contact, isAmong(m_Previous, contact) ? &ITriggerListener::WhenTriggerStayed
                                                      : &ITriggerListener::WhenTriggerEntered);
    }
}

void TriggerTracker::Collect(const CollisionWorld& world) {
    m_Current.clear();
    for (const CollisionProxy* proxy : world.Proxies()) {
        if (proxy->leaf && (proxy->collider.IsTrigger() || !proxy->travel.isZero())) {
            CollectAround(world, *proxy);
        }
    }
    std::ranges::sort(m_Current, {}, &Contact::Key);
    const auto repeats = std::ranges::unique(m_Current, {}, &Contact::Key);
    m_Current.erase(repeats.begin(), repeats.end());
}

void TriggerTracker::CollectAround(const CollisionWorld& world, const CollisionProxy& proxy) {
    const int layer = proxy.Layer();
    const std::uint32_t partners = Physics::CollidingLayers(layer);
    world.VisitRegion(
        proxy.volume.Bounds().Swept(-proxy.travel),
        [&](const CollisionProxy& other) {
            const bool isFoundFromOtherSide =
                other.collider.IsTrigger() && proxy.travel.isZero() && other.serial < proxy.serial;
            if (isFoundFromOtherSide || !(proxy.collider.IsTrigger() || other.collider.IsTrigger())) {
                return;
            }
            if (proxy.collider.GetSceneObject() == other.collider.GetSceneObject() ||
                !Physics::LayersCollide(layer, other.Layer())) {
                return;
            }
            if (!proxy.volume.Overlaps(other.volume) && !PassedThrough(proxy, other)) {
                return;
            }

            const Party self{&proxy.collider, &proxy, proxy.serial};
            const Party partner{&other.collider, &other, other.serial};
            m_Current.push_back(self.serial < partner.serial ? Contact{self, partner} : Contact{partner, self});
        },
        partners);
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
