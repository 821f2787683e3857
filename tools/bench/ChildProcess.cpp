/*
 * Starts a program that lies beside this one, with one of its outputs turned into a pipe, and
 * follows it through that pipe and its process id. ReadLine and Await take text through stdio's
 * buffer, while Ignore reads the descriptor itself, so lines already buffered stay there for a
 * later ReadLine. Finish reaps the child and clears the id, which tells the destructor that there
 * is nothing left to kill. CpuSeconds needs that id, so it has to be called before Finish.
 */
#include "bench/ChildProcess.hpp"

#include <array>
#include <chrono>
#include <csignal>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <utility>

#include <fcntl.h>
#include <fmt/format.h>
#include <poll.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

namespace velorun {

ChildProcess::ChildProcess(const std::string& program, std::vector<std::string> arguments, int stream)
    : _name(fmt::format("{} {}", program, fmt::join(arguments, " "))) {
    std::string path = std::filesystem::read_symlink("/proc/self/exe").replace_filename(program);
    // These pointers lead into `path` and `arguments`, so both must stay unchanged until the spawn
    // is done.
    std::vector<char*> words{path.data()};
    for (std::string& argument : arguments) words.push_back(argument.data());
    words.push_back(nullptr);

    int ends[2];
    // Close-on-exec keeps both ends out of every child; only the copy that dup2 makes as `stream`
    // survives. Otherwise a child started later could hold the write end open, and this pipe would
    // not reach its end.
    if (pipe2(ends, O_CLOEXEC) != 0) throw std::runtime_error("cannot make a pipe");
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, ends[1], stream);
    const int error = posix_spawn(&_id, path.c_str(), &actions, nullptr, words.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    // While this process held a write end too, ReadLine would wait for ever instead of seeing the
    // end.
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
    // A line keeps its newline, and one of more than 1023 characters comes in pieces.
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
    // The id is cleared as the child is reaped, since the system may then give the same number to
    // another process.
    wait4(std::exchange(_id, 0), &status, 0, &usage);
    if (status != 0) throw std::runtime_error(_name + " failed");
    return double(usage.ru_maxrss) / 1024;
}

void ChildProcess::Ignore(double seconds) {
    const auto end = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
    for (auto now = std::chrono::steady_clock::now(); now < end; now = std::chrono::steady_clock::now()) {
        pollfd output{.fd = fileno(_output), .events = POLLIN};
        const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(end - now).count();
        // Reading goes on so that a full pipe doesn't block the child. The count of milliseconds
        // is cut down, so one is added: with 0.4 ms left, poll waits 1 ms instead of spinning on
        // 0.
        std::array<char, 4096> text{};
        if (poll(&output, 1, int(left) + 1) > 0 && read(output.fd, text.data(), text.size()) <= 0) return;
    }
}

double ChildProcess::CpuSeconds() const {
    std::ifstream stat(fmt::format("/proc/{}/stat", _id));
    std::string line;
    std::getline(stat, line);
    // The name in brackets may hold spaces; user and system time are the 12th and 13th fields after it.
    std::istringstream fields(line.substr(line.rfind(')') + 2));
    std::string field;
    for (int i = 0; i < 11; ++i) fields >> field;
    double user = 0, system = 0;
    fields >> user >> system;
    // Both times are in clock ticks: at 100 a second, 250 user and 50 system ticks make 3 seconds.
    return (user + system) / double(sysconf(_SC_CLK_TCK));
}

}  // namespace velorun
