#pragma once

#include "engine/scene/Component.h"
#include "engine/tween/TweenEase.h"
#include "episode/Episode.h"

namespace Engine {
class Camera;
class RenderTexture;
class Transform;
} // namespace Engine

namespace Velk {

class EpisodeBackGroundView;
class EpisodeCharacterView;
class EpisodeGraphicsController;
class EpisodeResource;
class EpisodeTalkCharacterInfo;

/// The 2D talk view: the characters of a 2D episode before their background, drawn by the view's cameras into a
/// picture that the 2D screen shows.
class EpisodeTalkView : public Component {
public:
    /// How far to the right of the scene UI the view stands, out of the screen's own cameras' way.
    static constexpr float VIEW_OFFSET = 50;

    /// Every camera under the view draws into the picture; the view moves under the manager's object, beside the
    /// scene UI, and its graphics take the episode's assets.
    void Initialize(const Handle<Component>& manager, const Ptr<RenderTexture>& picture,
                    const Ptr<EpisodeResource>& resource);
    /// Scales the view's canvas to the screen it is drawn for.
    void SetCanvasScale();
    /// Every character place stands empty.
    void Dispose();

    /// A character place and what it is to show.
    struct CharaViewUpdate {
        Handle<EpisodeCharacterView> View;
        bool IsUpdate = false;
        Ptr<EpisodeTalkCharacterInfo> UpdateInfo;
    };

    /// The first place that shows that character, or none.
    Handle<EpisodeCharacterView> GetCharaView(int32_t charaId, int32_t subId, Episode::Attribute attribute) const;
    void SetShowCharacter(Episode::TalkLayoutType layout, const std::vector<Ptr<EpisodeTalkCharacterInfo>>& infos);
    /// A place that shows one of the characters keeps it; the others go, in order, to the places left free, and
    /// the places still free stand empty. More characters than free places leave the rest unshown.
    void SetCharacterInfos(const std::vector<Ptr<EpisodeTalkCharacterInfo>>& infos);
    /// Every place that shows a character moves back to its own origin; the completion follows the last one, at
    /// once when none shows a character.
    void ResetAllCharaPosition(float time, TweenEase easing, Action<> onComplete);
    Episode::TalkLayoutType CharacterPositionType = Episode::TalkLayoutType::One;

    const Handle<EpisodeBackGroundView>& BackGround() const { return m_BackGround; }
    const Handle<EpisodeGraphicsController>& Graphics() const { return m_GraphicsController; }
    const std::vector<Handle<EpisodeCharacterView>>& GetAllCharaViews() const { return m_CharacterViews; }
    const std::vector<Handle<Camera>>& Cameras() const { return m_Cameras; }

private:
    VELK_REFLECT(EpisodeTalkView);

    Handle<EpisodeBackGroundView> m_BackGround;
    std::vector<Handle<EpisodeCharacterView>> m_CharacterViews;
    Handle<EpisodeGraphicsController> m_GraphicsController;
    Handle<Transform> m_EffectBGToCharaNode;
    Handle<Transform> m_EffectCharaToUINode;
    std::vector<Handle<Camera>> m_Cameras;
};

} // namespace Velk
