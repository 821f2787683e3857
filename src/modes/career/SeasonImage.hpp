/*
 * Lets a screen fill a picture and a text from one SeasonConfig, which Init only reads.
 */
#pragma once

#include "engine/ui/Label.hpp"
#include "engine/ui/Picture.hpp"

namespace velorun {

struct SeasonConfig;

/// A season's badge.
class SeasonImage final : public Component {
public:
    void Init(const SeasonConfig& config) const;

private:
    Child<Picture> _image{*this, "."};
    Child<Label> _text{*this, "text"};
};

}  // namespace velorun
