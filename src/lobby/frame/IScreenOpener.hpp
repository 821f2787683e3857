#pragma once

#include <any>
#include <string_view>

#include "engine/base/Names.hpp"

namespace velorun {

/// Opens screens by class. The class need only be declared.
class IScreenOpener {
public:
    virtual ~IScreenOpener() = default;

    /// The screen arrives on a later frame. Nothing happens when it is the current one, or while another is loading.
    virtual void OpenScreen(std::string_view type, std::any parameters = {}) = 0;

    template <class Screen>
    void OpenScreen() {
        OpenScreen(TypeName<Screen>());
    }

    template <class Screen>
    void OpenScreen(typename Screen::Settings settings) {
        OpenScreen(TypeName<Screen>(), std::move(settings));
    }
};

}  // namespace velorun
