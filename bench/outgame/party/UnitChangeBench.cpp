/*
 * Measures the party editor's unit-change screens in two ways: how the cost of opening the
 * character list grows with the number of owned characters, and whether a resting frame of a
 * change screen allocates. Both ways start from a test server in the "veteran" state and an opened
 * party editor, whose model supplies the party that the lists and screens work on. The list
 * benchmark adds cloned characters to the shared registry between its timings, so its order of
 * steps matters. The frame benchmarks go through one template and differ in the scene type and in
 * how the scene's parameter is filled.
 */
#include "app/scenes/AppGameSceneManager.h"
#include "app/shell/GameManager.h"
#include "data/boot/BootEnums.h"
#include "data/characters/UserCharacterModel.h"
#include "data/registry/Database.h"
#include "data/registry/UserManager.h"
#include "engine/scene/SceneObject.h"
#include "outgame/lists/infos/ModelInfos.h"
#include "outgame/lists/sortfilter/SortFilterConfig.h"
#include "outgame/lists/sortfilter/SortFilterDirector.h"
#include "outgame/party/PartyEditModel.h"
#include "outgame/party/PartyEditScene.h"
#include "outgame/party/unitchange/PartyUnitChangeCharaMoumonScene.h"
#include "outgame/party/unitchange/PartyUnitChangeEquipmentsScene.h"
#include "outgame/party/unitchange/PartyUnitChangeFlickSkillScene.h"
#include "outgame/party/unitchange/PartyUnitChangeMinionsScene.h"
#include "outgame/party/unitchange/UnitChangeSortFilter.h"
#include "outgame/party/unitchange/lists/PartyUnitChangeListModels.h"
#include "outgame/party/unitchange/lists/PartyUnitChangeListViewModel.h"
#include "support/Figure.h"
#include "support/engine/Frames.h"
#include "support/game/ScreenTest.h"
#include "support/services/Assets.h"
#include "support/services/MasterData.h"
#include "support/services/NetworkTest.h"
#include "support/services/NewPlayer.h"
#include "support/services/TestServer.h"

