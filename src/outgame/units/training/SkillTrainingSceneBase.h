#pragma once

#include "app/scenes/UIScene.h"
#include "app/sceneui/SharedUIType.h"
#include "outgame/header/IHasOutGameHeader.h"
#include "outgame/units/training/SkillTrainingProgress.h"

namespace Velk {

class SkillTraining;

/// What the training's character select and confirmation are opened with: the visit's training and progress.
class SkillTrainingSceneBaseParameter final : public Object {
public:
    SkillTrainingSceneBaseParameter(Ptr<SkillTraining> skillTraining, Ptr<SkillTrainingProgress> progress)
        : SkillTraining(std::move(skillTraining)), Progress(std::move(progress)) {}

    Ptr<Velk::SkillTraining> SkillTraining;
    Ptr<SkillTrainingProgress> Progress;

private:
    VELK_REFLECT(SkillTrainingSceneBaseParameter);
};

/// A training screen that stands for one step of the progress: it writes its step whenever it is created or resumes,
/// over the blurred stage, under the header with its title and the money.
class SkillTrainingSceneBase : public UIScene<SkillTrainingSceneBaseParameter>,
                               public IRequireSharedSceneUI,
                               public IHasOutGameHeader {
public:
    using Parameter = SkillTrainingSceneBaseParameter;

    bool IsRequire(SharedUIType type) const override;
    bool IsActiveHome() const override { return true; }
    bool IsActiveFrame(UIOutGameHeaderViewModel::FrameType type) const override;

    Ptr<SkillTraining> Training() const;
    Ptr<SkillTrainingProgress> Progress() const;

protected:
    /// The step that the screen stands for.
    virtual SkillTrainingProgress::State State() const = 0;

    Routine OnCreateScene() override;
    Routine OnResumeScene() override;
    /// The help of the training.
    void OnClickHelp();
};

} // namespace Velk
