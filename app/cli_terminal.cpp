#include "cli_terminal.h"

#include <cerrno>
#include <csignal>
#include <termios.h>
#include <unistd.h>

namespace bandex {
namespace {

// A line longer than this is no password (at most 16 bytes); the rest of it
// is read and dropped.
constexpr std::size_t kTypedLineMax = 1024;

constexpr int kInterruptions[] = { SIGINT, SIGTERM, SIGHUP, SIGQUIT };

// The terminal's settings before echo was turned off, for the signal handler.
termios gSavedTerminal {};
struct sigaction gSavedActions[std::size(kInterruptions)] {};

extern "C" void RestoreTerminalAndStop(int signal) {
    ::tcsetattr(STDIN_FILENO, TCSAFLUSH, &gSavedTerminal);
    ::signal(signal, SIG_DFL);
    ::raise(signal);
}

// Echo off for as long as it lives; an interruption meanwhile restores the
// terminal before the program stops.
class EchoOff {
public:
    EchoOff() {
        if (::tcgetattr(STDIN_FILENO, &gSavedTerminal) != 0) return;
        handling_ = true;
        struct sigaction restore { };
        restore.sa_handler = RestoreTerminalAndStop;
        sigemptyset(&restore.sa_mask);
        for (std::size_t i = 0; i < std::size(kInterruptions); ++i)
            ::sigaction(kInterruptions[i], &restore, &gSavedActions[i]);
        termios quiet = gSavedTerminal;
        quiet.c_lflag &= ~static_cast<tcflag_t>(ECHO);
        quiet.c_lflag |= static_cast<tcflag_t>(ECHONL);
        active_ = ::tcsetattr(STDIN_FILENO, TCSAFLUSH, &quiet) == 0;
    }
    ~EchoOff() {
        if (active_) ::tcsetattr(STDIN_FILENO, TCSAFLUSH, &gSavedTerminal);
        if (!handling_) return;
        for (std::size_t i = 0; i < std::size(kInterruptions); ++i)
            ::sigaction(kInterruptions[i], &gSavedActions[i], nullptr);
    }
    EchoOff(const EchoOff&) = delete;
    EchoOff& operator=(const EchoOff&) = delete;

private:
    bool handling_ = false; // the interruptions are handled
    bool active_ = false; // echo is off
};

} // namespace

std::optional<std::string> AskPasswordOnTerminal(std::ostream& err) {
    if (!::isatty(STDIN_FILENO)) return std::nullopt;
    err << "Class password: " << std::flush;
    const EchoOff quiet;
    std::string line;
    bool ended = false;
    for (char c = 0; !ended;) {
        const ssize_t n = ::read(STDIN_FILENO, &c, 1);
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) return std::nullopt;
        ended = n == 0 || c == '\n';
        if (!ended && line.size() <= kTypedLineMax) line += c;
    }
    while (!line.empty() && line.back() == '\r') line.pop_back();
    return line;
}

} // namespace bandex
