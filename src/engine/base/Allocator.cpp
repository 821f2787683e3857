#include "engine/base/Allocator.hpp"

#include <atomic>

#include <malloc.h>

namespace velorun::Allocator {
namespace {

constexpr int Arenas = 2;
/// Giving pages back walks the free lists, which takes about a millisecond.
constexpr size_t GiveBackBytes = size_t{4} << 20;

std::atomic<size_t> freedSinceGivenBack = 0;

#ifdef __GLIBC__
// Before any thread starts, so that none has a pool of its own.
const bool arenasShared = mallopt(M_ARENA_MAX, Arenas) == 1;
#endif

}  // namespace

void Freed(size_t bytes) {
    if (freedSinceGivenBack.fetch_add(bytes) + bytes < GiveBackBytes) return;
    freedSinceGivenBack = 0;
#ifdef __GLIBC__
    malloc_trim(0);
#endif
}

}  // namespace velorun::Allocator
