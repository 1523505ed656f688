#pragma once

namespace Engine {

class DrawList;

/// Runs a pass of the immediate-mode GUI and adds what it drew over everything else on the screen.
void SubmitGuiOverlay(DrawList& list);

} // namespace Engine
