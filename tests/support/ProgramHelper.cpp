// The whole program in a process of its own, for what must hit a real run
// (a file-size limit, a signal): it starts as main() does, prints the text of
// every message box on stdout and presses its OK. Then it quits once the main
// window is up, saving as a quit does; or, with VELTRANO_HELPER_WAIT set, it
// makes a player's changes (Sound off, an edit left open in a cell of the
// States list), prints "ready" and runs until something ends it. With
// VELTRANO_HELPER_COUNTRIES set, it opens the countries' list instead and
// leaves every message box open, printing "open: " and its text.
#include "app/Program.h"
#include "platform/ListBox.h"
#include "quiz/Window1.h"

#include <QAction>
#include <QApplication>
#include <QLineEdit>
#include <QMessageBox>
#include <QTimer>

#include <cstdio>

namespace {

void say(const QString& text)
{
    std::printf("%s\n", qPrintable(text));
    std::fflush(stdout);
}

void makeChanges(Window1* window)
{
    window->menuItems().soundSoundOff->trigger();
    window->menuItems().maintenanceShowStates->trigger();
    ListBox* view = nullptr;
    for (QWidget* top : QApplication::topLevelWidgets())
        if (top->objectName() == QLatin1String("StateMaintenance"))
            view = top->findChild<ListBox*>(QStringLiteral("Wordwell"));
    if (!view)
        return say(QStringLiteral("no list window"));
    const QModelIndex cell = view->model()->index(0, 1);
    view->setCurrentIndex(cell);
    view->edit(cell);
    auto* editor = view->viewport()->findChild<QLineEdit*>();
    if (!editor)
        return say(QStringLiteral("no cell editor"));
    editor->setText(QStringLiteral("Edited"));
    say(QStringLiteral("ready"));
}

} // namespace

int main(int argc, char* argv[])
{
    return program::run(argc, argv, [](Window1* window) {
        const bool leaveOpen = qEnvironmentVariableIsSet("VELTRANO_HELPER_COUNTRIES");
        auto* answer = new QTimer(window);
        QObject::connect(answer, &QTimer::timeout, window, [leaveOpen, answer] {
            auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            if (!box)
                return;
            const QString text = box->text().replace(u'\n', u' ');
            if (leaveOpen) {
                answer->stop();
                return say(QStringLiteral("open: ") + text);
            }
            say(QStringLiteral("message: ") + text);
            box->done(QMessageBox::Ok);
        });
        answer->start(20);
        if (leaveOpen)
            QTimer::singleShot(
                0, window, [window] { window->menuItems().maintenanceShowCountries->trigger(); });
        else if (qEnvironmentVariableIsSet("VELTRANO_HELPER_WAIT"))
            QTimer::singleShot(0, window, [window] { makeChanges(window); });
        else
            QTimer::singleShot(100, window, &QWidget::close);
    });
}
