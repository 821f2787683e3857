/*
 * Asks the player for a star rating and chooses the next dialog by the answer. The popup reports
 * the stars to `Rate`, which stores and announces them before it asks anything more. The best
 * rating leads to the store question, and from there a refusal leads to the community one. A lower
 * rating, or closing the popup, leads to the contact question.
 */
#include "core/rating/RatingManager.hpp"

#include "core/web/IWebManager.hpp"
#include "engine/assets/Assets.hpp"
#include "lobby/popups/DialogPopup.hpp"
#include "lobby/popups/IPopupManager.hpp"

namespace velorun {

namespace {

constexpr int BestRating = 5;

}  // namespace

// `Prepare` wires the buttons and `Init` supplies the handlers. The submit button reads `_onRate`
// only when clicked, so `Init` must have run by then.
class RatingPopup final : public BasePopup {
public:
    void Init(std::function<void(int)> onRate, Action onCancel) {
        _onRate = std::move(onRate);
        OnCloseButtonClick.Subscribe(*this, std::move(onCancel));
    }

private:
    void Prepare() override {
        BasePopup::Prepare();
        int rating = 0;
        // The capture raises the counter and keeps a copy for each star, so the first star found
        // chooses 1, the second 2, and so on.
        for (const Button* star : _stars->GetAllInChildren<Button>()) {
            star->Clicked.Subscribe(*this, [this, rating = ++rating] { Choose(rating); });
        }
        _submit->Clicked.Subscribe(*this, [this] {
            _onRate(_rating);
            Hide();
        });
    }

    void Choose(int rating) {
        _rating = rating;
        // Counts down along the row: for a rating of 3 the stars see 3, 2, 1, 0 and -1, so the
        // first three are lit. This needs the children in the same order in which `Prepare`
        // numbered the buttons.
        for (const Node* star : _stars->Children()) star->Find("lit")->SetActive(rating-- > 0);
    }

    Child<Node> _stars{*this, "stars"};
    Child<Button> _submit{*this, "submit"};
    std::function<void(int)> _onRate;
    int _rating = 0;
};

const ComponentType<RatingPopup> RatingPopupType;

void RatingManager::Initialize() {
    Load();
    _config = &Assets::Shared().Config<RatingConfig>("RatingConfig");
}

void RatingManager::ShowRatingPopup() {
    OnFunctionCall.Execute("RatingPopupShow");
    _popups->ShowPopup<RatingPopup>(
        [this](RatingPopup& popup) { popup.Init([this](int rating) { Rate(rating); }, [this] { OnCancel(); }); });
}

void RatingManager::Rate(int rating) {
    // Saved before any further dialog, so the rating is kept whatever the player answers next.
    _repository.Rating = rating;
    OnRate.Execute(rating);
    Save();
    // A rating of 4 is stored and announced like a 5, but then takes the same way as closing the
    // popup.
    if (rating != BestRating) return OnCancel();
    Ask(
        "Thank you!", "Would you like to rate us in Play Store as well please?", "Later", "Rate",
        [this] { StoreRateCancel(); }, [this] { _web->OpenStore(); });
}

void RatingManager::OnCancel() {
    Ask(
        "Message",
        "Is there anything you don't like? We can definitely make it better for you. Please just contact us.", "Cancel",
        "Contact", [] {}, [this] { _web->OpenContactUs(); });
}

void RatingManager::StoreRateCancel() {
    Ask(
        "Discord",
        "You can join us in Discord and suggest what you wanted to see in the game to make it better, you are most "
        "welcome there!",
        "Later", "Join", [] {}, [this] { _web->OpenDiscord(); });
}

void RatingManager::Ask(const char* title, const char* message, const char* no, const char* yes, Action onNo,
                        Action onYes) {
    // Everything is captured by value, because the lambda may outlive this call. The texts are
    // copied only as pointers, so pass literals or strings that live as long.
    _popups->ShowPopup<DialogPopup>([=](DialogPopup& dialog) {
        dialog.Init(title, message, no, yes, dialog.HideThen(onNo), dialog.HideThen(onYes));
    });
}

}  // namespace velorun
