#include "engine/host/DesktopOpener.h"

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <thread>

#include "engine/base/Log.h"

extern char** environ;

namespace engine {

void OpenOnDesktop(const std::string& url, const Application::OpeningState& state) {
    // The address is one argument of the opener, never read by a shell.
    std::string program = "xdg-open";
    std::string argument = url;
    char* arguments[] = {program.data(), argument.data(), nullptr};
    // What the opener says of its attempts is not the game's to show.
    posix_spawn_file_actions_t quiet;
    posix_spawn_file_actions_init(&quiet);
    posix_spawn_file_actions_addopen(&quiet, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_adddup2(&quiet, STDOUT_FILENO, STDERR_FILENO);
    pid_t child = 0;
    const int spawned = posix_spawnp(&child, program.c_str(), &quiet, nullptr, arguments, environ);
    posix_spawn_file_actions_destroy(&quiet);
    if (spawned != 0) {
        Log::Warning("Could not open {}: there is no {}", url, program);
        state->store(Application::Opening::Failed);
        return;
    }
    std::thread([child, url, state] {
        int status = 0;
        const bool opened = waitpid(child, &status, 0) == child && WIFEXITED(status) && WEXITSTATUS(status) == 0;
        if (!opened) Log::Warning("Nothing on this machine opened {}", url);
        state->store(opened ? Application::Opening::Opened : Application::Opening::Failed);
    }).detach();
}

}  // namespace engine
