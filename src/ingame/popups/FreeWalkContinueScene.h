#pragma once

#include "app/scenes/UIScene.h"

namespace Velk {

class QuestDropItem;

/// What the free-walk continue question is opened with.
class FreeWalkContinueSceneParameter final : public Object {
public:
    /// Run once the screen is gone, when the player chose to go on from the starting point.
    Action<> OnContinue;
};

/// After a wipe-out in a free-walk field: go on from the starting point, or return home with what was found. A
/// cancelled return-home confirmation asks the question again.
class FreeWalkContinueScene : public UIScene<FreeWalkContinueSceneParameter> {
public:
    using Parameter = FreeWalkContinueSceneParameter;

    UIBGConfig GetUIBGConfig() const override { return UIBGConfig::PATTERN; }

private:
    VELK_REFLECT(FreeWalkContinueScene);
    void StartImpl() override;
    void ResumeImpl() override;
    void OnCompleteDestroyScene() override;

    void ShowContinueDialog();
    void Continue();
    void ReturnHome();

    Ptr<QuestDropItem> m_ObtainItem;
    bool m_IsReturnHomeCancel = false;
    bool m_IsContinue = false;
};

} // namespace Velk
