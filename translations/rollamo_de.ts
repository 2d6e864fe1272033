<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de">
<context>
    <name>BoardAccessible</name>
    <message>
        <source>Put aside</source>
        <translation>Beiseitelegen</translation>
    </message>
    <message>
        <source>board</source>
        <translation>Spielbrett</translation>
    </message>
</context>
<context>
    <name>BoardWords</name>
    <message>
        <source>slot %1, empty</source>
        <translation>Ablage %1, leer</translation>
    </message>
    <message>
        <source>turn points %1, enough to bank</source>
        <translation>Punkte des Zuges %1, genug zum Sichern</translation>
    </message>
    <message>
        <source>turn points %1, not enough</source>
        <translation>Punkte des Zuges %1, nicht genug</translation>
    </message>
    <message>
        <source>seat %1, empty</source>
        <translation>Platz %1, leer</translation>
    </message>
    <message>
        <source>%1, score %2, failed turns left %3, on turn</source>
        <translation>%1, Punktestand %2, verlorene Züge bis zur Strafe: %3, am Zug</translation>
    </message>
    <message>
        <source>%1, score %2, failed turns left %3</source>
        <translation>%1, Punktestand %2, verlorene Züge bis zur Strafe: %3</translation>
    </message>
    <message>
        <source>die %1, not thrown</source>
        <translation>Würfel %1, nicht geworfen</translation>
    </message>
    <message>
        <source>die %1 showing %2, put aside</source>
        <translation>Würfel %1 zeigt %2, beiseitegelegt</translation>
    </message>
    <message>
        <source>die %1 showing %2, kept aside</source>
        <translation>Würfel %1 zeigt %2, schon beiseitegelegt</translation>
    </message>
    <message>
        <source>die %1 showing %2, on the table, marked</source>
        <translation>Würfel %1 zeigt %2, auf dem Tisch, markiert</translation>
    </message>
    <message>
        <source>die %1 showing %2, on the table</source>
        <translation>Würfel %1 zeigt %2, auf dem Tisch</translation>
    </message>
    <message>
        <source>die %1 showing %2</source>
        <translation>Würfel %1 zeigt %2</translation>
    </message>
    <message>
        <source>slot %1, die %2 showing %3</source>
        <translation>Ablage %1, Würfel %2 zeigt %3</translation>
    </message>
    <message>
        <source>%1, score %2, on turn</source>
        <translation>%1, Punktestand %2, am Zug</translation>
    </message>
    <message>
        <source>%1, score %2</source>
        <translation>%1, Punktestand %2</translation>
    </message>
</context>
<context>
    <name>CoachCommands</name>
    <message>
        <source>C&amp;oach</source>
        <translation>T&amp;rainer</translation>
    </message>
</context>
<context>
    <name>CoachWords</name>
    <message>
        <source>put aside %1 and throw again</source>
        <translation>%1 beiseitelegen und weiterwürfeln</translation>
    </message>
    <message>
        <source>put aside %1 and end the turn</source>
        <translation>%1 beiseitelegen und den Zug beenden</translation>
    </message>
    <message>
        <source>Coach: best move.</source>
        <translation>Trainer: beste Entscheidung.</translation>
    </message>
    <message>
        <source>Coach: that cost %1 % of your chance to win; best was to %2.</source>
        <translation>Trainer: Das kostete %1&#xa0;% deiner Gewinnchance; am besten wäre: %2.</translation>
    </message>
    <message>
        <source>Coach: that cost %1 points of this turn on average; best was to %2.</source>
        <translation>Trainer: Das kostete im Schnitt %1 Punkte dieses Zuges; am besten wäre: %2.</translation>
    </message>
    <message>
        <source>Coach: %1 made %2 decisions, %3 of them best.</source>
        <translation>Trainer: %1 hat %2 Entscheidungen getroffen, %3 davon die besten.</translation>
    </message>
    <message>
        <source>In all they cost %1 % of the chance to win.</source>
        <translation>Zusammen kosteten sie %1&#xa0;% der Gewinnchance.</translation>
    </message>
    <message>
        <source>In all they cost %1 points of turns on average.</source>
        <translation>Zusammen kosteten sie im Schnitt %1 Punkte der Züge.</translation>
    </message>
    <message>
        <source>round %1 (%2)</source>
        <translation>Runde %1 (%2)</translation>
    </message>
    <message>
        <source>Costliest: %1.</source>
        <translation>Am teuersten: %1.</translation>
    </message>
