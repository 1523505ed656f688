/*
 * Runs the two dictionary list screens, mount monsters and option monsters, from one template
 * base, with ListedKind supplying what differs between them. On start the base takes the entries
 * from the scene parameter, builds the view model and binds it to the layout. A tap comes back
 * through OnClickThumbnail into OpenDetail, which asks the server for the detail and pushes the
 * detail scene together with the list in its present order. Sorting goes the other way: the
 * director must be set first, then ApplySortFilter creates the handler that Toggle later relies
 * on.
 */
#include "outgame/breeding/dictionary/MonsterDictionaryListScenes.h"

#include "app/scenes/AppGameSceneManager.h"
#include "app/sceneui/SceneUI.h"
#include "app/sceneui/UIInstance.h"
#include "data/monsters/MonsterIndexRecords.h"
#include "engine/core/format/Format.h"
#include "ingame/flow/InGameScene.h"
#include "net/endpoints/progress/MonsterIndexApis.h"
#include "outgame/breeding/dictionary/MonsterDictionaryDetailScenes.h"
#include "outgame/breeding/dictionary/MonsterDictionaryMonsterSelectViewModel.h"
#include "outgame/lists/sortfilter/FilterStrategies.h"
#include "outgame/lists/sortfilter/SortFilterDirector.h"
#include "text/TextHolder.h"
#include "text/TextIds.h"

namespace Velk {

VELK_REGISTER(MonsterDictionaryMonsterSelectParameter<MountMonsterThumbnailModel>) {}
VELK_REGISTER(MonsterDictionaryMonsterSelectParameter<OptionMonsterThumbnailModel>) {}
// The handlers come from the shared base, but the focus event is keyed by this scene's own enum.
// The option list registers its events separately, so a handler added to the base has to be
// entered in both blocks.
VELK_REGISTER(MonsterDictionaryMountMonsterListScene) {
    VELK_SCENE_EVENT("ClickBack", ClickBack);
    VELK_SCENE_EVENT(MonsterDictionaryMountMonsterListScene::Event::FocusMonster, FocusMonster);
}
VELK_REGISTER(MonsterDictionaryOptionMonsterListScene) {
    VELK_SCENE_EVENT("ClickBack", ClickBack);
    VELK_SCENE_EVENT(MonsterDictionaryOptionMonsterListScene::Event::FocusMonster, FocusMonster);
}

namespace {

constexpr int HEADER_PRIORITY = 100;
// Used on start and again on resume, so the blur returns at the priority it had.
constexpr int BLUR_PRIORITY = 0;
using S = SortStrategyBase;

// Does nothing while there is no scene manager, so callers need no check of their own.
void DispatchToScenes(InGameScene::Event event) {
    if (const Handle<AppGameSceneManager> scenes = AppGameSceneManager::I())
        scenes->Dispatch(event);
}

/// The entry's place in the list as it is sorted, or none when it is not there.
template <class T>
std::optional<int> IndexIn(const std::vector<Ptr<T>>& sorted, const Ptr<T>& entry) {
    // The place counts over the whole list and not over one page: with 24 to a page, the sixth
    // thumbnail of the second page gives 24 + 5 = 29.
    const auto found = std::ranges::find(sorted, entry);
    // A null entry is turned away even if the list held a null that the search would match, so a
    // returned index implies that the entry can be dereferenced.
    if (!entry || found == sorted.end())
        return std::nullopt;
    return static_cast<int>(found - sorted.begin());
}

/// What differs between the kinds of monster in a list: where the view model keeps them, and how their detail is
/// asked for and shown.
template <class T>
struct ListedKind;

// The primary template has no definition, so a new kind of entry without its own specialization
// fails to compile instead of picking up another kind's request or scene.
template <>
struct ListedKind<MountMonsterThumbnailModel> {
    using DetailApi = MonsterIndexMountMonsterDetailApi;
    using DetailScene = MonsterDictionaryMountMonsterDetailScene;

    static std::vector<Ptr<MountMonsterThumbnailModel>> Sorted(const MonsterDictionaryMonsterSelectViewModel& list) {
        return list.SortedMountMonsterThumbnails();
    }
    static Ptr<ISortUI<MountMonsterThumbnailModel>> SortTarget(const MonsterDictionaryMonsterSelectViewModel& list) {
        return list.MountMonsterSortTarget();
    }
    // Writes straight through Param, which therefore has to exist as soon as the request is made.
    static void Ask(DetailApi& api, const MountMonsterThumbnailModel& entry) {
        api.Param->MountMonsterId = entry.MountMonsterId;
    }
};

template <>
struct ListedKind<OptionMonsterThumbnailModel> {
    using DetailApi = MonsterIndexOptionMonsterDetailApi;
    using DetailScene = MonsterDictionaryOptionMonsterDetailScene;

