#pragma once

#include "app/scenes/UIScene.h"
#include "app/sceneui/SharedUIType.h"
#include "outgame/header/IHasOutGameHeader.h"

namespace Velk {

class MonsterDictionaryMountMonsterViewModel;
class MonsterDictionaryOptionMonsterViewModel;
class MonsterDictionarySceneController;
struct ModifiedQuestModel;
struct MonsterIndexMountMonsterDetailResponse;
struct MonsterIndexOptionMonsterDetailResponse;
struct MountMonsterModel;
struct MountMonsterThumbnailModel;
struct OptionMonsterModel;
struct OptionMonsterThumbnailModel;
struct PassiveSkillModel;
struct PlayerSkillModel;

/// What a dictionary detail opens with: the first monster's detail, the list's entries as it is sorted and filtered,
/// where the first one stands among them, and the stage.
template <class TResponse, class TThumbnail>
class MonsterDictionaryMonsterDetailParameter final : public Object {
public:
    MonsterDictionaryMonsterDetailParameter() = default;
    MonsterDictionaryMonsterDetailParameter(Ptr<TResponse> response, std::vector<Ptr<TThumbnail>> thumbnails,
                                            int firstIndex, Handle<MonsterDictionarySceneController> stage);

    /// Some entry besides the first one has been met.
    static bool HasOtherActive(const std::vector<Ptr<TThumbnail>>& thumbnails, int firstIndex);

    Ptr<TResponse> Response;
    std::vector<Ptr<TThumbnail>> ThumbnailModels;
    int ThumbnailFirstIndex = 0;
    bool HasOtherActiveMonster = false;
    Handle<MonsterDictionarySceneController> SceneController;
};

/// A dictionary detail: one met monster on the stage, stepping to the list's previous or next met one; leaving
/// brings the list to the page of the monster last shown.
template <class TResponse, class TThumbnail>
class MonsterDictionaryMonsterDetailSceneBase
    : public UIScene<MonsterDictionaryMonsterDetailParameter<TResponse, TThumbnail>>,
      public IRequireSharedSceneUI,
      public IHasOutGameHeader {
public:
    using Parameter = MonsterDictionaryMonsterDetailParameter<TResponse, TThumbnail>;

    bool IsRequire(SharedUIType type) const override { return type == SharedUIType::UIOutGameHeader; }
    bool IsActiveHome() const override { return true; }
    bool IsActiveFrame(UIOutGameHeaderViewModel::FrameType type) const override {
        return type == UIOutGameHeaderViewModel::FrameType::Title;
    }
    bool HideUIOnPause() const override { return m_HideUIOnPause; }

    int CurrentThumbnailIndex() const { return m_CurrentThumbnailIndex; }
    Ptr<TThumbnail> CurrentThumbnailModel() const;
    /// The index of the met entry before or after the one shown, going round the ends.
    static int StepIndex(const std::vector<Ptr<TThumbnail>>& thumbnails, int from, int direction);

protected:
    virtual Value CompleteEvent() const = 0;
    virtual void SetupUI() = 0;
    virtual Routine SetupSceneMonster(Handle<MonsterDictionarySceneController> stage) = 0;
    virtual void OnZoom() = 0;
    /// Shows the entry at that index once its detail has come; a failed request leaves the monster shown, and the
    /// index with it.
    virtual Routine OnChangeMonster(Ptr<TThumbnail> entry, int index) = 0;

    void StartImpl() override;
    Routine OnCreateSceneImpl() override;
    void OnCompleteResumeScene() override;
    void OnCompleteCloseUI() override;
    bool Escape() override;

    bool Prev();
    bool Next();
    bool Zoom();
    bool ClickBack();
    /// Whether the entry counts as met but not owned, which shows it as a silhouette.
    static bool IsSilhouette(const Ptr<TThumbnail>& entry);
    /// Asks the home for the quest's departure; entering it sets the party out from the home.
    void OnClickQuest(const Ptr<ModifiedQuestModel>& quest);
    void OnEnterQuest();

    int m_CurrentThumbnailIndex = 0;
    bool m_HideUIOnPause = true;
    Routine m_Change;

private:
    void Step(int direction);
};

/// A mount monster's dictionary detail.
class MonsterDictionaryMountMonsterDetailScene final
    : public MonsterDictionaryMonsterDetailSceneBase<MonsterIndexMountMonsterDetailResponse,
                                                     MountMonsterThumbnailModel> {
public:
    static constexpr const char* ResourcePath = "New/Dictionary/UIDictionaryMountMonster";

    std::string Title() const override;
    const Ptr<MonsterDictionaryMountMonsterViewModel>& ViewModel() const { return m_ViewModel; }
    const Ptr<MountMonsterModel>& CurrentMountMonster() const { return m_CurrentMountMonster; }
    /// Highest rarity first; equal rarities keep their order.
    static void SortPassiveSkills(MonsterIndexMountMonsterDetailResponse& response);

private:
    VELK_REFLECT(MonsterDictionaryMountMonsterDetailScene);
    Value CompleteEvent() const override;
    void SetupUI() override;
    Routine SetupSceneMonster(Handle<MonsterDictionarySceneController> stage) override;
    void OnZoom() override;
    Routine OnChangeMonster(Ptr<MountMonsterThumbnailModel> entry, int index) override;
    void OnFlickSkill(const Ptr<PlayerSkillModel>& skill);
    void OnAbility(const Ptr<PassiveSkillModel>& skill);

    Ptr<MonsterDictionaryMountMonsterViewModel> m_ViewModel;
    Ptr<MountMonsterModel> m_CurrentMountMonster;
    Ptr<MonsterIndexMountMonsterDetailResponse> m_CurrentMonsterDetail;
};

/// An option monster's dictionary detail.
class MonsterDictionaryOptionMonsterDetailScene final
    : public MonsterDictionaryMonsterDetailSceneBase<MonsterIndexOptionMonsterDetailResponse,
                                                     OptionMonsterThumbnailModel> {
public:
    static constexpr const char* ResourcePath = "New/Dictionary/UIDictionaryOptionMonster";

    std::string Title() const override;
    const Ptr<MonsterDictionaryOptionMonsterViewModel>& ViewModel() const { return m_ViewModel; }
    const Ptr<OptionMonsterModel>& CurrentOptionMonster() const { return m_CurrentOptionMonster; }

private:
    VELK_REFLECT(MonsterDictionaryOptionMonsterDetailScene);
    Value CompleteEvent() const override;
    void SetupUI() override;
    Routine SetupSceneMonster(Handle<MonsterDictionarySceneController> stage) override;
    void OnZoom() override;
    Routine OnChangeMonster(Ptr<OptionMonsterThumbnailModel> entry, int index) override;

    Ptr<MonsterDictionaryOptionMonsterViewModel> m_ViewModel;
    Ptr<OptionMonsterModel> m_CurrentOptionMonster;
};

} // namespace Velk
