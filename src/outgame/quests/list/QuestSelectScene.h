#pragma once

#include "outgame/quests/list/QuestListScene.h"

namespace Velk {

/// What a plain list of quests is opened with.
class QuestSelectSceneParam final : public Object {
public:
    /// In the opener's order; the screen sorts them.
    std::vector<Ptr<QuestModel>> Quests;
    /// Told when the player goes back.
    Action<> OnBack;
    /// Not 0: the heading names this mission number.
    int32_t Rank = 0;
    /// The header's home button shows only when false.
    bool FromHome = false;
};

/// A given set of quests as frames, one selected and shown in the panel with its story, detail and departure; a story
/// quest is read at once.
class QuestSelectScene : public WithSceneParam<QuestListScene, QuestSelectSceneParam> {
public:
    using Parameter = QuestSelectSceneParam;
    static constexpr const char* LIST_LAYOUT = "New/Quest/Mvvm/UIQuestSelect";
    static constexpr const char* DETAIL_LAYOUT = "New/Quest/Mvvm/UIQuestMenuLeftPopup_New";
    static constexpr const char* REQUEST_UPDATE = "RequestUpdate";
    static constexpr const char* REQUEST_CACHECLEAR = "request_cache_clear";

    /// The heading of a list of that mission number; empty for 0.
    static std::string GroupName(int32_t rank);

    /// A plain list draws on the tiled pattern alone: it wants the header and no blurred still.
    bool IsRequire(SharedUIType type) const override { return type == SharedUIType::UIOutGameHeader; }
    std::string Title() const override;
    bool IsActiveHome() const override;
    bool IsActiveFrame(UIOutGameHeaderViewModel::FrameType type) const override {
        return type == UIOutGameHeaderViewModel::FrameType::Title;
    }
    /// The list is the opener's: it is shown again as it is.
    void RequestUpdate(Action<> onComplete) override;

protected:
    Routine OnCreateSceneImpl() override;
    void OnClickUnlockGetInfo(const Ptr<QuestUnlockConditionViewModel>& line) override;
    void InvokeOnBack() const override;
    bool ClickHome() override;

private:
    VELK_REFLECT(QuestSelectScene);

    void Setup();
    void OnClickFrame(const Ptr<QuestFrameViewModel>& frame);
    void OnClickDepartureQuest(const Ptr<QuestModel>& quest);
};

} // namespace Velk
