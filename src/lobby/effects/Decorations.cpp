#include "engine/Display.hpp"
#include "engine/base/Random.hpp"
#include "engine/ui/Picture.hpp"

// Components that a template adds to liven up or adapt a node. Nothing calls them.
namespace velorun {

/// Gives its picture's inner outline a random bright colour: once, or every `interval` seconds.
class InnerOutlineRandomColor final : public Component {
    void Read(const Attributes& attributes) override { attributes("interval", _interval); }

    void Prepare() override {
        Pick();
        if (_interval) Interval(*this, *_interval, [this] { Pick(); });
    }

    void Pick() const {
        constexpr float Darkest = 0.3F;
        const auto channel = [&] { return Random::Shared().Range(Darkest, 1.F); };
        if (Material* material = _image->GetMaterial())
            material->SetColor(Material::InnerOutlineColor, {channel(), channel(), channel(), 1});
    }

    Child<Picture> _image{*this, "."};
    std::optional<float> _interval;
};

/// Scales its node by the first `<setting min max scale>` whose bounds hold the window's height over its width.
class ScaleAdjuster final : public Component {
    struct Setting {
        float AspectRatioMin;
        float AspectRatioMax;
        Vec2 Scale;
    };

    void Read(const Attributes& attributes) override {
        for (const Attributes& row : attributes.Rows("setting")) {
            _settings.push_back({row.Required<float>("min"), row.Required<float>("max"), row.Required<Vec2>("scale")});
        }
    }

    void Prepare() override {
        const float aspect = _display->PixelSize.y / _display->PixelSize.x;
        const auto match = std::ranges::find_if(
            _settings, [&](const Setting& row) { return row.AspectRatioMin < aspect && aspect < row.AspectRatioMax; });
        if (match != _settings.end()) GetNode().Scale = match->Scale;
    }

    Inject<Display> _display;
    std::vector<Setting> _settings;
};

/// Moves one parameter of its picture's material from `min` to `max` and, with `loop`, back and forth.
class ShaderFloatLoop final : public Component {
    void Read(const Attributes& attributes) override {
        _parameter = "_" + attributes.Required<std::vector<std::string>>("property").at(0);
        attributes("min", _min);
        attributes("max", _max);
        attributes("loop", _loop);
        attributes("duration", _duration);
        attributes("interval", _interval);
    }

    void Prepare() override {
        if (_image->GetMaterial()) RunLeg();
    }

    void RunLeg() {
        const auto set = [this](float value) { _image->GetMaterial()->SetFloat(_parameter, value); };
        set(_min);
        const Tween leg = TweenValue(*this, _min, _max, _duration, set);
        if (!_loop) return;
        if (_interval <= 0) {
            leg.SetLoops(Tween::Forever, LoopType::Yoyo);
            return;
        }
        std::swap(_min, _max);
        SecondsTimer(*this, _interval + _duration, [this] { RunLeg(); });
    }

    Child<Picture> _image{*this, "."};
    std::string _parameter;
    float _min = 0;
    float _max = 1;
    float _duration = 1;
    float _interval = 0;
    bool _loop = false;
};

const ComponentType<InnerOutlineRandomColor> InnerOutlineRandomColorType;
const ComponentType<ScaleAdjuster> ScaleAdjusterType;
const ComponentType<ShaderFloatLoop> ShaderFloatLoopType;

}  // namespace velorun
