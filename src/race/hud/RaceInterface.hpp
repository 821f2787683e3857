#pragma once

namespace velorun {

class Container;
class Node;

/// Binds the HUD that lies under `root`, the pause, the results and the hints. The hints start last of all the race's
/// services, so this comes last.
void InstallRaceInterface(Container& container, Node& root);

}  // namespace velorun
