#include "bench/ChildProcess.hpp"

#include <csignal>
#include <filesystem>
#include <utility>

#include <fcntl.h>
#include <fmt/format.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

namespace velorun {

ChildProcess::ChildProcess(const std::string& program, std::vector<std::string> arguments, int stream)
    : _name(fmt::format("{} {}", program, fmt::join(arguments, " "))) {
    std::string path = std::filesystem::read_symlink("/proc/self/exe").replace_filename(program);
    std::vector<char*> words{path.data()};
    for (std::string& argument : arguments) words.push_back(argument.data());
    words.push_back(nullptr);

    int ends[2];
    if (pipe2(ends, O_CLOEXEC) != 0) throw std::runtime_error("cannot make a pipe");
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, ends[1], stream);
    const int error = posix_spawn(&_id, path.c_str(), &actions, nullptr, words.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    close(ends[1]);
    if (error != 0) {
        close(ends[0]);
        throw std::runtime_error("cannot start " + path);
    }
    _output = fdopen(ends[0], "r");
}

ChildProcess::~ChildProcess() {
    if (_id != 0) {
        kill(_id, SIGKILL);
        waitpid(_id, nullptr, 0);
    }
    std::fclose(_output);
}

std::optional<std::string> ChildProcess::ReadLine() {
    std::array<char, 1024> line{};
    if (!std::fgets(line.data(), line.size(), _output)) return std::nullopt;
    return line.data();
}

void ChildProcess::Await(std::string_view text) {
    std::string last;
    while (const auto line = ReadLine()) {
        if (line->find(text) != std::string::npos) return;
        last = *line;
    }
    throw std::runtime_error(fmt::format("{} ended early: {}", _name, last));
}

double ChildProcess::Finish() {
    int status = 0;
    rusage usage{};
    wait4(std::exchange(_id, 0), &status, 0, &usage);
    if (status != 0) throw std::runtime_error(_name + " failed");
    return double(usage.ru_maxrss) / 1024;
}

}  // namespace velorun
