#include "app/GlobalDiInstaller.hpp"

namespace velorun {

void GlobalDiInstaller::InstallBindings(Container& /*container*/) {}

}  // namespace velorun
