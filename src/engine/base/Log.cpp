/*
 * Formats messages and hands them to one spdlog logger, created on the first write.
 */
#include "engine/base/Log.hpp"

#include <spdlog/cfg/env.h>
#include <spdlog/sinks/stdout_color_sinks.h>
#include <spdlog/spdlog.h>

namespace velorun::Log {
namespace {

spdlog::logger& Logger() {
    static const auto logger = [] {
        // Set before the environment is read, so that SPDLOG_LEVEL can override it.
        spdlog::set_level(spdlog::level::warn);
        spdlog::cfg::load_env_levels();
        auto created = spdlog::stderr_color_mt("velorun");
        created->set_pattern("%H:%M:%S %^%l%$: %v");
        return created;
    }();
    return *logger;
}

}  // namespace

void Write(Level level, fmt::string_view format, fmt::format_args arguments) {
    // Indexed by the value of `Level`, so both must keep the same order.
    constexpr std::array Levels{spdlog::level::debug, spdlog::level::info, spdlog::level::warn, spdlog::level::err};
    const auto mapped = Levels[size_t(level)];
    // Formatting is skipped for a disabled level. The "{}" keeps braces in the finished text from
    // being read as a format again.
    if (Logger().should_log(mapped)) Logger().log(mapped, "{}", fmt::vformat(format, arguments));
}

}  // namespace velorun::Log
