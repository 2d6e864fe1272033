<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ro">
<context>
    <name>BoardAccessible</name>
    <message>
        <source>Put aside</source>
        <translation>Pune deoparte</translation>
    </message>
    <message>
        <source>board</source>
        <translation>tabla de joc</translation>
    </message>
</context>
<context>
    <name>BoardWords</name>
    <message>
        <source>die %1, not thrown</source>
        <translation>zarul %1, nearuncat</translation>
    </message>
    <message>
        <source>die %1 showing %2, put aside</source>
        <translation>zarul %1 arată %2, pus deoparte</translation>
    </message>
    <message>
        <source>die %1 showing %2, kept aside</source>
        <translation>zarul %1 arată %2, pus deoparte anterior</translation>
    </message>
    <message>
        <source>die %1 showing %2, on the table, marked</source>
        <translation>zarul %1 arată %2, pe masă, marcat</translation>
    </message>
    <message>
        <source>die %1 showing %2, on the table</source>
        <translation>zarul %1 arată %2, pe masă</translation>
    </message>
    <message>
        <source>die %1 showing %2</source>
        <translation>zarul %1 arată %2</translation>
    </message>
    <message>
        <source>slot %1, empty</source>
        <translation>locașul %1, gol</translation>
    </message>
    <message>
        <source>slot %1, die %2 showing %3</source>
        <translation>locașul %1, zarul %2 arată %3</translation>
    </message>
    <message>
        <source>turn points %1, enough to bank</source>
        <translation>punctele turei %1, suficiente pentru încasare</translation>
    </message>
    <message>
        <source>turn points %1, not enough</source>
        <translation>punctele turei %1, insuficiente</translation>
    </message>
    <message>
        <source>seat %1, empty</source>
        <translation>locul %1, liber</translation>
    </message>
    <message>
        <source>%1, score %2, on turn</source>
        <translation>%1, scor %2, la rând</translation>
    </message>
    <message>
        <source>%1, score %2</source>
        <translation>%1, scor %2</translation>
    </message>
    <message>
        <source>%1, score %2, failed turns left %3, on turn</source>
        <translation>%1, scor %2, ture ratate rămase %3, la rând</translation>
    </message>
    <message>
        <source>%1, score %2, failed turns left %3</source>
        <translation>%1, scor %2, ture ratate rămase %3</translation>
    </message>
</context>
<context>
    <name>CoachCommands</name>
    <message>
        <source>C&amp;oach</source>
        <translation>A&amp;ntrenor</translation>
    </message>
</context>
<context>
    <name>CoachWords</name>
    <message>
        <source>put aside %1 and throw again</source>
        <translation>să pui deoparte %1 și să arunci din nou</translation>
    </message>
    <message>
        <source>put aside %1 and end the turn</source>
        <translation>să pui deoparte %1 și să închei tura</translation>
    </message>
    <message>
        <source>Coach: best move.</source>
        <translation>Antrenor: cea mai bună mutare.</translation>
    </message>
    <message>
        <source>Coach: that cost %1 % of your chance to win; best was to %2.</source>
        <translation>Antrenor: asta te-a costat %1&#xa0;% din șansa de câștig; cel mai bine era %2.</translation>
    </message>
    <message>
        <source>Coach: that cost %1 points of this turn on average; best was to %2.</source>
        <translation>Antrenor: asta a costat, în medie, %1 din punctele acestei ture; cel mai bine era %2.</translation>
    </message>
    <message>
        <source>Coach: %1 made %2 decisions, %3 of them best.</source>
        <translation>Antrenor: decizii luate de %1: %2, dintre care cele mai bune: %3.</translation>
    </message>
    <message>
        <source>In all they cost %1 % of the chance to win.</source>
        <translation>În total au costat %1&#xa0;% din șansa de câștig.</translation>
    </message>
    <message>
        <source>In all they cost %1 points of turns on average.</source>
        <translation>În total au costat, în medie, %1 din punctele turelor.</translation>
    </message>
    <message>
        <source>round %1 (%2)</source>
        <translation>runda %1 (%2)</translation>
    </message>
    <message>
        <source>Costliest: %1.</source>
        <translation>Cele mai costisitoare: %1.</translation>
    </message>
