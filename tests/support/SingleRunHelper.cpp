// A second program for the single-run test: holds or hands over the
// preferences folder given as its argument, and says on stdout what happened
// (and, when it could not take the folder, the message it would show).
#include "platform/SingleRun.h"

#include <QCoreApplication>
#include <QSocketNotifier>

#include <cstdio>
#include <unistd.h>

namespace {

void say(const char* what)
{
    std::puts(what);
    std::fflush(stdout);
}

} // namespace

int main(int argc, char* argv[])
{
    QCoreApplication application(argc, argv);
    if (argc < 2)
        return 2;
    SingleRun run(QString::fromLocal8Bit(argv[1]));
    switch (run.start()) {
    case SingleRun::Outcome::Signalled:
        say("signalled");
        return 0;
    case SingleRun::Outcome::Unreachable:
        say("unreachable");
        say(qPrintable(run.alreadyRunningText().replace(u'\n', u' ')));
        return 1;
    case SingleRun::Outcome::Unguarded:
        say("unguarded");
        say(qPrintable(run.unguardedText().replace(u'\n', u' ')));
        break;
    case SingleRun::Outcome::First:
        say("first");
        break;
    }
    QObject::connect(&run, &SingleRun::activationRequested, &application, [] { say("raised"); });
    // Runs until the test closes its input.
    QSocketNotifier input(STDIN_FILENO, QSocketNotifier::Read);
    QObject::connect(&input, &QSocketNotifier::activated, &application, [] {
        char byte = 0;
        if (::read(STDIN_FILENO, &byte, 1) <= 0)
            QCoreApplication::quit();
    });
    return QCoreApplication::exec();
}
