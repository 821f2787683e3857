/*
 * Translates an enum's description, falling back to the description itself.
 */
#include "core/localization/EnumExtensions.hpp"

#include "core/localization/ILocalizationManager.hpp"
#include "engine/inject/Inject.hpp"

namespace velorun {

inline namespace EnumExtensions {

std::string Localized(std::string_view description) {
    const auto* texts = Inject<ILocalizationManager>().TryGet();
    // `HasText` goes first because `GetText` would record an absent key as missing. With no
    // manager bound, the text stays empty too.
    const std::string text = texts && texts->HasText(description) ? texts->GetText(description) : "";
    return text.empty() ? std::string(description) : text;
}

}  // namespace EnumExtensions

}  // namespace velorun
