<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de">
<context>
    <name>AboutBox</name>
    <message>
        <source>About...</source>
        <translation>Über...</translation>
    </message>
    <message>
        <source>Email Author</source>
        <translation>E-Mail an den Autor</translation>
    </message>
    <message>
        <source>Visit Web Site</source>
        <translation>Website besuchen</translation>
    </message>
    <message>
        <source>Developed by</source>
        <translation>Entwickelt von</translation>
    </message>
    <message>
        <source>Sr. Beta Tester</source>
        <translation>Leitender Betatester</translation>
    </message>
    <message>
        <source>Veltrano!</source>
        <translation>Veltrano!</translation>
    </message>
    <message>
        <source>Version:</source>
        <translation>Version:</translation>
    </message>
</context>
<context>
    <name>App</name>
    <message>
        <source>No peeking during a test!</source>
        <translation>Nicht spicken während eines Tests!</translation>
    </message>
</context>
<context>
    <name>Atlas</name>
    <message>
        <source>Atlas</source>
        <translation>Atlas</translation>
    </message>
    <message>
        <source>Map</source>
        <translation>Karte</translation>
    </message>
    <message>
        <source>States</source>
        <translation>US-Staaten</translation>
    </message>
    <message>
        <source>Countries</source>
        <translation>Länder</translation>
    </message>
    <message>
        <source>Find:</source>
        <translation>Suchen:</translation>
    </message>
    <message>
        <source>Find a place</source>
        <translation>Einen Ort suchen</translation>
    </message>
    <message>
        <source>State or country</source>
        <translation>US-Staat oder Land</translation>
    </message>
    <message>
        <source>Show</source>
        <translation>Zeigen</translation>
    </message>
    <message>
        <source>Zoom in</source>
        <translation>Vergrößern</translation>
    </message>
    <message>
        <source>Zoom in (+)</source>
        <translation>Vergrößern (+)</translation>
    </message>
    <message>
        <source>Zoom out</source>
        <translation>Verkleinern</translation>
    </message>
    <message>
        <source>Zoom out (−)</source>
        <translation>Verkleinern (−)</translation>
    </message>
    <message>
        <source>The map is not installed.</source>
        <translation>Die Karte ist nicht installiert.</translation>
    </message>
    <message>
        <source>Maps: Natural Earth; U.S. Census Bureau. Capitals: GeoNames (CC BY 4.0). Regions: world-countries (ODbL). Flags: flag-icons (MIT).</source>
        <translation>Karten: Natural Earth; U.S. Census Bureau. Hauptstädte: GeoNames (CC BY 4.0). Regionen: world-countries (ODbL). Flaggen: flag-icons (MIT).</translation>
    </message>
</context>
<context>
    <name>AtlasMap</name>
    <message>
        <source>Map</source>
        <translation>Karte</translation>
    </message>
    <message>
        <source>%1. Your answer, %2, is the capital of %3.</source>
        <translation>%1. Ihre Antwort, %2, ist die Hauptstadt von %3.</translation>
    </message>
    <message>
        <source>%1 — not on the map</source>
        <translation>%1 – nicht auf der Karte</translation>
    </message>
    <message>
        <source>Point at a place, or type its name, to see it and its capital.</source>
        <translation>Zeigen Sie auf einen Ort oder geben Sie seinen Namen ein, um ihn und seine Hauptstadt zu sehen.</translation>
    </message>
    <message>
        <source>%1 — capital: %2</source>
        <translation>%1 – Hauptstadt: %2</translation>
    </message>
    <message>
        <source>The map could not be read: %1</source>
        <translation>Die Karte konnte nicht gelesen werden: %1</translation>
    </message>
    <message>
        <source>%1. You picked %2.</source>
        <translation>%1. Gewählt: %2.</translation>
    </message>
</context>
<context>
    <name>AtlasQuiz</name>
    <message>
        <source>Way of asking</source>
        <translation>Fragart</translation>
    </message>
    <message>
        <source>Region</source>
        <translation>Region</translation>
    </message>
    <message>
        <source>Questions</source>
        <translation>Fragen</translation>
    </message>
    <message>
        <source>All</source>
        <translation>Alle</translation>
    </message>
    <message>
        <source>&amp;Start Round</source>
        <translation>Runde &amp;starten</translation>
    </message>
    <message>
        <source>Start Round</source>
        <translation>Runde starten</translation>
    </message>
    <message>
        <source>&amp;Mode:</source>
        <translation>&amp;Modus:</translation>
    </message>
    <message>
        <source>Re&amp;gion:</source>
        <translation>Re&amp;gion:</translation>
    </message>
    <message>
        <source>&amp;Length:</source>
        <translation>&amp;Länge:</translation>
    </message>
    <message>
        <source>Flag</source>
        <translation>Flagge</translation>
    </message>
    <message>
        <source>Answer</source>
        <translation>Antwort</translation>
    </message>
    <message>
        <source>My &amp;Answer</source>
        <translation>Meine &amp;Antwort</translation>
    </message>
    <message>
        <source>My Answer</source>
        <translation>Meine Antwort</translation>
    </message>
    <message>
        <source>&amp;Next</source>
        <translation>&amp;Weiter</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Weiter</translation>
    </message>
    <message>
        <source>&amp;Practise the misses</source>
        <translation>&amp;Fehler üben</translation>
    </message>
    <message>
        <source>Practise the misses</source>
        <translation>Fehler üben</translation>
    </message>
    <message>
        <source>Choose a way of asking and a region, then start.</source>
        <translation>Wählen Sie eine Fragart und eine Region, dann starten Sie.</translation>
    </message>
    <message>
        <source>Question %L1 of %L2. Right: %L3.</source>
        <translation>Frage %L1 von %L2. Richtig: %L3.</translation>
    </message>
    <message>
        <source>Where is %1?</source>
        <translation>Wo liegt %1?</translation>
    </message>
    <message>
        <source>Which state is this?</source>
        <translation>Welcher Bundesstaat ist das?</translation>
    </message>
    <message>
        <source>Which country is this?</source>
        <translation>Welches Land ist das?</translation>
    </message>
    <message>
        <source>%1 is the capital of which state?</source>
        <translation>%1 ist die Hauptstadt welches Bundesstaats?</translation>
    </message>
    <message>
        <source>%1 is the capital of which country?</source>
        <translation>%1 ist die Hauptstadt welches Landes?</translation>
    </message>
    <message>
        <source>Which country has this flag?</source>
        <translation>Welches Land hat diese Flagge?</translation>
    </message>
    <message>
        <source>Which is the flag of %1?</source>
        <translation>Welche ist die Flagge von %1?</translation>
    </message>
    <message>
        <source>Excellent!</source>
        <translation>Ausgezeichnet!</translation>
    </message>
    <message>
        <source>Nope! The answer was %1.</source>
        <translation>Leider nein! Richtig war %1.</translation>
    </message>
    <message>
        <source>&amp;Finish</source>
        <translation>&amp;Beenden</translation>
    </message>
    <message>
        <source>Round over: %L1 right of %L2.</source>
        <translation>Runde vorbei: %L1 von %L2 richtig.</translation>
    </message>
    <message>
        <source>Missed (tinted on the map): %1.</source>
        <translation>Verfehlt (auf der Karte getönt): %1.</translation>
    </message>
    <message>
        <source>Click the place on the map, or move between places with the arrow keys and press Return.</source>
        <translation>Klicken Sie auf den Ort in der Karte, oder wechseln Sie mit den Pfeiltasten zwischen Orten und drücken Sie die Eingabetaste.</translation>
    </message>
    <message>
        <source>In Africa.</source>
        <translation>In Afrika.</translation>
    </message>
    <message>
        <source>In North and Central America.</source>
        <translation>In Nord- und Mittelamerika.</translation>
    </message>
    <message>
        <source>In South America.</source>
        <translation>In Südamerika.</translation>
    </message>
    <message>
        <source>In Asia.</source>
        <translation>In Asien.</translation>
    </message>
    <message>
        <source>In Europe.</source>
        <translation>In Europa.</translation>
    </message>
    <message>
        <source>In Oceania.</source>
        <translation>In Ozeanien.</translation>
    </message>
    <message>
        <source>In the Northeast.</source>
        <translation>Im Nordosten.</translation>
    </message>
    <message>
        <source>In the Midwest.</source>
        <translation>Im Mittleren Westen.</translation>
    </message>
    <message>
        <source>In the South.</source>
        <translation>Im Süden.</translation>
    </message>
    <message>
        <source>In the West.</source>
        <translation>Im Westen.</translation>
    </message>
    <message>
        <source>It borders no other state.</source>
        <translation>Es grenzt an keinen anderen Bundesstaat.</translation>
    </message>
    <message>
        <source>It borders no other country.</source>
        <translation>Es grenzt an kein anderes Land.</translation>
    </message>
    <message>
        <source>%1 and %2</source>
        <translation>%1 und %2</translation>
    </message>
    <message>
        <source>%1, %2</source>
        <translation>%1, %2</translation>
    </message>
    <message numerus="yes">
        <source>It borders %1.</source>
        <translation>
            <numerusform>Es grenzt an %1.</numerusform>
            <numerusform>Es grenzt an %1.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>BoxesBar</name>
    <message>
        <source>Entries per box</source>
        <translation>Einträge je Fach</translation>
    </message>
    <message>
        <source>New</source>
        <translation>Neu</translation>
    </message>
    <message>
        <source>New: %1</source>
        <translation>Neu: %1</translation>
    </message>
    <message>
        <source>box %1: %2</source>
        <translation>Fach %1: %2</translation>
    </message>
