// The whole program in a process of its own, for faults that must hit a real
// run (a file-size limit): it starts as main() does, prints the text of every
// message box on stdout and presses its OK, and quits once the main window
// is up, saving as a quit does.
#include "app/Program.h"
#include "quiz/Window1.h"

#include <QApplication>
#include <QMessageBox>
#include <QTimer>

#include <cstdio>

int main(int argc, char* argv[])
{
    return program::run(argc, argv, [](Window1* window) {
        auto* answer = new QTimer(window);
        QObject::connect(answer, &QTimer::timeout, window, [] {
            auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            if (!box)
                return;
            std::printf("message: %s\n", qPrintable(box->text().replace(u'\n', u' ')));
            std::fflush(stdout);
            box->done(QMessageBox::Ok);
        });
        answer->start(20);
        QTimer::singleShot(100, window, &QWidget::close);
    });
}
