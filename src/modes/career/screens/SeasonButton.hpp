#pragma once

#include "engine/ui/Button.hpp"
#include "engine/ui/Panel.hpp"
#include "modes/career/SeasonImage.hpp"

namespace velorun {

class ICareerManager;
class IScreenManager;

/// A season's badge and progress. It opens the season, once that is unlocked.
class SeasonButton final : public Component {
public:
    /// Without a season it only keeps a place in its row.
    void Init(const SeasonConfig* season);

private:
    void Prepare() override;

    Child<Button> _button{*this, "."};
    Child<SeasonImage> _image{*this, "badge"};
    Child<Node> _lockedContainer{*this, "locked"};
    Child<Node> _completedContainer{*this, "completed"};
    Child<Label> _flagsText{*this, "flags"};
    Child<Panel> _progress{*this, "fill"};
    Inject<ICareerManager> _careerManager;
    Inject<IScreenManager> _screenManager;
    const SeasonConfig* _season = nullptr;
};

}  // namespace velorun
