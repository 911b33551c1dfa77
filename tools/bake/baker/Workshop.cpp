/*
 * Makes a temporary folder, runs programs in child processes with their output going to a log in
 * that folder, and deletes the folder at the end. A run waits for its child before it reads the
 * log, so the text is complete.
 */
#include "baker/Workshop.h"

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>

namespace bake {

Workshop::Workshop() {
    std::string name = fs::temp_directory_path() / "bake-XXXXXX";
    // mkdtemp writes the real name over the Xs in place, so the string is the folder's path only
    // after this call.
    if (!mkdtemp(name.data())) throw Error("cannot make the folder " + name);
    folder_ = name;
}

Workshop::~Workshop() {
    std::error_code ignored;
    fs::remove_all(folder_, ignored);
}

std::string Workshop::run(Words command) const {
    // Each run truncates this same file, so runs on one Workshop must not overlap.
    const std::string log = file("log");
    std::vector<char*> arguments;
    for (auto& word : command) arguments.push_back(word.data());
    arguments.push_back(nullptr);

    posix_spawn_file_actions_t streams;
    posix_spawn_file_actions_init(&streams);
    posix_spawn_file_actions_addopen(&streams, STDIN_FILENO, "/dev/null", O_RDONLY, 0);
    posix_spawn_file_actions_addopen(&streams, STDOUT_FILENO, log.c_str(), O_WRONLY | O_CREAT | O_TRUNC,
                                     S_IRUSR | S_IWUSR);
    // This must follow the opening of the log, since the actions run in order. Both streams then
    // share one file offset and do not overwrite each other.
    posix_spawn_file_actions_adddup2(&streams, STDOUT_FILENO, STDERR_FILENO);
    pid_t child = 0;
    const int failure = posix_spawnp(&child, arguments[0], &streams, nullptr, arguments.data(), environ);
    posix_spawn_file_actions_destroy(&streams);
    if (failure) throw Error("cannot run " + command[0] + ": " + std::generic_category().message(failure));

    int status = 0;
    const bool succeeded =
        waitpid(child, &status, 0) == child && WIFEXITED(status) && WEXITSTATUS(status) == 0;
    std::string output = trim(readFile(log));
    if (!succeeded) throw Error(command[0] + " failed: " + output);
    return output;
}

}  // namespace bake
