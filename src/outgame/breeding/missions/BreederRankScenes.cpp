/*
 * Builds three popups over breeder ranks and fills their view models from the scene parameters.
 * The rank-up presentation waits for its layout and voice, plays a belt, and on a tap either goes
 * on to the rewards dialog or completes. The rewards dialog and the rank list load a layout, fill
 * a view model and close on its click event. Both kinds of reward row share SetupRewards, which
 * parts emblems from other items. The presentation and the rewards dialog call back to their
 * opener when their destruction starts.
 */
#include "outgame/breeding/missions/BreederRankScenes.h"

#include "app/scenes/AppGameSceneManager.h"
#include "app/sceneui/SceneUI.h"
#include "app/sceneui/UIInstance.h"
#include "app/sceneui/windows/SceneUIEffectLoader.h"
#include "assets/AssetPath.h"
#include "data/breeding/BreederRecords.h"
#include "data/items/GeneralItemModel.h"
#include "outgame/quests/directions/UIUnlockBeltDirection.h"
#include "presentation/sound/SoundManager.h"

namespace Velk {

VELK_REGISTER(BreederRankRewardListItemViewModel) {}
VELK_REGISTER(BreederRankUpRewardsDialogViewModel) {}
VELK_REGISTER(BreederRankListItemViewModel) {}
VELK_REGISTER(BreederRankListViewModel) {}
VELK_REGISTER(BreederMissionRankupRewardDialogParam) {}
VELK_REGISTER(BreederMissionRankupRewardDialogScene) {}
VELK_REGISTER(BreederRankUpSceneParameter) {}
VELK_REGISTER(BreederRankUpScene) {
    VELK_SCENE_EVENT(BreederRankUpScene::Event::PlayVoice, OnPlayVoice);
}
VELK_REGISTER(BreederRankListSceneParameter) {}
VELK_REGISTER(BreederRankListScene) {}

namespace {

constexpr const char* SMALL_EMBLEM = "small";

/// Emblems become the plate (the last one wins), every other item a thumbnail.
void SetupRewards(const std::vector<Ptr<GeneralItemModel>>& rewards, DisposableProperty<Ptr<EmblemViewModel>>& emblem,
                  DisposableCollection<ThumbnailViewModel>& thumbnails) {
    thumbnails.Clear();
    // Null entries are skipped. An emblem, an item and a second emblem give one thumbnail and the
    // plate of the second emblem.
    for (const Ptr<GeneralItemModel>& item : rewards) {
        if (!item)
            continue;
        if (item->Type == GeneralItemType::Emblem) {
            const auto plate = Make<EmblemViewModel>();
            plate->Setup(item->GetEmblem());
            emblem.Set(plate);
            continue;
        }
        const auto thumbnail = Make<ThumbnailViewModel>();
        thumbnail->Setup(item, /*isPossessionLabel=*/false);
        thumbnails.Add(thumbnail);
    }
}

} // namespace

void BreederRankRewardListItemViewModel::Setup(const Ptr<BreederRankUpRewardModel>& reward) {
    if (reward)
        SetupRewards({reward->Rewards.begin(), reward->Rewards.end()}, m_Emblem, m_Rewards);
}

void BreederRankUpRewardsDialogViewModel::Setup(const std::vector<Ptr<BreederRankUpRewardModel>>& rewards) {
    for (const Ptr<BreederRankUpRewardModel>& reward : rewards) {
        // A null reward still gets its row, left empty, so the rows match the rewards one to one.
        const auto row = Make<BreederRankRewardListItemViewModel>();
        row->Setup(reward);
        m_RankList.Add(row);
    }
}

void BreederRankListItemViewModel::Setup(const Ptr<BreederRankModel>& rank) {
    if (!rank)
        return;
    m_ImageAssetPath.Set(AssetPath::BreederMissionEmblem::NameData(SMALL_EMBLEM, rank->IconId));
    m_RequireTotalPoint.Set(rank->RequiredTotalRankPoint);
    SetupRewards({rank->Rewards.begin(), rank->Rewards.end()}, m_Emblem, m_Rewards);
}

void BreederRankListViewModel::Setup(const std::vector<Ptr<BreederRankModel>>& ranks) {
    for (std::size_t i = 0; i < ranks.size(); ++i) {
        const auto row = Make<BreederRankListItemViewModel>();
        row->Setup(ranks[i]);
        // The order is taken as given, so the nearest rank must come first: of ranks 5, 6 and 7, 5
        // becomes the next rank and 6 and 7 fill the list. No ranks leave both unset.
        if (i == 0)
            m_NextRank.Set(row);
        else
            m_RankList.Add(row);
    }
}

Routine BreederMissionRankupRewardDialogScene::OnCreateSceneImpl() {
    const Ptr<UIInstance> layout = UI()->Load(LAYOUT, /*isABLoad=*/false, DEFAULT_UI_PRIORITY);
    co_await WaitUntil([layout] { return layout->IsLoaded(); });
    const auto viewModel = Manage(Make<BreederRankUpRewardsDialogViewModel>());
    // Filled before it is handed to the layout, so the layout is given a complete view model.
    viewModel->Setup(Param()->models);
    viewModel->OnClickClose.Add(this, [this] { Complete(); });
    layout->SetViewModel(viewModel);
}

void BreederMissionRankupRewardDialogScene::OnStartDestroyScene() {
    PopupScene::OnStartDestroyScene();
    // Tied to the scene's destruction rather than to the close click, so the opener hears of it
    // however the dialog ends.
    Param()->onComplete.Invoke();
}

Routine BreederRankUpScene::OnCreateSceneImpl() {
    m_SoundHolder = nullptr;
    m_IsDirectionPlaying = true;
    // Without a sound manager the voice counts as arrived, or the wait below might never end. It
    // is set before the preload so that it cannot overwrite what the callback sets.
    m_VoiceArrived = !SoundManager::IsValid();
    SoundManager::PreloadVoice(VOICE_CHARACTER_ID, VOICE_NO,
                               {this, [this](const Ptr<Sound::SoundData>&, const Ptr<SoundHolder>& holder) {
                                    m_SoundHolder = holder;
                                    m_VoiceArrived = true;
                                }});
    const Ptr<UIInstance> layout = UI()->Load(LAYOUT, /*isABLoad=*/false, DEFAULT_UI_PRIORITY);
    // Waits for both, so the belt does not start before the preload has reported back.
    co_await WaitUntil([this, layout] { return layout->IsLoaded() && m_VoiceArrived; });
    m_EffectLoader = Make<SceneUIEffectLoader>();
    co_await m_EffectLoader->Load(layout);
    const Handle<UIUnlockBeltDirection> belt =
        layout->Instance() ? layout->Instance()->GetComponentInChildren<UIUnlockBeltDirection>() : nullptr;
    // Without a belt there is no presentation to wait for; clearing the flag lets Escape lead on,
    // as no belt will report a tap.
    if (!belt) {
        m_IsDirectionPlaying = false;
        co_return;
    }
    belt->SetText(Param()->BreederRankName);
    // The first callback is the tap, the second marks the end of the presentation. Only Escape
    // checks that flag, so a tap the belt reports earlier still counts.
    belt->Play({this, &BreederRankUpScene::Tap}, {this, [this] { m_IsDirectionPlaying = false; }});
}

// Started by the scene event registered above; the creation routine only preloads the voice.
bool BreederRankUpScene::OnPlayVoice() {
    SoundManager::PlayVoice(VOICE_CHARACTER_ID, VOICE_NO, 0);
    return true;
}

// Refused while the scene is inactive or the presentation runs, which includes loading, since the
// flag is set when creation starts. After that it acts as a tap.
bool BreederRankUpScene::Escape() {
    if (!IsActive() || m_IsDirectionPlaying)
        return false;
    Tap();
    return true;
}

void BreederRankUpScene::Tap() {
    // The belt and Escape both lead here, and only the first may change or complete the scene.
    if (m_IsTapped)
        return;
    m_IsTapped = true;
    if (Param()->DialogParam)
        Change<BreederMissionRankupRewardDialogScene>(Param()->DialogParam);
    else
        Complete();
}

void BreederRankUpScene::PauseImpl() {
    // The loader is made only once the layout and voice are ready, so a pause can come before it
    // exists.
    if (m_EffectLoader)
        m_EffectLoader->Pause();
}

void BreederRankUpScene::ResumeImpl() {
    if (m_EffectLoader)
        m_EffectLoader->Resume();
}

void BreederRankUpScene::FinishImpl() {
    if (m_EffectLoader)
        m_EffectLoader->Dispose();
    // The holder is kept from the preload until here so that it can be released; clearing it
    // afterwards keeps a second call from releasing it twice.
    if (m_SoundHolder)
        m_SoundHolder->Release();
    m_SoundHolder = nullptr;
}

void BreederRankUpScene::OnStartDestroyScene() {
    PopupScene::OnStartDestroyScene();
    // Reports the end of this scene only; the rewards dialog has a callback of its own in its
    // parameter.
    Param()->OnComplete.Invoke();
}

Routine BreederRankListScene::OnCreateSceneImpl() {
    const Ptr<UIInstance> layout = UI()->Load(LAYOUT, /*isABLoad=*/false, DEFAULT_UI_PRIORITY);
    co_await WaitUntil([layout] { return layout->IsLoaded(); });
    const auto viewModel = Manage(Make<BreederRankListViewModel>());
    viewModel->Setup(Param()->Ranks);
    // Closing simply completes the scene; its parameter carries no callback.
    viewModel->OnClickClose.Add(this, [this] { Complete(); });
    layout->SetViewModel(viewModel);
}

} // namespace Velk
