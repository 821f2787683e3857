/*
 * Enters each renderer in the stage's list for as long as it lives, and holds the template readers
 * and the bounds helper that derived renderers share. A renderer remembers its slot in the list,
 * so it can leave without a search. Leaving changes the order of the list, which is why the
 * serial, and not the slot, tells which was made first.
 */
#include "engine/render/world/Renderer.hpp"

#include "engine/assets/Assets.hpp"
#include "engine/render/world/Stage.hpp"
#include "engine/templates/Template.hpp"

namespace velorun {

Renderer::Renderer() : _stage(Stage::Shared()), _slot(_stage._renderers.size()), _serial(_stage._renderersMade++) {
    _stage._renderers.push_back(this);
}

Renderer::~Renderer() {
    Renderer* last = _stage._renderers.back();
    // The last renderer moves into the freed slot and must learn its new place, or its own
    // destructor would overwrite another's entry. If this one is the last, both assignments change
    // nothing.
    last->_slot = _slot;
    _stage._renderers[_slot] = last;
    _stage._renderers.pop_back();
}

void Renderer::Read(const Attributes& attributes) {
    attributes("order", SortingOrder);
    attributes("color", Tint);
    attributes("blend", Blend);
}

void Renderer::ReadSprite(const Attributes& attributes, std::string_view name, SpritePtr& sprite) {
    // Without the attribute the sprite keeps its present value.
    if (!attributes.Has(name)) return;
    try {
        sprite = Assets::Shared().Load<Sprite>(attributes.Required<std::string>(name));
    } catch (const ContentError& error) {
        // Reports a loading error against the attribute that named the picture.
        attributes.Fail(name, error.what());
    }
}

std::vector<Vec2> Renderer::ReadPoints(const Attributes& attributes) {
    std::vector<float> numbers;
    attributes("points", numbers);
    // An odd count would make the loop below read past the end.
    if (numbers.size() % 2 != 0) attributes.Fail("points", "needs two numbers for each point");
    std::vector<Vec2> points;
    for (size_t i = 0; i < numbers.size(); i += 2) points.push_back({numbers[i], numbers[i + 1]});
    return points;
}

Rect Renderer::BoundsOf(const std::vector<Vec2>& points) {
    if (points.empty()) return {};
    // Starts from the first point, since an empty rect at zero would draw the node's origin into
    // the bounds.
    Rect bounds{points.front(), points.front()};
    for (const Vec2 point : points) bounds = bounds.Union({point, point});
    return bounds;
}

}  // namespace velorun
