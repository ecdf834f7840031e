#pragma once

#include "platform/SingleInstance.h"

#include <QWidget>

class DefaultButtons;
class QLabel;
class QPushButton;

// Shows the running version and starts an update check on request. The
// application's "Check Now" command shows it:
//   selfTest::instance()->show(); selfTest::instance()->raise();
class selfTest : public QWidget, public SingleInstance<selfTest> {
    Q_OBJECT
public:
    selfTest();

    void StaticText2_Open();
    void PushButton1_Action();

    QLabel* StaticText1;
    QLabel* StaticText2;
    QPushButton* PushButton1;

private:
    DefaultButtons* m_defaults;
};
