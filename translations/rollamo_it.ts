<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="it">
<context>
    <name>BoardAccessible</name>
    <message>
        <source>Put aside</source>
        <translation>Metti da parte</translation>
    </message>
    <message>
        <source>board</source>
        <translation>area di gioco</translation>
    </message>
</context>
<context>
    <name>BoardWords</name>
    <message>
        <source>slot %1, empty</source>
        <translation>casella %1, vuota</translation>
    </message>
    <message>
        <source>turn points %1, enough to bank</source>
        <translation>punti del turno %1, sufficienti per incassare</translation>
    </message>
    <message>
        <source>turn points %1, not enough</source>
        <translation>punti del turno %1, non sufficienti</translation>
    </message>
    <message>
        <source>seat %1, empty</source>
        <translation>posto %1, vuoto</translation>
    </message>
    <message>
        <source>%1, score %2, failed turns left %3, on turn</source>
        <translation>%1, punteggio %2, turni falliti rimasti %3, di turno</translation>
    </message>
    <message>
        <source>%1, score %2, failed turns left %3</source>
        <translation>%1, punteggio %2, turni falliti rimasti %3</translation>
    </message>
    <message>
        <source>die %1, not thrown</source>
        <translation>dado %1, non lanciato</translation>
    </message>
    <message>
        <source>die %1 showing %2, put aside</source>
        <translation>dado %1 con il %2, messo da parte</translation>
    </message>
    <message>
        <source>die %1 showing %2, kept aside</source>
        <translation>dado %1 con il %2, già messo da parte</translation>
    </message>
    <message>
        <source>die %1 showing %2, on the table, marked</source>
        <translation>dado %1 con il %2, sul tavolo, selezionato</translation>
    </message>
    <message>
        <source>die %1 showing %2, on the table</source>
        <translation>dado %1 con il %2, sul tavolo</translation>
    </message>
    <message>
        <source>die %1 showing %2</source>
        <translation>dado %1 con il %2</translation>
    </message>
    <message>
        <source>slot %1, die %2 showing %3</source>
        <translation>casella %1, dado %2 con il %3</translation>
    </message>
    <message>
        <source>%1, score %2, on turn</source>
        <translation>%1, punteggio %2, di turno</translation>
    </message>
    <message>
        <source>%1, score %2</source>
        <translation>%1, punteggio %2</translation>
    </message>
</context>
<context>
    <name>CoachCommands</name>
    <message>
        <source>C&amp;oach</source>
        <translation>A&amp;llenatore</translation>
    </message>
</context>
<context>
    <name>CoachWords</name>
    <message>
        <source>put aside %1 and throw again</source>
        <translation>mettere da parte %1 e rilanciare</translation>
    </message>
    <message>
        <source>put aside %1 and end the turn</source>
        <translation>mettere da parte %1 e finire il turno</translation>
    </message>
    <message>
        <source>Coach: best move.</source>
        <translation>Allenatore: la scelta migliore.</translation>
    </message>
    <message>
        <source>Coach: that cost %1 % of your chance to win; best was to %2.</source>
        <translation>Allenatore: è costato il %1% della tua probabilità di vincere; la cosa migliore era %2.</translation>
    </message>
    <message>
        <source>Coach: that cost %1 points of this turn on average; best was to %2.</source>
        <translation>Allenatore: è costato in media %1 punti di questo turno; la cosa migliore era %2.</translation>
    </message>
    <message>
        <source>Coach: %1 made %2 decisions, %3 of them best.</source>
        <translation>Allenatore: %1 ha preso %2 decisioni, %3 delle quali le migliori.</translation>
    </message>
    <message>
        <source>In all they cost %1 % of the chance to win.</source>
        <translation>In tutto sono costate il %1% della probabilità di vincere.</translation>
    </message>
    <message>
        <source>In all they cost %1 points of turns on average.</source>
        <translation>In tutto sono costate in media %1 punti dei turni.</translation>
    </message>
    <message>
        <source>round %1 (%2)</source>
        <translation>giro %1 (%2)</translation>
    </message>
    <message>
        <source>Costliest: %1.</source>
        <translation>Le più costose: %1.</translation>
    </message>
