/*
 * Checks the change screens of the party editor, from the list models behind them up to the save
 * that the server receives. The fixture opens the editor on a veteran's party. A test then builds
 * a list by itself, opens a change screen over the editor, or hands the editor a finished choice
 * by event as such a screen does. Some choices are applied at once, others wait for a Yes, and the
 * editor tells the end through onComplete. The units, the number of edit requests and the number
 * of completions are compared afterwards. Taps, dialogs and saves take frames, so a step has to be
 * settled before its result is read.
 */
#include "../VeteranParty.h"
#include "app/dialogs/CommonDialogScene.h"
#include "app/scenes/AppGameSceneManager.h"
#include "app/shell/GameManager.h"
#include "data/boot/BootEnums.h"
#include "data/characters/CharacterGrowthRecords.h"
#include "data/characters/PlayableCharacterModel.h"
#include "data/characters/UserCharacterModel.h"
#include "data/equipment/AccessoryRecords.h"
#include "data/equipment/WeaponRecords.h"
#include "data/monsters/MonsterRecords.h"
#include "data/monsters/MountMonsterModel.h"
#include "data/monsters/OptionMonsterModel.h"
#include "data/monsters/UserMountMonsterModel.h"
#include "data/monsters/UserOptionMonsterModel.h"
#include "data/party/UserPartyUnitModel.h"
#include "data/registry/Database.h"
#include "data/skills/PassiveSkillRecords.h"
#include "data/skills/PlayerSkillRecords.h"
#include "engine/audio/Audio.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/graphics/Text.h"
#include "ingame/flow/InGameScene.h"
#include "outgame/lists/MountTypeExtension.h"
#include "outgame/lists/infos/ModelInfos.h"
#include "outgame/lists/skills/PassiveSkillDetailPopScene.h"
#include "outgame/lists/sortfilter/SortFilterDirector.h"
#include "outgame/party/PartyEditModel.h"
#include "outgame/party/PartyEditScene.h"
#include "outgame/party/edit/PartyEditSceneEvent.h"
#include "outgame/party/unitchange/PartyUnitChangeCharaMoumonScene.h"
#include "outgame/party/unitchange/PartyUnitChangeCharaMoumonViewModel.h"
#include "outgame/party/unitchange/PartyUnitChangeEquipmentsScene.h"
#include "outgame/party/unitchange/PartyUnitChangeEquipmentsViewModel.h"
#include "outgame/party/unitchange/PartyUnitChangeFlickSkillScene.h"
#include "outgame/party/unitchange/PartyUnitChangeMinionsScene.h"
#include "outgame/party/unitchange/PartyUnitChangeMinionsViewModel.h"
#include "outgame/party/unitchange/PartyUnitChangeSkillViewModel.h"
#include "outgame/party/unitchange/PartyUnitChangeSubmitParameters.h"
#include "outgame/party/unitchange/UnitChangeSortFilter.h"
#include "outgame/party/unitchange/lists/PartyUnitChangeListModels.h"
#include "outgame/party/unitchange/lists/PartyUnitChangeListSkillModel.h"
#include "outgame/party/unitchange/lists/PartyUnitChangeListSkillViewModel.h"
#include "outgame/party/unitchange/lists/PartyUnitChangeListViewModel.h"
#include "outgame/party/unitchange/panels/PartyUnitChangeStatusViewModels.h"
#include "outgame/units/PlayerSkillInfo.h"
#include "outgame/units/SkillDetailPopScene.h"
#include "outgame/units/details/DetailPopParameter.h"
#include "outgame/units/details/PartyDetailPopupScenes.h"
#include "support/engine/Frames.h"
#include "support/engine/Memory.h"
#include "support/engine/OffScreen.h"
#include "support/engine/Player.h"
#include "support/engine/Sounds.h"
#include "support/game/ScreenTest.h"
#include "support/game/SoundStage.h"
#include "support/services/Assets.h"
#include "support/services/MasterData.h"
#include "support/services/NetworkTest.h"
#include "support/services/NewPlayer.h"
#include "support/services/Records.h"
#include "support/services/TestServer.h"
#include "support/services/Texts.h"

#include <gtest/gtest.h>

#include <functional>

namespace Velk {
namespace {

using namespace Testing;

/// A veteran's account, signed in, with the party editor open on its current party: three units, the first with
/// two option monsters.
struct UnitChangeTest : testing::Test {
    // The sign-in comes first, because the editor's parameter carries the id that it returns. The
    // requests are forgotten last, once the editor is at rest, so that Sent starts from zero in
    // the test body.
    UnitChangeTest() {
        userId = SignInVeteranForParty(server);
        StartAssets();
        const auto param = Make<PartyEditSceneParam>();
        param->UserId = userId;
        edit = PushScreen<PartyEditScene>(Value(param));
        Settle();
        server.ForgetRequests();
    }

    // Where one finished step starts another, such as a reply that closes a screen, the tests call
    // this twice in a row.
    static void Settle() { SettleScreensAndNetwork(); }

    // Counts since the fixture forgot the requests, so the numbers add up over a test: after a
    // second save the expected count is 2, not 1.
    std::size_t Sent(const std::string& path) const { return server.RequestsTo(path).size(); }

    // Asks the editor at each call and keeps nothing, so a test reads the party as it is at that
    // moment.
    Ptr<PartyEditModel> Party() const { return edit->Model(); }
    // Units are numbered from 1, not from 0.
    Ptr<PartyEditUnitModel> Unit(int32_t no) const { return Party()->GetUnit(no); }

    /// Opens a change screen on the first unit of the party, its parameter set by `set` first.
    template <class TScreen>
    Handle<TScreen> OpenChange(const std::function<void(typename TScreen::Parameter&)>& set = {}) {
        const auto param = Make<typename TScreen::Parameter>();
        param->partyModel = Party();
        param->targetUnit = Unit(1);
        // Runs after the defaults, so it can replace them: the tests on unit 2 set targetUnit
        // here.
        if (set)
            set(*param);
        const auto screen = PushScreen<TScreen>(Value(param));
        Settle();
        return screen;
    }
    /// Opens the skill screen on the forward flick of the first unit, its parameter set by `set` first.
    Handle<PartyUnitChangeFlickSkillScene> OpenFlickSkill(
        const std::function<void(PartyUnitChangeFlickSkillScene::Parameter&)>& set = {}) {
        const auto param = Make<PartyUnitChangeFlickSkillScene::Parameter>();
        // This parameter takes the unit as its model and a command in place of the party, which is
        // why the skill screen has a helper of its own beside OpenChange.
        param->model = Unit(1);
        param->targetCommandType = ComboCommandType::FlickForward;
        if (set)
            set(*param);
        const auto screen = PushScreen<PartyUnitChangeFlickSkillScene>(Value(param));
        Settle();
        return screen;
    }
    // Returns a copy that outlives a change of the unit. A unit without a character gives an empty
    // string, which the removal tests rely on.
    std::string CharacterOf(int32_t no) const { return std::string(Unit(no)->Unit()->UserCharacterId); }
    // Sees the topmost scene alone. A dialog under another scene does not count as open.
    bool DialogOpen() const { return static_cast<bool>(AppGameSceneManager::I()->PeekScene().As<CommonDialogScene>()); }

    /// Answers the question on top.
    void Answer(bool yes) {
        // A fatal failure leaves this helper, not the calling test, which then goes on without an
        // answer given.
        ASSERT_TRUE(DialogOpen());
        // Lets the dialog finish its opening, so that the tap meets a button that is ready.
        SettleScreens();
        Tap(FindUI(yes ? "Buttons/Submit" : "Buttons/Cancel"));
        // The answer runs once the dialog is gone; a save then goes out and comes back.
        EXPECT_TRUE(RunUntilInRealTime([this] {
            // Settles at each try, since the dialog can go only if frames pass and the network is
            // served.
            Settle();
            return !DialogOpen();
        }));
        Settle();
        Settle();
    }

    /// Hands the editor a choice, as a change screen does; counts the completions.
    template <class TParam, class TInfo>
    Ptr<TParam> Submit(PartyEditSceneEvent event, const Ptr<TInfo>& info, int32_t unitNo,
                       const std::function<void(TParam&)>& slot = {}) {
        const auto param = Make<TParam>();
        // Null stands for the remove entry. A caller that passes nullptr has to name TInfo itself,
        // because the type cannot be deduced from it.
        param->selectedInfo = info;
        param->unit = Unit(unitNo);
        // The lambda points at the fixture, so the parameter must not be completed after the
        // fixture is gone.
        param->onComplete = [this] { ++completions; };
        // Names the place within the unit where the kind has several: the stand of an option
        // monster, the number of an accessory or the command of a skill.
        if (slot)
            slot(*param);
        // Settling afterwards brings either the applied change or the open question. A question is
        // left for the caller to answer.
        AppGameSceneManager::I()->Dispatch(event, Value(param));
        Settle();
        return param;
    }

