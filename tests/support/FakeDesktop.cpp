#include "support/FakeDesktop.h"

#include "platform/SoundEffects.h"

#include <QPrinter>

namespace {

// Holds a reference to the owning desktop's soundsPlayed, so that list must outlive it; each play
// appends the name again, so a repeat shows as a duplicate.
class RecordedSound final : public SoundOutput {
public:
    RecordedSound(QStringList& played, QString name) : m_played(played), m_name(std::move(name)) {}
    void play() override { m_played.append(m_name); }

private:
    QStringList& m_played;
    QString m_name;
};

// Queued answers are consumed front to back: with confirmAnswers {true}, the first confirm returns
// true and every later one gets false.
template <typename T> T takeFirstOr(QList<T>& answers, T fallback)
{
    return answers.isEmpty() ? fallback : answers.takeFirst();
}

} // namespace

// Sounds loaded through another desktop must not play into this one, nor
// outlive it.
FakeDesktop::FakeDesktop()
{
    unloadSoundEffects();
}

FakeDesktop::~FakeDesktop()
{
    unloadSoundEffects();
}

void FakeDesktop::message(QWidget*, const QString& text)
{
    messages.append(text);
}

bool FakeDesktop::confirm(QWidget*, const QString& text)
{
    confirmations.append(text);
    return takeFirstOr(confirmAnswers, false);
}

QuestionAnswer FakeDesktop::ask(QWidget*, const QuestionDialog& dialog)
{
    questions.append(dialog);
    return takeFirstOr(askAnswers, QuestionAnswer::Cancel);
}

QString FakeDesktop::openFileName(QWidget*, const QString& title, const QString& folder,
                                  const QString& filters)
{
    openDialogTitles.append(title);
    openDialogFilters.append(filters);
    dialogFolders.append(folder);
    return takeFirstOr(openFileAnswers, QString());
}

QString FakeDesktop::saveFileName(QWidget*, const QString& path)
{
    dialogFolders.append(path);
    return takeFirstOr(saveFileAnswers, QString());
}

bool FakeDesktop::choosePrinter(QPrinter& printer, QWidget*, printmodule::ChoosePrinter)
{
    ++printDialogs;
    if (printToPdf.isEmpty())
        return false;
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(printToPdf);
    return true;
}

void FakeDesktop::openUrl(const QUrl& url)
{
    openedUrls.append(url);
}

void FakeDesktop::beep()
{
    ++beeps;
}

bool FakeDesktop::shiftHeld()
{
    return shift;
}

QDateTime FakeDesktop::now()
{
    return clock;
}

std::unique_ptr<SoundOutput> FakeDesktop::loadSound(const QString& fileName)
{
    soundsLoaded.append(fileName);
    // The name is logged before this check, so soundsLoaded shows attempts even when nullptr comes
    // back.
    if (!soundsLoad)
        return nullptr;
    // Forwarded sounds skip RecordedSound, so they never appear in soundsPlayed.
    if (soundsFrom)
        return soundsFrom->loadSound(fileName);
    return std::make_unique<RecordedSound>(soundsPlayed, fileName);
}

void FakeDesktop::prepareSound()
{
    if (soundsFrom)
        soundsFrom->prepareSound();
}
