/*
 * Watches the save system and shows a message popup for each problem it finds. Each update
 * compares what the services report with what has already been told, so a lasting problem is not
 * announced again every time. Nothing is told until the texts are loaded, as the messages would be
 * blank.
 */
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
        // The counter keeps its place in the list, so a record set aside later in the run is still
        // told.
        for (; _keysTold < keys.size(); ++_keysTold) Tell("save_damaged_title", "save_record_damaged", keys[_keysTold]);

        const std::string& file = _store->SetAsidePath();
        // The exchange runs only once there is a path, so the flag isn't used up before there is
        // something to tell.
        if (!file.empty() && !std::exchange(_fileTold, true)) {
            Tell("save_damaged_title", _store->RestoredFromBackup() ? "save_file_restored" : "save_file_damaged", file);
        }

        // A disk that is all but full fails, recovers and fails again: while the player still reads of it, once is
        // enough.
        const bool failing = _store->WriteFailed().Value();
        // The exchange comes first so that the last state is updated on every pass. Only a change
        // from working to failing tells the player; if saving recovers and fails again while the
        // popup is up, _failureShown holds the second one back.
        if (!std::exchange(_wasFailing, failing) && failing && !_failureShown) {
            _failureShown = true;
            Tell("save_failed_title", FailureMessage(), "", [this] { _failureShown = false; });
        }
    }

    bool NeedsFrames() const override { return false; }

    const char* FailureMessage() const {
        if (!_store->IsSaveUnreadable()) return "save_failed_message";
        return _store->RestoredFromBackup() ? "save_unreadable_restored" : "save_unreadable_message";
    }

    void Tell(const char* titleKey, const char* messageKey, const std::string& what, Action onHide = {}) {
        // The texts are looked up now and captured by value, so the callback doesn't depend on
        // this call's arguments.
        _popups->ShowPopup<MessagePopup>([this, title = _texts->GetText(titleKey),
                                          message = _texts->GetFormattedText(messageKey, what),
                                          button = _texts->GetText("ok"), onHide](MessagePopup& popup) {
            popup.Init(title, message, button, {}, true);
            if (onHide) popup.OnHide.Subscribe(*this, onHide);
        });
    }

    Inject<ILocalizationManager> _texts;
    Inject<IPopupManager> _popups;
    Inject<IPreferencesService> _preferences;
    Inject<IPreferenceStore> _store;
    size_t _keysTold = 0;
    bool _fileTold = false;
    bool _wasFailing = false;
    // True from the request for the failure popup until it hides.
    bool _failureShown = false;
};

const ComponentType<SaveWarnings> SaveWarningsType;

}  // namespace velorun
