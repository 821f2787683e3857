#pragma once

namespace velorun {

/// The version of this build, such as "1.0.0".
const char* Version();

}  // namespace velorun
