#pragma once

#include "outgame/quests/directions/UIUnlockTextDirection.h"

namespace Engine {
class Text;
} // namespace Engine

namespace Velk {

/// The layout's belt that announces something opened with a message, and waits for a tap. While it plays it can send
/// scene events at set delays.
class UIUnlockBeltDirection : public UIUnlockTextDirection {
public:
    /// A scene event sent that long after the belt starts.
    struct DelayCallSceneEvent {
        std::string m_EventName;
        float m_Delay = 0;

        float DelayTime() const { return m_Delay; }
    };

    void SetText(const std::string& text);
    /// Plays the belt: `onTapEnabled` once it takes a tap, `onComplete` once it has been tapped away.
    void Play(const Action<>& onComplete, const Action<>& onTapEnabled);
    const std::vector<DelayCallSceneEvent>& DelayCallEvents() const { return m_DelayCallEvents; }

    /// The events in the order they are due: by delay, those within a float's tolerance of each other as given.
    static std::vector<DelayCallSceneEvent> SortedByDelay(std::vector<DelayCallSceneEvent> events);

private:
    VELK_REFLECT(UIUnlockBeltDirection);

    Routine DelayCall(std::vector<DelayCallSceneEvent> events);

    Handle<Text> m_TargetText;
    std::vector<DelayCallSceneEvent> m_DelayCallEvents;
};

} // namespace Velk