</context>
<context>
    <name>CapitalList</name>
    <message>
        <source>The built-in list is used instead.</source>
        <translation>Stattdessen wird die eingebaute Liste verwendet.</translation>
    </message>
    <message>
        <source>To keep the list as Veltrano shows it, export it onto the file.</source>
        <translation>Um die Liste so zu behalten, wie Veltrano sie zeigt, exportieren Sie sie in diese Datei.</translation>
    </message>
    <message numerus="yes">
        <source>An empty line ends the list, so the %1 rows after it were not read.</source>
        <translation>
            <numerusform>Eine leere Zeile beendet die Liste, daher wurde die %1 Zeile danach nicht gelesen.</numerusform>
            <numerusform>Eine leere Zeile beendet die Liste, daher wurden die %1 Zeilen danach nicht gelesen.</numerusform>
        </translation>
    </message>
    <message>
        <source>New: %1, %2</source>
        <translation>Neu: %1, %2</translation>
    </message>
    <message>
        <source>%1: %2 → %3</source>
        <translation>%1: %2 → %3</translation>
    </message>
    <message>
        <source>%1 → %2 (%3)</source>
        <translation>%1 → %2 (%3)</translation>
    </message>
    <message>
        <source>%1, %2 → %3, %4</source>
        <translation>%1, %2 → %3, %4</translation>
    </message>
</context>
<context>
    <name>CapitalListWindow</name>
    <message>
        <source>Capital</source>
        <translation>Hauptstadt</translation>
    </message>
    <message>
        <source>Number of rows:</source>
        <translation>Anzahl Zeilen:</translation>
    </message>
    <message>
        <source>Delete Selected Row</source>
        <translation>Markierte Zeile löschen</translation>
    </message>
    <message>
        <source>Add Row</source>
        <translation>Zeile hinzufügen</translation>
    </message>
    <message>
        <source>Sort Table</source>
        <translation>Sortieren</translation>
    </message>
    <message>
        <source>Load File</source>
        <translation>Datei laden</translation>
    </message>
    <message>
        <source>Save File</source>
        <translation>Datei speichern</translation>
    </message>
    <message>
        <source>Clear Table</source>
        <translation>Tabelle leeren</translation>
    </message>
    <message>
        <source>Use Default List</source>
        <translation>Standardliste</translation>
    </message>
    <message>
        <source>Close Window</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <source>Delete Row</source>
        <translation>Zeile löschen</translation>
    </message>
    <message>
        <source>Sort</source>
        <translation>Sortieren</translation>
    </message>
    <message>
        <source>Update puts today&apos;s list in its place. Keep Mine leaves it as it is and does not ask again.</source>
        <translation>„Aktualisieren“ ersetzt sie durch die heutige Liste. „Meine behalten“ lässt sie, wie sie ist, und fragt nicht wieder.</translation>
    </message>
    <message>
        <source>Update</source>
        <translation>Aktualisieren</translation>
    </message>
    <message>
        <source>Keep Mine</source>
        <translation>Meine behalten</translation>
    </message>
    <message>
        <source>Last chance - I&apos;m going to clear the table!</source>
        <translation>Letzte Gelegenheit – gleich leere ich die Tabelle!</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Bearbeiten</translation>
    </message>
    <message>
        <source>Select a Text file</source>
        <translation>Eine Textdatei wählen</translation>
    </message>
    <message>
        <source>Text files (*.txt)</source>
        <translation>Textdateien (*.txt)</translation>
    </message>
    <message>
        <source>All files (*)</source>
        <translation>Alle Dateien (*)</translation>
    </message>
    <message>
        <source>Import List</source>
        <translation>Liste importieren</translation>
    </message>
    <message>
        <source>%1 is a link that another user made in a shared folder. Veltrano does not write through it: choose another name.</source>
        <translation>%1 ist eine Verknüpfung, die ein anderer Benutzer in einem gemeinsamen Ordner angelegt hat. Veltrano schreibt nicht durch sie hindurch: Wählen Sie einen anderen Namen.</translation>
    </message>
    <message>
        <source>Country Capital Maintenance</source>
        <translation>Hauptstädte der Länder</translation>
    </message>
    <message>
        <source>Country</source>
        <translation>Land</translation>
    </message>
    <message>
        <source>Countries capitals.txt</source>
        <translation>Hauptstädte der Länder.txt</translation>
    </message>
    <message>
        <source>State Capital Maintenance</source>
        <translation>Hauptstädte der US-Staaten</translation>
    </message>
    <message>
        <source>State</source>
        <translation>US-Staat</translation>
    </message>
    <message>
        <source>States capitals.txt</source>
        <translation>Hauptstädte der US-Staaten.txt</translation>
    </message>
    <message>
        <source>Your country list is the built-in list of an earlier version. These rows have changed since:</source>
        <translation>Ihre Länderliste ist die eingebaute Liste einer früheren Version. Diese Zeilen haben sich seitdem geändert:</translation>
    </message>
    <message>
        <source>Your state list is the built-in list of an earlier version. These rows have changed since:</source>
        <translation>Ihre Liste der US-Staaten ist die eingebaute Liste einer früheren Version. Diese Zeilen haben sich seitdem geändert:</translation>
    </message>
    <message>
        <source>&amp;List</source>
        <translation>&amp;Liste</translation>
    </message>
    <message>
        <source>&amp;Undo</source>
        <translation>&amp;Rückgängig</translation>
    </message>
    <message>
        <source>&amp;Redo</source>
        <translation>&amp;Wiederherstellen</translation>
    </message>
    <message>
        <source>&amp;Undo %1</source>
        <translation>&amp;Rückgängig: %1</translation>
    </message>
    <message>
        <source>&amp;Redo %1</source>
        <translation>&amp;Wiederherstellen: %1</translation>
    </message>
    <message>
        <source>&amp;Import List…</source>
        <translation>Liste &amp;importieren…</translation>
    </message>
    <message>
        <source>&amp;Export List…</source>
        <translation>Liste &amp;exportieren…</translation>
    </message>
    <message>
        <source>&amp;Delete Row</source>
        <translation>&amp;Zeile löschen</translation>
    </message>
    <message>
        <source>&amp;Sort</source>
        <translation>&amp;Sortieren</translation>
    </message>
    <message>
        <source>Only the first %1 characters of a capital fit here; the rest of what you pasted was left out. Edit the row in the list for a longer capital.</source>
        <translation>Nur die ersten %1 Zeichen einer Hauptstadt passen hierher; der Rest des Eingefügten wurde weggelassen. Bearbeiten Sie die Zeile in der Liste für eine längere Hauptstadt.</translation>
    </message>
