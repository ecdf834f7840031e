// Plays one whole test through the real desktop, as the program does, with
// sound on: wrong and right answers and a score that tops the table. Prints
// how long the longest answer took and exits 0 when the game went on to the
// name entry. With VELTRANO_KILL_AUDIO_SERVER set to a process id it ends
// that process (the audio server) after the second answer.
//
// The sound test runs it where sound cannot work (no server, a server that
// goes away, no sound module) and reads its standard error.

#include "app/App.h"
#include "core/QuestionPool.h"
#include "platform/Desktop.h"
#include "quiz/Window1.h"

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QPushButton>
#include <QTimer>

#include <csignal>
#include <cstdio>
#include <sys/types.h>

namespace {

void runEventsFor(int milliseconds)
{
    QEventLoop loop;
    QTimer::singleShot(milliseconds, &loop, &QEventLoop::quit);
    loop.exec();
}

} // namespace

int main(int argc, char** argv)
{
    QApplication application(argc, argv);
    const qint64 server = qEnvironmentVariableIntValue("VELTRANO_KILL_AUDIO_SERVER");
    QtDesktop desktop;
    bool entryShown = false;
    qint64 longest = 0;
    {
        App app(desktop);
        Window1* window = app.start();
        window->show();
        auto* combo = window->findChild<QComboBox*>(QStringLiteral("ComboBox1"));
        auto* enter = window->findChild<QPushButton*>(QStringLiteral("Enter"));
        auto* next = window->findChild<QPushButton*>(QStringLiteral("NextQuestion"));
        window->findChild<QPushButton*>(QStringLiteral("StartTest"))->click();
        for (int question = 1; question <= kQuestionsPerTest; ++question) {
            const QString correct = window->session().state().CorrectAnswer;
            int row = combo->findText(correct, Qt::MatchFixedString);
            if (question % 4 == 1)
                row = row == 0 ? 1 : 0;
            combo->setCurrentIndex(row);
            QElapsedTimer answering;
            answering.start();
            enter->click();
            longest = std::max(longest, answering.elapsed());
            runEventsFor(100);
            if (question == 2 && server > 0) {
                ::kill(pid_t(server), SIGKILL);
                // Long enough for Qt to notice and try the server again.
                runEventsFor(4000);
            }
            if (question < kQuestionsPerTest)
                next->click();
        }
        runEventsFor(500);
        for (QWidget* widget : QApplication::topLevelWidgets()) {
            if (widget->objectName() != QLatin1String("StatesCongratulations") ||
                !widget->isVisible())
                continue;
            entryShown = true;
            // Quitting with the score still waiting would ask whether to
            // discard it; the player keeps it, as a person would.
            widget->findChild<QPushButton*>(QStringLiteral("Enter"))->click();
        }
        window->close();
    }
    std::printf("longest answer: %lld ms\n", static_cast<long long>(longest));
    return entryShown ? 0 : 2;
}
