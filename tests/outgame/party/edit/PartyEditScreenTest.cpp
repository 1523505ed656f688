/*
 * Drives the party editor from end to end: a veteran signs in on a test server, the editor opens
 * over another screen, and the tests tap buttons or dispatch events and then read the scene, the
 * view models, the working units or the requests sent. Edits stay in the working model and reach
 * the server when the player leaves, or as the tutorial's own save. The stage loads its three
 * models in its own time, so tests about it first wait until they stand. Stage slots count from 0
 * while units count from 1. Two tests, on names and on skill ranks, need no screen.
 */
#include "outgame/party/PartyEditScene.h"

#include "../VeteranParty.h"
#include "../recommend/VeteranStock.h"
#include "actors/character/Character.h"
#include "app/input/InputManager.h"
#include "app/scenes/AppGameSceneManager.h"
#include "app/shell/GameManager.h"
#include "app/widgets/icons/IconBinders.h"
#include "combat/status/UnitStatusCalculator.h"
#include "data/boot/BootEnums.h"
#include "data/characters/CharacterRecords.h"
#include "data/characters/PlayableCharacterModel.h"
#include "data/characters/UserCharacterModel.h"
#include "data/equipment/WeaponRecords.h"
#include "data/monsters/MountMonsterModel.h"
#include "data/monsters/UserMountMonsterModel.h"
#include "data/party/UserPartyModel.h"
#include "data/party/UserPartyUnitModel.h"
#include "data/registry/Database.h"
#include "data/skills/PassiveSkillRecords.h"
#include "data/skills/PlayerSkillRecords.h"
#include "devserver/Json.h"
#include "engine/content/Resources.h"
#include "engine/render/Camera.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/canvas/RectTransform.h"
#include "engine/ui/graphics/Image.h"
#include "engine/ui/graphics/Text.h"
#include "engine/ui/widgets/Button.h"
#include "engine/window/Screen.h"
#include "ingame/flow/InGameScene.h"
#include "net/session/NetworkManager.h"
#include "outgame/header/UIOutGameHeaderViewModel.h"
#include "outgame/lists/infos/ModelInfos.h"
#include "outgame/lists/selection/SettableThumbnailViewModel.h"
#include "outgame/lists/skills/PassiveSkillDetailPopScene.h"
#include "outgame/party/PartyEditModel.h"
#include "outgame/party/UIPartyUnitModelRenderer.h"
#include "outgame/party/edit/PartyEditViewModel.h"
#include "outgame/party/leader/PartyChangeLeaderScene.h"
#include "outgame/party/recommend/RecommendPartyScene.h"
#include "outgame/party/skills/PartyUnitSkillDetailScene.h"
#include "outgame/party/skills/PartyUnitSkillDetailViewModel.h"
#include "outgame/party/stage/UIPartyBackground.h"
#include "outgame/party/top/PartyTopViewModel.h"
#include "outgame/party/unitchange/PartyUnitChangeCharaMoumonScene.h"
#include "outgame/party/unitchange/PartyUnitChangeEquipmentsScene.h"
#include "outgame/party/unitchange/PartyUnitChangeMinionsScene.h"
#include "outgame/thumbnails/ThumbnailAssignBadgeStatus.h"
#include "outgame/thumbnails/ThumbnailViewModel.h"
#include "outgame/thumbnails/UIThumbnailBadge.h"
#include "outgame/tutorial/TutorialController.h"
#include "outgame/tutorial/UITutorial.h"
#include "outgame/units/SkillDetailPopScene.h"
#include "outgame/units/details/DetailPopParameter.h"
#include "outgame/units/status/UIGenericStatus.h"
#include "presentation/animation/MotionKey.h"
#include "presentation/sequences/SequencePlayer.h"
#include "support/engine/ExpectedErrors.h"
#include "support/engine/Frames.h"
#include "support/engine/Memory.h"
#include "support/engine/NearVectors.h"
#include "support/engine/Player.h"
#include "support/game/ScreenTest.h"
#include "support/services/Assets.h"
#include "support/services/MasterData.h"
#include "support/services/NetworkTest.h"
#include "support/services/NewPlayer.h"
#include "support/services/Records.h"
#include "support/services/TestServer.h"
#include "support/services/Texts.h"

#include <gtest/gtest.h>

namespace Velk {
namespace {

using namespace Testing;

/// Stands for the screens below the editor: counts the home requests that reach it.
struct BelowTheEditor : AppGameScene {
    bool OnClickHome() {
        ++homes;
        return true;
    }
    int homes = 0;
};

// Ties the header's home event to the counter. This screen lies below the editor, so it hears the
// event only when the editor lets it through or passes it on.
VELK_REGISTER(BelowTheEditor) {
    VELK_SCENE_EVENT(UIOutGameHeaderViewModel::CLICK_HOME, OnClickHome);
}

/// A veteran's account, signed in, with the party editor open on its current party over a stand-in.
struct PartyEditScreenTest : testing::Test {
    // The order matters: signing in gives the user id and loads the master data, the assets start
    // before a screen needs them, and the counting screen is pushed first so that it lies under
    // the editor.
    PartyEditScreenTest() {
        userId = SignInVeteranForParty(server);
        StartAssets();
        below = PushScreen<BelowTheEditor>();
    }

    // Left to each test and not done in the constructor, so that a test can first change the
    // resolution, store boot data or start a tutorial that the editor then finds in place.
    void Open() {
        const auto param = Make<PartyEditSceneParam>();
        param->UserId = userId;
        // Counts how often the editor reports a change of the party, which the leader test expects
        // exactly once, on leaving.
        param->OnChangePartyUnit = [this] { ++changes; };
        edit = PushScreen<PartyEditScene>(Value(param));
        Settle();
        ASSERT_TRUE(edit && edit->Model());
        // Drops the requests of signing in and opening, so that a count of 1 later on means one
        // request caused by the test itself.
        server.ForgetRequests();
    }

    // Waits for the screens and the network together. Use it after a step that can open or leave a
    // screen or send something; SettleScreens serves for steps that only change what is shown.
    static void Settle() { SettleScreensAndNetwork(); }

    // Counts from the last ForgetRequests, which is the end of Open.
    std::size_t Sent(const std::string& path) const { return server.RequestsTo(path).size(); }

    // Reads the working unit and not what the server holds, so an exchange shows here before it is
    // saved. A unit without a character gives an empty string.
    std::string CharacterOf(int32_t no) const {
        return std::string(edit->Model()->GetUnit(no)->Unit()->UserCharacterId);
    }

