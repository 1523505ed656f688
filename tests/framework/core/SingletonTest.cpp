/*
 * Follows who is registered as the shared instance when components and their hosts come and go.
 * The singleton test writes each callback into one journal string that outlives the components, so
 * the order can be compared at the end.
 */
#include "framework/core/Singleton.h"
#include "engine/scene/Transform.h"
#include "framework/core/ServiceLocator.h"
#include "support/engine/Frames.h"

namespace Nivora {

namespace {

struct Manager : Singleton<Manager> {
    explicit Manager(std::string* journal) : calls(journal) {}
    void Init() override { *calls += "init "; }
    // A duplicate still finds the first instance registered and writes other. The registered one
    // writes release, since its registration is already cleared when this runs.
    void OnRelease() override { *calls += IsValid() ? "other " : "release "; }
    std::string* calls;
};

TEST(Singleton, OnlyTheFirstInstanceRegistersUntilItGoes) {
    std::string calls;
    const auto host = SceneObject::Create();
    const auto first = host->AddComponent<Manager>(&calls);
    DestroyImmediately(host->AddComponent<Manager>(&calls));
    EXPECT_EQ(Manager::I(), first);
    Manager::Release();
    EXPECT_FALSE(Manager::IsValid());
    Testing::RunFrames();
    DestroyImmediately(host->AddComponent<Manager>(&calls));
    EXPECT_FALSE(first || Manager::I());
    EXPECT_EQ(calls, "init other release init release ");
}

struct Service : Component {};

TEST(ServiceLocator, AProvidedServiceIsUnboundWithItsHostUnlessReplaced) {
    const auto old = SceneObject::Create()->AddComponent<Service>();
    const auto current = SceneObject::Create()->AddComponent<Service>();
    const auto host = SceneObject::Create();
    ServiceLocator<Service>::Provide(old);
    // The binding ends with the host given here. The object that carries current is never
    // destroyed in this test, yet the last check finds no service.
    ServiceLocator<Service>::Provide(current, host->GetTransform());
    DestroyImmediately(old->GetSceneObject());
    EXPECT_TRUE(current == ServiceLocator<Service>::Instance());
    DestroyImmediately(host);
    EXPECT_FALSE(ServiceLocator<Service>::Instance());
}

} // namespace

} // namespace Nivora
