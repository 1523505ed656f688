/*
 * Sweeps a character's capsule along its intended move and settles the overlap with the characters
 * it meets. Pushback either shares an overlap between the two, moving the other through its
 * controller, or shifts only the mover, and returns the corrected move for the caller to apply.
 * DetectContactToCharacter uses the same sweep but only reports. The hit buffer and the list of
 * marked capsules are static and shared by all capsules, so passes have to run one after another
 * on one thread.
 */
#include "actors/movement/Pushback.h"

#include "actors/character/Character.h"
#include "actors/movement/CharacterPhysics.h"
#include "engine/physics/CharacterController.h"

namespace Velk {

namespace {

// The caster's own capsule can take one of these places.
constexpr std::size_t HIT_BUFFER_SIZE = 6;

// Holds the hits of the latest cast by any capsule; read them before another one runs.
std::array<RaycastHit, HIT_BUFFER_SIZE>& SharedHits() {
    static std::array<RaycastHit, HIT_BUFFER_SIZE> hits;
    return hits;
}

// The capsules whose mark has to be cleared when the pass ends. The list keeps its memory between
// passes.
std::vector<CharacterPushbackCollider*>& MarkedThisPass() {
    static std::vector<CharacterPushbackCollider*> marked = [] {
        std::vector<CharacterPushbackCollider*> list;
        list.reserve(HIT_BUFFER_SIZE);
        return list;
    }();
    return marked;
}

// Clears only the components that are NaN: (NaN, 0, 2) becomes (0, 0, 2).
Vector3 NoNaN(Vector3 v) {
    for (float* c : {&v.x, &v.y, &v.z})
        if (std::isnan(*c))
            *c = 0;
    return v;
}

} // namespace

CharacterPushbackCollider::CharacterPushbackCollider(Handle<CapsuleCollider> capsule, int layerMask,
                                                     CharacterGroup group)
    : MyGroup(group), m_Capsule(std::move(capsule)), m_Layer(layerMask) {
    // Other characters' casts alone find it: it lies in its own controller and meets others all the time, and no
    // trigger needs to hear of that.
    m_Capsule->SetQueryOnly(true);
    const float radius = m_Capsule->Radius();
    const float height = m_Capsule->Height();
    // Never less than the radius, since a capsule cannot be shorter than its two caps: height 0.6
    // with radius 0.5 gives 0.5, height 2 gives 1.
    const float half = height > radius * 2 ? height / 2 : radius;
    const Vector3 offset = CalcCapsuleOffset(m_Capsule->Direction(), half);
    m_CapsuleTop = m_Capsule->Center() + offset;
    m_CapsuleBottom = m_Capsule->Center() - offset;
}

Vector3 CharacterPushbackCollider::CalcCapsuleOffset(CapsuleAxis direction, float halfSize) {
    switch (direction) {
    case CapsuleAxis::X:
        return {halfSize, 0, 0};
    case CapsuleAxis::Z:
        return {0, 0, halfSize};
    default:
        return {0, halfSize, 0};
    }
}

Vector3 CharacterPushbackCollider::WorldCenter() const {
    const Handle<Transform> transform = m_Capsule->GetTransform();
    return transform->Position() + m_Capsule->Center();
}

int CharacterPushbackCollider::Cast(const Vector3& displacement) {
    const Handle<Transform> transform = m_Capsule->GetTransform();
    const Vector3 position = transform->Position();
    const Quaternion rotation = transform->Rotation();
    const float length = displacement.Magnitude();
    // Written this way round so that a NaN length is turned away along with zero, before the
    // division below.
    if (!(length > 0))
        return 0;
    const CapsuleShape shape{position + rotation * m_CapsuleTop, position + rotation * m_CapsuleBottom,
                             m_Capsule->Radius()};
    return Engine::Physics::CapsuleCast(shape, displacement / length, SharedHits(), length,
                                        {.layerMask = m_Layer, .hitTriggers = true});
}

// Controllers are passed over so that a character is met through its other colliders and not
// through its controller as well. A collider that belongs to no character gives null.
Handle<Character> CharacterPushbackCollider::CharacterOf(const Handle<Collider>& collider) {
    if (!collider || collider.Is<Engine::CharacterController>())
        return nullptr;
    return collider->GetComponentInParent<Character>();
}

// The shift that frees this capsule from the other collider once it stands at the end of the
// displacement; zero when they do not overlap there.
Vector3 CharacterPushbackCollider::Separation(const Vector3& displacement, const Handle<Collider>& other) const {
    const Handle<Transform> transform = m_Capsule->GetTransform();
    const auto penetration = Engine::Physics::ComputePenetration(
        {m_Capsule, transform->Position() + displacement, Quaternion::Identity()},
        {other, other->GetTransform()->Position(), other->GetTransform()->Rotation()});
    return penetration ? penetration->direction * penetration->distance : Vector3();
}

Vector3 CharacterPushbackCollider::Pushback(const Vector3& displacement) {
    Vector3 d = displacement;
    const float length = d.Magnitude();
    const int count = Cast(d);
    Vector3 sum;
    int n = 0;
    std::vector<CharacterPushbackCollider*>& marked = MarkedThisPass();
    for (int i = 0; i < count; ++i) {
        const RaycastHit& hit = SharedHits()[static_cast<std::size_t>(i)];
        const Handle<Character> other = CharacterOf(hit.collider);
        if (!other)
            continue;
        const Ptr<CharacterPushbackCollider>& otherCapsule = other->Physics()->PushbackCollider;
        if (!otherCapsule || otherCapsule.Get() == this)
            continue;
        const CharacterGroup otherGroup = otherCapsule->MyGroup;
        // DontPushOpponent holds only between two different groups of which neither is Npc.
        const bool mayPush = EnablePush && (otherGroup == CharacterGroup::Npc || otherGroup == MyGroup ||
                                            MyGroup == CharacterGroup::Npc || !DontPushOpponent);
        const bool typeAllows = PushBackType != Velk::PushBackType::NotBePush ||
                                otherCapsule->PushBackType == Velk::PushBackType::NotBePush;
        if (mayPush && typeAllows && other->Physics()->enableReceivePushback) {
            // Several colliders of one character lead to the same capsule. The mark lets only the
            // first of them count, or the character would be pushed, averaged and reported more
            // than once.
            if (otherCapsule->m_IsPushbackApplied)
                continue;
            otherCapsule->m_IsPushbackApplied = true;
            marked.push_back(otherCapsule.Get());
            // The part of the overlap that the other is moved by; the rest comes off this move.
            // For a move of 1 that hits at 0.6 with a share of 0.25, the overlap is 0.4: the other
            // moves 0.1 and this move loses 0.3.
            const float share =
                DontRecievePush ? 0
                : otherCapsule->PushBackType == Velk::PushBackType::NotBePush || otherCapsule->DontRecievePush
                    ? 1
                    : PushRate;
            Vector3 overlap;
            // Both ways the overlap points from this character toward the other. A hit at distance
            // 0 means that the two overlapped at the start, where there is no travelled distance
            // to measure from, so the penetration is used, with its sign turned.
            if (hit.distance != 0)
                overlap = Vector3(-hit.normal.x, 0, -hit.normal.z).Normalized() * (length - hit.distance);
            else
                overlap = -Separation(d, hit.collider);
            sum += (1 - share) * overlap;
            ++n;
            // NaN compares unequal to zero, so without the filter it would pass the test below and
            // reach the controller.
            const Vector3 push = NoNaN(share * overlap);
            if (PushRate > 0 && push != Vector3())
                if (const auto controller = other->GetCharacterController())
                    controller->Move(push);
        } else if (!DisableResolvePenetration) {
            // The other stays put and this character steps out instead. The shift goes into the
            // move at once, so later separations start from the shifted end.
            d += Separation(d, hit.collider);
        }
        onContactCharacter.Invoke(other);
    }
    // A mark left standing would make later passes skip that character.
    for (CharacterPushbackCollider* capsule : marked)
        capsule->m_IsPushbackApplied = false;
    marked.clear();
    // The set-backs are averaged, not added: 0.3 and 0.1 in the same direction shorten the move by
    // 0.2. With no shared overlap there is nothing to divide by.
    if (n >= 1)
        d -= sum / static_cast<float>(n);
    return d;
}

// Unlike Pushback it keeps no marks, so a character hit on two colliders is reported twice, and
// one without a pushback capsule is reported too.
void CharacterPushbackCollider::DetectContactToCharacter(const Vector3& displacement,
                                                         const Action<Handle<Character>>& callback) {
    const int count = Cast(displacement);
    for (int i = 0; i < count; ++i) {
        // The cast starts inside the caster's own capsule, which it finds too.
        const Handle<Character> other = CharacterOf(SharedHits()[static_cast<std::size_t>(i)].collider);
        if (other && other->Physics()->PushbackCollider.Get() != this)
            callback.Invoke(other);
    }
}

// Copies only the shape; the layer mask, the query-only setting and the enabled state stay behind.
void CharacterPushbackCollider::CopyColliderParameter(CapsuleCollider& other) const {
    other.SetCenter(m_Capsule->Center());
    other.SetRadius(m_Capsule->Radius());
    other.SetHeight(m_Capsule->Height());
    other.SetDirection(m_Capsule->Direction());
}

// This capsule's own Cast does not depend on the switch: it reads only the shape and the
// transform.
void CharacterPushbackCollider::SetEnableCapsuleCollider(bool enable) {
    if (m_Capsule)
        m_Capsule->SetEnabled(enable);
}

} // namespace Velk
