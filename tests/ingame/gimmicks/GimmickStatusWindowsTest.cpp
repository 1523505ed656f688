/*
 * Checks the status windows that a controller keeps for defended objects. The fixture makes
 * holders with a chosen rank, position and hit points, and Pass hands the whole list to the
 * controller with a fixed camera. A window is created in one pass and shown in the next, so tests
 * of shown windows call Pass twice. Clearing, disabling or losing a holder takes windows away in
 * different ways, and the last test separates parking from destruction.
 */
#include "ingame/gimmicks/hud/GimmickStatusWindows.h"
#include "actors/character/Character.h"
#include "actors/character/CharacterObjectParameter.h"
#include "combat/status/CharacterStatus.h"
#include "data/gimmicks/GimmickModel.h"
#include "engine/content/Resources.h"
#include "engine/scene/Instantiate.h"
#include "engine/scene/SceneObject.h"
#include "ingame/gimmicks/defense/StatusHolderGimmickSetting.h"
#include "support/engine/Frames.h"

namespace Velk {
namespace {

using namespace Testing;

// A round maximum makes the rates easy to read: 300 hit points are 30 percent.
constexpr int HP_MAX = 1000;

Ptr<CharacterStatus> Status(int hp) {
    const auto status = Make<CharacterStatus>(HP_MAX, 100, 100, 10, ElementalType::None, 100, 10, 0, 0, 0, 0, 0, 0, 0,
                                              0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0);
    status->SetHp(hp);
    return status;
}

/// Defended objects ranked as the gimmick controller ranks them, seen by a camera at z -10 looking along +z.
struct GimmickStatusWindowsTest : testing::Test {
    GimmickStatusWindowsTest() {
        Resources::Add("Holder.json", R"({"StatusHolderGimmickSetting": {"m_Chara": "#Crystal"},
                                          "/Crystal": {"Character": {}}})");
        Resources::Add("GimmickWindow.json", R"({"UIGimmickStatusWindow": {}})");
        controller->Initialize(Resources::Load<SceneObject>("GimmickWindow"), root->GetTransform());
        // The tests that call Clear enable the controller again afterwards, before their next
        // pass.
        controller->SetEnable(true);
    }

    Handle<StatusHolderGimmickSetting> Holder(int32_t rank, Vector3 position, int hp = HP_MAX) {
        const Handle<SceneObject> copy = Instantiate(Resources::Load<SceneObject>("Holder"));
        const Handle<StatusHolderGimmickSetting> setting = copy->GetComponent<StatusHolderGimmickSetting>();
        const auto model = Make<GimmickModel>();
        // Ids count up from 1 with the list, so they are distinct among the holders present and
        // start over once a test clears it.
        model->GimmickId = holders.size() + 1;
        model->GimmickType = GimmickType::StatusHolderObject;
        setting->SetGimmickModel(model);
        const Handle<Character> character = setting->Chara();
        character->InitFields();
        const auto parameter = Make<CharacterObjectParameter>();
        // The rank decides whether a holder may have a window at all: 0 means none.
        parameter->NoInArea = rank;
        character->SetParameter(Status(hp), parameter, nullptr);
        // Moves the character and not the setting's own object.
        character->GetTransform()->SetPosition(position);
        holders.push_back(setting);
        return setting;
    }

    // Runs no frame, so whatever the tests see after it was done inside the call.
    void Pass() { controller->UpdateWindows(holders, Vector3::Forward(), {0, 0, -10}); }

    // A window counts only with an owner and an active object, which leaves out windows just made
    // and parked ones.
    std::size_t ShownCount() const {
        return static_cast<std::size_t>(std::ranges::count_if(controller->Windows(), [](const auto& window) {
            return window->Owner() && window->GetSceneObject()->IsActiveSelf();
        }));
    }

