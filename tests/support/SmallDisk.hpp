#pragma once

#include <filesystem>
#include <fstream>
#include <string>

#include <fmt/core.h>
#include <sys/mount.h>
#include <unistd.h>

namespace velorun {

/// A disk of its own, as small as asked, that can be filled or turned read-only, whoever the test runs as. It needs
/// the right to mount one: see `IsMounted`.
class SmallDisk {
public:
    SmallDisk(std::filesystem::path at, std::size_t bytes)
        : _path(std::move(at)), _options(fmt::format("size={},mode=0755", bytes)) {
        std::filesystem::create_directories(_path);
        _mounted = mount("tmpfs", _path.c_str(), "tmpfs", MS_NOSUID | MS_NODEV, _options.c_str()) == 0;
    }
    SmallDisk(const SmallDisk&) = delete;
    SmallDisk& operator=(const SmallDisk&) = delete;
    ~SmallDisk() {
        if (_mounted) umount2(_path.c_str(), MNT_DETACH);
    }

    bool IsMounted() const { return _mounted; }
    const std::filesystem::path& Path() const { return _path; }

    /// Nobody may write to it any more, root included.
    void MakeReadOnly() const { mount(nullptr, _path.c_str(), nullptr, MS_REMOUNT | MS_RDONLY, _options.c_str()); }
    void MakeWritable() const { mount(nullptr, _path.c_str(), nullptr, MS_REMOUNT, _options.c_str()); }

    /// Takes the room that is left, until `MakeRoom`.
    void Fill() const {
        std::ofstream filler(Filler(), std::ios::binary);
        const std::string block(4096, '\0');
        while (filler.write(block.data(), block.size())) continue;
    }
    void MakeRoom() const { std::filesystem::remove(Filler()); }

private:
    std::filesystem::path Filler() const { return _path / "filler"; }

    std::filesystem::path _path;
    std::string _options;
    bool _mounted = false;
};

}  // namespace velorun
