#pragma once

#include "foundation/Prelude.h"
#include "foundation/pools/CachedList.h"

namespace engine {
class Button;
class RawImage;
class RenderTexture;
}  // namespace engine

namespace game {

class CircleLayout;
class Fader;
class ModuleZoom;
class MultipleGraphicsFader;
class WorldScaler;

/// Keeps the close-ups found on the current tile and, in portrait, offers them again as a ring of thumbnails.
class ZoomDiscoveryManager : public Component, public SceneSingleton<ZoomDiscoveryManager> {
public:
    /// One close-up that was found. The side and the thumbnail are set in portrait only.
    struct ZoomBubbleInfo {
        Ref<ModuleZoom> zoomModule;
        int orientation = 0;
        std::shared_ptr<RenderTexture> renderTexture;
    };
    using Hotspot = std::shared_ptr<ZoomBubbleInfo>;

    static void Describe(Type<ZoomDiscoveryManager>& type);
    static int TileOfZoomId(int zoomId);

    ZoomDiscoveryManager();
    void OnStart() override;

    bool IsOpen() const { return visible; }
    bool HasAnyZooms() const { return !itemsWithZooms.empty(); }
    void SetVisible(bool isVisible, bool instant);
    void ToggleVisible(bool instant) { SetVisible(!visible, instant); }
    void Close() { SetVisible(false, false); }
    float Opacity() const { return opacity; }
    void SetOpacity(float value);

    void LoadZoomHotspotsForTile(int tileId);
    void AddHotspot(Ref<ModuleZoom> module);
    void RemoveHotspot(Ref<ModuleZoom> module);
    bool HasHotspot(Ref<ModuleZoom> module) const { return Find(module) != nullptr; }
    std::shared_ptr<RenderTexture> GetHotspotTexture(Ref<ModuleZoom> module) const;
    void ClickZoom(Hotspot hotspot);

    float timeToFadeIn = 0.5f;
    float timeToFadeOut = 0.2f;
    /// Per step of the turn that follows a thumbnail's tap.
    float clickTimeToFadeOut = 0.5f;
    Ref<Fader> background;
    /// These three are parallel, with one entry per slot.
    std::vector<Ref<RawImage>> imagesToFill;
    std::vector<Ref<MultipleGraphicsFader>> Faders;
    std::vector<Ref<Button>> buttons;
    Ref<CircleLayout> circleLayout;
    Ref<WorldScaler> worldScaler;

private:
    Hotspot Find(Ref<ModuleZoom> module) const;
    void CaptureZoom(const ZoomBubbleInfo& hotspot);
    void FillSlots();
    void FadeTo(float target, float time);

    float opacity = 0;
    bool visible = false;
    float defaultBGopacity = 0;
    float defaultCircleRadius = 0;
    /// In the order of the ring's slots.
    std::vector<Hotspot> itemsWithZooms;
    CachedList<Hotspot> pool;
};

}  // namespace game