    // Declared first and therefore destroyed last, so the server outlives the other members of the
    // fixture.
    TestServer server;
    Handle<BelowTheEditor> below;
    Handle<PartyEditScene> edit;
    std::string userId;
    int changes = 0;
};

TEST(PartyEditNameTest, APartysNameTakesOneToTenUtf16Units) {
    // The validator answers with a message and an empty one means valid, so the texts have to be
    // loaded before it is asked.
    LoadTexts();
    // The ASCII rows have 0, 1, 10 and 11 units, the last counting its space. The kana rows have
    // 10 and 11 characters at three UTF-8 bytes each, so counting bytes would refuse both. Eight
    // letters and a surrogate pair make 10, nine letters and a pair make 11.
    const std::pair<const char*, bool> cases[] = {
        {"", false},
        {"A", true},
        {"Vanguard10", true},
        {"Vanguard 11", false},
        {"あいうえおかきくけこ", true},
        {"あいうえおかきくけこさ", false},
        // A character outside the basic plane takes two units.
        {"Vanguard\xF0\x9F\x90\x89", true},
        {"Vanguard!\xF0\x9F\x90\x89", false},
    };
    for (const auto& [name, valid] : cases)
        EXPECT_EQ(PartyEditScene::ValidatePartyName(name).empty(), valid) << name;
}

TEST_F(PartyEditScreenTest, ItShowsTheShownPartyAndItsModeButtonNamesTheOtherMode) {
    Open();
    const Ptr<PartyEditViewModel> view = edit->ViewModel();
    EXPECT_EQ(TextOfUI("Party/Name/Label"), std::string(edit->Model()->InnerModel()->Party()->Name));
    // The pager counts from 0 and party numbers from 1, so party 1 stands at page 0.
    EXPECT_EQ(view->Pager(), edit->Model()->InnerModel()->Party()->No - 1);
    for (int32_t no = 1; no <= 3; ++no)
        EXPECT_TRUE(view->PartyUnit(no)->UnitActivate()) << no;
    EXPECT_EQ(TextOfUI("Buttons/Mode/Label"), "Equipment");
    Tap(FindUI("Buttons/Mode"));
    SettleScreens();
    EXPECT_EQ(TextOfUI("Buttons/Mode/Label"), "Characters");
    // The two flags of a unit must change together: each tap on the mode button turns one on and
    // the other off.
    EXPECT_TRUE(view->PartyUnit(2)->EquipmentModeActivate());
    EXPECT_FALSE(view->PartyUnit(2)->CharacterModeActivate());
    Tap(FindUI("Buttons/Mode"));
    SettleScreens();
    EXPECT_EQ(TextOfUI("Buttons/Mode/Label"), "Equipment");
    EXPECT_TRUE(view->PartyUnit(2)->CharacterModeActivate());
}

// An empty place shows the plus that a tap fills, in either mode; a filled one shows its thumbnail alone. The veteran's
// first unit has both companions and no accessory; its second, no companion. The places are settable slots, so that a
// unit losing an item hides its thumbnail behind the plus.
TEST_F(PartyEditScreenTest, AnEmptyPlaceShowsItsPlusAndAFilledOneNone) {
    Open();
    EXPECT_FALSE(FindUI("Units/Unit1/Character/OptionMonsterLeft/Plus"));
    EXPECT_TRUE(FindUI("Units/Unit1/Character/OptionMonsterLeft/Thumbnail"));
    EXPECT_FALSE(FindUI("Units/Unit1/Character/MountMonster/Plus"));
    EXPECT_TRUE(FindUI("Units/Unit2/Character/OptionMonsterLeft/Plus"));
    EXPECT_FALSE(FindUI("Units/Unit2/Character/OptionMonsterLeft/Thumbnail"));
    EXPECT_TRUE(FindUI("Units/Unit2/Character/OptionMonsterRight/Plus"));
    // An empty place still has a slot view model. It tells its state by flags: the background for
    // an empty place on, the one for an unopened item and the thumbnail off.
    const Ptr<PartyEditUnitViewModel> second = edit->ViewModel()->PartyUnit(2);
    ASSERT_TRUE(second && second->OptionMonsterLeftThumbnail());
    EXPECT_TRUE(second->OptionMonsterLeftThumbnail()->ActiveEmptyItemBG());
    EXPECT_FALSE(second->OptionMonsterLeftThumbnail()->ActiveUnopendBG());
    EXPECT_FALSE(second->OptionMonsterLeftThumbnail()->ActiveThumbnail());
    Tap(FindUI("Buttons/Mode"));
    SettleScreens();
    EXPECT_FALSE(FindUI("Units/Unit1/Equipment/Weapon/Plus"));
    EXPECT_TRUE(FindUI("Units/Unit1/Equipment/Accessory1/Plus"));
    EXPECT_TRUE(FindUI("Units/Unit1/Equipment/Accessory2/Plus"));

    // The first unit's left companion leaves: its place shows the plus over the thumbnail it held.
    const Ptr<PartyEditUnitViewModel> first = edit->ViewModel()->PartyUnit(1);
    ASSERT_TRUE(first && first->OptionMonsterLeftThumbnail());
    // Kept to compare by identity at the end: the slot has to go on holding this very view model
    // while its thumbnail is hidden.
    const Ptr<ThumbnailViewModel> held = first->OptionMonsterLeftThumbnail()->Thumbnail();
    const Ptr<PartyEditUnitModel> unit = edit->Model()->GetUnit(1);
    // An empty id takes the companion off the working unit, and UpdateInnerModel then carries the
    // change on. The screen is still in equipment mode here, so the next tap on the mode button is
    // what brings the character places back, now with the left one empty.
    unit->SetOpmon("", OptionMonsterStandType::Left);
    unit->UpdateInnerModel();
    Tap(FindUI("Buttons/Mode"));
    SettleScreens();
    EXPECT_TRUE(FindUI("Units/Unit1/Character/OptionMonsterLeft/Plus"));
    EXPECT_FALSE(FindUI("Units/Unit1/Character/OptionMonsterLeft/Thumbnail"));
    EXPECT_EQ(first->OptionMonsterLeftThumbnail()->Thumbnail(), held) << "hidden, not dropped";
}

TEST_F(PartyEditScreenTest, EachUnitShowsTheBattlePowerOfItsMountMonsterAtItsCharactersRatesAndFightsAsBefore) {
    StoreBootData();
    LoadMasterData({FixedDataType::Hate});
    Open();
    const Ptr<PartyEditViewModel> view = edit->ViewModel();
    for (int32_t no = 1; no <= 3; ++no) {
        const Ptr<UserPartyUnitModel> unit = edit->Model()->GetUnit(no)->Unit();
        ASSERT_TRUE(unit && unit->UserMountMonster()) << no;
        EXPECT_GT(view->PartyUnit(no)->BattlePower(), 0) << no;
        // The panel is compared with a status worked out afresh from the same record, so the check
        // holds whatever numbers the master data contains. The check above it rules out that both
        // are merely 0.
        EXPECT_EQ(view->PartyUnit(no)->BattlePower(), UIGenericStatus(*unit).BattlePower()) << no;
        // The sample mount monsters pass the character's values on unchanged, so a quest plays as it did.
        const Ptr<UserCharacterModel> character = unit->UserCharacter();
        const Ptr<UnitStatusCalculator> fighting = UnitStatusCalculator::Calc(*unit);
        EXPECT_EQ(std::tuple(fighting->Hp, fighting->Sp, fighting->Def, fighting->Mdef),
                  std::tuple(character->Hp, character->Sp, character->PhysicalDefense, character->MagicalDefense))
            << no;
    }
}

TEST_F(PartyEditScreenTest, ASmallPartyUnitShowsItsCharacterMountMonsterAndTheUnitsBattlePower) {
    StoreBootData();
    LoadMasterData({FixedDataType::Hate});
    Open();
    const Ptr<UserPartyUnitModel> unit = edit->Model()->GetUnit(2)->Unit();
    const auto small = Make<PartyTopUnitViewModel>();
    small->Setup(unit);
    EXPECT_TRUE(small->IsPartyUnit());
    EXPECT_TRUE(small->IsMountMonster());
    EXPECT_EQ(small->UnitNo(), 2);
    EXPECT_EQ(small->BattlePower(), edit->ViewModel()->PartyUnit(2)->BattlePower());
    EXPECT_GT(small->BattlePower(), 0);
    ASSERT_TRUE(small->Character() && small->MountMonster());
    Ptr<UserPartyUnitModel> clicked;
    small->OnClick.Add([&](const Ptr<UserPartyUnitModel>& each) { clicked = each; });
    small->Click();
    // The click hands over the very record that Setup was given, not a copy, hence the comparison
    // by address.
    EXPECT_EQ(clicked.Get(), unit.Get());

    const auto riderless = Make<PartyTopUnitViewModel>();
    // A clone, so that taking the mount monster away does not touch the unit that the open editor
    // is working on.
    const Ptr<UserPartyUnitModel> withoutMonster = unit->Clone<UserPartyUnitModel>();
    withoutMonster->UserMountMonsterId = std::string();
    riderless->Setup(withoutMonster);
    EXPECT_TRUE(riderless->IsPartyUnit());
    EXPECT_FALSE(riderless->IsMountMonster());
    // A null record and a fresh one without a character count alike as no unit, so Setup can be
    // called for a party place that nobody fills.
    for (const Ptr<UserPartyUnitModel>& none : {Ptr<UserPartyUnitModel>(), Make<UserPartyUnitModel>()}) {
        const auto empty = Make<PartyTopUnitViewModel>();
        empty->Setup(none);
        EXPECT_FALSE(empty->IsPartyUnit());
        EXPECT_EQ(empty->BattlePower(), 0);
    }
}

TEST_F(PartyEditScreenTest, TheLeaderPopupMakesUnitThreeTheLeaderWhichLeavingSavesWhole) {
    Open();
    // Both names are read before the exchange, since afterwards the working units no longer tell
    // who stood where.
    const std::string leader = CharacterOf(1);
    const std::string third = CharacterOf(3);
    Tap(FindUI("Buttons/Leader"));
    Settle();
    ASSERT_TRUE(TopScreen().As<PartyChangeLeaderScene>());
    Tap(FindUI("Units/Unit3"));
    SettleScreens();
    EXPECT_EQ(CharacterOf(1), third) << "the exchange shows at once";
    EXPECT_EQ(CharacterOf(3), leader);
    EXPECT_EQ(Sent("/api/party/edit"), 0u) << "nothing is sent from the popup";
    // This Back closes the popup, while Bar/Left/Back further down leaves the editor. Saving
    // belongs to the second one, which is why the requests are counted only after it.
    Tap(FindUI("Frame/Buttons/Back"));
    Settle();
    ASSERT_EQ(TopScreen().As<PartyEditScene>(), edit);

    // The screen takes taps again once the stage has risen.
    Tap(FindUI("Buttons/Mode"));
    SettleScreens();
    EXPECT_EQ(edit->ViewModel()->CurrentMode(), PartyEditMode::Equipment);

    Tap(FindUI("Bar/Left/Back"));
    Settle();
    EXPECT_FALSE(edit);
    // An exchange changes units, so the whole party goes out, followed by its choice as the party
    // in play. The simple edit must stay unused here; it is the one sent when just the name has
    // changed.
    EXPECT_EQ(Sent("/api/party/edit"), 1u);
    EXPECT_EQ(Sent("/api/party/select"), 1u);
    EXPECT_EQ(Sent("/api/party/edit-simply"), 0u);
    EXPECT_EQ(changes, 1) << "the party in play changed";
    EXPECT_EQ(below->homes, 0) << "back is not home";
}

// A unit without a character cannot lead: its button is out and choosing it anyway exchanges nothing; the leader
// choosing itself changes nothing either.
TEST_F(PartyEditScreenTest, TheLeaderPopupOffersOnlyUnitsWithACharacterAndTheLeaderItselfChangesNothing) {
    Open();
    const std::string leader = CharacterOf(1);
    const std::string second = CharacterOf(2);
    // Done before the popup opens, so that the popup finds unit 3 already without a character when
    // it sets up its buttons.
    edit->Model()->GetUnit(3)->SetCharacter("");
    Tap(FindUI("Buttons/Leader"));
    Settle();
    const auto popup = TopScreen().As<PartyChangeLeaderScene>();
    ASSERT_TRUE(popup);
    // The popup counts the units beside the leader: SubUnit1 is unit 2 and SubUnit2 is unit 3.
    EXPECT_TRUE(popup->ViewModel()->SubUnit1Activate());
    EXPECT_FALSE(popup->ViewModel()->SubUnit2Activate());
    EXPECT_TRUE(FindUI("Units/Unit2")->GetComponent<Button>()->IsInteractable());
    EXPECT_FALSE(FindUI("Units/Unit3")->GetComponent<Button>()->IsInteractable());

    for (const int32_t no : {3, 1}) {
        // Calls the view model directly, because a tap on a disabled button would only show that
        // the button is out and not that the choice itself is refused.
        popup->ViewModel()->SelectUnit(no);
        SettleScreens();
        EXPECT_EQ(CharacterOf(1), leader) << "unit " << no;
        EXPECT_EQ(CharacterOf(2), second) << "unit " << no;
        EXPECT_EQ(CharacterOf(3), "") << "unit " << no;
    }

    // A valid choice comes last, to show that the popup still works after the two that changed
    // nothing and that the exchange goes both ways.
    Tap(FindUI("Units/Unit2"));
    SettleScreens();
    EXPECT_EQ(CharacterOf(1), second);
    EXPECT_EQ(CharacterOf(2), leader);
}

// During the party tutorial the recommended party is saved as the tutorial's step once the settings close over the
// editor, which finishes that step; leaving afterwards sends the party no more, only makes it the one in play.
TEST_F(PartyEditScreenTest, ThePartyTutorialSavesTheRecommendedPartyAsItsStepOnReturnAndLeavingSendsItNoMore) {
    // Three entries with the indexes 0 to 2. The first wait is ended by hand, the highlight in the
    // middle is the step that the save has to finish, and the last wait gives the tutorial a place
    // to stand afterwards, so that reaching index 2 proves the step is over.
    Resources::Add("UITutorialData/TutorialHighlightSet_MountMonsterPartyEdit.json",
                   R"({"type": "TutorialHighlightDataSet", "m_DataSet": [{"dataList": ["#steps"]}],
                       "#steps": {"type": "TutorialHighlightData", "m_HighlightData": [
                           {"HighlightType": "Wait"},
                           {"HighlightType": "Highlight", "Step": "SaveRecommendedPartyEdit"},
                           {"HighlightType": "Wait"}]}})");
    if (!InputManager::IsValid())
        SceneObject::Create("Input")->AddComponent<InputManager>();
    // The same tutorial is made pending on the server and started in the game, since the save goes
    // to the server as a step of that tutorial.
    server.MakeTutorialsPending(userId, {TutorialType::MountMonsterPartyEdit});
    const Ptr<TutorialController> tutorial = GameManager::I()->TutorialCtrl();
    tutorial->SetTutorialTypes({TutorialType::MountMonsterPartyEdit});
    // Started before Open, so that the editor opens with the tutorial already running.
    tutorial->StartTutorial({tutorial, [](bool) {}}, false, {tutorial, [] {}});
    Open();
    const Ptr<UITutorial> running = tutorial->GetUITutorial();
    ASSERT_TRUE(running);
    // Ends the opening wait and moves the tutorial from index 0 to 1, the step that the editor is
    // meant to save.
    running->FinishCurrentStep();
    ASSERT_TRUE(tutorial->CurrentWaitStepIs(UITutorialStep::SaveRecommendedPartyEdit));

