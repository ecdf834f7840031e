#pragma once

#include "platform/Desktop.h"

#include <QList>
#include <QString>
#include <QStringList>
#include <QUrl>

// A desktop for tests: records every call and gives prepared answers. Tests
// hand it to the App or the window they make.
class FakeDesktop final : public Desktop {
public:
    FakeDesktop();
    ~FakeDesktop() override;

    // Answers, consumed in order; when none is prepared the default applies
    // (confirm: Cancel; ask: Cancel; file dialogs: cancelled; printer: cancelled).
    QList<bool> confirmAnswers;
    QList<QuestionAnswer> askAnswers;
    QStringList openFileAnswers;
    QStringList saveFileAnswers;
    // A PDF path to print into; empty means the print dialog is cancelled.
    QString printToPdf;
    bool shift = false;
    QDateTime clock = QDateTime(QDate(2026, 12, 12), QTime(21, 30));
    // Sounds that load (by file name); others are absent.
    bool soundsLoad = true;
    // Where set, sounds are loaded from this desktop and heard (the sound
    // test hands the real one); they are then not recorded as played.
    Desktop* soundsFrom = nullptr;

    // What was asked of the desktop, in order.
    QStringList messages;
    QStringList confirmations;
    QList<QuestionDialog> questions;
    QStringList openDialogTitles;
    QStringList openDialogFilters;
    // Where each dialog started: the folder, and for a save the name offered.
    QStringList dialogFolders;
    int printDialogs = 0;
    QList<QUrl> openedUrls;
    int beeps = 0;
    QStringList soundsLoaded;
    QStringList soundsPlayed;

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