</context>
<context>
    <name>DiceRecordDialog</name>
    <message>
        <source>Dice Record</source>
        <translation>Würfelbilanz</translation>
    </message>
    <message>
        <source>Face %1</source>
        <translation>Augenzahl %1</translation>
    </message>
    <message>
        <source>Dice thrown</source>
        <translation>Geworfene Würfel</translation>
    </message>
    <message>
        <source>Chi-square</source>
        <translation>Chi-Quadrat</translation>
    </message>
    <message>
        <source>This game</source>
        <translation>Dieses Spiel</translation>
    </message>
    <message>
        <source>Since the last reset</source>
        <translation>Seit dem Zurücksetzen</translation>
    </message>
    <message>
        <source>Fair dice show each face in a sixth of all throws, %1 %.</source>
        <translation>Faire Würfel zeigen jede Augenzahl in einem Sechstel aller Würfe, %1&#xa0;%.</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Schließen</translation>
    </message>
    <message>
        <source>%1 (%2 %)</source>
        <translation>%1 (%2&#xa0;%)</translation>
    </message>
    <message>
        <source>No dice thrown yet.</source>
        <translation>Noch keine Würfel geworfen.</translation>
    </message>
    <message>
        <source>Fair dice are this uneven in fewer than 1 % of such counts.</source>
        <translation>So ungleich sind faire Würfel in weniger als 1&#xa0;% solcher Zählungen.</translation>
    </message>
    <message>
        <source>As even as fair dice are in %1 % of such counts.</source>
        <translation>So gleichmäßig, wie faire Würfel in %1&#xa0;% solcher Zählungen sind.</translation>
    </message>
</context>
<context>
    <name>EngineWords</name>
    <message>
        <source>You must put aside at least one dice !</source>
        <translation>Mindestens ein Würfel muss beiseitegelegt werden!</translation>
    </message>
    <message>
        <source>You must put aside at least one counting dice !</source>
        <translation>Mindestens ein zählender Würfel muss beiseitegelegt werden!</translation>
    </message>
    <message>
        <source>You cannot put aside dice that do not count !</source>
        <translation>Würfel, die nicht zählen, können nicht beiseitegelegt werden!</translation>
    </message>
    <message>
        <source>You must throw at least once !</source>
        <translation>Es muss mindestens einmal gewürfelt werden!</translation>
    </message>
    <message>
        <source>If you put aside all dice, you must throw again !</source>
        <translation>Wer alle Würfel beiseitelegt, muss weiterwürfeln!</translation>
    </message>
    <message numerus="yes">
        <source>...and the winner after %n turns is: %1 !</source>
        <translation>
            <numerusform>…und der Sieger nach %n Zug ist: %1!</numerusform>
            <numerusform>…und der Sieger nach %n Zügen ist: %1!</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>HelpWindow</name>
    <message>
        <source>Rollamo Help</source>
        <translation>Rollamo-Hilfe</translation>
    </message>
</context>
<context>
    <name>HintBox</name>
    <message>
        <source>Choose Options, Hint for advice on the board as it is now.</source>
        <translation>Für einen Rat zum Spielbrett, wie es jetzt ist, Optionen, Tipp wählen.</translation>
    </message>
    <message>
        <source>Computing the strategy table...</source>
        <translation>Die Strategietabelle wird berechnet …</translation>
    </message>
    <message>
        <source>Hint</source>
        <translation>Tipp</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Abbrechen</translation>
    </message>
    <message>
        <source>Compute &amp;Table</source>
        <translation>&amp;Tabelle berechnen</translation>
    </message>
    <message>
        <source>Strategy table: %1 % computed.</source>
        <translation>Strategietabelle: %1&#xa0;% berechnet.</translation>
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
        <translation>Gewinnchance</translation>
    </message>
    <message>
        <source>Expected points of this turn under the points policy</source>
        <translation>Erwartete Punkte dieses Zuges nach der Punktestrategie</translation>
    </message>
    <message>
        <source>%1: %2.</source>
        <translation>%1: %2.</translation>
    </message>
    <message>
        <source>Nothing here scores.</source>
        <translation>Hier zählt nichts.</translation>
    </message>
    <message>
        <source>Take back: %1.</source>
        <translation>Zurücknehmen: %1.</translation>
    </message>
    <message>
        <source>Then end the turn with Next Player.</source>
        <translation>Dann den Zug mit „Nächster Spieler“ beenden.</translation>
    </message>
    <message>
        <source>Then throw all five dice again.</source>
        <translation>Dann mit allen fünf Würfeln weiterwürfeln.</translation>
    </message>
    <message>
        <source>Then throw again.</source>
        <translation>Dann weiterwürfeln.</translation>
    </message>
    <message>
        <source>This is the points policy&apos;s advice: the strategy table does not cover these scores.</source>
        <translation>Dies ist der Rat der Punktestrategie: Die Strategietabelle deckt diese Punktestände nicht ab.</translation>
    </message>
    <message>
        <source>This is the points policy&apos;s advice until the strategy table is ready.</source>
        <translation>Dies ist der Rat der Punktestrategie, bis die Strategietabelle fertig ist.</translation>
    </message>
    <message>
        <source>This is the points policy&apos;s advice: there is no strategy table.</source>
        <translation>Dies ist der Rat der Punktestrategie: Es gibt keine Strategietabelle.</translation>
    </message>
    <message>
        <source>Throw the dice.</source>
        <translation>Würfeln.</translation>
    </message>
    <message numerus="yes">
        <source>Put aside %1.</source>
        <translation>
            <numerusform>Beiseitelegen: %1.</numerusform>
            <numerusform>Beiseitelegen: %1.</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 as the dice lie now, %2 after this move</source>
        <translation>%1 bei der jetzigen Lage der Würfel, %2 nach diesem Rat</translation>
    </message>
    <message numerus="yes">
        <source>Put aside the ringed dice: %1.</source>
        <translation>
            <numerusform>Den umringten Würfel beiseitelegen: %1.</numerusform>
            <numerusform>Die umringten Würfel beiseitelegen: %1.</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 %</source>
        <translation>%1&#xa0;%</translation>
    </message>
    <message>
        <source>End the turn with Next Player.</source>
        <translation>Den Zug mit „Nächster Spieler“ beenden.</translation>
    </message>
</context>
<context>
    <name>HouseRulesTitle</name>
    <message>
        <source>Rollamo - house rules</source>
        <translation>Rollamo - Hausregeln</translation>
    </message>
</context>
<context>
    <name>KeptGameSession</name>
    <message>
        <source>Resume the interrupted game?</source>
        <translation>Das unterbrochene Spiel fortsetzen?</translation>
    </message>
    <message>
        <source>The interrupted game could not be read and was set aside.</source>
        <translation>Das unterbrochene Spiel konnte nicht gelesen werden und wurde beiseitegelegt.</translation>
    </message>
    <message>
        <source>Save and &amp;Quit</source>
        <translation>&amp;Speichern und beenden</translation>
    </message>
</context>
<context>
    <name>NewGameCommand</name>
    <message>
        <source>Do you want to cancel the current game ?</source>
        <translation>Das laufende Spiel abbrechen?</translation>
    </message>
</context>
<context>
    <name>NewsWords</name>
    <message>
        <source>No game running.</source>
        <translation>Kein Spiel läuft.</translation>
    </message>
    <message>
        <source>Thrown: %1.</source>
        <translation>Geworfen: %1.</translation>
    </message>
    <message>
        <source>Thrown: %1. Nothing scores.</source>
        <translation>Geworfen: %1. Nichts zählt.</translation>
    </message>
    <message>
        <source>Put aside: %1.</source>
        <translation>Beiseitegelegt: %1.</translation>
    </message>
    <message>
        <source>Turn points %1, enough to bank.</source>
        <translation>Punkte des Zuges %1, genug zum Sichern.</translation>
    </message>
    <message>
        <source>Turn points %1, not enough.</source>
        <translation>Punkte des Zuges %1, nicht genug.</translation>
    </message>
    <message>
        <source>%1 scores %2, total %3.</source>
        <translation>%1 erzielt %2, Punktestand %3.</translation>
    </message>
    <message>
        <source>%1 loses %2 points.</source>
        <translation>%1 verliert %2 Punkte.</translation>
    </message>
    <message>
        <source>%1&apos;s turn fails; failed turns left %2.</source>
        <translation>Zug von %1 verloren; verlorene Züge bis zur Strafe: %2.</translation>
    </message>
    <message>
        <source>%1&apos;s turn.</source>
        <translation>%1 ist am Zug.</translation>
    </message>
    <message>
        <source>%1&apos;s turn fails.</source>
        <translation>Zug von %1 verloren.</translation>
    </message>
</context>
<context>
    <name>QPlatformTheme</name>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>&amp;Yes</source>
        <translation>&amp;Ja</translation>
    </message>
    <message>
        <source>&amp;No</source>
        <translation>&amp;Nein</translation>
    </message>
</context>
<context>
    <name>StartTips</name>
    <message>
        <source>No game is running. Choose Game, New to start one.</source>
        <translation>Kein Spiel läuft. Zum Beginnen Spiel, Neu wählen.</translation>
    </message>
</context>
<context>
    <name>StatisticsLine</name>
    <message>
        <source>Games won: %1</source>
        <translation>Gewonnene Spiele: %1</translation>
    </message>
    <message>
        <source>Games lost: %1</source>
        <translation>Verlorene Spiele: %1</translation>
    </message>
    <message>
        <source>Most points to win: %1</source>
        <translation>Höchste Punktzahl beim Sieg: %1</translation>
    </message>
    <message>
        <source>Least points to win: %1</source>
        <translation>Niedrigste Punktzahl beim Sieg: %1</translation>
    </message>
    <message>
        <source>Least points: %1</source>
        <translation>Niedrigste Punktzahl bei Niederlage: %1</translation>
    </message>
    <message>
        <source>Most points lost with: %1</source>
        <translation>Höchste Punktzahl bei Niederlage: %1</translation>
    </message>
    <message>
        <source>Least turns to win: %1</source>
        <translation>Wenigste Züge bis zum Sieg: %1</translation>
    </message>
    <message>
        <source>Most turns to win: %1</source>
        <translation>Meiste Züge bis zum Sieg: %1</translation>
    </message>
</context>
<context>
    <name>StrategyCommands</name>
    <message>
        <source>&amp;Easy (wins %1 % against Classic)</source>
        <translation>&amp;Leicht (gewinnt %1&#xa0;% gegen Klassisch)</translation>
    </message>
    <message>
        <source>&amp;Classic (wins %1 % against Classic)</source>
        <translation>&amp;Klassisch (gewinnt %1&#xa0;% gegen Klassisch)</translation>
    </message>
    <message>
        <source>&amp;Strong (wins %1 % against Classic)</source>
        <translation>&amp;Stark (gewinnt %1&#xa0;% gegen Klassisch)</translation>
    </message>
    <message>
        <source>E&amp;xpert (wins %1 % against Classic)</source>
        <translation>&amp;Experte (gewinnt %1&#xa0;% gegen Klassisch)</translation>
    </message>
    <message>
        <source>&amp;Computer Strength</source>
        <translation>&amp;Computerstärke</translation>
    </message>
</context>
<context>
    <name>TForm1</name>
    <message>
        <source>Are you shure you want to reset the statistics ?</source>
        <translation>Die Statistik wirklich zurücksetzen?</translation>
    </message>
    <message>
        <source>&amp;Game</source>
        <translation>&amp;Spiel</translation>
    </message>
    <message>
        <source>&amp;New</source>
        <translation>&amp;Neu</translation>
    </message>
    <message>
        <source>&amp;End</source>
        <translation>&amp;Beenden</translation>
    </message>
    <message>
        <source>&amp;Options</source>
        <translation>&amp;Optionen</translation>
    </message>
    <message>
        <source>&amp;Show Computer</source>
        <translation>Computerzüge &amp;zeigen</translation>
    </message>
    <message>
        <source>Statistics</source>
        <translation>Statistik</translation>
    </message>
    <message>
        <source>Reset Statistics</source>
        <translation>Statistik zurücksetzen</translation>
    </message>
    <message>
        <source>&amp;Hint</source>
        <translation>&amp;Tipp</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Hilfe</translation>
    </message>
    <message>
        <source>&amp;Contents</source>
        <translation>&amp;Inhalt</translation>
    </message>
    <message>
        <source>&amp;About</source>
        <translation>Ü&amp;ber Rollamo</translation>
    </message>
    <message>
        <source>Throw Dice</source>
        <translation>Würfeln</translation>
    </message>
    <message>
        <source>Next Player</source>
        <translation>Nächster Spieler</translation>
    </message>
    <message>
        <source>House &amp;Rules...</source>
        <translation>&amp;Hausregeln...</translation>
    </message>
    <message>
        <source>t</source>
        <comment>the access key of Options &gt; Statistics, a letter no other item of the menu underlines</comment>
        <translation>s</translation>
    </message>
    <message>
        <source>&amp;Dice Record...</source>
        <translation>&amp;Würfelbilanz...</translation>
    </message>
</context>
<context>
    <name>THouseRulesDialog</name>
    <message>
        <source>the lowest score</source>
        <translation>der niedrigste Punktestand</translation>
    </message>
    <message>
        <source>the highest score</source>
        <translation>der höchste Punktestand</translation>
    </message>
    <message>
        <source>House Rules</source>
        <translation>Hausregeln</translation>
    </message>
    <message>
        <source>none</source>
        <translation>keine</translation>
    </message>
    <message>
        <source>&amp;Goal, the score that ends the game:</source>
        <translation>&amp;Ziel, der Punktestand, der das Spiel beendet:</translation>
    </message>
    <message>
        <source>&amp;Bank minimum, the points a turn must reach:</source>
        <translation>&amp;Sicherungsminimum, die Punkte, die ein Zug erreichen muss:</translation>
    </message>
    <message>
        <source>&amp;Entry minimum, while a score is 0:</source>
        <translation>&amp;Einstiegsminimum, solange der Punktestand 0 ist:</translation>
    </message>
    <message>
        <source>&amp;Penalty after this many failed turns:</source>
        <translation>Strafe &amp;nach so vielen verlorenen Zügen:</translation>
    </message>
    <message>
        <source>Penalty p&amp;oints:</source>
        <translation>Straf&amp;punkte:</translation>
    </message>
    <message>
        <source>&amp;Winner at the goal:</source>
        <translation>&amp;Gewinner am Ziel:</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>&amp;Restore Defaults</source>
        <translation>Standard &amp;wiederherstellen</translation>
    </message>
</context>
<context>
    <name>TInfoDialog</name>
    <message>
        <source>Information</source>
        <translation>Information</translation>
    </message>
    <message>
        <source>Licence: GNU GPL version 3 or later</source>
        <translation>Lizenz: GNU GPL Version 3 oder später</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
</context>
<context>
    <name>TNewGameDialog</name>
    <message>
        <source>New Game Setup</source>
        <translation>Neues Spiel einrichten</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>Human</source>
        <translation>Mensch</translation>
    </message>
    <message>
        <source>CPU</source>
        <translation>Computer</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Niemand</translation>
    </message>
    <message>
        <source>Seat %1 name</source>
        <translation>Platz %1, Name</translation>
    </message>
    <message>
        <source>Seat %1 kind</source>
        <translation>Platz %1, Art</translation>
    </message>
    <message>
        <source>Seat %1: %2</source>
        <translation>Platz %1: %2</translation>
    </message>
</context>
<context>
    <name>TStatistikDialog</name>
    <message>
        <source>Single Player Statistics</source>
        <translation>Einzelspieler-Statistik</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Single Player Statistics - house rules</source>
        <translation>Einzelspieler-Statistik - Hausregeln</translation>
    </message>
</context>
<context>
    <name>TableSolve</name>
    <message>
        <source>The strategy table was read from the cache.</source>
        <translation>Die Strategietabelle wurde aus dem Zwischenspeicher gelesen.</translation>
    </message>
    <message>
        <source>The strategy table was not computed: cancelled.</source>
        <translation>Die Strategietabelle wurde nicht berechnet: abgebrochen.</translation>
    </message>
    <message>
        <source>The strategy table is ready.</source>
        <translation>Die Strategietabelle ist fertig.</translation>
    </message>
    <message>
        <source>The strategy table is ready, but it could not be kept for next time: %1</source>
        <translation>Die Strategietabelle ist fertig, konnte aber nicht für das nächste Mal gespeichert werden: %1</translation>
    </message>
    <message>
        <source>The strategy table was read from the installed copy.</source>
        <translation>Die Strategietabelle wurde aus der installierten Kopie gelesen.</translation>
    </message>
</context>
</TS>
