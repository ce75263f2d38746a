/*
 * Runs a test body in a forked child and carries the text it returns back to the parent through a
 * pipe, reporting the signal instead when the child is killed; the second function leaves root
 * inside such a child.
 */
#include "ChildProcess.h"

#include <grp.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <cstring>

std::string RunInChild(const std::function<std::string()>& body)
{
    int pipeEnds[2];
    if (pipe(pipeEnds) != 0)
        return "no pipe";
    const pid_t pid = fork();
    if (pid < 0)
        return "no fork";
    if (pid == 0) {
        close(pipeEnds[0]);
        const std::string report = body();
        std::size_t done = 0;
        while (done < report.size()) {
            const ssize_t n = write(pipeEnds[1], report.data() + done, report.size() - done);
            if (n <= 0)
                break;
            done += static_cast<std::size_t>(n);
        }
        // No exit handlers: they belong to the test program.
        _exit(0);
    }
    // The parent closes its copy of the write end, or read would never see end of file.
    close(pipeEnds[1]);
    std::string report;
    char buffer[512];
    // The pipe is drained before waitpid, since a child blocked writing to a full pipe would never
    // exit.
    for (ssize_t n; (n = read(pipeEnds[0], buffer, sizeof buffer)) > 0;)
        report.append(buffer, static_cast<std::size_t>(n));
    close(pipeEnds[0]);
    int status = 0;
    waitpid(pid, &status, 0);
    if (WIFSIGNALED(status))
        return "killed by signal " + std::to_string(WTERMSIG(status)) + " (" + strsignal(WTERMSIG(status))
            + ")";
    return report;
}

bool GiveUpRootInChild()
{
    if (geteuid() != 0)
        return true;
    constexpr uid_t kNobody = 65534;
    // Groups are changed before the user ID, because a process that has left root can no longer
    // change them.
    return setgroups(0, nullptr) == 0 && setgid(kNobody) == 0 && setuid(kNobody) == 0 && geteuid() == kNobody;
}
