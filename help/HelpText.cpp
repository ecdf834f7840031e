/*
 * Builds the help window's starting text from a fixed list of paragraphs and a closing credit
 * line. QT_TRANSLATE_NOOP only marks each paragraph for extraction under the "helptext" context
 * and leaves it as the English source string. The real lookup happens at run time in text(),
 * through QCoreApplication::translate with that same context. The credit is translated separately,
 * with the developer's name from the build settings filled into its %1. The paragraphs come first,
 * in array order, and the credit comes last.
 */
#include "help/HelpText.h"

#include "BuildSettings.h"

#include <QCoreApplication>

namespace helptext {

// Rebuilds the whole text on every call. The static array keeps only the untranslated source
// strings, so each call looks them up again with whatever translators are installed at that
// moment. The result is the paragraphs separated by one empty line, with no trailing separator.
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
        // How the program helps a learner beyond the game itself.
        QT_TRANSLATE_NOOP(
            "helptext",
            "Review and practice: \"Review Last Test\" in the Scores menu (Ctrl+R) shows the "
            "last test question by question, even after a restart: the state or country, your "
            "answer and the capital. \"Retry Mistakes\" starts a practice test on the ones you "
            "missed. A practice test says so in the window title; it counts towards what you "
            "know, never towards the scores."),
        QT_TRANSLATE_NOOP(
            "helptext",
            "Progress and levels: \"Show Progress\" in the Scores menu (Ctrl+G) charts the points "
            "of your tests, with the average of the last ten and your best, and lists them in a "
            "table. Every state and country has a level, one of five boxes: a right answer moves "
            "it up a box, a miss sends it back to box 1. An entry in box 1 is due again the next "
            "day, in box 2 after two days, then after four, eight and sixteen days. \"Known\" "
            "counts the entries whose last answer was right; those never asked are new. \"To "
            "practise\" lists the entries due, weakest first, and \"Practice These\" asks up to "
            "twenty of them."),
        QT_TRANSLATE_NOOP(
            "helptext",
            "The atlas (Ctrl+M) shows where each state and country lies, so a capital has a "
            "place as well as a name; Find takes a place or its capital. Palestine and Kosovo "
            "are not in the built-in country list: add them with \"Add Row\" in Country "
            "Capital Maintenance."),
        QT_TRANSLATE_NOOP(
            "helptext",
            "Import and export: open the \"List\" menu beside the row count (Alt+L), or "
            "right-click the list in a Maintenance window, and choose "
            "\"Export List\" (Ctrl+S) to write it to a text file, one state or country and its "
            "capital per line, separated by a tab, or \"Import List\" (Ctrl+O) to read such a "
            "file in place of the list. Undo (Ctrl+Z) takes back the last change to the list: a "
            "row added or deleted, an edit, a sort, \"Clear Table\", \"Use Default List\" or "
            "an import; Redo (Ctrl+Shift+Z) puts it back. Both are on the same menus."),
        QT_TRANSLATE_NOOP(
            "helptext",
            "Playing with the keyboard: type the capital or choose it with the arrow keys, press "
            "Return for \"My Answer\" and Return again for \"Next\". Tab moves from control to "
            "control, Escape closes the review and progress windows, and Ctrl+Q quits."),
    };
    // Collects the nine paragraphs in array order and then the credit, which makes ten parts in
    // all.
    QStringList parts;
    // The context passed here must match the one each paragraph was marked with in
    // QT_TRANSLATE_NOOP. With a different context the lookup finds no translation, and translate
    // returns the English source text unchanged.
    for (const char* paragraph : paragraphs)
        parts.append(QCoreApplication::translate("helptext", paragraph));
    // The icon is the developer's own artwork, so it is credited to the same
    // name the About window shows.
    parts.append(QCoreApplication::translate("helptext", "Application icon by %1.")
                     .arg(QString::fromUtf8(buildsettings::kDeveloperName)));
    // Joining with "\n\n" puts one empty line between paragraphs: ten parts give nine separators
    // and no trailing newline. Each paragraph stays a single line here, and the text area wraps it
    // to its own width.
    return parts.join(QStringLiteral("\n\n"));
}

} // namespace helptext
