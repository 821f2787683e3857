#pragma once

#include <algorithm>
#include <ranges>
#include <stdexcept>
#include <vector>

#include "engine/base/Random.hpp"

/// Searching, drawing from and reordering sequences. A draw from nothing, or an index outside the list, throws
/// `std::out_of_range`.
namespace velorun::ArrayExtensions {

/// -1 when nothing matches.
template <class Sequence, class Predicate>
int FindIndex(const Sequence& sequence, Predicate matches) {
    const auto found = std::ranges::find_if(sequence, matches);
    return found == std::ranges::end(sequence) ? -1 : int(std::ranges::distance(std::ranges::begin(sequence), found));
}

template <class Sequence, class Action>
void ForEach(Sequence&& sequence, Action action) {
    std::ranges::for_each(sequence, action);
}

template <class Sequence>
bool IsNotEmpty(const Sequence& sequence) {
    return !std::ranges::empty(sequence);
}

template <std::ranges::sized_range Sequence>
std::ranges::range_value_t<Sequence> RandomElement(const Sequence& sequence) {
    if (std::ranges::empty(sequence)) throw std::out_of_range("there is nothing to draw from");
    return *std::ranges::next(std::ranges::begin(sequence),
                              Random::Shared().Range(0, int(std::ranges::size(sequence))));
}

/// An element may come more than once.
template <class Sequence>
auto RandomElements(const Sequence& sequence, int count) {
    std::vector<std::ranges::range_value_t<Sequence>> drawn;
    for (int i = 0; i < count; ++i) drawn.push_back(RandomElement(sequence));
    return drawn;
}

/// No element comes twice.
template <class Sequence>
auto RandomUniqueElements(const Sequence& sequence, int count) {
    std::vector<std::ranges::range_value_t<Sequence>> pool(std::ranges::begin(sequence), std::ranges::end(sequence));
    decltype(pool) drawn;
    for (int i = 0; i < count; ++i) {
        const int index = Random::Shared().Range(0, int(pool.size()));
        drawn.push_back(std::move(pool.at(size_t(index))));
        pool.erase(pool.begin() + index);
    }
    return drawn;
}

/// Shuffles with a generator of its own, so it does not shift anybody else's draws.
template <class T>
void Shuffle(std::vector<T>& list) {
    for (size_t count = list.size(); count > 1; --count) {
        std::swap(list[size_t(Random::Shuffler().Range(0, int(count)))], list[count - 1]);
    }
}

/// The element ends at `newIndex`.
template <class T>
void ShiftElement(std::vector<T>& list, size_t oldIndex, size_t newIndex) {
    if (std::max(oldIndex, newIndex) >= list.size()) throw std::out_of_range("no such place in the list");
    const auto from = list.begin() + std::ptrdiff_t(oldIndex);
    const auto to = list.begin() + std::ptrdiff_t(newIndex);
    if (from < to) {
        std::rotate(from, from + 1, to + 1);
    } else {
        std::rotate(to, from, from + 1);
    }
}

/// The element ends just before the one that was at `newIndex`.
template <class T>
void Move(std::vector<T>& list, size_t oldIndex, size_t newIndex) {
    ShiftElement(list, oldIndex, oldIndex < newIndex ? newIndex - 1 : newIndex);
}

/// The same for the first element equal to `item`, if there is one.
template <class T>
requires(!std::is_integral_v<T>) void Move(std::vector<T>& list, const std::type_identity_t<T>& item, size_t newIndex) {
    const auto found = std::ranges::find(list, item);
    if (found != list.end()) Move(list, size_t(found - list.begin()), newIndex);
}

}  // namespace velorun::ArrayExtensions
