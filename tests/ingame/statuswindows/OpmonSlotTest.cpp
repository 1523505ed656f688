/*
 * Runs a party panel's companion slots from tap to cool-down, together with the banners that name
 * a companion's skill. The fixture binds the panel to a player unit built from a companion rig;
 * the tests tap a slot through OnClick and read the cover, wait mark, count, lock and banners from
 * the scene objects. A tap plays the skill and names it at once, while the cover and the count are
 * read after frames have run. The last test leaves the panel out and feeds a banner controller
 * through its subject.
 */
#include "actors/ai/AISkillInfo.h"
#include "actors/character/Character.h"
#include "actors/party/PlayerUnit.h"
#include "actors/party/PlayerUnitSet.h"
#include "app/widgets/gauges/UIGauge.h"
#include "combat/enchant/EnchantStatus.h"
#include "combat/enchant/RestrictionEnchantModule.h"
#include "data/monsters/UserOptionMonsterModel.h"
#include "data/party/UserPartyUnitModel.h"
#include "data/skills/OptionMonsterSkillRecords.h"
#include "engine/content/Resources.h"
#include "engine/scene/Instantiate.h"
#include "engine/ui/canvas/RectTransform.h"
#include "engine/ui/graphics/Image.h"
#include "engine/ui/graphics/Text.h"
#include "ingame/combo/UIOpmonSkillCutIn.h"
#include "ingame/combo/UIOpmonSkillCutinController.h"
#include "ingame/hud/UIInGamePartyStatus.h"
#include "ingame/hud/UILockStatusEffect.h"
#include "ingame/statuswindows/UIActiveOpmonStatus.h"
#include "ingame/statuswindows/UIPlayerStatus.h"
#include "support/engine/Frames.h"
#include "support/engine/Page.h"
#include "support/game/CompanionRig.h"
#include "support/services/Records.h"

namespace Velk {
namespace {

using namespace Testing;
using Flag = RestrictionEnchantModule::RestrictionFlag;

/// The main party panel bound to a unit whose left companion is the rig's, a healer that plays its skill at once
/// when reserved, with a cool time of 10 s.
struct OpmonSlot : testing::Test {
    explicit OpmonSlot(CompanionKind kind = {.role = 3, .skillName = "SAMPLE Mending Dew"}) : rig(kind) {
        // The monster record is stored before the unit that refers to it by "om-1" is made and
        // bound. The right-hand id is left out, so the second slot starts hidden.
        Store<UserOptionMonsterModel>(R"({"UserOptionMonsterId": "om-1", "OptionMonsterId": 41})");
        unit = Make<PlayerUnit>(1, Record<UserPartyUnitModel>(R"({"LeftUserOptionMonsterId": "om-1"})"), rig.player,
                                rig.companion, nullptr);
        panel->SetPlayerUnit(unit, nullptr);
        // One frame lets the slot take over the skill's state, so a test can read the gauge and
        // the count straight away.
        RunFrames();
    }

    Handle<UIActiveOpmonStatus> Slot(const char* name) const {
        return party->Find(std::string("Main/") + name)->GetComponent<UIActiveOpmonStatus>();
    }
    float Cover() const { return Slot("Opmon1")->GetSceneObject()->Find("Cover")->GetComponent<Image>()->FillAmount(); }
    bool Waiting() const { return Slot("Opmon1")->GetSceneObject()->Find("Wait")->IsActiveSelf(); }
    Handle<Text> Count() const { return Slot("Opmon1")->GetSceneObject()->Find("Count/Value")->GetComponent<Text>(); }
    Ptr<AI::AISkillInfo> MainSkill() const { return rig.controller->GetMainSkill(); }
    /// The companion-skill banners showing, by the name they show.
    std::vector<std::string> Banners() const {
        std::vector<std::string> shown;
        // An item stays in the controller's list after its banner has hidden, so the busy ones
        // alone are read; the list is empty when no banner shows.
        const Handle<UIOpmonSkillCutinController> cutIns =
            party->Find("Main/OpmonCutIns")->GetComponent<UIOpmonSkillCutinController>();
        for (const UIOpmonSkillCutinController::ItemInfo& info : cutIns->Items())
            if (info.IsBusy())
                shown.push_back(info.m_Item->GetSceneObject()->Find("Body/Name")->GetComponent<Text>()->GetText());
        return shown;
    }