    Tap(FindUI("Buttons/Recommend"));
    Settle();
    ASSERT_TRUE(TopScreen().As<RecommendPartyScene>());
    Tap(FindUI("Frame/Buttons/Ok"));
    Settle();
    // The same editor is back on top, and Settle has also let the request that it sends on return
    // come to its end.
    ASSERT_EQ(TopScreen().As<PartyEditScene>(), edit);
    const auto saved = server.RequestsTo("/api/tutorial/party-edit");
    ASSERT_EQ(saved.size(), 1u);
    // The body is MessagePack. Reading with default values turns a missing key into an empty
    // object, so a wrong request fails the checks below instead of ending the test with an
    // exception.
    const DevServer::Json request =
        DevServer::Json::from_msgpack(saved[0].body).value("tutorialRequestPartyEdit", DevServer::Json());
    EXPECT_EQ(request.value("tutorialType", 0), 54);
    EXPECT_EQ(request.value("userPartyUnitDesigns", DevServer::Json()).size(), 3u);
    EXPECT_EQ(Sent("/api/party/edit"), 0u);
    EXPECT_EQ(running->CurrentStepIndex(), 2) << "the save finished its step";
    // The tutorial's save leaves the model unmodified. Leaving relies on this: with nothing
    // changed it sends only the choice of the party, so the counts below stay at one tutorial save
    // and no ordinary edit.
    EXPECT_FALSE(edit->Model()->IsModified());

