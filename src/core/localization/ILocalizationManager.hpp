#pragma once

#include <set>
#include <string>

#include "core/localization/TextFormat.hpp"
#include "engine/reactive/ReactiveProperty.hpp"

namespace velorun {

struct LocalizationData;

/// The texts of the player's language. A key's case does not matter.
class ILocalizationManager {
public:
    virtual ~ILocalizationManager() = default;

    virtual const ReactiveProperty<bool>& Loaded() const = 0;
    /// Null until a table has arrived.
    virtual const LocalizationData* Data() const = 0;
    virtual const std::string& CurrentLocale() const = 0;

    /// Empty for a key that the table lacks.
    virtual std::string GetText(std::string_view key, bool upper = false) const = 0;
    /// For a key that may well be absent, such as one from the server.
    virtual bool HasText(std::string_view key) const = 0;

    template <class... Arguments>
    std::string GetFormattedText(std::string_view key, const Arguments&... arguments) const {
        return FormatText(GetText(key), {TextArgument(arguments)...});
    }

    /// The arguments keep their own case.
    template <class... Arguments>
    std::string GetFormattedUpperText(std::string_view key, const Arguments&... arguments) const {
        return FormatText(GetText(key, true), {TextArgument(arguments)...});
    }

    /// Saves the choice and starts over at the loading scene.
    virtual void SetLocale(const std::string& locale) = 0;

    /// The keys that `GetText` was asked for and a table lacked.
    virtual const std::set<std::string>& MissingKeys() const = 0;
};

}  // namespace velorun