    // Declared before the editor's handle, so it is made first and destroyed last of the two.
    TestServer server;
    Handle<PartyEditScene> edit;
    std::string userId;
    int completions = 0;
};

template <class T>
std::vector<std::string> IdsOf(const std::vector<Ptr<T>>& elements, auto idOf) {
    // An entry without a record becomes "remove", so that the place of the remove entry can be
    // compared like that of a record.
    std::vector<std::string> ids;
    for (const Ptr<T>& element : elements)
        ids.push_back(element->Info() ? idOf(*element->Info()) : "remove");
    return ids;
}

std::string CharacterId(const UserCharacterInfo& info) {
    return std::string(info.UserCharacter->UserCharacterId);
}

// Builds the list without a screen and reads its order, then puts the list view model over it to
// follow the selection up to a submission.
TEST_F(UnitChangeTest, TheCharacterListOffersRemovalFirstThenThePartyInReverseThenTheOthers) {
    const auto list = Make<PartyUnitChangeListCharaModel>(Unit(1), Party(), Regulations{});
    const std::vector<std::string> ids = IdsOf(list->GetInfoList(), CharacterId);
    // Eight owned characters and the remove entry. PossessionCount further down gives 8, so it
    // leaves that entry out.
    ASSERT_EQ(ids.size(), 9u);
    EXPECT_EQ(ids[0], "remove");
    EXPECT_EQ(ids[1], CharacterOf(3)) << "the party's characters come out in reverse owned order";
    EXPECT_EQ(ids[2], CharacterOf(2));
    EXPECT_EQ(ids[3], CharacterOf(1));
    EXPECT_EQ(ids[4], userId + "-character4") << "the others keep owned order";
    EXPECT_EQ(list->PossessionCount(), 8);

    // The list view model: the slot's own record is selected and the submit button is off until another is tapped.
    const auto view = Make<PartyUnitChangeListViewModel>();
    // Setup ties the view to the list but selects nothing yet; ResetSelection is what picks the
    // slot's own record.
    view->Setup(list);
    view->ResetSelection();
    EXPECT_EQ(list->SelectedInfo()->Info(), list->CurrentInfo());
    EXPECT_FALSE(view->SubmitInteractable());
    // Place 4 is the first character outside the party, after the remove entry at 0 and the party
    // at 1 to 3.
    view->TapItemEvent(view->ThumbnailList()[4]);
    EXPECT_TRUE(view->SubmitInteractable());
    view->TapItemEvent(view->ThumbnailList()[0]);
    EXPECT_FALSE(list->SelectedInfo()->Info()) << "the remove entry";
    EXPECT_TRUE(view->SubmitInteractable());
    // Filled with a character beforehand, so that finding it null afterwards proves that the
    // handler ran and was given null.
    Ptr<UserCharacterInfo> submitted = Make<UserCharacterInfo>(Unit(1)->Unit()->UserCharacter());
    list->onSubmitChange.Add([&](const Ptr<UserCharacterInfo>& info) { submitted = info; });
    view->OnSubmit();
    EXPECT_FALSE(submitted) << "the remove entry hands on no character";
}

// Guards the last character twice: the list does not offer the removal, and the editor refuses one
// that comes without the list.
TEST_F(UnitChangeTest, APartyOfOneCharacterCannotLoseIt) {
    // Emptying units 2 and 3 leaves unit 1 as the holder of the only character.
    Unit(2)->DissoluteUnit();
    Unit(3)->DissoluteUnit();
    const auto list = Make<PartyUnitChangeListCharaModel>(Unit(1), Party(), Regulations{});
    const auto elements = list->GetInfoList();
    ASSERT_FALSE(elements.empty());
    EXPECT_TRUE(elements.front()->Info()) << "no remove entry";
    // The remove entry still exists as an object although it is not listed, and it is marked as
    // not selectable.
    EXPECT_FALSE(list->RemoveSelectableInfo()->Interactable());
    // Without the remove entry the default selection is the first listed character, the unit's own.
    list->Reset();
    EXPECT_EQ(CharacterId(*list->SelectedInfo()->Info()), CharacterOf(1));

    // A removal that reaches the editor all the same is refused without a question or a completion.
    Submit<PartyUnitChangeCharaMoumonSceneSubmitParameterCharacter, UserCharacterInfo>(
        PartyEditSceneEvent::SubmitChangeCharacter, nullptr, 1);
    // A refused removal ends without telling anyone: no question, no completion and no request.
    EXPECT_FALSE(DialogOpen());
    EXPECT_EQ(completions, 0);
    EXPECT_EQ(Sent("/api/party/edit"), 0u);
    EXPECT_FALSE(CharacterOf(1).empty());
}

TEST_F(UnitChangeTest, MountMonstersAndWeaponsFollowTheMountTypeOfTheUnitsCharacter) {
    const Ptr<PlayableCharacterModel> playable = Unit(1)->Unit()->UserCharacter()->PlayableCharacter();
    const auto moumons = Make<PartyUnitChangeListMoumonModel>(Unit(1), Party());
    // Counted from the registry and not through the list, so that the list's own filter is
    // compared with something independent.
    int32_t fitting = 0;
    for (const Ptr<UserMountMonsterModel>& monster : Database::I().UserMountMonsters())
        fitting += monster->MountMonster() && monster->MountMonster()->MountType == playable->MountType ? 1 : 0;
    // The count covers the fitting monsters only, not all that are owned.
    EXPECT_EQ(moumons->PossessionCount(), fitting);
    for (const auto& element : moumons->GetInfoList())
        if (element->Info())
            EXPECT_EQ(element->Info()->UserMountMonster->MountMonster()->MountType, playable->MountType);

    // A unit without a character lists no mount monster and no weapon.
    Unit(3)->DissoluteUnit();
    // The lists are wholly empty, without even a remove entry, since there is no mount type to
    // choose by.
    EXPECT_TRUE(Make<PartyUnitChangeListMoumonModel>(Unit(3), Party())->GetInfoList().empty());
    EXPECT_TRUE(Make<PartyUnitChangeListWeaponModel>(Unit(3), Party())->GetInfoList().empty());
}

TEST_F(UnitChangeTest, TheOptionMonsterOfTheOtherStandIsAssignedAndTheSlotTravelsWithTheSubmission) {
    // The right stand is emptied while the left one keeps its monster, so that monster belongs to
    // the unit but not to the slot in question.
    Unit(1)->SetOpmon("", OptionMonsterStandType::Right);
    const auto list = Make<PartyUnitChangeListOpmonModel>(Unit(1), Party(), OptionMonsterStandType::Right);
    const auto elements = list->GetInfoList();
    ASSERT_FALSE(elements.empty());
    EXPECT_TRUE(elements.front()->Info()) << "an empty stand offers no remove entry";
    EXPECT_EQ(std::string(elements.front()->Info()->UserOptionMonster->UserOptionMonsterId),
              std::string(Unit(1)->Unit()->LeftUserOptionMonsterId))
        << "the left stand's monster is in the assigned group";
    // Stays without a value until the handler runs, so the comparison fails as well if no
    // submission came.
    std::optional<OptionMonsterStandType> stand;
    list->onSubmitChangeOpmon.Add(
        [&](const Ptr<OptionMonsterInfo>&, OptionMonsterStandType standType) { stand = standType; });
    // With an empty stand there is no record of its own to select, so the reset takes the first
    // listed one and the submission has something to hand on.
    list->Reset();
    list->SubmitChangeCurrentInfo();
    EXPECT_EQ(stand, OptionMonsterStandType::Right);

    // Made for slot 1 and then turned to slot 2, to show that a submission names the slot in force
    // and not the one at construction.
    const auto accessories = Make<PartyUnitChangeListAccessoryModel>(Unit(1), Party(), 1);
    std::optional<int32_t> number;
    accessories->onSubmitChangeAccessory.Add([&](const Ptr<AccessoryInfo>&, int32_t no) { number = no; });
    accessories->UpdateAccessoryNo(2);
    // The new number shapes the records only once they are built again, so the rebuild follows the
    // change and comes before the reset.
    accessories->InvokeConstructInfo();
    accessories->Reset();
    accessories->SubmitChangeCurrentInfo();
    EXPECT_EQ(number, 2);
}

TEST_F(UnitChangeTest, TheSkillListHoldsItsCommandsSkillsWithTheSlotsOwnFirst) {
    // The sample mount monster offers the slot's own forward skill, another forward skill and the other directions'.
    const auto list = Make<PartyUnitChangeListSkillModel>(Unit(1), ComboCommandType::FlickForward);
    const auto elements = list->GetInfoList();
    ASSERT_FALSE(elements.empty());
    for (const auto& element : elements)
        EXPECT_EQ(element->Info()->Skill->CommandType, ComboCommandType::FlickForward);
    // The expected id is read from the unit's slots, as the list could otherwise be compared only
    // with itself.
    int32_t own = 0;
    for (const Ptr<PlayerSkillSlotModel>& slot : Unit(1)->Unit()->PlayerSkillSlots)
        if (slot->CommandType == ComboCommandType::FlickForward)
            own = slot->SkillId;
    // Two of the monster's skills answer to the forward command. Those of other directions are
    // left out.
    ASSERT_EQ(elements.size(), 2u);
    EXPECT_EQ(elements.front()->Info()->Skill->PlayerSkillId, own);
    // Compared as the same object: the current entry is the listed one and not a copy of it.
    EXPECT_EQ(list->CurrentInfo(), elements.front());
    list->SelectInfo(elements.front());
    // Selecting the slot's own skill counts as already assigned, so submitting it would change
    // nothing.
    EXPECT_TRUE(list->IsAlreadyAssignedSelectedInfo());
}

TEST_F(UnitChangeTest, ACharacterThatAnotherUnitHoldsSwapsTheUnitsWithoutARequest) {
    // Both ids are copied first, since the submission exchanges them.
    const std::string first = CharacterOf(1);
    const std::string third = CharacterOf(3);
    // Unit 1 asks for the character that unit 3 holds. Each unit keeps a character, so nothing is
    // lost and no question is needed.
    Submit<PartyUnitChangeCharaMoumonSceneSubmitParameterCharacter>(
        PartyEditSceneEvent::SubmitChangeCharacter, Make<UserCharacterInfo>(Unit(3)->Unit()->UserCharacter()), 1);
    EXPECT_FALSE(DialogOpen());
    EXPECT_EQ(CharacterOf(1), third);
    EXPECT_EQ(CharacterOf(3), first);
    EXPECT_EQ(completions, 1);
    EXPECT_EQ(Sent("/api/party/edit"), 0u) << "saved when the editor is left";
    // The exchange waits in the editor as a modification until some save carries it, which a later
    // test on a refused save depends on.
    EXPECT_TRUE(Party()->IsUnitModified());
}

// Goes through the same submission twice, first with a No and then with a Yes, so that the two
// outcomes start from the same party.
TEST_F(UnitChangeTest, TakingAMonsterFromAnotherUnitAsksAndANoAppliesNothing) {
    const std::string opmon = std::string(Unit(1)->Unit()->LeftUserOptionMonsterId);
    // Unit 1's left monster is to move to the left stand of unit 2, which is empty.
    const auto info = Make<OptionMonsterInfo>(Unit(1)->Unit()->LeftUserOptionMonster());
    // The stand is not part of the monster's record, so it has to be put into the parameter for
    // each submission.
    const auto left = [](PartyUnitChangeMinionsSceneSubmitParameter& param) {
        param.standType = OptionMonsterStandType::Left;
    };
    Submit<PartyUnitChangeMinionsSceneSubmitParameter>(PartyEditSceneEvent::SubmitChangeOptionMonster, info, 2, left);
    ASSERT_TRUE(DialogOpen());
    EXPECT_TRUE(FindUIText(info->OptionMonster()->Name + " is in unit 1.\nMove it here?")) << "names it and unit 1";
    Answer(false);
    EXPECT_EQ(std::string(Unit(1)->Unit()->LeftUserOptionMonsterId), opmon);
    // After the No the target's stand is still empty, so the monster was not shown in two units
    // either.
    EXPECT_TRUE(Unit(2)->Unit()->LeftUserOptionMonsterId.empty());
    EXPECT_EQ(completions, 0) << "the change screen stays open";
    EXPECT_EQ(Sent("/api/party/edit"), 0u);

    // The same record can be submitted anew, as the No left no trace on it or on the party.
    Submit<PartyUnitChangeMinionsSceneSubmitParameter>(PartyEditSceneEvent::SubmitChangeOptionMonster, info, 2, left);
    Answer(true);
    // Two units changed and one request went out. A request for each of them would leave a moment
    // in which the server holds the monster twice or not at all.
    EXPECT_EQ(Sent("/api/party/edit"), 1u) << "both units in one save";
    EXPECT_EQ(completions, 1);
    EXPECT_TRUE(Unit(1)->Unit()->LeftUserOptionMonsterId.empty());
    EXPECT_EQ(std::string(Unit(2)->Unit()->LeftUserOptionMonsterId), opmon);
    // Unmodified means that the units compare equal to the saved records again, so leaving the
    // editor has nothing more to send for them.
    EXPECT_FALSE(Unit(1)->IsModified()) << "reset to the saved records";
    EXPECT_FALSE(Unit(2)->IsModified());
}

TEST_F(UnitChangeTest, RemovingACharacterAsksThenMovesTheOtherUnitsForward) {
    // Copied before the removal, because the units move up and the numbers then name other
    // characters.
    const std::string second = CharacterOf(2);
    const std::string third = CharacterOf(3);
    Submit<PartyUnitChangeCharaMoumonSceneSubmitParameterCharacter, UserCharacterInfo>(
        PartyEditSceneEvent::SubmitChangeCharacter, nullptr, 1);
    // Taking a character out empties a whole unit, so a Yes is needed before anything is applied.
    Answer(true);
    // The party A, B, C becomes B, C and an empty third unit: no gap is left at the front.
    EXPECT_EQ(CharacterOf(1), second);
    EXPECT_EQ(CharacterOf(2), third);
    EXPECT_TRUE(CharacterOf(3).empty());
    EXPECT_EQ(Sent("/api/party/edit"), 1u);
    EXPECT_EQ(completions, 1);
}

TEST_F(UnitChangeTest, ASkillSetOnAnotherCommandSwapsTheTwoSlots) {
    // Searches the unit's slots at each call, so the reads after the save see the slots as they
    // then are. Gives null for a command without a slot.
    const auto slotOf = [&](ComboCommandType type) {
        for (const Ptr<PlayerSkillSlotModel>& slot : Unit(1)->Unit()->PlayerSkillSlots)
            if (slot->CommandType == type)
                return slot;
        return Ptr<PlayerSkillSlotModel>();
    };
    const int32_t forward = slotOf(ComboCommandType::FlickForward)->SkillId;
    const int32_t back = slotOf(ComboCommandType::FlickBack)->SkillId;
    // The slot holds an id only; the submission needs the skill's record, which the registry looks
    // up by that id.
    const Ptr<PlayerSkillModel> skill = Database::I().PlayerSkills().Find(
        [&](const Ptr<PlayerSkillModel>& each) { return each->PlayerSkillId == back; });
    ASSERT_TRUE(skill);
    const auto info = Make<PlayerSkillInfo>(skill, skill->PlayerSkillStatus(), 1, false);
    // The back command's skill is asked for on the forward command, while the back slot still
    // holds it.
    Submit<PartyUnitChangeFlickSkillSceneSubmitParameter>(PartyEditSceneEvent::SubmitChangeUnitSkill, info, 1,
                                                          [](PartyUnitChangeFlickSkillSceneSubmitParameter& param) {
                                                              param.commandType = ComboCommandType::FlickForward;
                                                          });
    Answer(true);
    EXPECT_EQ(Sent("/api/party/edit"), 1u);
    // The skill that was on the forward command goes to the back one, so neither command is left
    // without a skill.
    EXPECT_EQ(slotOf(ComboCommandType::FlickForward)->SkillId, back);
    EXPECT_EQ(slotOf(ComboCommandType::FlickBack)->SkillId, forward);
}

// Needs no party or server: the comparer looks at the objects alone, so it is tested without the
// fixture.
TEST(CharacterStatusComparerTest, RequiredThenAssignedThenTheRestAndAnythingElseFirst) {
    const auto character = Make<UserCharacterModel>();
    character->UserCharacterId = "c";
    const auto required = Make<UserCharacterInfo>(character);
    required->IsRequired = true;
    // The unit list and the true flag make this one count as assigned; the other two are built
    // from the character alone.
    const auto assigned =
        Make<UserCharacterInfo>(character, nullptr, PartyUnits(std::vector{Make<UserPartyUnitModel>()}), true);
    const auto other = Make<UserCharacterInfo>(character);
    // A list hands the comparer thumbnails and not records. The thumbnail holds a selectable entry
    // and that entry the record, so two layers have to be opened to reach the 1 of the assigned
    // character.
    const auto wrapped = Make<ThumbnailViewModel>();
    wrapped->Model = Make<SelectableUserCharacterInfo>(assigned);
    // An entry without a record is the remove entry. It ranks 0, as does null, and so sorts ahead
    // of the assigned ones.
    const auto removal = Make<SelectableUserCharacterInfo>();
    using Comparer = PartyUnitChangeCharaMoumonScene::CharacterStatusComparer;
    const std::pair<const Object*, int32_t> cases[] = {
        {required.Get(), 0}, {assigned.Get(), 1}, {other.Get(), 2},
        {wrapped.Get(), 1},  {removal.Get(), 0},  {nullptr, 0},
    };
    // The table is checked on the rank, where a failure prints its place, as several rows expect
    // the same number.
    for (size_t place = 0; place < std::size(cases); ++place)
        EXPECT_EQ(Comparer::Require(cases[place].first), cases[place].second) << place;
    // Smaller ranks come first: 0 for the required one against 2 for the other gives a negative
    // result.
    EXPECT_LT(Comparer()(required.Get(), other.Get()), 0);
}

} // namespace
} // namespace Velk

namespace Velk {
namespace {

// The mode button names the view that the panels are in on one line, in Japanese too, where the easy-to-break view's
// name is longer than the button.
TEST_F(UnitChangeTest, TheSkillScreensModeButtonNamesItsViewOnOneLineInJapanese) {
    // The language has to be loaded before the screen opens, so that its labels are filled from
    // the Japanese texts.
    LoadTexts(Multilingual::Language::Japanese);
    ASSERT_TRUE(OpenFlickSkill());
    // Looks the label up at each use and gives null when it is not on screen, so the first use can
    // be asserted.
    const auto label = [] {
        const Handle<SceneObject> found = FindUI("Side/Mode/Label");
        return found ? found->GetComponent<Text>() : nullptr;
    };
    ASSERT_TRUE(label());
    EXPECT_EQ(label()->GetText(), "スキル");
    // The short name fits on one line, which makes its height the measure for the long one.
    const float oneLine = label()->PreferredHeight();
    Tap(FindUI("Side/Mode"));
    Settle();
    // The frames let the layout settle on the new text before its height is read.
    RunFrames(2);
    EXPECT_EQ(label()->GetText(), "ブレイクしやすいモンスター");
    // An equal height means that the long name did not wrap. A second line would make it larger.
    EXPECT_EQ(label()->PreferredHeight(), oneLine);
}

// Covers the full circle without a direct event: the screen's list submits, the editor saves, and
// its completion closes the screen.
TEST_F(UnitChangeTest, TheSkillScreenClosesOnceTheEditorHasSavedItsChoice) {
    const auto screen = OpenFlickSkill();
    ASSERT_TRUE(screen);
    const auto list = screen->ListModel()->GetInfoList();
    ASSERT_EQ(list.size(), 2u);
    // The slot's own skill is listed first, so the last of the two is the one that changes the
    // slot.
    screen->ListModel()->SelectInfo(list.back());
    screen->ListModel()->SubmitChangeCurrentInfo();
    // The first wait covers the submission and its save, the second the closing that the
    // completion brings.
    Settle();
    Settle();
    EXPECT_EQ(Sent("/api/party/edit"), 1u);
    // The editor is on top again only if the change screen was told of the completion.
    EXPECT_EQ(TopScreen().As<PartyEditScene>(), edit) << "the change screen closed";
}

} // namespace
} // namespace Velk

