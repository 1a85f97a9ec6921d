/*
 * Simulates particles on the CPU and draws them as flat quads that face the view. Update calls
 * Advance, which moves the particles, removes the dead and then has EmitOver add new ones through
 * Emit; Start uses the same step to prewarm. AddTo only reads the particles, sorts their quads
 * into screen cells and passes the batches on. Positions are in the world's space or the object's,
 * by worldSpace, and Emit, Advance and AddTo must agree on which.
 */
#include "engine/render/ParticleSystem.h"

#include <map>

#include "engine/base/Time.h"
#include "engine/render/frame/ViewBuilder.h"
#include "engine/scene/SceneObject.h"

namespace engine {
namespace {

constexpr float kPrewarmStep = 0.1f;
constexpr float kShortestTime = 0.001f;

/// In radians a second, on each axis; they differ so that the drift never repeats.
const Vec3 kSwayRates{1.3f, 0.7f, 0.9f};

/// The view is cut into cells, and the particles in each are drawn together, so that a few fireflies about a scene
/// redraw the pixels around each of them, not the whole box that holds them all. Many particles, which fill much of
/// their box anyway, share a few large cells and so a few draws. Only where the order in which they are laid over
/// each other does not matter, as with light that adds up: others stay in one batch, in the order of their birth.
constexpr int kFineCells = 16;
constexpr int kCoarseCells = 4;
constexpr std::size_t kFewParticles = 32;

int CellOf(Vec2 onScreen, int across) {
    // Screen coordinates run from -1 to 1: with 4 cells across, x = 0.25 gives 2.5 and so column
    // 2. The clamp puts points off the screen into the cells at its edge.
    const IVec2 cell = glm::clamp(IVec2(glm::floor((onScreen + 1.0f) / 2.0f * float(across))), 0, across - 1);
    return cell.y * across + cell.x;
}

void AddQuad(FlatBatch& batch, Vec3 middle, Vec3 right, Vec3 up, Vec4 color, float shape) {
    const auto first = static_cast<std::uint32_t>(batch.vertices.size());
    for (const Vec2& corner : {Vec2(-1, -1), Vec2(-1, 1), Vec2(1, 1), Vec2(1, -1)}) {
        batch.vertices.push_back({middle + right * corner.x + up * corner.y, corner, color, {shape, 0, 0, 0}});
    }
    batch.indices.insert(batch.indices.end(), {first, first + 1, first + 2, first, first + 2, first + 3});
}

}  // namespace

REGISTER_COMPONENT(ParticleSystem);

void ParticleSystem::Describe(Type<ParticleSystem>& type) {
    using Self = ParticleSystem;
    type.Base<Drawable>()
        .Field("playOnEnable", &Self::playOnEnable)
        .Field("loop", &Self::loop)
        .Field("prewarm", &Self::prewarm)
        .Field("duration", &Self::duration)
        .Field("emissionRate", &Self::emissionRate)
        .Field("burst", &Self::burst)
        .Field("maxParticles", &Self::maxParticles)
        .Field("unscaledTime", &Self::unscaledTime)
        .Field("area", &Self::area)
        .Field("direction", &Self::direction)
        .Field("spread", &Self::spread)
        .Field("speed", &Self::speed)
        .Field("lifetime", &Self::lifetime)
        .Field("gravity", &Self::gravity)
        .Field("drag", &Self::drag)
        .Field("sway", &Self::sway)
        .Field("worldSpace", &Self::worldSpace)
        .Field("collides", &Self::collides)
        .Field("floor", &Self::floor)
        .Field("shape", &Self::shape)
        .Field("size", &Self::size)
        .Field("growth", &Self::growth)
        .Field("spin", &Self::spin)
        .Field("stretch", &Self::stretch)
        .Field("colors", &Self::colors)
        .Field("fadeIn", &Self::fadeIn)
        .Field("fadeOut", &Self::fadeOut)
        .Method("Play", &Self::Play)
        .Method("Pause", &Self::Pause)
        .Method("Stop", &Self::Stop)
        .Method("Clear", &Self::Clear)
        .Method("Emit", &Self::Emit);
}

void ParticleSystem::ForEachSystem(void (*act)(ParticleSystem&)) {
    for (const auto system : Object().GetAllInChildren<ParticleSystem>(Inactive::Include)) act(*system);
}

void ParticleSystem::Play() {
    ForEachSystem([](ParticleSystem& system) { system.Start(); });
}

void ParticleSystem::Pause() {
    ForEachSystem([](ParticleSystem& system) { system.paused_ = true; });
}

void ParticleSystem::Stop() {
    // Living particles stay and age out; paused_ is cleared so that they can.
    ForEachSystem([](ParticleSystem& system) { system.emitting_ = system.paused_ = false; });
}

void ParticleSystem::Clear() {
    ForEachSystem([](ParticleSystem& system) { system.particles_.clear(); });
}

void ParticleSystem::OnEnable() {
    Drawable::OnEnable();
    if (playOnEnable) Start();
}

void ParticleSystem::OnDisable() {
    Drawable::OnDisable();
    emitting_ = paused_ = false;
    particles_.clear();
}

void ParticleSystem::Start() {
    paused_ = false;
    // A system that is already emitting only resumes, with no second burst.
    if (std::exchange(emitting_, true)) return;
    roundTime_ = 0;
    Emit(burst);
    if (!prewarm || !loop) return;
    // Runs through the longest lifetime, so that the system starts about as full as it would be
    // later: 1.25 s makes 13 steps. The result of Advance is dropped, so collided is not raised.
    for (int steps = CeilToInt(lifetime.y / kPrewarmStep); steps > 0; --steps) Advance(kPrewarmStep);
}

void ParticleSystem::Update() {
    // Raised at most once per call and after the loop over the particles, so a handler that emits
    // or clears does not disturb that loop.
    if (!paused_ && Advance(unscaledTime ? Time::UnscaledDelta() : Time::Delta())) collided.Raise();
}

bool ParticleSystem::Advance(float seconds) {
    // The conjugate of a unit rotation is its inverse; it turns the world's down into the object's
    // axes.
    const Vec3 down = worldSpace ? -kUp : glm::conjugate(Object().Rotation()) * -kUp;
    // An exponential slows by the same amount over a second, however many frames divide it.
    const float slowing = std::exp(-drag * seconds);
    bool anyLanded = false;
    for (Particle& particle : particles_) {
        particle.age += seconds;
        particle.velocity = (particle.velocity + down * (gravity * seconds)) * slowing;
        particle.position += particle.velocity * seconds;
        if (collides && particle.position.y < floor) {
            particle.age = particle.lifetime;
            anyLanded = true;
        }
    }
    // Done before emission, so that the freed places count toward maxParticles. The rest stay in
    // order of birth, which a single batch draws by.
    std::erase_if(particles_, [](const Particle& particle) { return particle.age >= particle.lifetime; });
    if (emitting_) EmitOver(seconds);
    return anyLanded;
}

void ParticleSystem::EmitOver(float seconds) {
    owed_ += std::max(emissionRate, 0.0f) * seconds;
    const int due = FloorToInt(owed_);
    // The fraction is carried over: at 10 a second, a step of 0.25 s owes 2.5, emits 2 and keeps
    // 0.5, so the next one emits 3.
    owed_ -= static_cast<float>(due);
    Emit(due);

    roundTime_ += seconds;
    if (roundTime_ < duration) return;
    roundTime_ = 0;
    emitting_ = loop;
    if (loop) Emit(burst);
}

void ParticleSystem::Emit(int count) {
    // Births beyond maxParticles are dropped, not owed; a count of zero or less does nothing.
    for (count = std::min(count, maxParticles - ParticleCount()); count > 0; --count) {
        Particle particle{};
        particle.position = area * Vec3{Between(-0.5f, 0.5f), Between(-0.5f, 0.5f), Between(-0.5f, 0.5f)};
        particle.velocity = RandomDirection();
        particle.velocity *= Between(speed.x, speed.y);
        // World particles are placed once, at birth, and so stay behind when the object moves.
        if (worldSpace) {
            particle.position = Object().TransformPoint(particle.position);
            particle.velocity = TransformVector(Object().LocalToWorld(), particle.velocity);
        }
        particle.color = colors.empty() ? Color::White() : colors[dice_() % colors.size()];
        // Must stay above zero, since AddTo divides by it.
        particle.lifetime = std::max(Between(lifetime.x, lifetime.y), kShortestTime);
        particle.size = Between(size.x, size.y);
        particle.spin = Between(spin.x, spin.y) * kDegToRad;
        particle.phase = Between(0, 20 * kPi);
        particles_.push_back(particle);
    }
}

float ParticleSystem::Between(float low, float high) {
    return Lerp(low, high, std::generate_canonical<float, 24>(dice_));
}

Vec3 ParticleSystem::RandomDirection() {
    // An even choice of height, rather than of angle, spreads directions evenly over the cap of
    // the sphere. A spread of 0 gives the direction itself, 90 a half sphere and 180 all of it.
    const float along = Between(std::cos(spread * kDegToRad), 1);
    const float across = std::sqrt(std::max(1 - along * along, 0.0f));
    const float around = Between(0, 2 * kPi);
    return FromToRotation(kUp, direction) * Vec3(across * std::cos(around), along, across * std::sin(around));
}

std::shared_ptr<Material> ParticleSystem::DefaultMaterial() const {
    return Material::Load("particle");
}

void ParticleSystem::AddTo(ViewBuilder& view) const {
    const Mat4 toWorld = worldSpace ? Mat4(1) : Object().LocalToWorld();
    const float scale = std::abs(Object().WorldScale().x);
    const bool inAnyOrder = SharedMaterial()->blend == Material::Blend::Additive;
    const int across = !inAnyOrder ? 1 : particles_.size() <= kFewParticles ? kFineCells : kCoarseCells;
    std::map<int, FlatBatch> cells;
    for (const Particle& particle : particles_) {
        const float life = particle.age / particle.lifetime;
        // Subtracting the sway at age 0 makes a particle start exactly where it was emitted. The
        // drift is added only for drawing, so it does not affect the floor test.
        const Vec3 drift =
            glm::sin((particle.phase + particle.age) * kSwayRates) - glm::sin(particle.phase * kSwayRates);
        const Vec3 middle = TransformPoint(toWorld, particle.position + drift * sway);
        // With size 2, growth 3 and scale 1, the radius grows from 1 at birth to 2 at half its
        // life.
        const float radius = particle.size * scale * Lerp(1.0f, growth, life) / 2;

        const Vec3 path = TransformVector(toWorld, particle.velocity) * (stretch / 2);
        const Vec2 seenPath(glm::dot(path, view.Right()), glm::dot(path, view.Up()));
        const float angle = particle.spin == 0 ? 0 : particle.phase + particle.spin * particle.age;
        // A streak points along its path as seen, and spin counts only when that path is zero:
        // without stretch, at a standstill, or in flight straight along the view.
        const Vec2 heading = seenPath == Vec2(0) ? Vec2(std::sin(angle), std::cos(angle)) : glm::normalize(seenPath);
        const Vec3 up = (view.Right() * heading.x + view.Up() * heading.y) * (radius + glm::length(seenPath));
        const Vec3 right = (view.Right() * heading.y - view.Up() * heading.x) * radius;

        Vec4 color = particle.color.AsVec4() * Tint();
        // At life 0.1 a fadeIn of 0.2 halves the alpha. A fade of 0 skips its division, because
        // life is at least 0 and below 1.
        color.a *= (life < fadeIn ? life / fadeIn : 1) * (1 - life < fadeOut ? (1 - life) / fadeOut : 1);
        auto [cell, isNew] = cells.try_emplace(CellOf(view.OnScreen(middle), across));
        if (isNew) cell->second.material = SharedMaterial();
        AddQuad(cell->second, middle, right, up, color, static_cast<float>(shape));
    }
    std::vector<FlatBatch> batches;
    batches.reserve(cells.size());
    for (auto& [cell, batch] : cells) batches.push_back(std::move(batch));
    view.AddFlat(std::move(batches), sortingOrder);
}

}  // namespace engine