</context>
<context>
    <name>CongratulationsWindow</name>
    <message>
        <source>Congratulations!</source>
        <translation>Glückwunsch!</translation>
    </message>
    <message>
        <source>Congratulations!  Your score is in the top ten.</source>
        <translation>Glückwunsch! Sie sind unter den besten zehn.</translation>
    </message>
    <message>
        <source>Name:</source>
        <translation>Name:</translation>
    </message>
    <message>
        <source>Enter</source>
        <translation>Eintragen</translation>
    </message>
    <message>
        <source>Discard your top-ten score of %1?</source>
        <translation>Ihr Ergebnis von %1 unter den besten zehn verwerfen?</translation>
    </message>
    <message>
        <source>Enter Name</source>
        <translation>Namen eintragen</translation>
    </message>
    <message>
        <source>Discard</source>
        <translation>Verwerfen</translation>
    </message>
</context>
<context>
    <name>FiguresModel</name>
    <message>
        <source>Test</source>
        <translation>Test</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Datum</translation>
    </message>
    <message>
        <source>Points</source>
        <translation>Punkte</translation>
    </message>
    <message>
        <source>Average of the last ten</source>
        <translation>Schnitt der letzten zehn</translation>
    </message>
    <message>
        <source>Best</source>
        <translation>Bestwert</translation>
    </message>
</context>
<context>
    <name>GameScoresWindow</name>
    <message>
        <source>High Scores - Countries</source>
        <translation>Bestenliste – Länder</translation>
    </message>
    <message>
        <source>Clear Scores</source>
        <translation>Liste leeren</translation>
    </message>
    <message>
        <source>%1 (not saved)</source>
        <translation>%1 (nicht gespeichert)</translation>
    </message>
    <message>
        <source>Last chance - I&apos;m going to clear the scores!</source>
        <translation>Letzte Gelegenheit – gleich leere ich die Bestenliste!</translation>
    </message>
    <message>
        <source>High Scores - States</source>
        <translation>Bestenliste – US-Staaten</translation>
    </message>
</context>
<context>
    <name>Help</name>
    <message>
        <source>Veltrano!</source>
        <translation>Veltrano!</translation>
    </message>
    <message>
        <source>Help text</source>
        <translation>Hilfetext</translation>
    </message>
</context>
<context>
    <name>LastTest</name>
    <message>
        <source>Last Test</source>
        <translation>Letzter Test</translation>
    </message>
    <message>
        <source>Questions of the last test</source>
        <translation>Fragen des letzten Tests</translation>
    </message>
    <message>
        <source>Retry Mistakes</source>
        <translation>Fehler wiederholen</translation>
    </message>
    <message>
        <source>Practise the questions missed, each once</source>
        <translation>Die verfehlten Fragen je einmal üben</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <source>States practice test</source>
        <translation>Übungstest US-Staaten</translation>
    </message>
    <message>
        <source>Countries practice test</source>
        <translation>Übungstest Länder</translation>
    </message>
    <message>
        <source>States test</source>
        <translation>Test US-Staaten</translation>
    </message>
    <message>
        <source>Countries test</source>
        <translation>Test Länder</translation>
    </message>
    <message>
        <source>No mistakes.</source>
        <translation>Keine Fehler.</translation>
    </message>
    <message numerus="yes">
        <source>%Ln mistakes.</source>
        <translation>
            <numerusform>%Ln Fehler.</numerusform>
            <numerusform>%Ln Fehler.</numerusform>
        </translation>
    </message>
    <message>
        <source>No.</source>
        <translation>Nr.</translation>
    </message>
    <message>
        <source>State</source>
        <translation>US-Staat</translation>
    </message>
    <message>
        <source>Country</source>
        <translation>Land</translation>
    </message>
    <message>
        <source>Your answer</source>
        <translation>Ihre Antwort</translation>
    </message>
    <message>
        <source>Capital</source>
        <translation>Hauptstadt</translation>
    </message>
    <message>
        <source>Result</source>
        <translation>Urteil</translation>
    </message>
    <message>
        <source>✓ Right</source>
        <translation>✓ Richtig</translation>
    </message>
    <message>
        <source>✗ Missed</source>
        <translation>✗ Falsch</translation>
    </message>
    <message>
        <source>✗ Not answered</source>
        <translation>✗ Nicht beantwortet</translation>
    </message>
    <message>
        <source>(none)</source>
        <translation>(keine)</translation>
    </message>
    <message numerus="yes">
        <source>%1: %L4 points, %L2 of %L3 right.</source>
        <translation>
            <numerusform>%1: %L4 Punkt, %L2 von %L3 richtig.</numerusform>
            <numerusform>%1: %L4 Punkte, %L2 von %L3 richtig.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1, ended early: %L4 points, %L2 of %L3 right.</source>
        <translation>
            <numerusform>%1, vorzeitig beendet: %L4 Punkt, %L2 von %L3 richtig.</numerusform>
            <numerusform>%1, vorzeitig beendet: %L4 Punkte, %L2 von %L3 richtig.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>LineChart</name>
    <message>
        <source>Points</source>
        <translation>Punkte</translation>
    </message>
    <message>
        <source>Points, mean of the day</source>
        <translation>Punkte, Mittel des Tages</translation>
    </message>
    <message>
        <source>Points, mean of the week</source>
        <translation>Punkte, Mittel der Woche</translation>
    </message>
    <message>
        <source>Points, mean of the month</source>
        <translation>Punkte, Mittel des Monats</translation>
    </message>
    <message>
        <source>Average of the last ten</source>
        <translation>Schnitt der letzten zehn</translation>
    </message>
    <message>
        <source>Best</source>
        <translation>Bestwert</translation>
    </message>
    <message>
        <source>Scored tests, oldest first</source>
        <translation>Gewertete Tests, älteste zuerst</translation>
    </message>
    <message>
        <source>Days with scored tests, oldest first</source>
        <translation>Tage mit gewerteten Tests, älteste zuerst</translation>
    </message>
    <message>
        <source>Weeks with scored tests, oldest first</source>
        <translation>Wochen mit gewerteten Tests, älteste zuerst</translation>
    </message>
    <message>
        <source>Months with scored tests, oldest first</source>
        <translation>Monate mit gewerteten Tests, älteste zuerst</translation>
    </message>
    <message>
        <source>Average of the last ten daily means</source>
        <translation>Durchschnitt der letzten zehn Tagesmittel</translation>
    </message>
    <message>
        <source>Average of the last ten weekly means</source>
        <translation>Durchschnitt der letzten zehn Wochenmittel</translation>
    </message>
    <message>
        <source>Average of the last ten monthly means</source>
        <translation>Durchschnitt der letzten zehn Monatsmittel</translation>
    </message>
