#pragma once

#include "episode/ui/UIEpisode3DMessageBox.h"

namespace Engine {
class Transform;
} // namespace Engine

namespace Velk {

class UIEpisodeCharaEmoteIconController;

/// The balloon templates of the 3D episode screen gathered on one object, with the root that their copies stand
/// under: a balloon made here is sized for its message as the screen's own are, but does not join the screen's pool.
class EpisodeSceneViewObjects : public Component {
public:
    using Size = UIEpisode3DMessageBox::Size;

    const Handle<Transform>& MessageBoxRoot() const { return m_MessageBoxRoot; }
    const Handle<UIEpisodeCharaEmoteIconController>& IconController() const { return m_IconController; }
    /// The template of that type and size; any other pair gives the large plain one.
    Handle<UIEpisode3DMessageBox> GetPrefab(BalloonType type, Size size) const;
    /// A copy of the template that the message's length asks for, under the root at (x, y), its text sized for the
    /// message and its box set up; none without a template. The speaker's name is the caller's to show.
    Handle<UIEpisode3DMessageBox> CreateMessageBox(float x, float y, const std::string& name,
                                                   const std::string& message, BalloonType type);

private:
    VELK_REFLECT(EpisodeSceneViewObjects);

    Handle<Transform> m_MessageBoxRoot;
    Handle<UIEpisode3DMessageBox> m_MessageBalloonLarge;
    Handle<UIEpisode3DMessageBox> m_MessageBalloonMiddle;
    Handle<UIEpisode3DMessageBox> m_MessageBalloonSmall;
    Handle<UIEpisode3DMessageBox> m_MessageBalloonMindLarge;
    Handle<UIEpisode3DMessageBox> m_MessageBalloonMindMiddle;
    Handle<UIEpisode3DMessageBox> m_MessageBalloonMindSmall;
    Handle<UIEpisode3DMessageBox> m_MessageBalloonSurpriseLarge;
    Handle<UIEpisode3DMessageBox> m_MessageBalloonSurpriseMiddle;
    Handle<UIEpisode3DMessageBox> m_MessageBalloonSurpriseSmall;
    Handle<UIEpisode3DMessageBox> m_NarrationBox;
    Handle<UIEpisode3DMessageBox> m_PlaceBox;
    Handle<UIEpisodeCharaEmoteIconController> m_IconController;
};

} // namespace Velk