    CompanionRig rig;
    const Handle<SceneObject> party =
        ShowPage(R"("/Party": {"template": "UI/New/InGameMain/UIInGamePartyStatus"})")->Find("Party");
    // Both the party page and this panel are set up by member initializers, so they exist when the
    // constructor body binds the unit.
    const Handle<UIPlayerStatus> panel = party->Find("Main")->GetComponent<UIPlayerStatus>();
    Ptr<PlayerUnit> unit;
};

TEST_F(OpmonSlot, ATapPlaysTheSkillNamesItOnTheBannerAndTheGaugeCoversTheIconUntilItCoolsDown) {
    ASSERT_TRUE(Slot("Opmon1")->GetSceneObject()->IsActiveSelf());
    EXPECT_FALSE(Slot("Opmon2")->GetSceneObject()->IsActiveSelf()) << "no companion on the right";
    EXPECT_EQ(Cover(), 0) << "ready";
    EXPECT_FALSE(Waiting());
    EXPECT_EQ(Count()->GetText(), "2");
    EXPECT_TRUE(Slot("Opmon1")->GetSceneObject()->Find("Role")->GetComponent<Image>()->IsEnabled()) << "a healer";

    Slot("Opmon1")->OnClick();
    EXPECT_EQ(Banners(), std::vector<std::string>{"SAMPLE Mending Dew"}) << "named as it activates";
    EXPECT_FALSE(Slot("Opmon1")->Skill()->IsReserved()) << "played at once: reserved and ended in the tap";
    RunFrames();
    EXPECT_EQ(Cover(), 1) << "covered while it runs";
    // How long the skill runs is not fixed here, so the loop waits frame by frame until it ends.
    // The limit of 10 s turns a skill that never ends into a failed assertion instead of an
    // endless loop.
    double ran = 0;
    for (; MainSkill()->IsRunning && ran < 10; ran += CompanionRig::FRAME)
        RunFrames();
    ASSERT_FALSE(MainSkill()->IsRunning) << ran;
    // One second after the end of the skill, most of the 10 s cool time is still to come, so the
    // cover has to lie strictly between 0 and 1. One of the two uses is spent.
    RunSeconds(1);
    EXPECT_EQ(Count()->GetText(), "1");
    EXPECT_GT(Cover(), 0);
    EXPECT_LT(Cover(), 1);
    EXPECT_TRUE(Waiting()) << "the wait mark while it cools down";
    EXPECT_TRUE(Banners().empty()) << "the banner hid itself";
    // Now 11 s have passed since the skill ended, more than the cool time of 10 s, so the icon is
    // clear and the skill can be used again.
    RunSeconds(10);
    EXPECT_EQ(Cover(), 0);
    EXPECT_FALSE(Waiting());
    EXPECT_TRUE(Slot("Opmon1")->Skill()->CanUseSkill());
}

// The same healer with a single charge, so one tap uses the skill up.
struct OneUseSlot : OpmonSlot {
    OneUseSlot() : OpmonSlot({.role = 3, .maxCharge = 1, .skillName = "SAMPLE Mending Dew"}) {}
};

TEST_F(OneUseSlot, TheLastUseLeavesARedZeroAndTheIconCoveredForGood) {
    // Read before the tap, to show that red is a change and not the colour the count had from the
    // start.
    const Color normal = Count()->GetColor();
    Slot("Opmon1")->OnClick();
    // Long enough for the skill to run and the 10 s cool time to pass, as the missing wait mark
    // confirms. A cover of 1 therefore comes from having no use left.
    RunSeconds(15);
    EXPECT_EQ(Count()->GetText(), "0");
    EXPECT_EQ(Count()->GetColor(), Color::Red());
    EXPECT_NE(normal, Color::Red());
    EXPECT_EQ(Cover(), 1) << "the cool time is over, but no use is left";
    EXPECT_FALSE(Waiting());
    Slot("Opmon1")->OnClick();
    // The count is still the 1 left by the first tap, so the second one did not play the skill.
    EXPECT_EQ(MainSkill()->UseLockCount, 1) << "a tap reserves nothing";
}

TEST_F(OpmonSlot, AStatusEffectThatForbidsFlickSkillsGreysTheSlotAndRefusesTheTap) {
    // The slot has two separate reasons to lock: a flag on the companion's own enchant status,
    // tested first, and another flag on the leader's, tested after it. Either one is enough.
    const Ptr<RestrictionEnchantModule> restriction = rig.companion->GetEnchantStatus()->Restriction();
    restriction->Register(Flag::FlickSkillForbid);
    restriction->Run();
    RunFrames();
    const Handle<UILockStatusEffect> lock =
        Slot("Opmon1")->GetSceneObject()->Find("Lock")->GetComponent<UILockStatusEffect>();
    EXPECT_TRUE(lock->IsLocking());
    Slot("Opmon1")->OnClick();
    // A refused tap has to leave no trace, neither a banner nor a use.
    EXPECT_TRUE(Banners().empty());
    EXPECT_EQ(MainSkill()->UseLockCount, 0);

    // The companion's flag is taken off before the leader's is set, so the lock seen next can come
    // from the leader alone.
    restriction->Unregister(Flag::FlickSkillForbid);
    restriction->Stop();
    const Ptr<RestrictionEnchantModule> leader = rig.player->GetEnchantStatus()->Restriction();
    leader->Register(Flag::ReserveOpmonSkillForbid);
    leader->Run();
    RunFrames();
    EXPECT_TRUE(lock->IsLocking()) << "the leader may not call its companions";
    leader->Unregister(Flag::ReserveOpmonSkillForbid);
    leader->Stop();
    // With both flags gone, a single frame is enough to unlock the slot.
    RunFrames();
    EXPECT_FALSE(lock->IsLocking());
}

TEST_F(OpmonSlot, WhilePausedAnActivationIsNotNamedAndTheSlotsFollowTheUnitsCompanions) {
    // Pausing the panel silences the banner but does not block the tap: the skill's use is counted
    // all the same.
    panel->Pause();
    Slot("Opmon1")->OnClick();
    EXPECT_EQ(MainSkill()->UseLockCount, 1) << "the tap still plays the skill";
    EXPECT_TRUE(Banners().empty()) << "but a paused slot does not name it";
    panel->Resume();

    Store<UserOptionMonsterModel>(R"({"UserOptionMonsterId": "om-2", "OptionMonsterId": 41})");
    // The record gets its right-hand id before SetOptionMonster is called, because that call sets
    // the slots again at once; no frame runs before the check.
    unit->UserPartyUnit->RightUserOptionMonsterId = "om-2";
    unit->SetOptionMonster(rig.companion, OptionMonsterStandType::Right, false);
    EXPECT_TRUE(Slot("Opmon2")->GetSceneObject()->IsActiveSelf()) << "a change of companion sets the slots again";

    // The new unit has neither companion, so both slots hide.
    panel->SetPlayerUnit(Make<PlayerUnit>(2, Record<UserPartyUnitModel>(), rig.player, nullptr, nullptr), nullptr);
    EXPECT_FALSE(Slot("Opmon1")->GetSceneObject()->IsActiveSelf());
    EXPECT_FALSE(Slot("Opmon2")->GetSceneObject()->IsActiveSelf());
    // The fixture still holds the first unit, and changing it again would bring the left slot back
    // if the panel were still listening to it.
    unit->SetOptionMonster(rig.companion, OptionMonsterStandType::Left, false);
    EXPECT_FALSE(Slot("Opmon1")->GetSceneObject()->IsActiveSelf()) << "the unit bound before is no longer followed";
}

TEST_F(OpmonSlot, HiddenAtHomeAndFilledInTheFieldThePanelRunsItsSlotsAgain) {
    const Handle<UIInGamePartyStatus> status = party->GetComponent<UIInGamePartyStatus>();
    // Hiding the whole status display also pauses the skills of its slots, not just their drawing.
    status->SetActiveUI(false);
    EXPECT_TRUE(Slot("Opmon1")->Skill()->IsPausing()) << "paused while hidden";
    const auto units = Make<PlayerUnitSet>();
    units->AddUnit(unit);
    // Nothing calls SetActiveUI(true) here: SetParameter alone has to show the party again and
    // resume its slots. The set holds the same unit as before, so it is the paused companion that
    // has to run again.
    status->SetParameter(units);
    ASSERT_TRUE(party->IsActiveSelf());
    EXPECT_FALSE(Slot("Opmon1")->Skill()->IsPausing());
    Slot("Opmon1")->OnClick();
    EXPECT_EQ(Banners(), std::vector<std::string>{"SAMPLE Mending Dew"});
}

/// A controller of one banner, with the banner's animation a quarter of a second long.
TEST(OpmonSkillCutinController, ANewSkillCutsTheOnlyBannerShortAndEachBannerHidesAtItsEnd) {
    // The alpha stays at 1 for the whole clip, which matters here for its length of 0.25 s. Both
    // entries use it, so a pop lasts equally long whichever of them plays.
    Resources::Add("Clips/Pop.json", R"({"type": "AnimationClip", "length": 0.25,
        "fields": [{"path": "", "component": "CanvasGroup", "field": "m_Alpha", "curve": [[0, 1], [0.25, 1]]}]})");
    Resources::Add("CutIns.json", R"({"UIOpmonSkillCutinController": {"prefab": "#Banner"},
        "/Banner": {"active": false, "CanvasGroup": {},
            "SimpleAnimationController": {"entries": [{"name": "showandhide_A", "clip": "Clips/Pop"},
                                                       {"name": "showandhide_B", "clip": "Clips/Pop"}]},
            "UIOpmonSkillCutIn": {"skillText": "#./Name", "animationController": "#."},
            "/Name": {"Text": {}}}})");
    const Handle<UIOpmonSkillCutinController> cutIns =
        Instantiate(Handle<SceneObject>(Resources::Load<SceneObject>("CutIns")))
            ->GetComponent<UIOpmonSkillCutinController>();
    const auto subject = Make<UIOpmonSkillCutinController::Subject>();
    cutIns->Initialize(subject);
    // The second call with the same subject must not add another banner, or the next skill would
    // find a free one and not cut the first short.
    cutIns->Initialize(subject);
    ASSERT_EQ(cutIns->Items().size(), 1u) << "made once";
    const auto name = [&] {
        return cutIns->Items()[0].m_Item->GetSceneObject()->Find("Name")->GetComponent<Text>()->GetText();
    };

