#pragma once

#include <filesystem>

#include "engine/render/world/Camera.hpp"
#include "engine/templates/Template.hpp"

namespace velorun {

class Painter;
struct CarConfig;

/// Photographs cars, in the colours they were drawn in, on a clear background.
class CarShowRoom final : public Component {
public:
    enum class FolderName { Front, Full, Rear };

    /// Writes `folder`/Front/<the car's name>.png, and the same under Full and Rear.
    void Shoot(const CarConfig& config, Painter& painter, const std::filesystem::path& folder);

private:
    /// How one of the three icons is framed.
    struct View {
        FolderName Folder;
        Vec2 Pixels;
        float Lens;
        /// Where the car stands.
        Vec2 Position;
    };

    void Read(const Attributes& attributes) override;
    void Place(const View& view, const CarConfig& config) const;

    Child<Camera> _camera{*this, "camera"};
    Child<Node> _container{*this, "stand"};
    std::vector<View> _views;
};

}  // namespace velorun
