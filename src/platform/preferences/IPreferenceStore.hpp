#pragma once

#include <string>
#include <vector>

#include "engine/reactive/ReactiveProperty.hpp"

namespace velorun {

/// Everything that survives a restart: integers, reals and texts under text keys. Reads see writes at once, and all
/// the writes of one frame reach the disk together or not at all.
class IPreferenceStore {
public:
    virtual ~IPreferenceStore() = default;

    virtual bool HasKey(const std::string& key) const = 0;

    /// Every key, sorted.
    virtual std::vector<std::string> Keys() const = 0;

    /// A key that is missing, or that holds another kind of value, reads as the fallback. An integer reads as a real
    /// too.
    virtual int GetInt(const std::string& key, int fallback = 0) const = 0;
    virtual float GetFloat(const std::string& key, float fallback = 0) const = 0;
    virtual std::string GetString(const std::string& key, const std::string& fallback = {}) const = 0;

    virtual void SetInt(const std::string& key, int value) = 0;
    virtual void SetFloat(const std::string& key, float value) = 0;
    virtual void SetString(const std::string& key, std::string value) = 0;

    /// Does nothing when the key is missing.
    virtual void DeleteKey(const std::string& key) = 0;
    virtual void DeleteAll() = 0;

    /// True while changes cannot be written (a full disk, say). They are kept and tried again until they can.
    virtual const ReactiveProperty<bool>& WriteFailed() const = 0;
    /// The save is there but could neither be written nor read: the game goes on from the last good copy, or else
    /// starts anew, and never writes over it.
    virtual bool IsSaveUnreadable() const = 0;

    /// Where a damaged database was moved at start. Empty when the database was sound.
    virtual const std::string& SetAsidePath() const = 0;
    /// Whether the game goes on from the copy of the last start at which the save was sound: put in the damaged
    /// one's place, or, where nothing may be written, only read while the damaged one is left alone.
    virtual bool RestoredFromBackup() const = 0;
};

}  // namespace velorun
