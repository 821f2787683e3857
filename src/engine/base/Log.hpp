/*
 * Checks each format string against its arguments at compile time, then passes them, with their
 * types erased, to the one function `Write`.
 */
#pragma once

#include <fmt/core.h>

/// The diagnostic log, on standard error. SPDLOG_LEVEL=debug shows everything; the default is warnings and errors.
namespace velorun::Log {

// The values index a table in `Write`, so a new level needs an entry at the same position there.
enum class Level { Debug, Info, Warning, Error };

void Write(Level level, fmt::string_view format, fmt::format_args arguments);

template <class... Args>
void Debug(fmt::format_string<Args...> format, Args&&... arguments) {
    // The erased arguments may refer to the caller's values, so `Write` has to use them before it
    // returns.
    Write(Level::Debug, format, fmt::make_format_args(arguments...));
}

template <class... Args>
void Info(fmt::format_string<Args...> format, Args&&... arguments) {
    Write(Level::Info, format, fmt::make_format_args(arguments...));
}

template <class... Args>
void Warning(fmt::format_string<Args...> format, Args&&... arguments) {
    Write(Level::Warning, format, fmt::make_format_args(arguments...));
}

template <class... Args>
void Error(fmt::format_string<Args...> format, Args&&... arguments) {
    Write(Level::Error, format, fmt::make_format_args(arguments...));
}

}  // namespace velorun::Log
