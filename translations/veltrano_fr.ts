<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr">
<context>
    <name>AboutBox</name>
    <message>
        <source>About...</source>
        <translation>À propos...</translation>
    </message>
    <message>
        <source>Email Author</source>
        <translation>Écrire à l&apos;auteur</translation>
    </message>
    <message>
        <source>Visit Web Site</source>
        <translation>Visiter le site</translation>
    </message>
    <message>
        <source>Developed by</source>
        <translation>Développé par</translation>
    </message>
    <message>
        <source>Sr. Beta Tester</source>
        <translation>Bêta-testeur principal</translation>
    </message>
    <message>
        <source>Veltrano!</source>
        <translation>Veltrano!</translation>
    </message>
    <message>
        <source>Version:</source>
        <translation>Version :</translation>
    </message>
</context>
<context>
    <name>App</name>
    <message>
        <source>No peeking during a test!</source>
        <translation>Pas de triche pendant un test !</translation>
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
        <translation>Carte</translation>
    </message>
    <message>
        <source>States</source>
        <translation>États</translation>
    </message>
    <message>
        <source>Countries</source>
        <translation>Pays</translation>
    </message>
    <message>
        <source>Find:</source>
        <translation>Chercher :</translation>
    </message>
    <message>
        <source>Find a place</source>
        <translation>Chercher un lieu</translation>
    </message>
    <message>
        <source>State or country</source>
        <translation>État ou pays</translation>
    </message>
    <message>
        <source>Show</source>
        <translation>Afficher</translation>
    </message>
    <message>
        <source>Zoom in</source>
        <translation>Agrandir</translation>
    </message>
    <message>
        <source>Zoom in (+)</source>
        <translation>Agrandir (+)</translation>
    </message>
    <message>
        <source>Zoom out</source>
        <translation>Réduire</translation>
    </message>
    <message>
        <source>Zoom out (−)</source>
        <translation>Réduire (−)</translation>
    </message>
    <message>
        <source>The map is not installed.</source>
        <translation>La carte n&apos;est pas installée.</translation>
    </message>
    <message>
        <source>Maps: Natural Earth; U.S. Census Bureau. Capitals: GeoNames (CC BY 4.0). Regions: world-countries (ODbL). Flags: flag-icons (MIT).</source>
        <translation>Cartes : Natural Earth ; U.S. Census Bureau. Capitales : GeoNames (CC BY 4.0). Régions : world-countries (ODbL). Drapeaux : flag-icons (MIT).</translation>
    </message>
</context>
<context>
    <name>AtlasMap</name>
    <message>
        <source>Map</source>
        <translation>Carte</translation>
    </message>
    <message>
        <source>%1. Your answer, %2, is the capital of %3.</source>
        <translation>%1. Votre réponse, %2, est la capitale de %3.</translation>
    </message>
    <message>
        <source>%1 — not on the map</source>
        <translation>%1 — absent de la carte</translation>
    </message>
    <message>
        <source>Point at a place, or type its name, to see it and its capital.</source>
        <translation>Pointez un lieu, ou tapez son nom, pour le voir avec sa capitale.</translation>
    </message>
    <message>
        <source>%1 — capital: %2</source>
        <translation>%1 — capitale : %2</translation>
    </message>
    <message>
        <source>The map could not be read: %1</source>
        <translation>La carte n&apos;a pas pu être lue : %1</translation>
    </message>
    <message>
        <source>%1. You picked %2.</source>
        <translation>%1. Vous avez choisi %2.</translation>
    </message>
</context>
<context>
    <name>AtlasQuiz</name>
    <message>
        <source>Way of asking</source>
        <translation>Type de question</translation>
    </message>
    <message>
        <source>Region</source>
        <translation>Région</translation>
    </message>
    <message>
        <source>Questions</source>
        <translation>Questions</translation>
    </message>
    <message>
        <source>All</source>
        <translation>Toutes</translation>
    </message>
    <message>
        <source>&amp;Start Round</source>
        <translation>&amp;Commencer la partie</translation>
    </message>
    <message>
        <source>Start Round</source>
        <translation>Commencer la partie</translation>
    </message>
    <message>
        <source>&amp;Mode:</source>
        <translation>&amp;Mode :</translation>
    </message>
    <message>
        <source>Re&amp;gion:</source>
        <translation>Ré&amp;gion :</translation>
    </message>
    <message>
        <source>&amp;Length:</source>
        <translation>&amp;Longueur :</translation>
    </message>
    <message>
        <source>Flag</source>
        <translation>Drapeau</translation>
    </message>
    <message>
        <source>Answer</source>
        <translation>Réponse</translation>
    </message>
    <message>
        <source>My &amp;Answer</source>
        <translation>Ma &amp;réponse</translation>
    </message>
    <message>
        <source>My Answer</source>
        <translation>Ma réponse</translation>
    </message>
    <message>
        <source>&amp;Next</source>
        <translation>&amp;Suivant</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Suivant</translation>
    </message>
    <message>
        <source>&amp;Practise the misses</source>
        <translation>Ré&amp;viser les erreurs</translation>
    </message>
    <message>
        <source>Practise the misses</source>
        <translation>Réviser les erreurs</translation>
    </message>
    <message>
        <source>Choose a way of asking and a region, then start.</source>
        <translation>Choisissez un type de question et une région, puis commencez.</translation>
    </message>
    <message>
        <source>Question %L1 of %L2. Right: %L3.</source>
        <translation>Question %L1 sur %L2. Justes : %L3.</translation>
    </message>
    <message>
        <source>Where is %1?</source>
        <translation>Où se trouve %1 ?</translation>
    </message>
    <message>
        <source>Which state is this?</source>
        <translation>Quel est cet État ?</translation>
    </message>
    <message>
        <source>Which country is this?</source>
        <translation>Quel est ce pays ?</translation>
    </message>
    <message>
        <source>%1 is the capital of which state?</source>
        <translation>%1 est la capitale de quel État ?</translation>
    </message>
    <message>
        <source>%1 is the capital of which country?</source>
        <translation>%1 est la capitale de quel pays ?</translation>
    </message>
    <message>
        <source>Which country has this flag?</source>
        <translation>Quel pays a ce drapeau ?</translation>
    </message>
    <message>
        <source>Which is the flag of %1?</source>
        <translation>Quel est le drapeau de %1 ?</translation>
    </message>
    <message>
        <source>Excellent!</source>
        <translation>Excellent !</translation>
    </message>
    <message>
        <source>Nope! The answer was %1.</source>
        <translation>Raté ! La réponse était %1.</translation>
    </message>
    <message>
        <source>&amp;Finish</source>
        <translation>&amp;Terminer</translation>
    </message>
    <message>
        <source>Round over: %L1 right of %L2.</source>
        <translation>Partie terminée : %L1 justes sur %L2.</translation>
    </message>
    <message>
        <source>Missed (tinted on the map): %1.</source>
        <translation>Manqués (teintés sur la carte) : %1.</translation>
    </message>
    <message>
        <source>Click the place on the map, or move between places with the arrow keys and press Return.</source>
        <translation>Cliquez sur le lieu sur la carte, ou passez d’un lieu à l’autre avec les flèches et appuyez sur Entrée.</translation>
    </message>
    <message>
        <source>In Africa.</source>
        <translation>En Afrique.</translation>
    </message>
    <message>
        <source>In North and Central America.</source>
        <translation>En Amérique du Nord et centrale.</translation>
    </message>
    <message>
        <source>In South America.</source>
        <translation>En Amérique du Sud.</translation>
    </message>
    <message>
        <source>In Asia.</source>
        <translation>En Asie.</translation>
    </message>
    <message>
        <source>In Europe.</source>
        <translation>En Europe.</translation>
    </message>
    <message>
        <source>In Oceania.</source>
        <translation>En Océanie.</translation>
    </message>
    <message>
        <source>In the Northeast.</source>
        <translation>Dans le Nord-Est.</translation>
    </message>
    <message>
        <source>In the Midwest.</source>
        <translation>Dans le Midwest.</translation>
    </message>
    <message>
        <source>In the South.</source>
        <translation>Dans le Sud.</translation>
    </message>
    <message>
        <source>In the West.</source>
        <translation>Dans l&apos;Ouest.</translation>
    </message>
    <message>
        <source>It borders no other state.</source>
        <translation>Il n&apos;a de frontière avec aucun autre État.</translation>
    </message>
    <message>
        <source>It borders no other country.</source>
        <translation>Il n&apos;a de frontière avec aucun autre pays.</translation>
    </message>
    <message>
        <source>%1 and %2</source>
        <translation>%1 et %2</translation>
    </message>
    <message>
        <source>%1, %2</source>
        <translation>%1, %2</translation>
    </message>
    <message numerus="yes">
        <source>It borders %1.</source>
        <translation>
            <numerusform>Son seul voisin : %1.</numerusform>
            <numerusform>Ses voisins : %1.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>BoxesBar</name>
    <message>
        <source>Entries per box</source>
        <translation>Entrées par boîte</translation>
    </message>
    <message>
        <source>New</source>
        <translation>Nouveau</translation>
    </message>
    <message>
        <source>New: %1</source>
        <translation>Nouveaux : %1</translation>
    </message>
    <message>
        <source>box %1: %2</source>
        <translation>boîte %1 : %2</translation>
    </message>