</context>
<context>
    <name>Progress</name>
    <message>
        <source>Progress</source>
        <translation>Fortschritt</translation>
    </message>
    <message>
        <source>Test</source>
        <translation>Test</translation>
    </message>
    <message>
        <source>States</source>
        <translation>US-Staaten</translation>
    </message>
    <message>
        <source>Countries</source>
        <translation>Länder</translation>
    </message>
    <message>
        <source>Chart or table</source>
        <translation>Diagramm oder Tabelle</translation>
    </message>
    <message>
        <source>Points per scored test</source>
        <translation>Punkte je gewertetem Test</translation>
    </message>
    <message>
        <source>Chart of points per scored test</source>
        <translation>Diagramm der Punkte je gewertetem Test</translation>
    </message>
    <message>
        <source>Chart</source>
        <translation>Diagramm</translation>
    </message>
    <message>
        <source>Table</source>
        <translation>Tabelle</translation>
    </message>
    <message>
        <source>To practise</source>
        <translation>Zu üben</translation>
    </message>
    <message>
        <source>Practice These</source>
        <translation>Diese üben</translation>
    </message>
    <message>
        <source>The history file could not be read: %1</source>
        <translation>Die Verlaufsdatei konnte nicht gelesen werden: %1</translation>
    </message>
    <message>
        <source>No history yet. Finish a test, and your progress shows here.</source>
        <translation>Noch kein Verlauf. Beenden Sie einen Test, dann erscheint hier Ihr Fortschritt.</translation>
    </message>
    <message>
        <source>No scored States test yet.</source>
        <translation>Noch kein gewerteter Test zu den US-Staaten.</translation>
    </message>
    <message>
        <source>No scored Countries test yet.</source>
        <translation>Noch kein gewerteter Test zu den Ländern.</translation>
    </message>
    <message numerus="yes">
        <source>%Ln scored States tests from %1 to %2.</source>
        <translation>
            <numerusform>%Ln gewerteter Test zu den US-Staaten, am %1.</numerusform>
            <numerusform>%Ln gewertete Tests zu den US-Staaten vom %1 bis %2.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln scored Countries tests from %1 to %2.</source>
        <translation>
            <numerusform>%Ln gewerteter Test zu den Ländern, am %1.</numerusform>
            <numerusform>%Ln gewertete Tests zu den Ländern vom %1 bis %2.</numerusform>
        </translation>
    </message>
    <message>
        <source>Best: %L1.</source>
        <translation>Bestwert: %L1.</translation>
    </message>
    <message numerus="yes">
        <source>Best of the last %Ln: %L1.</source>
        <translation>
            <numerusform>Bestwert des letzten Tests: %L1.</numerusform>
            <numerusform>Bestwert der letzten %Ln: %L1.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Average of the last %Ln: %1.</source>
        <translation>
            <numerusform>Schnitt des letzten Tests: %1.</numerusform>
            <numerusform>Schnitt der letzten %Ln: %1.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln practice tests not counted.</source>
        <translation>
            <numerusform>%Ln Übungstest nicht gezählt.</numerusform>
            <numerusform>%Ln Übungstests nicht gezählt.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln lines of the history file could not be read and are left out.</source>
        <translation>
            <numerusform>%Ln Zeile der Verlaufsdatei konnte nicht gelesen werden und wird ausgelassen.</numerusform>
            <numerusform>%Ln Zeilen der Verlaufsdatei konnten nicht gelesen werden und werden ausgelassen.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Points of the last %L1 of %Ln scored tests, oldest first: %2. %3</source>
        <translation>
            <numerusform>Punkte der letzten %L1 von %Ln gewertetem Test, älteste zuerst: %2. %3</numerusform>
            <numerusform>Punkte der letzten %L1 von %Ln gewerteten Tests, älteste zuerst: %2. %3</numerusform>
        </translation>
    </message>
    <message>
        <source>Known: %1 of %2</source>
        <translation>Gewusst: %1 von %2</translation>
    </message>
    <message>
        <source>To practise:</source>
        <translation>Zu üben:</translation>
    </message>
    <message>
        <source>Nothing to practise today.</source>
        <translation>Heute gibt es nichts zu üben.</translation>
    </message>
    <message>
        <source>No States capital asked yet.</source>
        <translation>Noch keine Hauptstadt eines US-Staats abgefragt.</translation>
    </message>
    <message>
        <source>No Countries capital asked yet.</source>
        <translation>Noch keine Hauptstadt eines Landes abgefragt.</translation>
    </message>
    <message>
        <source>State</source>
        <translation>US-Staat</translation>
    </message>
    <message>
        <source>Country</source>
        <translation>Land</translation>
    </message>
    <message>
        <source>Capital</source>
        <translation>Hauptstadt</translation>
    </message>
    <message>
        <source>Box</source>
        <translation>Fach</translation>
    </message>
    <message>
        <source>Times Missed</source>
        <translation>Mal falsch</translation>
    </message>
    <message>
        <source>Last Asked</source>
        <translation>Zuletzt gefragt</translation>
    </message>
    <message numerus="yes">
        <source>To practise (%L1 of %Ln due):</source>
        <translation>
            <numerusform>Zu üben (%L1 von %Ln fällig):</numerusform>
            <numerusform>Zu üben (%L1 von %Ln fällig):</numerusform>
        </translation>
    </message>
    <message>
        <source>Way of asking</source>
        <translation>Fragart</translation>
    </message>
    <message>
        <source>&amp;Asked as:</source>
        <translation>&amp;Gefragt als:</translation>
    </message>
</context>
<context>
    <name>QtDesktop</name>
    <message>
        <source>veltrano: no sound: the sound module %1 cannot be opened
</source>
        <translation>veltrano: kein Ton: das Tonmodul %1 lässt sich nicht öffnen
</translation>
    </message>
</context>
<context>
    <name>ScoreTable</name>
    <message>
        <source>Name</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>Score</source>
        <translation>Punkte</translation>
    </message>
    <message>
        <source>The table shows placeholder scores until Veltrano can read the file.</source>
        <translation>Die Tabelle zeigt Platzhalter, bis Veltrano die Datei lesen kann.</translation>
    </message>