namespace Velk {
namespace {

// With 300 characters against 30, a cost in strict proportion gives a ratio of 10. The limit of 15
// leaves some room above that, while quadratic growth would come near 100 and fail.
constexpr int FEW_CHARACTERS = 30;
constexpr int MANY_CHARACTERS = 300;
/// The character list's opening may cost at most this many times as much with ten times the characters.
constexpr double OPENING_RATIO_LIMIT = 15;

/// Signs a new veteran in, with the master data that the party's units name, and opens the party editor.
Handle<PartyEditScene> OpenVeteransPartyEditor() {
    SceneObject::Create("Game")->AddComponent<GameManager>();
    const std::string userId = Testing::SignInNewPlayer();
    Testing::LoadMasterData({FixedDataType::PlayableCharacter, FixedDataType::Character, FixedDataType::MountMonster,
                             FixedDataType::OptionMonster, FixedDataType::Weapon, FixedDataType::Accessory,
                             FixedDataType::PlayerSkill, FixedDataType::Monster});
    Testing::StartAssets();
    const auto param = Make<PartyEditSceneParam>();
    param->UserId = userId;
    const Handle<PartyEditScene> edit = Testing::PushScreen<PartyEditScene>(Value(param));
    // A null handle fails at once, without waiting. Otherwise each poll settles the network before
    // the screens, and only then asks whether the scene manager is still busy.
    if (!edit || !Testing::RunUntilInRealTime([] {
            Testing::SettleNetwork();
            Testing::SettleScreens();
            return !AppGameSceneManager::I()->IsBusy();
        }))
        throw std::runtime_error("the party editor never opened");
    return edit;
}

/// Gives the user copies of its characters until it owns `count`, each under an id of its own.
void OwnCharacters(const std::string& userId, int count) {
    // The sources are gathered before any copy is stored, so the registry does not change while it
    // is being walked.
    std::vector<Ptr<UserCharacterModel>> owned;
    for (const Ptr<UserCharacterModel>& character : Database::I().UserCharacters())
        if (std::string_view(character->UserId) == userId)
            owned.push_back(character);
    // The copies pick their source by a remainder of this size, so an empty list would divide by
    // zero.
    if (owned.empty())
        throw std::runtime_error("the veteran owns no character");
    // Counting starts at the number already owned, so a call adds only the difference: with 30
    // owned, a call for 300 makes copies 30 to 299. A user who already owns `count` or more gets
    // nothing new, and nothing is ever removed.
    for (auto copy = static_cast<int>(owned.size()); copy < count; ++copy) {
        // The sources are taken in turn. With 7 owned, copy 7 clones entry 0, copy 13 clones entry
        // 6 and copy 14 starts again at entry 0.
        const auto record = owned[static_cast<size_t>(copy) % owned.size()]->Clone<UserCharacterModel>();
        // The running index goes into the id. A later, larger call begins above the last index of
        // the earlier one, so no id is made twice.
        record->UserCharacterId = userId + "-copy" + std::to_string(copy);
        record->UpdateDatabase();
    }
}

/// The character screen's own sort: the list as on a first visit, "Obtaining" descending, required and assigned
/// characters first.
Ptr<UnitChangeSortFilter> CharacterSort() {
    // The scene is asked for its comparer at each comparison, so that call is part of the sort's
    // measured cost.
    const SortComparer byStatus([](const Object* x, const Object* y) {
        return PartyUnitChangeCharaMoumonScene::CharacterStatusComparer()(x, y);
    });
    const auto sort = Make<UnitChangeSortFilter>(std::vector<UnitChangeSortFilter::Tab>{
        {"PartyChangeCharacter", "Obtaining", {"Obtaining", "Id"}, Make<SortFilterConfig::Character>(), {byStatus}}});
    const auto director = Make<SortFilterDirector>();
    director->SetStrategies({"Obtaining", "Obtaining", "Id"}, {});
    director->SetOrderByDescending(true);
    // Apply is given only the view, so the order has to be on the sort object before it is
    // returned.
    sort->SetDirector(director);
    return sort;
}

/// What the character screen does to show its list: the list model over the owned characters, its view model and
/// the first sort, which selects the unit's own character.
void OpenCharacterList(const Ptr<PartyEditModel>& party) {
    // The model, the view and the sort are built anew in each run, so every timing covers a full
    // opening and not the re-sorting of a list made earlier.
    const auto list = Make<PartyUnitChangeListCharaModel>(party->GetUnit(1), party, Regulations{});
    const auto view = Make<PartyUnitChangeListViewModel>();
    view->Setup(list);
    CharacterSort()->Apply(view);
    // A selected entry shows that the sort found the unit's own character. Without this check the
    // benchmark could go on timing a list that came out empty.
    if (!list->SelectedInfo())
        throw std::runtime_error("the first sort selected nothing");
    // Disposed inside the timed run, so taking the view down counts as well.
    view->Dispose();
}

// The two sizes cannot be timed in alternation, because both read the same registry and the copies
// stay in it. Each size is therefore timed, and profiled if asked, before the registry grows
// further.
VELK_BENCHMARK(UnitChangeCharacterListOpening) {
    Testing::TestServer server;
    server.SetStartState("veteran");
    Testing::StartScreens();
    const Handle<PartyEditScene> edit = OpenVeteransPartyEditor();
    const Ptr<PartyEditModel> party = edit->Model();
    const std::string userId = UserManager::GetMyUserId();
    OwnCharacters(userId, FEW_CHARACTERS);
    const double few = Bench::Time([&] { OpenCharacterList(party); });
    if (Bench::IsProfiling())
        Bench::Profiled("opening the character list of 30", [&] { OpenCharacterList(party); });
    OwnCharacters(userId, MANY_CHARACTERS);
    const double many = Bench::Time([&] { OpenCharacterList(party); });
    if (Bench::IsProfiling())
        Bench::Profiled("opening the character list of 300", [&] { OpenCharacterList(party); });
    Bench::ReportRatio("open the character list of 300 owned characters (set-up and first sort) against 30", many, few,
                       OPENING_RATIO_LIMIT);
}

/// Opens a change screen for unit 1 over the party editor, lets it come to rest and counts a frame's allocations.
template <class TScene>
void ReportSteadyFrame(std::string_view figure,
                       const std::function<void(typename TScene::Parameter&, const Ptr<PartyEditModel>&)>& fill) {
    Testing::TestServer server;
    server.SetStartState("veteran");
    Testing::StartScreens();
    const Handle<PartyEditScene> edit = OpenVeteransPartyEditor();
    const auto param = Make<typename TScene::Parameter>();
    // The callback receives the editor's own model, so the change screen works on the same party
    // as the editor beneath it. It has to run before the push, which hands the parameter over.
    fill(*param, edit->Model());
    const Handle<TScene> screen = Testing::PushScreen<TScene>(Value(param));
    if (!screen || !Testing::RunUntilInRealTime([] {
            Testing::SettleScreens();
            return !AppGameSceneManager::I()->IsBusy();
        }))
        throw std::runtime_error("the change screen never opened");
    // A second of frames lets the work of opening die down, so that the count below covers a
    // screen at rest.
    Testing::RunSeconds(1);
    Bench::ReportNoAllocation(figure, [] { Testing::RunFrames(1); });
}

// Serves the parameter types that call their members partyModel and targetUnit; they need no
// common base, since the type is deduced. The unit is the same one that the list benchmark opens.
template <class TParameter>
void ForUnitOne(TParameter& param, const Ptr<PartyEditModel>& party) {
    param.partyModel = party;
    param.targetUnit = party->GetUnit(1);
}

VELK_BENCHMARK(UnitChangeCharacterScreenFrame) {
    ReportSteadyFrame<PartyUnitChangeCharaMoumonScene>(
        "a steady frame of the character change screen with both panels filled",
        [](auto& param, const Ptr<PartyEditModel>& party) { ForUnitOne(param, party); });
}

VELK_BENCHMARK(UnitChangeEquipmentScreenFrame) {
    ReportSteadyFrame<PartyUnitChangeEquipmentsScene>(
        "a steady frame of the equipment change screen",
        [](auto& param, const Ptr<PartyEditModel>& party) { ForUnitOne(param, party); });
}

VELK_BENCHMARK(UnitChangeMinionScreenFrame) {
    ReportSteadyFrame<PartyUnitChangeMinionsScene>(
        "a steady frame of the option-monster change screen",
        [](auto& param, const Ptr<PartyEditModel>& party) { ForUnitOne(param, party); });
}

// This screen's parameter takes the unit as `model` together with a command type, and no party, so
// it is filled here and not by ForUnitOne.
VELK_BENCHMARK(UnitChangeSkillScreenFrame) {
    ReportSteadyFrame<PartyUnitChangeFlickSkillScene>("a steady frame of the skill change screen",
                                                      [](auto& param, const Ptr<PartyEditModel>& party) {
                                                          param.model = party->GetUnit(1);
                                                          param.targetCommandType = ComboCommandType::FlickForward;
                                                      });
}

} // namespace
} // namespace Velk
