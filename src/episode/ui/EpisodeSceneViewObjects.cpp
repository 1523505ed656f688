/*
 * Picks a balloon template by type and size and makes a set-up copy of it under the shared root.
 * Creation measures the message first, because the size decides which template is copied. An unset
 * template ends creation before anything is instantiated.
 */
#include "episode/ui/EpisodeSceneViewObjects.h"

#include "engine/scene/Instantiate.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "episode/ui/UIEpisodeCharaEmoteIcon.h"

namespace Velk {

VELK_REGISTER(EpisodeSceneViewObjects) {
    VELK_FIELDS(m_MessageBoxRoot, m_MessageBalloonLarge, m_MessageBalloonMiddle, m_MessageBalloonSmall,
                m_MessageBalloonMindLarge, m_MessageBalloonMindMiddle, m_MessageBalloonMindSmall,
                m_MessageBalloonSurpriseLarge, m_MessageBalloonSurpriseMiddle, m_MessageBalloonSurpriseSmall,
                m_NarrationBox, m_PlaceBox, m_IconController);
}

Handle<UIEpisode3DMessageBox> EpisodeSceneViewObjects::GetPrefab(BalloonType type, Size size) const {
    // Hands back the address of the member passed in, which stays valid after the call; null marks
    // a size outside the three cases. Arguments run small to large, the reverse of the field
    // order.
    const auto bySize = [size](const Handle<UIEpisode3DMessageBox>& small, const Handle<UIEpisode3DMessageBox>& middle,
                               const Handle<UIEpisode3DMessageBox>& large) -> const Handle<UIEpisode3DMessageBox>* {
        switch (size) {
        case Size::Small:
            return &small;
        case Size::Middle:
            return &middle;
        case Size::Large:
            return &large;
        }
        return nullptr;
    };
    const Handle<UIEpisode3DMessageBox>* found = nullptr;
    switch (type) {
    case BalloonType::Normal:
        found = bySize(m_MessageBalloonSmall, m_MessageBalloonMiddle, m_MessageBalloonLarge);
        break;
    case BalloonType::Mind:
        found = bySize(m_MessageBalloonMindSmall, m_MessageBalloonMindMiddle, m_MessageBalloonMindLarge);
        break;
    case BalloonType::Surprise:
        found = bySize(m_MessageBalloonSurpriseSmall, m_MessageBalloonSurpriseMiddle, m_MessageBalloonSurpriseLarge);
        break;
    }
    // Tests whether a case matched, not whether the template is set: Mind with Small and an unset
    // m_MessageBalloonMindSmall gives an empty handle, not the large plain balloon.
    return found ? *found : m_MessageBalloonLarge;
}

Handle<UIEpisode3DMessageBox> EpisodeSceneViewObjects::CreateMessageBox(float x, float y, const std::string& /*name*/,
                                                                        const std::string& message, BalloonType type) {
    const Size size = UIEpisode3DMessageBox::GetSizeOnMessage(message);
    const Handle<UIEpisode3DMessageBox> prefab = GetPrefab(type, size);
    if (!prefab)
        return nullptr;
    const Handle<UIEpisode3DMessageBox> box = Instantiate(prefab, m_MessageBoxRoot);
    box->SetType(type);
    // Uses the size that chose the template, so the copy and its template agree.
    box->ForceSetSize(size);
    box->SetPosition({x, y});
    box->SetupMessageTextSize(message, false);
    box->SetupTextBox();
    return box;
}

} // namespace Velk