namespace Velk {
namespace {

/// The first owned character in no unit of the party whose mount type differs from that of the unit's mount monster.
Ptr<UserCharacterModel> CharacterNotFitting(const PartyEditModel& party, const UserPartyUnitModel& unit,
                                            const std::string& userId) {
    // The unit must have a mount monster, as its type is read without a check.
    const MountType held = unit.UserMountMonster()->MountMonster()->MountType;
    // The registry may hold records of other users, so the owner is compared too. A character
    // without a master record is passed over, since its type could not be read.
    for (const Ptr<UserCharacterModel>& character : Database::I().UserCharacters())
        if (std::string(character->UserId) == userId && character->PlayableCharacter() &&
            character->PlayableCharacter()->MountType != held &&
            std::ranges::none_of(party.Units(), [&](const Ptr<PartyEditUnitModel>& each) {
                // Compares the ids and not the objects, against every unit of the party.
                return std::string(each->Unit()->UserCharacterId) == std::string(character->UserCharacterId);
            }))
            return character;
    // Null when each owned character fits or is in use, so the callers assert on the result.
    return nullptr;
}

// Follows one question that gives the unit a character, a mount monster and a weapon together, and
// checks that both extras were really free.
TEST_F(UnitChangeTest, ACharacterOfAnotherMountTypeAsksOnceAndGetsAFreeFittingMountMonsterAndWeapon) {
    // Units 1 and 3 are the others in this test, and both must exist for the checks on what they
    // hold to mean anything.
    for (int32_t no : {1, 3})
        ASSERT_TRUE(Unit(no)->Unit()->IsExistUserChara());
    const Ptr<UserCharacterModel> chosen = CharacterNotFitting(*Party(), *Unit(2)->Unit(), userId);
    ASSERT_TRUE(chosen);
    const MountType mountType = chosen->PlayableCharacter()->MountType;
    // The field is a pointer to a member, so the same search serves mount monsters and weapons.
    // Unit 2 is left out, as it is the one that changes.
    const auto heldByOthers = [&](auto field, const std::string& id) {
        for (int32_t no : {1, 3})
            if (std::string((*Unit(no)->Unit()).*field) == id)
                return true;
        return false;
    };
    // Collected before the submission, from the party as it was: owned by the user, of the new
    // type, and held by neither unit 1 nor unit 3.
    std::vector<std::string> freeMonsters;
    for (const Ptr<UserMountMonsterModel>& monster : Database::I().UserMountMonsters())
        if (std::string(monster->UserId) == userId && monster->MountMonster() &&
            monster->MountMonster()->MountType == mountType &&
            !heldByOthers(&UserPartyUnitModel::UserMountMonsterId, std::string(monster->UserMountMonsterId)))
            freeMonsters.push_back(std::string(monster->UserMountMonsterId));
    Submit<PartyUnitChangeCharaMoumonSceneSubmitParameterCharacter>(PartyEditSceneEvent::SubmitChangeCharacter,
                                                                    Make<UserCharacterInfo>(chosen), 2);
    // The question holds for a mount or a weapon that does not fit, and its heading and message say so alike.
    EXPECT_TRUE(FindUIText("Mount or Weapon Doesn't Fit"));
    EXPECT_TRUE(FindUIText("This character does not fit the unit's mount or weapon. Give the unit a fitting mount and "
                           "weapon?"));
    // One Yes covers the mount and the weapon. A second question would leave a dialog open and the
    // save unsent.
    Answer(true);
    EXPECT_EQ(Sent("/api/party/edit"), 1u);
    EXPECT_EQ(CharacterOf(2), std::string(chosen->UserCharacterId));
    const std::string monster(Unit(2)->Unit()->UserMountMonsterId);
    // Without a free monster the search below would fail for a lack of data and not for the
    // editor's choice, so this is asserted first.
    ASSERT_FALSE(freeMonsters.empty()) << "the veteran owns free mount monsters of the new type";
    // Any of the free monsters will do; the test does not tie the editor to a certain one.
    EXPECT_NE(std::ranges::find(freeMonsters, monster), freeMonsters.end()) << monster;
    const Ptr<UserWeaponModel> weapon = Unit(2)->Unit()->UserWeapon();
    ASSERT_TRUE(weapon) << "and a free weapon of its weapon type";
    // Mount types and weapon types are separate enumerations, so the expected weapon type is
    // converted from the mount type.
    EXPECT_EQ(weapon->Weapon()->WeaponType, MountTypeExtension::ToWeaponType(mountType));
    EXPECT_FALSE(heldByOthers(&UserPartyUnitModel::UserWeaponId, std::string(weapon->UserWeaponId)));
    EXPECT_EQ(completions, 1);
}

} // namespace
} // namespace Velk

namespace Velk {
namespace {

/// One list kind: how to make its list for a unit, name an element's record and empty the unit's slot.
template <class TList>
struct Kind {
    const char* name;
    // Called twice for each kind, as a list is built from the state of the slot at that moment:
    // once filled and once emptied.
    std::function<Ptr<TList>(const Ptr<PartyEditUnitModel>&, const Ptr<PartyEditModel>&)> make;
    std::function<std::string(const typename TList::Info&)> idOf;
    // Reads the id from the unit's saved form of the slot, independent of what the list calls
    // current.
    std::function<std::string(const UserPartyUnitModel&)> slotId;
    std::function<void(PartyEditUnitModel&)> empty;
};

/// The display order of a list: the remove entry when the slot is filled, then the party's records in reverse owned
/// order, then the others in owned order; the default selection is the slot's record, or the first listed when the
/// slot is empty.
template <class TList>
void ExpectGroupsAndDefaults(const Kind<TList>& kind, UnitChangeTest& test) {
    // Names the kind in a failure, since the same lines run for each of them.
    SCOPED_TRACE(kind.name);
    const Ptr<PartyEditUnitModel> unit = test.Unit(1);
    const auto list = kind.make(unit, test.Party());
    const auto elements = list->GetInfoList();
    ASSERT_FALSE(elements.empty());
    const std::string current = kind.slotId(*unit->Unit());
    // The slot must be filled at the start. Otherwise the remove entry would rightly be missing
    // and the first half would test nothing.
    ASSERT_FALSE(current.empty());
    EXPECT_FALSE(elements.front()->Info()) << "a filled slot offers the remove entry first";
    EXPECT_TRUE(list->RemoveSelectableInfo()->Interactable());
    // Assigned records first, in reverse owned order; then the others in owned order.
    std::vector<std::string> listed;
    // Starts at 1 to pass over the remove entry, whose record is null and could not be read.
    for (size_t place = 1; place < elements.size(); ++place)
        listed.push_back(kind.idOf(*elements[place]->Info()));
    // Turns true at the first record outside the party and stays so. An assigned record after that
    // fails: assigned, assigned, other is right, and assigned, other, assigned fails at the third.
    bool othersBegun = false;
    for (const std::string& id : listed) {
        // Goes back from the id to its record. The lambda runs at once, so that the pointer can be
        // constant although it is found by a loop.
        const auto* info = [&]() -> const typename TList::Info* {
            for (const auto& element : elements)
                if (element->Info() && kind.idOf(*element->Info()) == id)
                    return element->Info().Get();
            return nullptr;
        }();
        ASSERT_TRUE(info);
        if (!info->IsAssigned())
            othersBegun = true;
        else
            EXPECT_FALSE(othersBegun) << id << " is in the party but listed among the others";
    }
    // A fresh list has no selection until it is reset.
    list->Reset();
    ASSERT_TRUE(list->SelectedInfo());
    EXPECT_EQ(list->SelectedInfo()->Info(), list->CurrentInfo()) << "a filled slot selects its own record";
    EXPECT_EQ(kind.idOf(*list->CurrentInfo()), current);

    // The list made before keeps the records of the filled slot, so a second one is made after the
    // slot is emptied.
    kind.empty(*unit);
    const auto emptied = kind.make(unit, test.Party());
    const auto rest = emptied->GetInfoList();
    ASSERT_FALSE(rest.empty());
    EXPECT_TRUE(rest.front()->Info()) << "an empty slot offers no remove entry";
    EXPECT_FALSE(emptied->CurrentInfo());
    emptied->Reset();
    // Compared with the first entry itself: with no remove entry in front, that is a real record.
    EXPECT_EQ(emptied->SelectedInfo(), rest.front()) << "an empty slot selects the first listed record";
}

TEST_F(UnitChangeTest, EachKindListsThePartysRecordsBeforeTheOthersAndDefaultsToTheSlotsRecord) {
    // The five values are the name, the maker, the id of a record, the id in the slot and the way
    // to empty it, in the order of the members of Kind.
    ExpectGroupsAndDefaults<PartyUnitChangeListMoumonModel>(
        {"mount monsters", [](auto unit, auto party) { return Make<PartyUnitChangeListMoumonModel>(unit, party); },
         [](const MountMonsterInfo& info) { return std::string(info.UserMountMonster->UserMountMonsterId); },
         [](const UserPartyUnitModel& unit) { return std::string(unit.UserMountMonsterId); },
         [](PartyEditUnitModel& unit) { unit.SetMoumon(""); }},
        *this);
    ExpectGroupsAndDefaults<PartyUnitChangeListWeaponModel>(
        {"weapons", [](auto unit, auto party) { return Make<PartyUnitChangeListWeaponModel>(unit, party); },
         [](const WeaponInfo& info) { return std::string(info.UserWeapon->UserWeaponId); },
         [](const UserPartyUnitModel& unit) { return std::string(unit.UserWeaponId); },
         [](PartyEditUnitModel& unit) { unit.SetWeapon(""); }},
        *this);
    ExpectGroupsAndDefaults<PartyUnitChangeListOpmonModel>(
        {"option monsters",
         [](auto unit, auto party) {
             // An option monster's list belongs to one stand, and the slot id and the emptying
             // below have to name the same left stand.
             return Make<PartyUnitChangeListOpmonModel>(unit, party, OptionMonsterStandType::Left);
         },
         [](const OptionMonsterInfo& info) { return std::string(info.UserOptionMonster->UserOptionMonsterId); },
         [](const UserPartyUnitModel& unit) { return std::string(unit.LeftUserOptionMonsterId); },
         [](PartyEditUnitModel& unit) { unit.SetOpmon("", OptionMonsterStandType::Left); }},
        *this);
}

TEST_F(UnitChangeTest, AccessorySlotTwoHasItsOwnCurrentRemoveEntryAndSubmission) {
    const Ptr<PartyEditUnitModel> unit = Unit(1);
    const auto list = Make<PartyUnitChangeListAccessoryModel>(unit, Party(), 1);
    // Passes over the remove entry and gives the id of the first real record, or an empty string
    // when there is none.
    const auto firstOfList = [&] {
        for (const auto& element : list->GetInfoList())
            if (element->Info())
                return std::string(element->Info()->UserAccessory->UserAccessoryId);
        return std::string();
    };
    // Gathered in owned order. Two different accessories are needed, one for each slot.
    std::vector<std::string> owned;
    for (const Ptr<UserAccessoryModel>& accessory : Database::I().UserAccessories())
        if (std::string(accessory->UserId) == userId)
            owned.push_back(std::string(accessory->UserAccessoryId));
    ASSERT_GE(owned.size(), 2u);
    // Slot 2 empty, slot 1 filled: the list of slot 2 offers no remove entry and lists slot 1's accessory as assigned.
    const std::string first = owned.front();
    const std::string second = owned.back();
    // The unit counts its accessory slots from 0 and the list and the submissions count from 1:
    // index 0 here is slot 1, and index 1 is slot 2.
    unit->SetAccessory(first, 0);
    unit->SetAccessory("", 1);
    // The order is fixed: change the number, then rebuild. Until the rebuild the list still holds
    // the records made for slot 1.
    list->UpdateAccessoryNo(2);
    list->InvokeConstructInfo();
    EXPECT_FALSE(list->CurrentInfo());
    EXPECT_TRUE(list->GetInfoList().front()->Info()) << "no remove entry for an empty slot 2";
    EXPECT_EQ(firstOfList(), first) << "slot 1's accessory is in the assigned group";
    // Assigned means held by the party in some slot, not in the slot that the list is for.
    EXPECT_TRUE(list->GetInfoList().front()->Info()->IsAssigned());

    // With an accessory in slot 2, that one is current and removable, and a submission names slot 2.
    unit->SetAccessory(second, 1);
    // The number 2 stays in force, so a rebuild alone picks up the accessory that was just put
    // into the slot.
    list->InvokeConstructInfo();
    ASSERT_TRUE(list->CurrentInfo());
    EXPECT_EQ(std::string(list->CurrentInfo()->UserAccessory->UserAccessoryId), second);
    EXPECT_FALSE(list->GetInfoList().front()->Info()) << "the remove entry";
    std::optional<int32_t> slot;
    // Starts as an object, so that the null found below must have come from the handler.
    Ptr<AccessoryInfo> submitted = Make<AccessoryInfo>();
    list->onSubmitChangeAccessory.Add([&](const Ptr<AccessoryInfo>& info, int32_t no) {
        submitted = info;
        slot = no;
    });
    // The front entry is the remove entry now that slot 2 is filled.
    list->SelectInfo(list->GetInfoList().front());
    list->SubmitChangeCurrentInfo();
    EXPECT_EQ(slot, 2);
    EXPECT_FALSE(submitted) << "the remove entry empties slot 2";

    // The editor empties slot 2 alone.
    Submit<PartyUnitChangeEquipmentsSceneSubmitParameterAccessory, AccessoryInfo>(
        PartyEditSceneEvent::SubmitChangeAccessory, nullptr, 1,
        [](PartyUnitChangeEquipmentsSceneSubmitParameterAccessory& param) { param.accessoryNo = 2; });
    // Emptying an accessory slot takes nothing from another unit, so it is saved without a
    // question.
    EXPECT_FALSE(DialogOpen());
    EXPECT_EQ(Sent("/api/party/edit"), 1u);
    // Slot 1 has to keep its accessory, which shows that number 2 was not taken as an index or
    // applied to both slots.
    EXPECT_EQ(std::string(Unit(1)->Unit()->UserAccessory1Id), first);
    EXPECT_TRUE(Unit(1)->Unit()->UserAccessory2Id.empty());
    EXPECT_EQ(completions, 1);
}

/// The removal entry is the empty slot with its plus mark, not a thumbnail; its slot still holds the entry, so a tap
/// selects it, and every record shows its thumbnail.
template <class TListModel>
void ExpectTheRemovalEntryIsThePlusSlot(const char* kind, const Ptr<TListModel>& list) {
    SCOPED_TRACE(kind);
    const auto view = Make<PartyUnitChangeListViewModel>();
    view->Setup(list);
    const auto elements = list->GetInfoList();
    const auto slots = view->ThumbnailList();
    ASSERT_EQ(slots.size(), elements.size());
    // One removal entry and at least one record, or the comparison of front and back below would
    // look at the same slot.
    ASSERT_GE(slots.size(), 2u);
    ASSERT_FALSE(elements.front()->Info()) << "the unit holds an item of the kind, so the removal entry is listed";
    for (size_t place = 0; place < slots.size(); ++place) {
        // An entry without a record is the removal. The two flags below must be opposite for it:
        // the empty background on and the thumbnail off.
        const bool removal = !elements[place]->Info();
        EXPECT_EQ(slots[place]->ActiveEmptyItemBG(), removal) << place;
        EXPECT_EQ(slots[place]->ActiveThumbnail(), !removal) << place;
        EXPECT_FALSE(slots[place]->ActiveUnopendBG()) << place;
        EXPECT_FALSE(slots[place]->ActiveHiddenItemBG()) << place;
        // The slot keeps its entry as the model even when it draws no thumbnail. A tap finds the
        // entry through it.
        EXPECT_EQ(slots[place]->GetModel(), Ptr<Object>(elements[place])) << place;
    }
    // These two flags keep the entry in place when the list is sorted or filtered, where a record
    // would move or vanish.
    EXPECT_TRUE(slots.front()->AlwaysFirst()) << "sorts keep the removal entry first";
    EXPECT_TRUE(slots.front()->AlwaysVisible()) << "filters keep the removal entry";
    EXPECT_FALSE(slots.back()->AlwaysFirst());
    // The last record is tapped first, so that the tap on the removal entry afterwards is a real
    // change of the selection.
    view->TapItemEvent(slots.back());
    EXPECT_EQ(list->SelectedInfo(), elements.back());
    EXPECT_TRUE(slots.back()->Thumbnail()->IsSelect());
    view->TapItemEvent(slots.front());
    EXPECT_EQ(list->SelectedInfo(), elements.front());
    EXPECT_TRUE(slots.front()->Thumbnail()->IsSelect()) << "the plus slot carries the selection mark";
}

TEST_F(UnitChangeTest, EachKindsRemovalEntryIsTheEmptySlotWithItsPlusMark) {
    ExpectTheRemovalEntryIsThePlusSlot("characters",
                                       Make<PartyUnitChangeListCharaModel>(Unit(1), Party(), Regulations{}));
    ExpectTheRemovalEntryIsThePlusSlot("mount monsters", Make<PartyUnitChangeListMoumonModel>(Unit(1), Party()));
    ExpectTheRemovalEntryIsThePlusSlot("weapons", Make<PartyUnitChangeListWeaponModel>(Unit(1), Party()));
    // The accessory list needs a filled slot to offer its removal entry, so the first owned
    // accessory is put into slot 1, which is index 0.
    for (const Ptr<UserAccessoryModel>& accessory : Database::I().UserAccessories())
        if (std::string(accessory->UserId) == userId) {
            Unit(1)->SetAccessory(std::string(accessory->UserAccessoryId), 0);
            break;
        }
    ExpectTheRemovalEntryIsThePlusSlot("accessories", Make<PartyUnitChangeListAccessoryModel>(Unit(1), Party(), 1));
    ExpectTheRemovalEntryIsThePlusSlot(
        "option monsters", Make<PartyUnitChangeListOpmonModel>(Unit(1), Party(), OptionMonsterStandType::Left));
}

TEST_F(UnitChangeTest, TheSortedListStillOpensWithTheRemovalEntry) {
    const auto screen = OpenChange<PartyUnitChangeCharaMoumonScene>();
    ASSERT_TRUE(screen);
    // The shown order after sorting, not the order of the list model, which the other tests read.
    const auto shown = screen->ViewModel()->PartyUnitChangeList()->SortedThumbnails();
    ASSERT_GE(shown.size(), 2u);
    // The cast asserts that the slot holds a character entry at all. The record inside it is null
    // for the removal.
    const auto first = shown.front()->GetModel().As<SelectableUserCharacterInfo>();
    ASSERT_TRUE(first);
    EXPECT_FALSE(first->Info());
    EXPECT_TRUE(shown.front()->ActiveEmptyItemBG());
}

// Compares the extra text on each thumbnail with a count taken from the monster's record.
TEST_F(UnitChangeTest, MountMonsterThumbnailsCountTheirStar5AbilitiesAndTheRemoveEntryShowsADash) {
    // Give unit 1 a character of the mount type of the monster with three Star5 abilities.
    const Ptr<UserMountMonsterModel> three = Database::I().UserMountMonsters().FindByKey(userId + "-mount22");
    ASSERT_TRUE(three && three->MountMonster());
    for (const Ptr<UserCharacterModel>& character : Database::I().UserCharacters())
        if (std::string(character->UserId) == userId && character->PlayableCharacter() &&
            character->PlayableCharacter()->MountType == three->MountMonster()->MountType) {
            // The list offers only monsters of the character's mount type, so without this change
            // the one with three abilities might not be listed.
            Unit(1)->SetCharacter(std::string(character->UserCharacterId));
            break;
        }
    const auto list = Make<PartyUnitChangeListMoumonModel>(Unit(1), Party());
    const auto view = Make<PartyUnitChangeListViewModel>();
    view->Setup(list);
    const auto elements = list->GetInfoList();
    const auto thumbnails = view->ThumbnailList();
    ASSERT_EQ(thumbnails.size(), elements.size());
    bool sawThree = false;
    for (size_t place = 0; place < elements.size(); ++place) {
        const Ptr<MountMonsterInfo>& info = elements[place]->Info();
        // The expected text is worked out for each entry: the number of Star5 abilities, or a dash
        // where there is no record to count.
        const std::string expected =
            info ? std::to_string(info->UserMountMonster->CountPassiveSkillRarity(Rarity::Star5)) : "-";
        EXPECT_EQ(thumbnails[place]->Thumbnail()->AdditionalInfo()->Text(), expected) << place;
        // Remembers whether the monster in question was met. Without it the loop would pass on a
        // list that never holds a count of three.
        sawThree = sawThree || (info && info->UserMountMonster == three);
    }
    EXPECT_TRUE(sawThree);
    EXPECT_EQ(three->CountPassiveSkillRarity(Rarity::Star5), 3);
}

} // namespace
} // namespace Velk

