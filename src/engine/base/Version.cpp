/*
 * Returns the version text that the build supplies as a macro.
 */
#include "engine/base/Version.hpp"

namespace velorun {

const char* Version() {
    return VELORUN_VERSION;
}

}  // namespace velorun
