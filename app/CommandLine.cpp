/*
 * Reads the command line before any QApplication exists. It first drops the options Qt takes for
 * itself, with their values, and starts the game when only the program name is left. Otherwise it
 * makes a short-lived QCoreApplication, installs the translations and parses --help, --help-all
 * and --version. Each of these paths returns an exit code: 0 after help or version, and 2 from
 * fail on anything it does not expect. Only --help-all adds the table of Qt's options to the help.
 */
#include "app/CommandLine.h"

#include "BuildSettings.h"
#include "platform/Translations.h"

#include <QCommandLineOption>
#include <QCommandLineParser>
#include <QCoreApplication>
#include <QStringList>

#include <cstdio>

namespace commandline {

namespace {

// The namespace's name is the context lupdate gives the texts of this file.
QString tr(const char* text)
{
    // The "commandline" context matches the QT_TRANSLATE_NOOP entries in kQtOptions, so
    // tr(option.help) finds their translations too.
    return QCoreApplication::translate("commandline", text);
}

void print(std::FILE* stream, const QString& text)
{
    // Encoded for the terminal's locale so translated texts print as readable characters; no
    // newline is added, so every text passed in carries its own.
    std::fputs(text.toLocal8Bit().constData(), stream);
}

int fail(const QString& reason)
{
    // The reason is a whole sentence, so the hint follows it after a space on the same line.
    print(stderr, tr("veltrano: %1 Try 'veltrano --help'.\n").arg(reason));
    // Exit status 2 marks a usage error, apart from the 0 of --help and --version.
    return 2;
}

// Qt's own options, which the application object takes for itself later:
// those followed by a value, then those standing alone.
struct QtOption {
    const char* name;
    // A flag takes no separate argument, and a flag written with "=value" is not taken as Qt's.
    const char* value; // nullptr for a flag
    const char* help;
};
// Read both to strip the options in withoutQtOptions and to print them in qtOptionsHelp.
constexpr QtOption kQtOptions[] = {
    {"platform", "name[:options]", QT_TRANSLATE_NOOP("commandline", "The window system to use.")},
    {"platformpluginpath", "path",
     QT_TRANSLATE_NOOP("commandline", "Where to look for window system plugins.")},
    {"platformtheme", "name", QT_TRANSLATE_NOOP("commandline", "The desktop theme to follow.")},
    {"plugin", "plugin", QT_TRANSLATE_NOOP("commandline", "An input plugin to load.")},
    {"qwindowgeometry", "geometry",
     QT_TRANSLATE_NOOP("commandline", "The main window's geometry.")},
    {"qwindowicon", "file", QT_TRANSLATE_NOOP("commandline", "The windows' icon.")},
    {"qwindowtitle", "title", QT_TRANSLATE_NOOP("commandline", "The main window's title.")},
    {"session", "id", QT_TRANSLATE_NOOP("commandline", "The session to restore.")},
    {"display", "display", QT_TRANSLATE_NOOP("commandline", "The X display to use.")},
    {"geometry", "geometry", QT_TRANSLATE_NOOP("commandline", "The main window's geometry.")},
    {"style", "style", QT_TRANSLATE_NOOP("commandline", "The widget style.")},
    {"stylesheet", "file", QT_TRANSLATE_NOOP("commandline", "A style sheet to apply.")},
    {"reverse", nullptr, QT_TRANSLATE_NOOP("commandline", "Lays the windows out right to left.")},
    {"nograb", nullptr, QT_TRANSLATE_NOOP("commandline", "Never grabs the mouse or keyboard.")},
    {"dograb", nullptr, QT_TRANSLATE_NOOP("commandline", "Grabs even under a debugger.")},
    {"sync", nullptr, QT_TRANSLATE_NOOP("commandline", "Talks to the X server synchronously.")},
    {"widgetcount", nullptr,
     QT_TRANSLATE_NOOP("commandline", "Counts the widgets left at the end.")},
};

// The arguments without Qt's own options and their values.
QStringList withoutQtOptions(const QStringList& arguments)
{
    QStringList kept;
    for (qsizetype i = 0; i < arguments.size(); ++i) {
        const QString& argument = arguments.at(i);
        // Qt reads "-name" and "--name" alike, and a value after "=" or apart.
        QString name = argument;
        // Index 0 is the program path and is never treated as an option. One dash is dropped so
        // both spellings compare alike: "--style=fusion" becomes "-style=fusion".
        if (i > 0 && name.startsWith(QLatin1String("--")))
            name.remove(0, 1);
        // The name between the leading dash and any "=": for "-style=fusion" equals is 6 and bare
        // is "style"; for "-reverse" equals is -1 and bare is "reverse".
        const qsizetype equals = name.indexOf(QLatin1Char('='));
        const QString bare = name.mid(1, equals < 0 ? -1 : equals - 1);
        const QtOption* found = nullptr;
        if (i > 0 && name.startsWith(QLatin1Char('-'))) {
            for (const QtOption& option : kQtOptions) {
                // A flag given with "=" such as "-reverse=1" matches nothing, so it stays in the
                // list and the parser reports it.
                if (bare == QLatin1String(option.name) && (equals < 0 || option.value))
                    found = &option;
            }
        }
        // Everything that is not Qt's stays, the program name included, so a bare start leaves
        // exactly one argument.
        if (!found) {
            kept.append(argument);
            continue;
        }
        // "-style fusion" also consumes "fusion". A value missing at the end just moves i past the
        // end and ends the loop.
        if (found->value && equals < 0)
            ++i; // its value
    }
    return kept;
}

QString qtOptionsHelp()
{
    QString text = tr("\nQt's options:\n");
    for (const QtOption& option : kQtOptions) {
        QString left = QStringLiteral("  -") + QLatin1String(option.name);
        if (option.value)
            left += QLatin1Char(' ') + QLatin1String(option.value);
        // The left column is padded to 32 characters so the descriptions line up; a longer entry
        // is not cut, only pushed right.
        text += left.leftJustified(32) + QLatin1Char(' ') + tr(option.help) + QLatin1Char('\n');
    }
    return text;
}

} // namespace

std::optional<int> handle(int argc, char* argv[])
{
    QStringList given;
    for (int i = 0; i < argc; ++i)
        given << QString::fromLocal8Bit(argv[i]);
    const QStringList arguments = withoutQtOptions(given);
    // Only the program name is left, or nothing at all: the game starts, and no application object
    // has been made here.
    if (arguments.size() <= 1)
        return std::nullopt;

    // The texts below, Qt's among them, in the user's language; and the
    // help names the program as it was started, which it reads from an
    // application object. One without a window system will do.
    QCoreApplication application(argc, argv);
    translations::install(application);

    QCommandLineParser parser;
    parser.setApplicationDescription(
        tr("A quiz game on the capitals of the U.S. states and the world's countries.\n"
           "Without options the game starts."));
    const QCommandLineOption help({QStringLiteral("h"), QStringLiteral("help")},
                                  tr("Displays this help and exits."));
    const QCommandLineOption version({QStringLiteral("v"), QStringLiteral("version")},
                                     tr("Displays the version and exits."));
    const QCommandLineOption helpAll(QStringLiteral("help-all"),
                                     tr("Displays this help with Qt's own options and exits."));
    parser.addOptions({help, helpAll, version});

    // Fails on unknown options, such as "--foo" or "-reverse=1" from above.
    if (!parser.parse(arguments))
        return fail(parser.errorText());
    if (!parser.positionalArguments().isEmpty())
        return fail(tr("Unexpected argument '%1'.").arg(parser.positionalArguments().constFirst()));
    // --help-all prints the same help as --help, followed by Qt's table.
    if (parser.isSet(help) || parser.isSet(helpAll)) {
        print(stdout, parser.helpText() + (parser.isSet(helpAll) ? qtOptionsHelp() : QString()));
        return 0;
    }
    if (parser.isSet(version)) {
        print(stdout, tr("Veltrano %1\n").arg(QString::fromUtf8(buildsettings::kShortVersion)));
        return 0;
    }
    // Only "--" is left: an argument all the same.
    return fail(tr("Unexpected argument '%1'.").arg(arguments.at(1)));
}

} // namespace commandline
