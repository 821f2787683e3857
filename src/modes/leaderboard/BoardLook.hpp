#pragma once

#include <string>

namespace velorun {

/// "miami_city_3" is "miami city 3". An id may come from the server: show the name literally.
std::string BoardName(std::string id);

/// The key of the picture of the place that the id names, or else of a general one.
std::string BoardPicture(const std::string& id);

}  // namespace velorun
