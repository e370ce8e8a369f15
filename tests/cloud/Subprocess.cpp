/*
 * Runs a program as a child, with pipes on its input and output and its errors appended to a file.
 * ReadLine keeps bytes beyond the current line in `buffer` for the next call. Kill and Wait both
 * reap the child and set `ended`, after which the pid is not used again; the destructor kills a
 * child that has not been reaped.
 */
#include "Subprocess.h"

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <stdexcept>
#include <thread>

Subprocess::Subprocess(const std::vector<std::string>& argv, const std::filesystem::path& stderrFile,
                       const std::vector<std::string>& env) {
    int toChild[2], fromChild[2];
    if (pipe(toChild) != 0 || pipe(fromChild) != 0) throw std::runtime_error("pipe");
    const int err = open(stderrFile.c_str(), O_WRONLY | O_CREAT | O_APPEND, 0644);
    pid = fork();
    if (pid == 0) {
        dup2(toChild[0], 0);
        dup2(fromChild[1], 1);
        if (err >= 0) dup2(err, 2);
        // If the child kept the write end of its own input, it would never see that input end.
        for (int fd : {toChild[0], toChild[1], fromChild[0], fromChild[1], err}) close(fd);
        for (const auto& e : env) putenv(const_cast<char*>(e.c_str()));
        std::vector<char*> args;
        for (const auto& a : argv) args.push_back(const_cast<char*>(a.c_str()));
        args.push_back(nullptr);
        // execv does not search PATH, so argv[0] must be a path. If it fails, _exit leaves without
        // running the exit handlers copied from the parent.
        execv(args[0], args.data());
        _exit(127);
    }
    // While the parent held the child's output end open, read could not report the end of output.
    close(toChild[0]);
    close(fromChild[1]);
    if (err >= 0) close(err);
    in = toChild[1];
    out = fromChild[0];
    signal(SIGPIPE, SIG_IGN);  // a child that died must fail the test, not end it
}

Subprocess::~Subprocess() {
    if (!ended) Kill(SIGKILL);
    close(in);
    close(out);
}

void Subprocess::WriteLine(const std::string& line) {
    const std::string text = line + "\n";
    [[maybe_unused]] const auto written = write(in, text.data(), text.size());
}

std::optional<std::string> Subprocess::ReadLine(std::chrono::milliseconds timeout) {
    const auto end = std::chrono::steady_clock::now() + timeout;
    for (;;) {
        // One read may bring several lines: "a\nb\n" gives "a" now and "b" on the next call,
        // without polling.
        if (const auto nl = buffer.find('\n'); nl != std::string::npos) {
            std::string line = buffer.substr(0, nl);
            buffer.erase(0, nl + 1);
            return line;
        }
        const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(end - std::chrono::steady_clock::now());
        if (left.count() <= 0) return std::nullopt;
        pollfd p{.fd = out, .events = POLLIN, .revents = 0};
        if (poll(&p, 1, static_cast<int>(left.count())) <= 0) continue;
        char chunk[4096];
        const ssize_t n = read(out, chunk, sizeof chunk);
        // At the end of output, an unfinished last line stays in the buffer and is not returned.
        if (n <= 0) return std::nullopt;
        buffer.append(chunk, static_cast<std::size_t>(n));
    }
}

int Subprocess::Kill(int signal) {
    if (ended) return status;
    kill(pid, signal);
    waitpid(pid, &status, 0);
    ended = true;
    return status;
}

int Subprocess::Wait(std::chrono::milliseconds timeout) {
    const auto end = std::chrono::steady_clock::now() + timeout;
    while (!ended && std::chrono::steady_clock::now() < end) {
        if (waitpid(pid, &status, WNOHANG) == pid)
            ended = true;
        else
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    // A child ended by a signal gives -1 too, just like a timeout.
    return ended && WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}
