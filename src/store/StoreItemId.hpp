#pragma once

namespace velorun {

/// What the store screen sells for real money.
// clang-format off
enum class StoreItemId {
    None, Tokens80, Tokens210, Tokens440, Tokens940, Tokens2550, Tokens6000,
    VoitureNoire, WelcomeBundle, StarterBundle, LightningBundle,
};
// clang-format on

}  // namespace velorun
