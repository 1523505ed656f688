#pragma once

#include "app/scenes/UIScene.h"
#include "app/sceneui/UIWindowBase.h"
#include "engine/math/Color.h"

namespace Engine {
class Button;
class Text;
} // namespace Engine

namespace Velk {

/// What the quest start dialog shows.
class QuestStartDialogParameter final : public Object {
public:
    int32_t CurrentAcceptedQuestCount = 0;
    int32_t MaxAcceptQuest = 0;
    std::string Header;
    std::string Description;
    std::string TitleName;
    std::string MapName;
    std::string ClearCountDescription;
    std::string ClearCondition;
    bool CanFastTravel = false;
    bool IsDestinationDungeon = false;
    bool IsMaxAccepted = false;
    Action<> OnClickDeparture;
};

/// The quest start dialog: the accepted count, the quest's texts, and a departure button when the player may travel
/// there at once.
class UIQuestStartDialog : public UIWindowBase {
public:
    static constexpr const char* ACCEPTED_COUNT = "{0}/{1}";
    static constexpr Color LIMIT_ACCEPT_COLOR{1, 246.0f / 255, 0, 1};

    /// Nothing without a parameter.
    void Setup(const Ptr<QuestStartDialogParameter>& param);
    /// Runs the departure; a dungeon's closes the dialog.
    void OnClickDeparture();

private:
    VELK_REFLECT(UIQuestStartDialog);

    Handle<Text> m_AcceptedCount;
    Handle<Text> m_Header;
    Handle<Text> m_Description;
    Handle<Text> m_TitleName;
    Handle<Text> m_MapName;
    Handle<Text> m_ClearCount;
    Handle<Text> m_ClearCondition;
    Handle<Button> m_OkButton;
    Handle<Button> m_DepartureButton;
    Action<> m_OnClickDeparture;
    bool m_IsDestinationDungeon = false;
};

class QuestStartDialogScene : public UIScene<QuestStartDialogParameter> {
public:
    static constexpr const char* LAYOUT = "UIQuestStartDialog";
    static constexpr int32_t OPEN_SE = 1000012;

    UIBGConfig GetUIBGConfig() const override { return UIBGConfig::PATTERN; }

protected:
    void StartImpl() override;

private:
    VELK_REFLECT(QuestStartDialogScene);
};

} // namespace Velk
