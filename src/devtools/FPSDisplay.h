#pragma once

#include "foundation/Prelude.h"

namespace engine {
class Text;
}  // namespace engine

namespace game {

/// A frame-rate meter with running statistics. It removes its object when it is created, so that no player sees it.
class FPSDisplay : public Component {
public:
    /// So many readings are averaged into one long-term entry.
    static constexpr size_t SHORTLISTLENGTH = 10;

    static void Describe(Type<FPSDisplay>& type);

    void OnCreate() override { Object().Destroy(); }
    void Update() override;

    void UpdateFPS(float frameTime);
    void UpdateText();

    int GetCurrentFPS() const { return RoundToInt(fps); }
    int GetMinFPS() const { return RoundToInt(minFPS); }
    int GetMaxFPS() const { return RoundToInt(maxFPS); }
    /// 0 until there is a long-term entry.
    int GetAverageFPS() const;

    /// Readings per second.
    float updateRate = 2;
    Ref<Text> displayText;

private:
    int frameCount = 0;
    float dtAccumulator = 0;
    float fps = 0;
    float minFPS = 9999999;
    float maxFPS = 0;
    std::vector<float> shortListFPS;
    std::vector<float> longListFPS;
};

}  // namespace game
