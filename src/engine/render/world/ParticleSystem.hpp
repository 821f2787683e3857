#pragma once

#include <deque>

#include "engine/render/world/Renderer.hpp"
#include "engine/time/Clock.hpp"

namespace velorun {

/// Each particle takes its own value between the two. In a template: two numbers, or one for both.
struct Spread {
    float Min = 0;
    float Max = 0;
};

/// Whether particles move with their emitter, or stay behind where they were born.
enum class ParticleSpace { Local, World };

/// Sparks, smoke, rain and confetti. A frame only notes who is born: where a particle is follows from its age when it
/// is drawn. Its chance is its own, so effects never change a run.
///
/// In a template every setting goes by its name (`end-size`, `fade-in`), but `Size` is `particle-size` and `Area` is a
/// size around the node.
class ParticleSystem : public Renderer {
public:
    /// Without one, particles are plain squares.
    SpritePtr Sprite;
    ParticleSpace Space = ParticleSpace::Local;
    TimeBase Time = TimeBase::Game;
    /// Starts whenever it is enabled.
    bool Autoplay = false;
    /// Starts as if it had been running for a while, as weather does.
    bool Prewarm = false;

    /// Particles a second while it plays.
    float Rate = 0;
    /// Particles at the start.
    int Burst = 0;
    /// Seconds until it stops by itself; zero never does.
    float Duration = 0;
    /// Where particles are born, around the node.
    Rect Area;

    Spread Lifetime{1, 1};
    Spread Speed;
    /// Degrees counter-clockwise from the node's x axis.
    Spread Direction{0, 360};
    /// An acceleration.
    Vec2 Gravity;
    /// How fast the starting speed dies away, per second.
    float Drag = 0;
    /// The width at birth; the height follows the picture.
    Spread Size{0.3F, 0.3F};
    /// The size at death, as a share of that.
    float EndSize = 1;
    /// Degrees at birth, and degrees a second.
    Spread Angle;
    Spread Spin;
    /// Adds the direction it was thrown in to the angle.
    bool Aligned = false;
    /// Each particle takes one of these, times the tint.
    std::vector<Color> Colors;
    /// The shares of its life over which a particle appears and disappears.
    float FadeIn = 0;
    float FadeOut = 0.5F;

    /// Starts, or starts again with a new burst.
    void Play();
    /// No more are born; those in the air live on.
    void Stop() { _playing = false; }
    void Clear() { _births.clear(); }
    void Emit(int count);

    bool IsPlaying() const { return _playing; }
    /// Counts each particle for the longest lifetime.
    size_t ParticleCount() const { return _births.size(); }

    Rect LocalBounds() const override;
    void Draw(const RenderContext& context) const override;

protected:
    void Read(const Attributes& attributes) override;
    void OnEnable() override;
    void OnDisable() override;

private:
    struct Birth {
        double At = 0;
        /// Where the node was then; nowhere in particular in local space.
        Transform Emitter;
    };

    void LateUpdate() override;
    bool NeedsFrames() const override;
    Transform Emitter() const;
    void AddBirth(double at, const Transform& emitter);
    void AddParticle(Mesh& mesh, const Birth& birth, uint64_t number, Vec2 origin, Color tint) const;
    Vec2 SizeFor(float width) const;
    Vec2 LargestSize() const { return SizeFor(Size.Max * std::max(EndSize, 1.F)); }

    std::deque<Birth> _births;
    /// How many were ever born. A particle's number seeds its chance.
    uint64_t _born = 0;
    double _now = 0;
    double _startedAt = 0;
    double _nextBirth = 0;
    Vec2 _lastOrigin;
    bool _playing = false;
};

}  // namespace velorun
