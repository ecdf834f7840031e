#include "platform/Desktop.h"

#include "platform/ModuleLoader.h"
#include "platform/Preferences.h"
#include "platform/PrintModule.h"

#include <QApplication>
#include <QDesktopServices>
#include <QFile>
#include <QFileDialog>
#include <QMessageBox>
#include <QPushButton>
#include <QSettings>
#include <QTextDocument>

#include <cstdio>

namespace {

// A box without a title of its own is named after the program, so the
// window list and the window manager show whose question it is.
QString boxTitle()
{
    return QApplication::applicationName();
}

// The sound module's entry point, opened once, at the first sound or its
// preparation: a missing module means a silent program, which says so once;
// the module reports its own failures.
soundmodule::CreateSound soundModule()
{
    static const soundmodule::CreateSound create = [] {
        const soundmodule::CreateSound found = soundmodule::load(modules::searchDirs());
        if (!found)
            std::fputs(QCoreApplication::translate("QtDesktop", "veltrano: no sound: the sound "
                                                                "module %1 cannot be opened\n")
                           .arg(QStringLiteral(VELTRANO_SOUND_MODULE_FILE))
                           .toLocal8Bit()
                           .constData(),
                       stderr);
        return found;
    }();
    return create;
}

} // namespace

QtDesktop::QtDesktop()
{
    // The file dialogs remember their last folder and layout in Qt's own
    // settings, which would otherwise be a QtProject.conf in the user's
    // preferences folder, shared with every Qt program there. They keep it
    // in the program's data folder instead.
    for (const QSettings::Format format : {QSettings::NativeFormat, QSettings::IniFormat})
        QSettings::setPath(format, QSettings::UserScope, preferences::dataFolder());
}

void QtDesktop::message(QWidget* parent, const QString& text)
{
    QMessageBox box(QMessageBox::NoIcon, boxTitle(), text, QMessageBox::Ok, parent);
    box.setTextFormat(Qt::PlainText);
    box.exec();
}

bool QtDesktop::confirm(QWidget* parent, const QString& text)
{
    QMessageBox box(QMessageBox::Warning, boxTitle(), text, QMessageBox::Ok | QMessageBox::Cancel,
                    parent);
    box.setTextFormat(Qt::PlainText);
    box.setDefaultButton(QMessageBox::Cancel);
    box.setEscapeButton(QMessageBox::Cancel);
    return box.exec() == QMessageBox::Ok;
}

QuestionAnswer QtDesktop::ask(QWidget* parent, const QuestionDialog& dialog)
{
    QMessageBox box(QMessageBox::Question, dialog.title.isEmpty() ? boxTitle() : dialog.title,
                    dialog.message, QMessageBox::NoButton, parent);
    box.setTextFormat(Qt::PlainText);
    // The explanation comes from the network: show it as literal text. The
    // informative label guesses its format, so hand it escaped rich text.
    if (!dialog.explanation.isEmpty())
        box.setInformativeText(Qt::convertFromPlainText(dialog.explanation, Qt::WhiteSpacePre));
    QPushButton* ok = dialog.defaultCaption.isEmpty()
                          ? box.addButton(QMessageBox::Ok)
                          : box.addButton(dialog.defaultCaption, QMessageBox::AcceptRole);
    QPushButton* cancel = !dialog.cancelButton ? nullptr
                          : dialog.cancelCaption.isEmpty()
                              ? box.addButton(QMessageBox::Cancel)
                              : box.addButton(dialog.cancelCaption, QMessageBox::RejectRole);
    QPushButton* alternate = dialog.alternateCaption.isEmpty()
                                 ? nullptr
                                 : box.addButton(dialog.alternateCaption, QMessageBox::ActionRole);
    box.setDefaultButton(ok);
    box.setEscapeButton(cancel ? cancel : ok);
    box.exec();
    // Escape and the close box press the cancel button; only the end of the
    // event loop leaves every button unpressed.
    if (!box.clickedButton())
        return QuestionAnswer::None;
    if (box.clickedButton() == ok)
        return QuestionAnswer::Default;
    if (alternate && box.clickedButton() == alternate)
        return QuestionAnswer::Alternate;
    return cancel ? QuestionAnswer::Cancel : QuestionAnswer::Default;
}

QString QtDesktop::openFileName(QWidget* parent, const QString& title, const QString& folder,
                                const QString& filters)
{
    return QFileDialog::getOpenFileName(parent, title, folder, filters);
}

QString QtDesktop::saveFileName(QWidget* parent, const QString& path)
{
    return QFileDialog::getSaveFileName(parent, QString(), path);
}

bool QtDesktop::choosePrinter(QPrinter& printer, QWidget* parent, printmodule::ChoosePrinter dialog)
{
    // The dialog is the print module's, so that the program links no Qt
    // PrintSupport.
    return dialog && dialog(&printer, parent);
}

void QtDesktop::openUrl(const QUrl& url)
{
    QDesktopServices::openUrl(url);
}

void QtDesktop::beep()
{
    QApplication::beep();
}

bool QtDesktop::shiftHeld()
{
    return QGuiApplication::queryKeyboardModifiers().testFlag(Qt::ShiftModifier);
}

QDateTime QtDesktop::now()
{
    return QDateTime::currentDateTime();
}

std::unique_ptr<SoundOutput> QtDesktop::loadSound(const QString& fileName)
{
    const QString path = QStringLiteral(":/sounds/") + fileName;
    if (!QFile::exists(path))
        return nullptr;
    const soundmodule::CreateSound create = soundModule();
    if (!create)
        return nullptr;
    const QUrl source(QStringLiteral("qrc") + path);
    return std::unique_ptr<SoundOutput>(create(&source));
}

void QtDesktop::prepareSound()
{
    if (const soundmodule::CreateSound create = soundModule())
        create(nullptr);
}
