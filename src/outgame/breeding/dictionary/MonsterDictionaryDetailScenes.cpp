/*
 * Runs the dictionary's two detail pages, for mount monsters and for option monsters, on a shared
 * template base that walks a list of thumbnails. StartImpl takes the first index and builds the UI
 * from the response in the parameter, and OnCreateSceneImpl puts the monster that SetupUI stored
 * on the stage, so it depends on StartImpl having run. Prev and Next find the next met entry and
 * start OnChangeMonster, which requests its detail and moves the index, view model, stage and
 * current monster only once the answer succeeds. Escape completes the scene with the entry then in
 * view.
 */
#include "outgame/breeding/dictionary/MonsterDictionaryDetailScenes.h"

#include "app/scenes/AppGameSceneManager.h"
#include "app/sceneui/SceneUI.h"
#include "app/sceneui/UIInstance.h"
#include "app/systemui/UIManager.h"
#include "data/monsters/MonsterIndexRecords.h"
#include "data/monsters/MountMonsterModel.h"
#include "data/monsters/OptionMonsterModel.h"
#include "data/registry/Database.h"
#include "data/skills/PassiveSkillRecords.h"
#include "data/skills/PlayerSkillRecords.h"
#include "ingame/map/MapManager.h"
#include "net/endpoints/progress/MonsterIndexApis.h"
#include "outgame/breeding/dictionary/MonsterDictionaryEntryViewModels.h"
#include "outgame/breeding/dictionary/MonsterDictionaryListScenes.h"
#include "outgame/breeding/dictionary/MonsterDictionarySceneController.h"
#include "outgame/home/HomeTopScene.h"
#include "outgame/home/field/HomeController.h"
#include "outgame/units/PlayerSkillInfo.h"
#include "outgame/units/details/PartyDetailPopupSceneBase.h"
#include "outgame/units/modelviewer/FullModelViewerScenes.h"
#include "text/TextHolder.h"
#include "text/TextIds.h"

