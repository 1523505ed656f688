/*
 * Fills the quest start dialog and wires its two buttons. The scene opens the layout, plays the
 * opening sound and passes its parameter to the dialog, which shows the texts, keeps the departure
 * action and decides whether the departure button is visible. Pressing OK only closes; departing
 * runs the kept action and may close the dialog afterwards.
 */
#include "ingame/popups/QuestStartDialogScene.h"

#include "app/sceneui/UIInstance.h"
#include "engine/core/format/Format.h"
#include "engine/ui/graphics/Text.h"
#include "engine/ui/widgets/Button.h"
#include "presentation/sound/SoundManager.h"

namespace Velk {

VELK_REGISTER(QuestStartDialogParameter) {}

VELK_REGISTER(UIQuestStartDialog) {
    VELK_FIELDS(m_AcceptedCount, m_Header, m_Description, m_TitleName, m_MapName, m_ClearCount, m_ClearCondition,
                m_OkButton, m_DepartureButton);
    VELK_METHODS(OnClickDeparture);
}

VELK_REGISTER(QuestStartDialogScene) {}

namespace {

void SetText(const Handle<Text>& text, const std::string& value) {
    if (text)
        text->SetText(value);
}

/// The button's listeners, stored and added, are replaced by this one.
void OnlyListener(const Handle<Button>& button, const Action<>& listener) {
    if (!button)
        return;
    // Without this a second Setup would add another listener, and one press would run the action
    // twice.
    button->onClick.stored.clear();
    button->onClick.Clear();
    button->onClick.Add(listener);
}

} // namespace

void UIQuestStartDialog::Setup(const Ptr<QuestStartDialogParameter>& param) {
    if (!param)
        return;
    // With 3 quests accepted out of 10 the text reads 3/10.
    SetText(m_AcceptedCount, Format(ACCEPTED_COUNT, param->CurrentAcceptedQuestCount, param->MaxAcceptQuest));
    SetText(m_Header, param->Header);
    SetText(m_Description, param->Description);
    // The color is set only at the limit; otherwise the text keeps the color it has.
    if (param->IsMaxAccepted && m_AcceptedCount)
        m_AcceptedCount->SetColor(LIMIT_ACCEPT_COLOR);
    SetText(m_TitleName, param->TitleName);
    SetText(m_MapName, param->MapName);
    SetText(m_ClearCount, param->ClearCountDescription);
    SetText(m_ClearCondition, param->ClearCondition);
    m_OnClickDeparture = param->OnClickDeparture;
    m_IsDestinationDungeon = param->IsDestinationDungeon;
    OnlyListener(m_OkButton, {this, [this] { Close(); }});
    OnlyListener(m_DepartureButton, {this, [this] { OnClickDeparture(); }});
    if (m_DepartureButton)
        m_DepartureButton->GetSceneObject()->SetActive(param->CanFastTravel);
}

void UIQuestStartDialog::OnClickDeparture() {
    // The action comes first, while the dialog is still open; for a destination that is not a
    // dungeon this method leaves it open.
    m_OnClickDeparture.Invoke();
    if (m_IsDestinationDungeon)
        Close();
}

void QuestStartDialogScene::StartImpl() {
    OpenUI(LAYOUT, false)->Setup<UIQuestStartDialog>({this, [this](const Handle<UIQuestStartDialog>& dialog) {
                                                          SoundManager::PlaySEforUX(OPEN_SE);
                                                          if (dialog)
                                                              dialog->Setup(Param());
                                                      }});
}

} // namespace Velk
