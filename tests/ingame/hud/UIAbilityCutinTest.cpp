/*
 * Drives the ability banner through its whole life: abilities are enqueued, wait for a turn in the
 * shared popup queue, stay up for a time that depends on name length and backlog, and then hand
 * the turn back. The fixture loads the real layout under an in-game manager, because the banner
 * shares that manager's queue with other popups. Tests advance time with RunSeconds or RunFrames
 * and judge the result by what the Banner object shows and by the queue's busy state. Being behind
 * another layer, a changed setting and a unit change are the ways in which this flow is
 * interrupted.
 */
#include "ingame/hud/UIAbilityCutin.h"

#include "actors/character/Character.h"
#include "actors/party/PlayerUnit.h"
#include "combat/passive/PassiveSkill.h"
#include "data/skills/PassiveSkillRecords.h"
#include "engine/content/Resources.h"
#include "engine/scene/Instantiate.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "engine/ui/canvas/CanvasGroup.h"
#include "engine/ui/graphics/Text.h"
#include "ingame/flow/InGameManager.h"
#include "ingame/flow/InGameUI.h"
#include "ingame/popups/InGamePopupUIController.h"
#include "outgame/settings/IngameSaveData.h"
#include "support/engine/Frames.h"
#include "support/engine/Page.h"
#include "support/game/ScreenTest.h"
#include "support/services/Records.h"

namespace Velk {
namespace {

using namespace Testing;

/// Another popup of the HUD's queue, which ends its turn when told to.
class OtherPopup final : public Object, public IQueueingPopup {
public:
    void Show() override { shown = true; }
    void Register(Weak<IPopupControllerHandler> held) override { handler = std::move(held); }
    // The handler arrives through Register, so this may be called only after the queue has taken
    // the popup. Until it is called the popup keeps its turn, however much time passes.
    void Finish() { handler->NotifyComplete(*this); }
    bool shown = false;
    Weak<IPopupControllerHandler> handler;
};

/// The HUD's own ability banner layout on a page, under an in-game manager and its popup queue.
struct AbilityBanner : testing::Test {
    AbilityBanner() {
        StartScreens();
        manager = SceneObject::Create("InGame")->AddComponent<InGameManager>();
        const Handle<SceneObject> page = ShowPage(R"("/Slot": {"RectTransform": {"anchor": "Fill"}})");
        layout = Instantiate(Handle<SceneObject>(Resources::Load<SceneObject>("UI/New/InGameMain/UIAbilityCutin")),
                             page->GetTransform());
        banner = layout->GetComponent<UIAbilityCutin>();
        // With no unit set, the banner accepts abilities that belong to no unit's list, which most
        // tests here rely on. After a change to a real unit the same kind of ability is refused.
        banner->Setup(nullptr);
    }
    // The switch lives outside the fixture, so a test that turns banners off would otherwise
    // silence the tests that run after it.
    ~AbilityBanner() override { IngameSaveData::SetDisablePassiveSkillCutin(false); }

    Ptr<PassiveSkill> Ability(const std::string& name) {
        // The name is pasted into the JSON unescaped, so it must hold no quote or backslash. Every
        // ability gets the id 7, and the banner still counts equal ones separately, as the test
        // with many waiting shows.
        const auto skill =
            Make<PassiveSkill>(player, nullptr, PassiveSkillTargetType::Self,
                               Record<PassiveSkillModel>(R"({"PassiveSkillId":7,"Name":")" + name + R"("})"),
                               PassiveSkillOwnerType::MountMonster);
        skill->IsEnable = true;
        return skill;
    }
    // An empty result means that the banner's alpha is at most 0.5, whatever text the label still
    // holds. The alpha read is that of the Banner child, not that of the layout root, which
    // OnBehind changes.
    std::string Shown() const {
        const Handle<Transform> name = layout->GetTransform()->Find("Banner/Name");
        const float alpha =
            layout->GetTransform()->Find("Banner")->GetSceneObject()->GetComponent<CanvasGroup>()->Alpha();
        return alpha > 0.5f ? name->GetSceneObject()->GetComponent<Text>()->GetText() : std::string();
    }
    Ptr<QueueingPopupController> Queue() const { return manager->UI()->PopupUIController()->QueueingPopupController; }

