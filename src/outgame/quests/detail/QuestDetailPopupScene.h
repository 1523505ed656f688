#pragma once

#include "app/scenes/UIScene.h"

namespace Velk {

class QuestDetailPopupViewModel;
class QuestObtainGeneralItemInfo;
struct PopEnemyListModel;
struct QuestDetailResponse;
struct QuestModel;

/// What the detail popup explains: the server's detail of a quest, or a field's enemy groups and items.
class QuestDetailPopupSceneParam final : public Object {
public:
    QuestDetailPopupSceneParam(Ptr<QuestDetailResponse> questDetail, bool isFreeWalk, Ptr<QuestModel> quest = nullptr);
    QuestDetailPopupSceneParam(std::vector<Ptr<PopEnemyListModel>> enemyGroups,
                               std::vector<Ptr<QuestObtainGeneralItemInfo>> items, bool isFreeWalk);

    Ptr<QuestDetailResponse> QuestDetail;
    bool IsFreeWalk = false;
    Ptr<QuestModel> Quest;
    std::vector<Ptr<PopEnemyListModel>> EnemyThumbnailModels;
    std::vector<Ptr<QuestObtainGeneralItemInfo>> DataSetModel;
};

/// A quest explained before it is entered: description, conditions, enemies and items.
class QuestDetailPopupScene : public UIScene<QuestDetailPopupSceneParam> {
public:
    using SceneParam = QuestDetailPopupSceneParam;
    static constexpr const char* QUEST_LAYOUT = "New/Quest/Mvvm/DialogBase_QuestDetails";
    static constexpr const char* FIELD_LAYOUT = "New/Map/UIAdventure_FieldDetails";
    static constexpr int LAYOUT_PRIORITY = -1;

    GameSceneType GetGameSceneType() const override { return GameSceneType::Popup; }

    const Ptr<QuestDetailPopupViewModel>& ViewModel() const { return m_ViewModel; }
    void Close() { Complete(); }

protected:
    Routine OnCreateSceneImpl() override;

private:
    VELK_REFLECT(QuestDetailPopupScene);

    Ptr<QuestDetailPopupViewModel> m_ViewModel;
};

} // namespace Velk
