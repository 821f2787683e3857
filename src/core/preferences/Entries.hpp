#pragma once

#include <algorithm>
#include <type_traits>
#include <vector>

// A saved list that holds an entry only for the keys that have been written.
namespace velorun {

/// The entry whose `key` has this value, or a blank one that is not in the list.
template <class Entry, class Key>
const Entry& EntryOrBlank(const std::vector<Entry>& entries, Key Entry::*key, const std::type_identity_t<Key>& value) {
    static const Entry Blank{};
    const auto entry = std::ranges::find(entries, value, key);
    return entry == entries.end() ? Blank : *entry;
}

/// The same for writing: a missing entry is added.
template <class Entry, class Key>
Entry& EntryToWrite(std::vector<Entry>& entries, Key Entry::*key, const std::type_identity_t<Key>& value) {
    if (const auto entry = std::ranges::find(entries, value, key); entry != entries.end()) return *entry;
    entries.emplace_back().*key = value;
    return entries.back();
}

/// A count that grows for ever stops at the largest that a record reads back.
constexpr int AddToCount(int count, int more) {
    constexpr int Largest = 1'000'000'000;
    return count + std::clamp(more, 0, Largest - count);
}

}  // namespace velorun
