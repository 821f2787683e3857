/*
 * Sends each request to the desktop or, when not live, writes it down as a line in `_withheld`, so
 * that a caller can see what would have happened.
 */
#include "platform/system/Desktop.hpp"

#include <thread>

#include <SDL.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include "engine/base/Log.hpp"

namespace velorun {

namespace {

/// Notifiers read a body as markup.
std::string EscapeMarkup(const std::string& text) {
    std::string escaped;
    for (const char character : text) {
        // Each character is looked at once, so the ampersand of an inserted entity is not escaped
        // again.
        switch (character) {
            case '&': escaped += "&amp;"; break;
            case '<': escaped += "&lt;"; break;
            case '>': escaped += "&gt;"; break;
            default: escaped += character;
        }
    }
    return escaped;
}

void RunInBackground(std::vector<std::string> command) {
    // The thread exists to wait for the child, which would otherwise stay behind as a zombie. It
    // owns the words, since `arguments` only points into them and the caller does not wait.
    std::thread([command = std::move(command)]() mutable {
        std::vector<char*> arguments;
        for (std::string& word : command) arguments.push_back(word.data());
        arguments.push_back(nullptr);
        pid_t child = 0;
        if (posix_spawnp(&child, arguments[0], nullptr, nullptr, arguments.data(), environ) != 0) return;
        waitpid(child, nullptr, 0);
    }).detach();
}

}  // namespace

bool Desktop::OpenUrl(const std::string& url) {
    if (!_live) {
        _withheld.push_back("open " + url);
    } else if (SDL_OpenURL(url.c_str()) != 0) {
        Log::Warning("The browser did not open {}: {}", url, SDL_GetError());
        return false;
    }
    return true;
}

void Desktop::CopyToClipboard(const std::string& text) {
    if (_live) {
        SDL_SetClipboardText(text.c_str());
    } else {
        _withheld.push_back("copy " + text);
    }
}

void Desktop::Notify(const std::string& title, const std::string& body) {
    if (_live) {
        // The "--" ends the options, so a title that begins with a dash is still read as text.
        RunInBackground({"notify-send", "--app-name=Velorun", "--icon=velorun", "--", title, EscapeMarkup(body)});
    } else {
        _withheld.push_back("notify " + title + ": " + body);
    }
}

}  // namespace velorun