</context>
<context>
    <name>SelfTestWindow</name>
    <message>
        <source>Self Test</source>
        <translation>Selbsttest</translation>
    </message>
    <message>
        <source>Version:</source>
        <translation>Version:</translation>
    </message>
    <message>
        <source>Check for Updates</source>
        <translation>Nach Updates suchen</translation>
    </message>
</context>
<context>
    <name>SingleRun</name>
    <message>
        <source>Veltrano is already running, but it does not come to the front.
Close that copy (or end it, if it does not respond) and start Veltrano again.
Its lock file is %1.</source>
        <translation>Veltrano läuft bereits, kommt aber nicht in den Vordergrund.
Schließen Sie diese Kopie (oder beenden Sie sie, wenn sie nicht reagiert) und starten Sie Veltrano erneut.
Ihre Sperrdatei ist %1.</translation>
    </message>
    <message>
        <source>Veltrano could not take its lock file %1:
%2
Another copy could be using the same files, so nothing you change in this run will be saved. Remove that file, or make it one you may write, and start Veltrano again.</source>
        <translation>Veltrano konnte seine Sperrdatei %1 nicht belegen:
%2
Eine andere Kopie könnte dieselben Dateien verwenden, daher wird nichts gespeichert, was Sie in diesem Lauf ändern. Entfernen Sie diese Datei oder machen Sie sie für sich beschreibbar, und starten Sie Veltrano erneut.</translation>
    </message>
    <message>
        <source>It is not a regular file.</source>
        <translation>Sie ist keine gewöhnliche Datei.</translation>
    </message>
</context>
<context>
    <name>SoundModule</name>
    <message>
        <source>veltrano: no sound: %1
</source>
        <translation>veltrano: kein Ton: %1
</translation>
    </message>
    <message>
        <source>no audio output device</source>
        <translation>kein Audioausgabegerät</translation>
    </message>
    <message>
        <source>cannot play %1</source>
        <translation>%1 lässt sich nicht abspielen</translation>
    </message>
</context>
<context>
    <name>UpdateWindow</name>
    <message>
        <source>Update</source>
        <translation>Update</translation>
    </message>
    <message>
        <source>Checking for updates...</source>
        <translation>Suche nach Updates...</translation>
    </message>
    <message>
        <source>Checking for updates</source>
        <translation>Suche nach Updates</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>The website&apos;s reply holds no version number, so the check could not be completed. Please try again later.</source>
        <translation>Die Antwort der Website enthält keine Versionsnummer, daher konnte die Prüfung nicht abgeschlossen werden. Bitte versuchen Sie es später erneut.</translation>
    </message>
    <message>
        <source>(HTTP status: %1)</source>
        <translation>(HTTP-Status: %1)</translation>
    </message>
    <message>
        <source>This version is current.</source>
        <translation>Diese Version ist aktuell.</translation>
    </message>
    <message>
        <source>You are using the current version. No update is available.</source>
        <translation>Sie verwenden die aktuelle Version. Es gibt kein Update.</translation>
    </message>
    <message>
        <source>There was a communication error with the website: its reply began with more than 64 KB of headers. Please try again later.</source>
        <translation>Bei der Verbindung mit der Website ist ein Fehler aufgetreten: Ihre Antwort begann mit mehr als 64 KB Kopfzeilen. Bitte versuchen Sie es später erneut.</translation>
    </message>
    <message>
        <source>There was a communication error with the website. Please try again later. (Code: %1)</source>
        <translation>Bei der Verbindung mit der Website ist ein Fehler aufgetreten. Bitte versuchen Sie es später erneut. (Code: %1)</translation>
    </message>
    <message>
        <source>New version available!</source>
        <translation>Neue Version verfügbar!</translation>
    </message>
    <message>
        <source>Version %1 is now available. (You are using version %2.) </source>
        <translation>Version %1 ist jetzt verfügbar. (Sie verwenden Version %2.) </translation>
    </message>
    <message>
        <source>This is a free upgrade. Would you like to automatically download this update (using your web browser)?</source>
        <translation>Das Upgrade ist kostenlos. Möchten Sie dieses Update automatisch herunterladen (mit Ihrem Webbrowser)?</translation>
    </message>
    <message>
        <source>This is a paid upgrade. Would you like to automatically download the trial version (using your web browser)?</source>
        <translation>Das Upgrade ist kostenpflichtig. Möchten Sie die Testversion automatisch herunterladen (mit Ihrem Webbrowser)?</translation>
    </message>
    <message>
        <source>Go to Website</source>
        <translation>Zur Website</translation>
    </message>
    <message>
        <source>The website sent an empty reply, so the check could not be completed. Please try again later.</source>
        <translation>Die Website hat eine leere Antwort gesendet, daher konnte die Prüfung nicht abgeschlossen werden. Bitte versuchen Sie es später erneut.</translation>
    </message>
    <message>
        <source>The website answered with an error (HTTP status: %1), so this may not be the version it publishes.</source>
        <translation>Die Website hat mit einem Fehler geantwortet (HTTP-Status: %1), daher ist dies möglicherweise nicht die Version, die sie veröffentlicht.</translation>
    </message>
</context>
<context>
    <name>Window1</name>
    <message>
        <source>Veltrano!</source>
        <translation>Veltrano!</translation>
    </message>
    <message>
        <source>Question</source>
        <translation>Frage</translation>
    </message>
    <message>
        <source>Select the capital of:</source>
        <translation>Wählen Sie die Hauptstadt von:</translation>
    </message>
    <message>
        <source>Choose capital from drop-down menu</source>
        <translation>Hauptstadt aus der Liste wählen</translation>
    </message>
    <message>
        <source>My Answer</source>
        <translation>Antworten</translation>
    </message>
    <message>
        <source>Points:</source>
        <translation>Punkte:</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>Beenden</translation>
    </message>
    <message>
        <source>Start Test</source>
        <translation>Test starten</translation>
    </message>
    <message>
        <source>Answer</source>
        <translation>Antwort</translation>
    </message>
    <message>
        <source>Answer:</source>
        <translation>Antwort:</translation>
    </message>
    <message>
        <source>Correct answer was</source>
        <translation>Richtig wäre gewesen</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Weiter</translation>
    </message>
    <message>
        <source>Test Over!</source>
        <translation>Test beendet!</translation>
    </message>
    <message>
        <source>Support Quorvane</source>
        <translation>Quorvane unterstützen</translation>
    </message>
    <message>
        <source>Kind of test</source>
        <translation>Art des Tests</translation>
    </message>
    <message>
        <source>States</source>
        <translation>US-Staaten</translation>
    </message>
    <message>
        <source>Countries</source>
        <translation>Länder</translation>
    </message>
    <message>
        <source>Nope!</source>
        <translation>Leider falsch!</translation>
    </message>
    <message>
        <source>Excellent!</source>
        <translation>Ausgezeichnet!</translation>
    </message>
    <message>
        <source>Nope! Correct answer was %1</source>
        <translation>Leider falsch! Richtig wäre %1 gewesen</translation>
    </message>
    <message>
        <source>Question %1. Select the capital of: %2</source>
        <translation>Frage %1. Wählen Sie die Hauptstadt von: %2</translation>
    </message>
    <message>
        <source>Veltrano! - Practice</source>
        <translation>Veltrano! – Übung</translation>
    </message>
    <message numerus="yes">
        <source>The States list has %Ln rows.</source>
        <translation>
            <numerusform>Die Liste der US-Staaten hat %Ln Zeile.</numerusform>
            <numerusform>Die Liste der US-Staaten hat %Ln Zeilen.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>The Countries list has %Ln rows.</source>
        <translation>
            <numerusform>Die Länderliste hat %Ln Zeile.</numerusform>
            <numerusform>Die Länderliste hat %Ln Zeilen.</numerusform>
        </translation>
    </message>
    <message>
        <source>A test needs at least %L1 rows and at most %L2. Add or delete rows with Maintenance → Show States.</source>
        <translation>Ein Test braucht mindestens %L1 und höchstens %L2 Zeilen. Fügen Sie Zeilen hinzu oder löschen Sie welche unter Listen → US-Staaten zeigen.</translation>
    </message>
    <message>
        <source>A test needs at least %L1 rows and at most %L2. Add or delete rows with Maintenance → Show Countries.</source>
        <translation>Ein Test braucht mindestens %L1 und höchstens %L2 Zeilen. Fügen Sie Zeilen hinzu oder löschen Sie welche unter Listen → Länder zeigen.</translation>
    </message>
    <message>
        <source>None of these are in the list any more.</source>
        <translation>Keiner dieser Einträge steht noch in der Liste.</translation>
    </message>
    <message numerus="yes">
        <source>Test over. %L1 points, %L2 of %L3 right.</source>
        <translation>
            <numerusform>Test beendet. %L1 Punkt, %L2 von %L3 richtig.</numerusform>
            <numerusform>Test beendet. %L1 Punkte, %L2 von %L3 richtig.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>askmode</name>
    <message>
        <source>Capital to state</source>
        <translation>Hauptstadt zu Bundesstaat</translation>
    </message>
    <message>
        <source>Capital of a place</source>
        <translation>Hauptstadt eines Ortes</translation>
    </message>
    <message>
        <source>Where is it?</source>
        <translation>Wo liegt es?</translation>
    </message>
    <message>
        <source>What is this?</source>
        <translation>Was ist das?</translation>
    </message>
    <message>
        <source>Capital to country</source>
        <translation>Hauptstadt zu Land</translation>
    </message>
    <message>
        <source>Flag to country</source>
        <translation>Flagge zu Land</translation>
    </message>
    <message>
        <source>Country to flag</source>
        <translation>Land zu Flagge</translation>
    </message>
