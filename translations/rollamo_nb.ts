<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="nb">
<context>
    <name>BoardAccessible</name>
    <message>
        <source>Put aside</source>
        <translation>Legg til side</translation>
    </message>
    <message>
        <source>board</source>
        <translation>spillebrett</translation>
    </message>
</context>
<context>
    <name>BoardWords</name>
    <message>
        <source>die %1, not thrown</source>
        <translation>terning %1, ikke kastet</translation>
    </message>
    <message>
        <source>die %1 showing %2, put aside</source>
        <translation>terning %1 viser %2, lagt til side</translation>
    </message>
    <message>
        <source>die %1 showing %2, kept aside</source>
        <translation>terning %1 viser %2, allerede lagt til side</translation>
    </message>
    <message>
        <source>die %1 showing %2, on the table, marked</source>
        <translation>terning %1 viser %2, på bordet, merket</translation>
    </message>
    <message>
        <source>die %1 showing %2, on the table</source>
        <translation>terning %1 viser %2, på bordet</translation>
    </message>
    <message>
        <source>die %1 showing %2</source>
        <translation>terning %1 viser %2</translation>
    </message>
    <message>
        <source>slot %1, empty</source>
        <translation>felt %1, tomt</translation>
    </message>
    <message>
        <source>slot %1, die %2 showing %3</source>
        <translation>felt %1, terning %2 viser %3</translation>
    </message>
    <message>
        <source>turn points %1, enough to bank</source>
        <translation>turpoeng %1, nok til å sikre</translation>
    </message>
    <message>
        <source>turn points %1, not enough</source>
        <translation>turpoeng %1, ikke nok</translation>
    </message>
    <message>
        <source>seat %1, empty</source>
        <translation>plass %1, tom</translation>
    </message>
    <message>
        <source>%1, score %2, on turn</source>
        <translation>%1, poengsum %2, har turen</translation>
    </message>
    <message>
        <source>%1, score %2</source>
        <translation>%1, poengsum %2</translation>
    </message>
    <message>
        <source>%1, score %2, failed turns left %3, on turn</source>
        <translation>%1, poengsum %2, mislykkede turer igjen til straff: %3, har turen</translation>
    </message>
    <message>
        <source>%1, score %2, failed turns left %3</source>
        <translation>%1, poengsum %2, mislykkede turer igjen til straff: %3</translation>
    </message>
</context>
<context>
    <name>CoachCommands</name>
    <message>
        <source>C&amp;oach</source>
        <translation>T&amp;rener</translation>
    </message>
</context>
<context>
    <name>CoachWords</name>
    <message>
        <source>put aside %1 and throw again</source>
        <translation>legge %1 til side og kaste igjen</translation>
    </message>
    <message>
        <source>put aside %1 and end the turn</source>
        <translation>legge %1 til side og avslutte turen</translation>
    </message>
    <message>
        <source>Coach: best move.</source>
        <translation>Trener: beste trekk.</translation>
    </message>
    <message>
        <source>Coach: that cost %1 % of your chance to win; best was to %2.</source>
        <translation>Trener: det kostet %1&#xa0;% av vinnersjansen din; best var å %2.</translation>
    </message>
    <message>
        <source>Coach: that cost %1 points of this turn on average; best was to %2.</source>
        <translation>Trener: det kostet i snitt %1 poeng av denne turen; best var å %2.</translation>
    </message>
    <message>
        <source>Coach: %1 made %2 decisions, %3 of them best.</source>
        <translation>Trener: %1 tok %2 beslutninger, %3 av dem best mulige.</translation>
    </message>
    <message>
        <source>In all they cost %1 % of the chance to win.</source>
        <translation>Til sammen kostet de %1&#xa0;% av vinnersjansen.</translation>
    </message>
    <message>
        <source>In all they cost %1 points of turns on average.</source>
        <translation>Til sammen kostet de i snitt %1 poeng av turene.</translation>
    </message>
    <message>
        <source>round %1 (%2)</source>
        <translation>runde %1 (%2)</translation>
    </message>
    <message>
        <source>Costliest: %1.</source>
        <translation>Dyrest: %1.</translation>
    </message>