</context>
<context>
    <name>DiceRecordDialog</name>
    <message>
        <source>Dice Record</source>
        <translation>Registro dei dadi</translation>
    </message>
    <message>
        <source>Face %1</source>
        <translation>Faccia %1</translation>
    </message>
    <message>
        <source>Dice thrown</source>
        <translation>Dadi lanciati</translation>
    </message>
    <message>
        <source>Chi-square</source>
        <translation>Chi quadrato</translation>
    </message>
    <message>
        <source>This game</source>
        <translation>Questa partita</translation>
    </message>
    <message>
        <source>Since the last reset</source>
        <translation>Dall&apos;ultimo azzeramento</translation>
    </message>
    <message>
        <source>Fair dice show each face in a sixth of all throws, %1 %.</source>
        <translation>Dadi onesti mostrano ogni faccia in un sesto dei lanci, il %1%.</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Chiudi</translation>
    </message>
    <message>
        <source>%1 (%2 %)</source>
        <translation>%1 (%2%)</translation>
    </message>
    <message>
        <source>No dice thrown yet.</source>
        <translation>Nessun dado lanciato finora.</translation>
    </message>
    <message>
        <source>Fair dice are this uneven in fewer than 1 % of such counts.</source>
        <translation>Dadi onesti sono così irregolari in meno dell&apos;1% di tali conteggi.</translation>
    </message>
    <message>
        <source>As even as fair dice are in %1 % of such counts.</source>
        <translation>Regolare quanto dadi onesti nel %1% di tali conteggi.</translation>
    </message>
</context>
<context>
    <name>EngineWords</name>
    <message>
        <source>You must put aside at least one dice !</source>
        <translation>Devi mettere da parte almeno un dado!</translation>
    </message>
    <message>
        <source>You must put aside at least one counting dice !</source>
        <translation>Devi mettere da parte almeno un dado che conta!</translation>
    </message>
    <message>
        <source>You cannot put aside dice that do not count !</source>
        <translation>Non puoi mettere da parte dadi che non contano!</translation>
    </message>
    <message>
        <source>You must throw at least once !</source>
        <translation>Devi lanciare almeno una volta!</translation>
    </message>
    <message>
        <source>If you put aside all dice, you must throw again !</source>
        <translation>Se metti da parte tutti i dadi, devi lanciare di nuovo!</translation>
    </message>
    <message numerus="yes">
        <source>...and the winner after %n turns is: %1 !</source>
        <translation>
            <numerusform>…e il vincitore dopo %n turno è: %1!</numerusform>
            <numerusform>…e il vincitore dopo %n turni è: %1!</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>HelpWindow</name>
    <message>
        <source>Rollamo Help</source>
        <translation>Guida di Rollamo</translation>
    </message>
</context>
<context>
    <name>HintBox</name>
    <message>
        <source>Choose Options, Hint for advice on the board as it is now.</source>
        <translation>Scegli Opzioni, Suggerimento per un consiglio sul tavolo così com&apos;è ora.</translation>
    </message>
    <message>
        <source>Computing the strategy table...</source>
        <translation>Calcolo della tabella di strategia…</translation>
    </message>
    <message>
        <source>Hint</source>
        <translation>Suggerimento</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Annulla</translation>
    </message>
    <message>
        <source>Compute &amp;Table</source>
        <translation>&amp;Calcola tabella</translation>
    </message>
    <message>
        <source>Strategy table: %1 % computed.</source>
        <translation>Tabella di strategia: %1% calcolata.</translation>
    </message>
    <message>
        <source>%p%</source>
        <translation>%p%</translation>
    </message>
