#pragma once

#include "engine/ui/ScrollView.hpp"
#include "lobby/frame/BaseScreen.hpp"

namespace velorun {

enum class StoreType { TokenStore, CoinStore };

/// The store: its sections side by side in one scroll view. Each section fills itself.
class StoreScreen final : public BaseScreen {
public:
    struct Settings {
        /// The section to scroll to.
        velorun::StoreType StoreType = StoreType::TokenStore;
    };

    void Init(const std::any& parameters) override;

private:
    void LateUpdate() override;
    bool NeedsFrames() const override { return false; }

    Child<ScrollView> _scrollRect{*this, "shelves"};
    Child<Node> _sections{*this, "sections"};
    Child<Node> _tokenStore{*this, "token-store"};
    Child<Node> _coinStore{*this, "coin-store"};
};

}  // namespace velorun
