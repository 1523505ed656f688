/*
 * Checks how the party panels fill the gauge of a player's extreme skill. ExPlayer supplies a
 * character with such a skill, and its Hit adds points and then raises the notice that launches a
 * particle flight. The main panel is bound together with the effect controller, so its gains wait
 * for the flights to land; the sub panel has no controller and follows its points directly. The
 * tests read the fill amount and the number of flights in the air. Each hit of 300 points is worth
 * 0.3 of the gauge.
 */
#include "actors/character/Character.h"
#include "actors/character/OptionalModule.h"
#include "actors/party/PlayerUnit.h"
#include "actors/players/PlayerParameter.h"
#include "actors/skills/ExtremeSkill.h"
#include "app/widgets/gauges/UIGauge.h"
#include "combat/status/CharacterStatus.h"
#include "data/skills/PlayerSkillRecords.h"
#include "engine/render/Sprite.h"
#include "engine/ui/graphics/Image.h"
#include "ingame/hud/UIExSkillGaugeEffectController.h"
#include "ingame/hud/UIInGamePartyStatus.h"
#include "ingame/statuswindows/UIPlayerStatus.h"
#include "support/engine/Frames.h"
#include "support/engine/Page.h"
#include "support/services/Records.h"

#include <gtest/gtest.h>

namespace Velk {
namespace {

using namespace Testing;

/// A player with an extreme skill of 10 s active time.
struct ExPlayer {
    ExPlayer() {
        character->InitFields();
        const auto parameter = Make<PlayerParameter>();
        parameter->UpdateUniqueId();
        character->SetParameter(Make<CharacterStatus>(1000, 100, 100, 10, ElementalType::None, 100, 10, 0, 0, 0, 0, 0,
                                                      0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0),
                                parameter, nullptr);
        extreme->Initialize(Record<PlayerSkillModel>(R"({"PlayerSkillId": 90, "CommandType": 2})"), 10);
        // The skill is attached before the unit is made and thus before a panel is bound to it, so
        // the panel finds the skill when it takes the unit.
        character->Optional().ExtremeSkill.Attach(extreme);
        unit = Make<PlayerUnit>(1, nullptr, character, nullptr, nullptr);
    }

    /// What a hit of the player does to its gauge: the points first, then the notice of the struck enemy.
    void Hit(float points, const Handle<Character>& enemy) const {
        // A flight carries the rate read at its launch, so points added after the notice would be
        // missing from that flight.
        extreme->AddExtremeSkillPoint(points);
        extreme->onIncreasePointOnHit(enemy, points);
    }

    const Handle<Character> character = SceneObject::Create("Player")->AddComponent<Character>();
    const Ptr<ExtremeSkill> extreme = Make<ExtremeSkill>();
    Ptr<PlayerUnit> unit;
};

/// The party panels' layout: the main panel bound to one player with the effect controller, as the container binds
/// it, and the first sub panel to another without.
struct ExGauge : testing::Test {
    ExGauge() {
        // The controller is given to the panel and also bound to the same unit: the panel listens
        // for landings while the controller launches them, and both must mean the same character.
        main->SetPlayerUnit(lead.unit, effects);
        effects->SetPlayerUnit(lead.unit);
        sub->GetSceneObject()->SetActive(true);
        sub->SetPlayerUnit(waiting.unit, nullptr);
        enemy->InitFields();
        RunFrames();
    }

    static float Fill(const Handle<SceneObject>& panel) {
        return panel->Find("Ex/Fill")->GetComponent<Image>()->FillAmount();
    }
    float MainFill() const { return Fill(main->GetSceneObject()); }
    float SubFill() const { return Fill(sub->GetSceneObject()); }

    /// Runs to the moment, from the start of the script.
    void RunTo(double moment) {
        // Waits only for what is left: after the step at 0.45 and its extra frame now is about
        // 0.467, so RunTo(0.60) runs about 0.133 s. Moments must therefore come in rising order.
        RunSeconds(moment - now);
        now = moment;
    }

