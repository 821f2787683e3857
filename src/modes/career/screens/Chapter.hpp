#pragma once

#include "engine/ui/Label.hpp"
#include "engine/ui/Picture.hpp"

namespace velorun {

class IGameManager;
class IGarageManager;
class ILocalizationManager;
struct ChapterConfig;

/// One chapter of the career screen: its seasons, and the cars whose blueprints it awards.
class Chapter final : public Component {
public:
    void Init(const ChapterConfig& config);

private:
    void Prepare() override;

    Child<Label> _chapterNumberText{*this, "number"};
    Child<Label> _chapterNameText{*this, "name"};
    Child<Label> _chapterLabelText{*this, "label"};
    Child<Picture> _bgImage{*this, "background"};
    Child<Node> _seasonsContainer{*this, "seasons"};
    Child<Node> _carsContainer{*this, "cars"};
    Inject<IGameManager> _gameManager;
    Inject<IGarageManager> _garageManager;
    Inject<ILocalizationManager> _localizationManager;
    const ChapterConfig* _config = nullptr;
};

}  // namespace velorun