</context>
<context>
    <name>CapitalList</name>
    <message>
        <source>The built-in list is used instead.</source>
        <translation>La liste intégrée est utilisée à la place.</translation>
    </message>
    <message>
        <source>To keep the list as Veltrano shows it, export it onto the file.</source>
        <translation>Pour garder la liste telle que Veltrano la montre, exportez-la dans ce fichier.</translation>
    </message>
    <message numerus="yes">
        <source>An empty line ends the list, so the %1 rows after it were not read.</source>
        <translation>
            <numerusform>Une ligne vide termine la liste : la %1 ligne qui la suit n&apos;a donc pas été lue.</numerusform>
            <numerusform>Une ligne vide termine la liste : les %1 lignes qui la suivent n&apos;ont donc pas été lues.</numerusform>
        </translation>
    </message>
    <message>
        <source>New: %1, %2</source>
        <translation>Nouvelle : %1, %2</translation>
    </message>
    <message>
        <source>%1: %2 → %3</source>
        <translation>%1 : %2 → %3</translation>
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
        <translation>Capitale</translation>
    </message>
    <message>
        <source>Number of rows:</source>
        <translation>Nombre de lignes :</translation>
    </message>
    <message>
        <source>Delete Selected Row</source>
        <translation>Supprimer la ligne</translation>
    </message>
    <message>
        <source>Add Row</source>
        <translation>Ajouter</translation>
    </message>
    <message>
        <source>Sort Table</source>
        <translation>Trier</translation>
    </message>
    <message>
        <source>Load File</source>
        <translation>Charger</translation>
    </message>
    <message>
        <source>Save File</source>
        <translation>Enregistrer</translation>
    </message>
    <message>
        <source>Clear Table</source>
        <translation>Vider la table</translation>
    </message>
    <message>
        <source>Use Default List</source>
        <translation>Liste par défaut</translation>
    </message>
    <message>
        <source>Close Window</source>
        <translation>Fermer</translation>
    </message>
    <message>
        <source>Delete Row</source>
        <translation>Supprimer la ligne</translation>
    </message>
    <message>
        <source>Sort</source>
        <translation>Trier</translation>
    </message>
    <message>
        <source>Update puts today&apos;s list in its place. Keep Mine leaves it as it is and does not ask again.</source>
        <translation>« Mettre à jour » la remplace par la liste d&apos;aujourd&apos;hui. « Garder la mienne » la laisse telle quelle et ne redemande plus.</translation>
    </message>
    <message>
        <source>Update</source>
        <translation>Mettre à jour</translation>
    </message>
    <message>
        <source>Keep Mine</source>
        <translation>Garder la mienne</translation>
    </message>
    <message>
        <source>Last chance - I&apos;m going to clear the table!</source>
        <translation>Dernière chance : je vais vider la table !</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Modifier</translation>
    </message>
    <message>
        <source>Select a Text file</source>
        <translation>Choisir un fichier texte</translation>
    </message>
    <message>
        <source>Text files (*.txt)</source>
        <translation>Fichiers texte (*.txt)</translation>
    </message>
    <message>
        <source>All files (*)</source>
        <translation>Tous les fichiers (*)</translation>
    </message>
    <message>
        <source>Import List</source>
        <translation>Importer la liste</translation>
    </message>
    <message>
        <source>%1 is a link that another user made in a shared folder. Veltrano does not write through it: choose another name.</source>
        <translation>%1 est un lien créé par un autre utilisateur dans un dossier partagé. Veltrano n&apos;écrit pas à travers lui : choisissez un autre nom.</translation>
    </message>
    <message>
        <source>Country Capital Maintenance</source>
        <translation>Capitales des pays</translation>
    </message>
    <message>
        <source>Country</source>
        <translation>Pays</translation>
    </message>
    <message>
        <source>Countries capitals.txt</source>
        <translation>Capitales des pays.txt</translation>
    </message>
    <message>
        <source>State Capital Maintenance</source>
        <translation>Capitales des États</translation>
    </message>
    <message>
        <source>State</source>
        <translation>État</translation>
    </message>
    <message>
        <source>States capitals.txt</source>
        <translation>Capitales des États.txt</translation>
    </message>
    <message>
        <source>Your country list is the built-in list of an earlier version. These rows have changed since:</source>
        <translation>Votre liste de pays est la liste intégrée d&apos;une version antérieure. Ces lignes ont changé depuis :</translation>
    </message>
    <message>
        <source>Your state list is the built-in list of an earlier version. These rows have changed since:</source>
        <translation>Votre liste d&apos;États est la liste intégrée d&apos;une version antérieure. Ces lignes ont changé depuis :</translation>
    </message>
    <message>
        <source>&amp;List</source>
        <translation>&amp;Liste</translation>
    </message>
    <message>
        <source>&amp;Undo</source>
        <translation>&amp;Annuler</translation>
    </message>
    <message>
        <source>&amp;Redo</source>
        <translation>&amp;Rétablir</translation>
    </message>
    <message>
        <source>&amp;Undo %1</source>
        <translation>&amp;Annuler : %1</translation>
    </message>
    <message>
        <source>&amp;Redo %1</source>
        <translation>&amp;Rétablir : %1</translation>
    </message>
    <message>
        <source>&amp;Import List…</source>
        <translation>&amp;Importer la liste…</translation>
    </message>
    <message>
        <source>&amp;Export List…</source>
        <translation>&amp;Exporter la liste…</translation>
    </message>
    <message>
        <source>&amp;Delete Row</source>
        <translation>&amp;Supprimer la ligne</translation>
    </message>
    <message>
        <source>&amp;Sort</source>
        <translation>&amp;Trier</translation>
    </message>
    <message>
        <source>Only the first %1 characters of a capital fit here; the rest of what you pasted was left out. Edit the row in the list for a longer capital.</source>
        <translation>Seuls les %1 premiers caractères d’une capitale tiennent ici ; le reste de ce que vous avez collé a été laissé de côté. Modifiez la ligne dans la liste pour une capitale plus longue.</translation>
    </message>
