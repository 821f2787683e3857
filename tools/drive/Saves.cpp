/*
 * Puts a player's progress in place in two ways. SkipFirstRun writes records straight into the
 * preference database, so it belongs before the game starts. MakeRich works on a running game
 * through its managers and then restarts it, so that play goes on from the saved result.
 */
#include "drive/Saves.hpp"

#include "core/account/IAccountManager.hpp"
#include "drive/Driver.hpp"
#include "engine/inject/Inject.hpp"
#include "garage/IGarageManager.hpp"
#include "garage/inventory/IInventoryManager.hpp"
#include "modes/career/ICareerManager.hpp"
#include "platform/preferences/SqlitePreferenceStore.hpp"

namespace velorun::Saves {
namespace {

constexpr int Coins = 50'000'000;
constexpr int Tokens = 500'000;
constexpr int SpareParts = 20;

}  // namespace

void SkipFirstRun(const std::filesystem::path& dataDir) {
    // The store is local and so is gone on return, before a game that is started afterwards opens
    // the same file.
    SqlitePreferenceStore store(dataDir / "preferences.db");
    store.SetString("QXPRmmODKEMPol", R"({"IsPolicyAccepted":true})");
    store.SetString("QXFtuPPE", R"({"Played":true,"Rewarded":true})");
    store.SetString("QXCllsadrRMMMsak", R"({"ShownIds":["welcome"]})");
}

void MakeRich(Driver& driver) {
    const Inject<IAccountManager> account;
    const Inject<IGarageManager> garage;
    const Inject<IInventoryManager> inventory;
    account->AddCurrency(CurrencyType::Coin, Coins);
    account->AddCurrency(CurrencyType::Token, Tokens);
    for (const CarConfig* car : garage->Cars()) {
        // Each car gets the cards that its first star costs before it is unlocked.
        inventory->AddCards(car->Id, garage->GetCardsForStar(car->Id, 1));
        inventory->UnlockCar(car->Id);
        inventory->AddEpicImportParts(car->Id, SpareParts);
    }
    for (const SpecType spec : EnumValues<SpecType>()) {
        // These parts belong to no car: 20 for each pairing of the two rarities with a spec.
        for (const Rarity rarity : {Rarity::Common, Rarity::Rare}) inventory->AddImportParts(rarity, spec, SpareParts);
    }
    Inject<ICareerManager>()->UnlockAllSeasons();

    // The restart leaves behind the popups that all this has raised.
    driver.Frame();
    // The managers injected above belong to the game that ends here, so don't use them below this
    // line.
    driver.Restart();
    // Holds the caller back until the new game shows its lobby, so that the next step can tap
    // there at once.
    driver.Until("Lobby");
}

}  // namespace velorun::Saves
