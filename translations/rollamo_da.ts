<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="da">
<context>
    <name>BoardAccessible</name>
    <message>
        <source>Put aside</source>
        <translation>Læg til side</translation>
    </message>
    <message>
        <source>board</source>
        <translation>spillebræt</translation>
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
        <translation>terning %1 viser %2, på bordet, markeret</translation>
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
        <translation>turens point %1, nok til at sikre</translation>
    </message>
    <message>
        <source>turn points %1, not enough</source>
        <translation>turens point %1, ikke nok</translation>
    </message>
    <message>
        <source>seat %1, empty</source>
        <translation>plads %1, tom</translation>
    </message>
    <message>
        <source>%1, score %2, on turn</source>
        <translation>%1, pointtal %2, har turen</translation>
    </message>
    <message>
        <source>%1, score %2</source>
        <translation>%1, pointtal %2</translation>
    </message>
    <message>
        <source>%1, score %2, failed turns left %3, on turn</source>
        <translation>%1, pointtal %2, mislykkede ture tilbage til straf: %3, har turen</translation>
    </message>
    <message>
        <source>%1, score %2, failed turns left %3</source>
        <translation>%1, pointtal %2, mislykkede ture tilbage til straf: %3</translation>
    </message>
</context>
<context>
    <name>CoachCommands</name>
    <message>
        <source>C&amp;oach</source>
        <translation>T&amp;ræner</translation>
    </message>
</context>
<context>
    <name>CoachWords</name>
    <message>
        <source>put aside %1 and throw again</source>
        <translation>lægge %1 til side og kaste igen</translation>
    </message>
    <message>
        <source>put aside %1 and end the turn</source>
        <translation>lægge %1 til side og afslutte turen</translation>
    </message>
    <message>
        <source>Coach: best move.</source>
        <translation>Træner: bedste træk.</translation>
    </message>
    <message>
        <source>Coach: that cost %1 % of your chance to win; best was to %2.</source>
        <translation>Træner: det kostede %1&#xa0;% af din vinderchance; det bedste var at %2.</translation>
    </message>
    <message>
        <source>Coach: that cost %1 points of this turn on average; best was to %2.</source>
        <translation>Træner: det kostede i gennemsnit %1 point af denne tur; det bedste var at %2.</translation>
    </message>
    <message>
        <source>Coach: %1 made %2 decisions, %3 of them best.</source>
        <translation>Træner: %1 traf %2 beslutninger, og %3 af dem var de bedste.</translation>
    </message>
    <message>
        <source>In all they cost %1 % of the chance to win.</source>
        <translation>I alt kostede de %1&#xa0;% af vinderchancen.</translation>
    </message>
    <message>
        <source>In all they cost %1 points of turns on average.</source>
        <translation>I alt kostede de i gennemsnit %1 point af turene.</translation>
    </message>
    <message>
        <source>round %1 (%2)</source>
        <translation>runde %1 (%2)</translation>
    </message>
    <message>
        <source>Costliest: %1.</source>
        <translation>De dyreste: %1.</translation>
    </message>
