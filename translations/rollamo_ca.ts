<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ca">
<context>
    <name>BoardAccessible</name>
    <message>
        <source>Put aside</source>
        <translation>Aparta</translation>
    </message>
    <message>
        <source>board</source>
        <translation>tauler</translation>
    </message>
</context>
<context>
    <name>BoardWords</name>
    <message>
        <source>die %1, not thrown</source>
        <translation>dau %1, no tirat</translation>
    </message>
    <message>
        <source>die %1 showing %2, put aside</source>
        <translation>dau %1 amb un %2, apartat</translation>
    </message>
    <message>
        <source>die %1 showing %2, kept aside</source>
        <translation>dau %1 amb un %2, ja apartat</translation>
    </message>
    <message>
        <source>die %1 showing %2, on the table, marked</source>
        <translation>dau %1 amb un %2, a la taula, marcat</translation>
    </message>
    <message>
        <source>die %1 showing %2, on the table</source>
        <translation>dau %1 amb un %2, a la taula</translation>
    </message>
    <message>
        <source>die %1 showing %2</source>
        <translation>dau %1 amb un %2</translation>
    </message>
    <message>
        <source>slot %1, empty</source>
        <translation>casella %1, buida</translation>
    </message>
    <message>
        <source>slot %1, die %2 showing %3</source>
        <translation>casella %1, dau %2 amb un %3</translation>
    </message>
    <message>
        <source>turn points %1, enough to bank</source>
        <translation>punts del torn %1, prou per anotar</translation>
    </message>
    <message>
        <source>turn points %1, not enough</source>
        <translation>punts del torn %1, no n&apos;hi ha prou</translation>
    </message>
    <message>
        <source>seat %1, empty</source>
        <translation>lloc %1, buit</translation>
    </message>
    <message>
        <source>%1, score %2, on turn</source>
        <translation>%1, puntuació %2, té el torn</translation>
    </message>
    <message>
        <source>%1, score %2</source>
        <translation>%1, puntuació %2</translation>
    </message>
    <message>
        <source>%1, score %2, failed turns left %3, on turn</source>
        <translation>%1, puntuació %2, torns fallits fins a la penalització %3, té el torn</translation>
    </message>
    <message>
        <source>%1, score %2, failed turns left %3</source>
        <translation>%1, puntuació %2, torns fallits fins a la penalització %3</translation>
    </message>
</context>
<context>
    <name>CoachCommands</name>
    <message>
        <source>C&amp;oach</source>
        <translation>&amp;Entrenador</translation>
    </message>
</context>
<context>
    <name>CoachWords</name>
    <message>
        <source>put aside %1 and throw again</source>
        <translation>apartar %1 i tornar a tirar</translation>
    </message>
    <message>
        <source>put aside %1 and end the turn</source>
        <translation>apartar %1 i acabar el torn</translation>
    </message>
    <message>
        <source>Coach: best move.</source>
        <translation>Entrenador: la millor jugada.</translation>
    </message>
    <message>
        <source>Coach: that cost %1 % of your chance to win; best was to %2.</source>
        <translation>Entrenador: això us ha costat un %1&#xa0;% de la probabilitat de guanyar; el millor era %2.</translation>
    </message>
    <message>
        <source>Coach: that cost %1 points of this turn on average; best was to %2.</source>
        <translation>Entrenador: això ha costat de mitjana %1 punts d&apos;aquest torn; el millor era %2.</translation>
    </message>
    <message>
        <source>Coach: %1 made %2 decisions, %3 of them best.</source>
        <translation>Entrenador: %1 ha pres %2 decisions, i %3 han estat les millors.</translation>
    </message>
    <message>
        <source>In all they cost %1 % of the chance to win.</source>
        <translation>En total han costat un %1&#xa0;% de la probabilitat de guanyar.</translation>
    </message>
    <message>
        <source>In all they cost %1 points of turns on average.</source>
        <translation>En total han costat de mitjana %1 punts dels torns.</translation>
    </message>
    <message>
        <source>round %1 (%2)</source>
        <translation>ronda %1 (%2)</translation>
    </message>
    <message>
        <source>Costliest: %1.</source>
        <translation>Les més costoses: %1.</translation>
    </message>
