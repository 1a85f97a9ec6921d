#pragma once

#include <random>
#include <vector>

#include "engine/render/Drawable.h"

namespace engine {

/// Sparks, snow, smoke and glints: small unlit shapes that face the camera. A pair of numbers is a random range.
class ParticleSystem : public Drawable {
public:
    enum class Shape { Soft, Dot, Square, Star, Ring, Leaf };

    static void Describe(Type<ParticleSystem>& type);

    /// These act on the systems below this one too. Play goes on after a pause, and does nothing while playing.
    void Play();
    void Pause();
    /// Stops emitting; the particles in the air live on.
    void Stop();
    void Clear();
    void Emit(int count);

    bool IsPlaying() const { return emitting_ && !paused_; }
    int ParticleCount() const { return static_cast<int>(particles_.size()); }

    void OnEnable() override;
    void OnDisable() override;
    void Update() override;
    void AddTo(ViewBuilder& view) const override;

    /// Raised in each frame in which a particle lands on the floor.
    Event<> collided;

    bool playOnEnable = true;
    bool loop = true;
    bool prewarm = false;  ///< Starts as if it had been running for a while.
    float duration = 1;    ///< Of one round of emission.
    float emissionRate = 10;
    int burst = 0;  ///< Emitted at the start of each round.
    int maxParticles = 500;
    bool unscaledTime = false;

    Vec3 area{0};  ///< The box in which they are born.
    Vec3 direction{0, 1, 0};
    float spread = 0;  ///< Degrees around `direction`; 180 is every way.
    Vec2 speed{1};
    Vec2 lifetime{1};
    float gravity = 0;
    float drag = 0;
    float sway = 0;  ///< How far they drift to and fro.
    /// Otherwise they move with the object, as they should on a tile that turns.
    bool worldSpace = false;
    bool collides = false;
    float floor = 0;  ///< Where they land and vanish, as a height in the space they move in.

    Shape shape = Shape::Soft;
    Vec2 size{0.1f};
    float growth = 1;   ///< The size at the end of a life, as a multiple of the first.
    Vec2 spin{0};       ///< Degrees a second.
    float stretch = 0;  ///< Seconds of its path over which each is drawn out.
    /// Each takes one of these at random.
    std::vector<Color> colors{Color::White()};
    /// Shares of a life.
    float fadeIn = 0.1f;
    float fadeOut = 0.4f;

protected:
    std::shared_ptr<Material> DefaultMaterial() const override;

private:
    struct Particle {
        Vec3 position;
        Vec3 velocity;
        Color color;
        float age;
        float lifetime;
        float size;
        float spin;
        float phase;
    };

    void Start();
    /// Returns whether a particle landed.
    bool Advance(float seconds);
    void EmitOver(float seconds);
    void ForEachSystem(void (*act)(ParticleSystem&));
    float Between(float low, float high);
    Vec3 RandomDirection();

    bool emitting_ = false;
    bool paused_ = false;
    std::vector<Particle> particles_;
    float roundTime_ = 0;
    float owed_ = 0;
    /// Its own, so that decoration never changes the game's chances.
    std::minstd_rand dice_{static_cast<std::uint32_t>(Id() * 2654435761u)};
};

}  // namespace engine
