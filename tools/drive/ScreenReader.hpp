#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/scene/Node.hpp"

/// What a player can see and reach. A target is a node's id, a template's name, or a text in double quotes (whole, or
/// else a part of it, in any case). "a/b" is a `b` within an `a`, and "a#2" is the second `a`.
namespace velorun::ScreenReader {

enum class Reach { InView, AlsoScrolledAway };

/// Back to front.
std::vector<Node*> Find(std::string_view target, Reach reach = Reach::InView);

/// Every node of the interface that is in view, back to front.
std::vector<Node*> Visible();

/// The text of the node's own label, without tags, or else of the first label that shows within it.
std::string TextOf(Node& node);

/// A point at which a tap reaches the node, unless it is covered or disabled.
std::optional<Vec2> TapPoint(Node& node);

/// The ids, templates and texts in view, as an indented list.
std::string Dump();

}  // namespace velorun::ScreenReader