    Tap(FindUI("Bar/Left/Back"));
    Settle();
    EXPECT_FALSE(edit);
    EXPECT_EQ(server.RequestsTo("/api/tutorial/party-edit").size(), 1u);
    EXPECT_EQ(Sent("/api/party/edit"), 0u);
    EXPECT_EQ(Sent("/api/party/select"), 1u);
}

TEST_F(PartyEditScreenTest, AHomeRequestFromTheSkillPopupIsSwallowedSavedAndPassedOn) {
    Open();
    // Gives the editor something to save. Without a change there would be no edit request to hold
    // the home request back for.
    edit->Model()->SetPartyName("Scouts");
    Tap(FindUI("Units/Unit1/Skills"));
    Settle();
    ASSERT_TRUE(TopScreen().As<PartyUnitSkillDetailScene>());
    // Both requests come before a frame runs. The first starts the save and is held back; the
    // second arrives during the save and must neither start another one nor be passed on as a
    // second home request.
    AppGameSceneManager::I()->Dispatch(UIOutGameHeaderViewModel::CLICK_HOME);
    AppGameSceneManager::I()->Dispatch(UIOutGameHeaderViewModel::CLICK_HOME);
    EXPECT_EQ(below->homes, 0) << "swallowed while the party saves";
    Settle();
    EXPECT_EQ(Sent("/api/party/edit-simply"), 1u) << "the name alone";
    EXPECT_EQ(below->homes, 1) << "then passed on once to the screens below";
}

TEST_F(PartyEditScreenTest, TheSkillPopupShowsEachSetSkillWithBothPartsOfItsLevelAndChangesOnlyWhenChangeable) {
    Open();
    const Ptr<PartyEditUnitModel> unit = edit->Model()->GetUnit(1);
    const Ptr<UserPartyUnitModel> record = unit->Unit();
    const auto changeable = Make<PartyUnitSkillDetailViewModel>();
    changeable->Setup(unit);
    // The same unit is set up twice: from the editor's working unit, which allows changes, and
    // from the bare record, which only shows. The kind of argument decides the form.
    const auto readOnly = Make<PartyUnitSkillDetailViewModel>();
    readOnly->Setup(record);
    int shown = 0;
    for (const Ptr<PlayerSkillSlotModel>& slot : record->PlayerSkillSlots) {
        // The long tap is left out of this loop and checked after it, because its skill comes from
        // the mount monster and not from a slot that the player sets.
        const Ptr<PartyUnitSkillDetailSingleViewModel> frame = changeable->Frame(slot->CommandType);
        if (!frame || slot->CommandType == ComboCommandType::LongTap)
            continue;
        EXPECT_EQ(frame->Activate(), slot->SkillId > 0) << static_cast<int>(slot->CommandType);
        if (frame->Activate()) {
            ++shown;
            EXPECT_EQ(frame->TotalLevel(), frame->CharaLevel() + frame->BuddyLevel());
            EXPECT_FALSE(frame->SkillName().empty());
        } else {
            EXPECT_FALSE(frame->EmptyText().empty());
        }
        // A change needs a mount monster, also for a slot that is still empty.
        EXPECT_EQ(frame->ChangeInteractable(), !record->UserMountMonsterId.empty());
        EXPECT_FALSE(readOnly->Frame(slot->CommandType)->ChangeInteractable()) << "the read-only form changes nothing";
    }
    EXPECT_GT(shown, 0) << "the veteran's leader has flick skills";
    const Ptr<UserMountMonsterModel> monster = record->UserMountMonster();
    const bool hasLongTap = monster && monster->MountMonster() && monster->MountMonster()->LongTapSkillId > 0;
    // Here the frame follows the mount monster's own long-tap skill: an id above 0 shows it;
    // without a monster or with id 0 it stays out.
    EXPECT_EQ(changeable->Frame(ComboCommandType::LongTap)->Activate(), hasLongTap);

    // The skills that the unit may set on an input are of that input, each once.
    for (const ComboCommandType input : {ComboCommandType::FlickForward, ComboCommandType::FlickLeft,
                                         ComboCommandType::FlickRight, ComboCommandType::FlickBack}) {
        // Collects the ids of one input at a time. Inserting an id that is already there returns
        // false, which is how a skill listed twice would show.
        std::set<int32_t> ids;
        for (const Ptr<PlayerSkillInfo>& info : UserPartyUnitModelExtensions::GetSkillsBelongTo(*record, input)) {
            EXPECT_EQ(info->Skill->CommandType, input);
            EXPECT_TRUE(ids.insert(info->Skill->PlayerSkillId).second) << "listed once";
            EXPECT_EQ(info->Level(), info->CharaSkillLevel() + info->MoumonSkillLevel());
        }
    }
}

// Each frame of the skill popup shows its change button beside a set skill, and beside an empty one only while there
// are skills to set there; a set skill's level is marked with its rank.
TEST_F(PartyEditScreenTest, TheSkillPopupsFramesOfferTheirChangeAndMarkTheirRank) {
    Open();
    Tap(FindUI("Units/Unit1/Skills"));
    Settle();
    const Handle<PartyUnitSkillDetailScene> popup = TopScreen().As<PartyUnitSkillDetailScene>();
    ASSERT_TRUE(popup && popup->ViewModel());
    // A missing node and one hidden by itself or by a parent both count as not shown, so a path
    // can be asked for whichever half of the frame is in use.
    const auto shows = [](const std::string& path) {
        const Handle<SceneObject> node = FindUI(path);
        return node && node->IsActiveInHierarchy();
    };
    int set = 0;
    for (const auto& [name, input] : {std::pair{"Forward", ComboCommandType::FlickForward},
                                      {"Left", ComboCommandType::FlickLeft},
                                      {"Right", ComboCommandType::FlickRight},
                                      {"Back", ComboCommandType::FlickBack}}) {
        SCOPED_TRACE(name);
        const Ptr<PartyUnitSkillDetailSingleViewModel> frame = popup->ViewModel()->Frame(input);
        ASSERT_TRUE(frame);
        const std::string at = std::string("Frames/") + name;
        // The filled and the empty half of a frame each have their own change button. The two
        // conditions exclude each other, so at most one of them shows.
        EXPECT_EQ(shows(at + "/Skill/Change"), frame->Activate());
        EXPECT_EQ(shows(at + "/Empty/Change"), !frame->Activate() && frame->EmptyChangeActivate());
        if (frame->Activate()) {
            ++set;
            // Only the second and third rank have a mark to look for here, so for a skill of rank
            // 1 both checks expect nothing.
            EXPECT_EQ(shows(at + "/Skill/Level/Rank2"), frame->SkillRank() == SkillTotalLevelRank::Rank2);
            EXPECT_EQ(shows(at + "/Skill/Level/Rank3"), frame->SkillRank() == SkillTotalLevelRank::Rank3);
        }
    }
    EXPECT_GT(set, 0) << "the veteran's leader has flick skills";
    // An empty slot offers its change only while there is a skill to set there.
    if (const Ptr<PartyUnitSkillDetailSingleViewModel> back = popup->ViewModel()->Frame(ComboCommandType::FlickBack)) {
        // The properties are set by name on the live view model, and the scene is read with no
        // frame between. The frame therefore has to follow through its bindings, without the popup
        // being set up again.
        back->GetProperty("Activate")->SetValue(false);
        back->GetProperty("EmptyChangeActivate")->SetValue(false);
        EXPECT_FALSE(shows("Frames/Back/Empty/Change"));
        back->GetProperty("EmptyChangeActivate")->SetValue(true);
        EXPECT_TRUE(shows("Frames/Back/Empty/Change"));
        EXPECT_FALSE(shows("Frames/Back/Skill/Change"));
    }
}

// The long-tap skill comes with the mount monster and has no level of its own: its frame names it without one.
TEST_F(PartyEditScreenTest, TheSkillPopupsLongTapFrameNamesTheMountMonstersSkillWithoutALevel) {
    Open();
    Tap(FindUI("Units/Unit2/Skills"));
    Settle();
    const Handle<PartyUnitSkillDetailScene> popup = TopScreen().As<PartyUnitSkillDetailScene>();
    ASSERT_TRUE(popup && popup->ViewModel());
    const Ptr<PartyUnitSkillDetailSingleViewModel> longTap = popup->ViewModel()->Frame(ComboCommandType::LongTap);
    // The premise of this test: unit 2 is used because its mount monster has a long-tap skill.
    // With a frame that is not active, the two checks on the name and the level would say nothing.
    ASSERT_TRUE(longTap && longTap->Activate()) << "the veteran's second unit rides a mount with a long-tap skill";
    EXPECT_FALSE(TextOfUI("Frames/LongTap/Skill/Name").empty());
    EXPECT_FALSE(FindUI("Frames/LongTap/Skill/Level")) << "no level beside the long-tap skill";
    EXPECT_TRUE(FindUI("Frames/Forward/Skill/Level")) << "a flick skill keeps its level";
}

// A skill's detail from the skill popup previews the unit's character on its mount monster, or on its mount type's
// default one when it rides none, so that the preview can play; an empty frame's detail opens nothing.
TEST_F(PartyEditScreenTest, TheSkillPopupsDetailPreviewsOnTheDefaultMountMonsterWithoutOneAndOpensNothingWhenEmpty) {
    Open();
    const Ptr<PartyEditUnitModel> unit = edit->Model()->GetUnit(1);
    Ptr<PlayerSkillInfo> skill;
    // Takes the first slot whose skill has a record; once one is found, the condition skips the
    // rest.
    for (const Ptr<PlayerSkillSlotModel>& slot : unit->Unit()->PlayerSkillSlots)
        if (!skill && slot->SkillId > 0 && slot->PlayerSkill())
            skill = Make<PlayerSkillInfo>(slot->PlayerSkill(), slot->PlayerSkill()->PlayerSkillStatus(),
                                          slot->SkillLevel, true);
    ASSERT_TRUE(skill) << "the veteran's leader has a flick skill set";
    // Takes the mount monster away on the record before the popup opens, so that the preview has
    // to find another one.
    unit->Unit()->UserMountMonsterId = "";
    Tap(FindUI("Units/Unit1/Skills"));
    Settle();
    const Handle<PartyUnitSkillDetailScene> popup = TopScreen().As<PartyUnitSkillDetailScene>();
    ASSERT_TRUE(popup);

    // An info without a skill is what an empty frame sends. It goes through the same event as a
    // real one, so the handler has to tell them apart by the content.
    AppGameSceneManager::I()->Dispatch(PartyEditScene::Event::ShowSkillPop,
                                       Value(Make<PlayerSkillInfo>(nullptr, nullptr, -1, false)));
    SettleScreens();
    EXPECT_EQ(TopScreen().As<PartyUnitSkillDetailScene>(), popup) << "no detail of no skill";

    AppGameSceneManager::I()->Dispatch(PartyEditScene::Event::ShowSkillPop, Value(skill));
    SettleScreens();
    const Handle<SkillDetailPopScene> detail = TopScreen().As<SkillDetailPopScene>();
    ASSERT_TRUE(detail);
    const Ptr<UserCharacterModel> character = unit->Unit()->UserCharacter();
    // The replacement depends on the character's mount type, so the expected monster is looked up
    // by that type and not written as an id.
    EXPECT_EQ(detail->Param()->PreviewMonster,
              Database::I().GetDefaultMountMonster(character->PlayableCharacter()->MountType));
    EXPECT_TRUE(detail->Param()->CanPreview());
}

TEST_F(PartyEditScreenTest, TheStageLoadsOnlyChangedUnitsAndSwapsExchangedOnesInPlace) {
    Open();
    const Handle<UIPartyBackground> stage = edit->Background();
    ASSERT_TRUE(stage);
    // Waits on the three slots at once, by their indexes 0 to 2. RunUntil gives false when the
    // wait fails, so callers assert the result.
    const auto loaded = [&] {
        return RunUntil([&] { return !stage->IsLoading(0) && !stage->IsLoading(1) && !stage->IsLoading(2); });
    };
    ASSERT_TRUE(loaded());
    // The handles are kept to tell models apart: the same handle in a slot means that nothing was
    // loaded anew there.
    std::array<Handle<UIPartyUnitModelRenderer>, 3> shown;
    for (int index = 0; index < 3; ++index) {
        shown[index] = stage->Renderer(index);
        ASSERT_TRUE(shown[index]) << "unit " << index + 1 << " stands on the stage";
        // Its formation clips give it the appear motion that it plays as it fades in.
        EXPECT_TRUE(
            shown[index]->MountAndHuman()->GetSequencePlayer()->HasMotion(MotionKeyToString::Get(MotionKey::Appear)))
            << "unit " << index + 1;
    }
    // A second is longer than the fade, so the opacity must have reached exactly 1.
    RunSeconds(1);
    EXPECT_EQ(stage->UnitAlphaMul(2), 1) << "faded in";

    // The same party again loads nothing.
    stage->SetupEditPartyUnit3DModels(edit->Model()->InnerModel()->Units());
    for (int index = 0; index < 3; ++index) {
        EXPECT_FALSE(stage->IsLoading(index));
        // Asking whether a slot is loading would not be enough: with its assets already held, a
        // load can end within the call. Only the unchanged handle shows that the model stayed.
        EXPECT_EQ(stage->Renderer(index), shown[index]);
    }

    // An exchange swaps the two models in place, and showing the exchanged party loads nothing either.
    stage->ExchangePartyUnitModels(1, 3);
    // Stage and model are exchanged separately and have to agree before the party is shown again,
    // or the stage would find other units in slots 0 and 2 and load them. Both calls take unit
    // numbers, so 1 and 3 mean those two slots.
    edit->Model()->ExchangeUnits(1, 3);
    EXPECT_EQ(stage->Renderer(0), shown[2]);
    EXPECT_EQ(stage->Renderer(2), shown[0]);
    // The swap moves the models as well as the handles: the one that was third now stands at the
    // base place of unit 1.
    EXPECT_TRUE(IsNear(shown[2]->RootTransform()->LocalPosition(), stage->GetBaseUnitPos(1)));
    // Built from the working units, which already hold the exchange, so that this list matches
    // what the stage shows after its own swap.
    std::vector<Ptr<UserPartyUnitModel>> working;
    for (const Ptr<PartyEditUnitModel>& unit : edit->Model()->Units())
        working.push_back(unit->Unit());
    stage->SetupEditPartyUnit3DModels(working);
    for (int index = 0; index < 3; ++index)
        EXPECT_FALSE(stage->IsLoading(index)) << index;

    // A unit without a character loads nothing and leaves its slot empty.
    edit->Model()->GetUnit(2)->DissoluteUnit();
    // The entry is read again after the unit is dissolved, so that the list holds the unit as it
    // is now, without a character.
    working[1] = edit->Model()->GetUnit(2)->Unit();
    stage->SetupEditPartyUnit3DModels(working);
    EXPECT_FALSE(stage->IsLoading(1));
    SettleScreens();
    // Checked after the screens settle, which gives the model that stood there time to go.
    EXPECT_FALSE(stage->Renderer(1));
}

/// The stage's camera once its units stand: it looks at them in perspective, from the stage's own distance.
Handle<Camera> StageCamera(const Handle<UIPartyBackground>& stage) {
    // A missing stage or camera node gives null instead of failing here, so each caller asserts
    // the handle before using it.
    const Handle<Transform> node = stage ? stage->GetTransform()->Find("Renderer/Camera") : nullptr;
    return node ? node->GetSceneObject()->GetComponent<Camera>() : nullptr;
}

TEST_F(PartyEditScreenTest, TheStageLooksAtItsUnitsInPerspectiveAlsoWhenTheyStandBeforeItStarts) {
    Open();
    const auto loadedOn = [](const Handle<UIPartyBackground>& stage) {
        return RunUntil([&] {
            // Both conditions are needed: a slot whose load has not begun, or has failed, is not
            // loading either, so the model itself has to be there too.
            return stage->Renderer(0) && stage->Renderer(1) && stage->Renderer(2) && !stage->IsLoading(0) &&
                   !stage->IsLoading(1) && !stage->IsLoading(2);
        });
    };
    const Handle<UIPartyBackground> first = edit->Background();
    ASSERT_TRUE(first && loadedOn(first));
    const Handle<Camera> camera = StageCamera(first);
    ASSERT_TRUE(camera);
    EXPECT_FALSE(camera->orthographic);
    // The first stage's values are the measure for the second, so the test does not depend on the
    // numbers that the stage uses.
    const float fieldOfView = camera->fieldOfView;
    const Vector3 at = camera->GetTransform()->LocalPosition();

    // A second editor over the first builds its units from the assets that the first holds, before its stage starts.
    const auto param = Make<PartyEditSceneParam>();
    param->UserId = userId;
    const Handle<PartyEditScene> second = PushScreen<PartyEditScene>(Value(param));
    Settle();
    // The second editor must have a stage of its own. With the first one's stage the comparison
    // below would prove nothing.
    ASSERT_TRUE(second && second->Background() && second->Background() != first);
    ASSERT_TRUE(loadedOn(second->Background()));
    const Handle<Camera> again = StageCamera(second->Background());
    ASSERT_TRUE(again);
    EXPECT_FALSE(again->orthographic) << "the riders would fill the screen";
    EXPECT_EQ(again->fieldOfView, fieldOfView);
    EXPECT_TRUE(IsNear(again->GetTransform()->LocalPosition(), at));
}

TEST_F(PartyEditScreenTest, TheFrontWindowKnowsWhereOnTheScreenEachUnitsPanelStands) {
    Open();
    const Handle<UIPartyEdit> front = edit->FrontWindow();
    ASSERT_TRUE(front);
    // Pointers to the front window's own areas in unit order, so that unit no is found at index no
    // - 1.
    const PartyEditModelArea* areas[] = {&front->ModelArea1(), &front->ModelArea2(), &front->ModelArea3()};
    for (int32_t no = 1; no <= 3; ++no) {
        const PartyEditModelArea& area = *areas[no - 1];
        EXPECT_EQ(area.unitNo, no);
        ASSERT_TRUE(area.rectTransform) << no;
        EXPECT_EQ(area.rectTransform->GetSceneObject(), FindUI("Units/Unit" + std::to_string(no))) << no;
        // At the reference resolution a canvas unit is a pixel: the panel's 400 by 232, on the screen.
        EXPECT_NEAR(area.screenRect.width, 400, 0.5f) << no;
        EXPECT_NEAR(area.screenRect.height, 232, 0.5f) << no;
        // The reference screen is 1280 by 720 and y grows upward, so a panel whose y is below 360
        // begins in the lower half. The half pixel on the right edge allows for rounding.
        EXPECT_GE(area.screenRect.x, 0) << no;
        EXPECT_LE(area.screenRect.x + area.screenRect.width, 1280.5f) << no;
        EXPECT_LT(area.screenRect.y, 360) << "the panels stand along the bottom, unit " << no;
    }
    EXPECT_LT(areas[0]->screenRect.x, areas[1]->screenRect.x);
    EXPECT_LT(areas[1]->screenRect.x, areas[2]->screenRect.x);
    // Half of 1280 is 640. Together with the order checked above, this puts unit 1 to the left of
    // the middle and unit 3 to the right.
    EXPECT_NEAR(areas[1]->screenRect.Center().x, 640, 1) << "unit 2 in the middle";
}

TEST_F(PartyEditScreenTest, OnANarrowerScreenTheStageStandsBackByTheCanvasRateWithItsUnitsInsideTheFarClip) {
    // Set before Open, so that the stage is built for this screen. The scale is 1024 / 1280 = 0.8,
    // and 768 / 0.8 gives the 960 units of canvas height used below.
    Screen::SetResolution(1024, 768);
    Open();
    const Handle<UIPartyBackground> stage = edit->Background();
    ASSERT_TRUE(stage);
    ASSERT_TRUE(RunUntil([&] {
        return stage->Renderer(0) && stage->Renderer(1) && stage->Renderer(2) && !stage->IsLoading(0) &&
               !stage->IsLoading(1) && !stage->IsLoading(2);
    }));
    RunSeconds(1);
    // The canvas follows the width: 1280 by 960 units, a third taller than the reference's 720.
    EXPECT_NEAR(stage->CurrentCanvasScaleRate(), 960.0f / 720.0f, 1e-3f);
    const Handle<Camera> camera = StageCamera(stage);
    ASSERT_TRUE(camera);
    // 320.27 times 4/3 is about 427. A rate applied twice, once by the stage and once more by its
    // parent for example, would give about 569 and fail.
    EXPECT_NEAR(camera->GetTransform()->LocalPosition().z, 320.27f * 960 / 720, 0.05f) << "the rate applies once";
    // The far clip has to grow with the distance: 400 times 4/3 is about 533. Left at 400 it would
    // end before the 427 by which the camera now stands back.
    EXPECT_NEAR(camera->farClip, 400.0f * 960 / 720, 0.05f);
    for (int index = 0; index < 3; ++index) {
        // The z of a screen point is the depth in front of the camera, the measure in which the
        // clip planes are given, so the three can be compared directly.
        const float depth = camera->WorldToScreenPoint(stage->Renderer(index)->RootTransform()->Position()).z;
        EXPECT_GT(depth, camera->nearClip) << "unit " << index + 1;
        EXPECT_LT(depth, camera->farClip) << "unit " << index + 1 << " stands inside the far clip";
    }
}

/// Runs frames until the stage's three units stand and none is loading.
bool StandsLoaded(const Handle<UIPartyBackground>& stage) {
    return RunUntil([&] {
        return stage->Renderer(0) && stage->Renderer(1) && stage->Renderer(2) && !stage->IsLoading(0) &&
               !stage->IsLoading(1) && !stage->IsLoading(2);
    });
}

// Reads x alone, as the measure of how large the zoom clips have made the model: 1 at rest.
float ScaleOf(const Handle<UIPartyUnitModelRenderer>& renderer) {
    return renderer->MountAndHuman()->Component::GetTransform()->LocalScale().x;
}

TEST_F(PartyEditScreenTest, TheStagesClipsZoomMoveAndDropAsTheirTableSays) {
    Open();
    const Handle<UIPartyBackground> stage = edit->Background();
    ASSERT_TRUE(stage && StandsLoaded(stage));
    RunSeconds(1);
    // A row holds a call, the unit zoomed after it, with 0 for none, and how often its callback
    // must have run.
    struct Step {
        const char* what;
        std::function<void(Action<>)> run;
        int32_t zoomed;
        int completions;
    };
    // The rows build on one another, each starting from the zoom that the row before left, so they
    // cannot be reordered. A call with nothing to do, such as zooming onto unit 4 or moving to the
    // unit already zoomed, keeps the zoom and does not run its callback. Code that waits on a
    // callback has to check for that first.
    const Step steps[] = {
        {"zoom out with none zoomed: only the reset", [&](Action<> done) { stage->ZoomOut(done); }, 0, 1},
        {"zoom onto no unit", [&](Action<> done) { stage->ZoomIn(4, done); }, 0, 0},
        {"a move with none zoomed", [&](Action<> done) { stage->ChangeUnit(2, done); }, 0, 0},
        {"zoom onto unit 1", [&](Action<> done) { stage->ZoomIn(1, done); }, 1, 1},
        {"a move to the unit zoomed", [&](Action<> done) { stage->ChangeUnit(1, done); }, 1, 0},
        {"a move from 1 to 3", [&](Action<> done) { stage->ChangeUnit(3, done); }, 3, 1},
        {"a move back from 3 to 2", [&](Action<> done) { stage->ChangeUnit(2, done); }, 2, 1},
        {"the drop keeps the zoom", [&](Action<> done) { stage->DropDown(done); }, 2, 1},
        {"and so does the rise", [&](Action<> done) { stage->DropUp(done); }, 2, 1},
        {"zoom out", [&](Action<> done) { stage->ZoomOut(done); }, 0, 1},
    };
    for (const Step& step : steps) {
        int completions = 0;
        step.run(Action<>([&completions] { ++completions; }));
        // A second outlasts each of the clips, so a callback still reaches the counter of its own
        // row before that goes out of scope.
        RunSeconds(1);
        EXPECT_EQ(stage->CurrentZoomUnitNo(), step.zoomed) << step.what;
        EXPECT_EQ(completions, step.completions) << step.what;
    }

    // The clips write the stage's animated values: zoomed onto unit 1, it grows and the others fade out.
    stage->ZoomIn(1, {});
    RunSeconds(1);
    // The zoomed unit grows to 1.35 while unit 2 keeps its size, so the scale must be written to
    // the one model and not to the whole stage.
    EXPECT_NEAR(ScaleOf(stage->Renderer(0)), 1.35f, 1e-3f);
    EXPECT_NEAR(ScaleOf(stage->Renderer(1)), 1, 1e-3f);
    stage->ZoomOut({});
    RunSeconds(1);
    EXPECT_NEAR(ScaleOf(stage->Renderer(0)), 1, 1e-3f) << "played backward, the clip puts it back";

    // The detail screen's jump: zoomed at once, without a clip's time.
    stage->ZoomEnd(3);
    // One frame has to be enough here, where the clips above were given a second.
    RunFrames(1);
    EXPECT_EQ(stage->CurrentZoomUnitNo(), 3);
}

TEST_F(PartyEditScreenTest, ReloadedUnitsShowInTurnATenthApartEachFadingInFromAThirdOfItsOpacity) {
    Open();
    const Handle<UIPartyBackground> stage = edit->Background();
    ASSERT_TRUE(stage && StandsLoaded(stage));
    RunSeconds(1);
    // Units 1 and 3 lose their weapons; unit 2 stays as it is.
    std::vector<Ptr<UserPartyUnitModel>> changed;
    // Clones, so that the weapons leave only these records. The editor's own units stay as they
    // are, and the stage sees a difference from what it shows for units 1 and 3 alone.
    for (const Ptr<PartyEditUnitModel>& unit : edit->Model()->Units())
        changed.push_back(unit->Unit()->Clone<UserPartyUnitModel>());
    changed[0]->UserWeaponId = "";
    changed[2]->UserWeaponId = "";
    // The old handles, needed to know a new model from the one it replaces. Without them the old
    // model, still fully visible, would pass for the first frame of the new one.
    const std::array<Handle<UIPartyUnitModelRenderer>, 3> before{stage->Renderer(0), stage->Renderer(1),
                                                                 stage->Renderer(2)};
    stage->SetupEditPartyUnit3DModels(changed);
    EXPECT_FALSE(stage->IsLoading(1));

    // The assets are held already, so a load may end within the call: frame 0 is the call's own.
    constexpr float FRAME = 1.0f / 60;
    std::array<int, 3> firstFrame{-1, -1, -1};
    std::array<float, 3> firstValue{};
    // Notes, once for each reloaded unit, the frame in which a new model is first visible and the
    // opacity it has then. A model that is there but still waits its turn at 0 does not count.
    const auto look = [&](int frame) {
        for (const int index : {0, 2})
            if (firstFrame[index] < 0 && stage->Renderer(index) && stage->Renderer(index) != before[index] &&
                stage->UnitAlphaMul(index) > 0) {
                firstFrame[index] = frame;
                firstValue[index] = stage->UnitAlphaMul(index);
            }
    };
    look(0);
    // Stops after 600 frames, ten seconds of play, so that a model that never shows fails the two
    // asserts below instead of running on for ever.
    for (int frame = 1; frame < 600 && (firstFrame[0] < 0 || firstFrame[2] < 0); ++frame) {
        RunFrames(1);
        look(frame);
    }
    ASSERT_GE(firstFrame[0], 0);
    ASSERT_GE(firstFrame[2], 0);
    // Starts are seen only at whole frames, so the measured gap may be up to a frame shorter than
    // the real one.
    EXPECT_GE((firstFrame[2] - firstFrame[0]) * FRAME, 0.1f - FRAME) << "unit 3 waits a tenth after unit 1";
    // 1 - 0.2 / 0.3 is about 0.333. One frame moves a fade of 0.3 seconds by about 0.056, more
    // than the 0.02 allowed, so the value must be the very first one.
    for (const int index : {0, 2})
        EXPECT_NEAR(firstValue[index], 1 - 0.2f / 0.3f, 0.02f) << "the fade divides by 0.3, unit " << index + 1;
    EXPECT_EQ(stage->Renderer(1), before[1]) << "unit 2 was not loaded again";
    RunSeconds(1);
    EXPECT_EQ(stage->UnitAlphaMul(0), 1);
    EXPECT_EQ(stage->UnitAlphaMul(2), 1);
}

TEST_F(PartyEditScreenTest, AUnitWhoseModelCannotLoadLeavesItsSlotEmptyAndTheOthersStanding) {
    Open();
    const Handle<UIPartyBackground> stage = edit->Background();
    ASSERT_TRUE(stage && StandsLoaded(stage));
    // Announced before the load starts, since the failing load reports an error with this name and
    // an unexpected error would count against the test.
    ExpectError("h_999999");
    // The chain that leads to the model: the user's character names the playable character, which
    // names this record with its model id. Each link has to exist, so that the load fails at the
    // model and not at a lookup.
    Store<CharacterModel>(R"({"CharacterId": 999999, "ModelId": 999999})");
    Store<PlayableCharacterModel>(
        R"({"PlayableCharacterId": 999999, "CharacterId": 999999, "MountType": 1, "Rarity": 3})");
    Store<UserCharacterModel>(R"({"UserId": ")" + userId +
                              R"(", "UserCharacterId": "unloadable", "PlayableCharacterId": 999999, "Status": 1,
                                  "Level": 1})");
    std::vector<Ptr<UserPartyUnitModel>> changed;
    for (const Ptr<PartyEditUnitModel>& unit : edit->Model()->Units())
        changed.push_back(unit->Unit()->Clone<UserPartyUnitModel>());
    changed[1]->UserCharacterId = "unloadable";
    // Mount monster and weapon are taken off as well, so that the character's model is what this
    // unit has to load.
    changed[1]->UserMountMonsterId = "";
    changed[1]->UserWeaponId = "";
    const Handle<UIPartyUnitModelRenderer> first = stage->Renderer(0);
    const Handle<UIPartyUnitModelRenderer> third = stage->Renderer(2);
    stage->SetupEditPartyUnit3DModels(changed);
    // A failed load has to end too. If the slot went on counting as loading, code that waits for
    // the stage would never continue.
    ASSERT_TRUE(RunUntil([&] { return !stage->IsLoading(1); }));
    RunSeconds(1);
    EXPECT_FALSE(stage->Renderer(1)) << "the slot stays empty";
    EXPECT_EQ(stage->Renderer(0), first);
    EXPECT_EQ(stage->Renderer(2), third);
}