</context>
<context>
    <name>CongratulationsWindow</name>
    <message>
        <source>Congratulations!</source>
        <translation>Félicitations !</translation>
    </message>
    <message>
        <source>Congratulations!  Your score is in the top ten.</source>
        <translation>Félicitations ! Votre score est parmi les dix meilleurs.</translation>
    </message>
    <message>
        <source>Name:</source>
        <translation>Nom :</translation>
    </message>
    <message>
        <source>Enter</source>
        <translation>Valider</translation>
    </message>
    <message>
        <source>Discard your top-ten score of %1?</source>
        <translation>Abandonner votre score de %1 parmi les dix meilleurs ?</translation>
    </message>
    <message>
        <source>Enter Name</source>
        <translation>Saisir le nom</translation>
    </message>
    <message>
        <source>Discard</source>
        <translation>Abandonner</translation>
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
        <translation>Date</translation>
    </message>
    <message>
        <source>Points</source>
        <translation>Points</translation>
    </message>
    <message>
        <source>Average of the last ten</source>
        <translation>Moyenne des dix derniers</translation>
    </message>
    <message>
        <source>Best</source>
        <translation>Meilleur</translation>
    </message>
</context>
<context>
    <name>GameScoresWindow</name>
    <message>
        <source>High Scores - Countries</source>
        <translation>Meilleurs scores – Pays</translation>
    </message>
    <message>
        <source>Clear Scores</source>
        <translation>Effacer</translation>
    </message>
    <message>
        <source>%1 (not saved)</source>
        <translation>%1 (non enregistré)</translation>
    </message>
    <message>
        <source>Last chance - I&apos;m going to clear the scores!</source>
        <translation>Dernière chance : je vais effacer les scores !</translation>
    </message>
    <message>
        <source>High Scores - States</source>
        <translation>Meilleurs scores – États</translation>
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
        <translation>Texte d&apos;aide</translation>
    </message>
</context>
<context>
    <name>LastTest</name>
    <message>
        <source>Last Test</source>
        <translation>Dernier test</translation>
    </message>
    <message>
        <source>Questions of the last test</source>
        <translation>Questions du dernier test</translation>
    </message>
    <message>
        <source>Retry Mistakes</source>
        <translation>Refaire les erreurs</translation>
    </message>
    <message>
        <source>Practise the questions missed, each once</source>
        <translation>Revoir une fois chaque question manquée</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fermer</translation>
    </message>
    <message>
        <source>States practice test</source>
        <translation>Test d&apos;entraînement États</translation>
    </message>
    <message>
        <source>Countries practice test</source>
        <translation>Test d&apos;entraînement Pays</translation>
    </message>
    <message>
        <source>States test</source>
        <translation>Test États</translation>
    </message>
    <message>
        <source>Countries test</source>
        <translation>Test Pays</translation>
    </message>
    <message>
        <source>No mistakes.</source>
        <translation>Aucune erreur.</translation>
    </message>
    <message numerus="yes">
        <source>%Ln mistakes.</source>
        <translation>
            <numerusform>%Ln erreur.</numerusform>
            <numerusform>%Ln erreurs.</numerusform>
        </translation>
    </message>
    <message>
        <source>No.</source>
        <translation>N°</translation>
    </message>
    <message>
        <source>State</source>
        <translation>État</translation>
    </message>
    <message>
        <source>Country</source>
        <translation>Pays</translation>
    </message>
    <message>
        <source>Your answer</source>
        <translation>Votre réponse</translation>
    </message>
    <message>
        <source>Capital</source>
        <translation>Capitale</translation>
    </message>
    <message>
        <source>Result</source>
        <translation>Verdict</translation>
    </message>
    <message>
        <source>✓ Right</source>
        <translation>✓ Juste</translation>
    </message>
    <message>
        <source>✗ Missed</source>
        <translation>✗ Manqué</translation>
    </message>
    <message>
        <source>✗ Not answered</source>
        <translation>✗ Sans réponse</translation>
    </message>
    <message>
        <source>(none)</source>
        <translation>(aucune)</translation>
    </message>
    <message numerus="yes">
        <source>%1: %L4 points, %L2 of %L3 right.</source>
        <translation>
            <numerusform>%1 : %L4 point, %L2 sur %L3 justes.</numerusform>
            <numerusform>%1 : %L4 points, %L2 sur %L3 justes.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1, ended early: %L4 points, %L2 of %L3 right.</source>
        <translation>
            <numerusform>%1, arrêté avant la fin : %L4 point, %L2 sur %L3 justes.</numerusform>
            <numerusform>%1, arrêté avant la fin : %L4 points, %L2 sur %L3 justes.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>LineChart</name>
    <message>
        <source>Points</source>
        <translation>Points</translation>
    </message>
    <message>
        <source>Points, mean of the day</source>
        <translation>Points, moyenne du jour</translation>
    </message>
    <message>
        <source>Points, mean of the week</source>
        <translation>Points, moyenne de la semaine</translation>
    </message>
    <message>
        <source>Points, mean of the month</source>
        <translation>Points, moyenne du mois</translation>
    </message>
    <message>
        <source>Average of the last ten</source>
        <translation>Moyenne des dix derniers</translation>
    </message>
    <message>
        <source>Best</source>
        <translation>Meilleur</translation>
    </message>
    <message>
        <source>Scored tests, oldest first</source>
        <translation>Tests notés, du plus ancien au plus récent</translation>
    </message>
    <message>
        <source>Days with scored tests, oldest first</source>
        <translation>Jours avec tests notés, du plus ancien au plus récent</translation>
    </message>
    <message>
        <source>Weeks with scored tests, oldest first</source>
        <translation>Semaines avec tests notés, de la plus ancienne à la plus récente</translation>
    </message>
    <message>
        <source>Months with scored tests, oldest first</source>
        <translation>Mois avec tests notés, du plus ancien au plus récent</translation>
    </message>
    <message>
        <source>Average of the last ten daily means</source>
        <translation>Moyenne des dix dernières moyennes journalières</translation>
    </message>
    <message>
        <source>Average of the last ten weekly means</source>
        <translation>Moyenne des dix dernières moyennes hebdomadaires</translation>
    </message>
    <message>
        <source>Average of the last ten monthly means</source>
        <translation>Moyenne des dix dernières moyennes mensuelles</translation>
    </message>
