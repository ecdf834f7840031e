// The yardstick: a bare Qt program showing one empty window of the main
// window's content size, ended at its first paint. Built with
// BENCH_BARE_TEXT, the window shows one line of text in the program's font,
// which is what finding and loading a font costs any program with text.
#include "FirstPaint.h"

#include <QApplication>
#include <QLabel>
#include <QWidget>

int main(int argc, char* argv[])
{
    QApplication application(argc, argv);
    QWidget window;
    window.setFixedSize(562, 335);
#ifdef BENCH_BARE_TEXT
    QFont font(QStringLiteral("Arial"));
    font.setPixelSize(12);
    auto* label = new QLabel(QStringLiteral("Veltrano"), &window);
    label->setFont(font);
#endif
    FirstPaint firstPaint;
    firstPaint.watch(&window);
    window.show();
    return QApplication::exec();
}