namespace Velk {
namespace {

/// The key a list's sort is stored under, its default sort and the sorts that break its ties; on a first visit the
/// director holds the default followed by the tie-breakers, descending.
void ExpectSortKeys(const UnitChangeSortFilterHost& host, const std::string& key, const std::string& defaultSort,
                    const std::vector<std::string>& tieBreakers) {
    // The key doubles as the name of the case in a failure.
    SCOPED_TRACE(key);
    EXPECT_EQ(host.KeyName(), key);
    EXPECT_EQ(host.DefaultSort(), defaultSort);
    EXPECT_EQ(host.OptionSortKeys(), tieBreakers);
    const Ptr<SortFilterDirector> director = host.Director();
    ASSERT_TRUE(director);
    // With the default "Obtaining" and the tie-breakers "Obtaining" and "Id" the director holds
    // three names, the first one twice: the default is put in front without removing its double.
    std::vector<std::string> expected{defaultSort};
    expected.insert(expected.end(), tieBreakers.begin(), tieBreakers.end());
    EXPECT_EQ(director->GetSortStrategyName(), expected);
    // Holds on a first visit only, as a stored order would be taken up in its place.
    EXPECT_TRUE(director->CurrentSortOrderByDescending());
}

// Asks one screen under two keys where it has two tabs: the same host answers differently after
// the tab is clicked.
TEST_F(UnitChangeTest, EachListSortsUnderItsOwnKeyWithItsOwnDefaults) {
    const auto characters = OpenChange<PartyUnitChangeCharaMoumonScene>();
    ASSERT_TRUE(characters);
    ExpectSortKeys(*characters, "PartyChangeCharacter", "Obtaining", {"Obtaining", "Id"});
    // The tab switch has to replace the key, the default and the tie-breakers together, which the
    // next check reads from the same screen.
    characters->ViewModel()->OnClickMoumonTab();
    ExpectSortKeys(*characters, "PartyChangeMoumon", "CombatPower", {"Obtaining", "MonsterIndexNo", "UserModelId"});

    // Pushed over the character screen, which stays open below; the checks go to the new screen by
    // its own handle.
    const auto equipments = OpenChange<PartyUnitChangeEquipmentsScene>();
    ASSERT_TRUE(equipments);
    ExpectSortKeys(*equipments, "PartyChangeWeapon", "CombatPower", {"Obtaining", "Id"});
    // Slot 2 of the accessories. The key names the kind and not the slot, so it carries no number.
    equipments->ViewModel()->OnClickAccessoryTab(2);
    ExpectSortKeys(*equipments, "PartyChangeAccessory", "CombatPower", {"Obtaining", "Id"});

    const auto minions = OpenChange<PartyUnitChangeMinionsScene>();
    ASSERT_TRUE(minions);
    ExpectSortKeys(*minions, "PartyChangeMinion", "Obtaining", {"Obtaining", "MonsterIndexNo"});
}

} // namespace
} // namespace Velk

namespace Velk {
namespace {

/// A screen opened for a kind that is not its own keeps its conditions under that kind's key and has no sort dialog.
TEST_F(UnitChangeTest, AScreenOpenedForAnotherKindSortsUnderThatKindsKeyWithoutADialog) {
    // The second key differs for the last three kinds: the equipment screen uses the plain
    // "PartyChange" for them, while the character screen has a key for each of the five.
    const struct {
        PartyUnitChangeTarget target;
        const char* characterKey;
        const char* equipmentKey;
    } cases[] = {
        {PartyUnitChangeTarget::Weapon, "PartyChangeWeapon", "PartyChangeWeapon"},
        {PartyUnitChangeTarget::Accessory, "PartyChangeAccessory", "PartyChangeAccessory"},
        {PartyUnitChangeTarget::Minion, "PartyChangeMinion", "PartyChange"},
        {PartyUnitChangeTarget::Character, "PartyChangeCharacter", "PartyChange"},
        {PartyUnitChangeTarget::Moumon, "PartyChangeMoumon", "PartyChange"},
    };
    for (const auto& each : cases) {
        SCOPED_TRACE(static_cast<int>(each.target));
        // The screens are left open and pile up over the loop, which does no harm here because
        // each check goes through its own handle.
        const auto characters =
            OpenChange<PartyUnitChangeCharaMoumonScene>([&](auto& param) { param.initialTarget = each.target; });
        ASSERT_TRUE(characters);
        EXPECT_EQ(characters->KeyName(), each.characterKey);
        const bool ownCharacterKind =
            each.target == PartyUnitChangeTarget::Character || each.target == PartyUnitChangeTarget::Moumon;
        // The list of sorts is empty exactly for a foreign kind, so there is nothing that a dialog
        // could offer.
        EXPECT_EQ(characters->ActiveSorts().empty(), !ownCharacterKind);
        const auto equipments =
            OpenChange<PartyUnitChangeEquipmentsScene>([&](auto& param) { param.initialTarget = each.target; });
        ASSERT_TRUE(equipments);
        EXPECT_EQ(equipments->KeyName(), each.equipmentKey);
        // The equipment screen owns weapons and accessories, so each kind is at home on at most
        // one of the two screens.
        const bool ownEquipmentKind =
            each.target == PartyUnitChangeTarget::Weapon || each.target == PartyUnitChangeTarget::Accessory;
        EXPECT_EQ(equipments->ActiveSorts().empty(), !ownEquipmentKind);
    }
}

TEST_F(UnitChangeTest, DetailsPageThroughTheShownRecordsAndTheRecordLastShownIsSelected) {
    const auto screen = OpenChange<PartyUnitChangeCharaMoumonScene>();
    ASSERT_TRUE(screen);
    const Ptr<PartyUnitChangeListViewModel> list = screen->ViewModel()->PartyUnitChangeList();
    ASSERT_TRUE(list);
    // Built from the sorted thumbnails, as the popup has to page in the order seen on screen.
    // Entries without a record are passed over.
    std::vector<Ptr<UserCharacterInfo>> shown;
    for (const Ptr<SettableThumbnailViewModel>& slot : list->SortedThumbnails())
        if (const auto element = slot->GetModel().As<SelectableUserCharacterInfo>(); element && element->Info())
            shown.push_back(element->Info());
    // The test uses the places 1 and 2, so three characters are needed.
    ASSERT_GE(shown.size(), 3u);

    // A shown record: the popup pages through the shown records, the remove entry left out, from that one's place.
    const auto detail = Make<DetailPopParameterCharacter>();
    // A new info object around the same user character: the screen has to find it in the list by
    // what it holds, not by being the same object.
    detail->SetInfo(Make<UserCharacterInfo>(shown[2]->UserCharacter));
    // Dispatched before any popup is open. The screen answers by filling the list and the start
    // index into the parameter, which is read right after.
    AppGameSceneManager::I()->Dispatch(InGameScene::Event::DetailPopCharacter, Value(detail));
    ASSERT_TRUE(detail->infoList);
    EXPECT_EQ(*detail->infoList, shown);
    // Place 2 counts among the records alone. In the thumbnails the same character is one further
    // on, behind the remove entry.
    EXPECT_EQ(detail->initialIndex, 2);

    // A record that is not shown keeps the popup on it alone.
    const auto stranger = Make<UserCharacterModel>();
    // An id that is in no list, so the search for its place finds nothing.
    stranger->UserCharacterId = "someone-else";
    const auto alone = Make<DetailPopParameterCharacter>();
    alone->SetInfo(Make<UserCharacterInfo>(stranger));
    AppGameSceneManager::I()->Dispatch(InGameScene::Event::DetailPopCharacter, Value(alone));
    ASSERT_TRUE(alone->infoList);
    // The list holds just the given record and the index is 0, so the popup still opens and has no
    // neighbours to page to.
    EXPECT_EQ(alone->infoList->size(), 1u);
    EXPECT_EQ(alone->initialIndex, 0);

    // Closing the popup on a shown record selects it; on one not shown, the selection stays.
    AppGameSceneManager::I()->Dispatch(PartyDetailPopupSceneCharacter::Event::LastSelectedCharacter,
                                       Value(Make<UserCharacterInfo>(shown[1]->UserCharacter)));
    ASSERT_TRUE(screen->CharacterListModel()->SelectedInfo());
    // The event carried a new info object, yet the selection is the listed one. The list looks it
    // up and does not take the stranger in.
    EXPECT_EQ(screen->CharacterListModel()->SelectedInfo()->Info(), shown[1]);
    AppGameSceneManager::I()->Dispatch(PartyDetailPopupSceneCharacter::Event::LastSelectedCharacter,
                                       Value(Make<UserCharacterInfo>(stranger)));
    // Still the earlier record: an unknown character neither clears the selection nor moves it.
    EXPECT_EQ(screen->CharacterListModel()->SelectedInfo()->Info(), shown[1]);
}

} // namespace
} // namespace Velk

