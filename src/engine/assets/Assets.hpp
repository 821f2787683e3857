#pragma once

#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <typeindex>
#include <unordered_map>
#include <vector>

#include "engine/base/Files.hpp"
#include "engine/data/Archive.hpp"
#include "engine/time/Timers.hpp"

namespace velorun {

/// The catalogue of everything in the content folder. Nothing outside it can be named.
///
/// A key is the end of a file's path, without the extension: "art/icons/back.svg" answers to "back", "icons/back" and
/// "art/icons/back", and a key that fits two files of one kind is an error. A label is the end of a folder's path and
/// stands for the files in that folder. Whatever is loaded stays loaded.
class Assets {
public:
    explicit Assets(std::filesystem::path root);

    /// The running engine's catalogue.
    static Assets& Shared();

    const std::filesystem::path& Root() const { return _root; }

    /// `extensions` lists the kinds of file that will do, such as ".svg .png".
    bool Has(std::string_view key, std::string_view extensions) const { return !Matches(key, extensions).empty(); }
    std::filesystem::path PathOf(std::string_view key, std::string_view extensions) const;

    /// The keys of a label's files, in natural order: "Level 2" comes before "Level 10".
    std::vector<std::string> KeysOf(std::string_view label) const;
    /// The keys of every file of these kinds, in natural order.
    std::vector<std::string> AllKeys(std::string_view extensions) const;

    /// A JSON record, read strictly through its `Describe`. A member `AssetName` gets the file's name first.
    /// Records may refer to each other in cycles; the reference is good for the life of the engine.
    template <class Record>
    const Record& Config(std::string_view key) {
        const auto path = PathOf(key, ".json");
        std::shared_ptr<const void>& slot = _loaded[{typeid(Record), path}];
        if (!slot) {
            const auto record = std::make_shared<Record>();
            if constexpr (requires { record->AssetName; }) record->AssetName = path.stem().string();
            slot = record;
            Parse(path, slot, [&](Archive& archive) { archive.Value(*record); });
        }
        return *static_cast<const Record*>(slot.get());
    }

    template <class Record>
    std::vector<const Record*> Configs(std::string_view label) {
        std::vector<const Record*> records;
        for (const std::string& key : KeysOf(label)) records.push_back(&Config<Record>(key));
        return records;
    }

    /// Anything else, made by `T::Load(path)`. `T::Extensions`, if there is one, names its kinds of file; the default
    /// is pictures.
    template <class T>
    std::shared_ptr<const T> Load(std::string_view key) {
        std::string_view extensions = Pictures;
        if constexpr (requires { T::Extensions; }) extensions = T::Extensions;
        const auto path = PathOf(key, extensions);
        std::shared_ptr<const void>& slot = _loaded[{typeid(T), path}];
        if (!slot) slot = std::shared_ptr<const T>(T::Load(path));
        return std::static_pointer_cast<const T>(slot);
    }

    /// Loads on a later frame. A failure is logged and gives null.
    template <class T>
    Subscription LoadAsync(Owner& owner, std::string key, std::function<void(std::shared_ptr<const T>)> done) {
        return OnNextFrame(
            owner,
            [this, key = std::move(key), done = std::move(done)] {
                std::shared_ptr<const T> asset;
                Attempt([&] { asset = Load<T>(key); });
                done(std::move(asset));
            },
            Phase::Completions);
    }

    /// Runs `load`. A `ContentError` is logged and gives false.
    static bool Attempt(const Action& load);

    static constexpr std::string_view Pictures = ".svg .png";

private:
    std::vector<const std::string*> Matches(std::string_view key, std::string_view extensions) const;
    void Parse(const std::filesystem::path& path, std::shared_ptr<const void>& slot, const Archive::Visitor& visit);

    std::filesystem::path _root;
    std::vector<std::string> _files;  // Relative to the root, in natural order.
    std::unordered_multimap<std::string_view, const std::string*> _byName;
    std::map<std::pair<std::type_index, std::filesystem::path>, std::shared_ptr<const void>> _loaded;
    std::vector<std::shared_ptr<const void>> _halfRead;
};

/// In a configuration's `Describe`: reads the key of another configuration and points `target` at that.
template <class Record>
void ReadReference(Archive& archive, std::string_view name, const Record*& target) {
    std::string key;
    archive(name, key);
    if (key.empty()) return;
    if (!Assets::Shared().Has(key, ".json")) archive.Fail(std::string(name) + ": there is no \"" + key + "\"");
    target = &Assets::Shared().Config<Record>(key);
}

/// The same for a list of keys. An empty key gives a null entry.
template <class Record>
void ReadReferences(Archive& archive, std::string_view name, std::vector<const Record*>& targets) {
    std::vector<std::string> keys;
    archive(name, keys);
    for (const std::string& key : keys)
        targets.push_back(key.empty() ? nullptr : &Assets::Shared().Config<Record>(key));
}

}  // namespace velorun