    Handle<InGameManager> manager;
    // Member initializers run before the constructor body, so the character already exists when
    // StartScreens is called.
    Handle<Character> player = [] {
        const Handle<Character> made = SceneObject::Create("Player")->AddComponent<Character>();
        made->InitFields();
        return made;
    }();
    Handle<SceneObject> layout;
    Handle<UIAbilityCutin> banner;
};

TEST_F(AbilityBanner, ANameOfFourCharactersStaysLongestAndManyWaitingShortenEveryBanner) {
    ASSERT_TRUE(banner);
    const struct {
        std::string name;
        float seconds;
    } names[] = {{"Iron", 3}, {"Irons", 2}, {"鉄壁の盾", 3}, {"鉄壁の大盾", 2}};
    // Length is counted in characters, not bytes: the Japanese name of four characters takes 12
    // bytes in UTF-8 and still gets 3 s, while a fifth character drops it to 2 s. For 3 s the
    // checks fall at 0.3, 3.1 and 3.6 s after enqueuing, which leaves room for the opening and
    // closing fades.
    for (const auto& each : names) {
        banner->Enqueue(Ability(each.name));
        EXPECT_EQ(banner->CurrentDuration(), each.seconds) << each.name;
        RunSeconds(0.3);
        EXPECT_EQ(Shown(), each.name);
        RunSeconds(each.seconds - 0.2);
        EXPECT_EQ(Shown(), each.name) << "still up just before its time";
        RunSeconds(0.5);
        EXPECT_EQ(Shown(), "") << each.name << " gone after its time";
        EXPECT_FALSE(banner->IsBusy());
    }

    // The first ability goes on screen at once and does not count as waiting, so three more leave
    // the backlog at three and the limit is crossed by the fifth call in all.
    banner->Enqueue(Ability("Iron"));
    for (int i = 0; i < 3; ++i)
        banner->Enqueue(Ability("Wall"));
    EXPECT_EQ(banner->CurrentDuration(), 3) << "three waiting change nothing";
    banner->Enqueue(Ability("Wall"));
    EXPECT_EQ(banner->CurrentDuration(), 2) << "the fourth waiting shortens the banner on screen";
    banner->Clear();

    // While the banner is behind, no ability starts, so all nine gather first. OnFront then takes
    // one out, and the duration is chosen from the eight that remain.
    banner->OnBehind();
    for (int i = 0; i < 9; ++i)
        banner->Enqueue(Ability("Wall"));
    banner->OnFront();
    EXPECT_EQ(banner->CurrentDuration(), 2) << "eight left waiting: the fast time even for a short name";
}

// Only time in front counts: 1.2 s before and 1.8 s after make 3.0 s, when the name is still up,
// and 0.6 s more make 3.6 s, when it is gone. The 10 s between them add nothing.
TEST_F(AbilityBanner, BehindAHigherLayerItTurnsInvisibleAndItsTimeStops) {
    banner->Enqueue(Ability("Iron"));
    RunSeconds(1.2);
    banner->OnBehind();
    EXPECT_EQ(layout->GetComponent<CanvasGroup>()->Alpha(), 0);
    RunSeconds(10);
    EXPECT_TRUE(banner->IsBusy()) << "frozen";
    banner->OnFront();
    EXPECT_EQ(layout->GetComponent<CanvasGroup>()->Alpha(), 1);
    RunSeconds(1.8);
    EXPECT_EQ(Shown(), "Iron") << "about a second of its three is left";
    RunSeconds(0.6);
    EXPECT_EQ(Shown(), "");
}

TEST_F(AbilityBanner, ItWaitsItsTurnInThePopupQueueAndGivesTheTurnBackWhenEmpty) {
    const auto other = Make<OtherPopup>();
    Queue()->TryShow(other);
    banner->Enqueue(Ability("Iron"));
    banner->Enqueue(Ability("Wall"));
    RunSeconds(0.5);
    EXPECT_EQ(Shown(), "") << "behind the popup that shows";
    other->Finish();
    RunSeconds(0.3);
    EXPECT_EQ(Shown(), "Iron");
    EXPECT_TRUE(Queue()->IsBusy());

    const auto next = Make<OtherPopup>();
    Queue()->TryShow(next);
    // Without this request the banner would keep its turn for Wall. With it, Iron still runs out
    // its time, then the other popup goes first and Wall stays queued until that popup finishes.
    Queue()->RequestStopAllQueueing(false);
    RunSeconds(3.5);
    EXPECT_EQ(Shown(), "") << "a stop lets the waiting popup go first";
    EXPECT_TRUE(next->shown);
    next->Finish();
    RunSeconds(0.3);
    EXPECT_EQ(Shown(), "Wall");
    RunSeconds(3.5);
    EXPECT_FALSE(Queue()->IsBusy()) << "the turn is given back";
    EXPECT_EQ(banner->QueuedCount(), 0U);
}

TEST_F(AbilityBanner, SwitchedOffSilentGlobalAndDroppedAbilitiesShowNothing) {
    const Ptr<PassiveSkill> silent = Ability("Hush");
    silent->IsSilent = true;
    banner->Enqueue(silent);
    const Ptr<PassiveSkill> global = Ability("Aura");
    global->IsGlobalTime = true;
    banner->OnEnablePassiveSkill(global);
    EXPECT_EQ(banner->QueuedCount(), 0U);
    // Held behind, the ability is accepted while enabled and switched off before its turn. This
    // shows that IsEnable is read again when an ability is about to be shown, not just when it is
    // enqueued.
    banner->OnBehind();
    const Ptr<PassiveSkill> off = Ability("Gone");
    banner->Enqueue(off);
    off->IsEnable = false;
    banner->OnFront();
    RunSeconds(0.5);
    EXPECT_EQ(Shown(), "") << "an ability that went off before its turn is skipped";

    banner->Enqueue(Ability("Iron"));
    banner->Enqueue(Ability("Wall"));
    RunSeconds(0.5);
    EXPECT_EQ(Shown(), "Iron");
    // Turning the setting off acts on three places: the banner on screen closes, the waiting Wall
    // is dropped, and later calls to Enqueue are ignored. The popup queue must end up free as
    // well, or other popups would stay blocked.
    IngameSaveData::SetDisablePassiveSkillCutin(true);
    RunFrames(2);
    EXPECT_EQ(Shown(), "") << "switched off: closed on the next frame";
    EXPECT_EQ(banner->QueuedCount(), 0U);
    banner->Enqueue(Ability("Wall"));
    EXPECT_EQ(banner->QueuedCount(), 0U);
    EXPECT_FALSE(Queue()->IsBusy());
}

TEST_F(AbilityBanner, AUnitChangeClosesTheBannerAtOnceAndKeepsOnlyTheNewUnitsAbilities) {
    const auto first = Make<PlayerUnit>(1, nullptr, player, nullptr, nullptr);
    const Handle<Character> other = SceneObject::Create("Other")->AddComponent<Character>();
    other->InitFields();
    const auto second = Make<PlayerUnit>(2, nullptr, other, nullptr, nullptr);
    banner->Enqueue(Ability("Iron"));
    banner->Enqueue(Ability("Wall"));
    RunSeconds(0.5);
    // Neither Iron nor Wall belongs to the second unit, so both go and the turn in the queue is
    // returned without waiting for a frame.
    banner->OnUnitChange(second, first);
    EXPECT_EQ(Shown(), "") << "closed at once";
    EXPECT_EQ(banner->QueuedCount(), 0U);
    EXPECT_FALSE(Queue()->IsBusy());
    banner->Enqueue(Ability("Iron"));
    RunSeconds(0.5);
    EXPECT_EQ(Shown(), "") << "not among the new unit's abilities";
}

} // namespace
} // namespace Velk
