/*
 * Keeps a queue of births, each a time and an emitter transform, and works out everything else
 * about a particle when it is drawn. Play and LateUpdate add births at the back, and LateUpdate
 * drops outlived ones from the front. Draw numbers the queue and has AddParticle build one quad
 * for each particle still alive. Because births leave only from the front or all at once, a
 * particle keeps its number, and with it its random values, from frame to frame.
 */
#include "engine/render/world/ParticleSystem.hpp"

#include <utility>

#include "engine/Engine.hpp"
#include "engine/render/DrawSprite.hpp"
#include "engine/templates/Template.hpp"
#include "engine/templates/Templates.hpp"

namespace velorun {
namespace {

const ComponentType<ParticleSystem> ParticleSystemType;

constexpr size_t MaxParticles = 2000;

/// Particles left behind in the world can be anywhere, so their emitter counts as this large.
constexpr float WorldReach = 1000;

// Passes through a Vec2, x for Min and y for Max, that starts out with the spread's present
// values.
void ReadSpread(const Attributes& attributes, std::string_view name, Spread& spread) {
    Vec2 ends{spread.Min, spread.Max};
    attributes(name, ends);
    spread = {ends.x, ends.y};
}

}  // namespace

void ParticleSystem::Read(const Attributes& attributes) {
    Renderer::Read(attributes);
    ReadSprite(attributes, "sprite", Sprite);
    attributes("space", Space);
    attributes("time", Time);
    attributes("autoplay", Autoplay);
    attributes("prewarm", Prewarm);
    attributes("rate", Rate);
    attributes("burst", Burst);
    attributes("duration", Duration);
    if (attributes.Has("area")) Area = Rect::Around({}, attributes.Required<Vec2>("area"));
    ReadSpread(attributes, "lifetime", Lifetime);
    ReadSpread(attributes, "speed", Speed);
    ReadSpread(attributes, "direction", Direction);
    attributes("gravity", Gravity);
    attributes("drag", Drag);
    ReadSpread(attributes, "particle-size", Size);
    attributes("end-size", EndSize);
    ReadSpread(attributes, "angle", Angle);
    ReadSpread(attributes, "spin", Spin);
    attributes("aligned", Aligned);
    attributes("fade-in", FadeIn);
    attributes("fade-out", FadeOut);

    std::vector<std::string> names;
    attributes("colors", names);
    for (const std::string& name : names) {
        const auto color = Inject<Templates>()->GetTheme().FindColor(name);
        // Relies on Fail not returning, since the next line dereferences the colour.
        if (!color) attributes.Fail("colors", "\"" + name + "\" is no colour");
        Colors.push_back(*color);
    }
}

void ParticleSystem::OnEnable() {
    if (Autoplay) Play();
}

void ParticleSystem::OnDisable() {
    Stop();
    Clear();
}

void ParticleSystem::Play() {
    _playing = true;
    _startedAt = _now;
    // Prewarming sets the next birth back by the longest lifetime, and the next LateUpdate fills
    // in the backlog: at a rate of 10 and a lifetime of 3, about 30 births. A restart with
    // particles still in the air skips this, or it would add a second backlog to them.
    _nextBirth = Prewarm && _births.empty() ? _now - Lifetime.Max : _now;
    _lastOrigin = Emitter().origin;
    Emit(Burst);
}

void ParticleSystem::Emit(int count) {
    const Transform emitter = Emitter();
    for (int i = 0; i < count; ++i) AddBirth(_now, emitter);
}

Transform ParticleSystem::Emitter() const {
    return Space == ParticleSpace::World ? GetNode().WorldTransform() : Transform{};
}

void ParticleSystem::AddBirth(double at, const Transform& emitter) {
    // Drops the oldest at the limit. Taking from the front keeps the numbers of the rest
    // unchanged.
    if (_births.size() == MaxParticles) _births.pop_front();
    _births.push_back({at, emitter});
    ++_born;
}

bool ParticleSystem::NeedsFrames() const {
    // Particles on game time stand still in a pause.
    const bool frozen = Time == TimeBase::Game && Engine::Current().GetClock().Scale <= 0;
    // After a stop, frames are still needed until the last birth has left the queue.
    return (_playing || !_births.empty()) && !frozen;
}

void ParticleSystem::LateUpdate() {
    if (!_playing && _births.empty()) return;
    const double before = _now;
    _now += Engine::Current().GetClock().Delta(Time);
    const double end = Duration > 0 ? std::min(_now, _startedAt + Duration) : _now;

    if (_playing && Rate > 0) {
        // Births are spread along the way the node came, or a fast one would leave them in clumps.
        Transform emitter = Emitter();
        const Vec2 origin = emitter.origin;
        // Birth times do not depend on frames: a long frame adds several births, each with its own
        // time, and a short one perhaps none.
        for (; _nextBirth < end; _nextBirth += 1 / Rate) {
            emitter.origin =
                Lerp(_lastOrigin, origin, InverseLerp(0, float(_now - before), float(_nextBirth - before)));
            AddBirth(_nextBirth, emitter);
        }
        _lastOrigin = origin;
    }
    // A system started at 10 with a duration of 2 stops in the frame that reaches 12.1, after the
    // births before 12. With no rate there is only the burst, so it stops in its first update and
    // the burst lives on.
    if (end < _now || Rate <= 0) Stop();
    while (!_births.empty() && _births.front().At + Lifetime.Max <= _now) _births.pop_front();
}

Vec2 ParticleSystem::SizeFor(float width) const {
    return {width, Sprite ? width * Sprite->Size().y / Sprite->Size().x : width};
}

Rect ParticleSystem::LocalBounds() const {
    if (_births.empty()) return {};
    if (Space == ParticleSpace::World) return Area.Expanded(WorldReach);
    // The farthest flight is speed times life plus half the gravity times life squared: speed 2,
    // gravity 10 and life 1 give 7.
    const float flight = (Speed.Max + Gravity.Length() * Lifetime.Max / 2) * Lifetime.Max;
    return Area.Expanded(flight + LargestSize().Length());
}

void ParticleSystem::AddParticle(Mesh& mesh, const Birth& birth, uint64_t number, Vec2 origin, Color tint) const {
    // The same seed gives the same values in each draw, so the picks below must keep their order:
    // one added in between changes all that follow it. The serial fills the upper half, which
    // keeps systems with equal particle numbers apart.
    Random random(Random(Serial() << 32 ^ number).Next());
    const auto pick = [&](Spread spread) { return random.Range(spread.Min, spread.Max); };
    const float age = float(_now - birth.At);
    const float life = age / pick(Lifetime);
    // Written this way round to catch NaN too, which a lifetime of zero gives at age zero.
    if (!(life < 1)) return;

    const Vec2 start = Area.At({random.Value(), random.Value()});
    const float direction = pick(Direction);
    const float distance = pick(Speed) * (Drag > 0 ? Damp(Drag, age) / Drag : age);
    const Vec2 size = SizeFor(pick(Size) * Lerp(1.F, EndSize, life));
    float angle = pick(Angle) + (Aligned ? direction : 0);
    angle += pick(Spin) * age;

    // The colour is picked last, so having a list or not leaves the other values as they are.
    if (!Colors.empty()) tint = tint * Colors[size_t(random.Range(0, int(Colors.size())))];
    if (FadeIn > 0) tint.a *= Clamp01(life / FadeIn);
    // With a fade-out of 0.5, a particle at 0.75 of its life has (1 - 0.75) / 0.5, half its
    // opacity. Both fades multiply where they overlap.
    if (FadeOut > 0) tint.a *= Clamp01((1 - life) / FadeOut);

    // Gravity pulls the same way however the emitter was turned.
    Transform emitter = birth.Emitter;
    emitter.origin = emitter.origin - origin + Gravity * emitter.Scale() * (age * age / 2);
    const Transform place = emitter * Transform::From(start + Vec2{distance, 0}.Rotated(direction), angle, size);
    const auto corner = [&](Vec2 share) { return Vertex{place.Point(share - Vec2{0.5F, 0.5F}), tint, share}; };
    mesh.AddQuad(corner({0, 0}), corner({1, 0}), corner({1, 1}), corner({0, 1}));
}

void ParticleSystem::Draw(const RenderContext& context) const {
    // The mesh has the axes of the particles' space, but is measured from the node, where its numbers are small.
    Transform axes = Emitter();
    const Vec2 origin = std::exchange(axes.origin, {});
    // Shared by all particle systems to reuse its memory, so only one Draw may run at a time.
    static Mesh mesh;
    mesh.Clear();
    // The number of the oldest birth in the queue: with 10 born and 3 left, they are 7, 8 and 9.
    uint64_t number = _born - _births.size();
    for (const Birth& birth : _births) AddParticle(mesh, birth, number++, origin, context.Faded(Tint));
    // ToPixels starts from the node's own axes, so the emitter's turn and scale, already in the
    // particles, are taken out again. In local space this changes nothing.
    DrawSpriteMesh(*context.Target, context.ToPixels * axes.Inverse(), Sprite, LargestSize() * axes.Scale(), mesh,
                   Blend);
}

}  // namespace velorun
