/*
 * Checks the page modes of the four status panels on the unit change screens: the order in which
 * the mode button turns them, their titles, and which page a panel shows. The mode is held in a
 * model outside the panels, and a panel follows it after Setup, so one update turns two panels
 * together. An empty panel is tied to the same model and still shows no page. The last test binds
 * a character panel to its real widget, because the text for a missing special skill is decided
 * there.
 */
#include "outgame/party/unitchange/panels/PartyUnitChangeStatusViewModels.h"

#include "app/binding/SimpleModel.h"
#include "data/skills/PlayerSkillRecords.h"
#include "engine/scene/SceneObject.h"
#include "framework/binding/binders/ContextBinder.h"
#include "outgame/units/unitdetail/UnitDetailTabViewModels.h"
#include "support/game/ShowWidget.h"
#include "support/services/Records.h"
#include "support/services/Texts.h"

#include <gtest/gtest.h>

namespace Velk {
namespace {

using CharaPanel = PartyUnitChangeStatusCharaViewModel;
using MoumonPanel = PartyUnitChangeStatusMoumonViewModel;
using EquipmentPanel = PartyUnitChangeStatusEquipmentViewModel;
using SkillPanel = PartyUnitChangeStatusSkillViewModel;

template <class TMode>
TMode Unknown() {
    // 9 lies outside the modes of the four panels, so it stands for a stored or cast value that
    // none of them knows.
    return static_cast<TMode>(9);
}

TEST(StatusPanelModeTest, EachKindCyclesThroughItsModesAndAnUnknownOneStartsAgain) {
    using C = CharaPanel::Mode;
    // Three steps lead back to the start: Status, OmegaDrive, FlickSkill, Status. An unknown mode
    // goes to Status and does not count on from its number.
    EXPECT_EQ(CharaPanel::GetNextMode(C::Status), C::OmegaDrive);
    EXPECT_EQ(CharaPanel::GetNextMode(C::OmegaDrive), C::FlickSkill);
    EXPECT_EQ(CharaPanel::GetNextMode(C::FlickSkill), C::Status);
    EXPECT_EQ(CharaPanel::GetNextMode(Unknown<C>()), C::Status);

    // The mount monster's cycle starts from its status page, not from its first value.
    using M = MoumonPanel::Mode;
    // Four steps close this cycle, with PassiveSkill as the last page before Status.
    EXPECT_EQ(MoumonPanel::GetNextMode(M::Status), M::FlickSkill);
    EXPECT_EQ(MoumonPanel::GetNextMode(M::FlickSkill), M::LongTapSkill);
    EXPECT_EQ(MoumonPanel::GetNextMode(M::LongTapSkill), M::PassiveSkill);
    EXPECT_EQ(MoumonPanel::GetNextMode(M::PassiveSkill), M::Status);
    EXPECT_EQ(MoumonPanel::GetNextMode(Unknown<M>()), M::Status);

    using E = EquipmentPanel::Mode;
    EXPECT_EQ(EquipmentPanel::GetNextMode(E::Status), E::PassiveSkills);
    EXPECT_EQ(EquipmentPanel::GetNextMode(E::PassiveSkills), E::Status);
    EXPECT_EQ(EquipmentPanel::GetNextMode(Unknown<E>()), E::Status);

    using S = SkillPanel::Mode;
    EXPECT_EQ(SkillPanel::GetNextMode(S::Status), S::EasyBreakMonsters);
    EXPECT_EQ(SkillPanel::GetNextMode(S::EasyBreakMonsters), S::Status);
    EXPECT_EQ(SkillPanel::GetNextMode(Unknown<S>()), S::Status);
}

TEST(StatusPanelModeTest, EachModeIsTitledByItsPage) {
    // The titles come from the text table, which has to be loaded before GetModeText is called.
    Testing::LoadTexts();
    using C = CharaPanel::Mode;
    using M = MoumonPanel::Mode;
    using E = EquipmentPanel::Mode;
    // The same page has one title across panels: PassiveSkill and PassiveSkills both read
    // "Ability", and LongTapSkill reads "Tap Skill". The skill panel has no entry here.
    const std::pair<std::string, std::string> titles[] = {
        {CharaPanel::GetModeText(C::Status), "Stats"},
        {CharaPanel::GetModeText(C::OmegaDrive), "Omega Drive"},
        {CharaPanel::GetModeText(C::FlickSkill), "Flick Skill"},
        {MoumonPanel::GetModeText(M::PassiveSkill), "Ability"},
        {MoumonPanel::GetModeText(M::Status), "Stats"},
        {MoumonPanel::GetModeText(M::FlickSkill), "Flick Skill"},
        {MoumonPanel::GetModeText(M::LongTapSkill), "Tap Skill"},
        {EquipmentPanel::GetModeText(E::Status), "Stats"},
        {EquipmentPanel::GetModeText(E::PassiveSkills), "Ability"},
    };
    // The index is printed on a failure, since several rows share a title.
    for (size_t place = 0; place < std::size(titles); ++place)
        EXPECT_EQ(titles[place].first, titles[place].second) << place;
}

TEST(StatusPanelModeTest, AModeOutsideTheTableHasNoTitle) {
    // An unknown mode gives an empty title and does not borrow that of the first page, unlike
    // GetNextMode, which falls back to Status.
    EXPECT_EQ(CharaPanel::GetModeText(Unknown<CharaPanel::Mode>()), "");
    EXPECT_EQ(MoumonPanel::GetModeText(Unknown<MoumonPanel::Mode>()), "");
    EXPECT_EQ(EquipmentPanel::GetModeText(Unknown<EquipmentPanel::Mode>()), "");
}

// The two panels of a screen share one mode: a shown panel turns to the new page, an empty one shows none.
TEST(StatusPanelModeTest, TheSharedModeTurnsTheShownPanelAndLeavesTheEmptyOneBlank) {
    // Made without a value, the model starts on the Status page, as the first checks show.
    const auto mode = Make<SimpleModel<CharaPanel::Mode>>();
    const auto shown = Make<CharaPanel>();
    const auto empty = Make<CharaPanel>();
    // Emptied before Setup, so the check also covers that joining the mode does not bring the page
    // back.
    empty->UpdateEmpty();
    shown->Setup(mode);
    empty->Setup(mode);
    EXPECT_TRUE(shown->StatusActive());
    EXPECT_FALSE(empty->StatusActive());

    // One update reaches both panels. The shown one leaves its old page, so exactly one of its
    // three pages is active.
    mode->Update(CharaPanel::Mode::OmegaDrive);
    EXPECT_TRUE(shown->OmegaDriveActive());
    EXPECT_FALSE(shown->StatusActive());
    EXPECT_FALSE(shown->FlickSkillActive());
    EXPECT_FALSE(empty->OmegaDriveActive());
    EXPECT_FALSE(empty->StatusActive());

    // Here the model starts on a page other than the first, and Setup has to take that value over
    // without an update.
    const auto moumonMode = Make<SimpleModel<MoumonPanel::Mode>>(MoumonPanel::Mode::PassiveSkill);
    const auto moumon = Make<MoumonPanel>();
    moumon->Setup(moumonMode);
    EXPECT_TRUE(moumon->PassiveSkillActive());
    // The thumbnail stays beside the ability page and gives way on the long-tap page.
    EXPECT_TRUE(moumon->ThumbnailActive());
    moumonMode->Update(MoumonPanel::Mode::LongTapSkill);
    EXPECT_TRUE(moumon->LongTapSkillActive());
    EXPECT_FALSE(moumon->ThumbnailActive());
    EXPECT_FALSE(moumon->PassiveSkillActive());

    const auto skillMode = Make<SimpleModel<SkillPanel::Mode>>();
    const auto skill = Make<SkillPanel>();
    const auto noSkill = Make<SkillPanel>();
    noSkill->UpdateEmpty();
    skill->Setup(skillMode);
    noSkill->Setup(skillMode);
    skillMode->Update(SkillPanel::Mode::EasyBreakMonsters);
    EXPECT_TRUE(skill->EasyBreakMonstersActivate());
    EXPECT_FALSE(skill->SkillFrameActivate());
    EXPECT_FALSE(noSkill->EasyBreakMonstersActivate());
    // The empty panel tells that no skill is assigned, whatever page the shared mode names.
    EXPECT_TRUE(noSkill->NoAssignedSkill());
}

// A character without a special skill reads "not applicable" on that page, in place of an empty name.
TEST(StatusPanelModeTest, TheSpecialSkillPageSaysSoWhenTheCharacterHasNone) {
    Testing::LoadTexts();
    // The real template is needed, as the None object is switched by its bindings and not by the
    // panel's own code.
    const Handle<SceneObject> widget = Testing::ShowWidget(R"("template": "UI/New/Party/New/UnitChange/CharaPanel")");
    const auto mode = Make<SimpleModel<CharaPanel::Mode>>(CharaPanel::Mode::OmegaDrive);
    const auto panel = Make<CharaPanel>();
    // The panel joins the mode before it becomes the context, so the widget opens on the special
    // skill page.
    panel->Setup(mode);
    widget->GetComponentInParent<ContextBinder>()->SetContext(panel);
    // The nested view model is reached through the panel's property, the way a binding reaches it.
    const auto omegaDrive = panel->GetProperty("OmegaDrive")->GetValue().As<Ptr<OmegaDriveViewModel>>();
    const auto shown = [&](const std::string& path) { return widget->Find(path)->IsActiveInHierarchy(); };

    omegaDrive->Setup(Ptr<PlayerSkillModel>());
    // One frame lets the bindings carry the change to the widget before it is read.
    Testing::RunFrames(1);
    EXPECT_TRUE(shown("OmegaDrive/None"));
    omegaDrive->Setup(Testing::Record<PlayerSkillModel>(R"({"PlayerSkillId": 9, "Name": "Nova"})"));
    Testing::RunFrames(1);
    EXPECT_FALSE(shown("OmegaDrive/None"));
    // Set back to none after a named skill, to show that the text returns and is not just the
    // first state.
    omegaDrive->Setup(Ptr<PlayerSkillModel>());
    Testing::RunFrames(1);
    EXPECT_TRUE(shown("OmegaDrive/None"));
}

} // namespace
} // namespace Velk
