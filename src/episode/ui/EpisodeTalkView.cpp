#include "episode/ui/EpisodeTalkView.h"

#include "app/systemui/UIManager.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderTexture.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/canvas/RectTransform.h"
#include "engine/ui/graphics/Image.h"
#include "episode/stage/EpisodeGraphicsController.h"
#include "episode/ui/EpisodeTalkViews.h"

namespace Velk {

VELK_REGISTER(EpisodeTalkView) {
    VELK_FIELDS(m_BackGround, m_CharacterViews, m_GraphicsController, m_EffectBGToCharaNode, m_EffectCharaToUINode);
}
VELK_REGISTER(EpisodeBackGroundView) {
    VELK_FIELDS(m_ScreenEffect, m_BG);
}
VELK_REGISTER(EpisodeCharacterView) {}
VELK_REGISTER(EpisodeGraphicsController) {}

void EpisodeBackGroundView::SetEnabled(bool enabled) {
    if (m_BG)
        m_BG->SetEnabled(enabled);
}

void EpisodeTalkView::Initialize(const Handle<Component>& manager, const Ptr<RenderTexture>& picture,
                                 const Ptr<EpisodeResource>& resource) {
    m_Cameras = GetSceneObject()->GetComponentsInChildren<Camera>(Inactive::Include);
    for (const Handle<Camera>& camera : m_Cameras)
        camera->targetTexture = picture;
    if (manager)
        GetTransform()->SetParent(manager->GetTransform());
    GetTransform()->SetLocalScale({1, 1, 1});
    if (UIManager::IsValid())
        if (const Handle<RectTransform>& root = UIManager::I()->SceneUIRoot())
            GetTransform()->SetPosition(root->Position() + Vector3(VIEW_OFFSET, 0, 0));
    if (m_GraphicsController)
        m_GraphicsController->Initialize(resource);
    if (m_BackGround)
        m_BackGround->SetEnabled(true);
}

void EpisodeTalkView::SetCanvasScale() {
    if (m_GraphicsController)
        m_GraphicsController->SetCanvasScale();
}

void EpisodeTalkView::Dispose() {
    for (const Handle<EpisodeCharacterView>& view : m_CharacterViews)
        if (view)
            view->Reset();
}

} // namespace Velk
