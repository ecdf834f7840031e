<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es">
<context>
    <name>AboutBox</name>
    <message>
        <source>About...</source>
        <translation>Acerca de...</translation>
    </message>
    <message>
        <source>Email Author</source>
        <translation>Escribir al autor</translation>
    </message>
    <message>
        <source>Visit Web Site</source>
        <translation>Visitar el sitio web</translation>
    </message>
    <message>
        <source>Developed by</source>
        <translation>Desarrollado por</translation>
    </message>
    <message>
        <source>Sr. Beta Tester</source>
        <translation>Probador beta principal</translation>
    </message>
    <message>
        <source>Veltrano!</source>
        <translation>Veltrano!</translation>
    </message>
    <message>
        <source>Version:</source>
        <translation>Versión:</translation>
    </message>
</context>
<context>
    <name>App</name>
    <message>
        <source>No peeking during a test!</source>
        <translation>¡No se vale mirar durante una prueba!</translation>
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
        <translation>Mapa</translation>
    </message>
    <message>
        <source>States</source>
        <translation>Estados</translation>
    </message>
    <message>
        <source>Countries</source>
        <translation>Países</translation>
    </message>
    <message>
        <source>Find:</source>
        <translation>Buscar:</translation>
    </message>
    <message>
        <source>Find a place</source>
        <translation>Buscar un lugar</translation>
    </message>
    <message>
        <source>State or country</source>
        <translation>Estado o país</translation>
    </message>
    <message>
        <source>Show</source>
        <translation>Mostrar</translation>
    </message>
    <message>
        <source>Zoom in</source>
        <translation>Acercar</translation>
    </message>
    <message>
        <source>Zoom in (+)</source>
        <translation>Acercar (+)</translation>
    </message>
    <message>
        <source>Zoom out</source>
        <translation>Alejar</translation>
    </message>
    <message>
        <source>Zoom out (−)</source>
        <translation>Alejar (−)</translation>
    </message>
    <message>
        <source>The map is not installed.</source>
        <translation>El mapa no está instalado.</translation>
    </message>
    <message>
        <source>Maps: Natural Earth; U.S. Census Bureau. Capitals: GeoNames (CC BY 4.0). Regions: world-countries (ODbL). Flags: flag-icons (MIT).</source>
        <translation>Mapas: Natural Earth; U.S. Census Bureau. Capitales: GeoNames (CC BY 4.0). Regiones: world-countries (ODbL). Banderas: flag-icons (MIT).</translation>
    </message>
</context>
<context>
    <name>AtlasMap</name>
    <message>
        <source>Map</source>
        <translation>Mapa</translation>
    </message>
    <message>
        <source>%1. Your answer, %2, is the capital of %3.</source>
        <translation>%1. Su respuesta, %2, es la capital de %3.</translation>
    </message>
    <message>
        <source>%1 — not on the map</source>
        <translation>%1 — no está en el mapa</translation>
    </message>
    <message>
        <source>Point at a place, or type its name, to see it and its capital.</source>
        <translation>Señale un lugar, o escriba su nombre, para verlo junto con su capital.</translation>
    </message>
    <message>
        <source>%1 — capital: %2</source>
        <translation>%1 — su capital: %2</translation>
    </message>
    <message>
        <source>The map could not be read: %1</source>
        <translation>No se pudo leer el mapa: %1</translation>
    </message>
    <message>
        <source>%1. You picked %2.</source>
        <translation>%1. Ha elegido %2.</translation>
    </message>
</context>
<context>
    <name>AtlasQuiz</name>
    <message>
        <source>Way of asking</source>
        <translation>Tipo de pregunta</translation>
    </message>
    <message>
        <source>Region</source>
        <translation>Región</translation>
    </message>
    <message>
        <source>Questions</source>
        <translation>Preguntas</translation>
    </message>
    <message>
        <source>All</source>
        <translation>Todas</translation>
    </message>
    <message>
        <source>&amp;Start Round</source>
        <translation>&amp;Empezar ronda</translation>
    </message>
    <message>
        <source>Start Round</source>
        <translation>Empezar ronda</translation>
    </message>
    <message>
        <source>&amp;Mode:</source>
        <translation>&amp;Modo:</translation>
    </message>
    <message>
        <source>Re&amp;gion:</source>
        <translation>Re&amp;gión:</translation>
    </message>
    <message>
        <source>&amp;Length:</source>
        <translation>&amp;Longitud:</translation>
    </message>
    <message>
        <source>Flag</source>
        <translation>Bandera</translation>
    </message>
    <message>
        <source>Answer</source>
        <translation>Respuesta</translation>
    </message>
    <message>
        <source>My &amp;Answer</source>
        <translation>Mi &amp;respuesta</translation>
    </message>
    <message>
        <source>My Answer</source>
        <translation>Mi respuesta</translation>
    </message>
    <message>
        <source>&amp;Next</source>
        <translation>&amp;Siguiente</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Siguiente</translation>
    </message>
    <message>
        <source>&amp;Practise the misses</source>
        <translation>&amp;Practicar los fallos</translation>
    </message>
    <message>
        <source>Practise the misses</source>
        <translation>Practicar los fallos</translation>
    </message>
    <message>
        <source>Choose a way of asking and a region, then start.</source>
        <translation>Elija un tipo de pregunta y una región, y empiece.</translation>
    </message>
    <message>
        <source>Question %L1 of %L2. Right: %L3.</source>
        <translation>Pregunta %L1 de %L2. Aciertos: %L3.</translation>
    </message>
    <message>
        <source>Where is %1?</source>
        <translation>¿Dónde está %1?</translation>
    </message>
    <message>
        <source>Which state is this?</source>
        <translation>¿Qué estado es este?</translation>
    </message>
    <message>
        <source>Which country is this?</source>
        <translation>¿Qué país es este?</translation>
    </message>
    <message>
        <source>%1 is the capital of which state?</source>
        <translation>¿De qué estado es capital %1?</translation>
    </message>
    <message>
        <source>%1 is the capital of which country?</source>
        <translation>¿De qué país es capital %1?</translation>
    </message>
    <message>
        <source>Which country has this flag?</source>
        <translation>¿Qué país tiene esta bandera?</translation>
    </message>
    <message>
        <source>Which is the flag of %1?</source>
        <translation>¿Cuál es la bandera de %1?</translation>
    </message>
    <message>
        <source>Excellent!</source>
        <translation>¡Excelente!</translation>
    </message>
    <message>
        <source>Nope! The answer was %1.</source>
        <translation>¡No! La respuesta era %1.</translation>
    </message>
    <message>
        <source>&amp;Finish</source>
        <translation>&amp;Terminar</translation>
    </message>
    <message>
        <source>Round over: %L1 right of %L2.</source>
        <translation>Ronda terminada: %L1 aciertos de %L2.</translation>
    </message>
    <message>
        <source>Missed (tinted on the map): %1.</source>
        <translation>Fallados (coloreados en el mapa): %1.</translation>
    </message>
    <message>
        <source>Click the place on the map, or move between places with the arrow keys and press Return.</source>
        <translation>Haga clic en el lugar del mapa, o muévase entre lugares con las flechas y pulse Intro.</translation>
    </message>
    <message>
        <source>In Africa.</source>
        <translation>En África.</translation>
    </message>
    <message>
        <source>In North and Central America.</source>
        <translation>En América del Norte y Central.</translation>
    </message>
    <message>
        <source>In South America.</source>
        <translation>En América del Sur.</translation>
    </message>
    <message>
        <source>In Asia.</source>
        <translation>En Asia.</translation>
    </message>
    <message>
        <source>In Europe.</source>
        <translation>En Europa.</translation>
    </message>
    <message>
        <source>In Oceania.</source>
        <translation>En Oceanía.</translation>
    </message>
    <message>
        <source>In the Northeast.</source>
        <translation>En el Noreste.</translation>
    </message>
    <message>
        <source>In the Midwest.</source>
        <translation>En el Medio Oeste.</translation>
    </message>
    <message>
        <source>In the South.</source>
        <translation>En el Sur.</translation>
    </message>
    <message>
        <source>In the West.</source>
        <translation>En el Oeste.</translation>
    </message>
    <message>
        <source>It borders no other state.</source>
        <translation>No limita con ningún otro estado.</translation>
    </message>
    <message>
        <source>It borders no other country.</source>
        <translation>No limita con ningún otro país.</translation>
    </message>
    <message>
        <source>%1 and %2</source>
        <translation>%1 y %2</translation>
    </message>
    <message>
        <source>%1, %2</source>
        <translation>%1, %2</translation>
    </message>
    <message numerus="yes">
        <source>It borders %1.</source>
        <translation>
            <numerusform>Limita con %1.</numerusform>
            <numerusform>Limita con %1.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>BoxesBar</name>
    <message>
        <source>Entries per box</source>
        <translation>Entradas por caja</translation>
    </message>
    <message>
        <source>New</source>
        <translation>Nuevas</translation>
    </message>
    <message>
        <source>New: %1</source>
        <translation>Nuevas: %1</translation>
    </message>
    <message>
        <source>box %1: %2</source>
        <translation>caja %1: %2</translation>
    </message>