namespace Velk {
namespace {

/// The submit button is on exactly when submitting would change the slot.
TEST_F(UnitChangeTest, TheSubmitButtonIsOnExactlyWhenSubmittingWouldChangeTheSlot) {
    const auto characters = Make<PartyUnitChangeListCharaModel>(Unit(1), Party(), Regulations{});
    const auto characterView = Make<PartyUnitChangeListViewModel>();
    characterView->Setup(characters);
    const auto elements = characters->GetInfoList();
    // The case of another record uses place 4, the first entry behind the removal and the three of
    // the party.
    ASSERT_GE(elements.size(), 5u);
    ASSERT_FALSE(elements.front()->Info());
    struct Case {
        const char* name;
        Ptr<SelectableUserCharacterInfo> selected;
        bool on;
    };
    // Finds the entry whose record is the current one. The null return is caught by the assertion
    // that follows.
    const Ptr<SelectableUserCharacterInfo> own = [&] {
        for (const auto& element : elements)
            if (element->Info() && element->Info() == characters->CurrentInfo())
                return element;
        return Ptr<SelectableUserCharacterInfo>();
    }();
    ASSERT_TRUE(own);
    // The cases run on one list, and each selection replaces the last. The remove entry turns the
    // button on because units 2 and 3 still hold characters.
    for (const Case& each : {Case{"nothing selected", nullptr, false}, Case{"the slot's own record", own, false},
                             Case{"another record", elements[4], true},
                             Case{"the remove entry with a second character in the party", elements.front(), true}}) {
        characters->SelectInfo(each.selected);
        EXPECT_EQ(characterView->SubmitInteractable(), each.on) << each.name;
    }

    // The party's last character: its remove entry leaves the button off, were it listed.
    Unit(2)->DissoluteUnit();
    // The list is not built again after this, so the entry asked for next has to judge by the
    // party as it now is.
    Unit(3)->DissoluteUnit();
    characters->SelectInfo(characters->RemoveSelectableInfo());
    EXPECT_FALSE(characterView->SubmitInteractable()) << "the remove entry of the party's only character";

    // An empty slot: any record turns it on.
    Unit(1)->SetWeapon("");
    const auto weapons = Make<PartyUnitChangeListWeaponModel>(Unit(1), Party());
    const auto weaponView = Make<PartyUnitChangeListViewModel>();
    weaponView->Setup(weapons);
    // Setup alone selects nothing, and an empty selection in an empty slot would change nothing.
    EXPECT_FALSE(weaponView->SubmitInteractable()) << "nothing is selected before the first sort";
    weaponView->ResetSelection();
    ASSERT_TRUE(weapons->SelectedInfo());
    // The reset selects a weapon that the slot does not hold, so the button is on without a tap.
    EXPECT_TRUE(weaponView->SubmitInteractable()) << "an empty slot takes the first listed weapon";
}

} // namespace
} // namespace Velk

namespace Velk {
namespace {

/// The skill detail previews a skill on a character of the skill's mount type where it can: the unit's own, else the
/// one selected (with the master's default mount monster of its type), else none, on the unit's mount monster.
TEST_F(UnitChangeTest, TheSkillPreviewTakesTheCharacterWhoseMountTypeTheSkillFits) {
    // Opens the character screen and sends it skills of chosen mount types, comparing the
    // character and monster that the detail popup is given.
    const auto screen = OpenChange<PartyUnitChangeCharaMoumonScene>();
    ASSERT_TRUE(screen);
    const Ptr<PartyUnitChangeListCharaModel> characters = screen->CharacterListModel();
    const Ptr<PlayableCharacterModel> own = Unit(1)->Unit()->UserCharacter()->PlayableCharacter();
    const Ptr<MountMonsterModel> ownMonster = Unit(1)->Unit()->UserMountMonster()->MountMonster();
    const MountType ownType = own->MountType;
    // The loop does not stop at a match, so the last character of another type is the one used.
    Ptr<SelectableUserCharacterInfo> other;
    for (const auto& element : characters->GetInfoList())
        if (element->Info() && element->Info()->PlayableCharacter->MountType != ownType)
            other = element;
    ASSERT_TRUE(other);
    const MountType otherType = other->Info()->PlayableCharacter->MountType;
    // Two types are taken at most, and four are tried, so a free one is found and None does not
    // remain.
    MountType neither = MountType::None;
    for (MountType type : {MountType::Strike, MountType::Power, MountType::Wide, MountType::HeavyMagic})
        if (type != ownType && type != otherType) {
            neither = type;
            break;
        }
    const auto skillOf = [](MountType type) {
        return Database::I().PlayerSkills().Find(
            [type](const Ptr<PlayerSkillModel>& skill) { return skill->MountType == type; });
    };
    // May be null if the master names no default monster for the type; the table below then
    // expects the unit's own monster.
    const Ptr<MountMonsterModel> otherDefault = Database::I().GetDefaultMountMonster(otherType);
    struct Case {
        const char* name;
        bool selectOther;
        MountType skillType;
        Ptr<PlayableCharacterModel> character;
        Ptr<MountMonsterModel> monster;
    };
    // With the unit's own character selected, it is previewed even for a skill of the other type.
    // With another one selected, the skill's type decides: the unit's type gives its own
    // character, the selected type the selected one, and a third type none, still on the unit's
    // monster.
    const Case cases[] = {
        {"the unit's own character selected", false, otherType, own, ownMonster},
        {"another type selected, a skill of the unit's type", true, ownType, own, ownMonster},
        {"another type selected, a skill of its type", true, otherType, other->Info()->PlayableCharacter,
         otherDefault ? otherDefault : ownMonster},
        {"a skill of neither type", true, neither, nullptr, ownMonster},
    };
    // The first case resets the selection and the later ones select the other character again, so
    // no case rests on what the one before left.
    for (const Case& each : cases) {
        SCOPED_TRACE(each.name);
        const Ptr<PlayerSkillModel> skill = skillOf(each.skillType);
        ASSERT_TRUE(skill);
        if (each.selectOther)
            characters->SelectInfo(other);
        else
            characters->Reset();
        // The event a tapped skill sends. The screen adds the preview before the popup opens, so
        // the popup's parameter is where it can be read.
        AppGameSceneManager::I()->Dispatch(PartyEditScene::Event::ShowSkillPop,
                                           Value(Make<PlayerSkillInfo>(skill, skill->PlayerSkillStatus(), 1, false)));
        Settle();
        const auto popup = TopScreen().As<SkillDetailPopScene>();
        ASSERT_TRUE(popup);
        EXPECT_EQ(popup->Param()->PreviewCharacter, each.character);
        EXPECT_EQ(popup->Param()->PreviewMonster, each.monster);
        // Closed at the end of each case, so that the next event meets the change screen on top
        // again.
        popup->Complete();
        Settle();
        ASSERT_EQ(TopScreen().As<PartyUnitChangeCharaMoumonScene>(), screen);
    }
}

} // namespace
} // namespace Velk

namespace Velk {
namespace {

// The two levels lie 0.25 apart, far more than the tolerance of 0.01 used to recognise them, so
// one sound cannot pass for the other.
constexpr float EQUIP_LEVEL = 0.5f;
constexpr float SKILL_LEVEL = 0.25f;

/// A sound manager made before the client's screens, as the client makes it.
struct WithSoundStage {
    // A base class of its own, because bases are made in the order they are listed: named ahead of
    // UnitChangeTest, it exists before that constructor opens the editor.
    SoundStage sounds;
};

/// The editor over a sound manager that plays the equip and skill sounds at levels of their own.
struct UnitChangeSoundTest : WithSoundStage, UnitChangeTest {
    UnitChangeSoundTest() {
        // Each effect gets its own level, by which the recorded samples tell which of the two was
        // played.
        sounds.AddEffect(1010001, EQUIP_LEVEL, 0.5);
        sounds.AddEffect(1010002, SKILL_LEVEL, 0.5);
        // Starts once the effects are in place. By then the editor is open, since the base
        // constructors ran first.
        Audio::StartRecording();
    }

    /// Whether the sound of that level played since the last call.
    static bool Heard(float level) {
        // Taking the samples also removes them, so a sound is heard by one call only. A second
        // question about the same moment would find nothing.
        const std::vector<float> heard = TakeLeftChannel();
        // One sample near the level is enough. The tolerance allows for small differences from the
        // mixing.
        return std::ranges::any_of(heard, [&](float sample) { return std::abs(sample - level) < 0.01f; });
    }
};

TEST_F(UnitChangeSoundTest, PuttingOnAWeaponOrASkillPlaysItsSoundAndTakingOffPlaysNone) {
    (void)TakeLeftChannel();
    // Ends as the last weapon that no unit holds. A held one would bring up a question, which this
    // test does not want.
    Ptr<UserWeaponModel> free;
    for (const auto& element : Make<PartyUnitChangeListWeaponModel>(Unit(1), Party())->GetInfoList())
        if (element->Info() && !element->Info()->IsAssigned())
            free = element->Info()->UserWeapon;
    ASSERT_TRUE(free);
    Submit<PartyUnitChangeEquipmentsSceneSubmitParameterWeapon>(PartyEditSceneEvent::SubmitChangeWeapon,
                                                                Make<WeaponInfo>(free), 1);
    EXPECT_FALSE(DialogOpen());
    Settle();
    EXPECT_EQ(Sent("/api/party/edit"), 1u);
    // This call also empties the recording, so the check after the removal hears only what came
    // later.
    EXPECT_TRUE(Heard(EQUIP_LEVEL)) << "a weapon put on";

    // The same event with null takes the weapon off. It is saved like a change but must stay
    // silent.
    Submit<PartyUnitChangeEquipmentsSceneSubmitParameterWeapon, WeaponInfo>(PartyEditSceneEvent::SubmitChangeWeapon,
                                                                            nullptr, 1);
    Settle();
    EXPECT_EQ(Sent("/api/party/edit"), 2u);
    EXPECT_TRUE(Unit(1)->Unit()->UserWeaponId.empty());
    // The request count has risen to 2 by now, so the silence is not due to a submission that
    // never ran.
    EXPECT_FALSE(Heard(EQUIP_LEVEL)) << "a weapon taken off";

    const auto skills = Make<PartyUnitChangeListSkillModel>(Unit(1), ComboCommandType::FlickForward);
    const auto list = skills->GetInfoList();
    ASSERT_EQ(list.size(), 2u);
    // The last of the two skills, which is not the one in the slot, so the submission really puts
    // a skill on.
    Submit<PartyUnitChangeFlickSkillSceneSubmitParameter>(PartyEditSceneEvent::SubmitChangeUnitSkill,
                                                          list.back()->Info(), 1,
                                                          [](PartyUnitChangeFlickSkillSceneSubmitParameter& param) {
                                                              param.commandType = ComboCommandType::FlickForward;
                                                          });
    Settle();
    EXPECT_EQ(Sent("/api/party/edit"), 3u);
    EXPECT_TRUE(Heard(SKILL_LEVEL)) << "a skill put on";
    // Two weapon submissions and one for the skill, and each of them told its end once.
    EXPECT_EQ(completions, 3);
}

} // namespace
} // namespace Velk