</context>
<context>
    <name>DiceRecordDialog</name>
    <message>
        <source>Dice Record</source>
        <translation>Evidența zarurilor</translation>
    </message>
    <message>
        <source>Face %1</source>
        <translation>Fața %1</translation>
    </message>
    <message>
        <source>Dice thrown</source>
        <translation>Zaruri aruncate</translation>
    </message>
    <message>
        <source>Chi-square</source>
        <translation>Hi-pătrat</translation>
    </message>
    <message>
        <source>This game</source>
        <translation>Jocul curent</translation>
    </message>
    <message>
        <source>Since the last reset</source>
        <translation>De la ultima resetare</translation>
    </message>
    <message>
        <source>Fair dice show each face in a sixth of all throws, %1 %.</source>
        <translation>Zarurile corecte arată fiecare față într-o șesime din aruncări, adică %1&#xa0;%.</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>În&amp;chide</translation>
    </message>
    <message>
        <source>%1 (%2 %)</source>
        <translation>%1 (%2&#xa0;%)</translation>
    </message>
    <message>
        <source>No dice thrown yet.</source>
        <translation>Niciun zar aruncat încă.</translation>
    </message>
    <message>
        <source>Fair dice are this uneven in fewer than 1 % of such counts.</source>
        <translation>Zarurile corecte sunt atât de inegale în mai puțin de 1&#xa0;% din astfel de numărători.</translation>
    </message>
    <message>
        <source>As even as fair dice are in %1 % of such counts.</source>
        <translation>La fel de uniform ca zarurile corecte în %1&#xa0;% din astfel de numărători.</translation>
    </message>
</context>
<context>
    <name>EngineWords</name>
    <message>
        <source>You must put aside at least one dice !</source>
        <translation>Trebuie să pui deoparte cel puțin un zar!</translation>
    </message>
    <message>
        <source>You must put aside at least one counting dice !</source>
        <translation>Trebuie să pui deoparte cel puțin un zar care punctează!</translation>
    </message>
    <message>
        <source>You cannot put aside dice that do not count !</source>
        <translation>Nu poți pune deoparte zaruri care nu punctează!</translation>
    </message>
    <message>
        <source>You must throw at least once !</source>
        <translation>Trebuie să arunci cel puțin o dată!</translation>
    </message>
    <message>
        <source>If you put aside all dice, you must throw again !</source>
        <translation>Dacă pui deoparte toate zarurile, trebuie să arunci din nou!</translation>
    </message>
    <message numerus="yes">
        <source>...and the winner after %n turns is: %1 !</source>
        <translation>
            <numerusform>...și câștigătorul după %n tură este: %1!</numerusform>
            <numerusform>...și câștigătorul după %n ture este: %1!</numerusform>
            <numerusform>...și câștigătorul după %n de ture este: %1!</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>HelpWindow</name>
    <message>
        <source>Rollamo Help</source>
        <translation>Ajutor Rollamo</translation>
    </message>
</context>
<context>
    <name>HintBox</name>
    <message>
        <source>Choose Options, Hint for advice on the board as it is now.</source>
        <translation>Alege Opțiuni, Indiciu pentru un sfat despre tabla de joc așa cum este acum.</translation>
    </message>
    <message>
        <source>Computing the strategy table...</source>
        <translation>Se calculează tabelul de strategie…</translation>
    </message>
    <message>
        <source>Strategy table: %1 % computed.</source>
        <translation>Tabelul de strategie: %1&#xa0;% calculat.</translation>
    </message>
    <message>
        <source>Hint</source>
        <translation>Indiciu</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Anulează</translation>
    </message>
    <message>
        <source>Compute &amp;Table</source>
        <translation>Calculează &amp;tabelul</translation>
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
        <translation>Șansa ta de câștig</translation>
    </message>
    <message>
        <source>Expected points of this turn under the points policy</source>
        <translation>Punctele așteptate ale acestei ture după strategia punctelor</translation>
    </message>
    <message>
        <source>%1: %2.</source>
        <translation>%1: %2.</translation>
    </message>
    <message numerus="yes">
        <source>Put aside the ringed dice: %1.</source>
        <translation>
            <numerusform>Pune deoparte zarul încercuit: %1.</numerusform>
            <numerusform>Pune deoparte zarurile încercuite: %1.</numerusform>
            <numerusform>Pune deoparte zarurile încercuite: %1.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Put aside %1.</source>
        <translation>
            <numerusform>Pune deoparte %1.</numerusform>
            <numerusform>Pune deoparte %1.</numerusform>
            <numerusform>Pune deoparte %1.</numerusform>
        </translation>
    </message>
    <message>
        <source>Nothing here scores.</source>
        <translation>Nimic nu punctează aici.</translation>
    </message>
    <message>
        <source>Take back: %1.</source>
        <translation>Ia înapoi: %1.</translation>
    </message>
    <message>
        <source>End the turn with Next Player.</source>
        <translation>Încheie tura cu „Jucătorul următor”.</translation>
    </message>
    <message>
        <source>Then end the turn with Next Player.</source>
        <translation>Apoi încheie tura cu „Jucătorul următor”.</translation>
    </message>
    <message>
        <source>Then throw all five dice again.</source>
        <translation>Apoi aruncă din nou toate cele cinci zaruri.</translation>
    </message>
    <message>
        <source>Then throw again.</source>
        <translation>Apoi aruncă din nou.</translation>
    </message>
    <message>
        <source>This is the points policy&apos;s advice: the strategy table does not cover these scores.</source>
        <translation>Acesta este sfatul strategiei punctelor: tabelul de strategie nu acoperă aceste scoruri.</translation>
    </message>
    <message>
        <source>This is the points policy&apos;s advice until the strategy table is ready.</source>
        <translation>Acesta este sfatul strategiei punctelor până când tabelul de strategie este gata.</translation>
    </message>
    <message>
        <source>This is the points policy&apos;s advice: there is no strategy table.</source>
        <translation>Acesta este sfatul strategiei punctelor: nu există tabel de strategie.</translation>
    </message>
    <message>
        <source>%1 as the dice lie now, %2 after this move</source>
        <translation>%1 cu zarurile așa cum stau acum, %2 după această mutare</translation>
    </message>
    <message>
        <source>Throw the dice.</source>
        <translation>Aruncă zarurile.</translation>
    </message>
</context>
<context>
    <name>HouseRulesTitle</name>
    <message>
        <source>Rollamo - house rules</source>
        <translation>Rollamo - reguli proprii</translation>
    </message>
</context>
<context>
    <name>KeptGameSession</name>
    <message>
        <source>Resume the interrupted game?</source>
        <translation>Reiei jocul întrerupt?</translation>
    </message>
    <message>
        <source>The interrupted game could not be read and was set aside.</source>
        <translation>Jocul întrerupt nu a putut fi citit și a fost pus deoparte.</translation>
    </message>
    <message>
        <source>Save and &amp;Quit</source>
        <translation>&amp;Salvează și ieși</translation>
    </message>
</context>
<context>
    <name>NewGameCommand</name>
    <message>
        <source>Do you want to cancel the current game ?</source>
        <translation>Vrei să anulezi jocul curent?</translation>
    </message>
</context>
<context>
    <name>NewsWords</name>
    <message>
        <source>No game running.</source>
        <translation>Niciun joc în desfășurare.</translation>
    </message>
    <message>
        <source>Thrown: %1.</source>
        <translation>Aruncare: %1.</translation>
    </message>
    <message>
        <source>Thrown: %1. Nothing scores.</source>
        <translation>Aruncare: %1. Nimic nu punctează.</translation>
    </message>
    <message>
        <source>Put aside: %1.</source>
        <translation>Pus deoparte: %1.</translation>
    </message>
    <message>
        <source>Turn points %1, enough to bank.</source>
        <translation>Punctele turei %1, suficiente pentru încasare.</translation>
    </message>
    <message>
        <source>Turn points %1, not enough.</source>
        <translation>Punctele turei %1, insuficiente.</translation>
    </message>
    <message>
        <source>%1 scores %2, total %3.</source>
        <translation>%1 obține %2, total %3.</translation>
    </message>
    <message>
        <source>%1 loses %2 points.</source>
        <translation>%1 pierde puncte: %2.</translation>
    </message>
    <message>
        <source>%1&apos;s turn fails.</source>
        <translation>Tură ratată: %1.</translation>
    </message>
    <message>
        <source>%1&apos;s turn fails; failed turns left %2.</source>
        <translation>Tură ratată: %1; ture ratate rămase: %2.</translation>
    </message>
    <message>
        <source>%1&apos;s turn.</source>
        <translation>Urmează %1.</translation>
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
        <translation>&amp;Da</translation>
    </message>
    <message>
        <source>&amp;No</source>
        <translation>&amp;Nu</translation>
    </message>
</context>
<context>
    <name>StartTips</name>
    <message>
        <source>No game is running. Choose Game, New to start one.</source>
        <translation>Niciun joc în desfășurare. Alege Joc, Nou pentru a începe unul.</translation>
    </message>
</context>
<context>
    <name>StatisticsLine</name>
    <message>
        <source>Games won: %1</source>
        <translation>Jocuri câștigate: %1</translation>
    </message>
    <message>
        <source>Games lost: %1</source>
        <translation>Jocuri pierdute: %1</translation>
    </message>
    <message>
        <source>Most points to win: %1</source>
        <translation>Cele mai multe puncte la victorie: %1</translation>
    </message>
    <message>
        <source>Least points to win: %1</source>
        <translation>Cele mai puține puncte la victorie: %1</translation>
    </message>
    <message>
        <source>Least points: %1</source>
        <translation>Cele mai puține puncte la înfrângere: %1</translation>
    </message>
    <message>
        <source>Most points lost with: %1</source>
        <translation>Cele mai multe puncte la înfrângere: %1</translation>
    </message>
    <message>
        <source>Least turns to win: %1</source>
        <translation>Cele mai puține ture până la victorie: %1</translation>
    </message>
    <message>
        <source>Most turns to win: %1</source>
        <translation>Cele mai multe ture până la victorie: %1</translation>
    </message>
</context>
<context>
    <name>StrategyCommands</name>
    <message>
        <source>&amp;Easy (wins %1 % against Classic)</source>
        <translation>&amp;Ușor (câștigă %1&#xa0;% contra Clasic)</translation>
    </message>
    <message>
        <source>&amp;Classic (wins %1 % against Classic)</source>
        <translation>&amp;Clasic (câștigă %1&#xa0;% contra Clasic)</translation>
    </message>
    <message>
        <source>&amp;Strong (wins %1 % against Classic)</source>
        <translation>&amp;Puternic (câștigă %1&#xa0;% contra Clasic)</translation>
    </message>
    <message>
        <source>E&amp;xpert (wins %1 % against Classic)</source>
        <translation>&amp;Expert (câștigă %1&#xa0;% contra Clasic)</translation>
    </message>
    <message>
        <source>&amp;Computer Strength</source>
        <translation>Nivelul &amp;calculatorului</translation>
    </message>
</context>
<context>
    <name>TForm1</name>
    <message>
        <source>Are you shure you want to reset the statistics ?</source>
        <translation>Sigur vrei să resetezi statisticile?</translation>
    </message>
    <message>
        <source>&amp;Game</source>
        <translation>&amp;Joc</translation>
    </message>
    <message>
        <source>&amp;New</source>
        <translation>&amp;Nou</translation>
    </message>
    <message>
        <source>&amp;End</source>
        <translation>&amp;Ieșire</translation>
    </message>
    <message>
        <source>&amp;Options</source>
        <translation>&amp;Opțiuni</translation>
    </message>
    <message>
        <source>&amp;Show Computer</source>
        <translation>&amp;Arată jocul calculatorului</translation>
    </message>
    <message>
        <source>Statistics</source>
        <translation>Statistici</translation>
    </message>
    <message>
        <source>Reset Statistics</source>
        <translation>Resetează statisticile</translation>
    </message>
    <message>
        <source>House &amp;Rules...</source>
        <translation>&amp;Reguli proprii...</translation>
    </message>
    <message>
        <source>&amp;Dice Record...</source>
        <translation>&amp;Evidența zarurilor...</translation>
    </message>
    <message>
        <source>&amp;Hint</source>
        <translation>&amp;Indiciu</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Ajutor</translation>
    </message>
    <message>
        <source>&amp;Contents</source>
        <translation>&amp;Cuprins</translation>
    </message>
    <message>
        <source>&amp;About</source>
        <translation>&amp;Despre</translation>
    </message>
    <message>
        <source>Throw Dice</source>
        <translation>Aruncă zarurile</translation>
    </message>
    <message>
        <source>Next Player</source>
        <translation>Jucătorul următor</translation>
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
        <translation>cel mai mic scor</translation>
    </message>
    <message>
        <source>the highest score</source>
        <translation>cel mai mare scor</translation>
    </message>
    <message>
        <source>House Rules</source>
        <translation>Reguli proprii</translation>
    </message>
    <message>
        <source>none</source>
        <translation>fără</translation>
    </message>
    <message>
        <source>&amp;Goal, the score that ends the game:</source>
        <translation>&amp;Scorul țintă, care încheie jocul:</translation>
    </message>
    <message>
        <source>&amp;Bank minimum, the points a turn must reach:</source>
        <translation>&amp;Minim de încasare, punctele pe care trebuie să le atingă o tură:</translation>
    </message>
    <message>
        <source>&amp;Entry minimum, while a score is 0:</source>
        <translation>Minim de &amp;intrare, cât timp scorul este 0:</translation>
    </message>
    <message>
        <source>&amp;Penalty after this many failed turns:</source>
        <translation>&amp;Penalizare după atâtea ture ratate:</translation>
    </message>
    <message>
        <source>Penalty p&amp;oints:</source>
        <translation>P&amp;uncte de penalizare:</translation>
    </message>
    <message>
        <source>&amp;Winner at the goal:</source>
        <translation>&amp;Câștigător la țintă:</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Anulează</translation>
    </message>
    <message>
        <source>&amp;Restore Defaults</source>
        <translation>&amp;Restabilește valorile implicite</translation>
    </message>
</context>
<context>
    <name>TInfoDialog</name>
    <message>
        <source>Information</source>
        <translation>Informații</translation>
    </message>
    <message>
        <source>Licence: GNU GPL version 3 or later</source>
        <translation>Licență: GNU GPL versiunea 3 sau ulterioară</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
</context>
<context>
    <name>TNewGameDialog</name>
    <message>
        <source>Name</source>
        <translation>Nume</translation>
    </message>
    <message>
        <source>Human</source>
        <translation>Om</translation>
    </message>
    <message>
        <source>CPU</source>
        <translation>Calculator</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Nimeni</translation>
    </message>
    <message>
        <source>New Game Setup</source>
        <translation>Configurare joc nou</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Anulează</translation>
    </message>
    <message>
        <source>Seat %1 name</source>
        <translation>Numele locului %1</translation>
    </message>
    <message>
        <source>Seat %1 kind</source>
        <translation>Tipul locului %1</translation>
    </message>
    <message>
        <source>Seat %1: %2</source>
        <translation>Locul %1: %2</translation>
    </message>
</context>
<context>
    <name>TStatistikDialog</name>
    <message>
        <source>Single Player Statistics</source>
        <translation>Statistici pentru un jucător</translation>
    </message>
    <message>
        <source>Single Player Statistics - house rules</source>
        <translation>Statistici pentru un jucător - reguli proprii</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
</context>
<context>
    <name>TableSolve</name>
    <message>
        <source>The strategy table was read from the installed copy.</source>
        <translation>Tabelul de strategie a fost citit din copia instalată.</translation>
    </message>
    <message>
        <source>The strategy table was read from the cache.</source>
        <translation>Tabelul de strategie a fost citit din memoria cache.</translation>
    </message>
    <message>
        <source>The strategy table was not computed: cancelled.</source>
        <translation>Tabelul de strategie nu a fost calculat: anulat.</translation>
    </message>
    <message>
        <source>The strategy table is ready.</source>
        <translation>Tabelul de strategie este gata.</translation>
    </message>
    <message>
        <source>The strategy table is ready, but it could not be kept for next time: %1</source>
        <translation>Tabelul de strategie este gata, dar nu a putut fi păstrat pentru data viitoare: %1</translation>
    </message>
</context>
</TS>
