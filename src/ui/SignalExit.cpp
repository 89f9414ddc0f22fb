// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/SignalExit.h"

#include <QCoreApplication>
#include <QSocketNotifier>

#include <csignal>
#include <fcntl.h>
#include <unistd.h>

namespace quorvel {

namespace {

// File scope so the signal handler can reach the pipe; one pair exists for the whole process.
int pipeEnds[2] = {-1, -1};

void OnSignalCaught(int) {
    const char byte = 1;
    // Only async-signal-safe work here; a full pipe already holds a wake-up.
    [[maybe_unused]] const ssize_t written = ::write(pipeEnds[1], &byte, 1);
}

} // namespace

SignalExit::SignalExit(std::function<void()> end, QObject* parent)
    : QObject(parent), end_(std::move(end)) {
    // Non-blocking, so the handler's write never stalls and OnSignal's read loop stops once the
    // pipe is empty; close-on-exec keeps both ends out of child processes.
    if (::pipe2(pipeEnds, O_CLOEXEC | O_NONBLOCK) != 0)
        return; // no pipe: the signals keep their default action
    notifier_ = new QSocketNotifier(pipeEnds[0], QSocketNotifier::Read, this);
    connect(notifier_, &QSocketNotifier::activated, this, &SignalExit::OnSignal);
    struct sigaction action = {};
    action.sa_handler = OnSignalCaught;
    sigemptyset(&action.sa_mask);
    // Interrupted system calls resume instead of failing with EINTR.
    action.sa_flags = SA_RESTART;
    for (const int signal : {SIGTERM, SIGINT, SIGHUP})
        ::sigaction(signal, &action, nullptr);
}

SignalExit::~SignalExit() {
    // A failed pipe2 left the handlers untouched, so there is nothing to restore.
    if (!notifier_)
        return;
    struct sigaction action = {};
    action.sa_handler = SIG_DFL;
    for (const int signal : {SIGTERM, SIGINT, SIGHUP})
        ::sigaction(signal, &action, nullptr);
    ::close(pipeEnds[0]);
    ::close(pipeEnds[1]);
    pipeEnds[0] = pipeEnds[1] = -1;
}

void SignalExit::OnSignal() {
    char bytes[16];
    // Drains every pending byte, so several signals in quick succession run end_ only once.
    while (::read(pipeEnds[0], bytes, sizeof bytes) > 0) {
    }
    // Disabled so a signal arriving after this one does not run end_ again.
    notifier_->setEnabled(false);
    if (end_)
        end_();
    QCoreApplication::quit();
}

} // namespace quorvel
