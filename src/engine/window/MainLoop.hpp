#pragma once

#include <functional>

namespace velorun {

class Engine;
class Window;

/// Takes input, calls `runFrame` with the seconds since its last call, and draws, until the window is closed.
/// F11 switches to the full screen and back.
void RunMainLoop(Window& window, Engine& engine, const std::function<void(double)>& runFrame);

}  // namespace velorun