</context>
<context>
    <name>HintWords</name>
    <message>
        <source>Your chance to win</source>
        <translation>La tua probabilità di vincere</translation>
    </message>
    <message>
        <source>Expected points of this turn under the points policy</source>
        <translation>Punti attesi di questo turno secondo la strategia dei punti</translation>
    </message>
    <message>
        <source>%1: %2.</source>
        <translation>%1: %2.</translation>
    </message>
    <message>
        <source>Nothing here scores.</source>
        <translation>Qui non conta niente.</translation>
    </message>
    <message>
        <source>Take back: %1.</source>
        <translation>Riprendi: %1.</translation>
    </message>
    <message>
        <source>Then end the turn with Next Player.</source>
        <translation>Poi termina il turno con Prossimo giocatore.</translation>
    </message>
    <message>
        <source>Then throw all five dice again.</source>
        <translation>Poi rilancia tutti e cinque i dadi.</translation>
    </message>
    <message>
        <source>Then throw again.</source>
        <translation>Poi rilancia.</translation>
    </message>
    <message>
        <source>This is the points policy&apos;s advice: the strategy table does not cover these scores.</source>
        <translation>Questo è il consiglio della strategia dei punti: la tabella di strategia non copre questi punteggi.</translation>
    </message>
    <message>
        <source>This is the points policy&apos;s advice until the strategy table is ready.</source>
        <translation>Questo è il consiglio della strategia dei punti finché la tabella di strategia non è pronta.</translation>
    </message>
    <message>
        <source>This is the points policy&apos;s advice: there is no strategy table.</source>
        <translation>Questo è il consiglio della strategia dei punti: non c&apos;è una tabella di strategia.</translation>
    </message>
    <message>
        <source>Throw the dice.</source>
        <translation>Lancia i dadi.</translation>
    </message>
    <message numerus="yes">
        <source>Put aside %1.</source>
        <translation>
            <numerusform>Metti da parte %1.</numerusform>
            <numerusform>Metti da parte %1.</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 as the dice lie now, %2 after this move</source>
        <translation>%1 con i dadi come sono ora, %2 dopo questa mossa</translation>
    </message>
    <message numerus="yes">
        <source>Put aside the ringed dice: %1.</source>
        <translation>
            <numerusform>Metti da parte il dado cerchiato: %1.</numerusform>
            <numerusform>Metti da parte i dadi cerchiati: %1.</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 %</source>
        <translation>%1%</translation>
    </message>
    <message>
        <source>End the turn with Next Player.</source>
        <translation>Termina il turno con Prossimo giocatore.</translation>
    </message>
</context>
<context>
    <name>HouseRulesTitle</name>
    <message>
        <source>Rollamo - house rules</source>
        <translation>Rollamo - regole della casa</translation>
    </message>
</context>
<context>
    <name>KeptGameSession</name>
    <message>
        <source>Resume the interrupted game?</source>
        <translation>Riprendere la partita interrotta?</translation>
    </message>
    <message>
        <source>The interrupted game could not be read and was set aside.</source>
        <translation>Non è stato possibile leggere la partita interrotta, che è stata messa da parte.</translation>
    </message>
    <message>
        <source>Save and &amp;Quit</source>
        <translation>&amp;Salva ed esci</translation>
    </message>
</context>
<context>
    <name>NewGameCommand</name>
    <message>
        <source>Do you want to cancel the current game ?</source>
        <translation>Vuoi annullare la partita in corso?</translation>
    </message>
</context>
<context>
    <name>NewsWords</name>
    <message>
        <source>No game running.</source>
        <translation>Nessuna partita in corso.</translation>
    </message>
    <message>
        <source>Thrown: %1.</source>
        <translation>Lancio: %1.</translation>
    </message>
    <message>
        <source>Thrown: %1. Nothing scores.</source>
        <translation>Lancio: %1. Nessun punto.</translation>
    </message>
    <message>
        <source>Put aside: %1.</source>
        <translation>Messi da parte: %1.</translation>
    </message>
    <message>
        <source>Turn points %1, enough to bank.</source>
        <translation>Punti del turno %1, sufficienti per incassare.</translation>
    </message>
    <message>
        <source>Turn points %1, not enough.</source>
        <translation>Punti del turno %1, non sufficienti.</translation>
    </message>
    <message>
        <source>%1 scores %2, total %3.</source>
        <translation>%1 segna %2, punteggio %3.</translation>
    </message>
    <message>
        <source>%1 loses %2 points.</source>
        <translation>%1 perde %2 punti.</translation>
    </message>
    <message>
        <source>%1&apos;s turn fails; failed turns left %2.</source>
        <translation>Turno fallito per %1; turni falliti rimasti %2.</translation>
    </message>
    <message>
        <source>%1&apos;s turn.</source>
        <translation>Tocca a %1.</translation>
    </message>
    <message>
        <source>%1&apos;s turn fails.</source>
        <translation>Turno fallito per %1.</translation>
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
        <translation>&amp;Sì</translation>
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
        <translation>Nessuna partita in corso. Scegli Partita, Nuova per iniziarne una.</translation>
    </message>
