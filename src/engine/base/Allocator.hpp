#pragma once

#include <cstddef>

namespace velorun {

/// Keeps the C library's allocator from holding much memory that nothing uses. Pictures are made on worker threads
/// and freed in bursts, which would otherwise leave many megabytes in its pools. From before `main`, every thread
/// allocates from one of two pools rather than from a pool of its own.
namespace Allocator {

/// Counts what was freed, and hands free pages back to the system once that comes to a few megabytes.
void Freed(size_t bytes);

}  // namespace Allocator
}  // namespace velorun
