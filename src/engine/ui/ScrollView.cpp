/*
 * Scrolls by moving the content node: the offset is not stored but read back from the content's
 * Position, and MoveTo is where a new offset is written. A drag moves the content at once, while
 * the wheel and ScrollTo only set a destination that Update approaches frame by frame. Update also
 * measures the speed of a drag, and after the release lets it run out or pulls the view back
 * within its ends. A jump, a glide and a new drag each clear the velocity, so old inertia cannot
 * disturb them.
 */
#include "engine/ui/ScrollView.hpp"

#include <algorithm>

#include "engine/time/Clock.hpp"
#include "engine/ui/EventSystem.hpp"

namespace velorun {

const ComponentType<ScrollView> ScrollViewType;

namespace {

constexpr float UnitsPerNotch = 170;
/// The share of a drag past the end that the content follows.
constexpr float Stretch = 0.3F;
constexpr float RestingSpeed = 12;
constexpr float RestingDistance = 0.5F;
// Rates, per second.
constexpr float Friction = 3.5F;
constexpr float EdgeFriction = 30;
constexpr float GlideRate = 14;
constexpr float VelocityRate = 18;
// The first frame after the loop has slept covers the whole sleep, and would land a glide at once.
constexpr float LongestStep = 1.F / 30;

}  // namespace

ScrollView::ScrollView() {
    Ui().Clips = true;
    Ui().SetContent(*this);
}

void ScrollView::Read(const Attributes& attributes) {
    attributes("horizontal", Horizontal);
    // Needs `Horizontal` to be read first: a sideways list stops scrolling vertically unless
    // "vertical" is given as well.
    Vertical = attributes.Or("vertical", !Horizontal);
}

Vec2 ScrollView::MeasureContent(Vec2 limit) {
    RectTransform& content = Content().Ui();
    // An axis that scrolls is measured without a limit, so that the content reports its full
    // length; the other must make do with the view.
    return content.Measure({Horizontal ? Unbounded : limit.x, Vertical ? Unbounded : limit.y}) +
           content.Margin().Total();
}

bool ScrollView::ArrangeChildren(const Rect& area) {
    RectTransform& content = Content().Ui();
    Vec2 size = MeasureContent(area.Size());
    Vec2 slot;
    for (const int axis : {0, 1}) {
        // With a view 300 high, content of 200 gets a slot of 300 to be anchored in, and content
        // of 800 a slot of 800 that hangs from the top edge.
        slot[axis] = std::max(size[axis], area.Size()[axis]);
        if (content.GetLength(axis).mode == Length::Mode::Fill) size[axis] = slot[axis];
    }
    // Content that is smaller than the view keeps its own anchor, and larger content starts at the top left.
    content.Place(Rect::FromSize({area.min.x, area.max.y - slot.y}, slot), size - content.Margin().Total(), {0, 1});
    return true;
}

Vec2 ScrollView::MaxOffset() const {
    RectTransform& content = Content().Ui();
    // Content of 800 with margins of 20 in an unpadded view of 300 can scroll by 520. Never
    // negative, which the std::clamp in Clamped relies on, and zero along an axis that does not
    // scroll.
    const Vec2 excess = content.Size() + content.Margin().Total() + Ui().Padding().Total() - Ui().Size();
    return Vec2{std::max(excess.x, 0.F), std::max(excess.y, 0.F)} * Axes();
}

Vec2 ScrollView::Clamped(Vec2 offset) const {
    const Vec2 max = MaxOffset();
    return {std::clamp(offset.x, 0.F, max.x), std::clamp(offset.y, 0.F, max.y)};
}

void ScrollView::MoveTo(Vec2 offset) {
    // Keeps `Scrolled` from firing when nothing moves, as Update may ask for the same offset
    // again.
    if (offset == Offset()) return;
    Content().Position = {-offset.x, offset.y};
    Scrolled.Execute();
}

void ScrollView::SetOffset(Vec2 offset) {
    _velocity = {};
    _destination.reset();
    MoveTo(Clamped(offset));
}

void ScrollView::ScrollTo(Vec2 offset) {
    _velocity = {};
    _destination = Clamped(offset);
}

Vec2 ScrollView::OffsetOf(Node& node, Vec2 at) const {
    const Vec2 point = GetNode().WorldTransform().Inverse().Point(node.Ui().WorldRect().At(at));
    // The distance between the two points is added to the current offset, with y turned over
    // because offsets count downward. The result may lie past the ends; SetOffset and ScrollTo
    // clamp it.
    return Offset() + (point - Ui().Padding().Shrink(Ui().LocalRect()).At(at)) * Vec2{1, -1};
}

Vec2 ScrollView::NormalizedPosition() const {
    const Vec2 max = MaxOffset();
    return {InverseLerp(0, max.x, Offset().x), 1 - InverseLerp(0, max.y, Offset().y)};
}

void ScrollView::SetNormalizedPosition(Vec2 position) {
    SetOffset(MaxOffset() * Vec2{position.x, 1 - position.y});
}

bool ScrollView::WantsDrag(Vec2 direction) const {
    return AllowsInteraction(GetNode()) && (std::abs(direction.x) > std::abs(direction.y) ? Horizontal : Vertical);
}

void ScrollView::BeginDrag(const PointerEvent& /*event*/) {
    _dragging = true;
    _held = _lastOffset = Offset();
    _velocity = {};
    _destination.reset();
}

void ScrollView::Drag(const PointerEvent& event) {
    // `_held` gathers the whole movement, even past the ends, so the way back retraces the same
    // stretch. With an end at 520, a `_held` of 620 shows 550.
    _held += GetNode().WorldTransform().Inverse().Direction(event.Delta) * Vec2{-1, 1} * Axes();
    MoveTo(Lerp(Clamped(_held), _held, Stretch));
}

void ScrollView::EndDrag(const PointerEvent& /*event*/) {
    _dragging = false;
}

void ScrollView::OnWheel(Vec2 notches) {
    // Most wheels only turn up and down, so that also moves a sideways list.
    const Vec2 step = Vertical ? Vec2{notches.x, -notches.y} : Vec2{notches.x - notches.y, 0};
    // Steps add to a glide still under way, so two quick notches from 0 lead to 340 and not to 170
    // from wherever the view has got to.
    if (!_dragging) ScrollTo(_destination.value_or(Offset()) + step * UnitsPerNotch);
}

bool ScrollView::NeedsFrames() const {
    // The last test catches a view that is left past its end, such as when the content has become
    // shorter.
    return _dragging || _destination || _velocity != Vec2{} || Clamped(Offset()) != Offset();
}

void ScrollView::Update() {
    const float seconds = std::min(Time::RealDelta(), LongestStep);
    // The drag below divides by `seconds`.
    if (seconds <= 0) return;
    if (_dragging) {
        // Runs also while the finger rests, so the velocity fades and a release after a pause does
        // not fling the content.
        _velocity = Lerp(_velocity, (Offset() - _lastOffset) / seconds, Damp(VelocityRate, seconds));
        _lastOffset = Offset();
        return;
    }
    if (!_destination && _velocity == Vec2{} && Offset() == Vec2{}) return;

    const Vec2 drifted = Offset() + _velocity * seconds;
    const Vec2 wanted = Clamped(_destination.value_or(drifted));
    // `wanted` differs from `drifted` when there is a destination elsewhere or the drift has
    // passed an end; the inertia then dies quickly and leaves the movement to the glide.
    _velocity = _velocity * (1 - Damp(wanted == drifted ? Friction : EdgeFriction, seconds));
    if (_velocity.Length() < RestingSpeed) _velocity = {};

    // Free drift within the ends counts as arrived too, and simply moves to `drifted`. For a
    // glide, the final snap puts the view exactly on its goal, so that NeedsFrames can turn false.
    const bool arrived = (wanted - drifted).Length() < RestingDistance;
    if (arrived) _destination.reset();
    MoveTo(arrived ? wanted : Lerp(drifted, wanted, Damp(GlideRate, seconds)));
}

}  // namespace velorun
