/*
 * Gives the shop tests balances, reveal handling and shop content on top of GameTest. The balance
 * helpers act on the running game through its services, so a game must be up, while Serve only
 * writes content and has to come before the launch.
 */
#pragma once

#include <gmock/gmock.h>

#include "core/account/IAccountManager.hpp"
#include "engine/base/Files.hpp"
#include "store/IStoreManager.hpp"
#include "support/GameTest.hpp"

namespace velorun {

class StoreFixture : public GameTest {
protected:
    std::int64_t Coins() const { return Get<IAccountManager>().Coins().Value(); }
    std::int64_t Tokens() const { return Get<IAccountManager>().Tokens().Value(); }
    IStoreManager& Shop() const { return Get<IStoreManager>(); }

    void SetBalances(std::int64_t coins, std::int64_t tokens) const {
        auto& account = Get<IAccountManager>();
        // Spends whatever is there first, so the sums added next become the exact balances
        // whatever the save began with.
        account.UseCurrency(CurrencyType::Coin, Coins());
        account.UseCurrency(CurrencyType::Token, Tokens());
        account.AddCurrency(CurrencyType::Coin, coins);
        account.AddCurrency(CurrencyType::Token, tokens);
    }

    /// Hurries a reveal on with a tap, and closes it.
    void Collect() {
        Drive().Until("skip-hint");
        Drive().Wait(0.3);
        Drive().TapAt({10, 10});
        Play("tap next\nwait 0.3");
    }

    /// The server's configuration has these keys, and the game has no offers of its own.
    void Serve(const std::string& keys) {
        // `keys` is pasted in as bare JSON members, without outer braces, after a comma.
        OverrideContent("server/qx_config.json",
                        R"({"Languages": ["English"], "LanguageKeys": ["english"], )" + keys + "}");
        // Keeps the text before this key and closes the object with an empty one, so whatever
        // followed the key is dropped too.
        const std::string config = ReadFile(SourceFolder() / "content/config/StoreConfig.json");
        OverrideContent("config/StoreConfig.json",
                        config.substr(0, config.find("\"LobbyStoreConfig\"")) + "\"LobbyStoreConfig\": {}}");
    }
};

}  // namespace velorun
