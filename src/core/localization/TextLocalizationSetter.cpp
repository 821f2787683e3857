#include "core/localization/TextLocalizationSetter.hpp"

#include "core/localization/ILocalizationManager.hpp"
#include "engine/ui/Label.hpp"

namespace velorun {

const ComponentType<TextLocalizationSetter> TextLocalizationSetterType("key");

void TextLocalizationSetter::Set(std::string text) const {
    _label->SetText(std::move(text));
}

void TextLocalizationSetter::Setup() {
    // Only once, because code may give the label another text afterwards.
    _texts->Loaded().WhenTrue(*this, [this] {
        Set(_texts->GetText(Key));
        EndJobs();
    });
}

}  // namespace velorun
