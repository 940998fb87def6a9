// One run of a shell command as a child process, timed by what the child itself used:
// its user and system CPU seconds (with those of the processes it waited for), taken
// from wait4, so that a loaded machine stretches only the wall time beside them.
#pragma once
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <string>

struct Kind_Zeit {
    double cpu = -1, wand = -1; // seconds; negative when the run failed
};

inline Kind_Zeit kind_lauf(const std::string& befehl)
{
    Kind_Zeit z;
    const auto t0 = std::chrono::steady_clock::now();
    const pid_t pid = ::fork();
    if (pid < 0) return z;
    if (pid == 0) {
        ::execl("/bin/sh", "sh", "-c", befehl.c_str(), static_cast<char*>(nullptr));
        ::_exit(127);
    }
    int status = 0;
    rusage r{};
    if (::wait4(pid, &status, 0, &r) != pid || !WIFEXITED(status) || WEXITSTATUS(status) != 0) return z;
    z.wand = std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count();
    auto sek = [](const timeval& t) { return static_cast<double>(t.tv_sec) + t.tv_usec / 1e6; };
    z.cpu = sek(r.ru_utime) + sek(r.ru_stime);
    return z;
}
