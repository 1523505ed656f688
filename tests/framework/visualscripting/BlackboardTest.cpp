#include "engine/math/Color.h"
#include "framework/visualscripting/BlackboardAccessor.h"

namespace Nivora::VisualScripting {
namespace {

TEST(Blackboard, AReadGoesUpTheChainUntilItFindsItsOwnType) {
    const Ptr<Blackboard> parent = Make<Blackboard>();
    const Ptr<Blackboard> child = Make<Blackboard>(parent);
    const Ptr<Asset> asset = Make<Asset>();
    parent->Set("speed", 2.5f);
    parent->Set("target", asset);
    child->Set("speed", 7);
    child->Set("target", Ptr<Asset>());

    EXPECT_EQ(child->Get<float>("speed"), 2.5f);
    EXPECT_EQ(child->Get<int>("speed"), 7);
    EXPECT_EQ(child->Get<Ptr<Object>>("target"), asset);
    EXPECT_EQ(child->Get<Color>("speed"), Color(0, 0, 0, 0));

    EXPECT_TRUE(child->Remove("speed"));
    EXPECT_TRUE(child->Contains("speed"));
    EXPECT_FALSE(child->ContainsKey("speed"));
    EXPECT_TRUE(child->GetRaw("speed").IsNone());
    EXPECT_THAT(child->GetKeys(), testing::ElementsAre("target"));
}

TEST(Blackboard, AProviderIsAskedOnEveryReadUntilItIsOverwritten) {
    const Ptr<Blackboard> blackboard = Make<Blackboard>();
    int reads = 0;
    blackboard->SetProvider<int>("count", [&] { return ++reads; });
    EXPECT_EQ(blackboard->Get<int>("count"), 1);
    EXPECT_EQ(blackboard->GetRaw("count"), Value(2));
    EXPECT_EQ(blackboard->Get<float>("count"), 0);
    blackboard->Set("count", 9);
    EXPECT_EQ(blackboard->Get<int>("count"), 9);
}

TEST(Events, EachSubscriptionIsDeliveredOnce) {
    struct Listener final : Object, IEventHandler {
        void Handle(const std::string&) override { ++Calls; }
        int Calls = 0;
    };
    const Ptr<Listener> listener = Make<Listener>();
    const Ptr<Events> events = Make<Events>();
    events->Subscribe("hit", listener);
    events->Subscribe("hit", listener);
    events->Emit("hit");
    events->Emit("miss");
    events->Unsubscribe("hit", listener);
    events->Emit("hit");
    EXPECT_EQ(listener->Calls, 3);
}

TEST(Overridable, NamesAKeyOrHoldsAConstant) {
    const Overridable<int> bound = OverridableBase::Const("level");
    EXPECT_EQ(bound.SafeValue(), 0);
    const Ptr<Context> context = Make<Context>();
    context->Blackboard->Set("level", 4);
    Context::Push(context);
    EXPECT_EQ(bound.GetValue(), 4);

    Overridable<int> constant = 3;
    constant.SetObjectValue("three");
    EXPECT_EQ(constant.GetValue(), 3);
    constant.SetObjectValue({});
    EXPECT_EQ(constant.GetValue(), 0);
}

} // namespace
} // namespace Nivora::VisualScripting
