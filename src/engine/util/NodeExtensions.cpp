/*
 * Helpers that act on a node or picture in place: measuring it on the canvas, setting the layer of
 * a whole subtree, and loading and fitting sprites.
 */
#include "engine/util/NodeExtensions.hpp"

#include "engine/assets/Assets.hpp"
#include "engine/ui/Picture.hpp"

namespace velorun {

Rect UiRectExtensions::GetWorldRect(Node& node, Vec2 scale) {
    const Rect local = node.Ui().LocalRect();
    return Rect::FromSize(node.WorldTransform().Point(local.min), local.Size() * scale);
}

void SceneObjectExtensions::ChangeLayerWithChildren(Node& node, const std::string& layer) {
    node.Walk([&](Node& each) { each.Layer = layer; });
}

void ImageExtensions::SetImageFromCatalog(Picture& picture, const std::string& key, bool async) {
    if (!async) {
        if (!Assets::Attempt([&] { picture.SetSource(key); })) picture.SetSprite(nullptr);
        return;
    }
    // Comes before the picture is hidden, so an empty key leaves it as it was.
    if (key.empty()) return;
    // An alpha of 0 may come from an earlier load that is still hiding the picture; restoring it
    // would keep the new sprite invisible.
    const float alpha = picture.GetColor().a == 0 ? 1 : picture.GetColor().a;
    picture.SetColor(picture.GetColor().WithAlpha(0));
    Assets::Shared().LoadAsync<Sprite>(picture, key, [&picture, alpha](SpritePtr sprite) {
        if (!sprite) return;
        picture.SetSprite(std::move(sprite));
        picture.SetColor(picture.GetColor().WithAlpha(alpha));
    });
}

void ImageExtensions::PreserveAspect(Picture& picture, float padding) {
    if (!picture.GetSprite()) return picture.Ui().SetSize({0, 0});
    const Vec2 natural = picture.GetSprite()->Size();
    Vec2 room = picture.Ui().Size() * (1 - padding);
    // On its side, at 90 or 270 degrees, the picture's width runs along the height of the room.
    if (Repeat(std::nearbyint(picture.GetNode().Rotation), 180) == 90) std::swap(room.x, room.y);
    // A 50 by 50 sprite in a room of 200 by 100 is scaled by 2, the smaller ratio, to 100 by 100.
    picture.Ui().SetSize(natural * std::min(room.x / natural.x, room.y / natural.y));
}

}  // namespace velorun
