/*
 * Parses an SVG once, keeps its tree, and draws runs of its top-level elements into images. Each
 * drawing builds a small SVG document of its own: the gradients, then one group that moves and
 * scales copies of the chosen layers, recoloured where a tint asks for it. That document is
 * written out as text and handed to SDL_image. The kept tree is read but not changed after
 * construction, and layers are chosen by their place in it.
 */
#include "engine/render/SvgDocument.hpp"

#include <charconv>
#include <cmath>
#include <set>
#include <sstream>

#include <SDL_image.h>
#include <fmt/format.h>

#include "engine/base/ContentError.hpp"
#include "engine/base/Files.hpp"

namespace velorun {
namespace {

using namespace std::string_view_literals;

// A side of the view box must stay below this, in the file's units.
constexpr float MaxSide = 100'000;

// Picks out the numbers of a text in order and passes over all else, so "0,0 64 32" gives four and
// "12px" gives 12.
std::vector<float> Numbers(std::string_view text) {
    std::vector<float> numbers;
    for (const char* at = text.begin(); at != text.end();) {
        float number = 0;
        const auto [next, error] = std::from_chars(at, text.end(), number);
        if (error == std::errc()) numbers.push_back(number);
        // Where no number starts, from_chars leaves `next` at `at`; one character is then skipped,
        // so the loop always moves on.
        at = std::max(next, at + 1);
    }
    return numbers;
}

// The first number in the attribute, or 0 where it is missing or holds none.
float Number(pugi::xml_node node, const char* name) {
    const auto numbers = Numbers(node.attribute(name).value());
    return numbers.empty() ? 0 : numbers.front();
}

// A viewBox counts only with exactly four numbers: left, top, width and height. Otherwise the box
// starts at zero and takes the root's width and height, and a missing one gives a side of 0, which
// the constructor rejects.
Rect ViewBox(pugi::xml_node root) {
    const auto box = Numbers(root.attribute("viewBox").value());
    if (box.size() == 4) return Rect::FromSize({box[0], box[1]}, {box[2], box[3]});
    return {{}, {Number(root, "width"), Number(root, "height")}};
}

bool IsGradient(pugi::xml_node node) {
    return std::string_view(node.name()).ends_with("Gradient");
}

// Text, images and definitions are not layers, nor is an element whose own display attribute is
// "none". What is left out here gets no index, so it shifts the numbers of the layers after it.
bool IsLayer(pugi::xml_node node) {
    static const std::set drawn{"g"sv,       "path"sv, "rect"sv,     "circle"sv,
                                "ellipse"sv, "line"sv, "polyline"sv, "polygon"sv};
    return drawn.contains(node.name()) && node.attribute("display").value() != "none"sv;
}

// Finds gradients at any depth and lays them side by side in `into`, because TintedGradient
// searches only the direct children of the definitions.
void CollectGradients(pugi::xml_node node, pugi::xml_node into) {
    for (const pugi::xml_node child : node.children()) {
        IsGradient(child) ? void(into.append_copy(child)) : CollectGradients(child, into);
    }
}

/// Multiplies the colours of a layer's copy by a tint. Doing that to the text, not to pixels, lets one pass of the
/// rasteriser draw a whole painted car.
class Tinter {
public:
    // The suffix differs for each layer of a drawing, so two layers can tint the same gradient
    // differently: "sky" becomes "sky-t0" for one and "sky-t1" for the other.
    Tinter(pugi::xml_node definitions, Color tint, size_t layer)
        : _definitions(definitions), _tint(tint), _suffix(fmt::format("-t{}", layer)) {}

