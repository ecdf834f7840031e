#include "app/CommandLine.h"

#include "BuildSettings.h"

#include <QCommandLineOption>
#include <QCommandLineParser>
#include <QCoreApplication>
#include <QStringList>

#include <cstdio>

namespace commandline {

namespace {

QString tr(const char* text)
{
    return QCoreApplication::translate("CommandLine", text);
}

void print(std::FILE* stream, const QString& text)
{
    std::fputs(text.toLocal8Bit().constData(), stream);
}

int fail(const QString& reason)
{
    print(stderr, tr("veltrano: %1 Try 'veltrano --help'.\n").arg(reason));
    return 2;
}

} // namespace

std::optional<int> handle(int argc, char* argv[])
{
    QStringList arguments;
    for (int i = 0; i < argc; ++i)
        arguments << QString::fromLocal8Bit(argv[i]);
    if (arguments.size() <= 1)
        return std::nullopt;

    QCommandLineParser parser;
    parser.setApplicationDescription(
        tr("A quiz game on the capitals of the U.S. states and the world's countries.\n"
           "Without options the game starts."));
    const QCommandLineOption help({QStringLiteral("h"), QStringLiteral("help")},
                                  tr("Displays this help and exits."));
    const QCommandLineOption version({QStringLiteral("v"), QStringLiteral("version")},
                                     tr("Displays the version and exits."));
    parser.addOptions({help, version});

    if (!parser.parse(arguments))
        return fail(parser.errorText());
    if (!parser.positionalArguments().isEmpty())
        return fail(tr("Unexpected argument '%1'.").arg(parser.positionalArguments().constFirst()));
    if (parser.isSet(help)) {
        // The help text names the program as it was started, which it reads
        // from an application object; one without a window system will do.
        QCoreApplication application(argc, argv);
        print(stdout, parser.helpText());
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