TEST_F(PartyEditScreenTest, WithoutItsStageTheEditorSkipsTheStagesAnimationAndTakesInputAgain) {
    Open();
    ASSERT_TRUE(edit->Background());
    Destroy(edit->Background()->GetSceneObject());
    // Lets the destruction go through, after which the editor's handle to its stage reads as null.
    RunFrames(2);
    ASSERT_FALSE(edit->Background());
    // Two rounds, because a lock on the input that is not released after the first popup would
    // show only when the editor is tapped again.
    for (int round = 0; round < 2; ++round) {
        Tap(FindUI("Buttons/Leader"));
        Settle();
        ASSERT_TRUE(TopScreen().As<PartyChangeLeaderScene>()) << "round " << round << ": the editor took the tap";
        Tap(FindUI("Frame/Buttons/Back"));
        Settle();
        ASSERT_EQ(TopScreen().As<PartyEditScene>(), edit) << round;
    }
}

// Every filled slot of a unit stands in the party, so its character wears the party badge as its mount monster does.
TEST_F(PartyEditScreenTest, AUnitsCharacterWearsThePartyBadgeAsItsMountMonsterDoes) {
    Open();
    for (int32_t no = 1; no <= 3; ++no) {
        const Ptr<PartyEditUnitViewModel> unit = edit->ViewModel()->PartyUnit(no);
        ASSERT_TRUE(unit && unit->CharacterThumbnail() && unit->MountMonsterThumbnail() &&
                    unit->MountMonsterThumbnail()->Thumbnail())
            << no;
        // The two badges are stored differently: the character's value is the badge type itself,
        // while the mount monster's is an object that is asked for its assignment. Each is
        // therefore checked for its kind before it is read.
        const Value& character = unit->CharacterThumbnail()->AssignedBadgeType();
        ASSERT_TRUE(character.Is<ThumbnailBadgeType>()) << no;
        EXPECT_EQ(character.As<ThumbnailBadgeType>(), ThumbnailBadgeType::AssignedParty) << no;
        const Value& mount = unit->MountMonsterThumbnail()->Thumbnail()->AssignedBadgeType();
        ASSERT_TRUE(mount.Is<Ptr<Object>>()) << "the mount monster shows its own assignment, unit " << no;
        const auto status = mount.As<Ptr<Object>>().As<IThumbnailAssignBadgeStatus>();
        ASSERT_TRUE(status) << no;
        EXPECT_TRUE(status->IsAssignedParty()) << no;
    }
}