    static std::vector<Ptr<OptionMonsterThumbnailModel>> Sorted(const MonsterDictionaryMonsterSelectViewModel& list) {
        return list.SortedOptionMonsterThumbnails();
    }
    static Ptr<ISortUI<OptionMonsterThumbnailModel>> SortTarget(const MonsterDictionaryMonsterSelectViewModel& list) {
        return list.OptionMonsterSortTarget();
    }
    static void Ask(DetailApi& api, const OptionMonsterThumbnailModel& entry) {
        api.Param->OptionMonsterId = entry.OptionMonsterId;
    }
};

} // namespace

template <class T>
void MonsterDictionaryMonsterSelectSceneBase<T>::StartImpl() {
    this->SetupOutGameHeader(HEADER_PRIORITY);
    this->GetSharedUI(SharedUIType::UICommonBlurBg, BLUR_PRIORITY);
    // The view model must be filled before the layout below is given it; the member is kept
    // because FocusMonster, OpenDetail and the sort methods work on it later.
    m_ViewModel = this->Manage(SetupViewModel());
    this->UI()->Load(ResourcePath, /*isABLoad=*/false, AppGameScene::DEFAULT_UI_PRIORITY)->SetViewModel(m_ViewModel);
    // Paired with GoOutUnMovableScene in OnCompleteDestroyScene; dropping either one leaves the
    // other event without its counterpart.
    DispatchToScenes(InGameScene::Event::IntoUnMovableScene);
}

template <class T>
void MonsterDictionaryMonsterSelectSceneBase<T>::OnStartResumeScene() {
    UIScene<>::OnStartResumeScene();
    // Nothing here touches the view model, so its sort and page are as they were before the detail
    // opened, unless a FocusMonster event moves the page.
    this->GetSharedUI(SharedUIType::UICommonBlurBg, BLUR_PRIORITY);
}

template <class T>
void MonsterDictionaryMonsterSelectSceneBase<T>::OnCompleteDestroyScene() {
    UIScene<>::OnCompleteDestroyScene();
    DispatchToScenes(InGameScene::Event::GoOutUnMovableScene);
}

template <class T>
bool MonsterDictionaryMonsterSelectSceneBase<T>::ClickBack() {
    this->Escape();
    return true;
}

// The value has to carry a Ptr of this list's own kind, since T also picks the PageTo overload.
// The event counts as handled even when there is no view model yet.
template <class T>
bool MonsterDictionaryMonsterSelectSceneBase<T>::FocusMonster(const Value& param) {
    if (m_ViewModel)
        m_ViewModel->PageTo(param.As<Ptr<T>>());
    return true;
}

template <class T>
Ptr<MonsterDictionaryMonsterSelectViewModel> MonsterDictionaryMonsterSelectSceneBase<T>::SetupViewModel() {
    const auto viewModel = Make<MonsterDictionaryMonsterSelectViewModel>();
    const Ptr<Parameter> param = this->Param();
    // A scene opened without a parameter shows an empty list. The type of the vector selects the
    // Setup overload for mount or option monsters.
    viewModel->Setup(param ? param->Thumbnails : std::vector<Ptr<T>>());
    // The view model reports the entry as a plain Object because it serves both kinds; OpenDetail
    // casts it back to T.
    viewModel->OnClickThumbnail.Add(this, [this](const Ptr<Object>& entry) { this->StartRoutine(OpenDetail(entry)); });
    return viewModel;
}

template <class T>
Routine MonsterDictionaryMonsterSelectSceneBase<T>::OpenDetail(Ptr<Object> tapped) {
    using Kind = ListedKind<T>;
    const Ptr<T> entry = tapped.As<T>();
    // Both the list and the index are taken before the request is awaited, and the list is a copy
    // held by the coroutine. A sort applied while the answer is on its way therefore cannot make
    // the index point at another monster.
    const std::vector<Ptr<T>> sorted = Kind::Sorted(*m_ViewModel);
    const std::optional<int> index = IndexIn(sorted, entry);
    // The index is tested first: it is none for a null entry, so the status is not read through a
    // null pointer.
    if (!index || MonsterIndexStatusExtensions::IsUnidentified(entry->GetMonsterIndexStatus()))
        co_return;
    const auto api = Make<typename Kind::DetailApi>();
    Kind::Ask(*api, *entry);
    const auto answer = this->Request(api);
    co_await answer;
    // A failed request pushes nothing and leaves the list open as it was.
    if (!answer->Succeeded())
        co_return;
    const Ptr<Parameter> param = this->Param();
    this->template Push<typename Kind::DetailScene>(Value(Make<typename Kind::DetailScene::Parameter>(
        answer->GetValue(), sorted, *index, param ? param->SceneController : nullptr)));
}

template <class T>
void MonsterDictionaryMonsterSelectSceneBase<T>::ApplySortFilter() {
    if (!m_ViewModel || !m_Director)
        return;
    // The handler needs both the director and the view model's sort target, so it is made on the
    // first call that has both and reused afterwards. The target gives it the unsorted entries and
    // takes the sorted ones back.
    if (!m_ApplyHandler)
        m_ApplyHandler = Make<SortFilterApplyHandler<T>>(m_Director, ListedKind<T>::SortTarget(*m_ViewModel));
    m_ApplyHandler->Apply();
    // The condition button is not tied to the director, so it is rebuilt here once the new order
    // has been applied.
    m_ViewModel->SetSortFilterCondition(*m_Director);
}

// Does nothing until ApplySortFilter has run once, because that is where the handler is created.
// The button is refreshed afterwards, as the order it describes has changed.
template <class T>
void MonsterDictionaryMonsterSelectSceneBase<T>::Toggle() {
    if (!m_ApplyHandler || !m_ViewModel)
        return;
    m_ApplyHandler->ToggleSortOrder(true);
    m_ViewModel->SetSortFilterCondition(*m_ApplyHandler->Director());
}

// The base's member functions are defined in this source file, so these instantiations are what
// lets other translation units link against them. A third kind of list needs its own line here
// besides a ListedKind specialization.
template class MonsterDictionaryMonsterSelectSceneBase<MountMonsterThumbnailModel>;
template class MonsterDictionaryMonsterSelectSceneBase<OptionMonsterThumbnailModel>;

// Mount monsters

std::string MonsterDictionaryMountMonsterListScene::Title() const {
    return TextHolder::HeadingTxt(TextIdHeading::DictionaryMountMonster);
}

std::vector<std::string> MonsterDictionaryMountMonsterListScene::ActiveSorts() const {
    return {S::NAME, S::RARITY, S::GRADE, S::MONSTER_INDEX_NO};
}

// Grade and mount type are offered for mount monsters alone; the option list filters by role in
// their place.
std::vector<TypeRef> MonsterDictionaryMountMonsterListScene::ActiveFilterStrategies() const {
    return {TypeOf<FilterStrategyGrade>(), TypeOf<FilterStrategyElemental>(), TypeOf<FilterStrategyMountType>(),
            TypeOf<FilterStrategyMonsterIndexStatus>()};
}

// The warning text is shared by both lists, and Format puts the word for this kind of monster into
// it.
std::string MonsterDictionaryMountMonsterListScene::EmptyWarningMessage() const {
    return Format(TextHolder::SystemTxt(TextIdSystem::FilterEmptyCharacterWarningMessage),
                  TextHolder::CommonTxt(TextIdCommon::Buddy));
}

// Option monsters

std::string MonsterDictionaryOptionMonsterListScene::Title() const {
    // The text ids say Minion where the classes say option monster, just as they say Buddy for a
    // mount monster in its empty warning. Searching for one word alone misses the other half.
    return TextHolder::HeadingTxt(TextIdHeading::DictionaryMinionMonster);
}

std::vector<std::string> MonsterDictionaryOptionMonsterListScene::ActiveSorts() const {
    // The last two cells of the column stay empty.
    return {S::NAME, S::MONSTER_INDEX_NO, "Brank", "Brank"};
}

std::vector<TypeRef> MonsterDictionaryOptionMonsterListScene::ActiveFilterStrategies() const {
    return {TypeOf<FilterStrategyElemental>(), TypeOf<FilterStrategyRole>(),
            TypeOf<FilterStrategyMonsterIndexStatus>()};
}

std::string MonsterDictionaryOptionMonsterListScene::EmptyWarningMessage() const {
    return Format(TextHolder::SystemTxt(TextIdSystem::FilterEmptyCharacterWarningMessage),
                  TextHolder::CommonTxt(TextIdCommon::Minion));
}

} // namespace Velk
