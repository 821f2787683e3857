/*
 * Fills a chapter's texts, background, season buttons and car icons from its config, and does it
 * again whenever a game is unloaded, so that new progress shows.
 */
#include "modes/career/screens/Chapter.hpp"

#include <fmt/format.h>

#include "core/config/ChapterConfig.hpp"
#include "core/flow/IGameManager.hpp"
#include "core/localization/ILocalizationManager.hpp"
#include "garage/IGarageManager.hpp"
#include "modes/career/screens/SeasonButton.hpp"

namespace velorun {

const ComponentType<Chapter> ChapterType;

void Chapter::Prepare() {
    // Reads `_config` when the event fires, so Init must have run by then.
    _gameManager->OnGameUnloaded.Subscribe(*this, [this] { Init(*_config); });
}

void Chapter::Init(const ChapterConfig& config) {
    _config = &config;
    _chapterNumberText->SetText(fmt::format("{:02}", config.Number()));
    _chapterNameText->SetText(config.Name);
    _chapterLabelText->SetText(_localizationManager->GetFormattedText("career_chapter", config.Number()));
    _bgImage->SetSource(config.BgImage);

    // Init runs repeatedly, and without this the old buttons would stay beside the new ones.
    _seasonsContainer->DestroyChildren();
    // A null season is passed on too: its button stays invisible but holds the place.
    for (const SeasonConfig* season : config.Seasons) Instantiate<SeasonButton>(*_seasonsContainer).Init(season);

    _carsContainer->DestroyChildren();
    for (const CarId car : _garageManager->GetAvailableCarsInChapter(config))
        Instantiate<Picture>("ChapterCar", *_carsContainer).SetSource(_garageManager->GetConfig(car).FullIcon());
}

}  // namespace velorun
