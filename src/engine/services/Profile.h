#pragma once

#include <functional>
#include <string>

/// The player's profile with its achievements, kept beside the saves. Answers come at the start of the next frame.
namespace engine::Profile {

inline constexpr double kComplete = 100;

void SignIn(std::function<void(bool succeeded)> answer = {});
void SignOut();
bool IsSignedIn();
/// Signed in, and the cloud folder of the settings is set and exists.
bool IsOnline();

/// Progress is a percentage and never goes down. Fails when signed out, for an empty id, or when it cannot be stored.
void ReportProgress(const std::string& achievement, double percent, std::function<void(bool succeeded)> answer = {});
double Progress(const std::string& achievement);

}  // namespace engine::Profile
