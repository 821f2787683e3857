/*
 * Reads the opponents' distances and reports an empty list, since OpponentPoint takes its index
 * modulo the list's size.
 */
#include "race/track/StartPoint.hpp"

namespace velorun {
namespace {

const ComponentType<StartPoint> StartPointType;

}  // namespace

void StartPoint::Read(const Attributes& attributes) {
    attributes("opponents", _opponents);
    if (_opponents.empty()) attributes.Fail("opponents", "needs at least one point");
}

}  // namespace velorun
