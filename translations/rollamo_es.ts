<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es">
<context>
    <name>BoardAccessible</name>
    <message>
        <source>Put aside</source>
        <translation>Apartar</translation>
    </message>
    <message>
        <source>board</source>
        <translation>tablero</translation>
    </message>
</context>
<context>
    <name>BoardWords</name>
    <message>
        <source>slot %1, empty</source>
        <translation>casilla %1, vacía</translation>
    </message>
    <message>
        <source>turn points %1, enough to bank</source>
        <translation>puntos del turno %1, suficientes para plantarse</translation>
    </message>
    <message>
        <source>turn points %1, not enough</source>
        <translation>puntos del turno %1, no suficientes</translation>
    </message>
    <message>
        <source>seat %1, empty</source>
        <translation>puesto %1, vacío</translation>
    </message>
    <message>
        <source>%1, score %2, failed turns left %3, on turn</source>
        <translation>%1, puntuación %2, turnos fallidos restantes %3, en su turno</translation>
    </message>
    <message>
        <source>%1, score %2, failed turns left %3</source>
        <translation>%1, puntuación %2, turnos fallidos restantes %3</translation>
    </message>
    <message>
        <source>die %1, not thrown</source>
        <translation>dado %1, sin tirar</translation>
    </message>
    <message>
        <source>die %1 showing %2, put aside</source>
        <translation>dado %1 con un %2, apartado</translation>
    </message>
    <message>
        <source>die %1 showing %2, kept aside</source>
        <translation>dado %1 con un %2, ya apartado</translation>
    </message>
    <message>
        <source>die %1 showing %2, on the table, marked</source>
        <translation>dado %1 con un %2, en la mesa, seleccionado</translation>
    </message>
    <message>
        <source>die %1 showing %2, on the table</source>
        <translation>dado %1 con un %2, en la mesa</translation>
    </message>
    <message>
        <source>die %1 showing %2</source>
        <translation>dado %1 con un %2</translation>
    </message>
    <message>
        <source>slot %1, die %2 showing %3</source>
        <translation>casilla %1, dado %2 con un %3</translation>
    </message>
    <message>
        <source>%1, score %2, on turn</source>
        <translation>%1, puntuación %2, en su turno</translation>
    </message>
    <message>
        <source>%1, score %2</source>
        <translation>%1, puntuación %2</translation>
    </message>
</context>
<context>
    <name>CoachCommands</name>
    <message>
        <source>C&amp;oach</source>
        <translation>E&amp;ntrenador</translation>
    </message>
</context>
<context>
    <name>CoachWords</name>
    <message>
        <source>put aside %1 and throw again</source>
        <translation>apartar %1 y volver a tirar</translation>
    </message>
    <message>
        <source>put aside %1 and end the turn</source>
        <translation>apartar %1 y terminar el turno</translation>
    </message>
    <message>
        <source>Coach: best move.</source>
        <translation>Entrenador: la mejor jugada.</translation>
    </message>
    <message>
        <source>Coach: that cost %1 % of your chance to win; best was to %2.</source>
        <translation>Entrenador: eso costó el %1&#xa0;% de tu probabilidad de ganar; lo mejor era %2.</translation>
    </message>
    <message>
        <source>Coach: that cost %1 points of this turn on average; best was to %2.</source>
        <translation>Entrenador: eso costó de media %1 puntos de este turno; lo mejor era %2.</translation>
    </message>
    <message>
        <source>Coach: %1 made %2 decisions, %3 of them best.</source>
        <translation>Entrenador: %1 tomó %2 decisiones, %3 de ellas las mejores.</translation>
    </message>
    <message>
        <source>In all they cost %1 % of the chance to win.</source>
        <translation>En total costaron el %1&#xa0;% de la probabilidad de ganar.</translation>
    </message>
    <message>
        <source>In all they cost %1 points of turns on average.</source>
        <translation>En total costaron de media %1 puntos de los turnos.</translation>
    </message>
    <message>
        <source>round %1 (%2)</source>
        <translation>ronda %1 (%2)</translation>
    </message>
    <message>
        <source>Costliest: %1.</source>
        <translation>Las más caras: %1.</translation>
    </message>
