#pragma once

namespace Engine {
class RenderTexture;
}

namespace Velk {

class UIHelper {
public:
    /// A target of the UI's reference resolution, widened or heightened to the screen's shape; the caller owns it.
    static Ptr<RenderTexture> CreateRenderTexture();
};

} // namespace Velk