</context>
<context>
    <name>CapitalList</name>
    <message>
        <source>The built-in list is used instead.</source>
        <translation>Se usa la lista incorporada en su lugar.</translation>
    </message>
    <message>
        <source>To keep the list as Veltrano shows it, export it onto the file.</source>
        <translation>Para conservar la lista tal como la muestra Veltrano, expórtela a ese archivo.</translation>
    </message>
    <message numerus="yes">
        <source>An empty line ends the list, so the %1 rows after it were not read.</source>
        <translation>
            <numerusform>Una línea vacía termina la lista, así que no se leyó la %1 fila que la sigue.</numerusform>
            <numerusform>Una línea vacía termina la lista, así que no se leyeron las %1 filas que la siguen.</numerusform>
        </translation>
    </message>
    <message>
        <source>New: %1, %2</source>
        <translation>Nueva: %1, %2</translation>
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
        <translation>Capital</translation>
    </message>
    <message>
        <source>Number of rows:</source>
        <translation>Número de filas:</translation>
    </message>
    <message>
        <source>Delete Selected Row</source>
        <translation>Borrar fila elegida</translation>
    </message>
    <message>
        <source>Add Row</source>
        <translation>Añadir fila</translation>
    </message>
    <message>
        <source>Sort Table</source>
        <translation>Ordenar</translation>
    </message>
    <message>
        <source>Load File</source>
        <translation>Cargar archivo</translation>
    </message>
    <message>
        <source>Save File</source>
        <translation>Guardar archivo</translation>
    </message>
    <message>
        <source>Clear Table</source>
        <translation>Vaciar tabla</translation>
    </message>
    <message>
        <source>Use Default List</source>
        <translation>Lista original</translation>
    </message>
    <message>
        <source>Close Window</source>
        <translation>Cerrar</translation>
    </message>
    <message>
        <source>Delete Row</source>
        <translation>Borrar fila</translation>
    </message>
    <message>
        <source>Sort</source>
        <translation>Ordenar</translation>
    </message>
    <message>
        <source>Update puts today&apos;s list in its place. Keep Mine leaves it as it is and does not ask again.</source>
        <translation>«Actualizar» la sustituye por la lista actual. «Conservar la mía» la deja como está y no vuelve a preguntar.</translation>
    </message>
    <message>
        <source>Update</source>
        <translation>Actualizar</translation>
    </message>
    <message>
        <source>Keep Mine</source>
        <translation>Conservar la mía</translation>
    </message>
    <message>
        <source>Last chance - I&apos;m going to clear the table!</source>
        <translation>¡Última oportunidad: voy a vaciar la tabla!</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Editar</translation>
    </message>
    <message>
        <source>Select a Text file</source>
        <translation>Elija un archivo de texto</translation>
    </message>
    <message>
        <source>Text files (*.txt)</source>
        <translation>Archivos de texto (*.txt)</translation>
    </message>
    <message>
        <source>All files (*)</source>
        <translation>Todos los archivos (*)</translation>
    </message>
    <message>
        <source>Import List</source>
        <translation>Importar lista</translation>
    </message>
    <message>
        <source>%1 is a link that another user made in a shared folder. Veltrano does not write through it: choose another name.</source>
        <translation>%1 es un enlace que otro usuario creó en una carpeta compartida. Veltrano no escribe a través de él: elija otro nombre.</translation>
    </message>
    <message>
        <source>Country Capital Maintenance</source>
        <translation>Capitales de los países</translation>
    </message>
    <message>
        <source>Country</source>
        <translation>País</translation>
    </message>
    <message>
        <source>Countries capitals.txt</source>
        <translation>Capitales de los países.txt</translation>
    </message>
    <message>
        <source>State Capital Maintenance</source>
        <translation>Capitales de los estados</translation>
    </message>
    <message>
        <source>State</source>
        <translation>Estado</translation>
    </message>
    <message>
        <source>States capitals.txt</source>
        <translation>Capitales de los estados.txt</translation>
    </message>
    <message>
        <source>Your country list is the built-in list of an earlier version. These rows have changed since:</source>
        <translation>Su lista de países es la lista incorporada de una versión anterior. Estas filas han cambiado desde entonces:</translation>
    </message>
    <message>
        <source>Your state list is the built-in list of an earlier version. These rows have changed since:</source>
        <translation>Su lista de estados es la lista incorporada de una versión anterior. Estas filas han cambiado desde entonces:</translation>
    </message>
    <message>
        <source>&amp;List</source>
        <translation>&amp;Lista</translation>
    </message>
    <message>
        <source>&amp;Undo</source>
        <translation>&amp;Deshacer</translation>
    </message>
    <message>
        <source>&amp;Redo</source>
        <translation>&amp;Rehacer</translation>
    </message>
    <message>
        <source>&amp;Undo %1</source>
        <translation>&amp;Deshacer: %1</translation>
    </message>
    <message>
        <source>&amp;Redo %1</source>
        <translation>&amp;Rehacer: %1</translation>
    </message>
    <message>
        <source>&amp;Import List…</source>
        <translation>&amp;Importar lista…</translation>
    </message>
    <message>
        <source>&amp;Export List…</source>
        <translation>&amp;Exportar lista…</translation>
    </message>
    <message>
        <source>&amp;Delete Row</source>
        <translation>&amp;Borrar fila</translation>
    </message>
    <message>
        <source>&amp;Sort</source>
        <translation>&amp;Ordenar</translation>
    </message>
    <message>
        <source>Only the first %1 characters of a capital fit here; the rest of what you pasted was left out. Edit the row in the list for a longer capital.</source>
        <translation>Solo caben aquí los primeros %1 caracteres de una capital; el resto de lo pegado se ha omitido. Edite la fila en la lista para una capital más larga.</translation>
    </message>
