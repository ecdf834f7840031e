#pragma once

#include <QWidget>

class DefaultButtons;
class QLabel;
class QPushButton;

// Shows the running version and asks for an update check on request; the
// application opens the update window and closes this one once it is open.
class selfTest : public QWidget {
    Q_OBJECT
public:
    selfTest();

    void StaticText2_Open();
    void PushButton1_Action();

Q_SIGNALS:
    // "Check for Updates" pressed.
    void checkRequested();

public:
    QLabel* StaticText1;
    QLabel* StaticText2;
    QPushButton* PushButton1;

private:
    DefaultButtons* m_defaults;
};
