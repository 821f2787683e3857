/*
 * Finds nodes of the running game by target and works out where a tap would reach them. Interface
 * walks the showing canvases into a flat list with parents before their children, and Search
 * narrows such a list one step of the target at a time. Dump relies on the same order to indent
 * its lines. Nothing is kept between calls, so each result describes the moment of its call.
 */
#include "drive/ScreenReader.hpp"

#include <charconv>

#include <fmt/format.h>

#include "engine/scene/SceneManager.hpp"
#include "engine/text/Utf8.hpp"
#include "engine/ui/Canvas.hpp"
#include "engine/ui/Control.hpp"
#include "engine/ui/Label.hpp"

namespace velorun::ScreenReader {
namespace {

// A node fainter than this counts as unseen, together with everything inside it.
constexpr float FaintestAlpha = 0.02F;

void Collect(Node& node, Reach reach, std::vector<Node*>& nodes) {
    if (!node.IsActive() || node.Alpha < FaintestAlpha) return;
    // A node out of view is left out, but the walk still goes on to its children, which may reach
    // into view where it doesn't.
    if (reach == Reach::AlsoScrolledAway || !VisibleRect(node).IsEmpty()) nodes.push_back(&node);
    for (Node* child : node.Children()) {
        // A child with a canvas of its own is skipped, because Interface starts a separate walk at
        // each showing canvas and would list it twice.
        if (!child->Get<Canvas>()) Collect(*child, reach, nodes);
    }
}

std::vector<Node*> Interface(Reach reach) {
    std::vector<Node*> nodes;
    for (const Canvas* canvas : Inject<Canvases>()->Showing()) Collect(canvas->GetNode(), reach, nodes);
    return nodes;
}

std::string OwnText(const Node& node) {
    auto* label = node.Get<Label>();
    std::string text = label && label->IsRunning() ? label->Layout().PlainText() : "";
    // A text broken over several lines can then be matched by a target written on one line.
    std::ranges::replace(text, '\n', ' ');
    return text;
}

// With labels PLAY and PLAY AGAIN, the target "play" keeps only the first, because a whole match
// drops the partial ones. With PLAY AGAIN alone, it keeps that. Ids and template names must match
// exactly, case included.
std::vector<Node*> Matching(std::vector<Node*> nodes, std::string_view name) {
    if (!name.starts_with('"')) {
        std::erase_if(nodes, [&](const Node* node) { return node->Id != name && node->TemplateName != name; });
        return nodes;
    }
    const std::string wanted = Utf8::ToUpper(name.substr(1, name.size() - 2));
    const auto textOf = [](const Node* node) { return Utf8::ToUpper(OwnText(*node)); };
    std::erase_if(nodes, [&](const Node* node) { return textOf(node).find(wanted) == std::string::npos; });
    const auto isWhole = [&](const Node* node) { return textOf(node) == wanted; };
    if (std::ranges::any_of(nodes, isWhole)) std::erase_if(nodes, std::not_fn(isWhole));
    return nodes;
}

std::vector<Node*> Search(std::vector<Node*> nodes, std::string_view target) {
    // For a text the search starts at the last quote, so a slash or hash inside it doesn't end the
    // name: "1/2"#2 splits into the name "1/2" and the rest #2.
    const size_t nameEnd = target.find_first_of("/#", target.starts_with('"') ? target.rfind('"') : 0);
    std::vector<Node*> matches = Matching(nodes, target.substr(0, nameEnd));
    std::string_view rest = target.substr(std::min(nameEnd, target.size()));

    if (rest.starts_with('#')) {
        size_t place = 0;
        // Reading stops at the first character that is no digit, so #2/buy gives place 2 and
        // leaves /buy. If there are no digits, or the number is too large, place stays 0 and
        // nothing matches.
        rest = {std::from_chars(rest.data() + 1, rest.end(), place).ptr, rest.end()};
        matches = place >= 1 && place <= matches.size() ? std::vector{matches[place - 1]} : std::vector<Node*>();
    }
    if (rest.empty()) return matches;

    // Keeps the nodes that lie within at least one match. A later number therefore counts across
    // all of them: a/b#2 is the second b found in any a, not the second b of one a.
    std::erase_if(nodes, [&](const Node* node) {
        return std::ranges::none_of(matches, [&](const Node* outer) { return node->IsWithin(*outer); });
    });
    return Search(std::move(nodes), rest.substr(1));
}

// Tells whether a tap at the point would act on the node. A disabled control at the point always
// says no. Otherwise the hit must lie within the node or, for a node that is no control itself,
// the node must lie within the control that was hit. Where nothing is hit, only a node that is no
// control passes.
bool Reaches(Node& node, Vec2 point) {
    Node* hit = Inject<Canvases>()->HitTest(point);
    if (!hit) return !node.Get<Control>();
    const auto* control = hit->GetInParents<Control>();
    if (control && !control->IsInteractable()) return false;
    // A label lets the pointer through to the button that it is on.
    return hit->IsWithin(node) || (!node.Get<Control>() && node.IsWithin(control ? control->GetNode() : *hit));
}

}  // namespace

std::vector<Node*> Visible() {
    return Interface(Reach::InView);
}

std::vector<Node*> Find(std::string_view target, Reach reach) {
    std::vector<Node*> nodes = Inject<SceneManager>()->Root().Children();
    // Of the scenes outside the interface only the active top nodes are searched, not what is
    // inside them.
    std::erase_if(nodes, [](const Node* scene) { return scene->TryUi() || !scene->IsActive(); });
    for (Node* node : Interface(reach)) nodes.push_back(node);
    return Search(std::move(nodes), target);
}

std::string TextOf(Node& node) {
    // Labels that aren't running are passed over; the first running one decides, even if its text
    // is empty.
    for (const Label* label : node.GetAllInChildren<Label>()) {
        if (label->IsRunning()) return OwnText(label->GetNode());
    }
    return {};
}

std::optional<Vec2> TapPoint(Node& node) {
    if (!node.TryUi()) return std::nullopt;
    const Rect rect = VisibleRect(node);
    // The centre is tried first, then a point in each quarter, so that a node that is partly
    // covered can still be tapped.
    for (const Vec2 share : {Vec2{0.5F, 0.5F}, {0.25F, 0.25F}, {0.75F, 0.75F}, {0.25F, 0.75F}, {0.75F, 0.25F}}) {
        if (Reaches(node, rect.At(share))) return rect.At(share);
    }
    return std::nullopt;
}

std::string Dump() {
    std::string dump;
    std::vector<const Node*> enclosing;
    for (const Node* node : Visible()) {
        std::vector<std::string> words;
        if (!node->Id.empty()) words.push_back(node->Id);
        if (!node->TemplateName.empty() && node->TemplateName != node->Id)
            words.push_back("<" + node->TemplateName + ">");
        if (const std::string text = OwnText(*node); !text.empty()) words.push_back('"' + text + '"');
        // A node with nothing to print is not pushed either, so the indent counts printed
        // ancestors only.
        if (words.empty()) continue;
        if (node->Get<Control>() && !node->Get<Control>()->IsInteractable()) words.emplace_back("(disabled)");

        while (!enclosing.empty() && !node->IsWithin(*enclosing.back())) enclosing.pop_back();
        // Pads an empty string to two spaces for each enclosing node.
        dump += fmt::format("{:{}}{}\n", "", enclosing.size() * 2, fmt::join(words, " "));
        enclosing.push_back(node);
    }
    return dump;
}

}  // namespace velorun::ScreenReader
