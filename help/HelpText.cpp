#include "help/HelpText.h"

#include "BuildSettings.h"

#include <QCoreApplication>

namespace helptext {

QString text()
{
    // One paragraph per line; the text area wraps them to its width.
    static const char* const paragraphs[] = {
        QT_TRANSLATE_NOOP(
            "helptext",
            "Veltrano! was developed to help you learn (U.S.A.) State and Country capitals."),
        QT_TRANSLATE_NOOP(
            "helptext",
            "You can test yourself on state capitals or on country capitals. Each has its own "
            "Maintenance window, opened from the Maintenance menu. Use the default set of "
            "information as it comes, or update it as world conditions change. Double-click on "
            "a cell to change the information. There are buttons to add and delete rows. "
            "Updated information is saved between sessions."),
        QT_TRANSLATE_NOOP(
            "helptext",
            "Click \"Start Test\" to see a state or country chosen at random from the "
            "information in its Maintenance window. Pick its capital from the drop-down list "
            "(click the down arrow to see the ten choices) and click \"My Answer\". A right "
            "answer earns five points, and the next state or country follows automatically "
            "after one second. A wrong answer costs one point and shows the right answer; "
            "click \"Next\" to go on. The test is twenty capitals. If your score is above zero "
            "and in the top ten scores, your name and score are added to the High Scores "
            "table. To change a name in the table, double-click it, retype it and press "
            "\"Return\". High Scores information is saved between sessions. Clearing the high "
            "scores asks you to confirm first."),
        QT_TRANSLATE_NOOP("helptext",
                          "Sound is supported. Switch it on and off with the \"Sound\" menu "
                          "item. Sound and State/Country choices are saved between sessions."),
    };
    QStringList parts;
    for (const char* paragraph : paragraphs)
        parts.append(QCoreApplication::translate("helptext", paragraph));
    // The icon is the developer's own artwork, so it is credited to the same
    // name the About window shows.
    parts.append(QCoreApplication::translate("helptext", "Application icon by %1.")
                     .arg(QString::fromUtf8(buildsettings::kDeveloperName)));
    return parts.join(QStringLiteral("\n\n"));
}

} // namespace helptext
