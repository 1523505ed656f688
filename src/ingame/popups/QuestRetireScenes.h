#pragma once

#include "app/binding/VelkViewModel.h"
#include "app/scenes/UIScene.h"
#include "app/sceneui/UIWindowBase.h"

namespace Velk {

class QuestRetire;
class SimpleAnimationController;

/// The items a retire screen lists, one per line, a line that says so when there are none, and its way on.
class QuestRetireItemsViewModel final : public VelkViewModel {
public:
    void SetupLost(const QuestRetire& retire);
    /// The lost items once time has run out, which the message names as lost: with none, it says so itself.
    void SetupLostAtTimeUp(const QuestRetire& retire);
    void SetupObtained(const QuestRetire& retire);
    void ClickNext() { onNext(); }
    std::string ItemsText() const { return m_Items.Get(); }
    std::string MessageText() const { return m_Message.Get(); }

    Action<> onNext;

private:
    /// The items one a line, or `emptyText` when there are none.
    void SetLines(const std::vector<std::string>& lines, const std::string& emptyText);

    Property<std::string> m_Message{this, "Message"};
    Property<std::string> m_Items{this, "Items"};
    Property<bool> m_IsEmpty{this, "IsEmpty"};
    DataBinding::EventMethod m_ClickNext{this, "ClickNext", &QuestRetireItemsViewModel::ClickNext};
};

/// Plays the retire animation of the retire screen.
class UIDungeonRetire : public UIWindowBase {
public:
    void PlayAnimation(Action<> onComplete);

private:
    VELK_REFLECT(UIDungeonRetire);

    std::string m_AnimationName;
    Handle<SimpleAnimationController> m_AnimationController;
};

class QuestRetireConfirmSceneParameter final : public Object {
public:
    Ptr<QuestRetire> Retire;
    /// Run when the player accepts.
    Action<> OnSubmitAction;
};

/// What a retire loses: accepting leads to the retire screen.
class QuestRetireConfirmScene : public UIScene<QuestRetireConfirmSceneParameter> {
public:
    using Parameter = QuestRetireConfirmSceneParameter;
    static constexpr const char* LAYOUT = "New/InGameMain/Dungeon/New/UIRetireConfirm";
    UIBGConfig GetUIBGConfig() const override { return UIBGConfig::PATTERN; }

private:
    VELK_REFLECT(QuestRetireConfirmScene);
    void StartImpl() override;
};

/// Sends the retire request while its animation plays, then goes on by itself. It cannot be escaped.
class QuestRetireScene : public UIScene<QuestRetire> {
public:
    UIBGConfig GetUIBGConfig() const override { return UIBGConfig::NONE; }
    bool IsEnableEscape() const override { return false; }
    /// The animation's layout for each kind of retire.
    static std::string AnimationLayout(int32_t retireType);

private:
    VELK_REFLECT(QuestRetireScene);
    void StartImpl() override;
    void OnCompleteCreateScene() override;
    Routine SendRetire();
    Routine GoOn();

    bool m_IsApiComplete = false;
};

/// The time is up: what was lost, then the bonus.
class QuestTimeLimitRetireScene : public UIScene<QuestRetire> {
public:
    static constexpr const char* LAYOUT = "New/InGameMain/Dungeon/New/UIRetireConfirm_TimeUp";
    UIBGConfig GetUIBGConfig() const override { return UIBGConfig::PATTERN; }
    bool IsEnableEscape() const override { return false; }

private:
    VELK_REFLECT(QuestTimeLimitRetireScene);
    void StartImpl() override;
};

/// What a retire keeps; "Back Home" ends the quest.
class QuestRetireBonusScene : public UIScene<QuestRetire> {
public:
    static constexpr const char* LAYOUT = "New/InGameMain/Dungeon/New/UIRetireBonusDialog";
    UIBGConfig GetUIBGConfig() const override { return UIBGConfig::PATTERN; }
    bool IsEnableEscape() const override { return false; }

private:
    VELK_REFLECT(QuestRetireBonusScene);
    void StartImpl() override;
    void BackHome();
};

/// Going home from a quest: everything obtained so far.
class QuestReturnHomeConfirmScene : public UIScene<QuestRetire> {
public:
    static constexpr const char* LAYOUT = "New/InGameMain/Dungeon/New/UIReturnHomeConfirm";
    UIBGConfig GetUIBGConfig() const override { return UIBGConfig::PATTERN; }

private:
    VELK_REFLECT(QuestReturnHomeConfirmScene);
    void StartImpl() override;
};

} // namespace Velk