// The party badges of unit 1's small companion slots keep their words inside the badge, clear of its rounded ends, as
// the larger mount monster slot does.
TEST_F(PartyEditScreenTest, ThePartyBadgesOfTheSmallSlotsKeepTheirWordsInside) {
    Open();
    int compared = 0;
    for (const char* slot :
         {"Unit1/Character/MountMonster", "Unit1/Character/OptionMonsterLeft", "Unit1/Character/OptionMonsterRight"}) {
        // A slot without badge text is passed over here and caught by the count after the loop.
        const Handle<SceneObject> words = FindUI(std::string(slot) + "/Thumbnail/Badge/Image/Text");
        if (!words)
            continue;
        const Handle<SceneObject> badge = FindUI(std::string(slot) + "/Thumbnail/Badge/Image");
        ASSERT_TRUE(badge) << slot;
        const RectTransform& space = *RectTransform::Of(*badge);
        const Rect image = space.GetRect();
        // The words' rectangle is brought into the badge's own space, so that both are measured in
        // the same units and from the same origin.
        const Rect box = RectTransform::Of(*words)->BoundsIn(space);
        // The squeeze narrows the words to their rectangle, about its middle.
        const float width = std::min(words->GetComponent<Text>()->PreferredWidth(), box.width);
        // A quarter of the height is kept free at each end: a badge 20 high, for example, leaves 5
        // on the left and 5 on the right.
        const float roundedEnd = image.height / 4;
        EXPECT_GE(box.Center().x - width / 2, image.XMin() + roundedEnd) << slot;
        EXPECT_LE(box.Center().x + width / 2, image.XMax() - roundedEnd) << slot;
        ++compared;
    }
    EXPECT_EQ(compared, 3) << "unit 1's mount monster and both companions show that they are in the party";
}

