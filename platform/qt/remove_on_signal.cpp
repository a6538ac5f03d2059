/*
 * Unlinks the registered paths when a signal arrives, then passes the signal on to whatever
 * handled it before. OnSignal can interrupt Add and Drop at any point, so they meet in a fixed
 * array of slots with atomic states, and the handler takes no lock. The first Add whose path fits
 * installs the handlers; the index it returns is what Drop takes.
 */
#include "platform/qt/remove_on_signal.h"

#include <limits.h>
#include <signal.h>
#include <unistd.h>

#include <array>
#include <atomic>
#include <cstring>
#include <mutex>

namespace velmora {

namespace {

constexpr std::array<int, 3> kSignals = {SIGINT, SIGTERM, SIGHUP};

// A slot is free (0), being filled or emptied (1), or holds a name the handler removes (2).
struct Slot {
    std::atomic<int> state{0};
    char path[PATH_MAX];
};
// An atomic built on a lock could deadlock when the signal interrupts the thread holding it.
static_assert(std::atomic<int>::is_always_lock_free, "the handler reads the slots");

std::array<Slot, RemoveOnSignal::kSlots> slots;
std::array<struct sigaction, kSignals.size()> previous;
std::once_flag installed;

void OnSignal(int signal, siginfo_t* info, void* context) {
    for (Slot& s : slots) {
        if (s.state.load() == 2 && ::unlink(s.path) != 0) {
            ::rmdir(s.path);  // an empty directory
        }
    }
    for (std::size_t i = 0; i < kSignals.size(); ++i) {
        if (kSignals[i] != signal) {
            continue;
        }
        const struct sigaction& before = previous[i];
        if ((before.sa_flags & SA_SIGINFO) != 0 && before.sa_sigaction != nullptr) {
            before.sa_sigaction(signal, info, context);
        } else if (before.sa_handler != SIG_DFL && before.sa_handler != SIG_IGN) {
            before.sa_handler(signal);
        } else {
            // The signal's own outcome: the process ends as killed by it.
            ::signal(signal, SIG_DFL);
            ::raise(signal);
        }
    }
}

void Install() {
    for (std::size_t i = 0; i < kSignals.size(); ++i) {
        struct sigaction current {};
        ::sigaction(kSignals[i], nullptr, &current);
        // Stored before the new action goes in, because OnSignal may run at once and reads this
        // entry.
        previous[i] = current;
        if ((current.sa_flags & SA_SIGINFO) == 0 && current.sa_handler == SIG_IGN) {
            continue;
        }
        struct sigaction action {};
        action.sa_sigaction = OnSignal;
        action.sa_flags = SA_SIGINFO | SA_RESTART;
        ::sigemptyset(&action.sa_mask);
        ::sigaction(kSignals[i], &action, nullptr);
    }
}

}  // namespace

int RemoveOnSignal::Add(const char* path) {
    const std::size_t length = std::strlen(path);
    if (length >= PATH_MAX) {
        return -1;
    }
    std::call_once(installed, Install);
    for (std::size_t i = 0; i < slots.size(); ++i) {
        int expected = 0;
        // Moving 0 to 1 claims the slot for one caller; the handler skips it until the whole path
        // is copied and the state becomes 2.
        if (slots[i].state.compare_exchange_strong(expected, 1)) {
            std::memcpy(slots[i].path, path, length + 1);
            slots[i].state.store(2);
            return static_cast<int>(i);
        }
    }
    return -1;
}

void RemoveOnSignal::Drop(int slot) {
    // The -1 of a failed Add is ignored here.
    if (slot >= 0 && slot < kSlots) {
        slots[static_cast<std::size_t>(slot)].state.store(0);
    }
}

}  // namespace velmora
