/*
 * Lets a developer change account, inventory, career and XP state and start a chosen level.
 * Prepare fills the dropdowns and the default texts, then connects the buttons by their ids; the
 * handlers read the fields and dropdowns at the time of the click. Counts go through NumberIn, and
 * a bad one makes the click do nothing.
 */
#include <charconv>

#include <fmt/format.h>

#include "core/account/IAccountManager.hpp"
#include "core/config/LevelConfig.hpp"
#include "core/flow/IGameManager.hpp"
#include "engine/ui/Dropdown.hpp"
#include "engine/ui/InputField.hpp"
#include "garage/inventory/IInventoryManager.hpp"
#include "garage/screens/GarageScreen.hpp"
#include "garage/xp/IXpManager.hpp"
#include "lobby/frame/ILobbyController.hpp"
#include "lobby/popups/BasePopup.hpp"
#include "modes/career/ICareerManager.hpp"
#include "platform/preferences/IPreferenceStore.hpp"
#include "store/packs/IPackManager.hpp"

namespace velorun {

namespace {

// Accepts the text only if all of it is one number from 0 up that fits an int. "12" gives 12;
// "12a" stops early, "-3" is negative, and an empty or too large text sets the error, so these
// give nothing.
std::optional<int> NumberIn(const InputField& field) {
    const std::string& text = field.Text();
    int number = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
    return error == std::errc() && end == text.data() + text.size() && number >= 0 ? std::optional(number)
                                                                                   : std::nullopt;
}

/// A dropdown of an enum's members.
template <class Enum>
class Choice {
public:
    Choice(Component& owner, std::string_view id) : _dropdown(owner, id) {}

    void Fill() const {
        std::vector<std::string> names;
        for (const Enum value : EnumValues<Enum>()) names.emplace_back(EnumName(value));
        _dropdown->SetOptions(std::move(names));
    }

    // Casts the selected index straight to the enum, so index 2 means the member with value 2.
    // This holds only while the values run from 0 without gaps, in the order in which EnumValues
    // lists them.
    Enum operator*() const { return Enum(_dropdown->Value()); }

private:
    Child<Dropdown> _dropdown;
};

}  // namespace

/// The developer panel, which only `--dev` offers.
class CheatPopup final : public BasePopup {
    void Prepare() override {
        BasePopup::Prepare();
        _car.Fill();
        _rarity.Fill();
        _spec.Fill();
        _pack.Fill();
        _count->SetText("10");
        _environment->SetText("Miami City");
        _level->SetText("1");

        WithCount("add-blueprints", [this](int count) { _inventory->AddCards(*_car, count); });
        WithCount("add-parts", [this](int count) { AddImportPart(count); });
        WithCount("add-packs", [this](int count) { _packs->AddPack(*_pack, count); });
        WithCount("add-tokens", [this](int count) { _account->AddCurrency(CurrencyType::Token, count); });
        WithCount("add-coins", [this](int count) { _account->AddCurrency(CurrencyType::Coin, count); });
        WithCount("add-xp", [this](int count) { _xp->AddPoints(count); });
        WithCount("unlock-seasons", [this](int count) { _career->UnlockSeasons(count); });
        On("unlock-all-seasons", [this] { _career->UnlockAllSeasons(); });
        On("unlock-events", [this] { _game->UnlockAllEvents = true; });
        On("clear-data", [this] { _store->DeleteAll(); });
        On("play-level", [this] { PlayLevel(); });
    }

    // The id must name a node that has a Button.
    void On(std::string_view button, Action action) {
        GetNode().Find(button)->Get<Button>()->Clicked.Subscribe(*this, std::move(action));
    }

    void WithCount(std::string_view button, std::function<void(int)> action) {
        On(button, [this, action = std::move(action)] {
            if (const auto count = NumberIn(*_count)) action(*count);
        });
    }

    // Epic parts go to the chosen car and ignore the spec; the other rarities use rarity and spec
    // and ignore the car.
    void AddImportPart(int count) const {
        *_rarity == Rarity::Epic ? _inventory->AddEpicImportParts(*_car, count)
                                 : _inventory->AddImportParts(*_rarity, *_spec, count);
    }

    void PlayLevel() {
        const auto number = NumberIn(*_level);
        // With the default texts the path is "Levels/Miami City/Miami City Level 1.asset".
        const LevelConfig* level =
            number ? LevelConfig::Find(fmt::format("Levels/{0}/{0} Level {1}.asset", _environment->Text(), *number))
                   : nullptr;
        // Leaving before the game's state is touched keeps a wrong level from half changing the
        // selection.
        if (!level) return;
        _game->GameplayType = GameplayType::Test;
        _game->SelectedLevelConfig = level;
        _game->SelectedEnvironmentConfig = level->Environment;
        _game->DontUseFuel = true;
        Hide();
        // The callback runs after the popup has been told to hide, so it captures the game manager
        // and not this popup.
        _lobby->OpenScreen<GarageScreen>({.Selection = true, .OnCarSelected = [game = &*_game] { game->LoadGame(); }});
    }

    Child<InputField> _count{*this, "count"};
    Child<InputField> _environment{*this, "environment"};
    Child<InputField> _level{*this, "level"};
    Choice<CarId> _car{*this, "car"};
    Choice<Rarity> _rarity{*this, "rarity"};
    Choice<SpecType> _spec{*this, "spec"};
    Choice<PackId> _pack{*this, "pack"};
    Inject<IAccountManager> _account;
    Inject<ICareerManager> _career;
    Inject<IGameManager> _game;
    Inject<IInventoryManager> _inventory;
    Inject<ILobbyController> _lobby;
    Inject<IPackManager> _packs;
    Inject<IPreferenceStore> _store;
    Inject<IXpManager> _xp;
};

const ComponentType<CheatPopup> CheatPopupType;

}  // namespace velorun
