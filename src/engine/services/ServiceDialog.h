#pragma once

#include "engine/scene/SceneObject.h"

namespace engine {

/// The root of a dialogue that a service lays over the game. Its buttons call `Choose`; the back key chooses nothing.
/// It outlives scene changes and runs while the game is paused.
class ServiceDialog : public Component {
public:
    static void Describe(Type<ServiceDialog>& type);

    /// Builds the asset; `chosen` hears the choice, empty for none, as the dialogue closes.
    static ServiceDialog& Open(const std::string& asset, const Yaml& arguments = {},
                               std::function<void(const std::string&)> chosen = {});

    /// Fills in the Text on the object of that name. Texts are set this way because a template would expand a '$'.
    void SetText(std::string_view objectName, const std::string& text);
    void Choose(const std::string& choice);
    bool IsOpen() const { return !closed_; }

    void Update() override;

private:
    std::function<void(const std::string&)> chosen_;
    bool closed_ = false;
};

/// The root of a notice that a service shows for a while, over the game but never in the way of a tap. It outlives
/// scene changes and runs while the game is paused.
class ServiceNotice : public Component {
public:
    static void Describe(Type<ServiceNotice>& type);

    /// Builds the asset; `ended` is called once it has gone.
    static ServiceNotice& Open(const std::string& asset, const Yaml& arguments, std::function<void()> ended);
    /// Shows the asset once no other queued notice is showing, so that notices sharing a corner take turns. It gets
    /// the argument `portrait`, and each text by the name of its object.
    static void Queue(const std::string& asset, std::vector<std::pair<std::string, std::string>> texts);
    /// Whether a queued notice is showing.
    static bool IsQueueShowing();

    void SetText(std::string_view objectName, const std::string& text);
    bool IsShowing() const { return !gone_; }

    void Update() override;

    /// Seconds on the screen, counted while the game is paused too.
    float lifetime = 4;

private:
    std::function<void()> ended_;
    float shown_ = 0;
    bool gone_ = false;
};

}  // namespace engine
