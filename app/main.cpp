#include "app/App.h"
#include "quiz/Window1.h"

#include <QApplication>
#include <QIcon>

int main(int argc, char* argv[])
{
    QApplication application(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Veltrano"));
    QApplication::setApplicationVersion(QStringLiteral(VELTRANO_VERSION));
    QApplication::setDesktopFileName(QStringLiteral("org.veltrano.Veltrano"));
    QApplication::setWindowIcon(QIcon(QStringLiteral(":/icons/veltrano.svg")));

    App app;
    app.start()->show();
    return QApplication::exec();
}
