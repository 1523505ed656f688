#pragma once

#include "app/scenes/UIScene.h"
#include "app/sceneui/SharedUIType.h"
#include "outgame/header/IHasOutGameHeader.h"

namespace Velk {

class GenerationDiagram;
class GenerationDiagramViewModel;
struct UserMountMonsterModel;

/// The family tree of a bred mount monster over three generations, each monster with its owner; during the breeding
/// tutorial the server's prepared tree. A long tap on a monster the player has owned opens its detail.
class GenerationDiagramScene : public UIScene<UserMountMonsterModel>,
                               public IRequireSharedSceneUI,
                               public IHasOutGameHeader {
public:
    static constexpr const char* ResourcePath = "New/Party/New/UIGenerationDiagram_New";
    VELK_MEMBER_ENUM(Event, OpenDetail = 0);

    bool IsRequire(SharedUIType type) const override {
        return type == SharedUIType::UICommonBlurBg || type == SharedUIType::UIOutGameHeader;
    }
    std::string Title() const override;
    bool IsActiveHome() const override;
    bool IsActiveFrame(UIOutGameHeaderViewModel::FrameType type) const override {
        return type == UIOutGameHeaderViewModel::FrameType::Title;
    }
    bool HideUIOnPause() const override { return false; }

    const Ptr<GenerationDiagram>& Diagram() const { return m_GenerationDiagram; }
    const Ptr<GenerationDiagramViewModel>& ViewModel() const { return m_ViewModel; }

protected:
    void StartImpl() override;
    Routine OnCreateSceneImpl() override;

private:
    VELK_REFLECT(GenerationDiagramScene);

    bool ClickBack();
    bool OnOpenDetail(const Value& value);

    Ptr<GenerationDiagram> m_GenerationDiagram;
    Ptr<GenerationDiagramViewModel> m_ViewModel;
};

} // namespace Velk
