/*
 * Declares the scene that displays the running boosts and the shared blur background it relies on.
 */
#pragma once

#include "app/scenes/UIScene.h"
#include "app/sceneui/SharedUIType.h"

namespace Velk {

class FreeWalkBoostSelectViewModel;

/// The boosts of the running free-walk quest, read-only, until their end.
class FreeWalkQuestBoostConfirmScene : public UIScene<>, public IRequireSharedSceneUI {
public:
    static constexpr const char* LAYOUT = "New/Map/DialogBase_W1204_H640_AdventureBoost";

    // Names the same shared UI that StartImpl fetches, so the two must change together.
    bool IsRequire(SharedUIType type) const override { return type == SharedUIType::UICommonBlurBg; }
    const Ptr<FreeWalkBoostSelectViewModel>& ViewModel() const { return m_ViewModel; }

protected:
    void StartImpl() override;

private:
    VELK_REFLECT(FreeWalkQuestBoostConfirmScene);

    // Null until StartImpl has run.
    Ptr<FreeWalkBoostSelectViewModel> m_ViewModel;
};

} // namespace Velk