</context>
<context>
    <name>commandline</name>
    <message>
        <source>veltrano: %1 Try &apos;veltrano --help&apos;.
</source>
        <translation>veltrano: %1 Versuchen Sie &apos;veltrano --help&apos;.
</translation>
    </message>
    <message>
        <source>The window system to use.</source>
        <translation>Das zu verwendende Fenstersystem.</translation>
    </message>
    <message>
        <source>Where to look for window system plugins.</source>
        <translation>Wo nach Fenstersystem-Plugins gesucht wird.</translation>
    </message>
    <message>
        <source>The desktop theme to follow.</source>
        <translation>Das Desktop-Design, dem gefolgt wird.</translation>
    </message>
    <message>
        <source>An input plugin to load.</source>
        <translation>Ein zu ladendes Eingabe-Plugin.</translation>
    </message>
    <message>
        <source>The main window&apos;s geometry.</source>
        <translation>Die Geometrie des Hauptfensters.</translation>
    </message>
    <message>
        <source>The windows&apos; icon.</source>
        <translation>Das Symbol der Fenster.</translation>
    </message>
    <message>
        <source>The main window&apos;s title.</source>
        <translation>Der Titel des Hauptfensters.</translation>
    </message>
    <message>
        <source>The session to restore.</source>
        <translation>Die wiederherzustellende Sitzung.</translation>
    </message>
    <message>
        <source>The X display to use.</source>
        <translation>Das zu verwendende X-Display.</translation>
    </message>
    <message>
        <source>The widget style.</source>
        <translation>Der Stil der Bedienelemente.</translation>
    </message>
    <message>
        <source>A style sheet to apply.</source>
        <translation>Ein anzuwendendes Stylesheet.</translation>
    </message>
    <message>
        <source>Lays the windows out right to left.</source>
        <translation>Ordnet die Fenster von rechts nach links an.</translation>
    </message>
    <message>
        <source>Never grabs the mouse or keyboard.</source>
        <translation>Fängt Maus und Tastatur nie ein.</translation>
    </message>
    <message>
        <source>Grabs even under a debugger.</source>
        <translation>Fängt sie auch unter einem Debugger ein.</translation>
    </message>
    <message>
        <source>Talks to the X server synchronously.</source>
        <translation>Spricht synchron mit dem X-Server.</translation>
    </message>
    <message>
        <source>Counts the widgets left at the end.</source>
        <translation>Zählt die am Ende übrigen Bedienelemente.</translation>
    </message>
    <message>
        <source>
Qt&apos;s options:
</source>
        <translation>
Optionen von Qt:
</translation>
    </message>
    <message>
        <source>A quiz game on the capitals of the U.S. states and the world&apos;s countries.
Without options the game starts.</source>
        <translation>Ein Quizspiel über die Hauptstädte der US-Staaten und der Länder der Welt.
Ohne Optionen startet das Spiel.</translation>
    </message>
    <message>
        <source>Displays this help and exits.</source>
        <translation>Zeigt diese Hilfe an und beendet sich.</translation>
    </message>
    <message>
        <source>Displays the version and exits.</source>
        <translation>Zeigt die Version an und beendet sich.</translation>
    </message>
    <message>
        <source>Displays this help with Qt&apos;s own options and exits.</source>
        <translation>Zeigt diese Hilfe mit den Optionen von Qt an und beendet sich.</translation>
    </message>
    <message>
        <source>Unexpected argument &apos;%1&apos;.</source>
        <translation>Unerwartetes Argument &apos;%1&apos;.</translation>
    </message>
    <message>
        <source>Veltrano %1
</source>
        <translation>Veltrano %1
</translation>
    </message>
</context>
<context>
    <name>fileerrors</name>
    <message>
        <source>Another copy of Veltrano could be using it, so nothing is saved in this run.</source>
        <translation>Eine andere Kopie von Veltrano könnte sie verwenden, daher wird in diesem Lauf nichts gespeichert.</translation>
    </message>
    <message>
        <source>It could not be read whole, so it is not saved over while Veltrano runs.</source>
        <translation>Sie konnte nicht ganz gelesen werden und wird daher nicht überschrieben, solange Veltrano läuft.</translation>
    </message>
    <message>
        <source>Veltrano did not save %1:
%2</source>
        <translation>Veltrano hat %1 nicht gespeichert:
%2</translation>
    </message>
    <message>
        <source>The file is left as it is and is not saved over while Veltrano runs.</source>
        <translation>Die Datei bleibt, wie sie ist, und wird nicht überschrieben, solange Veltrano läuft.</translation>
    </message>
    <message>
        <source>Veltrano read only part of %1:
%2</source>
        <translation>Veltrano hat nur einen Teil von %1 gelesen:
%2</translation>
    </message>
    <message>
        <source>Veltrano could not save %1:
%2</source>
        <translation>Veltrano konnte %1 nicht speichern:
%2</translation>
    </message>
    <message>
        <source>Veltrano could not read %1:
%2</source>
        <translation>Veltrano konnte %1 nicht lesen:
%2</translation>
    </message>
    <message>
        <source>Veltrano could not read %1:
