#pragma once

#include "engine/ui/Label.hpp"
#include "engine/ui/ScrollView.hpp"
#include "lobby/frame/BaseScreen.hpp"

namespace velorun {

class ICareerManager;
class IGameManager;
class ILocalizationManager;

/// The whole career, a chapter beside the next. It opens at the chapter that the player has got to.
class CareerScreen final : public BaseScreen {
public:
    void UpdateInfos() const;

private:
    void Prepare() override;

    Child<ScrollView> _scrollView{*this, "chapters"};
    Child<Label> _flagsText{*this, "flags"};
    Child<Label> _cardsText{*this, "cards"};
    Inject<ICareerManager> _careerManager;
    Inject<IGameManager> _gameManager;
    Inject<ILocalizationManager> _localizationManager;
};

}  // namespace velorun
