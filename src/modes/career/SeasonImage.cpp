/*
 * Shows the season's name only when its Icon is empty, while the picture is set from
 * ShapeReference either way.
 */
#include "modes/career/SeasonImage.hpp"

#include "core/config/ChapterConfig.hpp"
#include "lobby/widgets/Wording.hpp"

namespace velorun {

const ComponentType<SeasonImage> SeasonImageType;

void SeasonImage::Init(const SeasonConfig& config) const {
    _text->SetActive(config.Icon.empty());
    _text->SetText(OneWordALine(config.Name));
    _image->SetSource(config.ShapeReference);
}

}  // namespace velorun
