#pragma once

#include "app/binding/VelkViewModel.h"
#include "app/dialogs/PopupScene.h"
#include "data/RecordsFwd.h"
#include "outgame/lists/emblems/EmblemViewModel.h"
#include "outgame/thumbnails/ThumbnailViewModel.h"

// The breeder rank's screens: the rank-up presentation, the rewards of the ranks reached, and the ranks ahead.

namespace Velk {

class SceneUIEffectLoader;
class SoundHolder;

/// The rewards of one rank: its emblem plate, when it gives one, and a thumbnail for every other item.
class BreederRankRewardListItemViewModel final : public VelkViewModel {
public:
    void Setup(const Ptr<BreederRankUpRewardModel>& reward);
    Ptr<EmblemViewModel> Emblem() const { return m_Emblem.Get(); }
    std::vector<Ptr<ThumbnailViewModel>> Rewards() const { return m_Rewards.ToArray(); }

private:
    DisposableProperty<Ptr<EmblemViewModel>> m_Emblem{this, "Emblem"};
    DisposableCollection<ThumbnailViewModel> m_Rewards{this, "Rewards"};
};

class BreederRankUpRewardsDialogViewModel final : public VelkViewModel {
public:
    void Setup(const std::vector<Ptr<BreederRankUpRewardModel>>& rewards);
    std::vector<Ptr<BreederRankRewardListItemViewModel>> RankList() const { return m_RankList.ToArray(); }

    Action<> OnClickClose;
    VELK_EVENT(ClickClose) { OnClickClose(); }

private:
    DisposableCollection<BreederRankRewardListItemViewModel> m_RankList{this, "RankList"};
};

/// One rank ahead: its small emblem, the total points it needs and its rewards.
class BreederRankListItemViewModel final : public VelkViewModel {
public:
    void Setup(const Ptr<BreederRankModel>& rank);
    AssetPath::AssetPathData ImageAssetPath() const { return m_ImageAssetPath.Get(); }
    int32_t RequireTotalPoint() const { return m_RequireTotalPoint.Get(); }
    Ptr<EmblemViewModel> Emblem() const { return m_Emblem.Get(); }
    std::vector<Ptr<ThumbnailViewModel>> Rewards() const { return m_Rewards.ToArray(); }

private:
    Property<AssetPath::AssetPathData> m_ImageAssetPath{this, "ImageAssetPath"};
    Property<int32_t> m_RequireTotalPoint{this, "RequireTotalPoint"};
    DisposableProperty<Ptr<EmblemViewModel>> m_Emblem{this, "Emblem"};
    DisposableCollection<ThumbnailViewModel> m_Rewards{this, "Rewards"};
};

/// The next rank on its own, and the ranks after it.
class BreederRankListViewModel final : public VelkViewModel {
public:
    void Setup(const std::vector<Ptr<BreederRankModel>>& ranks);
    Ptr<BreederRankListItemViewModel> NextRank() const { return m_NextRank.Get(); }
    std::vector<Ptr<BreederRankListItemViewModel>> RankList() const { return m_RankList.ToArray(); }

    Action<> OnClickClose;
    VELK_EVENT(ClickClose) { OnClickClose(); }

private:
    DisposableProperty<Ptr<BreederRankListItemViewModel>> m_NextRank{this, "NextRank"};
    DisposableCollection<BreederRankListItemViewModel> m_RankList{this, "RankList"};
};

class BreederMissionRankupRewardDialogParam final : public Object {
public:
    std::vector<Ptr<BreederRankUpRewardModel>> models;
    /// Once the dialog is gone.
    Action<> onComplete;
};

/// The rewards of every rank that a receipt reached.
class BreederMissionRankupRewardDialogScene : public PopupScene<BreederMissionRankupRewardDialogParam> {
public:
    static constexpr const char* LAYOUT = "New/BreederMission/DialogBase_W920_H494_BreedeRankUpLoot";

protected:
    Routine OnCreateSceneImpl() override;
    void OnStartDestroyScene() override;

private:
    VELK_REFLECT(BreederMissionRankupRewardDialogScene);
};

class BreederRankUpSceneParameter final : public Object {
public:
    std::string BreederRankName;
    Action<> OnComplete;
    /// The rewards that follow the presentation; none ends with it.
    Ptr<BreederMissionRankupRewardDialogParam> DialogParam;
};

/// The presentation of a rank reached: a belt with the rank's name and a voice, until a tap.
class BreederRankUpScene : public PopupScene<BreederRankUpSceneParameter> {
public:
    using Parameter = BreederRankUpSceneParameter;
    VELK_MEMBER_ENUM(Event, PlayVoice = 0, PlayVoice2 = 1);
    static constexpr const char* LAYOUT = "New/BreederMission/UIBreederMissionClassUp";
    static constexpr int32_t VOICE_CHARACTER_ID = 50001;
    static constexpr int32_t VOICE_NO = 600022;

    UIBGConfig GetUIBGConfig() const override { return UIBGConfig::NONE; }
    bool IsDirectionPlaying() const { return m_IsDirectionPlaying; }

protected:
    Routine OnCreateSceneImpl() override;
    bool Escape() override;
    void PauseImpl() override;
    void ResumeImpl() override;
    void FinishImpl() override;
    void OnStartDestroyScene() override;

private:
    VELK_REFLECT(BreederRankUpScene);

    bool OnPlayVoice();
    void Tap();

    Ptr<SceneUIEffectLoader> m_EffectLoader;
    bool m_IsDirectionPlaying = true;
    bool m_IsTapped = false;
    bool m_VoiceArrived = false;
    Ptr<SoundHolder> m_SoundHolder;
};

class BreederRankListSceneParameter final : public Object {
public:
    std::vector<Ptr<BreederRankModel>> Ranks;
};

/// The class information: the ranks ahead, with their points and rewards.
class BreederRankListScene : public PopupScene<BreederRankListSceneParameter> {
public:
    using Parameter = BreederRankListSceneParameter;
    static constexpr const char* LAYOUT = "New/OutGameCommon/DialogBase_W920_H626_BreederMissionClassInfo";

protected:
    Routine OnCreateSceneImpl() override;

private:
    VELK_REFLECT(BreederRankListScene);
};

} // namespace Velk