</context>
<context>
    <name>StatisticsLine</name>
    <message>
        <source>Games won: %1</source>
        <translation>Partite vinte: %1</translation>
    </message>
    <message>
        <source>Games lost: %1</source>
        <translation>Partite perse: %1</translation>
    </message>
    <message>
        <source>Most points to win: %1</source>
        <translation>Punteggio più alto in vittoria: %1</translation>
    </message>
    <message>
        <source>Least points to win: %1</source>
        <translation>Punteggio più basso in vittoria: %1</translation>
    </message>
    <message>
        <source>Least points: %1</source>
        <translation>Punteggio più basso in sconfitta: %1</translation>
    </message>
    <message>
        <source>Most points lost with: %1</source>
        <translation>Punteggio più alto in sconfitta: %1</translation>
    </message>
    <message>
        <source>Least turns to win: %1</source>
        <translation>Minimo di turni per vincere: %1</translation>
    </message>
    <message>
        <source>Most turns to win: %1</source>
        <translation>Massimo di turni per vincere: %1</translation>
    </message>
</context>
<context>
    <name>StrategyCommands</name>
    <message>
        <source>&amp;Easy (wins %1 % against Classic)</source>
        <translation>&amp;Facile (vince il %1% contro Classico)</translation>
    </message>
    <message>
        <source>&amp;Classic (wins %1 % against Classic)</source>
        <translation>&amp;Classico (vince il %1% contro Classico)</translation>
    </message>
    <message>
        <source>&amp;Strong (wins %1 % against Classic)</source>
        <translation>F&amp;orte (vince il %1% contro Classico)</translation>
    </message>
    <message>
        <source>E&amp;xpert (wins %1 % against Classic)</source>
        <translation>&amp;Esperto (vince il %1% contro Classico)</translation>
    </message>
    <message>
        <source>&amp;Computer Strength</source>
        <translation>&amp;Forza del computer</translation>
    </message>
</context>
<context>
    <name>TForm1</name>
    <message>
        <source>Are you shure you want to reset the statistics ?</source>
        <translation>Vuoi davvero azzerare le statistiche?</translation>
    </message>
    <message>
        <source>&amp;Game</source>
        <translation>&amp;Partita</translation>
    </message>
    <message>
        <source>&amp;New</source>
        <translation>&amp;Nuova</translation>
    </message>
    <message>
        <source>&amp;End</source>
        <translation>&amp;Esci</translation>
    </message>
    <message>
        <source>&amp;Options</source>
        <translation>&amp;Opzioni</translation>
    </message>
    <message>
        <source>&amp;Show Computer</source>
        <translation>Segui il &amp;computer</translation>
    </message>
    <message>
        <source>Statistics</source>
        <translation>Statistiche</translation>
    </message>
    <message>
        <source>Reset Statistics</source>
        <translation>Azzera statistiche</translation>
    </message>
    <message>
        <source>&amp;Hint</source>
        <translation>&amp;Suggerimento</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Aiuto</translation>
    </message>
    <message>
        <source>&amp;Contents</source>
        <translation>&amp;Sommario</translation>
    </message>
    <message>
        <source>&amp;About</source>
        <translation>&amp;Informazioni su Rollamo</translation>
    </message>
    <message>
        <source>Throw Dice</source>
        <translation>Lancia i dadi</translation>
    </message>
    <message>
        <source>Next Player</source>
        <translation>Prossimo giocatore</translation>
    </message>
    <message>
        <source>House &amp;Rules...</source>
        <translation>&amp;Regole della casa...</translation>
    </message>
    <message>
        <source>t</source>
        <comment>the access key of Options &gt; Statistics, a letter no other item of the menu underlines</comment>
        <translation>t</translation>
    </message>
    <message>
        <source>&amp;Dice Record...</source>
        <translation>Registro dei &amp;dadi...</translation>
    </message>
