#pragma once

#include "app/sceneui/UIWindowBase.h"
#include "support/game/ScreenTest.h"

namespace Testing {

struct SampleScreenParam {
    /// Its layout, which AddSampleLayout makes.
    std::string name;
    bool isPopup = false;
    bool skipOpen = false;
    /// Takes the shared blurred background at this priority.
    std::optional<int> sharedPriority = {};
};

/// A screen that does what its parameter says.
class SampleScreen : public Velk::UIScene<SampleScreenParam>,
                     public Velk::IRequireSharedSceneUI,
                     public Velk::IHasSceneUITransitionConfig {
public:
    Velk::GameSceneType GetGameSceneType() const override;
    bool IsRequire(Velk::SharedUIType type) const override;
    Velk::SceneUITransitionConfig GetSceneUITransitionConfig() const override { return {Param().skipOpen}; }
    using UIScene::ShowPassiveSkillDetail;

    Engine::Ptr<Velk::UIInstance> layout;
    Engine::Ptr<Velk::UIInstance> shared;
    int networkErrors = 0;
    bool wasLockedAtError = false;
    /// How often it was told that the user flags changed.
    int userFlagUpdates = 0;

    bool OnNetworkError();
    bool OnUpdateUserFlag();

private:
    void StartImpl() override;
};

/// An animated popup frame with the button "NAME/Close", which closes its screen.
void AddSampleLayout(const std::string& name);

/// Adds the layout, pushes the screen and lets it settle.
Engine::Handle<SampleScreen> PushSample(const SampleScreenParam& param);

} // namespace Testing