TEST_F(PartyEditScreenTest, EachThumbnailOpensItsChangeScreenForItsUnit) {
    Open();
    // Kept to compare by identity: the change screens must receive the editor's working unit
    // itself, or their choice would not reach the party being edited.
    const Ptr<PartyEditUnitModel> unit = edit->Model()->GetUnit(2);
    // Leaves a change screen through the header and makes sure that the same editor is on top, so
    // that the next tap meets its buttons.
    const auto back = [&] {
        Tap(FindUI("Bar/Left/Back"));
        Settle();
        ASSERT_EQ(TopScreen().As<PartyEditScene>(), edit);
    };
    Tap(FindUI("Units/Unit2/Character/Character"));
    Settle();
    const auto chara = TopScreen().As<PartyUnitChangeCharaMoumonScene>();
    ASSERT_TRUE(chara);
    EXPECT_EQ(chara->Param()->targetUnit, unit);
    EXPECT_EQ(chara->Param()->initialTarget, PartyUnitChangeTarget::Character);
    back();
    // Character and mount monster share one change screen, and only the initial target tells which
    // place was tapped.
    Tap(FindUI("Units/Unit2/Character/MountMonster"));
    Settle();
    ASSERT_TRUE(TopScreen().As<PartyUnitChangeCharaMoumonScene>());
    EXPECT_EQ(TopScreen().As<PartyUnitChangeCharaMoumonScene>()->Param()->initialTarget, PartyUnitChangeTarget::Moumon);
    back();
    Tap(FindUI("Units/Unit2/Character/OptionMonsterRight"));
    Settle();
    const auto minions = TopScreen().As<PartyUnitChangeMinionsScene>();
    ASSERT_TRUE(minions);
    EXPECT_EQ(minions->Param()->initialStandType, OptionMonsterStandType::Right);
    back();
    // Weapon and accessories can be tapped only in equipment mode, so the mode changes before the
    // rest of the test.
    Tap(FindUI("Buttons/Mode"));
    SettleScreens();
    Tap(FindUI("Units/Unit2/Equipment/Accessory2"));
    Settle();
    const auto equipments = TopScreen().As<PartyUnitChangeEquipmentsScene>();
    ASSERT_TRUE(equipments);
    EXPECT_EQ(equipments->Param()->targetUnit, unit);
    EXPECT_EQ(equipments->Param()->initialTarget, PartyUnitChangeTarget::Accessory);
    // The accessory number counts from 1 here, so the place named Accessory2 gives 2.
    EXPECT_EQ(equipments->Param()->initialAccessoryNo, 2);
    back();
    Tap(FindUI("Units/Unit2/Equipment/Weapon"));
    Settle();
    ASSERT_TRUE(TopScreen().As<PartyUnitChangeEquipmentsScene>());
    EXPECT_EQ(TopScreen().As<PartyUnitChangeEquipmentsScene>()->Param()->initialTarget, PartyUnitChangeTarget::Weapon);
    back();
}

TEST(PlayerSkillRankTest, ATotalLevelTakesTheRankOfTheLastRangeThatHoldsIt) {
    // Three ranges that meet without a gap or an overlap, handed to the converter directly instead
    // of being stored.
    std::vector<Ptr<PlayerSkillCommonDataModel>> rows;
    for (const auto& [rank, low, high] : {std::tuple{1, 1, 10}, std::tuple{2, 11, 20}, std::tuple{3, 21, 30}}) {
        const auto row = Make<PlayerSkillCommonDataModel>();
        row->SkillRank = rank;
        row->MinSkillLevel = low;
        row->MaxSkillLevel = high;
        rows.push_back(row);
    }
    // Both ends belong to a range: 10 is still rank 1, 11 is already rank 2 and 30 is still rank
    // 3. Levels outside the table, here 31 above it and 0 below, fall back to rank 1.
    const std::pair<int32_t, SkillTotalLevelRank> cases[] = {{10, SkillTotalLevelRank::Rank1},
                                                             {11, SkillTotalLevelRank::Rank2},
                                                             {30, SkillTotalLevelRank::Rank3},
                                                             {31, SkillTotalLevelRank::Rank1},
                                                             {0, SkillTotalLevelRank::Rank1}};
    for (const auto& [level, rank] : cases)
        EXPECT_EQ(PlayerSkillUtils::ConvertTotalLevelToRank(rows, level), rank) << level;
}