namespace Velk {
namespace {

/// A No to the question of any submission leaves every unit as it was, sends nothing and keeps the change screen open;
/// a Yes to the question of taking another unit's mount monster moves it in one save.
TEST_F(UnitChangeTest, ANoToAnyQuestionAppliesNothing) {
    // Unit 2 is given a character that does not fit its mount monster, the case in which the
    // editor asks about the mount and the weapon.
    const Ptr<UserCharacterModel> unfitting = CharacterNotFitting(*Party(), *Unit(2)->Unit(), userId);
    ASSERT_TRUE(unfitting);
    const auto slotOf = [&](ComboCommandType type) {
        for (const Ptr<PlayerSkillSlotModel>& slot : Unit(1)->Unit()->PlayerSkillSlots)
            if (slot->CommandType == type)
                return slot;
        return Ptr<PlayerSkillSlotModel>();
    };
    // The skill that now sits on the back command; putting it on the forward one would exchange
    // two slots, which needs a Yes.
    const Ptr<PlayerSkillModel> backSkill = Database::I().PlayerSkills().Find([&](const Ptr<PlayerSkillModel>& each) {
        return each->PlayerSkillId == slotOf(ComboCommandType::FlickBack)->SkillId;
    });
    ASSERT_TRUE(backSkill);
    struct Case {
        const char* name;
        // Kept as a function and called in the loop, so the units are read when the case runs and
        // not when the table is built.
        std::function<void()> submit;
    };
    const Case cases[] = {
        {"a character of another mount type",
         [&] {
             Submit<PartyUnitChangeCharaMoumonSceneSubmitParameterCharacter>(PartyEditSceneEvent::SubmitChangeCharacter,
                                                                             Make<UserCharacterInfo>(unfitting), 2);
         }},
        {"removing a character",
         [&] {
             Submit<PartyUnitChangeCharaMoumonSceneSubmitParameterCharacter, UserCharacterInfo>(
                 PartyEditSceneEvent::SubmitChangeCharacter, nullptr, 1);
         }},
        {"unit 1's mount monster for unit 2",
         [&] {
             Submit<PartyUnitChangeCharaMoumonSceneSubmitParameterMoumon>(
                 PartyEditSceneEvent::SubmitChangeMountMonster,
                 Make<MountMonsterInfo>(Unit(1)->Unit()->UserMountMonster()), 2);
         }},
        {"unit 2's weapon for unit 1",
         [&] {
             Submit<PartyUnitChangeEquipmentsSceneSubmitParameterWeapon>(
                 PartyEditSceneEvent::SubmitChangeWeapon, Make<WeaponInfo>(Unit(2)->Unit()->UserWeapon()), 1);
         }},
        {"the back skill on the forward command",
         [&] {
             Submit<PartyUnitChangeFlickSkillSceneSubmitParameter>(
                 PartyEditSceneEvent::SubmitChangeUnitSkill,
                 Make<PlayerSkillInfo>(backSkill, backSkill->PlayerSkillStatus(), 1, false), 1,
                 [](PartyUnitChangeFlickSkillSceneSubmitParameter& param) {
                     param.commandType = ComboCommandType::FlickForward;
                 });
         }},
    };
    // The cases share one party. That works only because each No leaves it as it was, so the
    // counts of 0 hold for the sum of the cases so far.
    for (const Case& each : cases) {
        SCOPED_TRACE(each.name);
        each.submit();
        // Without a question the No could not be given, and a change applied at once would pass
        // unseen into the next case.
        ASSERT_TRUE(DialogOpen());
        Answer(false);
        EXPECT_EQ(Sent("/api/party/edit"), 0u);
        EXPECT_EQ(completions, 0);
        // Asks the party as a whole, so a change left in a unit other than the named one is found
        // as well.
        EXPECT_FALSE(Party()->IsUnitModified()) << "every unit as saved";
    }
}

/// A save that the server refuses carried every change still waiting in the editor: all of it is dropped, the
/// exchange of two units made before too, so that no two units show the same character.
TEST_F(UnitChangeTest, ARefusedSaveDropsTheExchangeItCarriedSoNoTwoUnitsShareACharacter) {
    // The ids before the exchange are the ones expected at the end, once the refusal has undone
    // it.
    const std::string first = CharacterOf(1);
    const std::string third = CharacterOf(3);
    Submit<PartyUnitChangeCharaMoumonSceneSubmitParameterCharacter>(
        PartyEditSceneEvent::SubmitChangeCharacter, Make<UserCharacterInfo>(Unit(3)->Unit()->UserCharacter()), 1);
    // The exchange is in the model and not sent, so it is still waiting when the next submission
    // saves.
    ASSERT_EQ(CharacterOf(1), third) << "exchanged, to be saved on leaving";
    ASSERT_EQ(Sent("/api/party/edit"), 0u);

    // Set after the exchange and before the submission that saves, so the refusal meets the
    // request that carries both changes.
    server->Misbehave("/api/party/edit", Fault::Error(DevServer::ErrorType::Notification, "Not now"));
    // Taking the mount monster off unit 1 has nothing to do with characters. It serves to start a
    // save while the exchange is waiting.
    Submit<PartyUnitChangeCharaMoumonSceneSubmitParameterMoumon, MountMonsterInfo>(
        PartyEditSceneEvent::SubmitChangeMountMonster, nullptr, 1);
    // The refusal is shown in a dialog with a path of its own, different from the editor's
    // questions, so it is awaited by its button.
    ASSERT_TRUE(RunUntilInRealTime([] {
        Settle();
        return static_cast<bool>(FindUI("Dialog/Frame/Buttons/Submit"));
    }));
    Tap(FindUI("Dialog/Frame/Buttons/Submit"));
    Settle();
    Settle();
    // One request in all: the refused save is not sent again once the dialog is closed.
    EXPECT_EQ(Sent("/api/party/edit"), 1u);
    // Going back on unit 1 alone would show the third character in units 1 and 3, so unit 3 is
    // checked together with it.
    EXPECT_EQ(CharacterOf(1), first);
    EXPECT_EQ(CharacterOf(3), third);
    EXPECT_FALSE(Party()->IsUnitModified()) << "every unit as the server holds it";
}

TEST_F(UnitChangeTest, AYesToTakingAnotherUnitsMountMonsterMovesItInOneSave) {
    // Unit 2 takes a character of the mount type of unit 1's mount monster, as its list would offer that monster.
    const Ptr<UserMountMonsterModel> taken = Unit(1)->Unit()->UserMountMonster();
    const MountType mountType = taken->MountMonster()->MountType;
    // Looks for an owned character of the monster's type that is in no unit. One that another unit
    // holds would bring a second conflict into the test.
    for (const Ptr<UserCharacterModel>& character : Database::I().UserCharacters())
        if (std::string(character->UserId) == userId && character->PlayableCharacter() &&
            character->PlayableCharacter()->MountType == mountType &&
            std::ranges::none_of(Party()->Units(), [&](const Ptr<PartyEditUnitModel>& unit) {
                return std::string(unit->Unit()->UserCharacterId) == std::string(character->UserCharacterId);
            })) {
            Unit(2)->SetCharacter(std::string(character->UserCharacterId));
            break;
        }
    // Fails here if the loop found no character and unit 2 does not fit the monster by itself,
    // before the submission could ask the wrong question.
    ASSERT_EQ(Unit(2)->Unit()->UserCharacter()->PlayableCharacter()->MountType, mountType);
    const std::string monster(taken->UserMountMonsterId);
    Submit<PartyUnitChangeCharaMoumonSceneSubmitParameterMoumon>(PartyEditSceneEvent::SubmitChangeMountMonster,
                                                                 Make<MountMonsterInfo>(taken), 2);
    ASSERT_TRUE(DialogOpen());
    // The question names the monster by its master name and the unit that would lose it, here
    // number 1.
    EXPECT_TRUE(FindUIText(taken->MountMonster()->Name + " is in unit 1.\nMove it here?"));
    Answer(true);
    EXPECT_EQ(Sent("/api/party/edit"), 1u);
    EXPECT_EQ(completions, 1);
    // Unit 1 is left without a mount monster. It gets no other one in exchange, unlike two units
    // that trade characters.
    EXPECT_TRUE(Unit(1)->Unit()->UserMountMonsterId.empty());
    EXPECT_EQ(std::string(Unit(2)->Unit()->UserMountMonsterId), monster);
    EXPECT_FALSE(Unit(1)->IsModified()) << "reset to the saved records";
    EXPECT_FALSE(Unit(2)->IsModified());
}

} // namespace
} // namespace Velk

namespace Velk {
namespace {

/// The records of the shown list, in the shown order.
std::vector<std::string> ShownMonsters(const PartyUnitChangeCharaMoumonScene& screen) {
    std::vector<std::string> ids;
    // Entries of another type or without a record are left out, so the remove entry does not
    // appear among the ids.
    for (const Ptr<SettableThumbnailViewModel>& slot : screen.ViewModel()->PartyUnitChangeList()->SortedThumbnails())
        if (const auto element = slot->GetModel().As<SelectableMountMonsterInfo>(); element && element->Info())
            ids.push_back(std::string(element->Info()->UserMountMonster->UserMountMonsterId));
    return ids;
}

/// On the character screen the mount-monster list keeps its own order across tab switches and visits, apart from
/// the character list's.
TEST_F(UnitChangeTest, TheMountMonsterTabKeepsItsOwnOrderAcrossTabSwitchesAndVisits) {
    // Each call pushes a new screen on the asked tab, which is how the second visit starts on the
    // mount monsters directly.
    const auto open = [&](PartyUnitChangeTarget target) {
        return OpenChange<PartyUnitChangeCharaMoumonScene>([&](auto& param) { param.initialTarget = target; });
    };
    const auto screen = open(PartyUnitChangeTarget::Character);
    ASSERT_TRUE(screen);
    screen->ViewModel()->OnClickMoumonTab();
    // Taken as the reference before the toggle; a first visit sorts descending.
    const std::vector<std::string> descending = ShownMonsters(*screen);
    ASSERT_GE(descending.size(), 2u);
    // The event goes to the topmost screen and turns the list of the tab that is shown, leaving
    // the one of the hidden tab.
    AppGameSceneManager::I()->Dispatch("TOGGLE_SORT_ORDER_BY_DESCENDING");
    EXPECT_FALSE(screen->Director()->CurrentSortOrderByDescending());
    const std::vector<std::string> ascending = ShownMonsters(*screen);
    // Fails if the toggle changed the flag without sorting the list again.
    EXPECT_NE(ascending, descending);

    screen->ViewModel()->OnClickCharacterTab();
    // The director answers for the shown tab, so the same call gives another order after the
    // switch.
    EXPECT_TRUE(screen->Director()->CurrentSortOrderByDescending()) << "the character list keeps its own order";
    screen->ViewModel()->OnClickMoumonTab();
    EXPECT_FALSE(screen->Director()->CurrentSortOrderByDescending());
    EXPECT_EQ(ShownMonsters(*screen), ascending) << "the mount-monster list is sorted as it was left";

    // The screen is closed, so the next one can know the order only from what was stored.
    screen->Complete();
    Settle();
    const auto again = open(PartyUnitChangeTarget::Moumon);
    ASSERT_TRUE(again);
    EXPECT_FALSE(again->Director()->CurrentSortOrderByDescending()) << "stored for the next visit";
    EXPECT_EQ(ShownMonsters(*again), ascending);
    // The character list was not toggled in either visit, so its stored order must still be
    // descending.
    again->ViewModel()->OnClickCharacterTab();
    EXPECT_TRUE(again->Director()->CurrentSortOrderByDescending());
}

} // namespace
} // namespace Velk

namespace Velk {
namespace {

/// A save that the server refuses still ends the submission: the touched units go back to the saved records and the
/// change screen is told to close.
TEST_F(UnitChangeTest, ARefusedSaveUndoesTheChangeOnScreenAndStillLetsTheScreenClose) {
    // Copied as strings, because the units change on the Yes and change back on the refusal.
    const std::string first(Unit(1)->Unit()->UserWeaponId);
    const std::string second(Unit(2)->Unit()->UserWeaponId);
    ASSERT_FALSE(second.empty());
    server->Misbehave("/api/party/edit", Fault::Error(DevServer::ErrorType::Notification, "Not now"));
    Submit<PartyUnitChangeEquipmentsSceneSubmitParameterWeapon>(PartyEditSceneEvent::SubmitChangeWeapon,
                                                                Make<WeaponInfo>(Unit(2)->Unit()->UserWeapon()), 1);
    // Unlike the removal of a mount monster, this submission asks first, so there are two dialogs
    // to get through: the question and the refusal.
    ASSERT_TRUE(DialogOpen()) << "the question of taking unit 2's weapon";
    SettleScreens();
    // Tapped directly and not through Answer, which waits for the dialogs to be gone, while here
    // the refusal follows and needs a tap itself.
    Tap(FindUI("Buttons/Submit"));
    ASSERT_TRUE(RunUntilInRealTime([&] {
        Settle();
        // Both conditions are needed: the button shows that something is told, and the count that
        // the save had gone out by then.
        return Sent("/api/party/edit") > 0 && FindUI("Dialog/Frame/Buttons/Submit");
    })) << "the refusal is told";
    Tap(FindUI("Dialog/Frame/Buttons/Submit"));
    // The completion comes after the refusal is closed, so it is awaited for itself and not read
    // at once.
    ASSERT_TRUE(RunUntilInRealTime([&] {
        Settle();
        return completions > 0;
    }));
    // Once and not twice, although the save failed. Without any completion the change screen would
    // stay open with a choice that was undone.
    EXPECT_EQ(completions, 1);
    EXPECT_EQ(std::string(Unit(1)->Unit()->UserWeaponId), first) << "unit 1 as saved";
    // Unit 2 had given its weapon away on screen, so it has to be put back together with unit 1.
    EXPECT_EQ(std::string(Unit(2)->Unit()->UserWeaponId), second) << "unit 2 keeps its weapon";
    EXPECT_FALSE(Party()->IsUnitModified());
}

} // namespace
} // namespace Velk

namespace Velk {
namespace {

/// A character's own battle power is always 0, so its panels leave the power out and show the level in its place; a
/// mount monster's panels show their power.
TEST_F(UnitChangeTest, OnlyTheMountMonsterPanelsShowABattlePower) {
    const auto screen = OpenChange<PartyUnitChangeCharaMoumonScene>();
    ASSERT_TRUE(screen);
    // Before shows the slot's record and After the selected one; neither has the power object in
    // view.
    for (const char* side : {"Characters/Before", "Characters/After"})
        EXPECT_FALSE(FindUI(std::string(side) + "/Top/Power")) << side;
    EXPECT_EQ(TextOfUI("Characters/Before/Level"), "Lv " + std::to_string(Unit(1)->Unit()->UserCharacter()->Level));
    // The tab is tapped, as the mount monster panels are only found once their page is shown.
    Tap(FindUI("Side/Tabs/MountMonster"));
    Settle();
    EXPECT_TRUE(FindUI("MountMonsters/Before/Top/Power"));
    // The text is compared with the panel's own number, so the test holds for any monster of the
    // sample.
    EXPECT_EQ(TextOfUI("MountMonsters/Before/Top/Power/Value"),
              std::to_string(screen->ViewModel()->MoumonBefore()->BattlePower()));
}

/// An option monster's panel is never given a battle power: it shows its limit-break step in that place.
TEST_F(UnitChangeTest, TheOptionMonsterPanelsShowNoBattlePower) {
    const auto screen = OpenChange<PartyUnitChangeMinionsScene>();
    ASSERT_TRUE(screen);
    const Ptr<PartyUnitChangeStatusMinionViewModel> after = screen->ViewModel()->MinionAfter();
    // Tries the thumbnails one after another, as some of them, such as the remove entry or the
    // record in the slot, may leave the after panel empty.
    for (const Handle<SceneObject>& thumbnail : FindAllUI("Thumbnail(Clone)/Tap")) {
        Tap(thumbnail);
        Settle();
        if (!after->IsEmpty())
            break;
    }
    // Without a filled panel the checks for objects out of view would pass for the wrong reason.
    ASSERT_FALSE(after->IsEmpty()) << "the list offers a monster the stand does not hold";
    EXPECT_TRUE(FindUI("Minions/After/Top/Name"));
    EXPECT_FALSE(FindUI("Minions/After/Top/Power"));
    // The step is written with a plus in front, so a step of 0 reads "+0".
    EXPECT_EQ(TextOfUI("Minions/After/LimitBreak"), "+" + std::to_string(after->LimitBreakNum()));
    // The sample companions' skills have no use limit, written as a limit of 0 uses.
    EXPECT_FALSE(FindUI("Minions/After/Skill/Charge/Value")) << "no count of 0 uses";
    EXPECT_EQ(TextOfUI("Minions/After/Skill/Charge/NoLimit"), "-");
}

/// Renaming the selected mount monster in its detail popup redraws the after panel with the new name.
TEST_F(UnitChangeTest, RenamingTheSelectedMountMonsterRedrawsTheAfterPanel) {
    const auto screen = OpenChange<PartyUnitChangeCharaMoumonScene>(
        [&](auto& param) { param.initialTarget = PartyUnitChangeTarget::Moumon; });
    ASSERT_TRUE(screen);
    const Ptr<PartyUnitChangeListMoumonModel> monsters = screen->MoumonListModel();
    Ptr<SelectableMountMonsterInfo> other;
    for (const auto& element : monsters->GetInfoList())
        if (element->Info() && element->Info() != monsters->CurrentInfo())
            other = element;
    ASSERT_TRUE(other);
    // Selected on the list model, as a tap would, so that the after panel is filled by the
    // selection.
    monsters->SelectInfo(other);
    const Ptr<PartyUnitChangeStatusMoumonViewModel> after = screen->ViewModel()->MoumonAfter();
    EXPECT_EQ(after->CharaName(), other->Info()->UserMountMonster->GetName());
    // The name is set on the record that the panel already holds, and the event carries no value:
    // it only tells the panel to read the record again.
    other->Info()->UserMountMonster->Name = "Old Faithful";
    AppGameSceneManager::I()->Dispatch(PartyDetailPopupSceneMountMonster::Event::UpdateNickName);
    EXPECT_EQ(after->CharaName(), "Old Faithful");
}

} // namespace
} // namespace Velk

