#include "app/WindowFile.hpp"

#include "engine/base/Log.hpp"
#include "engine/data/Archive.hpp"
#include "platform/system/Files.hpp"

namespace velorun {

std::optional<WindowPlacement> WindowFile::Load() const {
    const auto text = ReadWholeFile(_path);
    if (!text) return std::nullopt;
    try {
        return FromJson<WindowPlacement>(*text, _path.string());
    } catch (const ContentError& error) {
        // It only saves the player a drag: the window opens at its default, and the next close writes it anew.
        Log::Info("the window opens at its default: {}", error.what());
        return std::nullopt;
    }
}

void WindowFile::Save(const WindowPlacement& placement) const {
    if (!WriteFileAtomically(_path, ToJson(placement))) Log::Warning("the window's place could not be saved");
}

}  // namespace velorun
