#pragma once
// Runs a program as a process of its own and keeps what it says: the exit status, and stdout and
// stderr whole and line by line. It needs neither test framework. The child reads from
// /dev/null, so a program that asks for input ends in place of waiting; a program that hangs is
// stopped by the test's own time limit.
#include <algorithm>
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <poll.h>
#include <spawn.h>
#include <string>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

struct Uitkomst {
    // The exit status; -1 when the program ended by a signal or did not start.
    int code = -1;
    std::string uit, fout; // stdout and stderr as they came
    std::vector<std::string> uitRegels, foutRegels;
};

struct Omgeving {
    // "NAAM=waarde" sets a variable, "NAAM" alone removes it.
    std::vector<std::string> zet = {};
    // Starts from no variables at all (as env -i) in place of this process's.
    bool leeg = false;
    // The child's current folder; empty: this process's.
    std::string map = {};
};

// The lines of a text: a line end closes a line, and a last line without one counts too.
inline std::vector<std::string> RegelsVanTekst(const std::string& tekst) {
    std::vector<std::string> regels;
    std::size_t begin = 0;
    for (std::size_t eind; (eind = tekst.find('\n', begin)) != std::string::npos; begin = eind + 1)
        regels.push_back(tekst.substr(begin, eind - begin));
    if (begin < tekst.size()) regels.push_back(tekst.substr(begin));
    return regels;
}

// argv[0] is looked up in PATH when it holds no '/'.
inline Uitkomst Voer(const std::vector<std::string>& argv, const Omgeving& omgeving = {}) {
    Uitkomst u;
    std::vector<std::string> variabelen;
    if (!omgeving.leeg)
        for (char** v = environ; *v; ++v)
            variabelen.emplace_back(*v);
    for (const std::string& z : omgeving.zet) {
        const std::string naam = z.substr(0, z.find('=')) + '=';
        std::erase_if(variabelen, [&](const std::string& v) { return v.starts_with(naam); });
        if (z.find('=') != std::string::npos) variabelen.push_back(z);
    }
    std::vector<char*> args, env;
    for (const std::string& a : argv)
        args.push_back(const_cast<char*>(a.c_str()));
    for (const std::string& v : variabelen)
        env.push_back(const_cast<char*>(v.c_str()));
    args.push_back(nullptr);
    env.push_back(nullptr);

    int uitPijp[2], foutPijp[2];
    if (argv.empty() || ::pipe2(uitPijp, O_CLOEXEC) != 0) return u;
    if (::pipe2(foutPijp, O_CLOEXEC) != 0) {
        ::close(uitPijp[0]);
        ::close(uitPijp[1]);
        return u;
    }
    posix_spawn_file_actions_t acties;
    posix_spawn_file_actions_init(&acties);
    posix_spawn_file_actions_addopen(&acties, 0, "/dev/null", O_RDONLY, 0);
    posix_spawn_file_actions_adddup2(&acties, uitPijp[1], 1);
    posix_spawn_file_actions_adddup2(&acties, foutPijp[1], 2);
    if (!omgeving.map.empty()) posix_spawn_file_actions_addchdir_np(&acties, omgeving.map.c_str());
    pid_t kind = -1;
    const int gestart = ::posix_spawnp(&kind, args[0], &acties, nullptr, args.data(), env.data());
    posix_spawn_file_actions_destroy(&acties);
    ::close(uitPijp[1]);
    ::close(foutPijp[1]);

    if (gestart == 0) {
        // Both pipes read side by side: a child that fills one while the test waits on the
        // other would never end.
        pollfd open[2] = {{uitPijp[0], POLLIN, 0}, {foutPijp[0], POLLIN, 0}};
        std::string* naar[2] = {&u.uit, &u.fout};
        while (open[0].fd >= 0 || open[1].fd >= 0) {
            if (::poll(open, 2, -1) < 0) {
                if (errno == EINTR) continue;
                break;
            }
            for (int i = 0; i < 2; ++i) {
                if (open[i].fd < 0 || !open[i].revents) continue;
                char buf[4096];
                const ssize_t n = ::read(open[i].fd, buf, sizeof buf);
                if (n > 0)
                    naar[i]->append(buf, std::size_t(n));
                else if (n == 0 || errno != EINTR)
                    open[i].fd = -1;
            }
        }
        int status = 0;
        while (::waitpid(kind, &status, 0) < 0 && errno == EINTR) {
        }
        if (WIFEXITED(status)) u.code = WEXITSTATUS(status);
    } else {
        u.fout = argv[0] + ": " + std::strerror(gestart) + "\n";
    }
    ::close(uitPijp[0]);
    ::close(foutPijp[0]);
    u.uitRegels = RegelsVanTekst(u.uit);
    u.foutRegels = RegelsVanTekst(u.fout);
    return u;
}

// A command line as the shell reads it: quotes, redirections, "cd MAP && ...".
inline Uitkomst VoerRegel(const std::string& regel, const Omgeving& omgeving = {}) {
    return Voer({"/bin/sh", "-c", regel}, omgeving);
}