</context>
<context>
    <name>DiceRecordDialog</name>
    <message>
        <source>Dice Record</source>
        <translation>Terningutfall</translation>
    </message>
    <message>
        <source>Face %1</source>
        <translation>Side %1</translation>
    </message>
    <message>
        <source>Dice thrown</source>
        <translation>Kastede terninger</translation>
    </message>
    <message>
        <source>Chi-square</source>
        <translation>Kjikvadrat</translation>
    </message>
    <message>
        <source>This game</source>
        <translation>Dette spillet</translation>
    </message>
    <message>
        <source>Since the last reset</source>
        <translation>Siden siste nullstilling</translation>
    </message>
    <message>
        <source>Fair dice show each face in a sixth of all throws, %1 %.</source>
        <translation>Rettferdige terninger viser hver side i en sjettedel av alle kast, %1&#xa0;%.</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Lukk</translation>
    </message>
    <message>
        <source>%1 (%2 %)</source>
        <translation>%1 (%2&#xa0;%)</translation>
    </message>
    <message>
        <source>No dice thrown yet.</source>
        <translation>Ingen terninger kastet ennå.</translation>
    </message>
    <message>
        <source>Fair dice are this uneven in fewer than 1 % of such counts.</source>
        <translation>Rettferdige terninger er så ujevne i færre enn 1&#xa0;% av slike tilfeller.</translation>
    </message>
    <message>
        <source>As even as fair dice are in %1 % of such counts.</source>
        <translation>Like jevnt som rettferdige terninger i %1&#xa0;% av slike tilfeller.</translation>
    </message>
</context>
<context>
    <name>EngineWords</name>
    <message>
        <source>You must put aside at least one dice !</source>
        <translation>Du må legge minst én terning til side!</translation>
    </message>
    <message>
        <source>You must put aside at least one counting dice !</source>
        <translation>Du må legge til side minst én terning som gir poeng!</translation>
    </message>
    <message>
        <source>You cannot put aside dice that do not count !</source>
        <translation>Du kan ikke legge til side terninger som ikke gir poeng!</translation>
    </message>
    <message>
        <source>You must throw at least once !</source>
        <translation>Du må kaste minst én gang!</translation>
    </message>
    <message>
        <source>If you put aside all dice, you must throw again !</source>
        <translation>Legger du alle terningene til side, må du kaste igjen!</translation>
    </message>
    <message numerus="yes">
        <source>...and the winner after %n turns is: %1 !</source>
        <translation>
            <numerusform>…og vinneren etter %n tur er: %1!</numerusform>
            <numerusform>…og vinneren etter %n turer er: %1!</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>HelpWindow</name>
    <message>
        <source>Rollamo Help</source>
        <translation>Hjelp for Rollamo</translation>
    </message>
</context>
<context>
    <name>HintBox</name>
    <message>
        <source>Choose Options, Hint for advice on the board as it is now.</source>
        <translation>Velg Alternativer, Tips for råd om spillebrettet slik det er nå.</translation>
    </message>
    <message>
        <source>Computing the strategy table...</source>
        <translation>Strategitabellen beregnes …</translation>
    </message>
    <message>
        <source>Strategy table: %1 % computed.</source>
        <translation>Strategitabell: %1&#xa0;% beregnet.</translation>
    </message>
    <message>
        <source>Hint</source>
        <translation>Tips</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Avbryt</translation>
    </message>
    <message>
        <source>Compute &amp;Table</source>
        <translation>Beregn &amp;tabell</translation>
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
        <translation>Vinnersjansen din</translation>
    </message>
    <message>
        <source>Expected points of this turn under the points policy</source>
        <translation>Forventede poeng for denne turen etter poengstrategien</translation>
    </message>
    <message>
        <source>%1: %2.</source>
        <translation>%1: %2.</translation>
    </message>
    <message numerus="yes">
        <source>Put aside the ringed dice: %1.</source>
        <translation>
            <numerusform>Legg den innringede terningen til side: %1.</numerusform>
            <numerusform>Legg de innringede terningene til side: %1.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Put aside %1.</source>
        <translation>
            <numerusform>Legg %1 til side.</numerusform>
            <numerusform>Legg %1 til side.</numerusform>
        </translation>
    </message>
    <message>
        <source>Nothing here scores.</source>
        <translation>Ingenting her gir poeng.</translation>
    </message>
    <message>
        <source>Take back: %1.</source>
        <translation>Ta tilbake: %1.</translation>
    </message>
    <message>
        <source>End the turn with Next Player.</source>
        <translation>Avslutt turen med «Neste spiller».</translation>
    </message>
    <message>
        <source>Then end the turn with Next Player.</source>
        <translation>Avslutt så turen med «Neste spiller».</translation>
    </message>
    <message>
        <source>Then throw all five dice again.</source>
        <translation>Kast så alle fem terningene igjen.</translation>
    </message>
    <message>
        <source>Then throw again.</source>
        <translation>Kast så igjen.</translation>
    </message>
    <message>
        <source>This is the points policy&apos;s advice: the strategy table does not cover these scores.</source>
        <translation>Dette er poengstrategiens råd: strategitabellen dekker ikke disse poengsummene.</translation>
    </message>
    <message>
        <source>This is the points policy&apos;s advice until the strategy table is ready.</source>
        <translation>Dette er poengstrategiens råd til strategitabellen er klar.</translation>
    </message>
    <message>
        <source>This is the points policy&apos;s advice: there is no strategy table.</source>
        <translation>Dette er poengstrategiens råd: det finnes ingen strategitabell.</translation>
    </message>
    <message>
        <source>%1 as the dice lie now, %2 after this move</source>
        <translation>%1 slik terningene ligger nå, %2 etter dette trekket</translation>
    </message>
    <message>
        <source>Throw the dice.</source>
        <translation>Kast terningene.</translation>
    </message>
</context>
<context>
    <name>HouseRulesTitle</name>
    <message>
        <source>Rollamo - house rules</source>
        <translation>Rollamo – husregler</translation>
    </message>
</context>
<context>
    <name>KeptGameSession</name>
    <message>
        <source>Resume the interrupted game?</source>
        <translation>Fortsette det avbrutte spillet?</translation>
    </message>
    <message>
        <source>The interrupted game could not be read and was set aside.</source>
        <translation>Det avbrutte spillet kunne ikke leses og er satt til side.</translation>
    </message>
    <message>
        <source>Save and &amp;Quit</source>
        <translation>&amp;Lagre og avslutt</translation>
    </message>
</context>
<context>
    <name>NewGameCommand</name>
    <message>
        <source>Do you want to cancel the current game ?</source>
        <translation>Vil du avbryte spillet som pågår?</translation>
    </message>
</context>
<context>
    <name>NewsWords</name>
    <message>
        <source>No game running.</source>
        <translation>Ingen spill pågår.</translation>
    </message>
    <message>
        <source>Thrown: %1.</source>
        <translation>Kastet: %1.</translation>
    </message>
    <message>
        <source>Thrown: %1. Nothing scores.</source>
        <translation>Kastet: %1. Ingenting gir poeng.</translation>
    </message>
    <message>
        <source>Put aside: %1.</source>
        <translation>Lagt til side: %1.</translation>
    </message>
    <message>
        <source>Turn points %1, enough to bank.</source>
        <translation>Turpoeng %1, nok til å sikre.</translation>
    </message>
    <message>
        <source>Turn points %1, not enough.</source>
        <translation>Turpoeng %1, ikke nok.</translation>
    </message>
    <message>
        <source>%1 scores %2, total %3.</source>
        <translation>%1 får %2 poeng, poengsum %3.</translation>
    </message>
    <message>
        <source>%1 loses %2 points.</source>
        <translation>%1 taper %2 poeng.</translation>
    </message>
    <message>
        <source>%1&apos;s turn fails.</source>
        <translation>Turen mislykkes for %1.</translation>
    </message>
    <message>
        <source>%1&apos;s turn fails; failed turns left %2.</source>
        <translation>Turen mislykkes for %1; mislykkede turer igjen til straff: %2.</translation>
    </message>
    <message>
        <source>%1&apos;s turn.</source>
        <translation>%1 har turen.</translation>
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
        <translation>&amp;Nei</translation>
    </message>
</context>
<context>
    <name>StartTips</name>
    <message>
        <source>No game is running. Choose Game, New to start one.</source>
        <translation>Ingen spill pågår. Velg Spill, Nytt for å starte et.</translation>
    </message>
</context>
<context>
    <name>StatisticsLine</name>
    <message>
        <source>Games won: %1</source>
        <translation>Vunne spill: %1</translation>
    </message>
    <message>
        <source>Games lost: %1</source>
        <translation>Tapte spill: %1</translation>
    </message>
    <message>
        <source>Most points to win: %1</source>
        <translation>Høyeste poengsum ved seier: %1</translation>
    </message>
    <message>
        <source>Least points to win: %1</source>
        <translation>Laveste poengsum ved seier: %1</translation>
    </message>
    <message>
        <source>Least points: %1</source>
        <translation>Laveste poengsum ved tap: %1</translation>
    </message>
    <message>
        <source>Most points lost with: %1</source>
        <translation>Høyeste poengsum ved tap: %1</translation>
    </message>
    <message>
        <source>Least turns to win: %1</source>
        <translation>Færrest turer til seier: %1</translation>
    </message>
    <message>
        <source>Most turns to win: %1</source>
        <translation>Flest turer til seier: %1</translation>
    </message>
</context>
<context>
    <name>StrategyCommands</name>
    <message>
        <source>&amp;Easy (wins %1 % against Classic)</source>
        <translation>&amp;Lett (vinner %1&#xa0;% mot Klassisk)</translation>
    </message>
    <message>
        <source>&amp;Classic (wins %1 % against Classic)</source>
        <translation>&amp;Klassisk (vinner %1&#xa0;% mot Klassisk)</translation>
    </message>
    <message>
        <source>&amp;Strong (wins %1 % against Classic)</source>
        <translation>&amp;Sterk (vinner %1&#xa0;% mot Klassisk)</translation>
    </message>
    <message>
        <source>E&amp;xpert (wins %1 % against Classic)</source>
        <translation>&amp;Ekspert (vinner %1&#xa0;% mot Klassisk)</translation>
    </message>
    <message>
        <source>&amp;Computer Strength</source>
        <translation>&amp;Datamaskinens styrke</translation>
    </message>
</context>
<context>
    <name>TForm1</name>
    <message>
        <source>Are you shure you want to reset the statistics ?</source>
        <translation>Er du sikker på at du vil nullstille statistikken?</translation>
    </message>
    <message>
        <source>&amp;Game</source>
        <translation>&amp;Spill</translation>
    </message>
    <message>
        <source>&amp;New</source>
        <translation>&amp;Nytt</translation>
    </message>
    <message>
        <source>&amp;End</source>
        <translation>&amp;Avslutt</translation>
    </message>
    <message>
        <source>&amp;Options</source>
        <translation>&amp;Alternativer</translation>
    </message>
    <message>
        <source>&amp;Show Computer</source>
        <translation>&amp;Vis datamaskinens trekk</translation>
    </message>
    <message>
        <source>Statistics</source>
        <translation>Statistikk</translation>
    </message>
    <message>
        <source>Reset Statistics</source>
        <translation>Nullstill statistikk</translation>
    </message>
    <message>
        <source>House &amp;Rules...</source>
        <translation>&amp;Husregler...</translation>
    </message>
    <message>
        <source>&amp;Dice Record...</source>
        <translation>&amp;Terningutfall...</translation>
    </message>
    <message>
        <source>&amp;Hint</source>
        <translation>T&amp;ips</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Hjelp</translation>
    </message>
    <message>
        <source>&amp;Contents</source>
        <translation>&amp;Innhold</translation>
    </message>
    <message>
        <source>&amp;About</source>
        <translation>&amp;Om Rollamo</translation>
    </message>
    <message>
        <source>Throw Dice</source>
        <translation>Kast terningene</translation>
    </message>
    <message>
        <source>Next Player</source>
        <translation>Neste spiller</translation>
    </message>
    <message>
        <source>t</source>
        <comment>the access key of Options &gt; Statistics, a letter no other item of the menu underlines</comment>
        <translation>s</translation>
    </message>
</context>
<context>
    <name>THouseRulesDialog</name>
    <message>
        <source>the lowest score</source>
        <translation>den laveste poengsummen</translation>
    </message>
    <message>
        <source>the highest score</source>
        <translation>den høyeste poengsummen</translation>
    </message>
    <message>
        <source>House Rules</source>
        <translation>Husregler</translation>
    </message>
    <message>
        <source>none</source>
        <translation>ingen</translation>
    </message>
    <message>
        <source>&amp;Goal, the score that ends the game:</source>
        <translation>&amp;Mål, poengsummen som avslutter spillet:</translation>
    </message>
    <message>
        <source>&amp;Bank minimum, the points a turn must reach:</source>
        <translation>&amp;Sikringsgrense, poengene en tur må nå:</translation>
    </message>
    <message>
        <source>&amp;Entry minimum, while a score is 0:</source>
        <translation>&amp;Inngangsgrense, så lenge poengsummen er 0:</translation>
    </message>
    <message>
        <source>&amp;Penalty after this many failed turns:</source>
        <translation>Straff &amp;etter så mange mislykkede turer:</translation>
    </message>
    <message>
        <source>Penalty p&amp;oints:</source>
        <translation>Straffe&amp;poeng:</translation>
    </message>
    <message>
        <source>&amp;Winner at the goal:</source>
        <translation>&amp;Vinner ved målet:</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Avbryt</translation>
    </message>
    <message>
        <source>&amp;Restore Defaults</source>
        <translation>&amp;Gjenopprett standardverdier</translation>
    </message>
</context>
<context>
    <name>TInfoDialog</name>
    <message>
        <source>Information</source>
        <translation>Informasjon</translation>
    </message>
    <message>
        <source>Licence: GNU GPL version 3 or later</source>
        <translation>Lisens: GNU GPL versjon 3 eller senere</translation>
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
        <translation>Navn</translation>
    </message>
    <message>
        <source>Human</source>
        <translation>Menneske</translation>
    </message>
    <message>
        <source>CPU</source>
        <translation>Maskin</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Ingen</translation>
    </message>
    <message>
        <source>New Game Setup</source>
        <translation>Oppsett av nytt spill</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Avbryt</translation>
    </message>
    <message>
        <source>Seat %1 name</source>
        <translation>Plass %1, navn</translation>
    </message>
    <message>
        <source>Seat %1 kind</source>
        <translation>Plass %1, type</translation>
    </message>
    <message>
        <source>Seat %1: %2</source>
        <translation>Plass %1: %2</translation>
    </message>
</context>
<context>
    <name>TStatistikDialog</name>
    <message>
        <source>Single Player Statistics</source>
        <translation>Statistikk for én spiller</translation>
    </message>
    <message>
        <source>Single Player Statistics - house rules</source>
        <translation>Statistikk for én spiller – husregler</translation>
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
        <translation>Strategitabellen ble lest fra den installerte kopien.</translation>
    </message>
    <message>
        <source>The strategy table was read from the cache.</source>
        <translation>Strategitabellen ble lest fra hurtigbufferen.</translation>
    </message>
    <message>
        <source>The strategy table was not computed: cancelled.</source>
        <translation>Strategitabellen ble ikke beregnet: avbrutt.</translation>
    </message>
    <message>
        <source>The strategy table is ready.</source>
        <translation>Strategitabellen er klar.</translation>
    </message>
    <message>
        <source>The strategy table is ready, but it could not be kept for next time: %1</source>
        <translation>Strategitabellen er klar, men den kunne ikke lagres til neste gang: %1</translation>
    </message>
</context>
</TS>