</context>
<context>
    <name>THouseRulesDialog</name>
    <message>
        <source>the lowest score</source>
        <translation>il punteggio più basso</translation>
    </message>
    <message>
        <source>the highest score</source>
        <translation>il punteggio più alto</translation>
    </message>
    <message>
        <source>House Rules</source>
        <translation>Regole della casa</translation>
    </message>
    <message>
        <source>none</source>
        <translation>nessuno</translation>
    </message>
    <message>
        <source>&amp;Goal, the score that ends the game:</source>
        <translation>&amp;Traguardo, il punteggio che termina la partita:</translation>
    </message>
    <message>
        <source>&amp;Bank minimum, the points a turn must reach:</source>
        <translation>&amp;Minimo per incassare, i punti che un turno deve raggiungere:</translation>
    </message>
    <message>
        <source>&amp;Entry minimum, while a score is 0:</source>
        <translation>Minimo d&apos;&amp;ingresso, finché il punteggio è 0:</translation>
    </message>
    <message>
        <source>&amp;Penalty after this many failed turns:</source>
        <translation>&amp;Penalità dopo questo numero di turni falliti:</translation>
    </message>
    <message>
        <source>Penalty p&amp;oints:</source>
        <translation>Punti di pe&amp;nalità:</translation>
    </message>
    <message>
        <source>&amp;Winner at the goal:</source>
        <translation>&amp;Vincitore al traguardo:</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annulla</translation>
    </message>
    <message>
        <source>&amp;Restore Defaults</source>
        <translation>&amp;Ripristina predefiniti</translation>
    </message>
</context>
<context>
    <name>TInfoDialog</name>
    <message>
        <source>Information</source>
        <translation>Informazioni</translation>
    </message>
    <message>
        <source>Licence: GNU GPL version 3 or later</source>
        <translation>Licenza: GNU GPL versione 3 o successiva</translation>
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
        <translation>Nuova partita</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annulla</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nome</translation>
    </message>
    <message>
        <source>Human</source>
        <translation>Umano</translation>
    </message>
    <message>
        <source>CPU</source>
        <translation>Computer</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Nessuno</translation>
    </message>
    <message>
        <source>Seat %1 name</source>
        <translation>Posto %1, nome</translation>
    </message>
    <message>
        <source>Seat %1 kind</source>
        <translation>Posto %1, tipo</translation>
    </message>
    <message>
        <source>Seat %1: %2</source>
        <translation>Posto %1: %2</translation>
    </message>
</context>
<context>
    <name>TStatistikDialog</name>
    <message>
        <source>Single Player Statistics</source>
        <translation>Statistiche delle partite singole</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Single Player Statistics - house rules</source>
        <translation>Statistiche delle partite singole - regole della casa</translation>
    </message>
</context>
<context>
    <name>TableSolve</name>
    <message>
        <source>The strategy table was read from the cache.</source>
        <translation>La tabella di strategia è stata letta dalla cache.</translation>
    </message>
    <message>
        <source>The strategy table was not computed: cancelled.</source>
        <translation>La tabella di strategia non è stata calcolata: annullato.</translation>
    </message>
    <message>
        <source>The strategy table is ready.</source>
        <translation>La tabella di strategia è pronta.</translation>
    </message>
    <message>
        <source>The strategy table is ready, but it could not be kept for next time: %1</source>
        <translation>La tabella di strategia è pronta, ma non è stato possibile conservarla per la prossima volta: %1</translation>
    </message>
    <message>
        <source>The strategy table was read from the installed copy.</source>
        <translation>La tabella di strategia è stata letta dalla copia installata.</translation>
    </message>
</context>
</TS>
