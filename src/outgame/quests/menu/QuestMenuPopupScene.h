#pragma once

#include "app/scenes/UIScene.h"
#include "data/quests/QuestModel.h"

namespace Velk {

class QuestPopupViewModel;
struct QuestDetailResponse;

/// What the quest menu popup offers, and what it runs on an answer.
class QuestMenuPopupParameter final : public Object {
public:
    Ptr<QuestModel> questModel;
    /// After the quest was accepted: for one handed out by an NPC, once the server has recorded it.
    Action<> onConfirmOk;
    Action<> onCancel;
    /// The popup pauses play while it is open and resumes it after.
    bool isPauseResume = false;
    /// The NPC that hands the quest out; 0 for none.
    uint64_t npcGimmickId = 0;
};

/// The popup that offers one quest to take on or decline, with its detail a tap away. Neither answer closes it: its
/// owner's callback leads on, except after an NPC's quest has been accepted.
class QuestMenuPopupScene : public UIScene<QuestMenuPopupParameter> {
public:
    using Parameter = QuestMenuPopupParameter;
    static constexpr const char* LAYOUT = "New/Quest/Mvvm/UIQuestMenuPopup";
    static constexpr int LAYOUT_PRIORITY = -1;

    GameSceneType GetGameSceneType() const override { return GameSceneType::Popup; }
    UIBGConfig GetUIBGConfig() const override;
    bool HideUIOnPause() const override { return false; }

    const Ptr<QuestPopupViewModel>& ViewModel() const { return m_ViewModel; }

protected:
    void StartImpl() override;
    void FinishImpl() override;
    Routine OnCreateSceneImpl() override;

private:
    VELK_REFLECT(QuestMenuPopupScene);

    bool IsPauseResume() const;
    void OnClickDetail();
    void OpenDetail();
    void OnClickConfirmOk();
    void OnClickCancel();

    Ptr<QuestPopupViewModel> m_ViewModel;
    Ptr<QuestDetailResponse> m_QuestDetailResponse;
};

} // namespace Velk