</context>
<context>
    <name>Progress</name>
    <message>
        <source>Progress</source>
        <translation>Progression</translation>
    </message>
    <message>
        <source>Test</source>
        <translation>Test</translation>
    </message>
    <message>
        <source>States</source>
        <translation>États</translation>
    </message>
    <message>
        <source>Countries</source>
        <translation>Pays</translation>
    </message>
    <message>
        <source>Chart or table</source>
        <translation>Graphique ou tableau</translation>
    </message>
    <message>
        <source>Points per scored test</source>
        <translation>Points par test noté</translation>
    </message>
    <message>
        <source>Chart of points per scored test</source>
        <translation>Graphique des points par test noté</translation>
    </message>
    <message>
        <source>Chart</source>
        <translation>Graphique</translation>
    </message>
    <message>
        <source>Table</source>
        <translation>Tableau</translation>
    </message>
    <message>
        <source>To practise</source>
        <translation>À revoir</translation>
    </message>
    <message>
        <source>Practice These</source>
        <translation>Revoir ceux-ci</translation>
    </message>
    <message>
        <source>The history file could not be read: %1</source>
        <translation>Le fichier d&apos;historique n&apos;a pas pu être lu : %1</translation>
    </message>
    <message>
        <source>No history yet. Finish a test, and your progress shows here.</source>
        <translation>Pas encore d&apos;historique. Terminez un test, et votre progression s&apos;affichera ici.</translation>
    </message>
    <message>
        <source>No scored States test yet.</source>
        <translation>Aucun test États noté pour le moment.</translation>
    </message>
    <message>
        <source>No scored Countries test yet.</source>
        <translation>Aucun test Pays noté pour le moment.</translation>
    </message>
    <message numerus="yes">
        <source>%Ln scored States tests from %1 to %2.</source>
        <translation>
            <numerusform>%Ln test États noté, le %1.</numerusform>
            <numerusform>%Ln tests États notés du %1 au %2.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln scored Countries tests from %1 to %2.</source>
        <translation>
            <numerusform>%Ln test Pays noté, le %1.</numerusform>
            <numerusform>%Ln tests Pays notés du %1 au %2.</numerusform>
        </translation>
    </message>
    <message>
        <source>Best: %L1.</source>
        <translation>Meilleur : %L1.</translation>
    </message>
    <message numerus="yes">
        <source>Best of the last %Ln: %L1.</source>
        <translation>
            <numerusform>Meilleur du dernier : %L1.</numerusform>
            <numerusform>Meilleur des %Ln derniers : %L1.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Average of the last %Ln: %1.</source>
        <translation>
            <numerusform>Moyenne du dernier : %1.</numerusform>
            <numerusform>Moyenne des %Ln derniers : %1.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln practice tests not counted.</source>
        <translation>
            <numerusform>%Ln test d&apos;entraînement non compté.</numerusform>
            <numerusform>%Ln tests d&apos;entraînement non comptés.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln lines of the history file could not be read and are left out.</source>
        <translation>
            <numerusform>%Ln ligne du fichier d&apos;historique n&apos;a pas pu être lue et est ignorée.</numerusform>
            <numerusform>%Ln lignes du fichier d&apos;historique n&apos;ont pas pu être lues et sont ignorées.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Points of the last %L1 of %Ln scored tests, oldest first: %2. %3</source>
        <translation>
            <numerusform>Points des %L1 derniers sur %Ln test noté, du plus ancien au plus récent : %2. %3</numerusform>
            <numerusform>Points des %L1 derniers sur %Ln tests notés, du plus ancien au plus récent : %2. %3</numerusform>
        </translation>
    </message>
    <message>
        <source>Known: %1 of %2</source>
        <translation>Connus : %1 sur %2</translation>
    </message>
    <message>
        <source>To practise:</source>
        <translation>À revoir :</translation>
    </message>
    <message>
        <source>Nothing to practise today.</source>
        <translation>Rien à revoir aujourd&apos;hui.</translation>
    </message>
    <message>
        <source>No States capital asked yet.</source>
        <translation>Aucune capitale d&apos;État demandée pour le moment.</translation>
    </message>
    <message>
        <source>No Countries capital asked yet.</source>
        <translation>Aucune capitale de pays demandée pour le moment.</translation>
    </message>
    <message>
        <source>State</source>
        <translation>État</translation>
    </message>
    <message>
        <source>Country</source>
        <translation>Pays</translation>
    </message>
    <message>
        <source>Capital</source>
        <translation>Capitale</translation>
    </message>
    <message>
        <source>Box</source>
        <translation>Boîte</translation>
    </message>
    <message>
        <source>Times Missed</source>
        <translation>Fois manqué</translation>
    </message>
    <message>
        <source>Last Asked</source>
        <translation>Demandé le</translation>
    </message>
    <message numerus="yes">
        <source>To practise (%L1 of %Ln due):</source>
        <translation>
            <numerusform>À revoir (%L1 sur %Ln à revoir) :</numerusform>
            <numerusform>À revoir (%L1 sur %Ln à revoir) :</numerusform>
        </translation>
    </message>
    <message>
        <source>Way of asking</source>
        <translation>Type de question</translation>
    </message>
    <message>
        <source>&amp;Asked as:</source>
        <translation>&amp;Question :</translation>
    </message>
</context>
<context>
    <name>QtDesktop</name>
    <message>
        <source>veltrano: no sound: the sound module %1 cannot be opened
</source>
        <translation>veltrano : pas de son : le module de son %1 ne peut pas être ouvert
</translation>
    </message>
</context>
<context>
    <name>ScoreTable</name>
    <message>
        <source>Name</source>
        <translation>Nom</translation>
    </message>
    <message>
        <source>Score</source>
        <translation>Score</translation>
    </message>
    <message>
        <source>The table shows placeholder scores until Veltrano can read the file.</source>
        <translation>La table montre des scores provisoires jusqu&apos;à ce que Veltrano puisse lire le fichier.</translation>
    </message>
