#pragma once

#include <string>

#include "engine/scene/Node.hpp"

namespace velorun {

class Picture;

namespace UiRectExtensions {

/// Starts at the rectangle's bottom-left corner on the canvas, and has its own size times `scale`.
Rect GetWorldRect(Node& node, Vec2 scale);

}  // namespace UiRectExtensions

namespace TransformExtensions {

inline void ClearChildrenFromTransform(Node& node) {
    node.DestroyChildren();
}

}  // namespace TransformExtensions

namespace SceneObjectExtensions {

void ChangeLayerWithChildren(Node& node, const std::string& layer);

}  // namespace SceneObjectExtensions

namespace ImageExtensions {

/// With `async` the picture is transparent until it has loaded, on a later frame. A failure is logged.
void SetImageFromCatalog(Picture& picture, const std::string& key, bool async);

/// Shrinks the picture's rectangle to its sprite's shape, leaving a share `padding` of it free.
void PreserveAspect(Picture& picture, float padding = 0);

}  // namespace ImageExtensions

}  // namespace velorun