    // The first pop would run from 0 to 0.25 s. The second starts at 0.125 s and ends at 0.375 s,
    // so the checks at 0.3125 s and 0.4375 s fall after the first pop's end and after the
    // second's.
    subject->Notify({"First", OptionMonsterRole::Healer}, UIOpmonSkillCutinController::Notify::Activate);
    EXPECT_EQ(cutIns->GetActiveItemInfoCount(), 1);
    RunSeconds(0.125);
    // The only banner is busy, so it is taken over: the name changes at once and the active count
    // stays at 1.
    subject->Notify({"Second", OptionMonsterRole::Attacker}, UIOpmonSkillCutinController::Notify::Activate);
    EXPECT_EQ(name(), "Second") << "cut short and taken over";
    EXPECT_EQ(cutIns->GetActiveItemInfoCount(), 1);
    RunSeconds(0.1875);
    EXPECT_EQ(cutIns->GetActiveItemInfoCount(), 1) << "the first pop's end does not hide the second";
    RunSeconds(0.125);
    EXPECT_EQ(cutIns->GetActiveItemInfoCount(), 0) << "hidden at the end of its own pop";
    EXPECT_EQ(cutIns->Items()[0].m_Item->PopAnimation(), UIOpmonSkillCutIn::POP_ANIMATION_A);
}

} // namespace
} // namespace Velk
