/*
 * Checks two components that turn a continuous input into single calls: a scroll position into a
 * view model event, and passing time into a method call. Both tests count the calls, so one too
 * many fails just as one too few does.
 */
#include "app/binding/commands/ListenerCommands.h"
#include "app/binding/IntervalActionExecution.h"
#include "app/binding/VelkViewModel.h"
#include "engine/content/Resources.h"
#include "engine/scene/Instantiate.h"
#include "engine/ui/widgets/ScrollRect.h"
#include "framework/binding/binders/ContextBinder.h"
#include "support/engine/Frames.h"

#include <gtest/gtest.h>

namespace Velk {
namespace {

struct Feed : VelkViewModel {
    VELK_EVENT(LoadMore) { ++loads; }

    int loads = 0;
};

struct Tally : Component {
    void Add() { ++count; }

    int count = 0;
};

// Registers the type and method under the names by which the JSON action below refers to them.
VELK_REGISTER(Tally) {
    VELK_METHODS(Add);
}

TEST(ScrollRectVerticalPageBottomCommand, FiresOnceEachTimeTheListReachesItsBottom) {
    const Handle<ContextBinder> binder = SceneObject::Create()->AddComponent<ContextBinder>();
    const Handle<SceneObject> list = SceneObject::Create("List", binder->GetTransform());
    const Handle<ScrollRect> scroll = list->AddComponent<ScrollRect>();
    list->AddComponent<ScrollRectVerticalPageBottomCommand>()->SetPath("LoadMore");
    const auto feed = Make<Feed>();
    binder->SetContext(feed);
    // The first 0 fires. The second 0 and the overshoot to -0.05 still count as the same stay at
    // the bottom. Moving up to 0.2 arms the command again, so the last 0 fires too.
    for (const float position : {0.5f, 0.f, 0.f, -0.05f, 0.2f, 0.f})
        scroll->onValueChanged(Vector2(0, position));
    EXPECT_EQ(feed->loads, 2);
}

TEST(IntervalActionExecution, FiresEveryIntervalAndCountsAfreshFromAResume) {
    Resources::Add("Interval.json", R"({"Tally": {},
        "IntervalActionExecution": {"m_Interval": 2, "m_Action": [{"target": "#.:Tally", "method": "Add"}]}})");
    const Handle<SceneObject> object = Instantiate(Resources::Load<SceneObject>("Interval"));
    const auto interval = object->GetComponent<IntervalActionExecution>();
    const auto tally = object->GetComponent<Tally>();
    // Time adds up from call to call: the second check is made at 2.1 s, the third at 3.0 s.
    const auto countAt = [&](double seconds) {
        Testing::RunSeconds(seconds);
        return tally->count;
    };
    EXPECT_EQ(countAt(1.9), 0);
    EXPECT_EQ(countAt(0.2), 1);
    EXPECT_EQ(countAt(0.9), 1);
    interval->Pause();
    EXPECT_EQ(countAt(7), 1);
    // The 0.9 s gathered before the pause is dropped. Were it kept, the next call would come 1.1 s
    // from here and the check after 1.9 s would see 2.
    interval->Resume();
    EXPECT_EQ(countAt(1.9), 1);
    EXPECT_EQ(countAt(0.2), 2);
    // This ends 6.1 s after the resume, so the calls due at 4 s and 6 s have been added to the one
    // at 2 s.
    EXPECT_EQ(countAt(4), 4);
}

} // namespace
} // namespace Velk
