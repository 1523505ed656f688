#pragma once

#include "app/scenes/UIScene.h"
#include "data/RecordsFwd.h"

namespace Velk {

class TutorialDialogData;

class BreederMissionHintSceneParam final : public Object {
public:
    Ptr<BreederMissionHintModel> HintModel;
    Action<> onFinish;
    Action<> onComplete;
};

/// How to go about a breeder mission: its text in a message, or its picture and text in a tutorial dialog. A hint of
/// another format shows its text in the message, and one without text closes at once.
class BreederMissionHintScene : public UIScene<BreederMissionHintSceneParam> {
public:
    using SceneParam = BreederMissionHintSceneParam;
    static constexpr const char* TUTORIAL_DIALOG = "New/InGameTutorial/UITutorialDialog";
    static constexpr int32_t OPEN_SE = 1000012;

    GameSceneType GetGameSceneType() const override { return GameSceneType::Popup; }
    bool IsEnableEscape() const override { return false; }

protected:
    Routine OnCreateSceneImpl() override;
    void FinishImpl() override;

private:
    VELK_REFLECT(BreederMissionHintScene);

    void ShowText(const std::string& text);
    Routine ShowImageAndText(Ptr<BreederMissionHintModel> hint);
    void CompleteHint();
};

} // namespace Velk
