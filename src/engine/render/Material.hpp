#pragma once

#include <map>
#include <string>
#include <string_view>

#include "engine/math/Color.hpp"

namespace velorun {

enum class MaterialEffect { Grey, InnerOutline };

/// An effect on a sprite, with named parameters. Pictures that share one material change together.
class Material {
public:
    /// 0..1, at first 1: how much of the colour `Grey` takes away.
    static constexpr std::string_view GreyAmount = "_GreyAmount";
    /// At first white.
    static constexpr std::string_view InnerOutlineColor = "_InnerOutlineColor";
    /// 0..1, at first 1.
    static constexpr std::string_view InnerOutlineAlpha = "_InnerOutlineAlpha";

    explicit Material(MaterialEffect effect) : _effect(effect) {}

    MaterialEffect Effect() const { return _effect; }

    void SetFloat(std::string_view name, float value) { _floats[std::string(name)] = value; }
    void SetColor(std::string_view name, Color value) { _colors[std::string(name)] = value; }

    /// 1 until it is set.
    float GetFloat(std::string_view name) const {
        const auto found = _floats.find(name);
        return found == _floats.end() ? 1 : found->second;
    }

    /// White until it is set.
    Color GetColor(std::string_view name) const {
        const auto found = _colors.find(name);
        return found == _colors.end() ? Color::White : found->second;
    }

private:
    MaterialEffect _effect;
    std::map<std::string, float, std::less<>> _floats;
    std::map<std::string, Color, std::less<>> _colors;
};

}  // namespace velorun
