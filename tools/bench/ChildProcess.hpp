#pragma once

#include <cstdio>
#include <optional>
#include <string>
#include <vector>

#include <sys/types.h>

namespace velorun {

/// A run of one of the programs beside this one, which is ended with this object at the latest.
class ChildProcess {
public:
    /// `stream` is the one of its outputs that `ReadLine` reads.
    ChildProcess(const std::string& program, std::vector<std::string> arguments, int stream);
    ChildProcess(const ChildProcess&) = delete;
    ChildProcess& operator=(const ChildProcess&) = delete;
    ~ChildProcess();

    /// Nothing once the program has ended.
    std::optional<std::string> ReadLine();
    /// Reads up to a line that contains `text`. Throws when there is none.
    void Await(std::string_view text);
    /// Waits for the end, and gives the most memory that it held, in megabytes. Throws when it failed.
    double Finish();

    /// Lets it run for so long, and throws away what it writes meanwhile.
    void Ignore(double seconds);
    /// The processor time that all its threads have taken so far.
    double CpuSeconds() const;

private:
    std::string _name;
    pid_t _id = 0;
    std::FILE* _output = nullptr;
};

}  // namespace velorun