/// Each unit's panel shows its main element and its assigned skills, a flick as an arrow turned its way and the
/// long-tap skill as a hand, each with its rank; the party's number stands before its name and follows the pager.
TEST_F(PartyEditScreenTest, EachUnitShowsItsElementAndItsSkillsDirectionsAndRanksAndThePartyItsNumber) {
    Open();
    const Ptr<PartyEditViewModel> view = edit->ViewModel();
    bool sawLongTap = false;
    // Keyed by element, so units of the same element share one entry and a size above 1 means that
    // two different icons can be compared.
    std::map<ElementalType, Ptr<Sprite>> elementSprites;
    for (int32_t no = 1; no <= 3; ++no) {
        const std::string unit = "Units/Unit" + std::to_string(no);
        const PartyEditUnitViewModel::FlickSkillIcons icons = view->PartyUnit(no)->FlickSkillIcon();
        ASSERT_FALSE(icons.empty()) << no;
        const Handle<SceneObject> row = FindUI(unit + "/FlickSkills");
        ASSERT_TRUE(row) << no;
        const Handle<Transform> slots = row->GetTransform();
        // The row has a fixed set of slots and the icons fill them from the front. A slot past the
        // last icon must be switched off, or it would show an arrow that belongs to no skill.
        for (int index = 0; index < slots->ChildCount(); ++index) {
            const Handle<Transform> slot = slots->GetChild(index);
            const bool shown = static_cast<size_t>(index) < icons.size();
            EXPECT_EQ(slot->GetSceneObject()->IsActiveSelf(), shown) << no << " " << index;
            if (!shown)
                continue;
            const auto [type, rank] = icons[static_cast<size_t>(index)];
            const bool isLongTap = type == ComboCommandType::LongTap;
            sawLongTap = sawLongTap || isLongTap;
            const Handle<Transform> arrow = slot->Find("Arrow");
            EXPECT_EQ(arrow->GetSceneObject()->IsActiveSelf(), !isLongTap) << no << " " << index;
            EXPECT_EQ(slot->Find("Hand")->GetSceneObject()->IsActiveSelf(), isLongTap) << no << " " << index;
            // Angles are read back between 0 and 360, so the expected turn is brought into that
            // range first: -90 becomes 270, and 0 stays 0 through the remainder.
            EXPECT_FLOAT_EQ(arrow->LocalEulerAngles().z, std::fmod(FlickArrowRotation(type) + 360.0f, 360.0f))
                << no << " " << index;
            // A rank of 0 stands for no rank to show, so the text must be empty and not "0".
            EXPECT_EQ(slot->Find("Rank")->GetSceneObject()->GetComponent<Text>()->GetText(),
                      rank > 0 ? std::to_string(rank) : std::string())
                << no << " " << index;
        }
        // The sample's units all ride mount monsters, so each shows its element.
        ASSERT_NE(view->PartyUnit(no)->MainElementalType(), ElementalType::None) << no;
        const Handle<SceneObject> element = FindUI(unit + "/Element");
        ASSERT_TRUE(element) << no;
        const Ptr<Sprite> sprite = element->GetComponent<Image>()->GetSprite();
        EXPECT_TRUE(sprite) << no;
        elementSprites[view->PartyUnit(no)->MainElementalType()] = sprite;
    }
    ASSERT_GT(elementSprites.size(), 1u) << "the sample's units are of more than one element";
    EXPECT_NE(elementSprites.begin()->second, elementSprites.rbegin()->second) << "each element has its own icon";
    EXPECT_TRUE(sawLongTap) << "a mount monster's long-tap skill follows the flicks";

    EXPECT_EQ(TextOfUI("Party/Name/Page/Number"), std::to_string(view->Pager() + 1));
    // Remembered so that the check after the tap can show that the page really moved. With a
    // single party the number would match without proving anything.
    const int32_t first = view->Pager();
    Tap(FindUI("Party/Next"));
    Settle();
    ASSERT_NE(view->Pager(), first);
    EXPECT_EQ(TextOfUI("Party/Name/Page/Number"), std::to_string(view->Pager() + 1));
}

/// The editor at rest, its stage standing and its panels filled, draws without allocating.
/// The party's own details page through the party's records of that kind in slot order, opened at the one asked for,
/// and only while the editor is on top; an ability set opens its ability detail there.
TEST_F(PartyEditScreenTest, DetailsPageThroughThePartysOwnRecordsAndAnAbilitySetOpensItsDetail) {
    Open();
    // The expected order: the party's units by number, leaving out those without a character. The
    // lists below are each built from it independently of the editor.
    std::vector<Ptr<UserPartyUnitModel>> units;
    for (const Ptr<PartyEditUnitModel>& unit : edit->Model()->Units())
        if (unit->Unit()->IsExistUserChara())
            units.push_back(unit->Unit());
    ASSERT_GE(units.size(), 2u);

    const auto character = Make<DetailPopParameterCharacter>();
    // SetInfo alone makes a list of this one record. The editor's handler replaces it with the
    // party's whole list while the event is on its way.
    character->SetInfo(Make<UserCharacterInfo>(units[1]->UserCharacter()));
    EXPECT_FALSE(AppGameSceneManager::I()->Dispatch(InGameScene::Event::DetailPopCharacter, Value(character)))
        << "the event passes on to the scene that opens the popup";
    ASSERT_TRUE(character->infoList);
    ASSERT_EQ(character->infoList->size(), units.size());
    for (std::size_t place = 0; place < units.size(); ++place)
        EXPECT_EQ((*character->infoList)[place]->UserCharacter, units[place]->UserCharacter());
    // Opened from the second unit in the list, so the index has to be 1; a list that opened at its
    // start would fail here.
    EXPECT_EQ(character->initialIndex, 1);

    std::vector<std::string> monsters;
    // Units without a mount monster are left out, so an index into this list need not be the
    // unit's own place in the party.
    for (const Ptr<UserPartyUnitModel>& unit : units)
        if (!unit->UserMountMonsterId.empty() && unit->UserMountMonster())
            monsters.push_back(std::string(unit->UserMountMonsterId));
    ASSERT_FALSE(monsters.empty());
    const auto monster = Make<DetailPopParameterMountMonster>();
    // Asks for the last unit's monster, which checks an index other than the first whenever more
    // than one unit rides.
    monster->SetInfo(Make<MountMonsterInfo>(units.back()->UserMountMonster()));
    AppGameSceneManager::I()->Dispatch(InGameScene::Event::DetailPopMountMonster, Value(monster));
    ASSERT_TRUE(monster->infoList);
    std::vector<std::string> paged;
    for (const Ptr<MountMonsterInfo>& info : *monster->infoList)
        paged.push_back(std::string(info->UserMountMonster->UserMountMonsterId));
    EXPECT_EQ(paged, monsters);
    // The index is checked through the list: it has to lead to the monster that was asked for,
    // wherever that stands.
    EXPECT_EQ(paged.at(static_cast<std::size_t>(monster->initialIndex)), std::string(units.back()->UserMountMonsterId));

    std::vector<std::string> weapons;
    for (const Ptr<UserPartyUnitModel>& unit : units)
        if (const Ptr<UserWeaponModel> held = unit->UserWeapon())
            weapons.push_back(std::string(held->UserWeaponId));
    ASSERT_GE(weapons.size(), 2u) << "the veteran's units hold weapons";
    const auto weapon = Make<DetailPopParameterWeapon>();
    weapon->SetInfo(Make<WeaponInfo>(units[0]->UserWeapon()));
    AppGameSceneManager::I()->Dispatch(InGameScene::Event::DetailPopWeapon, Value(weapon));
    ASSERT_TRUE(weapon->infoList);
    std::vector<std::string> pagedWeapons;
    // The list holds the interface type, so each entry is converted to the weapon info that the
    // editor put there before its record can be read.
    for (const Ptr<IHasWeaponDetail>& info : *weapon->infoList)
        pagedWeapons.push_back(std::string(info.As<WeaponInfo>()->UserWeapon->UserWeaponId));
    EXPECT_EQ(pagedWeapons, weapons);
    EXPECT_EQ(weapon->initialIndex, 0);

    // An ability set opens the ability detail at its chosen ability.
    const auto first = Make<PassiveSkillModel>();
    first->PassiveSkillId = 1;
    const auto second = Make<PassiveSkillModel>();
    second->PassiveSkillId = 2;
    // The chosen ability is given by its place counted from 0, so 1 means the second of the two.
    AppGameSceneManager::I()->Dispatch(PartyEditScene::Event::ShowPassiveSkillPop,
                                       Value(Make<PassiveSkillInfoSet>(std::vector{first, second}, 1)));
    Settle();
    const auto abilities = TopScreen().As<PassiveSkillDetailPopScene>();
    ASSERT_TRUE(abilities) << "the ability set opens its detail";
    EXPECT_EQ(abilities->Param()->Infos.size(), 2u);
    EXPECT_EQ(abilities->Param()->Index, 1);

    // With another screen on top the editor leaves the parameter as it was.
    const auto covered = Make<DetailPopParameterCharacter>();
    // The ability detail opened above is still on top and serves as the covering screen, so this
    // block has to stay after it.
    covered->SetInfo(Make<UserCharacterInfo>(units[1]->UserCharacter()));
    AppGameSceneManager::I()->Dispatch(InGameScene::Event::DetailPopCharacter, Value(covered));
    ASSERT_TRUE(covered->infoList);
    // Still the single record from SetInfo: the event went by without the party's list being
    // filled in.
    EXPECT_EQ(covered->infoList->size(), 1u);
}

TEST_F(PartyEditScreenTest, ASteadyEditorAllocatesNothingFromFrameToFrame) {
    // Without counting, both numbers would be equal whatever the editor does, so the test is
    // skipped rather than passed.
    if (!CountsAllocations())
        GTEST_SKIP() << "allocations are counted under the address sanitizer";
    Open();
    // Three seconds let the stage's loads and fades come to an end, so that the frames counted
    // afterwards are those of an editor at rest.
    RunSeconds(3);
    const std::size_t before = AllocationCount();
    RunFrames(30);
    EXPECT_EQ(AllocationCount(), before);
}

} // namespace
} // namespace Velk
