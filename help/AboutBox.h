#pragma once

#include <QWidget>

class Desktop;
class QLabel;

// The About window: product, running version, credits, and buttons to write
// to the author and to visit the web site. Not modal; the application keeps
// one at a time.
class AboutBox : public QWidget {
    Q_OBJECT

public:
    explicit AboutBox(Desktop& desktop);

    void StaticText4_Open();
    void PushButton1_Action();
    void PushButton2_Action();

private:
    Desktop& m_desktop;
    QLabel* m_version = nullptr;
};
