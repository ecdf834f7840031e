#pragma once

#include "platform/SingleInstance.h"

#include <QWidget>

class QLabel;

// The About window: product, running version, credits, and buttons to write
// to the author and to visit the web site. Not modal; one at a time.
class AboutBox : public QWidget, public SingleInstance<AboutBox> {
    Q_OBJECT

public:
    // "About...": the window in front, the same one when it is already open.
    static void present();

    void StaticText4_Open();
    void PushButton1_Action();
    void PushButton2_Action();

private:
    friend class SingleInstance<AboutBox>;
    AboutBox();

    QLabel* m_version = nullptr;
};