    // Works through the node and everything below it. An absent attribute stays absent, so a child
    // still inherits the colour already tinted on its parent.
    void Apply(pugi::xml_node node) {
        for (const char* name : {"fill", "stroke", "stop-color"}) {
            if (auto attribute = node.attribute(name)) attribute = Tinted(attribute.value()).c_str();
        }
        for (const pugi::xml_node child : node.children()) Apply(child);
    }

private:
    std::string Tinted(std::string_view paint) {
        if (paint.starts_with("url(#")) {
            // In "url(#sky)" the name starts at 5 and the bracket is at 8, so three characters are
            // taken.
            return "url(#" + TintedGradient(std::string(paint.substr(5, paint.find(')') - 5))) + ")";
        }
        const auto color = paint == "white" ? Color::White : Color::Parse(paint);
        // Paint that does not parse as a colour is kept as written.
        if (!color) return std::string(paint);
        const Pixel pixel = Pixel::From((*color * _tint).WithAlpha(1));
        return fmt::format("#{:02x}{:02x}{:02x}", pixel.r, pixel.g, pixel.b);
    }

    // Gives the name of this layer's copy of a gradient, making the copy at its first use; later
    // uses find it by its id.
    std::string TintedGradient(const std::string& id) {
        const std::string tintedId = id + _suffix;
        const pugi::xml_node original = _definitions.find_child_by_attribute("id", id.c_str());
        if (original && !_definitions.find_child_by_attribute("id", tintedId.c_str())) {
            pugi::xml_node copy = _definitions.append_copy(original);
            // Named before its link is followed, so gradients that link to each other in a ring
            // find the copy and stop.
            copy.attribute("id") = tintedId.c_str();
            // A gradient may take its stops from another, which then needs tinting too: with the
            // suffix "-t2", "#base" becomes "#base-t2".
            if (auto link = copy.attribute("xlink:href"); *link.value() == '#') {
                link = ("#" + TintedGradient(link.value() + 1)).c_str();
            }
            Apply(copy);
        }
        return tintedId;
    }

