/*
 * Begins and ends sink events directly on one character, without playing a sequence, and reads the
 * result from its offset module. The fixture gives the character two node arrangements and
 * registers it as the sequence's character object; Begin and End then pass the player's containers
 * to the event.
 */
#include "combat/boss/BossSequenceEvents.h"

#include "actors/character/Character.h"
#include "actors/character/NodeSettingModule.h"
#include "actors/character/OptionalModule.h"
#include "actors/movement/ObjectOffsetModule.h"
#include "presentation/sequences/SequencePlayer.h"
#include "support/engine/Frames.h"

#include <gtest/gtest.h>

namespace Velk {
namespace {

struct OrkBreak : testing::Test {
    void SetUp() override {
        ork = SceneObject::Create("Ork")->AddComponent<Character>();
        ork->InitFields();
        const Ptr<NodeSettingModule>& nodes = ork->Optional().NodeSettingModule.Attach(Make<NodeSettingModule>());
        // Two arrangements with index 1 in force: an event for index 0 does not match, one for
        // index 1 does.
        nodes->Initialize(ork->GetTransform(), {Make<ChangeNodeSetting>(), Make<ChangeNodeSetting>()}, 1);
        offset = ork->Optional().ObjectOffsetModule.Attach(Make<ObjectOffsetModule>());
        sequence = ork->GetSequencePlayer();
        sequence->Initialize(ork);
        // An event is handed containers and no character, so the ork has to be registered in them
        // before an event begins.
        sequence->SetObject(SequenceObjectName::Character(), Value(ork));
    }

    Ptr<BossOrkBreakExclusiveEvent> Event(int32_t nodeSetting, bool forceReset) const {
        const auto event = Make<BossOrkBreakExclusiveEvent>();
        event->SetTargetNodeSettingIndex(nodeSetting);
        event->SetYAxisValue({0, -2, {}});
        event->SetForceReset(forceReset);
        event->SetBeginTime(0);
        event->SetEndTime(1);
        return event;
    }
    void Begin(SequenceEvent& event) const { event.Begin(sequence->ObjectContainer(), sequence->ModuleContainer(), 0); }
    void End(SequenceEvent& event) const { event.End(sequence->ObjectContainer(), sequence->ModuleContainer()); }

    Handle<Character> ork;
    Ptr<ObjectOffsetModule> offset;
    Ptr<SequencePlayer> sequence;
};

TEST_F(OrkBreak, SinksOnlyInItsNodeArrangementAndAnyBreakEndsARunningSink) {
    const Ptr<BossOrkBreakExclusiveEvent> other = Event(0, false);
    Begin(*other);
    EXPECT_FALSE(offset->IsCurrentAnimationOffset()) << "another arrangement is in force";

    const Ptr<BossOrkBreakExclusiveEvent> sink = Event(1, false);
    Begin(*sink);
    EXPECT_TRUE(offset->IsCurrentAnimationOffset());
    // other never started a sink of its own, yet its end stops the one that sink began.
    End(*other);
    EXPECT_FALSE(offset->IsCurrentAnimationOffset()) << "the end does not look at the arrangement";
}

} // namespace
} // namespace Velk