</context>
<context>
    <name>DiceRecordDialog</name>
    <message>
        <source>Dice Record</source>
        <translation>Terningregnskab</translation>
    </message>
    <message>
        <source>Face %1</source>
        <translation>Øjental %1</translation>
    </message>
    <message>
        <source>Dice thrown</source>
        <translation>Kastede terninger</translation>
    </message>
    <message>
        <source>Chi-square</source>
        <translation>Chi i anden</translation>
    </message>
    <message>
        <source>This game</source>
        <translation>Dette spil</translation>
    </message>
    <message>
        <source>Since the last reset</source>
        <translation>Siden sidste nulstilling</translation>
    </message>
    <message>
        <source>Fair dice show each face in a sixth of all throws, %1 %.</source>
        <translation>Ærlige terninger viser hvert øjental i en sjettedel af alle kast, %1&#xa0;%.</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Luk</translation>
    </message>
    <message>
        <source>%1 (%2 %)</source>
        <translation>%1 (%2&#xa0;%)</translation>
    </message>
    <message>
        <source>No dice thrown yet.</source>
        <translation>Ingen terninger kastet endnu.</translation>
    </message>
    <message>
        <source>Fair dice are this uneven in fewer than 1 % of such counts.</source>
        <translation>Ærlige terninger er så ujævne i færre end 1&#xa0;% af sådanne optællinger.</translation>
    </message>
    <message>
        <source>As even as fair dice are in %1 % of such counts.</source>
        <translation>Så jævne som ærlige terninger er i %1&#xa0;% af sådanne optællinger.</translation>
    </message>
</context>
<context>
    <name>EngineWords</name>
    <message>
        <source>You must put aside at least one dice !</source>
        <translation>Du skal lægge mindst én terning til side!</translation>
    </message>
    <message>
        <source>You must put aside at least one counting dice !</source>
        <translation>Du skal lægge mindst én terning, der giver point, til side!</translation>
    </message>
    <message>
        <source>You cannot put aside dice that do not count !</source>
        <translation>Du kan ikke lægge terninger, der ikke giver point, til side!</translation>
    </message>
    <message>
        <source>You must throw at least once !</source>
        <translation>Du skal kaste mindst én gang!</translation>
    </message>
    <message>
        <source>If you put aside all dice, you must throw again !</source>
        <translation>Når du lægger alle terninger til side, skal du kaste igen!</translation>
    </message>
    <message numerus="yes">
        <source>...and the winner after %n turns is: %1 !</source>
        <translation>
            <numerusform>…og vinderen efter %n tur er: %1!</numerusform>
            <numerusform>…og vinderen efter %n ture er: %1!</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>HelpWindow</name>
    <message>
        <source>Rollamo Help</source>
        <translation>Hjælp til Rollamo</translation>
    </message>
</context>
<context>
    <name>HintBox</name>
    <message>
        <source>Choose Options, Hint for advice on the board as it is now.</source>
        <translation>Vælg Indstillinger, Tip for at få råd om spillebrættet, som det står nu.</translation>
    </message>
    <message>
        <source>Computing the strategy table...</source>
        <translation>Beregner strategitabellen…</translation>
    </message>
    <message>
        <source>Strategy table: %1 % computed.</source>
        <translation>Strategitabel: %1&#xa0;% beregnet.</translation>
    </message>
    <message>
        <source>Hint</source>
        <translation>Tip</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Annuller</translation>
    </message>
    <message>
        <source>Compute &amp;Table</source>
        <translation>&amp;Beregn tabel</translation>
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
        <translation>Din vinderchance</translation>
    </message>
    <message>
        <source>Expected points of this turn under the points policy</source>
        <translation>Forventede point i denne tur efter pointstrategien</translation>
    </message>
    <message>
        <source>%1: %2.</source>
        <translation>%1: %2.</translation>
    </message>
    <message numerus="yes">
        <source>Put aside the ringed dice: %1.</source>
        <translation>
            <numerusform>Læg terningen med ring til side: %1.</numerusform>
            <numerusform>Læg terningerne med ring til side: %1.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Put aside %1.</source>
        <translation>
            <numerusform>Læg %1 til side.</numerusform>
            <numerusform>Læg %1 til side.</numerusform>
        </translation>
    </message>
    <message>
        <source>Nothing here scores.</source>
        <translation>Intet her giver point.</translation>
    </message>
    <message>
        <source>Take back: %1.</source>
        <translation>Tag tilbage: %1.</translation>
    </message>
    <message>
        <source>End the turn with Next Player.</source>
        <translation>Afslut turen med »Næste spiller«.</translation>
    </message>
    <message>
        <source>Then end the turn with Next Player.</source>
        <translation>Afslut derefter turen med »Næste spiller«.</translation>
    </message>
    <message>
        <source>Then throw all five dice again.</source>
        <translation>Kast derefter alle fem terninger igen.</translation>
    </message>
    <message>
        <source>Then throw again.</source>
        <translation>Kast derefter igen.</translation>
    </message>
    <message>
        <source>This is the points policy&apos;s advice: the strategy table does not cover these scores.</source>
        <translation>Dette er pointstrategiens råd: strategitabellen dækker ikke disse pointtal.</translation>
    </message>
    <message>
        <source>This is the points policy&apos;s advice until the strategy table is ready.</source>
        <translation>Dette er pointstrategiens råd, indtil strategitabellen er klar.</translation>
    </message>
    <message>
        <source>This is the points policy&apos;s advice: there is no strategy table.</source>
        <translation>Dette er pointstrategiens råd: der er ingen strategitabel.</translation>
    </message>
    <message>
        <source>%1 as the dice lie now, %2 after this move</source>
        <translation>%1, som terningerne ligger nu, %2 efter dette træk</translation>
    </message>
    <message>
        <source>Throw the dice.</source>
        <translation>Kast terningerne.</translation>
    </message>
</context>
<context>
    <name>HouseRulesTitle</name>
    <message>
        <source>Rollamo - house rules</source>
        <translation>Rollamo - husregler</translation>
    </message>
</context>
<context>
    <name>KeptGameSession</name>
    <message>
        <source>Resume the interrupted game?</source>
        <translation>Vil du fortsætte det afbrudte spil?</translation>
    </message>
    <message>
        <source>The interrupted game could not be read and was set aside.</source>
        <translation>Det afbrudte spil kunne ikke læses og er lagt til side.</translation>
    </message>
    <message>
        <source>Save and &amp;Quit</source>
        <translation>&amp;Gem og afslut</translation>
    </message>
</context>
<context>
    <name>NewGameCommand</name>
    <message>
        <source>Do you want to cancel the current game ?</source>
        <translation>Vil du afbryde det igangværende spil?</translation>
    </message>
</context>
<context>
    <name>NewsWords</name>
    <message>
        <source>No game running.</source>
        <translation>Intet spil i gang.</translation>
    </message>
    <message>
        <source>Thrown: %1.</source>
        <translation>Kastet: %1.</translation>
    </message>
    <message>
        <source>Thrown: %1. Nothing scores.</source>
        <translation>Kastet: %1. Intet giver point.</translation>
    </message>
    <message>
        <source>Put aside: %1.</source>
        <translation>Lagt til side: %1.</translation>
    </message>
    <message>
        <source>Turn points %1, enough to bank.</source>
        <translation>Turens point %1, nok til at sikre.</translation>
    </message>
    <message>
        <source>Turn points %1, not enough.</source>
        <translation>Turens point %1, ikke nok.</translation>
    </message>
    <message>
        <source>%1 scores %2, total %3.</source>
        <translation>%1 får %2, i alt %3.</translation>
    </message>
    <message>
        <source>%1 loses %2 points.</source>
        <translation>%1 mister %2 point.</translation>
    </message>
    <message>
        <source>%1&apos;s turn fails.</source>
        <translation>Turen mislykkes for %1.</translation>
    </message>
    <message>
        <source>%1&apos;s turn fails; failed turns left %2.</source>
        <translation>Turen mislykkes for %1; mislykkede ture tilbage til straf: %2.</translation>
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
        <translation>&amp;Nej</translation>
    </message>
</context>
<context>
    <name>StartTips</name>
    <message>
        <source>No game is running. Choose Game, New to start one.</source>
        <translation>Intet spil er i gang. Vælg Spil, Nyt for at starte et.</translation>
    </message>
</context>
<context>
    <name>StatisticsLine</name>
    <message>
        <source>Games won: %1</source>
        <translation>Vundne spil: %1</translation>
    </message>
    <message>
        <source>Games lost: %1</source>
        <translation>Tabte spil: %1</translation>
    </message>
    <message>
        <source>Most points to win: %1</source>
        <translation>Flest point ved sejr: %1</translation>
    </message>
    <message>
        <source>Least points to win: %1</source>
        <translation>Færrest point ved sejr: %1</translation>
    </message>
    <message>
        <source>Least points: %1</source>
        <translation>Færrest point ved nederlag: %1</translation>
    </message>
    <message>
        <source>Most points lost with: %1</source>
        <translation>Flest point ved nederlag: %1</translation>
    </message>
    <message>
        <source>Least turns to win: %1</source>
        <translation>Færrest ture til sejr: %1</translation>
    </message>
    <message>
        <source>Most turns to win: %1</source>
        <translation>Flest ture til sejr: %1</translation>
    </message>
</context>
<context>
    <name>StrategyCommands</name>
    <message>
        <source>&amp;Easy (wins %1 % against Classic)</source>
        <translation>&amp;Let (vinder %1&#xa0;% mod Klassisk)</translation>
    </message>
    <message>
        <source>&amp;Classic (wins %1 % against Classic)</source>
        <translation>&amp;Klassisk (vinder %1&#xa0;% mod Klassisk)</translation>
    </message>
    <message>
        <source>&amp;Strong (wins %1 % against Classic)</source>
        <translation>&amp;Stærk (vinder %1&#xa0;% mod Klassisk)</translation>
    </message>
    <message>
        <source>E&amp;xpert (wins %1 % against Classic)</source>
        <translation>&amp;Ekspert (vinder %1&#xa0;% mod Klassisk)</translation>
    </message>
    <message>
        <source>&amp;Computer Strength</source>
        <translation>&amp;Computerstyrke</translation>
    </message>
</context>
<context>
    <name>TForm1</name>
    <message>
        <source>Are you shure you want to reset the statistics ?</source>
        <translation>Er du sikker på, at du vil nulstille statistikken?</translation>
    </message>
    <message>
        <source>&amp;Game</source>
        <translation>&amp;Spil</translation>
    </message>
    <message>
        <source>&amp;New</source>
        <translation>&amp;Nyt</translation>
    </message>
    <message>
        <source>&amp;End</source>
        <translation>&amp;Afslut</translation>
    </message>
    <message>
        <source>&amp;Options</source>
        <translation>&amp;Indstillinger</translation>
    </message>
    <message>
        <source>&amp;Show Computer</source>
        <translation>&amp;Vis computerens spil</translation>
    </message>
    <message>
        <source>Statistics</source>
        <translation>Statistik</translation>
    </message>
    <message>
        <source>Reset Statistics</source>
        <translation>Nulstil statistik</translation>
    </message>
    <message>
        <source>House &amp;Rules...</source>
        <translation>&amp;Husregler...</translation>
    </message>
    <message>
        <source>&amp;Dice Record...</source>
        <translation>&amp;Terningregnskab...</translation>
    </message>
    <message>
        <source>&amp;Hint</source>
        <translation>T&amp;ip</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Hjælp</translation>
    </message>
    <message>
        <source>&amp;Contents</source>
        <translation>&amp;Indhold</translation>
    </message>
    <message>
        <source>&amp;About</source>
        <translation>&amp;Om Rollamo</translation>
    </message>
    <message>
        <source>Throw Dice</source>
        <translation>Kast terninger</translation>
    </message>
    <message>
        <source>Next Player</source>
        <translation>Næste spiller</translation>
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
        <translation>det laveste pointtal</translation>
    </message>
    <message>
        <source>the highest score</source>
        <translation>det højeste pointtal</translation>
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
        <translation>&amp;Mål, det pointtal, der afslutter spillet:</translation>
    </message>
    <message>
        <source>&amp;Bank minimum, the points a turn must reach:</source>
        <translation>&amp;Sikringsminimum, de point, en tur skal nå:</translation>
    </message>
    <message>
        <source>&amp;Entry minimum, while a score is 0:</source>
        <translation>Sta&amp;rtminimum, mens et pointtal er 0:</translation>
    </message>
    <message>
        <source>&amp;Penalty after this many failed turns:</source>
        <translation>Straf &amp;efter dette antal mislykkede ture:</translation>
    </message>
    <message>
        <source>Penalty p&amp;oints:</source>
        <translation>Straf&amp;point:</translation>
    </message>
    <message>
        <source>&amp;Winner at the goal:</source>
        <translation>&amp;Vinder ved målet:</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuller</translation>
    </message>
    <message>
        <source>&amp;Restore Defaults</source>
        <translation>&amp;Gendan standard</translation>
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
        <translation>Licens: GNU GPL version 3 eller senere</translation>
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
        <translation>Computer</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Ingen</translation>
    </message>
    <message>
        <source>New Game Setup</source>
        <translation>Opsætning af nyt spil</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuller</translation>
    </message>
    <message>
        <source>Seat %1 name</source>
        <translation>Plads %1, navn</translation>
    </message>
    <message>
        <source>Seat %1 kind</source>
        <translation>Plads %1, type</translation>
    </message>
    <message>
        <source>Seat %1: %2</source>
        <translation>Plads %1: %2</translation>
    </message>
</context>
<context>
    <name>TStatistikDialog</name>
    <message>
        <source>Single Player Statistics</source>
        <translation>Statistik for én spiller</translation>
    </message>
    <message>
        <source>Single Player Statistics - house rules</source>
        <translation>Statistik for én spiller - husregler</translation>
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
        <translation>Strategitabellen blev læst fra den installerede kopi.</translation>
    </message>
    <message>
        <source>The strategy table was read from the cache.</source>
        <translation>Strategitabellen blev læst fra cachen.</translation>
    </message>
    <message>
        <source>The strategy table was not computed: cancelled.</source>
        <translation>Strategitabellen blev ikke beregnet: annulleret.</translation>
    </message>
    <message>
        <source>The strategy table is ready.</source>
        <translation>Strategitabellen er klar.</translation>
    </message>
    <message>
        <source>The strategy table is ready, but it could not be kept for next time: %1</source>
        <translation>Strategitabellen er klar, men den kunne ikke gemmes til næste gang: %1</translation>
    </message>
</context>
</TS>
