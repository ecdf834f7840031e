#include "app/App.h"
#include "quiz/Window1.h"

#include <QApplication>

int main(int argc, char* argv[])
{
    QApplication application(argc, argv);
    App::describeApplication();

    App app;
    app.start()->show();
    return QApplication::exec();
}
