#pragma once

#include <QWidget>

class DefaultButtons;
class QLabel;
class QPushButton;

// Shows the running version and asks for an update check on request; the
// application opens the update window and closes this one once it is open.
class SelfTestWindow : public QWidget {
    Q_OBJECT
public:
    SelfTestWindow();

    void StaticText2_Open();
    void PushButton1_Action();

Q_SIGNALS:
    // "Check for Updates" pressed.
    void checkRequested();

private:
    // StaticText1 ("Version:"), StaticText2 (the version) and PushButton1.
    QLabel* m_versionCaption;
    QLabel* m_version;
    QPushButton* m_checkButton;
    DefaultButtons* m_defaults;
};
