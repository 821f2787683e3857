/*
 * Lists a marker in the shared service when it is enabled and removes it when disabled, so
 * re-enabling puts it last.
 */
#include "race/track/MapMarker.hpp"

namespace velorun {
namespace {

const ComponentType<MapMarker> MarkerType("marker");

}  // namespace

void MapMarker::Read(const Attributes& attributes) {
    attributes("marker", Type);
}

void MapMarker::OnEnable() {
    _markers->All.push_back(this);
}

void MapMarker::OnDisable() {
    std::erase(_markers->All, this);
}

}  // namespace velorun
