/*
 * Puts a hint's overlay on screen and takes it away at the next touch or driving key.
 * TutorialsView finds the item by its id and shows it; the item's Update then watches the input
 * and calls Hide. Hide fires OnHide, on which the view refreshes the dimmer and other listeners
 * can let the race go on. The end of the race hides the items by the same route.
 */
#include "race/hints/TutorialsView.hpp"

#include "engine/input/Input.hpp"
#include "engine/ui/Canvas.hpp"
#include "race/flow/IGameController.hpp"

namespace velorun {

const ComponentType<GameTutorialItem> GameTutorialItemType;
const ComponentType<TutorialsView> TutorialsViewType;

void GameTutorialItem::Read(const Attributes& attributes) {
    Id = attributes.Required<GameTutorialId>("hint");
    attributes("around", _around);
}

// Also on coming back from a pause, whose taps have closed the bubble and may have moved a button.
void GameTutorialItem::OnEnable() {
    // The touch or key that was down as the hint appeared must not dismiss it: shown in frame 100,
    // it listens from frame 101.
    _shownInFrame = Time::Frame();
    if (_infoPanel) OnNextFrame(*this, [this] { _infoPanel->Show(); });
}

void GameTutorialItem::Update() {
    if (!_around.empty()) {
        // Looked up anew each time, from the canvas down, so the hint follows a piece that has
        // moved. If the id is not found, the hint stays where it is.
        const Node* target = GetNode().GetInParents<Canvas>()->GetNode().Find(_around);
        if (target) GetNode().SetWorldPosition(target->WorldPosition());
    }
    if (Time::Frame() > _shownInFrame && WasDismissed()) Hide();
}

bool GameTutorialItem::WasDismissed() const {
    constexpr Key DismissingKeys[]{Key::Left, Key::Right, Key::Up, Key::Down, Key::Space, Key::Enter};
    // Only a touch that begins now counts, so a finger already resting on a button leaves the hint
    // up.
    return std::ranges::count(_input->Touches(), TouchPhase::Began, &Touch::Phase) > 0 ||
           std::ranges::any_of(DismissingKeys, [this](Key key) { return _input->WasPressed(key); });
}

void GameTutorialItem::Hide() const {
    // The view calls this on every item when the race stops. Without the test, OnHide would fire
    // for hints that are not showing.
    if (!GetNode().IsActive()) return;
    // Has to come before OnHide, because RefreshDimmer counts the active items and would otherwise
    // still find this one.
    SetActive(false);
    OnHide.Execute();
}

void TutorialsView::Setup() {
    _items = GetNode().GetAllInChildren<GameTutorialItem>();
    for (const GameTutorialItem* item : _items) item->OnHide.Subscribe(*this, [this] { RefreshDimmer(); });
    // A race can end under a hint, as when the other player leaves.
    _game->Started().SubscribeToChanges(*this, [this](bool running) {
        if (running) return;
        for (const GameTutorialItem* item : _items) item->Hide();
    });
}

GameTutorialItem& TutorialsView::ShowTutorial(GameTutorialId id) {
    const auto item = std::ranges::find(_items, id, &GameTutorialItem::Id);
    if (item == _items.end()) throw ContentError("RaceHints", "there is no hint " + std::string(EnumName(id)));
    (*item)->Show();
    RefreshDimmer();
    return **item;
}

void TutorialsView::RefreshDimmer() const {
    _dimmer->SetActive(std::ranges::any_of(_items, [](const auto* item) { return item->GetNode().IsActive(); }));
}

}  // namespace velorun