</context>
<context>
    <name>CongratulationsWindow</name>
    <message>
        <source>Congratulations!</source>
        <translation>¡Enhorabuena!</translation>
    </message>
    <message>
        <source>Congratulations!  Your score is in the top ten.</source>
        <translation>¡Enhorabuena! Está entre las diez mejores.</translation>
    </message>
    <message>
        <source>Name:</source>
        <translation>Firma:</translation>
    </message>
    <message>
        <source>Enter</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>Discard your top-ten score of %1?</source>
        <translation>¿Descartar su puntuación de %1 entre las diez mejores?</translation>
    </message>
    <message>
        <source>Enter Name</source>
        <translation>Escribir nombre</translation>
    </message>
    <message>
        <source>Discard</source>
        <translation>Descartar</translation>
    </message>
</context>
<context>
    <name>FiguresModel</name>
    <message>
        <source>Test</source>
        <translation>Prueba</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Fecha</translation>
    </message>
    <message>
        <source>Points</source>
        <translation>Puntos</translation>
    </message>
    <message>
        <source>Average of the last ten</source>
        <translation>Media de las diez últimas</translation>
    </message>
    <message>
        <source>Best</source>
        <translation>Mejor</translation>
    </message>
</context>
<context>
    <name>GameScoresWindow</name>
    <message>
        <source>High Scores - Countries</source>
        <translation>Mejores puntuaciones – Países</translation>
    </message>
    <message>
        <source>Clear Scores</source>
        <translation>Borrar</translation>
    </message>
    <message>
        <source>%1 (not saved)</source>
        <translation>%1 (sin guardar)</translation>
    </message>
    <message>
        <source>Last chance - I&apos;m going to clear the scores!</source>
        <translation>¡Última oportunidad: voy a borrar las puntuaciones!</translation>
    </message>
    <message>
        <source>High Scores - States</source>
        <translation>Mejores puntuaciones – Estados</translation>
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
        <translation>Texto de ayuda</translation>
    </message>
</context>
<context>
    <name>LastTest</name>
    <message>
        <source>Last Test</source>
        <translation>Última prueba</translation>
    </message>
    <message>
        <source>Questions of the last test</source>
        <translation>Preguntas de la última prueba</translation>
    </message>
    <message>
        <source>Retry Mistakes</source>
        <translation>Repetir errores</translation>
    </message>
    <message>
        <source>Practise the questions missed, each once</source>
        <translation>Practicar una vez cada pregunta fallada</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Cerrar</translation>
    </message>
    <message>
        <source>States practice test</source>
        <translation>Práctica de estados</translation>
    </message>
    <message>
        <source>Countries practice test</source>
        <translation>Práctica de países</translation>
    </message>
    <message>
        <source>States test</source>
        <translation>Prueba de estados</translation>
    </message>
    <message>
        <source>Countries test</source>
        <translation>Prueba de países</translation>
    </message>
    <message>
        <source>No mistakes.</source>
        <translation>Ningún error.</translation>
    </message>
    <message numerus="yes">
        <source>%Ln mistakes.</source>
        <translation>
            <numerusform>%Ln error.</numerusform>
            <numerusform>%Ln errores.</numerusform>
        </translation>
    </message>
    <message>
        <source>No.</source>
        <translation>N.º</translation>
    </message>
    <message>
        <source>State</source>
        <translation>Estado</translation>
    </message>
    <message>
        <source>Country</source>
        <translation>País</translation>
    </message>
    <message>
        <source>Your answer</source>
        <translation>Su respuesta</translation>
    </message>
    <message>
        <source>Capital</source>
        <translation>Capital</translation>
    </message>
    <message>
        <source>Result</source>
        <translation>Nota</translation>
    </message>
    <message>
        <source>✓ Right</source>
        <translation>✓ Acierto</translation>
    </message>
    <message>
        <source>✗ Missed</source>
        <translation>✗ Fallo</translation>
    </message>
    <message>
        <source>✗ Not answered</source>
        <translation>✗ Sin respuesta</translation>
    </message>
    <message>
        <source>(none)</source>
        <translation>(ninguna)</translation>
    </message>
    <message numerus="yes">
        <source>%1: %L4 points, %L2 of %L3 right.</source>
        <translation>
            <numerusform>%1: %L4 punto, %L2 de %L3 aciertos.</numerusform>
            <numerusform>%1: %L4 puntos, %L2 de %L3 aciertos.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1, ended early: %L4 points, %L2 of %L3 right.</source>
        <translation>
            <numerusform>%1, terminada antes de tiempo: %L4 punto, %L2 de %L3 aciertos.</numerusform>
            <numerusform>%1, terminada antes de tiempo: %L4 puntos, %L2 de %L3 aciertos.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>LineChart</name>
    <message>
        <source>Points</source>
        <translation>Puntos</translation>
    </message>
    <message>
        <source>Points, mean of the day</source>
        <translation>Puntos, media del día</translation>
    </message>
    <message>
        <source>Points, mean of the week</source>
        <translation>Puntos, media de la semana</translation>
    </message>
    <message>
        <source>Points, mean of the month</source>
        <translation>Puntos, media del mes</translation>
    </message>
    <message>
        <source>Average of the last ten</source>
        <translation>Media de las diez últimas</translation>
    </message>
    <message>
        <source>Best</source>
        <translation>Mejor</translation>
    </message>
    <message>
        <source>Scored tests, oldest first</source>
        <translation>Pruebas puntuadas, las más antiguas primero</translation>
    </message>
    <message>
        <source>Days with scored tests, oldest first</source>
        <translation>Días con pruebas puntuadas, los más antiguos primero</translation>
    </message>
    <message>
        <source>Weeks with scored tests, oldest first</source>
        <translation>Semanas con pruebas puntuadas, las más antiguas primero</translation>
    </message>
    <message>
        <source>Months with scored tests, oldest first</source>
        <translation>Meses con pruebas puntuadas, los más antiguos primero</translation>
    </message>
    <message>
        <source>Average of the last ten daily means</source>
        <translation>Media de las diez últimas medias diarias</translation>
    </message>
    <message>
        <source>Average of the last ten weekly means</source>
        <translation>Media de las diez últimas medias semanales</translation>
    </message>
    <message>
        <source>Average of the last ten monthly means</source>
        <translation>Media de las diez últimas medias mensuales</translation>
    </message>