    Handle<SceneObject> root = SceneObject::Create("Windows");
    Ptr<GimmickStatusWindowController> controller = Make<GimmickStatusWindowController>();
    std::vector<Handle<StatusHolderGimmickSetting>> holders;
};

TEST_F(GimmickStatusWindowsTest, AWindowMadeInAPassShowsItsHolderFromTheNextPass) {
    Holder(1, {0, 0, 5});
    Holder(2, {3, 0, 5});
    Holder(3, {-3, 0, 5});
    Pass();
    EXPECT_EQ(controller->Windows().size(), 3u);
    EXPECT_EQ(ShownCount(), 0u);
    Pass();
    EXPECT_EQ(controller->Windows().size(), 3u) << "the windows are reused";
    EXPECT_EQ(ShownCount(), 3u);
    // Three siblings have the indices 0 to 2, so the first holder's window comes last among them
    // and is drawn on top.
    EXPECT_EQ(controller->Windows()[0]->GetTransform()->SiblingIndex(), 2)
        << "an earlier holder's window is drawn above the later ones";
    // The list now has four entries for three holders, and the window is looked up by holder, so
    // no fourth one is made.
    holders.push_back(holders[0]);
    Pass();
    EXPECT_EQ(controller->Windows().size(), 3u) << "a holder listed twice keeps one window";
}

TEST_F(GimmickStatusWindowsTest, OnlyRankedHoldersInFrontOfTheCameraOrLevelWithItGetAWindow) {
    const struct {
        int32_t rank;
        Vector3 position;
        bool shown;
    } cases[] = {
        {1, {0, 0, 5}, true},
        {0, {0, 0, 5}, false},
        {1, {0, 0, -11}, false},
        {1, {50, 0, -10}, true},
    };
    // Seen from z -10 along +z, z 5 is 15 units ahead and z -11 is 1 unit behind. At z -10 the
    // holder is level with the camera, and 50 units to the side do not matter.
    for (const auto& test : cases) {
        SCOPED_TRACE(test.position.z);
        controller->Clear();
        controller->SetEnable(true);
        holders.clear();
        Holder(test.rank, test.position);
        Pass();
        Pass();
        EXPECT_EQ(ShownCount(), test.shown ? 1u : 0u);
    }
    // The offset (5, 0, 0) has no part along the view direction and still counts as in front; a
    // hundredth of a unit behind does not.
    EXPECT_TRUE(GimmickStatusWindowController::IsInFront(Vector3::Forward(), {}, {5, 0, 0}));
    EXPECT_FALSE(GimmickStatusWindowController::IsInFront(Vector3::Forward(), {}, {5, 0, -0.01f}));
}

TEST_F(GimmickStatusWindowsTest, LowHitPointsShowThePinchStyleAtTheTuningRate) {
    // 300 of 1000 is 30 percent and shows the style, while 31 percent does not, so the limit lies
    // from 30 up to below 31 percent. Zero hit points count as low and still show a window.
    const std::pair<int, bool> cases[] = {{300, true}, {310, false}, {0, true}, {HP_MAX, false}};
    for (const auto& [hp, pinch] : cases) {
        controller->Clear();
        controller->SetEnable(true);
        holders.clear();
        Holder(1, {0, 0, 5}, hp);
        Pass();
        Pass();
        ASSERT_EQ(ShownCount(), 1u);
        EXPECT_EQ(controller->Windows()[0]->IsPinch(), pinch) << hp;
    }
}

TEST_F(GimmickStatusWindowsTest, DisablingDestroysTheWindowsAndAWindowWithoutHolderIsParked) {
    Holder(1, {0, 0, 5});
    Pass();
    Pass();
    ASSERT_EQ(ShownCount(), 1u);
    // Kept as a handle of its own, because the controller's list is emptied below and the window
    // has to be followed beyond that.
    const Handle<UIGimmickStatusWindow> window = controller->Windows()[0];
    holders.clear();
    Pass();
    RunFrames(1);
    EXPECT_FALSE(window->GetSceneObject()->IsActiveSelf());
    // A parked window is switched off and moved far away, but it still exists, so the handle stays
    // valid.
    EXPECT_EQ(window->GetTransform()->LocalPosition(), Vector3(10000, 10000, 10000));
    controller->SetEnable(false);
    EXPECT_TRUE(controller->Windows().empty());
    // The list is empty as soon as the controller is disabled, but the handle is expected to turn
    // false only after a frame has run.
    RunFrames(1);
    EXPECT_FALSE(window);
}

} // namespace
} // namespace Velk