%2
The list is left as it was.</source>
        <translation>Veltrano konnte %1 nicht lesen:
%2
Die Liste bleibt, wie sie war.</translation>
    </message>
</context>
<context>
    <name>fileio</name>
    <message>
        <source>It is not a regular file.</source>
        <translation>Sie ist keine gewöhnliche Datei.</translation>
    </message>
    <message>
        <source>No such file.</source>
        <translation>Die Datei gibt es nicht.</translation>
    </message>
    <message>
        <source>%1 is another user&apos;s link in a shared folder.</source>
        <translation>%1 ist eine Verknüpfung eines anderen Benutzers in einem gemeinsamen Ordner.</translation>
    </message>
    <message>
        <source>%1 already exists.</source>
        <translation>%1 gibt es bereits.</translation>
    </message>
</context>
<context>
    <name>helpprint</name>
    <message>
        <source>The help cannot be printed: the print module (%1) is missing or damaged.</source>
        <translation>Die Hilfe kann nicht gedruckt werden: Das Druckmodul (%1) fehlt oder ist beschädigt.</translation>
    </message>
    <message>
        <source>page %1</source>
        <translation>Seite %1</translation>
    </message>
</context>
<context>
    <name>helptext</name>
    <message>
        <source>Veltrano! was developed to help you learn (U.S.A.) State and Country capitals.</source>
        <translation>Veltrano! hilft Ihnen, die Hauptstädte der US-Bundesstaaten und der Länder der Welt zu lernen.</translation>
    </message>
    <message>
        <source>You can test yourself on state capitals or on country capitals. Each has its own Maintenance window, opened from the Maintenance menu. Use the default set of information as it comes, or update it as world conditions change. Double-click on a cell to change the information. There are buttons to add and delete rows. Updated information is saved between sessions.</source>
        <translation>Sie können sich in den Hauptstädten der US-Staaten oder in denen der Länder prüfen. Jede Liste hat ihr eigenes Fenster, das Sie über das Menü „Listen“ öffnen. Verwenden Sie die mitgelieferten Angaben, wie sie sind, oder passen Sie sie an, wenn sich die Welt ändert. Doppelklicken Sie auf eine Zelle, um die Angabe zu ändern. Mit Schaltflächen fügen Sie Zeilen hinzu oder löschen sie. Geänderte Angaben bleiben zwischen den Sitzungen erhalten.</translation>
    </message>
    <message>
        <source>Click &quot;Start Test&quot; to see a state or country chosen at random from the information in its Maintenance window. Pick its capital from the drop-down list (click the down arrow to see the ten choices) and click &quot;My Answer&quot;. A right answer earns five points, and the next state or country follows automatically after one second. A wrong answer costs one point and shows the right answer; click &quot;Next&quot; to go on. The test is twenty capitals. If your score is above zero and in the top ten scores, your name and score are added to the High Scores table. To change a name in the table, double-click it, retype it and press &quot;Return&quot;. High Scores information is saved between sessions. Clearing the high scores asks you to confirm first.</source>
        <translation>Klicken Sie auf „Test starten“, um einen zufällig gewählten US-Staat oder ein Land aus der zugehörigen Liste zu sehen. Wählen Sie die Hauptstadt aus der Auswahlliste (ein Klick auf den Pfeil zeigt die zehn Möglichkeiten) und klicken Sie auf „Antworten“. Eine richtige Antwort bringt fünf Punkte, und nach einer Sekunde folgt von selbst die nächste Frage. Eine falsche Antwort kostet einen Punkt und zeigt die richtige Antwort; mit „Weiter“ geht es weiter. Ein Test umfasst zwanzig Hauptstädte. Liegt Ihr Ergebnis über null und unter den besten zehn, werden Ihr Name und Ihre Punkte in die Bestenliste eingetragen. Um einen Namen in der Liste zu ändern, doppelklicken Sie darauf, geben ihn neu ein und drücken die Eingabetaste. Die Bestenlisten bleiben zwischen den Sitzungen erhalten. Bevor eine Bestenliste geleert wird, fragt Veltrano nach.</translation>
    </message>
    <message>
        <source>Sound is supported. Switch it on and off with the &quot;Sound&quot; menu item. Sound and State/Country choices are saved between sessions.</source>
        <translation>Veltrano spielt Töne. Sie schalten sie im Menü „Ton“ ein und aus. Die Toneinstellung und die Wahl zwischen US-Staaten und Ländern bleiben zwischen den Sitzungen erhalten.</translation>
    </message>
    <message>
        <source>Review and practice: &quot;Review Last Test&quot; in the Scores menu (Ctrl+R) shows the last test question by question, even after a restart: the state or country, your answer and the capital. &quot;Retry Mistakes&quot; starts a practice test on the ones you missed. A practice test says so in the window title; it counts towards what you know, never towards the scores.</source>
        <translation>Durchsehen und üben: „Letzten Test durchsehen“ im Menü „Ergebnisse“ (Strg+R) zeigt den letzten Test Frage für Frage, auch nach einem Neustart: den US-Staat oder das Land, Ihre Antwort und die Hauptstadt. „Fehler wiederholen“ startet einen Übungstest mit den verfehlten Fragen. Ein Übungstest steht als solcher im Fenstertitel; er zählt für das, was Sie wissen, nie für die Bestenlisten.</translation>
    </message>
    <message>
        <source>Progress and levels: &quot;Show Progress&quot; in the Scores menu (Ctrl+G) charts the points of your tests, with the average of the last ten and your best, and lists them in a table. Every state and country has a level, one of five boxes: a right answer moves it up a box, a miss sends it back to box 1. An entry in box 1 is due again the next day, in box 2 after two days, then after four, eight and sixteen days. &quot;Known&quot; counts the entries whose last answer was right; those never asked are new. &quot;To practise&quot; lists the entries due, weakest first, and &quot;Practice These&quot; asks up to twenty of them.</source>
        <translation>Fortschritt und Stufen: „Fortschritt zeigen“ im Menü „Ergebnisse“ (Strg+G) zeichnet die Punkte Ihrer Tests mit dem Schnitt der letzten zehn und Ihrem Bestwert auf und listet sie in einer Tabelle. Jeder US-Staat und jedes Land liegt in einem von fünf Fächern: Eine richtige Antwort rückt den Eintrag ein Fach weiter, ein Fehler schickt ihn zurück in Fach 1. Ein Eintrag in Fach 1 ist am nächsten Tag wieder fällig, in Fach 2 nach zwei Tagen, dann nach vier, acht und sechzehn Tagen. „Gewusst“ zählt die Einträge, deren letzte Antwort richtig war; nie gefragte sind neu. „Zu üben“ listet die fälligen Einträge, die schwächsten zuerst, und „Diese üben“ fragt bis zu zwanzig davon ab.</translation>
    </message>
    <message>
        <source>Playing with the keyboard: type the capital or choose it with the arrow keys, press Return for &quot;My Answer&quot; and Return again for &quot;Next&quot;. Tab moves from control to control, Escape closes the review and progress windows, and Ctrl+Q quits.</source>
        <translation>Spielen mit der Tastatur: Geben Sie die Hauptstadt ein oder wählen Sie sie mit den Pfeiltasten, drücken Sie die Eingabetaste für „Antworten“ und noch einmal für „Weiter“. Die Tabulatortaste springt von Element zu Element, Esc schließt die Fenster „Letzter Test“ und „Fortschritt“, und Strg+Q beendet das Spiel.</translation>
    </message>
    <message>
        <source>Application icon by %1.</source>
        <translation>Programmsymbol von %1.</translation>
    </message>
    <message>
        <source>Import and export: open the &quot;List&quot; menu beside the row count (Alt+L), or right-click the list in a Maintenance window, and choose &quot;Export List&quot; (Ctrl+S) to write it to a text file, one state or country and its capital per line, separated by a tab, or &quot;Import List&quot; (Ctrl+O) to read such a file in place of the list. Undo (Ctrl+Z) takes back the last change to the list: a row added or deleted, an edit, a sort, &quot;Clear Table&quot;, &quot;Use Default List&quot; or an import; Redo (Ctrl+Shift+Z) puts it back. Both are on the same menus.</source>
        <translation>Import und Export: Öffnen Sie das Menü „Liste“ neben der Zeilenzahl (Alt+L) oder klicken Sie mit der rechten Maustaste auf die Liste in einem Listenfenster und wählen Sie „Liste exportieren“ (Strg+S), um sie in eine Textdatei zu schreiben, je Zeile ein US-Staat oder Land und seine Hauptstadt, getrennt durch einen Tabulator, oder „Liste importieren“ (Strg+O), um eine solche Datei anstelle der Liste einzulesen. „Rückgängig“ (Strg+Z) nimmt die letzte Änderung an der Liste zurück: eine hinzugefügte oder gelöschte Zeile, eine Bearbeitung, eine Sortierung, „Tabelle leeren“, „Standardliste“ oder einen Import; „Wiederherstellen“ (Strg+Umschalt+Z) stellt sie wieder her. Beide stehen in denselben Menüs.</translation>
    </message>
    <message>
        <source>The atlas (Ctrl+M) shows where each state and country lies, so a capital has a place as well as a name; Find takes a place or its capital. Palestine and Kosovo are not in the built-in country list: add them with &quot;Add Row&quot; in Country Capital Maintenance.</source>
        <translation>Der Atlas (Strg+M) zeigt, wo jeder US-Staat und jedes Land liegt, damit eine Hauptstadt nicht nur einen Namen, sondern auch einen Ort hat; „Suchen“ findet einen Ort oder seine Hauptstadt. Palästina und Kosovo stehen nicht in der eingebauten Länderliste: Fügen Sie sie mit „Zeile hinzufügen“ in „Hauptstädte der Länder“ hinzu.</translation>
    </message>
