#pragma once

#include "app/binding/VelkViewModel.h"
#include "app/scenes/UIScene.h"
#include "data/quests/QuestEnums.h"

namespace Velk {

/// The choice between Normal and Hard, and its confirmation.
class QuestDifficultySelectViewModel final : public VelkViewModel {
public:
    void Setup(QuestDifficulty difficulty) { SetDifficulty(difficulty); }
    void SetDifficulty(QuestDifficulty difficulty);
    void ClickNormal() { SetDifficulty(QuestDifficulty::Normal); }
    void ClickHard() { SetDifficulty(QuestDifficulty::Hard); }
    void ClickOK() { OnClickOK.Invoke(m_Difficulty); }
    void ClickCancel() { OnClickCancel.Invoke(); }

    QuestDifficulty Difficulty() const { return m_Difficulty; }
    bool IsActiveNormal() const { return m_IsActiveNormal.Get(); }
    bool IsActiveHard() const { return m_IsActiveHard.Get(); }

    Action<QuestDifficulty> OnClickOK;
    Action<> OnClickCancel;

private:
    QuestDifficulty m_Difficulty = QuestDifficulty::Easy;
    Property<bool> m_IsActiveNormal{this, "IsActiveNormal"};
    Property<bool> m_IsActiveHard{this, "IsActiveHard"};
    EventMethod m_ClickNormal{this, "ClickNormal", &QuestDifficultySelectViewModel::ClickNormal};
    EventMethod m_ClickHard{this, "ClickHard", &QuestDifficultySelectViewModel::ClickHard};
    EventMethod m_ClickOK{this, "ClickOK", &QuestDifficultySelectViewModel::ClickOK};
    EventMethod m_ClickCancel{this, "ClickCancel", &QuestDifficultySelectViewModel::ClickCancel};
};

/// A popup that picks a quest's difficulty, preselecting the one it is given; OK hands the choice to the screen below
/// with the event Select, and cancel closes it without one.
class QuestDifficultySelectScene : public UIScene<QuestDifficulty> {
public:
    VELK_MEMBER_ENUM(SceneEvent, Select = 0);
    static constexpr const char* LAYOUT = "New/Quest/Mvvm/DialogBase_DifficulySelect";

    GameSceneType GetGameSceneType() const override { return GameSceneType::Popup; }
    /// None before the popup has started.
    const Ptr<QuestDifficultySelectViewModel>& ViewModel() const { return m_ViewModel; }

protected:
    void StartImpl() override;

private:
    VELK_REFLECT(QuestDifficultySelectScene);

    Ptr<QuestDifficultySelectViewModel> m_ViewModel;
};

} // namespace Velk