</context>
<context>
    <name>SelfTestWindow</name>
    <message>
        <source>Self Test</source>
        <translation>Autotest</translation>
    </message>
    <message>
        <source>Version:</source>
        <translation>Version :</translation>
    </message>
    <message>
        <source>Check for Updates</source>
        <translation>Chercher des mises à jour</translation>
    </message>
</context>
<context>
    <name>SingleRun</name>
    <message>
        <source>Veltrano is already running, but it does not come to the front.
Close that copy (or end it, if it does not respond) and start Veltrano again.
Its lock file is %1.</source>
        <translation>Veltrano est déjà lancé, mais ne passe pas au premier plan.
Fermez cette copie (ou arrêtez-la si elle ne répond pas) et relancez Veltrano.
Son fichier de verrou est %1.</translation>
    </message>
    <message>
        <source>Veltrano could not take its lock file %1:
%2
Another copy could be using the same files, so nothing you change in this run will be saved. Remove that file, or make it one you may write, and start Veltrano again.</source>
        <translation>Veltrano n&apos;a pas pu prendre son fichier de verrou %1 :
%2
Une autre copie pourrait utiliser les mêmes fichiers : rien de ce que vous modifiez pendant cette session ne sera enregistré. Supprimez ce fichier, ou rendez-le accessible en écriture, et relancez Veltrano.</translation>
    </message>
    <message>
        <source>It is not a regular file.</source>
        <translation>Ce n&apos;est pas un fichier ordinaire.</translation>
    </message>
</context>
<context>
    <name>SoundModule</name>
    <message>
        <source>veltrano: no sound: %1
</source>
        <translation>veltrano : pas de son : %1
</translation>
    </message>
    <message>
        <source>no audio output device</source>
        <translation>aucune sortie audio</translation>
    </message>
    <message>
        <source>cannot play %1</source>
        <translation>impossible de jouer %1</translation>
    </message>
</context>
<context>
    <name>UpdateWindow</name>
    <message>
        <source>Update</source>
        <translation>Mise à jour</translation>
    </message>
    <message>
        <source>Checking for updates...</source>
        <translation>Recherche de mises à jour...</translation>
    </message>
    <message>
        <source>Checking for updates</source>
        <translation>Recherche de mises à jour</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>The website&apos;s reply holds no version number, so the check could not be completed. Please try again later.</source>
        <translation>La réponse du site ne contient pas de numéro de version : la vérification n&apos;a pas pu aboutir. Veuillez réessayer plus tard.</translation>
    </message>
    <message>
        <source>(HTTP status: %1)</source>
        <translation>(statut HTTP : %1)</translation>
    </message>
    <message>
        <source>This version is current.</source>
        <translation>Cette version est à jour.</translation>
    </message>
    <message>
        <source>You are using the current version. No update is available.</source>
        <translation>Vous utilisez la version actuelle. Aucune mise à jour n&apos;est disponible.</translation>
    </message>
    <message>
        <source>There was a communication error with the website: its reply began with more than 64 KB of headers. Please try again later.</source>
        <translation>Erreur de communication avec le site : sa réponse commençait par plus de 64 Ko d&apos;en-têtes. Veuillez réessayer plus tard.</translation>
    </message>
    <message>
        <source>There was a communication error with the website. Please try again later. (Code: %1)</source>
        <translation>Erreur de communication avec le site. Veuillez réessayer plus tard. (Code : %1)</translation>
    </message>
    <message>
        <source>New version available!</source>
        <translation>Nouvelle version disponible !</translation>
    </message>
    <message>
        <source>Version %1 is now available. (You are using version %2.) </source>
        <translation>La version %1 est disponible. (Vous utilisez la version %2.) </translation>
    </message>
    <message>
        <source>This is a free upgrade. Would you like to automatically download this update (using your web browser)?</source>
        <translation>Cette mise à niveau est gratuite. Voulez-vous télécharger cette mise à jour automatiquement (avec votre navigateur) ?</translation>
    </message>
    <message>
        <source>This is a paid upgrade. Would you like to automatically download the trial version (using your web browser)?</source>
        <translation>Cette mise à niveau est payante. Voulez-vous télécharger la version d&apos;essai automatiquement (avec votre navigateur) ?</translation>
    </message>
    <message>
        <source>Go to Website</source>
        <translation>Aller sur le site</translation>
    </message>
    <message>
        <source>The website sent an empty reply, so the check could not be completed. Please try again later.</source>
        <translation>Le site web a envoyé une réponse vide, la vérification n’a donc pas pu aboutir. Veuillez réessayer plus tard.</translation>
    </message>
    <message>
        <source>The website answered with an error (HTTP status: %1), so this may not be the version it publishes.</source>
        <translation>Le site web a répondu par une erreur (état HTTP : %1), il ne s’agit donc peut-être pas de la version qu’il publie.</translation>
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
        <translation>Question</translation>
    </message>
    <message>
        <source>Select the capital of:</source>
        <translation>Choisissez la capitale de :</translation>
    </message>
    <message>
        <source>Choose capital from drop-down menu</source>
        <translation>Choisir la capitale dans la liste</translation>
    </message>
    <message>
        <source>My Answer</source>
        <translation>Répondre</translation>
    </message>
    <message>
        <source>Points:</source>
        <translation>Points :</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>Quitter</translation>
    </message>
    <message>
        <source>Start Test</source>
        <translation>Commencer</translation>
    </message>
    <message>
        <source>Answer</source>
        <translation>Réponse</translation>
    </message>
    <message>
        <source>Answer:</source>
        <translation>Réponse :</translation>
    </message>
    <message>
        <source>Correct answer was</source>
        <translation>La bonne réponse était</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Suivant</translation>
    </message>
    <message>
        <source>Test Over!</source>
        <translation>Test terminé !</translation>
    </message>
    <message>
        <source>Support Quorvane</source>
        <translation>Soutenir Quorvane</translation>
    </message>
    <message>
        <source>Kind of test</source>
        <translation>Type de test</translation>
    </message>
    <message>
        <source>States</source>
        <translation>États</translation>
    </message>
    <message>
        <source>Countries</source>
        <translation>Pays</translation>
    </message>
    <message>
        <source>Nope!</source>
        <translation>Raté !</translation>
    </message>
    <message>
        <source>Excellent!</source>
        <translation>Excellent !</translation>
    </message>
    <message>
        <source>Nope! Correct answer was %1</source>
        <translation>Raté ! La bonne réponse était %1</translation>
    </message>
    <message>
        <source>Question %1. Select the capital of: %2</source>
        <translation>Question %1. Choisissez la capitale de : %2</translation>
    </message>
    <message>
        <source>Veltrano! - Practice</source>
        <translation>Veltrano! – Entraînement</translation>
    </message>
    <message numerus="yes">
        <source>The States list has %Ln rows.</source>
        <translation>
            <numerusform>La liste des États a %Ln ligne.</numerusform>
            <numerusform>La liste des États a %Ln lignes.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>The Countries list has %Ln rows.</source>
        <translation>
            <numerusform>La liste des pays a %Ln ligne.</numerusform>
            <numerusform>La liste des pays a %Ln lignes.</numerusform>
        </translation>
    </message>
    <message>
        <source>A test needs at least %L1 rows and at most %L2. Add or delete rows with Maintenance → Show States.</source>
        <translation>Un test demande au moins %L1 lignes et au plus %L2. Ajoutez ou supprimez des lignes avec Listes → Afficher les États.</translation>
    </message>
    <message>
        <source>A test needs at least %L1 rows and at most %L2. Add or delete rows with Maintenance → Show Countries.</source>
        <translation>Un test demande au moins %L1 lignes et au plus %L2. Ajoutez ou supprimez des lignes avec Listes → Afficher les pays.</translation>
    </message>
    <message>
        <source>None of these are in the list any more.</source>
        <translation>Aucune de ces entrées n&apos;est encore dans la liste.</translation>
    </message>
    <message numerus="yes">
        <source>Test over. %L1 points, %L2 of %L3 right.</source>
        <translation>
            <numerusform>Test terminé. %L1 point, %L2 sur %L3 justes.</numerusform>
            <numerusform>Test terminé. %L1 points, %L2 sur %L3 justes.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>askmode</name>
    <message>
        <source>Capital to state</source>
        <translation>De la capitale à l’État</translation>
    </message>
    <message>
        <source>Capital of a place</source>
        <translation>Capitale d’un lieu</translation>
    </message>
    <message>
        <source>Where is it?</source>
        <translation>Où est-ce ?</translation>
    </message>
    <message>
        <source>What is this?</source>
        <translation>Qu’est-ce que c’est ?</translation>
    </message>
    <message>
        <source>Capital to country</source>
        <translation>De la capitale au pays</translation>
    </message>
    <message>
        <source>Flag to country</source>
        <translation>Du drapeau au pays</translation>
    </message>
    <message>
        <source>Country to flag</source>
        <translation>Du pays au drapeau</translation>
    </message>
