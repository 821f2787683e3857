/*
 * Divides a picture into opaque and blended rectangles. The image is cut into vertical strips,
 * each strip is scanned row by row into bands, and neighbouring strips with equal bands are merged
 * to give fewer rectangles. Rows count from the top while scanning; the results are turned into
 * shares from the bottom.
 */
#include "engine/render/Coverage.hpp"

namespace velorun {
namespace {

/// A narrower strip or a lower band costs more in triangles than it saves in pixels.
constexpr int StripWidth = 128;
constexpr int MinBandHeight = 32;

/// Rows of one strip, from the top: clear, blended, solid, blended, clear.
struct Bands {
    int InkTop = 0;
    int SolidTop = 0;
    int SolidBottom = 0;
    int InkBottom = 0;

    bool operator==(const Bands&) const = default;
};

/// Every test reaches one pixel further than it must, because filtering does.
Bands FindBands(const Image& image, int left, int right) {
    left = std::max(left - 1, 0);
    right = std::min(right + 1, image.Width());
    const int height = image.Height();
    // A fully clear strip keeps `InkTop` at the height and the rest at 0, which yields no
    // rectangles at all.
    Bands bands{.InkTop = height};
    for (int y = 0, runTop = 0; y < height; ++y) {
        uint8_t any = 0, all = 255;
        for (const Pixel* pixel = image.Row(y) + left; pixel != image.Row(y) + right; ++pixel) {
            // Colour counts as ink too, so a pixel with zero alpha but some colour is not taken
            // for clear.
            any |= pixel->a | pixel->r | pixel->g | pixel->b;
            all &= pixel->a;
        }
        if (any != 0) {
            bands.InkTop = std::min(bands.InkTop, std::max(y - 1, 0));
            bands.InkBottom = std::min(y + 2, height);
        }
        // A run gives up its outermost opaque rows, except at the image's edge. With rows 10 to 59
        // opaque between others that are not, `runTop` is 11 and `runBottom` ends at 59, leaving
        // 48 solid rows.
        const int runBottom = y + 1 == height ? height : y;
        if (all != 255) {
            runTop = y + 2;
        } else if (runBottom - runTop >= std::max(MinBandHeight, bands.SolidBottom - bands.SolidTop)) {
            bands.SolidTop = runTop;
            bands.SolidBottom = runBottom;
        }
    }
    // Without a solid band, everything from `InkTop` to `InkBottom` falls into the first blended
    // band and the other two are empty.
    if (bands.SolidBottom == 0) bands.SolidTop = bands.SolidBottom = bands.InkBottom;
    return bands;
}

}  // namespace

Coverage Coverage::Of(const Image& image) {
    // The division rounds down, so strips are at least `StripWidth` wide unless the image itself
    // is narrower: a width of 300 gives two strips of 150.
    const int strips = std::max(image.Width() / StripWidth, 1);
    const auto edge = [&](int strip) { return image.Width() * strip / strips; };
    std::vector<Bands> bands;
    for (int strip = 0; strip < strips; ++strip) bands.push_back(FindBands(image, edge(strip), edge(strip + 1)));

    Coverage coverage;
    for (int first = 0, end = 0; first < strips; first = end) {
        const Bands& band = bands[first];
        while (end < strips && bands[end] == band) ++end;
        const auto add = [&](std::vector<Rect>& patches, int top, int bottom) {
            const auto share = [&](int x, int y) {
                // Flips the rows, so the bottom row of a band becomes the lower edge of its
                // rectangle.
                return Vec2{float(x) / image.Size().x, 1 - float(y) / image.Size().y};
            };
            if (top < bottom) patches.push_back({share(edge(first), bottom), share(edge(end), top)});
        };
        add(coverage.Blended, band.InkTop, band.SolidTop);
        add(coverage.Solid, band.SolidTop, band.SolidBottom);
        if (band.SolidBottom > 0) add(coverage.Blended, band.SolidBottom, band.InkBottom);
    }
    return coverage;
}

}  // namespace velorun
