/*
 * Declares the interface that handles a layout path, and two components for previewing, whose
 * entry points here do nothing.
 */
#pragma once

#include "engine/scene/Component.h"

namespace Nivora::UIPreviewing {

class IUIPreviewHandler {
public:
    virtual ~IUIPreviewHandler() = default;
    virtual void Handle(const std::string& layoutPath) = 0;
};

/// Where authoring tools preview a layout. The game itself previews nothing.
class UIPreviewer : public Component {
public:
    // Adjacent literals join without a separator, so this key ends in "UIPreviewerLastScenePath".
    static constexpr std::string_view LastStartScenePathKey = "Nivora.UIPreviewing.UIPreviewer"
                                                              "LastScenePath";
    static constexpr std::string_view UIPrefabPath = "Nivora.UIPreviewing.UIPreviewer"
                                                     "UIPrefabPath";

    // The handle is always empty, so callers must test it before use.
    static Handle<UIPreviewer> Acquire() { return {}; }
    static void Run(std::string_view /*scenePath*/, std::string_view /*layoutPath*/) {}
};

class UIPreviewButton : public Component {
public:
    // Being inline, this is one handle shared by every source file that includes the header.
    static inline Handle<UIPreviewButton> Instance;
    bool m_Registered = false;
};

} // namespace Nivora::UIPreviewing