</context>
<context>
    <name>DiceRecordDialog</name>
    <message>
        <source>Dice Record</source>
        <translation>Registro de dados</translation>
    </message>
    <message>
        <source>Face %1</source>
        <translation>Cara %1</translation>
    </message>
    <message>
        <source>Dice thrown</source>
        <translation>Dados lanzados</translation>
    </message>
    <message>
        <source>Chi-square</source>
        <translation>Chi cuadrado</translation>
    </message>
    <message>
        <source>This game</source>
        <translation>Esta partida</translation>
    </message>
    <message>
        <source>Since the last reset</source>
        <translation>Desde el último reinicio</translation>
    </message>
    <message>
        <source>Fair dice show each face in a sixth of all throws, %1 %.</source>
        <translation>Unos dados justos muestran cada cara en un sexto de las tiradas, el %1&#xa0;%.</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Cerrar</translation>
    </message>
    <message>
        <source>%1 (%2 %)</source>
        <translation>%1 (%2&#xa0;%)</translation>
    </message>
    <message>
        <source>No dice thrown yet.</source>
        <translation>Aún no se ha lanzado ningún dado.</translation>
    </message>
    <message>
        <source>Fair dice are this uneven in fewer than 1 % of such counts.</source>
        <translation>Unos dados justos son así de desiguales en menos del 1&#xa0;% de tales recuentos.</translation>
    </message>
    <message>
        <source>As even as fair dice are in %1 % of such counts.</source>
        <translation>Tan parejo como unos dados justos en el %1&#xa0;% de tales recuentos.</translation>
    </message>
</context>
<context>
    <name>EngineWords</name>
    <message>
        <source>You must put aside at least one dice !</source>
        <translation>¡Tienes que apartar al menos un dado!</translation>
    </message>
    <message>
        <source>You must put aside at least one counting dice !</source>
        <translation>¡Tienes que apartar al menos un dado que puntúe!</translation>
    </message>
    <message>
        <source>You cannot put aside dice that do not count !</source>
        <translation>¡No puedes apartar dados que no puntúan!</translation>
    </message>
    <message>
        <source>You must throw at least once !</source>
        <translation>¡Tienes que tirar al menos una vez!</translation>
    </message>
    <message>
        <source>If you put aside all dice, you must throw again !</source>
        <translation>¡Si apartas todos los dados, tienes que volver a tirar!</translation>
    </message>
    <message numerus="yes">
        <source>...and the winner after %n turns is: %1 !</source>
        <translation>
            <numerusform>…y el ganador tras %n turno es: ¡%1!</numerusform>
            <numerusform>…y el ganador tras %n turnos es: ¡%1!</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>HelpWindow</name>
    <message>
        <source>Rollamo Help</source>
        <translation>Ayuda de Rollamo</translation>
    </message>
</context>
<context>
    <name>HintBox</name>
    <message>
        <source>Choose Options, Hint for advice on the board as it is now.</source>
        <translation>Elige Opciones, Pista para recibir consejo sobre el tablero tal como está.</translation>
    </message>
    <message>
        <source>Computing the strategy table...</source>
        <translation>Calculando la tabla de estrategia…</translation>
    </message>
    <message>
        <source>Hint</source>
        <translation>Pista</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Cancelar</translation>
    </message>
    <message>
        <source>Compute &amp;Table</source>
        <translation>Calcular la &amp;tabla</translation>
    </message>
    <message>
        <source>Strategy table: %1 % computed.</source>
        <translation>Tabla de estrategia: %1&#xa0;% calculado.</translation>
    </message>
    <message>
        <source>%p%</source>
        <translation>%p&#xa0;%</translation>
    </message>
</context>
<context>
    <name>HintWords</name>
    <message>
        <source>Your chance to win</source>
        <translation>Tu probabilidad de ganar</translation>
    </message>
    <message>
        <source>Expected points of this turn under the points policy</source>
        <translation>Puntos esperados de este turno según la estrategia de puntos</translation>
    </message>
    <message>
        <source>%1: %2.</source>
        <translation>%1: %2.</translation>
    </message>
    <message>
        <source>Nothing here scores.</source>
        <translation>Aquí nada puntúa.</translation>
    </message>
    <message>
        <source>Take back: %1.</source>
        <translation>Devuelve: %1.</translation>
    </message>
    <message>
        <source>Then end the turn with Next Player.</source>
        <translation>Después termina el turno con Siguiente jugador.</translation>
    </message>
    <message>
        <source>Then throw all five dice again.</source>
        <translation>Después vuelve a tirar los cinco dados.</translation>
    </message>
    <message>
        <source>Then throw again.</source>
        <translation>Después vuelve a tirar.</translation>
    </message>
    <message>
        <source>This is the points policy&apos;s advice: the strategy table does not cover these scores.</source>
        <translation>Este es el consejo de la estrategia de puntos: la tabla de estrategia no cubre estas puntuaciones.</translation>
    </message>
    <message>
        <source>This is the points policy&apos;s advice until the strategy table is ready.</source>
        <translation>Este es el consejo de la estrategia de puntos hasta que la tabla de estrategia esté lista.</translation>
    </message>
    <message>
        <source>This is the points policy&apos;s advice: there is no strategy table.</source>
        <translation>Este es el consejo de la estrategia de puntos: no hay tabla de estrategia.</translation>
    </message>
    <message>
        <source>Throw the dice.</source>
        <translation>Tira los dados.</translation>
    </message>
    <message numerus="yes">
        <source>Put aside %1.</source>
        <translation>
            <numerusform>Aparta %1.</numerusform>
            <numerusform>Aparta %1.</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 as the dice lie now, %2 after this move</source>
        <translation>%1 con los dados como están, %2 tras esta jugada</translation>
    </message>
    <message numerus="yes">
        <source>Put aside the ringed dice: %1.</source>
        <translation>
            <numerusform>Aparta el dado con anillo: %1.</numerusform>
            <numerusform>Aparta los dados con anillo: %1.</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 %</source>
        <translation>%1&#xa0;%</translation>
    </message>
    <message>
        <source>End the turn with Next Player.</source>
        <translation>Termina el turno con Siguiente jugador.</translation>
    </message>
</context>
<context>
    <name>HouseRulesTitle</name>
    <message>
        <source>Rollamo - house rules</source>
        <translation>Rollamo - reglas de la casa</translation>
    </message>
</context>
<context>
    <name>KeptGameSession</name>
    <message>
        <source>Resume the interrupted game?</source>
        <translation>¿Reanudar la partida interrumpida?</translation>
    </message>
    <message>
        <source>The interrupted game could not be read and was set aside.</source>
        <translation>No se pudo leer la partida interrumpida y se ha apartado.</translation>
    </message>
    <message>
        <source>Save and &amp;Quit</source>
        <translation>&amp;Guardar y salir</translation>
    </message>
</context>
<context>
    <name>NewGameCommand</name>
    <message>
        <source>Do you want to cancel the current game ?</source>
        <translation>¿Quieres cancelar la partida en curso?</translation>
    </message>
</context>
<context>
    <name>NewsWords</name>
    <message>
        <source>No game running.</source>
        <translation>No hay ninguna partida en curso.</translation>
    </message>
    <message>
        <source>Thrown: %1.</source>
        <translation>Tirada: %1.</translation>
    </message>
    <message>
        <source>Thrown: %1. Nothing scores.</source>
        <translation>Tirada: %1. Nada puntúa.</translation>
    </message>
    <message>
        <source>Put aside: %1.</source>
        <translation>Apartados: %1.</translation>
    </message>
    <message>
        <source>Turn points %1, enough to bank.</source>
        <translation>Puntos del turno %1, suficientes para plantarse.</translation>
    </message>
    <message>
        <source>Turn points %1, not enough.</source>
        <translation>Puntos del turno %1, no suficientes.</translation>
    </message>
    <message>
        <source>%1 scores %2, total %3.</source>
        <translation>%1 suma %2, puntuación %3.</translation>
    </message>
    <message>
        <source>%1 loses %2 points.</source>
        <translation>%1 pierde %2 puntos.</translation>
    </message>
    <message>
        <source>%1&apos;s turn fails; failed turns left %2.</source>
        <translation>Turno fallido de %1; turnos fallidos restantes %2.</translation>
    </message>
    <message>
        <source>%1&apos;s turn.</source>
        <translation>Turno de %1.</translation>
    </message>
    <message>
        <source>%1&apos;s turn fails.</source>
        <translation>Turno fallido de %1.</translation>
    </message>
</context>
<context>
    <name>QPlatformTheme</name>
    <message>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>&amp;Yes</source>
        <translation>&amp;Sí</translation>
    </message>
    <message>
        <source>&amp;No</source>
        <translation>&amp;No</translation>
    </message>
</context>
<context>
    <name>StartTips</name>
    <message>
        <source>No game is running. Choose Game, New to start one.</source>
        <translation>No hay ninguna partida en curso. Elige Partida, Nueva para empezar una.</translation>
    </message>
</context>
<context>
    <name>StatisticsLine</name>
    <message>
        <source>Games won: %1</source>
        <translation>Partidas ganadas: %1</translation>
    </message>
    <message>
        <source>Games lost: %1</source>
        <translation>Partidas perdidas: %1</translation>
    </message>
    <message>
        <source>Most points to win: %1</source>
        <translation>Máxima puntuación ganadora: %1</translation>
    </message>
    <message>
        <source>Least points to win: %1</source>
        <translation>Mínima puntuación ganadora: %1</translation>
    </message>
    <message>
        <source>Least points: %1</source>
        <translation>Mínima puntuación perdedora: %1</translation>
    </message>
    <message>
        <source>Most points lost with: %1</source>
        <translation>Máxima puntuación perdedora: %1</translation>
    </message>
    <message>
        <source>Least turns to win: %1</source>
        <translation>Mínimo de turnos para ganar: %1</translation>
    </message>
    <message>
        <source>Most turns to win: %1</source>
        <translation>Máximo de turnos para ganar: %1</translation>
    </message>
</context>
<context>
    <name>StrategyCommands</name>
    <message>
        <source>&amp;Easy (wins %1 % against Classic)</source>
        <translation>&amp;Fácil (gana el %1&#xa0;% contra Clásico)</translation>
    </message>
    <message>
        <source>&amp;Classic (wins %1 % against Classic)</source>
        <translation>&amp;Clásico (gana el %1&#xa0;% contra Clásico)</translation>
    </message>
    <message>
        <source>&amp;Strong (wins %1 % against Classic)</source>
        <translation>F&amp;uerte (gana el %1&#xa0;% contra Clásico)</translation>
    </message>
    <message>
        <source>E&amp;xpert (wins %1 % against Classic)</source>
        <translation>&amp;Experto (gana el %1&#xa0;% contra Clásico)</translation>
    </message>
    <message>
        <source>&amp;Computer Strength</source>
        <translation>&amp;Fuerza del ordenador</translation>
    </message>
</context>
<context>
    <name>TForm1</name>
    <message>
        <source>Are you shure you want to reset the statistics ?</source>
        <translation>¿Seguro que quieres restablecer las estadísticas?</translation>
    </message>
    <message>
        <source>&amp;Game</source>
        <translation>&amp;Partida</translation>
    </message>
    <message>
        <source>&amp;New</source>
        <translation>&amp;Nueva</translation>
    </message>
    <message>
        <source>&amp;End</source>
        <translation>&amp;Salir</translation>
    </message>
    <message>
        <source>&amp;Options</source>
        <translation>&amp;Opciones</translation>
    </message>
    <message>
        <source>&amp;Show Computer</source>
        <translation>&amp;Seguir al ordenador</translation>
    </message>
    <message>
        <source>Statistics</source>
        <translation>Estadísticas</translation>
    </message>
    <message>
        <source>Reset Statistics</source>
        <translation>Restablecer estadísticas</translation>
    </message>
    <message>
        <source>&amp;Hint</source>
        <translation>&amp;Pista</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Ayuda</translation>
    </message>
    <message>
        <source>&amp;Contents</source>
        <translation>&amp;Contenido</translation>
    </message>
    <message>
        <source>&amp;About</source>
        <translation>&amp;Acerca de Rollamo</translation>
    </message>
    <message>
        <source>Throw Dice</source>
        <translation>Tirar los dados</translation>
    </message>
    <message>
        <source>Next Player</source>
        <translation>Siguiente jugador</translation>
    </message>
    <message>
        <source>House &amp;Rules...</source>
        <translation>&amp;Reglas de la casa...</translation>
    </message>
    <message>
        <source>t</source>
        <comment>the access key of Options &gt; Statistics, a letter no other item of the menu underlines</comment>
        <translation>t</translation>
    </message>
    <message>
        <source>&amp;Dice Record...</source>
        <translation>Registro de &amp;dados...</translation>
    </message>
</context>
<context>
    <name>THouseRulesDialog</name>
    <message>
        <source>the lowest score</source>
        <translation>la puntuación más baja</translation>
    </message>
    <message>
        <source>the highest score</source>
        <translation>la puntuación más alta</translation>
    </message>
    <message>
        <source>House Rules</source>
        <translation>Reglas de la casa</translation>
    </message>
    <message>
        <source>none</source>
        <translation>ninguno</translation>
    </message>
    <message>
        <source>&amp;Goal, the score that ends the game:</source>
        <translation>Me&amp;ta, la puntuación que termina la partida:</translation>
    </message>
    <message>
        <source>&amp;Bank minimum, the points a turn must reach:</source>
        <translation>&amp;Mínimo para plantarse, los puntos que debe alcanzar un turno:</translation>
    </message>
    <message>
        <source>&amp;Entry minimum, while a score is 0:</source>
        <translation>Mínimo de &amp;entrada, mientras la puntuación es 0:</translation>
    </message>
    <message>
        <source>&amp;Penalty after this many failed turns:</source>
        <translation>&amp;Penalización tras tantos turnos fallidos:</translation>
    </message>
    <message>
        <source>Penalty p&amp;oints:</source>
        <translation>Puntos de pe&amp;nalización:</translation>
    </message>
    <message>
        <source>&amp;Winner at the goal:</source>
        <translation>&amp;Ganador en la meta:</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>&amp;Restore Defaults</source>
        <translation>&amp;Restablecer valores predeterminados</translation>
    </message>
</context>
<context>
    <name>TInfoDialog</name>
    <message>
        <source>Information</source>
        <translation>Información</translation>
    </message>
    <message>
        <source>Licence: GNU GPL version 3 or later</source>
        <translation>Licencia: GNU GPL versión 3 o posterior</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
</context>
<context>
    <name>TNewGameDialog</name>
    <message>
        <source>New Game Setup</source>
        <translation>Nueva partida</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nombre</translation>
    </message>
    <message>
        <source>Human</source>
        <translation>Humano</translation>
    </message>
    <message>
        <source>CPU</source>
        <translation>Máquina</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Nadie</translation>
    </message>
    <message>
        <source>Seat %1 name</source>
        <translation>Puesto %1, nombre</translation>
    </message>
    <message>
        <source>Seat %1 kind</source>
        <translation>Puesto %1, tipo</translation>
    </message>
    <message>
        <source>Seat %1: %2</source>
        <translation>Puesto %1: %2</translation>
    </message>
</context>
<context>
    <name>TStatistikDialog</name>
    <message>
        <source>Single Player Statistics</source>
        <translation>Estadísticas de un jugador</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>Single Player Statistics - house rules</source>
        <translation>Estadísticas de un jugador - reglas de la casa</translation>
    </message>
</context>
<context>
    <name>TableSolve</name>
    <message>
        <source>The strategy table was read from the cache.</source>
        <translation>La tabla de estrategia se ha leído de la caché.</translation>
    </message>
    <message>
        <source>The strategy table was not computed: cancelled.</source>
        <translation>La tabla de estrategia no se ha calculado: cancelado.</translation>
    </message>
    <message>
        <source>The strategy table is ready.</source>
        <translation>La tabla de estrategia está lista.</translation>
    </message>
    <message>
        <source>The strategy table is ready, but it could not be kept for next time: %1</source>
        <translation>La tabla de estrategia está lista, pero no se ha podido guardar para la próxima vez: %1</translation>
    </message>
    <message>
        <source>The strategy table was read from the installed copy.</source>
        <translation>La tabla de estrategia se ha leído de la copia instalada.</translation>
    </message>
</context>
</TS>
