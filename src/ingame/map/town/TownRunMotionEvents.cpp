/*
 * Three sequence events steer the run: stopping during the start plays idle, the loop hands its
 * end over to the sequence, and the run end turns a waiting loop-end request into a stop motion.
 * They share state through values stored under property ids, not through members. Each Begin looks
 * up its character and does nothing without one.
 */
#include "ingame/map/town/TownRunMotionEvents.h"

#include "actors/character/Character.h"
#include "presentation/sequences/SequencePlayer.h"

namespace Velk {

VELK_REGISTER(TownHumanRunStartExclusiveEvent) {}
VELK_REGISTER(TownHumanRunLoopExclusiveEvent) {}
VELK_REGISTER(TownHumanRunEndExclusiveEvent) {}

namespace {

/// One character's fallback to idle; it stays subscribed until the event's end takes it away.
struct IdleFallback final : Object {
    Subscription subscription;
};

constexpr int IDLE_PARAMETER = 1;
constexpr int ANY_PARAMETER = -1;

} // namespace

PropertyId TownHumanRunStartExclusiveEvent::ObjectName::OnMoveEnd() {
    static const PropertyId name("TownHumanRunStartExclusiveEvent.OnMoveEnd");
    return name;
}

void TownHumanRunStartExclusiveEvent::Begin() {
    const Handle<Character> character = GetCharacter();
    if (!character)
        return;
    const auto fallback = Make<IdleFallback>();
    fallback->subscription = character->onMoveEnd.Subscribe(character, [character] {
        if (const Ptr<SequencePlayer>& player = character->GetSequencePlayer())
            player->Play(MotionKey::Idle, IDLE_PARAMETER, 0, 0);
    });
    SetValue(ObjectName::OnMoveEnd(), fallback);
}

void TownHumanRunStartExclusiveEvent::End() {
    Ptr<IdleFallback> fallback;
    // Abort comes here too, and Begin may have stored nothing, so a missing fallback is an
    // ordinary case.
    if (!GetCharacter() || !TryResolve(ObjectName::OnMoveEnd(), fallback) || !fallback)
        return;
    fallback->subscription.Dispose();
    RemoveValue(ObjectName::OnMoveEnd());
}

void TownHumanRunLoopExclusiveEvent::Begin() {
    if (const Handle<Character> character = GetCharacter(); character && character->GetSequencePlayer())
        character->GetSequencePlayer()->SetLoopEndControlBySequence(true);
}

void TownHumanRunLoopExclusiveEvent::Abort() {
    // A request left behind by an aborted loop would make the next run-end event play a stop
    // nobody asked for.
    RemoveValue(SequenceObjectName::RequestLoopEnd());
}

void TownHumanRunEndExclusiveEvent::Begin() {
    Ptr<Object> request;
    if (!TryResolve(SequenceObjectName::RequestLoopEnd(), request) || !request)
        return;
    const Handle<Character> character = GetCharacter();
    if (!character)
        return;
    character->PlayAnimation(GetMotionKey(), ANY_PARAMETER, 0, /*immediate=*/false, 0, nullptr, nullptr);
    // The request is used up here, so the next foot of the loop does not start a second stop.
    RemoveValue(SequenceObjectName::RequestLoopEnd());
}

} // namespace Velk
