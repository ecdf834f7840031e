// A second program for the single-run test: holds or hands over the
// preferences folder given as its argument, and says on stdout what happened.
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
        return 1;
    case SingleRun::Outcome::First:
        break;
    }
    say("first");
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
