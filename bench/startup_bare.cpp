// The yardstick: a bare Qt program showing one empty window of the main
// window's content size, ended at its first paint.
#include "FirstPaint.h"

#include <QApplication>
#include <QWidget>

int main(int argc, char* argv[])
{
    QApplication application(argc, argv);
    QWidget window;
    window.setFixedSize(562, 335);
    FirstPaint firstPaint;
    firstPaint.watch(&window);
    window.show();
    return QApplication::exec();
}
