#pragma once

#include <string>

#include "engine/ui/Label.hpp"

namespace velorun {

class ILocalizationManager;

/// Fills its node's label from the text table. A template gets one with the attribute `key`.
class TextLocalizationSetter final : public Component {
public:
    std::string Key;

    void Set(std::string text) const;

private:
    void Read(const Attributes& attributes) override { attributes("key", Key); }
    void Setup() override;

    Child<Label> _label{*this, "."};
    Inject<ILocalizationManager> _texts;
};

}  // namespace velorun
