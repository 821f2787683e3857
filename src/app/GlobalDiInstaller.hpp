#pragma once

namespace velorun {

class Container;

/// The composition root: the only place that names the concrete managers.
struct GlobalDiInstaller {
    static void InstallBindings(Container& container);
};

}  // namespace velorun