</context>
<context>
    <name>Progress</name>
    <message>
        <source>Progress</source>
        <translation>Progreso</translation>
    </message>
    <message>
        <source>Test</source>
        <translation>Prueba</translation>
    </message>
    <message>
        <source>States</source>
        <translation>Estados</translation>
    </message>
    <message>
        <source>Countries</source>
        <translation>Países</translation>
    </message>
    <message>
        <source>Chart or table</source>
        <translation>Gráfico o tabla</translation>
    </message>
    <message>
        <source>Points per scored test</source>
        <translation>Puntos por prueba puntuada</translation>
    </message>
    <message>
        <source>Chart of points per scored test</source>
        <translation>Gráfico de puntos por prueba puntuada</translation>
    </message>
    <message>
        <source>Chart</source>
        <translation>Gráfico</translation>
    </message>
    <message>
        <source>Table</source>
        <translation>Tabla</translation>
    </message>
    <message>
        <source>To practise</source>
        <translation>Para practicar</translation>
    </message>
    <message>
        <source>Practice These</source>
        <translation>Practicar estas</translation>
    </message>
    <message>
        <source>The history file could not be read: %1</source>
        <translation>No se pudo leer el archivo de historial: %1</translation>
    </message>
    <message>
        <source>No history yet. Finish a test, and your progress shows here.</source>
        <translation>Todavía no hay historial. Termine una prueba y su progreso aparecerá aquí.</translation>
    </message>
    <message>
        <source>No scored States test yet.</source>
        <translation>Todavía no hay ninguna prueba de estados puntuada.</translation>
    </message>
    <message>
        <source>No scored Countries test yet.</source>
        <translation>Todavía no hay ninguna prueba de países puntuada.</translation>
    </message>
    <message numerus="yes">
        <source>%Ln scored States tests from %1 to %2.</source>
        <translation>
            <numerusform>%Ln prueba de estados puntuada, el %1.</numerusform>
            <numerusform>%Ln pruebas de estados puntuadas del %1 al %2.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln scored Countries tests from %1 to %2.</source>
        <translation>
            <numerusform>%Ln prueba de países puntuada, el %1.</numerusform>
            <numerusform>%Ln pruebas de países puntuadas del %1 al %2.</numerusform>
        </translation>
    </message>
    <message>
        <source>Best: %L1.</source>
        <translation>Mejor: %L1.</translation>
    </message>
    <message numerus="yes">
        <source>Best of the last %Ln: %L1.</source>
        <translation>
            <numerusform>Mejor de la última: %L1.</numerusform>
            <numerusform>Mejor de las %Ln últimas: %L1.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Average of the last %Ln: %1.</source>
        <translation>
            <numerusform>Media de la última: %1.</numerusform>
            <numerusform>Media de las %Ln últimas: %1.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln practice tests not counted.</source>
        <translation>
            <numerusform>%Ln prueba de práctica no contada.</numerusform>
            <numerusform>%Ln pruebas de práctica no contadas.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln lines of the history file could not be read and are left out.</source>
        <translation>
            <numerusform>No se pudo leer %Ln línea del archivo de historial y se omite.</numerusform>
            <numerusform>No se pudieron leer %Ln líneas del archivo de historial y se omiten.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Points of the last %L1 of %Ln scored tests, oldest first: %2. %3</source>
        <translation>
            <numerusform>Puntos de las %L1 últimas de %Ln prueba puntuada, las más antiguas primero: %2. %3</numerusform>
            <numerusform>Puntos de las %L1 últimas de %Ln pruebas puntuadas, las más antiguas primero: %2. %3</numerusform>
        </translation>
    </message>
    <message>
        <source>Known: %1 of %2</source>
        <translation>Sabidas: %1 de %2</translation>
    </message>
    <message>
        <source>To practise:</source>
        <translation>Para practicar:</translation>
    </message>
    <message>
        <source>Nothing to practise today.</source>
        <translation>Hoy no hay nada que practicar.</translation>
    </message>
    <message>
        <source>No States capital asked yet.</source>
        <translation>Todavía no se ha preguntado ninguna capital de estado.</translation>
    </message>
    <message>
        <source>No Countries capital asked yet.</source>
        <translation>Todavía no se ha preguntado ninguna capital de país.</translation>
    </message>
    <message>
        <source>State</source>
        <translation>Estado</translation>
    </message>
    <message>
        <source>Country</source>
        <translation>País</translation>
    </message>
    <message>
        <source>Capital</source>
        <translation>Capital</translation>
    </message>
    <message>
        <source>Box</source>
        <translation>Caja</translation>
    </message>
    <message>
        <source>Times Missed</source>
        <translation>Veces fallada</translation>
    </message>
    <message>
        <source>Last Asked</source>
        <translation>Última vez</translation>
    </message>
    <message numerus="yes">
        <source>To practise (%L1 of %Ln due):</source>
        <translation>
            <numerusform>Para practicar (%L1 de %Ln pendiente):</numerusform>
            <numerusform>Para practicar (%L1 de %Ln pendientes):</numerusform>
        </translation>
    </message>
    <message>
        <source>Way of asking</source>
        <translation>Tipo de pregunta</translation>
    </message>
    <message>
        <source>&amp;Asked as:</source>
        <translation>&amp;Preguntado como:</translation>
    </message>
</context>
<context>
    <name>QtDesktop</name>
    <message>
        <source>veltrano: no sound: the sound module %1 cannot be opened
</source>
        <translation>veltrano: sin sonido: no se puede abrir el módulo de sonido %1
</translation>
    </message>