namespace Velk {
namespace {

/// A command without a skill: the before panel says so, nothing is selected, any skill turns the submit button on;
/// the home button follows the opener.
TEST_F(UnitChangeTest, ASkillScreenForAnEmptyCommandSelectsNothingAndHidesHomeWhenAsked) {
    // An id of 0 is a slot without a skill. It is set before the screen opens, which fills its
    // before panel from the slot.
    for (const Ptr<PlayerSkillSlotModel>& slot : Unit(1)->Unit()->PlayerSkillSlots)
        if (slot->CommandType == ComboCommandType::FlickForward)
            slot->SkillId = 0;
    // The opener decides on the home button; switched off in the parameter, it has to arrive in
    // the view model.
    const auto screen = OpenFlickSkill([](auto& param) { param.IsActiveHomebutton = false; });
    ASSERT_TRUE(screen);
    const Ptr<PartyUnitChangeSkillViewModel> view = screen->ViewModel();
    EXPECT_FALSE(view->IsAvtiveHome());
    EXPECT_TRUE(view->SkillBefore()->NoAssignedSkill());
    EXPECT_EQ(view->SkillBefore()->EmptyText(), "Empty");
    // Here an empty slot selects nothing, where the equipment and monster lists select their first
    // record.
    EXPECT_FALSE(screen->ListModel()->SelectedInfo());
    EXPECT_FALSE(view->PartyUnitChangeList()->SubmitInteractable());
    const auto skills = screen->ListModel()->GetInfoList();
    ASSERT_FALSE(skills.empty());
    screen->ListModel()->SelectInfo(skills.front());
    // Any skill differs from an empty slot, so the first listed one is enough.
    EXPECT_TRUE(view->PartyUnitChangeList()->SubmitInteractable());
    EXPECT_FALSE(view->SkillAfter()->NoAssignedSkill()) << "the after panel shows the tapped skill";
}

} // namespace
} // namespace Velk