    // Members are initialized in the order of their declaration. The panels and the controller are
    // looked up through party, so it has to stay ahead of them.
    const Handle<SceneObject> party =
        ShowPage(R"("/Party": {"template": "UI/New/InGameMain/UIInGamePartyStatus"})")->Find("Party");
    const Handle<UIPlayerStatus> main = party->Find("Main")->GetComponent<UIPlayerStatus>();
    const Handle<UIPlayerStatus> sub = party->Find("Sub1")->GetComponent<UIPlayerStatus>();
    const Handle<UIExSkillGaugeEffectController> effects =
        party->Find("ExEffects")->GetComponent<UIExSkillGaugeEffectController>();
    const Handle<Character> enemy = SceneObject::Create("Enemy")->AddComponent<Character>();
    ExPlayer lead;
    ExPlayer waiting;
    double now = 0;
};

TEST_F(ExGauge, OnTheMainPanelAGainShowsOnlyAsItsParticlesLandAndALossAtOnce) {
    // The layout flies for 0.5 s; a landing slides the gauge over 0.3 s.
    enum class Act {
        None,
        Hit,
        Spend,
        Pause,
        Resume
    };
    struct Step {
        double at;
        Act act;
        // Bounds for the main panel's fill one frame after the act: equal where the gauge rests,
        // apart where it may be sliding.
        float low, high;
        int flights;
        const char* why;
    };
    // The hit at 0.90 launches with a rate of 0.6 and lands at about 1.40, the one at 1.00 with
    // 0.9 at about 1.50. At 1.45 the gauge is thus still on its way from 0.3 to 0.6 with one
    // flight left, and by 1.85 it has come to rest at 0.9.
    const Step script[] = {
        {0.00, Act::Hit, 0, 0, 1, "the points are there, the gauge waits for the particles"},
        {0.45, Act::None, 0, 0, 1, "still in the air"},
        {0.60, Act::None, 0.01f, 0.29f, 0, "landed at 0.5, rising"},
        {0.85, Act::None, 0.3f, 0.3f, 0, "risen"},
        {0.90, Act::Hit, 0.3f, 0.3f, 1, "a second hit"},
        {1.00, Act::Hit, 0.3f, 0.3f, 2, "a third while the second flies"},
        {1.45, Act::None, 0.31f, 0.59f, 1, "the second landed with the rate read at its launch"},
        {1.85, Act::None, 0.9f, 0.9f, 0, "the third with its own"},
        {2.00, Act::Spend, 0, 0, 0, "a loss shows at once"},
        {2.10, Act::Pause, 0, 0, 0, "the panel is hidden"},
        {2.20, Act::Hit, 0, 0.29f, 0, "hidden, a hit flies nothing and rises at once"},
        {2.55, Act::None, 0.3f, 0.3f, 0, "risen"},
        {2.60, Act::Resume, 0.3f, 0.3f, 0, ""},
        {2.70, Act::Hit, 0.3f, 0.3f, 1, "shown again, the particles fly again"},
        {3.10, Act::Spend, 0, 0, 1, "a loss while a flight is in the air"},
        {3.50, Act::None, 0, 0.6f, 0, "the flight landed at 3.2 with the rate of its launch"},
        {3.90, Act::None, 0, 0, 0, "and the loss that it did not carry followed in the next frame"},
    };
    for (const Step& step : script) {
        SCOPED_TRACE(step.at);
        SCOPED_TRACE(step.why);
        RunTo(step.at);
        switch (step.act) {
        case Act::None:
            break;
        case Act::Hit:
            lead.Hit(300, enemy);
            break;
        case Act::Spend:
            lead.extreme->ClearExtremeSkillPoint();
            break;
        case Act::Pause:
            effects->Pause();
            break;
        case Act::Resume:
            effects->Resume();
            break;
        }
        // Checked before the frame below is run, so a loss that waited for the next update would
        // fail here.
        if (step.act == Act::Spend)
            EXPECT_FLOAT_EQ(MainFill(), 0) << "in the same frame";
        RunFrames();
        // Counts the frame just run. Left out, the clock would fall behind by a sixtieth of a
        // second per step, about 0.28 s over the 17 steps, and the later checks would miss their
        // moments.
        now += 1.0 / 60;
        EXPECT_GE(MainFill(), step.low - 1e-5f);
        EXPECT_LE(MainFill(), step.high + 1e-5f);
        EXPECT_EQ(effects->FlightCount(), static_cast<std::size_t>(step.flights));
    }
}

TEST_F(ExGauge, ASubPanelFollowsItsPointsAndTheMainPanelIgnoresOtherUnitsLandings) {
    waiting.Hit(300, enemy);
    // Long enough for the slide of 0.3 s but shorter than a flight of 0.5 s, so a panel that
    // waited for particles would still show 0.
    RunSeconds(0.35);
    EXPECT_FLOAT_EQ(SubFill(), 0.3f) << "no particles: it rises over 0.3 s at once";
    waiting.extreme->ClearExtremeSkillPoint();
    EXPECT_FLOAT_EQ(SubFill(), 0);

    // The controller now flies for the waiting player while the main panel still shows the lead.
    // One second covers the flight and the slide, so a landing taken by mistake would show.
    effects->SetPlayerUnit(waiting.unit);
    waiting.Hit(300, enemy);
    RunSeconds(1);
    EXPECT_FLOAT_EQ(MainFill(), 0) << "a landing for another character";
    EXPECT_EQ(effects->FlightCount(), 0u);
}

TEST_F(ExGauge, WhileTheSkillRunsTheGaugeShowsTheTimeLeftInTheDecreaseLook) {
    const Handle<Image> image = main->GetSceneObject()->Find("Ex/Fill")->GetComponent<Image>();
    const Ptr<Sprite> original = image->GetSprite();
    const Handle<SceneObject> edge = main->GetSceneObject()->Find("Ex/Fill/Edge");
    lead.extreme->ForceSetMaxPoint();
    RunSeconds(0.2);
    EXPECT_FALSE(edge->IsActiveSelf()) << "no edge on a full gauge";
    // Set by hand so that PlayExtremeSkill can start the skill; the assertion below confirms that
    // it did.
    lead.extreme->CanTransitionToExSkill = true;
    lead.character->PlayExtremeSkill();
    ASSERT_TRUE(lead.extreme->IsActive());
    RunSeconds(5);
    // The margin of 0.02 is 0.2 s of the 10 s.
    EXPECT_NEAR(MainFill(), 0.5f, 0.02f) << "half of the 10 s left";
    EXPECT_NE(image->GetSprite(), original);
    EXPECT_TRUE(edge->IsActiveSelf());
    // Brings the total to 10.5 s, just past the active time, so the skill has ended by itself.
    RunSeconds(5.5);
    EXPECT_FALSE(lead.extreme->IsActive());
    EXPECT_FLOAT_EQ(MainFill(), 0) << "back to the points, spent";
    EXPECT_EQ(image->GetSprite(), original);
    EXPECT_FALSE(edge->IsActiveSelf());
}

TEST_F(ExGauge, AnotherPlayersUnitOnTheMainPanelFollowsItsPointsWithoutParticles) {
    // The controller stays bound to the lead, so this unit's hits launch no flight and the panel
    // must not wait for one.
    main->SetRemotePlayerUnit(waiting.unit);
    waiting.Hit(300, enemy);
    RunSeconds(0.35);
    EXPECT_FLOAT_EQ(MainFill(), 0.3f) << "no subject: it rises at once";
    EXPECT_EQ(effects->FlightCount(), 0u);
    lead.Hit(300, enemy);
    // Time enough for the lead's flight to land and slide, had the panel still been listening to
    // it.
    RunSeconds(1);
    EXPECT_FLOAT_EQ(MainFill(), 0.3f) << "the panel's old unit is let go";
}

TEST_F(ExGauge, HiddenTheContainerPausesTheControllerAndShownItResumesIt) {
    const Handle<UIInGamePartyStatus> container = party->GetComponent<UIInGamePartyStatus>();
    container->SetActiveUI(false);
    lead.Hit(300, enemy);
    // No frame has run since the panel was hidden, so the pause must take effect within
    // SetActiveUI.
    EXPECT_EQ(effects->FlightCount(), 0u) << "hidden: told at once";
    container->SetActiveUI(true);
    lead.Hit(300, enemy);
    EXPECT_EQ(effects->FlightCount(), 1u);
}

} // namespace
} // namespace Velk
