#pragma once

#include "platform/PrintModule.h"
#include "platform/sound/SoundOutput.h"

#include <QDateTime>
#include <QString>
#include <QUrl>

#include <memory>

class QPrinter;
class QWidget;

// The three-button question of the update check, or a two-button one when
// there is no alternate caption. Empty captions mean OK and Cancel. The name
// entry asks with "Enter Name" (the default, also Escape) and "Discard".
struct QuestionDialog {
    QString title;
    QString message;
    QString explanation;
    QString alternateCaption;
    QString defaultCaption;
    QString cancelCaption;
    // Without a Cancel button, Escape answers with the default.
    bool cancelButton = true;
};

// None: nobody answered. The program is ending (a quit from outside ends
// every event loop, a dialog's too), so nothing may be done or recorded on it.
enum class QuestionAnswer { Default, Cancel, Alternate, None };

// Everything that needs a person or the desktop around the program. Windows
// call these instead of Qt directly so tests can answer them.
class Desktop {
public:
    virtual ~Desktop() = default;

    // A modal message with an OK button.
    virtual void message(QWidget* parent, const QString& text) = 0;
    // A modal caution box with OK and Cancel, Cancel the default. True for OK.
    virtual bool confirm(QWidget* parent, const QString& text) = 0;
    // A modal question with a default, a cancel and an alternate button.
    virtual QuestionAnswer ask(QWidget* parent, const QuestionDialog& dialog) = 0;
    // File dialogs; an empty result means the user cancelled. `filters` as
    // QFileDialog takes them ("Text files (*.txt);;All files (*)"), the
    // first chosen; `path` is the folder to start in, with the file name to
    // suggest.
    virtual QString openFileName(QWidget* parent, const QString& title, const QString& folder,
                                 const QString& filters) = 0;
    virtual QString saveFileName(QWidget* parent, const QString& path) = 0;
    // The print dialog `dialog`; false when the user cancels or there is no
    // dialog. Printer and dialog come from the print module, the only code
    // linking Qt PrintSupport (see platform/PrintModule.h), which its user
    // (help/) opens and hands down; tests answer with a printer of their own.
    virtual bool choosePrinter(QPrinter& printer, QWidget* parent,
                               printmodule::ChoosePrinter dialog) = 0;
    // Hands a web or mailto: address to the user's default program.
    virtual void openUrl(const QUrl& url) = 0;
    virtual void beep() = 0;
    // The Shift key's state at this instant, not that of the current event.
    virtual bool shiftHeld() = 0;
    virtual QDateTime now() = 0;
    // Opens a sound of the application's resources; null when it cannot be
    // played (missing, damaged, or no audio output).
    virtual std::unique_ptr<SoundOutput> loadSound(const QString& fileName) = 0;
    // Opens the audio output ahead of the first sound, which then starts at
    // once; loads no sound.
    virtual void prepareSound() {}
};

// The real desktop, through Qt. The program makes one and App hands it to
// every window that needs it; tests hand over a fake instead.
class QtDesktop final : public Desktop {
public:
    QtDesktop();
    void message(QWidget* parent, const QString& text) override;
    bool confirm(QWidget* parent, const QString& text) override;
    QuestionAnswer ask(QWidget* parent, const QuestionDialog& dialog) override;
    QString openFileName(QWidget* parent, const QString& title, const QString& folder,
                         const QString& filters) override;
    QString saveFileName(QWidget* parent, const QString& path) override;
    bool choosePrinter(QPrinter& printer, QWidget* parent,
                       printmodule::ChoosePrinter dialog) override;
    void openUrl(const QUrl& url) override;
    void beep() override;
    bool shiftHeld() override;
    QDateTime now() override;
    std::unique_ptr<SoundOutput> loadSound(const QString& fileName) override;
    void prepareSound() override;
};