</context>
<context>
    <name>ScoreTable</name>
    <message>
        <source>Name</source>
        <translation>Nombre</translation>
    </message>
    <message>
        <source>Score</source>
        <translation>Puntos</translation>
    </message>
    <message>
        <source>The table shows placeholder scores until Veltrano can read the file.</source>
        <translation>La tabla muestra puntuaciones provisionales hasta que Veltrano pueda leer el archivo.</translation>
    </message>
</context>
<context>
    <name>SelfTestWindow</name>
    <message>
        <source>Self Test</source>
        <translation>Autoprueba</translation>
    </message>
    <message>
        <source>Version:</source>
        <translation>Versión:</translation>
    </message>
    <message>
        <source>Check for Updates</source>
        <translation>Buscar actualizaciones</translation>
    </message>
</context>
<context>
    <name>SingleRun</name>
    <message>
        <source>Veltrano is already running, but it does not come to the front.
Close that copy (or end it, if it does not respond) and start Veltrano again.
Its lock file is %1.</source>
        <translation>Veltrano ya se está ejecutando, pero no pasa a primer plano.
Cierre esa copia (o termínela, si no responde) y vuelva a iniciar Veltrano.
Su archivo de bloqueo es %1.</translation>
    </message>
    <message>
        <source>Veltrano could not take its lock file %1:
%2
Another copy could be using the same files, so nothing you change in this run will be saved. Remove that file, or make it one you may write, and start Veltrano again.</source>
        <translation>Veltrano no pudo tomar su archivo de bloqueo %1:
%2
Otra copia podría estar usando los mismos archivos, así que no se guardará nada de lo que cambie en esta sesión. Elimine ese archivo, o hágalo escribible para usted, y vuelva a iniciar Veltrano.</translation>
    </message>
    <message>
        <source>It is not a regular file.</source>
        <translation>No es un archivo normal.</translation>
    </message>
</context>
<context>
    <name>SoundModule</name>
    <message>
        <source>veltrano: no sound: %1
</source>
        <translation>veltrano: sin sonido: %1
</translation>
    </message>
    <message>
        <source>no audio output device</source>
        <translation>no hay dispositivo de salida de audio</translation>
    </message>
    <message>
        <source>cannot play %1</source>
        <translation>no se puede reproducir %1</translation>
    </message>
</context>
<context>
    <name>UpdateWindow</name>
    <message>
        <source>Update</source>
        <translation>Actualización</translation>
    </message>
    <message>
        <source>Checking for updates...</source>
        <translation>Buscando actualizaciones...</translation>
    </message>
    <message>
        <source>Checking for updates</source>
        <translation>Buscando actualizaciones</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>The website&apos;s reply holds no version number, so the check could not be completed. Please try again later.</source>
        <translation>La respuesta del sitio web no contiene ningún número de versión, así que no se pudo completar la comprobación. Inténtelo de nuevo más tarde.</translation>
    </message>
    <message>
        <source>(HTTP status: %1)</source>
        <translation>(estado HTTP: %1)</translation>
    </message>
    <message>
        <source>This version is current.</source>
        <translation>Esta versión está al día.</translation>
    </message>
    <message>
        <source>You are using the current version. No update is available.</source>
        <translation>Está usando la versión actual. No hay ninguna actualización.</translation>
    </message>
    <message>
        <source>There was a communication error with the website: its reply began with more than 64 KB of headers. Please try again later.</source>
        <translation>Hubo un error de comunicación con el sitio web: su respuesta empezaba con más de 64 KB de cabeceras. Inténtelo de nuevo más tarde.</translation>
    </message>
    <message>
        <source>There was a communication error with the website. Please try again later. (Code: %1)</source>
        <translation>Hubo un error de comunicación con el sitio web. Inténtelo de nuevo más tarde. (Código: %1)</translation>
    </message>
    <message>
        <source>New version available!</source>
        <translation>¡Nueva versión disponible!</translation>
    </message>
    <message>
        <source>Version %1 is now available. (You are using version %2.) </source>
        <translation>Ya está disponible la versión %1. (Está usando la versión %2.) </translation>
    </message>
    <message>
        <source>This is a free upgrade. Would you like to automatically download this update (using your web browser)?</source>
        <translation>Esta actualización es gratuita. ¿Quiere descargarla automáticamente (con su navegador web)?</translation>
    </message>
    <message>
        <source>This is a paid upgrade. Would you like to automatically download the trial version (using your web browser)?</source>
        <translation>Esta actualización es de pago. ¿Quiere descargar automáticamente la versión de prueba (con su navegador web)?</translation>
    </message>
    <message>
        <source>Go to Website</source>
        <translation>Ir al sitio web</translation>
    </message>
    <message>
        <source>The website sent an empty reply, so the check could not be completed. Please try again later.</source>
        <translation>El sitio web envió una respuesta vacía, por lo que no se pudo completar la comprobación. Vuelva a intentarlo más tarde.</translation>
    </message>
    <message>
        <source>The website answered with an error (HTTP status: %1), so this may not be the version it publishes.</source>
        <translation>El sitio web respondió con un error (estado HTTP: %1), por lo que puede que esta no sea la versión que publica.</translation>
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
        <translation>Pregunta</translation>
    </message>
    <message>
        <source>Select the capital of:</source>
        <translation>Elija la capital de:</translation>
    </message>
    <message>
        <source>Choose capital from drop-down menu</source>
        <translation>Elija la capital en la lista</translation>
    </message>
    <message>
        <source>My Answer</source>
        <translation>Responder</translation>
    </message>
    <message>
        <source>Points:</source>
        <translation>Puntos:</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>Salir</translation>
    </message>
    <message>
        <source>Start Test</source>
        <translation>Empezar</translation>
    </message>
    <message>
        <source>Answer</source>
        <translation>Respuesta</translation>
    </message>
    <message>
        <source>Answer:</source>
        <translation>Pregunta:</translation>
    </message>
    <message>
        <source>Correct answer was</source>
        <translation>La respuesta correcta era</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Siguiente</translation>
    </message>
    <message>
        <source>Test Over!</source>
        <translation>¡Prueba terminada!</translation>
    </message>
    <message>
        <source>Support Quorvane</source>
        <translation>Apoyar a Quorvane</translation>
    </message>
    <message>
        <source>Kind of test</source>
        <translation>Tipo de prueba</translation>
    </message>
    <message>
        <source>States</source>
        <translation>Estados</translation>
    </message>
    <message>
        <source>Countries</source>
        <translation>Países</translation>
    </message>
    <message>
        <source>Nope!</source>
        <translation>¡No!</translation>
    </message>
    <message>
        <source>Excellent!</source>
        <translation>¡Excelente!</translation>
    </message>
    <message>
        <source>Nope! Correct answer was %1</source>
        <translation>¡No! La respuesta correcta era %1</translation>
    </message>
    <message>
        <source>Question %1. Select the capital of: %2</source>
        <translation>Pregunta %1. Elija la capital de: %2</translation>
    </message>
    <message>
        <source>Veltrano! - Practice</source>
        <translation>Veltrano! – Práctica</translation>
    </message>
    <message numerus="yes">
        <source>The States list has %Ln rows.</source>
        <translation>
            <numerusform>La lista de estados tiene %Ln fila.</numerusform>
            <numerusform>La lista de estados tiene %Ln filas.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>The Countries list has %Ln rows.</source>
        <translation>
            <numerusform>La lista de países tiene %Ln fila.</numerusform>
            <numerusform>La lista de países tiene %Ln filas.</numerusform>
        </translation>
    </message>
    <message>
        <source>A test needs at least %L1 rows and at most %L2. Add or delete rows with Maintenance → Show States.</source>
        <translation>Una prueba necesita al menos %L1 filas y como mucho %L2. Añada o borre filas con Listas → Mostrar estados.</translation>
    </message>
    <message>
        <source>A test needs at least %L1 rows and at most %L2. Add or delete rows with Maintenance → Show Countries.</source>
        <translation>Una prueba necesita al menos %L1 filas y como mucho %L2. Añada o borre filas con Listas → Mostrar países.</translation>
    </message>
    <message>
        <source>None of these are in the list any more.</source>
        <translation>Ninguna de estas entradas sigue en la lista.</translation>
    </message>
    <message numerus="yes">
        <source>Test over. %L1 points, %L2 of %L3 right.</source>
        <translation>
            <numerusform>Prueba terminada. %L1 punto, %L2 de %L3 correctas.</numerusform>
            <numerusform>Prueba terminada. %L1 puntos, %L2 de %L3 correctas.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>askmode</name>
    <message>
        <source>Capital to state</source>
        <translation>De la capital al estado</translation>
    </message>
    <message>
        <source>Capital of a place</source>
        <translation>Capital de un lugar</translation>
    </message>
    <message>
        <source>Where is it?</source>
        <translation>¿Dónde está?</translation>
    </message>
    <message>
        <source>What is this?</source>
        <translation>¿Qué es esto?</translation>
    </message>
    <message>
        <source>Capital to country</source>
        <translation>De la capital al país</translation>
    </message>
    <message>
        <source>Flag to country</source>
        <translation>De la bandera al país</translation>
    </message>
    <message>
        <source>Country to flag</source>
        <translation>Del país a la bandera</translation>
    </message>