</context>
<context>
    <name>commandline</name>
    <message>
        <source>veltrano: %1 Try &apos;veltrano --help&apos;.
</source>
        <translation>veltrano : %1 Essayez « veltrano --help ».
</translation>
    </message>
    <message>
        <source>The window system to use.</source>
        <translation>Le système de fenêtres à utiliser.</translation>
    </message>
    <message>
        <source>Where to look for window system plugins.</source>
        <translation>Où chercher les greffons du système de fenêtres.</translation>
    </message>
    <message>
        <source>The desktop theme to follow.</source>
        <translation>Le thème du bureau à suivre.</translation>
    </message>
    <message>
        <source>An input plugin to load.</source>
        <translation>Un greffon d&apos;entrée à charger.</translation>
    </message>
    <message>
        <source>The main window&apos;s geometry.</source>
        <translation>La géométrie de la fenêtre principale.</translation>
    </message>
    <message>
        <source>The windows&apos; icon.</source>
        <translation>L&apos;icône des fenêtres.</translation>
    </message>
    <message>
        <source>The main window&apos;s title.</source>
        <translation>Le titre de la fenêtre principale.</translation>
    </message>
    <message>
        <source>The session to restore.</source>
        <translation>La session à restaurer.</translation>
    </message>
    <message>
        <source>The X display to use.</source>
        <translation>L&apos;affichage X à utiliser.</translation>
    </message>
    <message>
        <source>The widget style.</source>
        <translation>Le style des contrôles.</translation>
    </message>
    <message>
        <source>A style sheet to apply.</source>
        <translation>Une feuille de style à appliquer.</translation>
    </message>
    <message>
        <source>Lays the windows out right to left.</source>
        <translation>Dispose les fenêtres de droite à gauche.</translation>
    </message>
    <message>
        <source>Never grabs the mouse or keyboard.</source>
        <translation>Ne capture jamais la souris ni le clavier.</translation>
    </message>
    <message>
        <source>Grabs even under a debugger.</source>
        <translation>Capture même sous un débogueur.</translation>
    </message>
    <message>
        <source>Talks to the X server synchronously.</source>
        <translation>Parle au serveur X de façon synchrone.</translation>
    </message>
    <message>
        <source>Counts the widgets left at the end.</source>
        <translation>Compte les contrôles restants à la fin.</translation>
    </message>
    <message>
        <source>
Qt&apos;s options:
</source>
        <translation>
Options de Qt :
</translation>
    </message>
    <message>
        <source>A quiz game on the capitals of the U.S. states and the world&apos;s countries.
Without options the game starts.</source>
        <translation>Un jeu de questions sur les capitales des États américains et des pays du monde.
Sans option, le jeu démarre.</translation>
    </message>
    <message>
        <source>Displays this help and exits.</source>
        <translation>Affiche cette aide et quitte.</translation>
    </message>
    <message>
        <source>Displays the version and exits.</source>
        <translation>Affiche la version et quitte.</translation>
    </message>
    <message>
        <source>Displays this help with Qt&apos;s own options and exits.</source>
        <translation>Affiche cette aide avec les options de Qt et quitte.</translation>
    </message>
    <message>
        <source>Unexpected argument &apos;%1&apos;.</source>
        <translation>Argument inattendu « %1 ».</translation>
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
        <translation>Une autre copie de Veltrano pourrait l&apos;utiliser : rien n&apos;est enregistré pendant cette session.</translation>
    </message>
    <message>
        <source>It could not be read whole, so it is not saved over while Veltrano runs.</source>
        <translation>Il n&apos;a pas pu être lu en entier : il n&apos;est donc pas écrasé tant que Veltrano tourne.</translation>
    </message>
    <message>
        <source>Veltrano did not save %1:
%2</source>
        <translation>Veltrano n&apos;a pas enregistré %1 :
%2</translation>
    </message>
    <message>
        <source>The file is left as it is and is not saved over while Veltrano runs.</source>
        <translation>Le fichier est laissé tel quel et n&apos;est pas écrasé tant que Veltrano tourne.</translation>
    </message>
    <message>
        <source>Veltrano read only part of %1:
%2</source>
        <translation>Veltrano n&apos;a lu qu&apos;une partie de %1 :
%2</translation>
    </message>
    <message>
        <source>Veltrano could not save %1:
%2</source>
        <translation>Veltrano n&apos;a pas pu enregistrer %1 :
%2</translation>
    </message>
    <message>
        <source>Veltrano could not read %1:
%2</source>
        <translation>Veltrano n&apos;a pas pu lire %1 :
%2</translation>
    </message>
    <message>
        <source>Veltrano could not read %1:
%2
The list is left as it was.</source>
        <translation>Veltrano n&apos;a pas pu lire %1 :
%2
La liste reste telle qu&apos;elle était.</translation>
    </message>
</context>
<context>
    <name>fileio</name>
    <message>
        <source>It is not a regular file.</source>
        <translation>Ce n&apos;est pas un fichier ordinaire.</translation>
    </message>
    <message>
        <source>No such file.</source>
        <translation>Ce fichier n&apos;existe pas.</translation>
    </message>
    <message>
        <source>%1 is another user&apos;s link in a shared folder.</source>
        <translation>%1 est un lien d&apos;un autre utilisateur dans un dossier partagé.</translation>
    </message>
    <message>
        <source>%1 already exists.</source>
        <translation>%1 existe déjà.</translation>
    </message>
</context>
<context>
    <name>helpprint</name>
    <message>
        <source>The help cannot be printed: the print module (%1) is missing or damaged.</source>
        <translation>L&apos;aide ne peut pas être imprimée : le module d&apos;impression (%1) est absent ou endommagé.</translation>
    </message>
    <message>
        <source>page %1</source>
        <translation>page %1</translation>
    </message>
</context>
<context>
    <name>helptext</name>
    <message>
        <source>Veltrano! was developed to help you learn (U.S.A.) State and Country capitals.</source>
        <translation>Veltrano! a été conçu pour vous aider à apprendre les capitales des États (des États-Unis) et des pays.</translation>
    </message>
    <message>
        <source>You can test yourself on state capitals or on country capitals. Each has its own Maintenance window, opened from the Maintenance menu. Use the default set of information as it comes, or update it as world conditions change. Double-click on a cell to change the information. There are buttons to add and delete rows. Updated information is saved between sessions.</source>
        <translation>Vous pouvez vous tester sur les capitales des États ou sur celles des pays. Chacune a sa propre fenêtre de liste, ouverte depuis le menu « Listes ». Utilisez les informations fournies telles quelles, ou mettez-les à jour quand le monde change. Double-cliquez sur une cellule pour modifier l&apos;information. Des boutons permettent d&apos;ajouter et de supprimer des lignes. Les informations modifiées sont conservées d&apos;une session à l&apos;autre.</translation>
    </message>
    <message>
        <source>Click &quot;Start Test&quot; to see a state or country chosen at random from the information in its Maintenance window. Pick its capital from the drop-down list (click the down arrow to see the ten choices) and click &quot;My Answer&quot;. A right answer earns five points, and the next state or country follows automatically after one second. A wrong answer costs one point and shows the right answer; click &quot;Next&quot; to go on. The test is twenty capitals. If your score is above zero and in the top ten scores, your name and score are added to the High Scores table. To change a name in the table, double-click it, retype it and press &quot;Return&quot;. High Scores information is saved between sessions. Clearing the high scores asks you to confirm first.</source>
        <translation>Cliquez sur « Commencer » pour voir un État ou un pays tiré au hasard dans sa liste. Choisissez sa capitale dans la liste déroulante (cliquez sur la flèche pour voir les dix propositions) et cliquez sur « Répondre ». Une bonne réponse rapporte cinq points, et l&apos;État ou le pays suivant arrive de lui-même une seconde plus tard. Une mauvaise réponse coûte un point et affiche la bonne réponse ; cliquez sur « Suivant » pour continuer. Un test compte vingt capitales. Si votre score est supérieur à zéro et parmi les dix meilleurs, votre nom et votre score sont ajoutés au tableau des meilleurs scores. Pour changer un nom dans le tableau, double-cliquez dessus, retapez-le et appuyez sur Entrée. Les meilleurs scores sont conservés d&apos;une session à l&apos;autre. Avant d&apos;effacer les meilleurs scores, Veltrano vous demande de confirmer.</translation>
    </message>
    <message>
        <source>Sound is supported. Switch it on and off with the &quot;Sound&quot; menu item. Sound and State/Country choices are saved between sessions.</source>
        <translation>Veltrano joue des sons. Activez-les et désactivez-les avec le menu « Son ». Le choix du son et celui entre États et pays sont conservés d&apos;une session à l&apos;autre.</translation>
    </message>
    <message>
        <source>Review and practice: &quot;Review Last Test&quot; in the Scores menu (Ctrl+R) shows the last test question by question, even after a restart: the state or country, your answer and the capital. &quot;Retry Mistakes&quot; starts a practice test on the ones you missed. A practice test says so in the window title; it counts towards what you know, never towards the scores.</source>
        <translation>Revoir et s&apos;entraîner : « Revoir le dernier test » dans le menu « Scores » (Ctrl+R) montre le dernier test question par question, même après un redémarrage : l&apos;État ou le pays, votre réponse et la capitale. « Refaire les erreurs » lance un test d&apos;entraînement sur les questions manquées. Un test d&apos;entraînement l&apos;indique dans le titre de la fenêtre ; il compte pour ce que vous savez, jamais pour les scores.</translation>
    </message>
    <message>
        <source>Progress and levels: &quot;Show Progress&quot; in the Scores menu (Ctrl+G) charts the points of your tests, with the average of the last ten and your best, and lists them in a table. Every state and country has a level, one of five boxes: a right answer moves it up a box, a miss sends it back to box 1. An entry in box 1 is due again the next day, in box 2 after two days, then after four, eight and sixteen days. &quot;Known&quot; counts the entries whose last answer was right; those never asked are new. &quot;To practise&quot; lists the entries due, weakest first, and &quot;Practice These&quot; asks up to twenty of them.</source>
        <translation>Progression et niveaux : « Progression » dans le menu « Scores » (Ctrl+G) trace les points de vos tests, avec la moyenne des dix derniers et votre meilleur score, et les liste dans un tableau. Chaque État et chaque pays a un niveau, l&apos;une de cinq boîtes : une bonne réponse le fait monter d&apos;une boîte, une erreur le renvoie dans la boîte 1. Une entrée de la boîte 1 revient le lendemain, de la boîte 2 après deux jours, puis après quatre, huit et seize jours. « Connus » compte les entrées dont la dernière réponse était juste ; celles jamais demandées sont nouvelles. « À revoir » liste les entrées à revoir, les plus faibles d&apos;abord, et « Revoir ceux-ci » en demande jusqu&apos;à vingt.</translation>
    </message>
    <message>
        <source>Playing with the keyboard: type the capital or choose it with the arrow keys, press Return for &quot;My Answer&quot; and Return again for &quot;Next&quot;. Tab moves from control to control, Escape closes the review and progress windows, and Ctrl+Q quits.</source>
        <translation>Jouer au clavier : tapez la capitale ou choisissez-la avec les flèches, appuyez sur Entrée pour « Répondre » et de nouveau sur Entrée pour « Suivant ». Tab passe d&apos;un contrôle à l&apos;autre, Échap ferme les fenêtres « Dernier test » et « Progression », et Ctrl+Q quitte le jeu.</translation>
    </message>
    <message>
        <source>Application icon by %1.</source>
        <translation>Icône de l&apos;application par %1.</translation>
    </message>
    <message>
        <source>Import and export: open the &quot;List&quot; menu beside the row count (Alt+L), or right-click the list in a Maintenance window, and choose &quot;Export List&quot; (Ctrl+S) to write it to a text file, one state or country and its capital per line, separated by a tab, or &quot;Import List&quot; (Ctrl+O) to read such a file in place of the list. Undo (Ctrl+Z) takes back the last change to the list: a row added or deleted, an edit, a sort, &quot;Clear Table&quot;, &quot;Use Default List&quot; or an import; Redo (Ctrl+Shift+Z) puts it back. Both are on the same menus.</source>
        <translation>Import et export : ouvrez le menu « Liste » à côté du nombre de lignes (Alt+L) ou cliquez avec le bouton droit sur la liste d&apos;une fenêtre de liste et choisissez « Exporter la liste » (Ctrl+S) pour l&apos;écrire dans un fichier texte, un État ou un pays et sa capitale par ligne, séparés par une tabulation, ou « Importer la liste » (Ctrl+O) pour lire un tel fichier à la place de la liste. Annuler (Ctrl+Z) reprend la dernière modification de la liste : une ligne ajoutée ou supprimée, une modification, un tri, « Vider la table », « Liste par défaut » ou un import ; Rétablir (Ctrl+Maj+Z) la refait. Les deux sont dans les mêmes menus.</translation>
    </message>
    <message>
        <source>The atlas (Ctrl+M) shows where each state and country lies, so a capital has a place as well as a name; Find takes a place or its capital. Palestine and Kosovo are not in the built-in country list: add them with &quot;Add Row&quot; in Country Capital Maintenance.</source>
        <translation>L&apos;atlas (Ctrl+M) montre où se trouve chaque État et chaque pays : une capitale a ainsi un lieu en plus d&apos;un nom ; « Chercher » trouve un lieu ou sa capitale. La Palestine et le Kosovo ne sont pas dans la liste intégrée des pays : ajoutez-les avec « Ajouter » dans « Capitales des pays ».</translation>
    </message>
