/*
 * Fills three labels from two services. The name follows a subscription made once in Prepare,
 * while the career numbers are read again on each enable, since nothing here listens for their
 * changes.
 */
#include "core/account/IAccountManager.hpp"
#include "engine/ui/Label.hpp"
#include "engine/util/NumberExtensions.hpp"
#include "modes/career/ICareerManager.hpp"

namespace velorun {

/// The player's name and how far the career has come, refreshed whenever it comes into view.
class CareerPanel final : public Component {
    void Prepare() override {
        _account->Name().Subscribe(*this, [this](const std::string& name) { _nameText->SetPlainText(name); });
    }

    void OnEnable() override {
        _completedCareerPercents->SetText(std::to_string(_career->GetCompletedPercents()) + "%");
        // With 12 of 300 flags done the label reads "12/300".
        _flagsText->SetText(FormatWithCommas(_career->GetTotalCompletedFlagsCount()) + "/" +
                            FormatWithCommas(_career->GetTotalFlagsCount()));
    }

    Child<Label> _nameText{*this, "player"};
    Child<Label> _completedCareerPercents{*this, "percents"};
    Child<Label> _flagsText{*this, "flags"};
    Inject<IAccountManager> _account;
    Inject<ICareerManager> _career;
};

const ComponentType<CareerPanel> CareerPanelType;

}  // namespace velorun