namespace Velk {
namespace {

/// A character's extreme-skill page names the skill, or says there is none for a character that has no such skill.
TEST_F(UnitChangeTest, TheCharacterPanelsExtremeSkillPageSaysWhenThereIsNone) {
    const auto screen = OpenChange<PartyUnitChangeCharaMoumonScene>();
    ASSERT_TRUE(screen);
    const Ptr<PartyUnitChangeListCharaModel> characters = screen->CharacterListModel();
    // Two characters other than the current one are needed, as the after panel is to show first
    // one and then the other.
    std::vector<Ptr<SelectableUserCharacterInfo>> others;
    for (const auto& element : characters->GetInfoList())
        if (element->Info() && element->Info() != characters->CurrentInfo())
            others.push_back(element);
    const auto skills = Database::I().PlayerSkills().All();
    ASSERT_TRUE(others.size() >= 2 && !skills.empty());
    const Ptr<SelectableUserCharacterInfo> with = others[0];
    const Ptr<SelectableUserCharacterInfo> without = others[1];
    // The ids are written into the master records before the characters are selected, so the panel
    // reads them when it is filled.
    with->Info()->PlayableCharacter->ExtremeSkillId = skills.front()->PlayerSkillId;
    without->Info()->PlayableCharacter->ExtremeSkillId = 0;
    // Two owned characters may share one master record. The second assignment would then have
    // wiped the first, so they must differ.
    ASSERT_NE(with->Info()->PlayableCharacter, without->Info()->PlayableCharacter);
    characters->SelectInfo(without);
    // One step on from the first page is the extreme skill, as the character panel's cycle goes
    // from Status to OmegaDrive.
    screen->ViewModel()->OnNextMode();
    Settle();
    ASSERT_TRUE(screen->ViewModel()->CharacterAfter()->OmegaDriveActive());
    const std::string page = "Characters/After/OmegaDrive/";
    EXPECT_TRUE(FindUI(page + "None"));
    EXPECT_EQ(TextOfUI(page + "None"), "N/A");
    // The name has to be empty beside the "N/A", so that nothing of an earlier skill is left
    // standing.
    EXPECT_EQ(TextOfUI(page + "Name"), "");
    characters->SelectInfo(with);
    Settle();
    // Selecting another character refills the page without a change of mode.
    EXPECT_FALSE(FindUI(page + "None"));
    EXPECT_EQ(TextOfUI(page + "Name"), std::string(with->Info()->PlayableCharacter->ExtremeSkill()->Name));
}

/// A character's panel gives its level against its limit, marks the limit, and shows the experience gathered against
/// what the next level needs.
TEST_F(UnitChangeTest, TheCharacterPanelsShowTheLevelAgainstItsLimitTheMaxMarkAndTheExperience) {
    // The sample's growth rules, which the boot brings.
    std::string rarities;
    // Builds one entry for each rarity from 1 to 5. The comma is put in front from the second on,
    // so the array has none at its end.
    for (int rarity = 1; rarity <= 5; ++rarity)
        rarities += (rarity > 1 ? "," : "") + std::string(R"({"Rarity": )") + std::to_string(rarity) +
                    R"(, "UpgradeCostExponent": 1.5, "UpgradeCostConstant": 10, "LevelLimit": 40})";
    Database::I().SetCharacterUpgradeData(
        Record<CharacterUpgradeDataModel>(R"({"CharacterRarityDependences": [)" + rarities + "]}"));
    const Ptr<UserCharacterModel> own = Unit(1)->Unit()->UserCharacter();
    // Raised to the limit before the screen opens, since the before panel is filled on opening.
    own->Level = own->LevelLimit();
    const auto screen = OpenChange<PartyUnitChangeCharaMoumonScene>();
    ASSERT_TRUE(screen);
    const Ptr<PartyUnitChangeStatusCharaViewModel> before = screen->ViewModel()->CharacterBefore();
    ASSERT_TRUE(before->IsLevelMax());
    EXPECT_EQ(TextOfUI("Characters/Before/Level/Limit"), "/ " + std::to_string(own->LevelLimit()));
    EXPECT_TRUE(FindUI("Characters/Before/Level/Max")) << "the limit is marked";
    // At the limit there is no next level to count towards, so the gauge's maximum is 0 and not
    // the need of the last step.
    EXPECT_EQ(before->StatusParameter()->ValueMax(), 0) << "nothing more to gather at the limit";

    // Another character, below its limit: no mark, and its gauge counts towards the next level.
    const Ptr<PartyUnitChangeListCharaModel> characters = screen->CharacterListModel();
    // Any character below its limit will do, and the last such one is used. The unit's own is left
    // out, as it was just raised.
    Ptr<SelectableUserCharacterInfo> other;
    for (const auto& element : characters->GetInfoList())
        if (element->Info() && element->Info()->UserCharacter != own &&
            element->Info()->UserCharacter->Level < element->Info()->UserCharacter->LevelLimit())
            other = element;
    ASSERT_TRUE(other);
    characters->SelectInfo(other);
    Settle();
    const Ptr<PartyUnitChangeStatusCharaViewModel> after = screen->ViewModel()->CharacterAfter();
    ASSERT_FALSE(after->IsLevelMax());
    EXPECT_FALSE(FindUI("Characters/After/Level/Max"));
    EXPECT_EQ(TextOfUI("Characters/After/Level/Limit"), "/ " + std::to_string(after->LevelLimit()));
    const Ptr<FarmMountMonsterStatusParameterViewModel> gauge = after->StatusParameter();
    // Above 0 here and 0 at the limit; the two together show that the gauge follows the level.
    ASSERT_GT(gauge->ValueMax(), 0);
    EXPECT_EQ(TextOfUI("Characters/After/Exp/Gauge/Numbers/Value"), std::to_string(gauge->Value()));
    // The blank and the slash belong to the text of the maximum, so value and maximum read as one
    // line.
    EXPECT_EQ(TextOfUI("Characters/After/Exp/Gauge/Numbers/Max"), " / " + std::to_string(gauge->ValueMax()));
}

/// A mount monster's panel shows its gender, status bonus and level, its thumbnail beside the abilities and the status
/// only, and its long-tap skill on that page; an ability's row opens the detail at that ability among the monster's.
TEST_F(UnitChangeTest, TheMountMonsterPanelsShowGenderBonusLevelLongTapSkillAndOpenAnAbilitysDetail) {
    const Ptr<UserMountMonsterModel> own = Unit(2)->Unit()->UserMountMonster();
    ASSERT_TRUE(own && own->MountMonster() && own->MountMonster()->LongTapSkill());
    // Gender and bonus are set on the record before the screen opens, so the expected pictures do
    // not hang on the sample's values.
    own->Gender = Gender::Female;
    own->StatusBonusRatioEvaluation = StatusBonusRatioEvaluation::Nice;
    const auto screen = OpenChange<PartyUnitChangeCharaMoumonScene>([&](auto& param) {
        param.targetUnit = Unit(2);
        param.initialTarget = PartyUnitChangeTarget::Moumon;
    });
    ASSERT_TRUE(screen);
    const std::string panel = "MountMonsters/Before/";
    EXPECT_TRUE(FindUI(panel + "Grade/Gender/Female"));
    EXPECT_FALSE(FindUI(panel + "Grade/Gender/Male"));
    // The bonus Nice lights the second pip and shows the second word, while the third pip stays
    // out.
    EXPECT_TRUE(FindUI(panel + "Growth/StatusBonus/Pip2"));
    EXPECT_FALSE(FindUI(panel + "Growth/StatusBonus/Pip3"));
    EXPECT_TRUE(FindUI(panel + "Growth/StatusBonus/Word2"));
    EXPECT_EQ(TextOfUI(panel + "Growth/Level/Text"), "Lv " + std::to_string(own->Level));

    const Ptr<PartyUnitChangeStatusMoumonViewModel> before = screen->ViewModel()->MoumonBefore();
    // The condition is tested before each tap, so a page already shown costs none. Four tries are
    // enough, because the mount monster panel has four pages.
    const auto turnTo = [&](auto isShown) {
        for (int tries = 0; tries < 4 && !isShown(); ++tries) {
            Tap(FindUI("Side/Mode"));
            Settle();
        }
        return isShown();
    };
    ASSERT_TRUE(turnTo([&] { return before->LongTapSkillActive(); }));
    EXPECT_FALSE(FindUI(panel + "Top/Thumbnail")) << "the long-tap page takes the thumbnail's place";
    EXPECT_EQ(TextOfUI(panel + "LongTapSkill/Name"), std::string(own->MountMonster()->LongTapSkill()->Name));
    EXPECT_TRUE(FindUI(panel + "LongTapSkill/Hand")) << "the skill is named with its input";
    ASSERT_TRUE(turnTo([&] { return before->StatusActive(); }));
    EXPECT_TRUE(FindUI(panel + "Top/Thumbnail"));

    // The after panel takes a monster with abilities; its rows come by rarity, the detail pages in stored order.
    const Ptr<PartyUnitChangeListMoumonModel> monsters = screen->MoumonListModel();
    // More than one ability is asked for, so that the detail has something to page through and the
    // index means something.
    Ptr<SelectableMountMonsterInfo> gifted;
    for (const auto& element : monsters->GetInfoList())
        if (element->Info() && element->Info() != monsters->CurrentInfo() &&
            std::ranges::count_if(element->Info()->UserMountMonster->PassiveSkills,
                                  [](const auto& slot) { return slot && slot->HasPassiveSkill(); }) > 1)
            gifted = element;
    ASSERT_TRUE(gifted) << "the sample holds a mount monster with two abilities";
    monsters->SelectInfo(gifted);
    Settle();
    const Ptr<PartyUnitChangeStatusMoumonViewModel> after = screen->ViewModel()->MoumonAfter();
    ASSERT_TRUE(turnTo([&] { return after->PassiveSkillActive(); }));
    // The rows on screen and the icons of the view model are taken in the same order, which lets a
    // row's index stand for its ability.
    const std::vector<Handle<SceneObject>> rows = FindAllUI("MountMonsters/After/PassiveSkills/Ability(Clone)");
    const std::vector<Ptr<AbilityIconViewModel>> icons = after->PassiveSkills();
    ASSERT_EQ(rows.size(), icons.size());
    // Each row shows its ability's icon in its slot's rarity, with no effect playing.
    const std::string cells = "MountMonsters/After/PassiveSkills/Ability(Clone)/Icon/";
    // An icon without a skill is a row as well but draws no rarity and no picture, so the pictures
    // are counted against the icons that hold one.
    const auto held = std::ranges::count_if(icons, [](const auto& icon) { return icon->HasSkill(); });
    EXPECT_EQ(static_cast<std::ptrdiff_t>(FindAllUI(cells + "Rarity").size()), held);
    EXPECT_EQ(static_cast<std::ptrdiff_t>(FindAllUI(cells + "Picture").size()), held);
    EXPECT_TRUE(FindAllUI(cells + "Effect").empty());
    const auto last = icons.size() - 1;
    const Ptr<PassiveSkillStatusModel> tapped = icons[last]->GetModel().As<PassiveSkillStatusModel>();
    // The detail counts the filled slots in stored order. With an ability, an empty slot and then
    // the tapped one, the index is 1 and not 2.
    int32_t stored = 0;
    for (const Ptr<PassiveSkillStatusModel>& slot : gifted->Info()->UserMountMonster->PassiveSkills) {
        if (slot == tapped)
            break;
        stored += slot && slot->HasPassiveSkill() ? 1 : 0;
    }
    // The last row is tapped because its place on screen and its stored place can differ, as the
    // rows are ordered by rarity.
    Tap(rows[last]);
    Settle();
    const auto detail = AppGameSceneManager::I()->PeekScene().As<PassiveSkillDetailPopScene>();
    ASSERT_TRUE(detail) << "the row opens its ability's detail";
    EXPECT_EQ(detail->Param()->Index, stored);
}

/// The equipment panels list an item's abilities on their page, each opening the detail at itself; the accessory
/// tabs switch the slot.
TEST_F(UnitChangeTest, TheEquipmentPanelsListTheAbilitiesAndTheAccessoryTabsSwitchTheSlot) {
    // The weapon gets ability ids further down, and these can be turned into records only with the
    // abilities' master data loaded.
    LoadMasterData({FixedDataType::PassiveSkill});
    OffScreen offScreen;
    const auto screen = OpenChange<PartyUnitChangeEquipmentsScene>();
    ASSERT_TRUE(screen);
    // Tapped in the order second accessory, first accessory, weapon, so that each tap is a change
    // and the old tab's mark has to go out.
    Tap(FindUI("Side/Tabs/Accessory2"));
    Settle();
    EXPECT_TRUE(screen->ViewModel()->Accessory2ThumbnailTabSelect());
    EXPECT_FALSE(screen->ViewModel()->WeaponThumbnailTabSelect());
    Tap(FindUI("Side/Tabs/Accessory1"));
    Settle();
    EXPECT_TRUE(screen->ViewModel()->Accessory1ThumbnailTabSelect());
    EXPECT_FALSE(screen->ViewModel()->Accessory2ThumbnailTabSelect());
    Tap(FindUI("Side/Tabs/Weapon"));
    Settle();
    ASSERT_TRUE(screen->ViewModel()->WeaponThumbnailTabSelect());

    // The unit's weapon takes the abilities of the sample's one weapon that has any.
    const Ptr<UserWeaponModel> weapon = Unit(1)->Unit()->UserWeapon();
    ASSERT_TRUE(weapon && weapon->Weapon());
    // Written to the weapon's master record after the screen has opened, so the panel does not
    // know of them yet.
    weapon->Weapon()->PassiveSkillIds = {5911, 5916, 5912};
    const std::vector<Ptr<PassiveSkillModel>> abilities = weapon->PassiveSkills();
    ASSERT_EQ(abilities.size(), 3u);
    // Leaving the weapon tab and coming back fills the panel anew, now with the three abilities.
    Tap(FindUI("Side/Tabs/Accessory1"));
    Settle();
    Tap(FindUI("Side/Tabs/Weapon"));
    Settle();
    // The equipment panel has two pages, so two taps at most lead to the abilities from either.
    for (int tries = 0; tries < 2 && !screen->ViewModel()->EquipmentBefore()->PassiveSkillsActive(); ++tries) {
        Tap(FindUI("Side/Mode"));
        Settle();
    }
    ASSERT_TRUE(screen->ViewModel()->EquipmentBefore()->PassiveSkillsActive());
    EXPECT_FALSE(FindUI("Equipment/Before/PassiveSkills/None"));
    const std::vector<Handle<SceneObject>> rows = FindAllUI("Equipment/Before/PassiveSkills/Abilities/Ability(Clone)");
    ASSERT_EQ(rows.size(), abilities.size());
    // Each row names its ability and gives its rarity (1, 4 and 2 here) beside a star.
    const auto text = [&](size_t index, const char* path) {
        return rows[index]->GetTransform()->Find(path)->GetSceneObject()->GetComponent<Text>()->GetText();
    };
    for (size_t index = 0; index < rows.size(); ++index) {
        EXPECT_EQ(text(index, "Name"), std::string(abilities[index]->Name)) << index;
        EXPECT_EQ(text(index, "Rarity/Count"), std::to_string(static_cast<int>(abilities[index]->Rarity))) << index;
    }
    offScreen.Screenshot("unit-change-weapon-abilities");
    Tap(rows.back());
    Settle();
    const auto detail = AppGameSceneManager::I()->PeekScene().As<PassiveSkillDetailPopScene>();
    ASSERT_TRUE(detail) << "the row opens its ability's detail";
    // The last of three rows opens the detail at index 2, counted from 0.
    EXPECT_EQ(detail->Param()->Index, static_cast<int>(abilities.size()) - 1);
}

/// A tapped row of the skill list selects its skill.
TEST_F(UnitChangeTest, ATappedSkillRowSelectsItsSkill) {
    const auto screen = OpenFlickSkill();
    ASSERT_TRUE(screen);
    const auto skills = screen->ListModel()->GetInfoList();
    const std::vector<Handle<SceneObject>> rows = FindAllUI("List/Skills/Viewport/Content/Skill(Clone)");
    // One row for each listed skill, in the same order, so the first and the last can be compared
    // by place.
    ASSERT_EQ(rows.size(), skills.size());
    ASSERT_GT(rows.size(), 1u);
    // The last row goes first, because the front one is the slot's own skill and selecting it
    // would not show a change.
    Tap(rows.back());
    Settle();
    EXPECT_EQ(screen->ListModel()->SelectedInfo(), skills.back());
    Tap(rows.front());
    Settle();
    EXPECT_EQ(screen->ListModel()->SelectedInfo(), skills.front());
}

/// The skill screen's mode button names the view both panels are in, and turns with each tap, even while both
/// panels are empty.
TEST_F(UnitChangeTest, TheSkillScreensModeButtonNamesTheViewThePanelsAreIn) {
    const auto screen = OpenFlickSkill();
    ASSERT_TRUE(screen);
    const Ptr<PartyUnitChangeSkillViewModel> view = screen->ViewModel();
    // The before panel has a skill at the start, so the later emptiness is the work of the test.
    ASSERT_FALSE(view->SkillBefore()->NoAssignedSkill());
    EXPECT_EQ(TextOfUI("Side/Mode/Label"), "Skill");
    EXPECT_TRUE(view->SkillBefore()->SkillFrameActivate());
    Tap(FindUI("Side/Mode"));
    Settle();
    EXPECT_EQ(TextOfUI("Side/Mode/Label"), "Easy to break");
    // The label and the panel follow the same mode, so both are read after the one tap.
    EXPECT_TRUE(view->SkillBefore()->EasyBreakMonstersActivate());

    // The command loses its skill: both panels are empty and show no view, the button still names the mode.
    for (const Ptr<PlayerSkillSlotModel>& slot : Unit(1)->Unit()->PlayerSkillSlots)
        if (slot->CommandType == ComboCommandType::FlickForward)
            slot->SkillId = 0;
    // Changing the slot does not redraw the screen by itself here; the view model has to be told
    // to read the unit again.
    view->UpdateCurrentSkill(*Unit(1));
    Settle();
    ASSERT_TRUE(view->SkillBefore()->NoAssignedSkill());
    ASSERT_TRUE(view->SkillAfter()->NoAssignedSkill());
    // The mode outlives the emptying of the panels, which is why the label is taken from the mode
    // and not from a panel.
    EXPECT_EQ(TextOfUI("Side/Mode/Label"), "Easy to break");
    Tap(FindUI("Side/Mode"));
    Settle();
    EXPECT_EQ(TextOfUI("Side/Mode/Label"), "Skill");
    // The mode is back on the skill, yet an empty panel still shows no skill frame.
    EXPECT_FALSE(view->SkillBefore()->SkillFrameActivate());
}

/// The mount monster change at rest, both panels filled on each of their pages, draws without allocating.
TEST_F(UnitChangeTest, ASteadyMountMonsterChangeAllocatesNothingFromFrameToFrame) {
    // Without a counter the comparison below could not fail, so the test is skipped and not
    // passed.
    if (!CountsAllocations())
        GTEST_SKIP() << "allocations are counted under the address sanitizer";
    const auto screen = OpenChange<PartyUnitChangeCharaMoumonScene>([&](auto& param) {
        param.targetUnit = Unit(2);
        param.initialTarget = PartyUnitChangeTarget::Moumon;
    });
    ASSERT_TRUE(screen);
    const Ptr<PartyUnitChangeListMoumonModel> monsters = screen->MoumonListModel();
    // Each other monster is selected in turn and the last one stays, so the after panel is filled
    // too.
    for (const auto& element : monsters->GetInfoList())
        if (element->Info() && element->Info() != monsters->CurrentInfo())
            monsters->SelectInfo(element);
    // Four taps go once around the pages of the mount monster panel, and each page is measured.
    for (int page = 0; page < 4; ++page) {
        Tap(FindUI("Side/Mode"));
        // A second lets the page change come to rest, so that what it allocates is over before the
        // count is taken.
        RunSeconds(1);
        // Only the 30 frames after this count. An equal count afterwards means not one allocation
        // in them.
        const std::size_t before = AllocationCount();
        RunFrames(30);
        EXPECT_EQ(AllocationCount(), before) << page;
    }
}

/// The selection of a list: a second tap on the selected element tells it false then true and the list once; a tap on
/// nothing leaves nothing selected and still tells the list; a rebuild keeps the old selection, which no longer counts
/// as the slot's own record.
TEST_F(UnitChangeTest, AListsSelectionRetapsClearsAndOutlivesARebuild) {
    const auto list = Make<PartyUnitChangeListCharaModel>(Unit(1), Party(), Regulations{});
    // Counts how often the list tells of its selection, apart from the marks that each element
    // tells for itself.
    int listed = 0;
    list->onChangeSelected.Add([&] { ++listed; });
    list->Reset();
    const Ptr<SelectableUserCharacterInfo> own = list->SelectedInfo();
    ASSERT_TRUE(own && own->Info() == list->CurrentInfo());
    EXPECT_TRUE(list->IsSelectionEqualCurrentInfo());
    // The reset counts as a selection, so the count is 1 before anything is tapped.
    EXPECT_EQ(listed, 1);

    std::vector<bool> told;
    // Added after the reset, so the record of calls starts with the second selection of the same
    // element.
    own->OnSelectChanged.Add([&](bool selected) { told.push_back(selected); });
    list->SelectInfo(own);
    // The old selection is cleared and the new one set even when both are the same element, so it
    // goes off and on again.
    EXPECT_EQ(told, (std::vector<bool>{false, true}));
    EXPECT_EQ(listed, 2);

    list->SelectInfo(nullptr);
    EXPECT_FALSE(own->IsSelected());
    EXPECT_FALSE(list->SelectedInfo());
    EXPECT_EQ(listed, 3);
    // Holds a record at first, so that null afterwards must have been handed on by the submission.
    Ptr<UserCharacterInfo> submitted = own->Info();
    list->onSubmitChange.Add([&](const Ptr<UserCharacterInfo>& info) { submitted = info; });
    list->SubmitChangeCurrentInfo();
    EXPECT_FALSE(submitted) << "nothing selected hands on no character";

    // Selected again before the rebuild, as the step before had cleared the selection.
    list->SelectInfo(own);
    list->InvokeConstructInfo();
    EXPECT_EQ(list->SelectedInfo(), own) << "a rebuild leaves the selection alone";
    EXPECT_TRUE(own->IsSelected());
    EXPECT_NE(list->CurrentInfo(), own->Info()) << "the rebuilt list holds new records";
    // The new record stands for the same character but is another object, and the comparison with
    // the current one goes by the object.
    EXPECT_FALSE(list->IsSelectionEqualCurrentInfo());
    const auto elements = list->GetInfoList();
    // The selected entry is no longer in the list, so code that looks for the selection among the
    // entries finds nothing until a reset.
    EXPECT_EQ(std::ranges::find(elements, own), elements.end());
    list->Reset();
    EXPECT_TRUE(list->IsSelectionEqualCurrentInfo()) << "a reset selects the rebuilt record";
    // The reset also takes the mark off the old entry, although the list does not hold it any
    // more.
    EXPECT_FALSE(own->IsSelected());
}

/// A mount monster's skill frame raised as the panel's skill tap opens the skill at the monster's level alone; a frame
/// of no monster skill opens nothing.
TEST_F(UnitChangeTest, AMountMonsterPanelsSkillTapOpensTheSkillAtTheMonstersLevelAlone) {
    const auto screen = OpenChange<PartyUnitChangeCharaMoumonScene>(
        [&](auto& param) { param.initialTarget = PartyUnitChangeTarget::Moumon; });
    ASSERT_TRUE(screen);
    const Ptr<PartyUnitChangeStatusMoumonViewModel> before = screen->ViewModel()->MoumonBefore();
    // The frames are those the panel built from the unit's monster, so each carries its skill as a
    // model.
    const std::vector<Ptr<SkillFrameViewModel>> frames = before->FlickSkills();
    ASSERT_FALSE(frames.empty());
    // A frame without a model: the click has to recognise that there is no skill in it and do
    // nothing.
    before->SkillClick(Make<SkillFrameViewModel>());
    Settle();
    EXPECT_EQ(TopScreen(), screen) << "a frame of no monster skill";
    // The cast proves that the frame holds a monster's skill, which brings a level of its own.
    const Ptr<MonsterPlayerSkillModel> own = frames.front()->Model.As<MonsterPlayerSkillModel>();
    ASSERT_TRUE(own);
    before->SkillClick(frames.front());
    Settle();
    const auto detail = AppGameSceneManager::I()->PeekScene().As<SkillDetailPopScene>();
    ASSERT_TRUE(detail);
    EXPECT_EQ(detail->Param()->Info->Skill->PlayerSkillId, own->PlayerSkillId);
    // The popup gets the level of the monster's skill as it stands, with nothing added to it.
    EXPECT_EQ(detail->Param()->Info->Level(), own->Level);
    EXPECT_FALSE(detail->Param()->Info->IsTotalLevel()) << "without the parts of its level";
}

} // namespace
} // namespace Velk