</context>
<context>
    <name>history</name>
    <message>
        <source>Finished tests are not added to it.</source>
        <translation>Beendete Tests werden ihr nicht hinzugefügt.</translation>
    </message>
</context>
<context>
    <name>listfile</name>
    <message>
        <source>A list may hold at most %1 rows and %2 MiB; this one holds more.</source>
        <translation>Eine Liste darf höchstens %1 Zeilen und %2 MiB umfassen; diese ist größer.</translation>
    </message>
    <message>
        <source>It is not a text file: it holds NUL bytes.</source>
        <translation>Sie ist keine Textdatei: Sie enthält NUL-Bytes.</translation>
    </message>
</context>
<context>
    <name>menubars</name>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Datei</translation>
    </message>
    <message>
        <source>&amp;Print Help</source>
        <translation>Hilfe &amp;drucken</translation>
    </message>
    <message>
        <source>&amp;Quit</source>
        <translation>&amp;Beenden</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>&amp;Bearbeiten</translation>
    </message>
    <message>
        <source>&amp;Undo</source>
        <translation>&amp;Rückgängig</translation>
    </message>
    <message>
        <source>&amp;Redo</source>
        <translation>&amp;Wiederherstellen</translation>
    </message>
    <message>
        <source>Cu&amp;t</source>
        <translation>&amp;Ausschneiden</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation>&amp;Kopieren</translation>
    </message>
    <message>
        <source>&amp;Paste</source>
        <translation>&amp;Einfügen</translation>
    </message>
    <message>
        <source>C&amp;lear</source>
        <translation>&amp;Löschen</translation>
    </message>
    <message>
        <source>Select &amp;All</source>
        <translation>Alles &amp;markieren</translation>
    </message>
    <message>
        <source>&amp;Scores</source>
        <translation>&amp;Ergebnisse</translation>
    </message>
    <message>
        <source>Show &amp;State Scores</source>
        <translation>Bestenliste &amp;US-Staaten</translation>
    </message>
    <message>
        <source>Show &amp;Country Scores</source>
        <translation>Bestenliste &amp;Länder</translation>
    </message>
    <message>
        <source>Show &amp;Progress</source>
        <translation>&amp;Fortschritt zeigen</translation>
    </message>
    <message>
        <source>&amp;Review Last Test</source>
        <translation>Letzten Test &amp;durchsehen</translation>
    </message>
    <message>
        <source>Show &amp;Atlas</source>
        <translation>&amp;Atlas zeigen</translation>
    </message>
    <message>
        <source>&amp;Maintenance</source>
        <translation>&amp;Listen</translation>
    </message>
    <message>
        <source>Show &amp;States</source>
        <translation>&amp;US-Staaten zeigen</translation>
    </message>
    <message>
        <source>Show &amp;Countries</source>
        <translation>&amp;Länder zeigen</translation>
    </message>
    <message>
        <source>S&amp;ound</source>
        <translation>&amp;Ton</translation>
    </message>
    <message>
        <source>O&amp;n</source>
        <translation>&amp;Ein</translation>
    </message>
    <message>
        <source>O&amp;ff</source>
        <translation>&amp;Aus</translation>
    </message>
    <message>
        <source>&amp;Check For Update</source>
        <translation>&amp;Updates</translation>
    </message>
    <message>
        <source>Check &amp;Now</source>
        <translation>&amp;Jetzt suchen</translation>
    </message>
    <message>
        <source>&amp;Veltrano Help</source>
        <translation>Veltrano-&amp;Hilfe</translation>
    </message>
    <message>
        <source>Show &amp;Help</source>
        <translation>&amp;Hilfe zeigen</translation>
    </message>
    <message>
        <source>&amp;About...</source>
        <translation>&amp;Über...</translation>
    </message>
</context>
<context>
    <name>regions</name>
    <message>
        <source>All</source>
        <translation>Alle</translation>
    </message>
    <message>
        <source>Africa</source>
        <translation>Afrika</translation>
    </message>
    <message>
        <source>North and Central America</source>
        <translation>Nord- und Mittelamerika</translation>
    </message>
    <message>
        <source>South America</source>
        <translation>Südamerika</translation>
    </message>
    <message>
        <source>Asia</source>
        <translation>Asien</translation>
    </message>
    <message>
        <source>Europe</source>
        <translation>Europa</translation>
    </message>
    <message>
        <source>Oceania</source>
        <translation>Ozeanien</translation>
    </message>
    <message>
        <source>Northeast</source>
        <translation>Nordosten</translation>
    </message>
    <message>
        <source>Midwest</source>
        <translation>Mittlerer Westen</translation>
    </message>
    <message>
        <source>South</source>
        <translation>Süden</translation>
    </message>
    <message>
        <source>West</source>
        <translation>Westen</translation>
    </message>
</context>
</TS>