</context>
<context>
    <name>commandline</name>
    <message>
        <source>veltrano: %1 Try &apos;veltrano --help&apos;.
</source>
        <translation>veltrano: %1 Pruebe «veltrano --help».
</translation>
    </message>
    <message>
        <source>The window system to use.</source>
        <translation>El sistema de ventanas que se usa.</translation>
    </message>
    <message>
        <source>Where to look for window system plugins.</source>
        <translation>Dónde buscar los complementos del sistema de ventanas.</translation>
    </message>
    <message>
        <source>The desktop theme to follow.</source>
        <translation>El tema del escritorio que se sigue.</translation>
    </message>
    <message>
        <source>An input plugin to load.</source>
        <translation>Un complemento de entrada que se carga.</translation>
    </message>
    <message>
        <source>The main window&apos;s geometry.</source>
        <translation>La geometría de la ventana principal.</translation>
    </message>
    <message>
        <source>The windows&apos; icon.</source>
        <translation>El icono de las ventanas.</translation>
    </message>
    <message>
        <source>The main window&apos;s title.</source>
        <translation>El título de la ventana principal.</translation>
    </message>
    <message>
        <source>The session to restore.</source>
        <translation>La sesión que se restaura.</translation>
    </message>
    <message>
        <source>The X display to use.</source>
        <translation>La pantalla X que se usa.</translation>
    </message>
    <message>
        <source>The widget style.</source>
        <translation>El estilo de los controles.</translation>
    </message>
    <message>
        <source>A style sheet to apply.</source>
        <translation>Una hoja de estilo que se aplica.</translation>
    </message>
    <message>
        <source>Lays the windows out right to left.</source>
        <translation>Dispone las ventanas de derecha a izquierda.</translation>
    </message>
    <message>
        <source>Never grabs the mouse or keyboard.</source>
        <translation>Nunca captura el ratón ni el teclado.</translation>
    </message>
    <message>
        <source>Grabs even under a debugger.</source>
        <translation>Captura incluso bajo un depurador.</translation>
    </message>
    <message>
        <source>Talks to the X server synchronously.</source>
        <translation>Habla con el servidor X de forma síncrona.</translation>
    </message>
    <message>
        <source>Counts the widgets left at the end.</source>
        <translation>Cuenta los controles que quedan al final.</translation>
    </message>
    <message>
        <source>
Qt&apos;s options:
</source>
        <translation>
Opciones de Qt:
</translation>
    </message>
    <message>
        <source>A quiz game on the capitals of the U.S. states and the world&apos;s countries.
Without options the game starts.</source>
        <translation>Un juego de preguntas sobre las capitales de los estados de EE. UU. y de los países del mundo.
Sin opciones, empieza el juego.</translation>
    </message>
    <message>
        <source>Displays this help and exits.</source>
        <translation>Muestra esta ayuda y termina.</translation>
    </message>
    <message>
        <source>Displays the version and exits.</source>
        <translation>Muestra la versión y termina.</translation>
    </message>
    <message>
        <source>Displays this help with Qt&apos;s own options and exits.</source>
        <translation>Muestra esta ayuda con las opciones de Qt y termina.</translation>
    </message>
    <message>
        <source>Unexpected argument &apos;%1&apos;.</source>
        <translation>Argumento inesperado «%1».</translation>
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
        <translation>Otra copia de Veltrano podría estar usándolo, así que en esta sesión no se guarda nada.</translation>
    </message>
    <message>
        <source>It could not be read whole, so it is not saved over while Veltrano runs.</source>
        <translation>No se pudo leer entero, así que no se sobrescribe mientras Veltrano esté en marcha.</translation>
    </message>
    <message>
        <source>Veltrano did not save %1:
%2</source>
        <translation>Veltrano no guardó %1:
%2</translation>
    </message>
    <message>
        <source>The file is left as it is and is not saved over while Veltrano runs.</source>
        <translation>El archivo se deja como está y no se sobrescribe mientras Veltrano esté en marcha.</translation>
    </message>
    <message>
        <source>Veltrano read only part of %1:
%2</source>
        <translation>Veltrano solo leyó una parte de %1:
%2</translation>
    </message>
    <message>
        <source>Veltrano could not save %1:
%2</source>
        <translation>Veltrano no pudo guardar %1:
%2</translation>
    </message>
    <message>
        <source>Veltrano could not read %1:
%2</source>
        <translation>Veltrano no pudo leer %1:
%2</translation>
    </message>
    <message>
        <source>Veltrano could not read %1:
%2
The list is left as it was.</source>
        <translation>Veltrano no pudo leer %1:
%2
La lista queda como estaba.</translation>
    </message>
</context>
<context>
    <name>fileio</name>
    <message>
        <source>It is not a regular file.</source>
        <translation>No es un archivo normal.</translation>
    </message>
    <message>
        <source>No such file.</source>
        <translation>El archivo no existe.</translation>
    </message>
    <message>
        <source>%1 is another user&apos;s link in a shared folder.</source>
        <translation>%1 es un enlace de otro usuario en una carpeta compartida.</translation>
    </message>
    <message>
        <source>%1 already exists.</source>
        <translation>%1 ya existe.</translation>
    </message>
</context>
<context>
    <name>helpprint</name>
    <message>
        <source>The help cannot be printed: the print module (%1) is missing or damaged.</source>
        <translation>No se puede imprimir la ayuda: el módulo de impresión (%1) falta o está dañado.</translation>
    </message>
    <message>
        <source>page %1</source>
        <translation>página %1</translation>
    </message>
</context>
<context>
    <name>helptext</name>
    <message>
        <source>Veltrano! was developed to help you learn (U.S.A.) State and Country capitals.</source>
        <translation>Veltrano! se creó para ayudarle a aprender las capitales de los estados (de EE. UU.) y de los países.</translation>
    </message>
    <message>
        <source>You can test yourself on state capitals or on country capitals. Each has its own Maintenance window, opened from the Maintenance menu. Use the default set of information as it comes, or update it as world conditions change. Double-click on a cell to change the information. There are buttons to add and delete rows. Updated information is saved between sessions.</source>
        <translation>Puede ponerse a prueba con las capitales de los estados o con las de los países. Cada una tiene su propia ventana de lista, que se abre desde el menú «Listas». Use los datos que vienen con el programa tal como están, o actualícelos cuando cambie el mundo. Haga doble clic en una celda para cambiar el dato. Hay botones para añadir y borrar filas. Los datos cambiados se guardan de una sesión a otra.</translation>
    </message>
    <message>
        <source>Click &quot;Start Test&quot; to see a state or country chosen at random from the information in its Maintenance window. Pick its capital from the drop-down list (click the down arrow to see the ten choices) and click &quot;My Answer&quot;. A right answer earns five points, and the next state or country follows automatically after one second. A wrong answer costs one point and shows the right answer; click &quot;Next&quot; to go on. The test is twenty capitals. If your score is above zero and in the top ten scores, your name and score are added to the High Scores table. To change a name in the table, double-click it, retype it and press &quot;Return&quot;. High Scores information is saved between sessions. Clearing the high scores asks you to confirm first.</source>
        <translation>Haga clic en «Empezar» para ver un estado o un país elegido al azar de su lista. Elija su capital en la lista desplegable (haga clic en la flecha para ver las diez opciones) y haga clic en «Responder». Una respuesta correcta da cinco puntos, y el siguiente estado o país aparece solo al cabo de un segundo. Una respuesta incorrecta quita un punto y muestra la respuesta correcta; haga clic en «Siguiente» para continuar. Una prueba tiene veinte capitales. Si su puntuación es mayor que cero y está entre las diez mejores, su nombre y su puntuación se añaden a la tabla de mejores puntuaciones. Para cambiar un nombre de la tabla, haga doble clic en él, vuelva a escribirlo y pulse Intro. Las mejores puntuaciones se guardan de una sesión a otra. Antes de borrar las mejores puntuaciones, Veltrano le pide confirmación.</translation>
    </message>
    <message>
        <source>Sound is supported. Switch it on and off with the &quot;Sound&quot; menu item. Sound and State/Country choices are saved between sessions.</source>
        <translation>Veltrano reproduce sonidos. Actívelos y desactívelos con el menú «Sonido». El sonido y la elección entre estados y países se guardan de una sesión a otra.</translation>
    </message>
    <message>
        <source>Review and practice: &quot;Review Last Test&quot; in the Scores menu (Ctrl+R) shows the last test question by question, even after a restart: the state or country, your answer and the capital. &quot;Retry Mistakes&quot; starts a practice test on the ones you missed. A practice test says so in the window title; it counts towards what you know, never towards the scores.</source>
        <translation>Repaso y práctica: «Repasar la última prueba» en el menú «Puntuaciones» (Ctrl+R) muestra la última prueba pregunta por pregunta, incluso después de reiniciar: el estado o país, su respuesta y la capital. «Repetir errores» empieza una prueba de práctica con las preguntas falladas. Una prueba de práctica lo indica en el título de la ventana; cuenta para lo que sabe, nunca para las puntuaciones.</translation>
    </message>
    <message>
        <source>Progress and levels: &quot;Show Progress&quot; in the Scores menu (Ctrl+G) charts the points of your tests, with the average of the last ten and your best, and lists them in a table. Every state and country has a level, one of five boxes: a right answer moves it up a box, a miss sends it back to box 1. An entry in box 1 is due again the next day, in box 2 after two days, then after four, eight and sixteen days. &quot;Known&quot; counts the entries whose last answer was right; those never asked are new. &quot;To practise&quot; lists the entries due, weakest first, and &quot;Practice These&quot; asks up to twenty of them.</source>
        <translation>Progreso y niveles: «Progreso» en el menú «Puntuaciones» (Ctrl+G) traza los puntos de sus pruebas, con la media de las diez últimas y su mejor resultado, y los muestra en una tabla. Cada estado y país tiene un nivel, una de cinco cajas: una respuesta correcta lo sube una caja y un fallo lo devuelve a la caja 1. Una entrada de la caja 1 vuelve a tocar al día siguiente, de la caja 2 a los dos días, y después a los cuatro, ocho y dieciséis días. «Sabidas» cuenta las entradas cuya última respuesta fue correcta; las que nunca se preguntaron son nuevas. «Para practicar» muestra las entradas pendientes, las más débiles primero, y «Practicar estas» pregunta hasta veinte de ellas.</translation>
    </message>
    <message>
        <source>Playing with the keyboard: type the capital or choose it with the arrow keys, press Return for &quot;My Answer&quot; and Return again for &quot;Next&quot;. Tab moves from control to control, Escape closes the review and progress windows, and Ctrl+Q quits.</source>
        <translation>Jugar con el teclado: escriba la capital o elíjala con las flechas, pulse Intro para «Responder» y otra vez Intro para «Siguiente». Tab pasa de un control a otro, Esc cierra las ventanas «Última prueba» y «Progreso», y Ctrl+Q sale del juego.</translation>
    </message>
    <message>
        <source>Application icon by %1.</source>
        <translation>Icono de la aplicación por %1.</translation>
    </message>
    <message>
        <source>Import and export: open the &quot;List&quot; menu beside the row count (Alt+L), or right-click the list in a Maintenance window, and choose &quot;Export List&quot; (Ctrl+S) to write it to a text file, one state or country and its capital per line, separated by a tab, or &quot;Import List&quot; (Ctrl+O) to read such a file in place of the list. Undo (Ctrl+Z) takes back the last change to the list: a row added or deleted, an edit, a sort, &quot;Clear Table&quot;, &quot;Use Default List&quot; or an import; Redo (Ctrl+Shift+Z) puts it back. Both are on the same menus.</source>
        <translation>Importar y exportar: abra el menú «Lista» junto al número de filas (Alt+L) o haga clic con el botón derecho en la lista de una ventana de lista y elija «Exportar lista» (Ctrl+S) para escribirla en un archivo de texto, un estado o país y su capital por línea, separados por un tabulador, o «Importar lista» (Ctrl+O) para leer un archivo así en lugar de la lista. Deshacer (Ctrl+Z) anula el último cambio de la lista: una fila añadida o borrada, una edición, una ordenación, «Vaciar tabla», «Lista original» o una importación; Rehacer (Ctrl+Mayús+Z) lo vuelve a aplicar. Los dos están en los mismos menús.</translation>
    </message>
    <message>
        <source>The atlas (Ctrl+M) shows where each state and country lies, so a capital has a place as well as a name; Find takes a place or its capital. Palestine and Kosovo are not in the built-in country list: add them with &quot;Add Row&quot; in Country Capital Maintenance.</source>
        <translation>El atlas (Ctrl+M) muestra dónde está cada estado y cada país, para que una capital tenga un lugar además de un nombre; «Buscar» encuentra un lugar o su capital. Palestina y Kosovo no están en la lista integrada de países: añádalos con «Añadir fila» en «Capitales de los países».</translation>
    </message>
