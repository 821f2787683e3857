/*
 * Compares names letter by letter with the case folded on both sides, so "Content-Type" finds the
 * stored "content-type".
 */
#include "platform/http/IHttpClient.hpp"

#include <algorithm>
#include <cctype>

namespace velorun {

std::string HttpResponse::Header(std::string_view name) const {
    const auto sameLetter = [](unsigned char a, unsigned char b) { return std::tolower(a) == std::tolower(b); };
    for (const auto& [key, value] : Headers) {
        if (std::ranges::equal(key, name, sameLetter)) return value;
    }
    return {};
}

}  // namespace velorun