namespace Velk {

// Both registrations share this list, so the two pages answer the same four events with the base's
// handlers; an event added here reaches both.
#define VELK_DICTIONARY_DETAIL_EVENTS                                                                                  \
    VELK_SCENE_EVENT(PartyDetailPopupSceneEvent::Prev, Prev);                                                          \
    VELK_SCENE_EVENT(PartyDetailPopupSceneEvent::Next, Next);                                                          \
    VELK_SCENE_EVENT(PartyDetailPopupSceneEvent::Zoom, Zoom);                                                          \
    VELK_SCENE_EVENT("ClickBack", ClickBack)

using MountDetailParameter = MonsterDictionaryMountMonsterDetailScene::Parameter;
using OptionDetailParameter = MonsterDictionaryOptionMonsterDetailScene::Parameter;
VELK_REGISTER(MountDetailParameter) {}
VELK_REGISTER(OptionDetailParameter) {}
VELK_REGISTER(MonsterDictionaryMountMonsterDetailScene) {
    VELK_DICTIONARY_DETAIL_EVENTS;
}
VELK_REGISTER(MonsterDictionaryOptionMonsterDetailScene) {
    VELK_DICTIONARY_DETAIL_EVENTS;
}

#undef VELK_DICTIONARY_DETAIL_EVENTS

namespace {

constexpr int HEADER_PRIORITY = 100;

// A null entry counts as unmet, so an entry that passes this test can be dereferenced.
bool IsUnmet(const auto& entry) {
    return !entry || MonsterIndexStatusExtensions::IsUnidentified(entry->GetMonsterIndexStatus());
}

} // namespace

// The parameter

template <class TResponse, class TThumbnail>
MonsterDictionaryMonsterDetailParameter<TResponse, TThumbnail>::MonsterDictionaryMonsterDetailParameter(
    Ptr<TResponse> response, std::vector<Ptr<TThumbnail>> thumbnails, int firstIndex,
    Handle<MonsterDictionarySceneController> stage)
    : Response(std::move(response)), ThumbnailModels(std::move(thumbnails)), ThumbnailFirstIndex(firstIndex),
      HasOtherActiveMonster(HasOtherActive(ThumbnailModels, firstIndex)), SceneController(std::move(stage)) {}

// Tells whether an entry besides the first one is met. With entries met, unmet, met and firstIndex
// 0, index 2 makes it true; with met, unmet it is false. The constructor passes the
// ThumbnailModels member, because its own argument has been moved from by then; that member
// therefore has to be declared before HasOtherActiveMonster.
template <class TResponse, class TThumbnail>
bool MonsterDictionaryMonsterDetailParameter<TResponse, TThumbnail>::HasOtherActive(
    const std::vector<Ptr<TThumbnail>>& thumbnails, int firstIndex) {
    for (std::size_t index = 0; index < thumbnails.size(); ++index)
        if (static_cast<int>(index) != firstIndex && !IsUnmet(thumbnails[index]))
            return true;
    return false;
}

// The template's members are defined in this source file, so these instantiations supply the code
// that other source files link against. Another pair of response and thumbnail types needs its own
// line.
template class MonsterDictionaryMonsterDetailParameter<MonsterIndexMountMonsterDetailResponse,
                                                       MountMonsterThumbnailModel>;
template class MonsterDictionaryMonsterDetailParameter<MonsterIndexOptionMonsterDetailResponse,
                                                       OptionMonsterThumbnailModel>;

// The base

template <class TResponse, class TThumbnail>
Ptr<TThumbnail> MonsterDictionaryMonsterDetailSceneBase<TResponse, TThumbnail>::CurrentThumbnailModel() const {
    // Null without a parameter or when the index lies outside the list, as with an empty one.
    // IsSilhouette accepts that null.
    const Ptr<Parameter> param = this->Param();
    if (!param || m_CurrentThumbnailIndex < 0 ||
        m_CurrentThumbnailIndex >= static_cast<int>(param->ThumbnailModels.size()))
        return nullptr;
    return param->ThumbnailModels[m_CurrentThumbnailIndex];
}

// Walks from the given entry in the given direction, wrapping at both ends, and stops at the first
// met one. With five entries of which 0 and 3 are met, going back from 0 tries 4, which is unmet,
// and then returns 3.
template <class TResponse, class TThumbnail>
int MonsterDictionaryMonsterDetailSceneBase<TResponse, TThumbnail>::StepIndex(
    const std::vector<Ptr<TThumbnail>>& thumbnails, int from, int direction) {
    const int count = static_cast<int>(thumbnails.size());
    if (count == 0)
        return from;
    // The walk ends on the entry it started from when no other is met.
    int index = from;
    for (int step = 0; step < count; ++step) {
        // The remainder of a negative number is negative in C++, so count is added before the
        // second remainder: from 0 back by 1 in a list of five, -1 becomes 4.
        index = ((index + direction) % count + count) % count;
        if (!IsUnmet(thumbnails[index]))
            return index;
    }
    // With steps of 1 or -1 the loop visits each entry once, so this is reached only when none is
    // met, the starting one included.
    return from;
}

// An identified entry is shown as a silhouette; a null one is not.
template <class TResponse, class TThumbnail>
bool MonsterDictionaryMonsterDetailSceneBase<TResponse, TThumbnail>::IsSilhouette(const Ptr<TThumbnail>& entry) {
    return entry && MonsterIndexStatusExtensions::IsIdentified(entry->GetMonsterIndexStatus());
}

// The index has to be set before SetupUI, which reads the current thumbnail to choose between
// silhouette and full display.
template <class TResponse, class TThumbnail>
void MonsterDictionaryMonsterDetailSceneBase<TResponse, TThumbnail>::StartImpl() {
    const Ptr<Parameter> param = this->Param();
    m_CurrentThumbnailIndex = param ? param->ThumbnailFirstIndex : 0;
    this->SetupOutGameHeader(HEADER_PRIORITY);
    SetupUI();
}

// Without a stage in the parameter the page has its UI alone. Otherwise creation waits until the
// monster's setup on the stage has finished.
template <class TResponse, class TThumbnail>
Routine MonsterDictionaryMonsterDetailSceneBase<TResponse, TThumbnail>::OnCreateSceneImpl() {
    const Ptr<Parameter> param = this->Param();
    if (param && param->SceneController)
        co_await SetupSceneMonster(param->SceneController);
}

// OnClickQuest clears this flag for a departure; setting it again here makes the next ordinary
// pause hide the UI.
template <class TResponse, class TThumbnail>
void MonsterDictionaryMonsterDetailSceneBase<TResponse, TThumbnail>::OnCompleteResumeScene() {
    UIScene<>::OnCompleteResumeScene();
    m_HideUIOnPause = true;
}

// The stage comes with the parameter and is not created here, so closing empties it instead of
// destroying it. The ground and characters are dealt with before the blur image is requested from
// the stage's camera for the next frame.
template <class TResponse, class TThumbnail>
void MonsterDictionaryMonsterDetailSceneBase<TResponse, TThumbnail>::OnCompleteCloseUI() {
    const Ptr<Parameter> param = this->Param();
    const Handle<MonsterDictionarySceneController> stage = param ? param->SceneController : nullptr;
    if (!stage)
        return;
    stage->SetActiveGround(false);
    stage->RemoveCharacters();
    if (UIManager::IsValid())
        UIManager::I()->ForceCaptureBlurImageNextFrame(stage->GetCamera());
}

// Hands back the entry in view, which after Prev or Next differs from the one the page opened
// with. An inactive scene does not complete, but the call still returns true.
template <class TResponse, class TThumbnail>
bool MonsterDictionaryMonsterDetailSceneBase<TResponse, TThumbnail>::Escape() {
    if (this->IsActive())
        this->Complete(CompleteEvent(), Value(CurrentThumbnailModel()));
    return true;
}

template <class TResponse, class TThumbnail>
bool MonsterDictionaryMonsterDetailSceneBase<TResponse, TThumbnail>::Prev() {
    Step(-1);
    return true;
}

template <class TResponse, class TThumbnail>
bool MonsterDictionaryMonsterDetailSceneBase<TResponse, TThumbnail>::Next() {
    Step(1);
    return true;
}

// Leaves the index alone, since OnChangeMonster moves it after a successful answer. When the
// current entry is the only one met, StepIndex returns its own index and its detail is requested
// again.
template <class TResponse, class TThumbnail>
void MonsterDictionaryMonsterDetailSceneBase<TResponse, TThumbnail>::Step(int direction) {
    const Ptr<Parameter> param = this->Param();
    if (!param || param->ThumbnailModels.empty())
        return;
    const int index = StepIndex(param->ThumbnailModels, m_CurrentThumbnailIndex, direction);
    m_Change = OnChangeMonster(param->ThumbnailModels[index], index);
    this->StartRoutine(m_Change);
}

template <class TResponse, class TThumbnail>
bool MonsterDictionaryMonsterDetailSceneBase<TResponse, TThumbnail>::Zoom() {
    OnZoom();
    return true;
}

template <class TResponse, class TThumbnail>
bool MonsterDictionaryMonsterDetailSceneBase<TResponse, TThumbnail>::ClickBack() {
    Escape();
    return true;
}

// Departure takes two dispatches. The first carries the quest and a callback to the home scene's
// event; the callback, OnEnterQuest, sends the second.
template <class TResponse, class TThumbnail>
void MonsterDictionaryMonsterDetailSceneBase<TResponse, TThumbnail>::OnClickQuest(
    const Ptr<ModifiedQuestModel>& quest) {
    if (!quest)
        return;
    // The detail stays in view under the quest's departure.
    m_HideUIOnPause = false;
    const auto param = Make<HomeTopScene::DepartureModifiedQuestParam>();
    param->ModifiedQuest = quest;
    param->OnEnterQuest = {this, [this] { OnEnterQuest(); }};
    if (const Handle<AppGameSceneManager> scenes = AppGameSceneManager::I())
        scenes->Dispatch(HomeTopScene::Event::DepartureModifiedQuest, Value(param));
}

// A missing map or home controller skips only the step that shows the home character; the
// departure is still dispatched.
template <class TResponse, class TThumbnail>
void MonsterDictionaryMonsterDetailSceneBase<TResponse, TThumbnail>::OnEnterQuest() {
    if (MapManager::IsValid())
        if (const Handle<HomeController>& home = MapManager::I()->GetHomeController())
            home->SetActiveHomeCharacter(true);
    if (const Handle<AppGameSceneManager> scenes = AppGameSceneManager::I())
        scenes->Dispatch(HomeTopScene::Event::Departure);
}

template class MonsterDictionaryMonsterDetailSceneBase<MonsterIndexMountMonsterDetailResponse,
                                                       MountMonsterThumbnailModel>;
template class MonsterDictionaryMonsterDetailSceneBase<MonsterIndexOptionMonsterDetailResponse,
                                                       OptionMonsterThumbnailModel>;

// Mount monsters

std::string MonsterDictionaryMountMonsterDetailScene::Title() const {
    return TextHolder::HeadingTxt(TextIdHeading::DictionaryMountMonster);
}

Value MonsterDictionaryMountMonsterDetailScene::CompleteEvent() const {
    return Value(MonsterDictionaryMountMonsterListScene::Event::FocusMonster);
}

// Puts the highest Rarity first, in the response itself. The sort is stable, so equal rarities
// keep the order they came in, and a null skill counts as 0: rarities 3, 5, null, 5 become 5, 5,
// 3, null. An absent array is left absent.
void MonsterDictionaryMountMonsterDetailScene::SortPassiveSkills(MonsterIndexMountMonsterDetailResponse& response) {
    if (response.DefaultPassiveSkills.IsAbsent())
        return;
    std::vector<Ptr<PassiveSkillModel>> skills(response.DefaultPassiveSkills.begin(),
                                               response.DefaultPassiveSkills.end());
    std::ranges::stable_sort(skills, std::greater{}, [](const Ptr<PassiveSkillModel>& skill) {
        return skill ? static_cast<int32_t>(skill->Rarity) : 0;
    });
    response.DefaultPassiveSkills = WireArray<Ptr<PassiveSkillModel>>(std::move(skills));
}

// An empty response stands in for a missing one, so the view model always has something to read.
// The current monster can then be null, which OnZoom and OnFlickSkill check for.
void MonsterDictionaryMountMonsterDetailScene::SetupUI() {
    const Ptr<Parameter> param = Param();
    m_CurrentMonsterDetail = param ? param->Response : nullptr;
    if (!m_CurrentMonsterDetail)
        m_CurrentMonsterDetail = Make<MonsterIndexMountMonsterDetailResponse>();
    m_CurrentMountMonster = m_CurrentMonsterDetail->MountMonster;
    // Sorting comes before the view model's setup, and OnAbility later reads this same response,
    // so both work from one order.
    SortPassiveSkills(*m_CurrentMonsterDetail);
    m_ViewModel = Manage(Make<MonsterDictionaryMountMonsterViewModel>());
    m_ViewModel->Setup(*m_CurrentMonsterDetail, IsSilhouette(CurrentThumbnailModel()),
                       param && param->HasOtherActiveMonster);
    m_ViewModel->OnClickFlickSkill().Add(this, &MonsterDictionaryMountMonsterDetailScene::OnFlickSkill);
    m_ViewModel->OnClickAbility.Add(this, &MonsterDictionaryMountMonsterDetailScene::OnAbility);
    m_ViewModel->OnClickQuest.Add(this, [this](const Ptr<ModifiedQuestModel>& quest) { OnClickQuest(quest); });
    UI()->Load(ResourcePath, /*isABLoad=*/false, DEFAULT_UI_PRIORITY)->SetViewModel(m_ViewModel);
}

// Waits for the stage to finish, unlike OnChangeMonster, which starts the same setup and carries
// on.
Routine MonsterDictionaryMountMonsterDetailScene::SetupSceneMonster(Handle<MonsterDictionarySceneController> stage) {
    const auto shown = stage->Setup(m_CurrentMountMonster, IsSilhouette(CurrentThumbnailModel()));
    co_await shown;
}

// The entry is taken by value, so the coroutine holds its own pointer across the wait for the
// answer.
Routine MonsterDictionaryMountMonsterDetailScene::OnChangeMonster(Ptr<MountMonsterThumbnailModel> entry, int index) {
    const auto api = Make<MonsterIndexMountMonsterDetailApi>();
    api->Param->MountMonsterId = entry->MountMonsterId;
    const auto answer = Request(api);
    co_await answer;
    // A failed request leaves the index, the view model and the stage on the previous monster, so
    // they stay in step with each other.
    if (!answer->Succeeded())
        co_return;
    m_CurrentThumbnailIndex = index;
    m_CurrentMonsterDetail = answer->GetValue();
    SortPassiveSkills(*m_CurrentMonsterDetail);
    const bool isSilhouette = IsSilhouette(entry);
    const Ptr<Parameter> param = Param();
    // HasOtherActiveMonster was worked out once, for the entry the page opened with, and is reused
    // at each change.
    m_ViewModel->Setup(*m_CurrentMonsterDetail, isSilhouette, param && param->HasOtherActiveMonster);
    if (param && param->SceneController)
        param->SceneController->Setup(m_CurrentMonsterDetail->MountMonster, isSilhouette);
    m_CurrentMountMonster = m_CurrentMonsterDetail->MountMonster;
}

// Does nothing while no monster is set, as after an empty response.
void MonsterDictionaryMountMonsterDetailScene::OnZoom() {
    if (m_CurrentMountMonster)
        Push<FullModelViewerSceneMountMonsterDefault>(Value(m_CurrentMountMonster));
}

// The page shows a kind and not an owned monster, so the playable character is looked up by the
// kind's mount type.
void MonsterDictionaryMountMonsterDetailScene::OnFlickSkill(const Ptr<PlayerSkillModel>& skill) {
    if (!skill || !m_CurrentMountMonster)
        return;
    OpenFlickSkillDetail(Make<PlayerSkillInfo>(skill, nullptr, 0, false),
                         Database::I().GetPlayableCharacter(m_CurrentMountMonster->MountType), m_CurrentMountMonster);
}

// A skill found among the monster's defaults opens with the whole list and its position, so the
// third one passes index 2. A skill that is not in the list opens alone.
void MonsterDictionaryMountMonsterDetailScene::OnAbility(const Ptr<PassiveSkillModel>& skill) {
    if (!skill || !m_CurrentMonsterDetail)
        return;
    const std::vector<Ptr<PassiveSkillModel>> skills(m_CurrentMonsterDetail->DefaultPassiveSkills.begin(),
                                                     m_CurrentMonsterDetail->DefaultPassiveSkills.end());
    const auto found = std::ranges::find(skills, skill);
    if (found == skills.end())
        ShowPassiveSkillDetail(skill);
    else
        ShowPassiveSkillDetail(skills, static_cast<int>(found - skills.begin()));
}

// Option monsters

std::string MonsterDictionaryOptionMonsterDetailScene::Title() const {
    return TextHolder::HeadingTxt(TextIdHeading::DictionaryMinionMonster);
}

Value MonsterDictionaryOptionMonsterDetailScene::CompleteEvent() const {
    return Value(MonsterDictionaryOptionMonsterListScene::Event::FocusMonster);
}

// Stores only the monster, not the response, because the later handlers of this page need nothing
// else from it. As with mount monsters, an empty response replaces a missing one.
void MonsterDictionaryOptionMonsterDetailScene::SetupUI() {
    const Ptr<Parameter> param = Param();
    const Ptr<MonsterIndexOptionMonsterDetailResponse> response =
        param && param->Response ? param->Response : Make<MonsterIndexOptionMonsterDetailResponse>();
    m_CurrentOptionMonster = response->OptionMonster;
    m_ViewModel = Manage(Make<MonsterDictionaryOptionMonsterViewModel>());
    m_ViewModel->Setup(*response, IsSilhouette(CurrentThumbnailModel()), param && param->HasOtherActiveMonster);
    m_ViewModel->OnClickQuest.Add(this, [this](const Ptr<ModifiedQuestModel>& quest) { OnClickQuest(quest); });
    UI()->Load(ResourcePath, /*isABLoad=*/false, DEFAULT_UI_PRIORITY)->SetViewModel(m_ViewModel);
}

// Uses the monster that SetupUI stored, so SetupUI has to come first.
Routine MonsterDictionaryOptionMonsterDetailScene::SetupSceneMonster(Handle<MonsterDictionarySceneController> stage) {
    const auto shown = stage->Setup(m_CurrentOptionMonster, IsSilhouette(CurrentThumbnailModel()));
    co_await shown;
}

// Follows the mount monsters' sequence: request, stop on failure, then move the index, the view
// model, the stage and the current monster together. There are no passive skills to sort here.
Routine MonsterDictionaryOptionMonsterDetailScene::OnChangeMonster(Ptr<OptionMonsterThumbnailModel> entry, int index) {
    const auto api = Make<MonsterIndexOptionMonsterDetailApi>();
    api->Param->OptionMonsterId = entry->OptionMonsterId;
    const auto answer = Request(api);
    co_await answer;
    if (!answer->Succeeded())
        co_return;
    m_CurrentThumbnailIndex = index;
    const Ptr<MonsterIndexOptionMonsterDetailResponse> response = answer->GetValue();
    const bool isSilhouette = IsSilhouette(entry);
    const Ptr<Parameter> param = Param();
    m_ViewModel->Setup(*response, isSilhouette, param && param->HasOtherActiveMonster);
    if (param && param->SceneController)
        param->SceneController->Setup(response->OptionMonster, isSilhouette);
    m_CurrentOptionMonster = response->OptionMonster;
}

// The monster is null after an empty response, and the viewer is then not opened.
void MonsterDictionaryOptionMonsterDetailScene::OnZoom() {
    if (m_CurrentOptionMonster)
        Push<FullModelViewerSceneOptionMonsterDefault>(Value(m_CurrentOptionMonster));
}

} // namespace Velk