    pugi::xml_node _definitions;
    Color _tint;
    std::string _suffix;
};

}  // namespace

SvgDocument::SvgDocument(const std::filesystem::path& file) : _name(file.string()) {
    const std::string text = ReadFile(file);
    const auto where = [&](ptrdiff_t offset) {
        const auto end = text.begin() + std::clamp(offset, ptrdiff_t{0}, std::ssize(text));
        return fmt::format("{}:{}", _name, 1 + std::count(text.begin(), end, '\n'));
    };
    if (const auto parsed = _xml.load_buffer(text.data(), text.size()); !parsed) {
        throw ContentError(where(parsed.offset), parsed.description());
    }

    const pugi::xml_node root = _xml.child("svg");
    _viewBox = ViewBox(root);
    // Written as a negation so that a side that is not a number fails as well. Without an <svg>
    // both sides are 0 and it ends here too.
    if (!(Size().x > 0 && Size().y > 0 && Size().x < MaxSide && Size().y < MaxSide)) {
        throw ContentError(_name, "needs an <svg> with a viewBox, or a width and a height");
    }
    for (const pugi::xml_node node : root.children()) {
        if (!IsLayer(node)) continue;
        const pugi::xml_attribute tint = node.attribute("data-tint");
        _layers.push_back({node.attribute("id").value(), Color::Parse(tint.value())});
        // Pushed together with _layers, so one index serves both. The node is a handle into _xml,
        // not a copy.
        _layerNodes.push_back(node);
        if (tint && !_layers.back().Tint) throw ContentError(where(node.offset_debug()), "data-tint is not a colour");
    }
}

// Reads the children of the top-level group "Points": a circle gives its centre and radius, a
// polygon its corners. Without that group the result is empty.
std::vector<ArtMarker> SvgDocument::Markers() const {
    std::vector<ArtMarker> markers;
    for (const pugi::xml_node node : _xml.child("svg").find_child_by_attribute("g", "id", "Points").children()) {
        ArtMarker marker{node.attribute("id").value(), FromBottomLeft({Number(node, "cx"), Number(node, "cy")}),
                         Number(node, "r")};
        const auto numbers = Numbers(node.attribute("points").value());
        Rect bounds;
        // Takes the numbers in pairs and drops an odd one at the end. The centre is that of the
        // bounds: in a 20 by 20 box from zero, "0,0 10,0 10,4" turns into (0,20), (10,20) and
        // (10,16), with its centre at (5,18).
        for (size_t i = 0; i + 1 < numbers.size(); i += 2) {
            const Vec2 point = marker.Polygon.emplace_back(FromBottomLeft({numbers[i], numbers[i + 1]}));
            bounds = i == 0 ? Rect{point, point} : bounds.Union({point, point});
            marker.Center = bounds.Center();
        }
        markers.push_back(std::move(marker));
    }
    return markers;
}

Image SvgDocument::Rasterise(size_t first, std::span<const Color> tints, const Rect& area, int width,
                             int height) const {
    Image image(width, height);
    RasteriseInto(image, 0, height, first, tints, area);
    return image;
}

// Writes only to its own document and to `image`. Throws ContentError where the text cannot be
// drawn at the asked height.
void SvgDocument::RasteriseInto(Image& image, int top, int height, size_t first, std::span<const Color> tints,
                                const Rect& area) const {
    const int width = image.Width();
    pugi::xml_document copy;
    pugi::xml_node root = copy.append_child("svg");
    root.append_attribute("width") = width;
    root.append_attribute("height") = height;
    const pugi::xml_node definitions = root.append_child("defs");
    CollectGradients(_xml, definitions);

    // What the root hands down, such as an icon's stroke, goes to the group that takes its place.
    pugi::xml_node group = root.append_child("g");
    for (const pugi::xml_attribute attribute : _xml.child("svg").attributes()) {
        const std::string_view name = attribute.name();
        if (name.starts_with("fill") || name.starts_with("stroke") || name == "opacity" || name == "style") {
            group.append_copy(attribute);
        }
    }
    // A hair larger, so that art that reaches the edge still covers the last pixel whole after rounding.
    const auto fit = [](int pixels, float units) { return std::nextafter(float(pixels) / units, INFINITY); };
    const Vec2 scale{fit(width, area.Width()), fit(height, area.Height())};
    // Brings the area's top left corner to pixel (0,0). With a view box of 200 by 100 from zero,
    // the area from (50,20) to (150,70) drawn at 200 by 100 pixels has a scale of about 2 and its
    // corner at (50,30) in the file, so the shift is about (-100,-60).
    const Vec2 shift = -Vec2{_viewBox.min.x + area.min.x, _viewBox.max.y - area.max.y} * scale;
    group.append_attribute("transform") =
        fmt::format("matrix({} 0 0 {} {} {})", scale.x, scale.y, shift.x, shift.y).c_str();

    // The number of tints sets how many layers are drawn. A fully clear one skips its layer, and a
    // white one needs no recolouring. A run past the last layer throws from at().
    for (size_t i = 0; i < tints.size(); ++i) {
        if (tints[i].a <= 0) continue;
        const pugi::xml_node layer = group.append_copy(_layerNodes.at(first + i));
        if (tints[i] != Color::White) Tinter(definitions, tints[i], i).Apply(layer);
    }

    std::ostringstream stream;
    copy.save(stream, "", pugi::format_raw | pugi::format_no_declaration);
    // SDL reads this memory in place, so the text must outlive `source`.
    const std::string text = std::move(stream).str();
    SDL_RWops* source = SDL_RWFromConstMem(text.data(), int(text.size()));
    SDL_Surface* surface = IMG_LoadSVG_RW(source);
    SDL_RWclose(source);
    // The height is read before AdoptRows gets the surface, which it is given even where the
    // height is wrong.
    const bool fits = surface && surface->h == height;
    if (!image.AdoptRows(surface, top) || !fits) throw ContentError(_name, "cannot be rasterised");
}

}  // namespace velorun