</context>
<context>
    <name>history</name>
    <message>
        <source>Finished tests are not added to it.</source>
        <translation>Las pruebas terminadas no se añaden a él.</translation>
    </message>
</context>
<context>
    <name>listfile</name>
    <message>
        <source>A list may hold at most %1 rows and %2 MiB; this one holds more.</source>
        <translation>Una lista puede tener como mucho %1 filas y %2 MiB; esta tiene más.</translation>
    </message>
    <message>
        <source>It is not a text file: it holds NUL bytes.</source>
        <translation>No es un archivo de texto: contiene bytes NUL.</translation>
    </message>
</context>
<context>
    <name>menubars</name>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Archivo</translation>
    </message>
    <message>
        <source>&amp;Print Help</source>
        <translation>&amp;Imprimir ayuda</translation>
    </message>
    <message>
        <source>&amp;Quit</source>
        <translation>&amp;Salir</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>&amp;Edición</translation>
    </message>
    <message>
        <source>&amp;Undo</source>
        <translation>&amp;Deshacer</translation>
    </message>
    <message>
        <source>&amp;Redo</source>
        <translation>&amp;Rehacer</translation>
    </message>
    <message>
        <source>Cu&amp;t</source>
        <translation>Cor&amp;tar</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation>&amp;Copiar</translation>
    </message>
    <message>
        <source>&amp;Paste</source>
        <translation>&amp;Pegar</translation>
    </message>
    <message>
        <source>C&amp;lear</source>
        <translation>&amp;Borrar</translation>
    </message>
    <message>
        <source>Select &amp;All</source>
        <translation>Seleccionar t&amp;odo</translation>
    </message>
    <message>
        <source>&amp;Scores</source>
        <translation>&amp;Puntuaciones</translation>
    </message>
    <message>
        <source>Show &amp;State Scores</source>
        <translation>Puntuaciones de &amp;estados</translation>
    </message>
    <message>
        <source>Show &amp;Country Scores</source>
        <translation>Puntuaciones de &amp;países</translation>
    </message>
    <message>
        <source>Show &amp;Progress</source>
        <translation>Pro&amp;greso</translation>
    </message>
    <message>
        <source>&amp;Review Last Test</source>
        <translation>&amp;Repasar la última prueba</translation>
    </message>
    <message>
        <source>Show &amp;Atlas</source>
        <translation>&amp;Atlas</translation>
    </message>
    <message>
        <source>&amp;Maintenance</source>
        <translation>&amp;Listas</translation>
    </message>
    <message>
        <source>Show &amp;States</source>
        <translation>Mostrar &amp;estados</translation>
    </message>
    <message>
        <source>Show &amp;Countries</source>
        <translation>Mostrar &amp;países</translation>
    </message>
    <message>
        <source>S&amp;ound</source>
        <translation>&amp;Sonido</translation>
    </message>
    <message>
        <source>O&amp;n</source>
        <translation>&amp;Activado</translation>
    </message>
    <message>
        <source>O&amp;ff</source>
        <translation>&amp;Desactivado</translation>
    </message>
    <message>
        <source>&amp;Check For Update</source>
        <translation>Ac&amp;tualizaciones</translation>
    </message>
    <message>
        <source>Check &amp;Now</source>
        <translation>&amp;Comprobar ahora</translation>
    </message>
    <message>
        <source>&amp;Veltrano Help</source>
        <translation>A&amp;yuda</translation>
    </message>
    <message>
        <source>Show &amp;Help</source>
        <translation>&amp;Mostrar ayuda</translation>
    </message>
    <message>
        <source>&amp;About...</source>
        <translation>Acerca &amp;de...</translation>
    </message>
</context>
<context>
    <name>regions</name>
    <message>
        <source>All</source>
        <translation>Todas</translation>
    </message>
    <message>
        <source>Africa</source>
        <translation>África</translation>
    </message>
    <message>
        <source>North and Central America</source>
        <translation>América del Norte y Central</translation>
    </message>
    <message>
        <source>South America</source>
        <translation>América del Sur</translation>
    </message>
    <message>
        <source>Asia</source>
        <translation>Asia</translation>
    </message>
    <message>
        <source>Europe</source>
        <translation>Europa</translation>
    </message>
    <message>
        <source>Oceania</source>
        <translation>Oceanía</translation>
    </message>
    <message>
        <source>Northeast</source>
        <translation>Noreste</translation>
    </message>
    <message>
        <source>Midwest</source>
        <translation>Medio Oeste</translation>
    </message>
    <message>
        <source>South</source>
        <translation>Sur</translation>
    </message>
    <message>
        <source>West</source>
        <translation>Oeste</translation>
    </message>
</context>
</TS>