</context>
<context>
    <name>DiceRecordDialog</name>
    <message>
        <source>Dice Record</source>
        <translation>Registre dels daus</translation>
    </message>
    <message>
        <source>Face %1</source>
        <translation>Cara %1</translation>
    </message>
    <message>
        <source>Dice thrown</source>
        <translation>Daus tirats</translation>
    </message>
    <message>
        <source>Chi-square</source>
        <translation>Khi quadrat</translation>
    </message>
    <message>
        <source>This game</source>
        <translation>Aquesta partida</translation>
    </message>
    <message>
        <source>Since the last reset</source>
        <translation>Des de la reinicialització</translation>
    </message>
    <message>
        <source>Fair dice show each face in a sixth of all throws, %1 %.</source>
        <translation>Uns daus justos mostren cada cara en una sisena part de totes les tirades, un %1&#xa0;%.</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Tanca</translation>
    </message>
    <message>
        <source>%1 (%2 %)</source>
        <translation>%1 (%2&#xa0;%)</translation>
    </message>
    <message>
        <source>No dice thrown yet.</source>
        <translation>Encara no s&apos;ha tirat cap dau.</translation>
    </message>
    <message>
        <source>Fair dice are this uneven in fewer than 1 % of such counts.</source>
        <translation>Uns daus justos són tan desiguals en menys de l&apos;1&#xa0;% d&apos;aquests recomptes.</translation>
    </message>
    <message>
        <source>As even as fair dice are in %1 % of such counts.</source>
        <translation>Tan igualats com ho són uns daus justos en un %1&#xa0;% d&apos;aquests recomptes.</translation>
    </message>
</context>
<context>
    <name>EngineWords</name>
    <message>
        <source>You must put aside at least one dice !</source>
        <translation>Heu d&apos;apartar com a mínim un dau!</translation>
    </message>
    <message>
        <source>You must put aside at least one counting dice !</source>
        <translation>Heu d&apos;apartar com a mínim un dau que puntuï!</translation>
    </message>
    <message>
        <source>You cannot put aside dice that do not count !</source>
        <translation>No podeu apartar daus que no puntuïn!</translation>
    </message>
    <message>
        <source>You must throw at least once !</source>
        <translation>Heu de tirar com a mínim una vegada!</translation>
    </message>
    <message>
        <source>If you put aside all dice, you must throw again !</source>
        <translation>Si aparteu tots els daus, heu de tornar a tirar!</translation>
    </message>
    <message numerus="yes">
        <source>...and the winner after %n turns is: %1 !</source>
        <translation>
            <numerusform>…i el guanyador després de %n torn és: %1!</numerusform>
            <numerusform>…i el guanyador després de %n torns és: %1!</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>HelpWindow</name>
    <message>
        <source>Rollamo Help</source>
        <translation>Ajuda del Rollamo</translation>
    </message>
</context>
<context>
    <name>HintBox</name>
    <message>
        <source>Choose Options, Hint for advice on the board as it is now.</source>
        <translation>Trieu Opcions, Pista per rebre un consell sobre el tauler tal com és ara.</translation>
    </message>
    <message>
        <source>Computing the strategy table...</source>
        <translation>S&apos;està calculant la taula d&apos;estratègia…</translation>
    </message>
    <message>
        <source>Strategy table: %1 % computed.</source>
        <translation>Taula d&apos;estratègia: %1&#xa0;% calculada.</translation>
    </message>
    <message>
        <source>Hint</source>
        <translation>Pista</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Cancel·la</translation>
    </message>
    <message>
        <source>Compute &amp;Table</source>
        <translation>Calcula la &amp;taula</translation>
    </message>
    <message>
        <source>%p%</source>
        <translation>%p&#xa0;%</translation>
    </message>
</context>
<context>
    <name>HintWords</name>
    <message>
        <source>%1 %</source>
        <translation>%1&#xa0;%</translation>
    </message>
    <message>
        <source>Your chance to win</source>
        <translation>Probabilitat de guanyar</translation>
    </message>
    <message>
        <source>Expected points of this turn under the points policy</source>
        <translation>Punts esperats d&apos;aquest torn segons l&apos;estratègia de punts</translation>
    </message>
    <message>
        <source>%1: %2.</source>
        <translation>%1: %2.</translation>
    </message>
    <message numerus="yes">
        <source>Put aside the ringed dice: %1.</source>
        <translation>
            <numerusform>Aparteu el dau encerclat: %1.</numerusform>
            <numerusform>Aparteu els daus encerclats: %1.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Put aside %1.</source>
        <translation>
            <numerusform>Aparteu: %1.</numerusform>
            <numerusform>Aparteu: %1.</numerusform>
        </translation>
    </message>
    <message>
        <source>Nothing here scores.</source>
        <translation>Aquí no puntua res.</translation>
    </message>
    <message>
        <source>Take back: %1.</source>
        <translation>Retireu: %1.</translation>
    </message>
    <message>
        <source>End the turn with Next Player.</source>
        <translation>Acabeu el torn amb «Jugador següent».</translation>
    </message>
    <message>
        <source>Then end the turn with Next Player.</source>
        <translation>Després acabeu el torn amb «Jugador següent».</translation>
    </message>
    <message>
        <source>Then throw all five dice again.</source>
        <translation>Després torneu a tirar els cinc daus.</translation>
    </message>
    <message>
        <source>Then throw again.</source>
        <translation>Després torneu a tirar.</translation>
    </message>
    <message>
        <source>This is the points policy&apos;s advice: the strategy table does not cover these scores.</source>
        <translation>Aquest és el consell de l&apos;estratègia de punts: la taula d&apos;estratègia no cobreix aquestes puntuacions.</translation>
    </message>
    <message>
        <source>This is the points policy&apos;s advice until the strategy table is ready.</source>
        <translation>Aquest és el consell de l&apos;estratègia de punts fins que la taula d&apos;estratègia estigui llesta.</translation>
    </message>
    <message>
        <source>This is the points policy&apos;s advice: there is no strategy table.</source>
        <translation>Aquest és el consell de l&apos;estratègia de punts: no hi ha taula d&apos;estratègia.</translation>
    </message>
    <message>
        <source>%1 as the dice lie now, %2 after this move</source>
        <translation>%1 amb els daus com són ara, %2 després d&apos;aquesta jugada</translation>
    </message>
    <message>
        <source>Throw the dice.</source>
        <translation>Tireu els daus.</translation>
    </message>
</context>
<context>
    <name>HouseRulesTitle</name>
    <message>
        <source>Rollamo - house rules</source>
        <translation>Rollamo - regles de la casa</translation>
    </message>
</context>
<context>
    <name>KeptGameSession</name>
    <message>
        <source>Resume the interrupted game?</source>
        <translation>Voleu reprendre la partida interrompuda?</translation>
    </message>
    <message>
        <source>The interrupted game could not be read and was set aside.</source>
        <translation>No s&apos;ha pogut llegir la partida interrompuda i s&apos;ha deixat de banda.</translation>
    </message>
    <message>
        <source>Save and &amp;Quit</source>
        <translation>&amp;Desa i surt</translation>
    </message>
</context>
<context>
    <name>NewGameCommand</name>
    <message>
        <source>Do you want to cancel the current game ?</source>
        <translation>Voleu cancel·lar la partida en curs?</translation>
    </message>
</context>
<context>
    <name>NewsWords</name>
    <message>
        <source>No game running.</source>
        <translation>No hi ha cap partida en curs.</translation>
    </message>
    <message>
        <source>Thrown: %1.</source>
        <translation>Tirada: %1.</translation>
    </message>
    <message>
        <source>Thrown: %1. Nothing scores.</source>
        <translation>Tirada: %1. No puntua res.</translation>
    </message>
    <message>
        <source>Put aside: %1.</source>
        <translation>Apartats: %1.</translation>
    </message>
    <message>
        <source>Turn points %1, enough to bank.</source>
        <translation>Punts del torn %1, prou per anotar.</translation>
    </message>
    <message>
        <source>Turn points %1, not enough.</source>
        <translation>Punts del torn %1, no n&apos;hi ha prou.</translation>
    </message>
    <message>
        <source>%1 scores %2, total %3.</source>
        <translation>%1 s&apos;anota %2, total %3.</translation>
    </message>
    <message>
        <source>%1 loses %2 points.</source>
        <translation>%1 perd %2 punts.</translation>
    </message>
    <message>
        <source>%1&apos;s turn fails.</source>
        <translation>El torn de %1 ha fallat.</translation>
    </message>
    <message>
        <source>%1&apos;s turn fails; failed turns left %2.</source>
        <translation>El torn de %1 ha fallat; torns fallits fins a la penalització: %2.</translation>
    </message>
    <message>
        <source>%1&apos;s turn.</source>
        <translation>Torn de %1.</translation>
    </message>
</context>
<context>
    <name>QPlatformTheme</name>
    <message>
        <source>OK</source>
        <translation>D&apos;acord</translation>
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
        <translation>No hi ha cap partida en curs. Trieu Joc, Nova partida per començar-ne una.</translation>
    </message>
</context>
<context>
    <name>StatisticsLine</name>
    <message>
        <source>Games won: %1</source>
        <translation>Partides guanyades: %1</translation>
    </message>
    <message>
        <source>Games lost: %1</source>
        <translation>Partides perdudes: %1</translation>
    </message>
    <message>
        <source>Most points to win: %1</source>
        <translation>Més punts en una victòria: %1</translation>
    </message>
    <message>
        <source>Least points to win: %1</source>
        <translation>Menys punts en una victòria: %1</translation>
    </message>
    <message>
        <source>Least points: %1</source>
        <translation>Menys punts en una derrota: %1</translation>
    </message>
    <message>
        <source>Most points lost with: %1</source>
        <translation>Més punts en una derrota: %1</translation>
    </message>
    <message>
        <source>Least turns to win: %1</source>
        <translation>Menys torns per guanyar: %1</translation>
    </message>
    <message>
        <source>Most turns to win: %1</source>
        <translation>Més torns per guanyar: %1</translation>
    </message>
</context>
<context>
    <name>StrategyCommands</name>
    <message>
        <source>&amp;Easy (wins %1 % against Classic)</source>
        <translation>&amp;Fàcil (guanya un %1&#xa0;% contra Clàssic)</translation>
    </message>
    <message>
        <source>&amp;Classic (wins %1 % against Classic)</source>
        <translation>&amp;Clàssic (guanya un %1&#xa0;% contra Clàssic)</translation>
    </message>
    <message>
        <source>&amp;Strong (wins %1 % against Classic)</source>
        <translation>F&amp;ort (guanya un %1&#xa0;% contra Clàssic)</translation>
    </message>
    <message>
        <source>E&amp;xpert (wins %1 % against Classic)</source>
        <translation>&amp;Expert (guanya un %1&#xa0;% contra Clàssic)</translation>
    </message>
    <message>
        <source>&amp;Computer Strength</source>
        <translation>&amp;Força de l&apos;ordinador</translation>
    </message>
</context>
<context>
    <name>TForm1</name>
    <message>
        <source>Are you shure you want to reset the statistics ?</source>
        <translation>Segur que voleu reinicialitzar les estadístiques?</translation>
    </message>
    <message>
        <source>&amp;Game</source>
        <translation>&amp;Joc</translation>
    </message>
    <message>
        <source>&amp;New</source>
        <translation>&amp;Nova partida</translation>
    </message>
    <message>
        <source>&amp;End</source>
        <translation>&amp;Surt</translation>
    </message>
    <message>
        <source>&amp;Options</source>
        <translation>&amp;Opcions</translation>
    </message>
    <message>
        <source>&amp;Show Computer</source>
        <translation>&amp;Mostra l&apos;ordinador</translation>
    </message>
    <message>
        <source>Statistics</source>
        <translation>Estadístiques</translation>
    </message>
    <message>
        <source>Reset Statistics</source>
        <translation>Reinicialitza les estadístiques</translation>
    </message>
    <message>
        <source>House &amp;Rules...</source>
        <translation>&amp;Regles de la casa...</translation>
    </message>
    <message>
        <source>&amp;Dice Record...</source>
        <translation>Registre dels &amp;daus...</translation>
    </message>
    <message>
        <source>&amp;Hint</source>
        <translation>&amp;Pista</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Ajuda</translation>
    </message>
    <message>
        <source>&amp;Contents</source>
        <translation>&amp;Continguts</translation>
    </message>
    <message>
        <source>&amp;About</source>
        <translation>&amp;Quant a</translation>
    </message>
    <message>
        <source>Throw Dice</source>
        <translation>Tira els daus</translation>
    </message>
    <message>
        <source>Next Player</source>
        <translation>Jugador següent</translation>
    </message>
    <message>
        <source>t</source>
        <comment>the access key of Options &gt; Statistics, a letter no other item of the menu underlines</comment>
        <translation>t</translation>
    </message>
</context>
<context>
    <name>THouseRulesDialog</name>
    <message>
        <source>the lowest score</source>
        <translation>la puntuació més baixa</translation>
    </message>
    <message>
        <source>the highest score</source>
        <translation>la puntuació més alta</translation>
    </message>
    <message>
        <source>House Rules</source>
        <translation>Regles de la casa</translation>
    </message>
    <message>
        <source>none</source>
        <translation>cap</translation>
    </message>
    <message>
        <source>&amp;Goal, the score that ends the game:</source>
        <translation>&amp;Objectiu, la puntuació que acaba la partida:</translation>
    </message>
    <message>
        <source>&amp;Bank minimum, the points a turn must reach:</source>
        <translation>&amp;Mínim per anotar, els punts que ha d&apos;assolir un torn:</translation>
    </message>
    <message>
        <source>&amp;Entry minimum, while a score is 0:</source>
        <translation>Mínim d&apos;&amp;entrada, mentre la puntuació és 0:</translation>
    </message>
    <message>
        <source>&amp;Penalty after this many failed turns:</source>
        <translation>&amp;Penalització després de tants torns fallits:</translation>
    </message>
    <message>
        <source>Penalty p&amp;oints:</source>
        <translation>Pu&amp;nts de penalització:</translation>
    </message>
    <message>
        <source>&amp;Winner at the goal:</source>
        <translation>&amp;Guanyador a l&apos;objectiu:</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>D&apos;acord</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancel·la</translation>
    </message>
    <message>
        <source>&amp;Restore Defaults</source>
        <translation>&amp;Restaura els valors predeterminats</translation>
    </message>
</context>
<context>
    <name>TInfoDialog</name>
    <message>
        <source>Information</source>
        <translation>Informació</translation>
    </message>
    <message>
        <source>Licence: GNU GPL version 3 or later</source>
        <translation>Llicència: GNU GPL versió 3 o posterior</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>D&apos;acord</translation>
    </message>
</context>
<context>
    <name>TNewGameDialog</name>
    <message>
        <source>Name</source>
        <translation>Nom</translation>
    </message>
    <message>
        <source>Human</source>
        <translation>Humà</translation>
    </message>
    <message>
        <source>CPU</source>
        <translation>Ordinador</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Ningú</translation>
    </message>
    <message>
        <source>New Game Setup</source>
        <translation>Configuració de la partida nova</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>D&apos;acord</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancel·la</translation>
    </message>
    <message>
        <source>Seat %1 name</source>
        <translation>Nom del lloc %1</translation>
    </message>
    <message>
        <source>Seat %1 kind</source>
        <translation>Tipus del lloc %1</translation>
    </message>
    <message>
        <source>Seat %1: %2</source>
        <translation>Lloc %1: %2</translation>
    </message>
</context>
<context>
    <name>TStatistikDialog</name>
    <message>
        <source>Single Player Statistics</source>
        <translation>Estadístiques d&apos;un jugador</translation>
    </message>
    <message>
        <source>Single Player Statistics - house rules</source>
        <translation>Estadístiques d&apos;un jugador - regles de la casa</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>D&apos;acord</translation>
    </message>
</context>
<context>
    <name>TableSolve</name>
    <message>
        <source>The strategy table was read from the installed copy.</source>
        <translation>La taula d&apos;estratègia s&apos;ha llegit de la còpia instal·lada.</translation>
    </message>
    <message>
        <source>The strategy table was read from the cache.</source>
        <translation>La taula d&apos;estratègia s&apos;ha llegit de la memòria cau.</translation>
    </message>
    <message>
        <source>The strategy table was not computed: cancelled.</source>
        <translation>La taula d&apos;estratègia no s&apos;ha calculat: s&apos;ha cancel·lat.</translation>
    </message>
    <message>
        <source>The strategy table is ready.</source>
        <translation>La taula d&apos;estratègia és llesta.</translation>
    </message>
    <message>
        <source>The strategy table is ready, but it could not be kept for next time: %1</source>
        <translation>La taula d&apos;estratègia és llesta, però no s&apos;ha pogut desar per a la propera vegada: %1</translation>
    </message>
</context>
</TS>
