#include "core/localization/ILocalizationManager.hpp"
#include "core/preferences/IPreferencesService.hpp"
#include "engine/templates/Template.hpp"
#include "lobby/popups/IPopupManager.hpp"
#include "lobby/popups/MessagePopup.hpp"
#include "platform/preferences/IPreferenceStore.hpp"

namespace velorun {

/// Tells the player what had to be set aside at the start, and whenever saving begins to fail. It outlives scenes.
class SaveWarnings final : public Component {
    void Update() override {
        if (!_texts->Loaded().Value()) return;

        const auto& keys = _preferences->SetAsideKeys();
        for (; _keysTold < keys.size(); ++_keysTold) Tell("save_damaged_title", "save_record_damaged", keys[_keysTold]);

        const std::string& file = _store->SetAsidePath();
        if (!file.empty() && !std::exchange(_fileTold, true)) Tell("save_damaged_title", "save_file_damaged", file);

        const bool failing = _store->WriteFailed().Value();
        if (!std::exchange(_wasFailing, failing) && failing) Tell("save_failed_title", "save_failed_message", "");
    }

    bool NeedsFrames() const override { return false; }

    void Tell(const char* titleKey, const char* messageKey, const std::string& what) {
        _popups->ShowPopup<MessagePopup>(
            [title = _texts->GetText(titleKey), message = _texts->GetFormattedText(messageKey, what),
             button = _texts->GetText("ok")](MessagePopup& popup) { popup.Init(title, message, button, {}, true); });
    }

    Inject<ILocalizationManager> _texts;
    Inject<IPopupManager> _popups;
    Inject<IPreferencesService> _preferences;
    Inject<IPreferenceStore> _store;
    size_t _keysTold = 0;
    bool _fileTold = false;
    bool _wasFailing = false;
};

const ComponentType<SaveWarnings> SaveWarningsType;

}  // namespace velorun