</context>
<context>
    <name>history</name>
    <message>
        <source>Finished tests are not added to it.</source>
        <translation>Les tests terminés n&apos;y sont pas ajoutés.</translation>
    </message>
</context>
<context>
    <name>listfile</name>
    <message>
        <source>A list may hold at most %1 rows and %2 MiB; this one holds more.</source>
        <translation>Une liste peut contenir au plus %1 lignes et %2 Mio ; celle-ci en contient plus.</translation>
    </message>
    <message>
        <source>It is not a text file: it holds NUL bytes.</source>
        <translation>Ce n&apos;est pas un fichier texte : il contient des octets NUL.</translation>
    </message>
</context>
<context>
    <name>menubars</name>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Fichier</translation>
    </message>
    <message>
        <source>&amp;Print Help</source>
        <translation>&amp;Imprimer l&apos;aide</translation>
    </message>
    <message>
        <source>&amp;Quit</source>
        <translation>&amp;Quitter</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>&amp;Édition</translation>
    </message>
    <message>
        <source>&amp;Undo</source>
        <translation>&amp;Annuler</translation>
    </message>
    <message>
        <source>&amp;Redo</source>
        <translation>&amp;Rétablir</translation>
    </message>
    <message>
        <source>Cu&amp;t</source>
        <translation>Co&amp;uper</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation>&amp;Copier</translation>
    </message>
    <message>
        <source>&amp;Paste</source>
        <translation>C&amp;oller</translation>
    </message>
    <message>
        <source>C&amp;lear</source>
        <translation>E&amp;ffacer</translation>
    </message>
    <message>
        <source>Select &amp;All</source>
        <translation>&amp;Tout sélectionner</translation>
    </message>
    <message>
        <source>&amp;Scores</source>
        <translation>&amp;Scores</translation>
    </message>
    <message>
        <source>Show &amp;State Scores</source>
        <translation>Scores des &amp;États</translation>
    </message>
    <message>
        <source>Show &amp;Country Scores</source>
        <translation>Scores des &amp;pays</translation>
    </message>
    <message>
        <source>Show &amp;Progress</source>
        <translation>Pro&amp;gression</translation>
    </message>
    <message>
        <source>&amp;Review Last Test</source>
        <translation>&amp;Revoir le dernier test</translation>
    </message>
    <message>
        <source>Show &amp;Atlas</source>
        <translation>&amp;Atlas</translation>
    </message>
    <message>
        <source>&amp;Maintenance</source>
        <translation>&amp;Listes</translation>
    </message>
    <message>
        <source>Show &amp;States</source>
        <translation>Afficher les &amp;États</translation>
    </message>
    <message>
        <source>Show &amp;Countries</source>
        <translation>Afficher les &amp;pays</translation>
    </message>
    <message>
        <source>S&amp;ound</source>
        <translation>S&amp;on</translation>
    </message>
    <message>
        <source>O&amp;n</source>
        <translation>&amp;Activé</translation>
    </message>
    <message>
        <source>O&amp;ff</source>
        <translation>&amp;Désactivé</translation>
    </message>
    <message>
        <source>&amp;Check For Update</source>
        <translation>&amp;Mise à jour</translation>
    </message>
    <message>
        <source>Check &amp;Now</source>
        <translation>&amp;Vérifier maintenant</translation>
    </message>
    <message>
        <source>&amp;Veltrano Help</source>
        <translation>&amp;Aide</translation>
    </message>
    <message>
        <source>Show &amp;Help</source>
        <translation>Afficher l&apos;&amp;aide</translation>
    </message>
    <message>
        <source>&amp;About...</source>
        <translation>À &amp;propos...</translation>
    </message>
</context>
<context>
    <name>regions</name>
    <message>
        <source>All</source>
        <translation>Toutes</translation>
    </message>
    <message>
        <source>Africa</source>
        <translation>Afrique</translation>
    </message>
    <message>
        <source>North and Central America</source>
        <translation>Amérique du Nord et centrale</translation>
    </message>
    <message>
        <source>South America</source>
        <translation>Amérique du Sud</translation>
    </message>
    <message>
        <source>Asia</source>
        <translation>Asie</translation>
    </message>
    <message>
        <source>Europe</source>
        <translation>Europe</translation>
    </message>
    <message>
        <source>Oceania</source>
        <translation>Océanie</translation>
    </message>
    <message>
        <source>Northeast</source>
        <translation>Nord-Est</translation>
    </message>
    <message>
        <source>Midwest</source>
        <translation>Midwest</translation>
    </message>
    <message>
        <source>South</source>
        <translation>Sud</translation>
    </message>
    <message>
        <source>West</source>
        <translation>Ouest</translation>
    </message>
</context>
</TS>
