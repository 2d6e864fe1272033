<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="sv">
<context>
    <name>BoardAccessible</name>
    <message>
        <source>Put aside</source>
        <translation>Lägg undan</translation>
    </message>
    <message>
        <source>board</source>
        <translation>spelplan</translation>
    </message>
</context>
<context>
    <name>BoardWords</name>
    <message>
        <source>die %1, not thrown</source>
        <translation>tärning %1, inte kastad</translation>
    </message>
    <message>
        <source>die %1 showing %2, put aside</source>
        <translation>tärning %1 visar %2, undanlagd</translation>
    </message>
    <message>
        <source>die %1 showing %2, kept aside</source>
        <translation>tärning %1 visar %2, redan undanlagd</translation>
    </message>
    <message>
        <source>die %1 showing %2, on the table, marked</source>
        <translation>tärning %1 visar %2, på bordet, markerad</translation>
    </message>
    <message>
        <source>die %1 showing %2, on the table</source>
        <translation>tärning %1 visar %2, på bordet</translation>
    </message>
    <message>
        <source>die %1 showing %2</source>
        <translation>tärning %1 visar %2</translation>
    </message>
    <message>
        <source>slot %1, empty</source>
        <translation>fack %1, tomt</translation>
    </message>
    <message>
        <source>slot %1, die %2 showing %3</source>
        <translation>fack %1, tärning %2 visar %3</translation>
    </message>
    <message>
        <source>turn points %1, enough to bank</source>
        <translation>turpoäng %1, tillräckligt för att säkra</translation>
    </message>
    <message>
        <source>turn points %1, not enough</source>
        <translation>turpoäng %1, inte tillräckligt</translation>
    </message>
    <message>
        <source>seat %1, empty</source>
        <translation>plats %1, tom</translation>
    </message>
    <message>
        <source>%1, score %2, on turn</source>
        <translation>%1, poängsumma %2, har turen</translation>
    </message>
    <message>
        <source>%1, score %2</source>
        <translation>%1, poängsumma %2</translation>
    </message>
    <message>
        <source>%1, score %2, failed turns left %3, on turn</source>
        <translation>%1, poängsumma %2, misslyckade turer kvar till straff: %3, har turen</translation>
    </message>
    <message>
        <source>%1, score %2, failed turns left %3</source>
        <translation>%1, poängsumma %2, misslyckade turer kvar till straff: %3</translation>
    </message>
</context>
<context>
    <name>CoachCommands</name>
    <message>
        <source>C&amp;oach</source>
        <translation>T&amp;ränare</translation>
    </message>
</context>
<context>
    <name>CoachWords</name>
    <message>
        <source>put aside %1 and throw again</source>
        <translation>lägga undan %1 och kasta igen</translation>
    </message>
    <message>
        <source>put aside %1 and end the turn</source>
        <translation>lägga undan %1 och avsluta turen</translation>
    </message>
    <message>
        <source>Coach: best move.</source>
        <translation>Tränare: bästa draget.</translation>
    </message>
    <message>
        <source>Coach: that cost %1 % of your chance to win; best was to %2.</source>
        <translation>Tränare: det kostade %1&#xa0;% av din vinstchans; bäst var att %2.</translation>
    </message>
    <message>
        <source>Coach: that cost %1 points of this turn on average; best was to %2.</source>
        <translation>Tränare: det kostade i genomsnitt %1 poäng av den här turen; bäst var att %2.</translation>
    </message>
    <message>
        <source>Coach: %1 made %2 decisions, %3 of them best.</source>
        <translation>Tränare: %1 fattade %2 beslut, %3 av dem bästa möjliga.</translation>
    </message>
    <message>
        <source>In all they cost %1 % of the chance to win.</source>
        <translation>Sammanlagt kostade de %1&#xa0;% av vinstchansen.</translation>
    </message>
    <message>
        <source>In all they cost %1 points of turns on average.</source>
        <translation>Sammanlagt kostade de i genomsnitt %1 poäng av turerna.</translation>
    </message>
    <message>
        <source>round %1 (%2)</source>
        <translation>omgång %1 (%2)</translation>
    </message>
    <message>
        <source>Costliest: %1.</source>
        <translation>Dyrast: %1.</translation>
    </message>
</context>
<context>
    <name>DiceRecordDialog</name>
    <message>
        <source>Dice Record</source>
        <translation>Tärningsutfall</translation>
    </message>
    <message>
        <source>Face %1</source>
        <translation>Sida %1</translation>
    </message>
    <message>
        <source>Dice thrown</source>
        <translation>Kastade tärningar</translation>
    </message>
    <message>
        <source>Chi-square</source>
        <translation>Chi-två</translation>
    </message>
    <message>
        <source>This game</source>
        <translation>Det här spelet</translation>
    </message>
    <message>
        <source>Since the last reset</source>
        <translation>Sedan senaste nollställningen</translation>
    </message>
    <message>
        <source>Fair dice show each face in a sixth of all throws, %1 %.</source>
        <translation>Rättvisa tärningar visar varje sida i en sjättedel av alla kast, %1&#xa0;%.</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Stäng</translation>
    </message>
    <message>
        <source>%1 (%2 %)</source>
        <translation>%1 (%2&#xa0;%)</translation>
    </message>
    <message>
        <source>No dice thrown yet.</source>
        <translation>Inga tärningar kastade än.</translation>
    </message>
    <message>
        <source>Fair dice are this uneven in fewer than 1 % of such counts.</source>
        <translation>Rättvisa tärningar är så här ojämna i färre än 1&#xa0;% av sådana fall.</translation>
    </message>
    <message>
        <source>As even as fair dice are in %1 % of such counts.</source>
        <translation>Lika jämnt som rättvisa tärningar i %1&#xa0;% av sådana fall.</translation>
    </message>
</context>
<context>
    <name>EngineWords</name>
    <message>
        <source>You must put aside at least one dice !</source>
        <translation>Du måste lägga undan minst en tärning!</translation>
    </message>
    <message>
        <source>You must put aside at least one counting dice !</source>
        <translation>Du måste lägga undan minst en tärning som ger poäng!</translation>
    </message>
    <message>
        <source>You cannot put aside dice that do not count !</source>
        <translation>Du kan inte lägga undan tärningar som inte ger poäng!</translation>
    </message>
    <message>
        <source>You must throw at least once !</source>
        <translation>Du måste kasta minst en gång!</translation>
    </message>
    <message>
        <source>If you put aside all dice, you must throw again !</source>
        <translation>Om du lägger undan alla tärningar måste du kasta igen!</translation>
    </message>
    <message numerus="yes">
        <source>...and the winner after %n turns is: %1 !</source>
        <translation>
            <numerusform>…och vinnaren efter %n tur är: %1!</numerusform>
            <numerusform>…och vinnaren efter %n turer är: %1!</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>HelpWindow</name>
    <message>
        <source>Rollamo Help</source>
        <translation>Hjälp för Rollamo</translation>
    </message>
</context>
<context>
    <name>HintBox</name>
    <message>
        <source>Choose Options, Hint for advice on the board as it is now.</source>
        <translation>Välj Alternativ, Tips för råd om spelplanen som den ser ut nu.</translation>
    </message>
    <message>
        <source>Computing the strategy table...</source>
        <translation>Strategitabellen beräknas …</translation>
    </message>
    <message>
        <source>Strategy table: %1 % computed.</source>
        <translation>Strategitabell: %1&#xa0;% beräknad.</translation>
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
        <translation>Beräkna &amp;tabell</translation>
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
        <translation>Din vinstchans</translation>
    </message>
    <message>
        <source>Expected points of this turn under the points policy</source>
        <translation>Förväntad poäng för den här turen enligt poängstrategin</translation>
    </message>
    <message>
        <source>%1: %2.</source>
        <translation>%1: %2.</translation>
    </message>
    <message numerus="yes">
        <source>Put aside the ringed dice: %1.</source>
        <translation>
            <numerusform>Lägg undan den inringade tärningen: %1.</numerusform>
            <numerusform>Lägg undan de inringade tärningarna: %1.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Put aside %1.</source>
        <translation>
            <numerusform>Lägg undan %1.</numerusform>
            <numerusform>Lägg undan %1.</numerusform>
        </translation>
    </message>
    <message>
        <source>Nothing here scores.</source>
        <translation>Inget här ger poäng.</translation>
    </message>
    <message>
        <source>Take back: %1.</source>
        <translation>Ta tillbaka: %1.</translation>
    </message>
    <message>
        <source>End the turn with Next Player.</source>
        <translation>Avsluta turen med ”Nästa spelare”.</translation>
    </message>
    <message>
        <source>Then end the turn with Next Player.</source>
        <translation>Avsluta sedan turen med ”Nästa spelare”.</translation>
    </message>
    <message>
        <source>Then throw all five dice again.</source>
        <translation>Kasta sedan alla fem tärningarna igen.</translation>
    </message>
    <message>
        <source>Then throw again.</source>
        <translation>Kasta sedan igen.</translation>
    </message>
    <message>
        <source>This is the points policy&apos;s advice: the strategy table does not cover these scores.</source>
        <translation>Det här är poängstrategins råd: strategitabellen täcker inte de här poängsummorna.</translation>
    </message>
    <message>
        <source>This is the points policy&apos;s advice until the strategy table is ready.</source>
        <translation>Det här är poängstrategins råd tills strategitabellen är klar.</translation>
    </message>
    <message>
        <source>This is the points policy&apos;s advice: there is no strategy table.</source>
        <translation>Det här är poängstrategins råd: det finns ingen strategitabell.</translation>
    </message>
    <message>
        <source>%1 as the dice lie now, %2 after this move</source>
        <translation>%1 som tärningarna ligger nu, %2 efter det här draget</translation>
    </message>
    <message>
        <source>Throw the dice.</source>
        <translation>Kasta tärningarna.</translation>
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
        <translation>Fortsätta det avbrutna spelet?</translation>
    </message>
    <message>
        <source>The interrupted game could not be read and was set aside.</source>
        <translation>Det avbrutna spelet kunde inte läsas och har lagts åt sidan.</translation>
    </message>
    <message>
        <source>Save and &amp;Quit</source>
        <translation>&amp;Spara och avsluta</translation>
    </message>
</context>
<context>
    <name>NewGameCommand</name>
    <message>
        <source>Do you want to cancel the current game ?</source>
        <translation>Vill du avbryta det pågående spelet?</translation>
    </message>
</context>
<context>
    <name>NewsWords</name>
    <message>
        <source>No game running.</source>
        <translation>Inget spel pågår.</translation>
    </message>
    <message>
        <source>Thrown: %1.</source>
        <translation>Kastat: %1.</translation>
    </message>
    <message>
        <source>Thrown: %1. Nothing scores.</source>
        <translation>Kastat: %1. Inget ger poäng.</translation>
    </message>
    <message>
        <source>Put aside: %1.</source>
        <translation>Undanlagt: %1.</translation>
    </message>
    <message>
        <source>Turn points %1, enough to bank.</source>
        <translation>Turpoäng %1, tillräckligt för att säkra.</translation>
    </message>
    <message>
        <source>Turn points %1, not enough.</source>
        <translation>Turpoäng %1, inte tillräckligt.</translation>
    </message>
    <message>
        <source>%1 scores %2, total %3.</source>
        <translation>%1 får %2 poäng, poängsumma %3.</translation>
    </message>
    <message>
        <source>%1 loses %2 points.</source>
        <translation>%1 förlorar %2 poäng.</translation>
    </message>
    <message>
        <source>%1&apos;s turn fails.</source>
        <translation>Turen misslyckas för %1.</translation>
    </message>
    <message>
        <source>%1&apos;s turn fails; failed turns left %2.</source>
        <translation>Turen misslyckas för %1; misslyckade turer kvar till straff: %2.</translation>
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
        <translation>Inget spel pågår. Välj Spel, Nytt för att starta ett.</translation>
    </message>
</context>
<context>
    <name>StatisticsLine</name>
    <message>
        <source>Games won: %1</source>
        <translation>Vunna spel: %1</translation>
    </message>
    <message>
        <source>Games lost: %1</source>
        <translation>Förlorade spel: %1</translation>
    </message>
    <message>
        <source>Most points to win: %1</source>
        <translation>Högsta poängsumma vid vinst: %1</translation>
    </message>
    <message>
        <source>Least points to win: %1</source>
        <translation>Lägsta poängsumma vid vinst: %1</translation>
    </message>
    <message>
        <source>Least points: %1</source>
        <translation>Lägsta poängsumma vid förlust: %1</translation>
    </message>
    <message>
        <source>Most points lost with: %1</source>
        <translation>Högsta poängsumma vid förlust: %1</translation>
    </message>
    <message>
        <source>Least turns to win: %1</source>
        <translation>Färst turer till vinst: %1</translation>
    </message>
    <message>
        <source>Most turns to win: %1</source>
        <translation>Flest turer till vinst: %1</translation>
    </message>
</context>
<context>
    <name>StrategyCommands</name>
    <message>
        <source>&amp;Easy (wins %1 % against Classic)</source>
        <translation>&amp;Lätt (vinner %1&#xa0;% mot Klassisk)</translation>
    </message>
    <message>
        <source>&amp;Classic (wins %1 % against Classic)</source>
        <translation>&amp;Klassisk (vinner %1&#xa0;% mot Klassisk)</translation>
    </message>
    <message>
        <source>&amp;Strong (wins %1 % against Classic)</source>
        <translation>&amp;Stark (vinner %1&#xa0;% mot Klassisk)</translation>
    </message>
    <message>
        <source>E&amp;xpert (wins %1 % against Classic)</source>
        <translation>&amp;Expert (vinner %1&#xa0;% mot Klassisk)</translation>
    </message>
    <message>
        <source>&amp;Computer Strength</source>
        <translation>&amp;Datorstyrka</translation>
    </message>
</context>
<context>
    <name>TForm1</name>
    <message>
        <source>Are you shure you want to reset the statistics ?</source>
        <translation>Är du säker på att du vill nollställa statistiken?</translation>
    </message>
    <message>
        <source>&amp;Game</source>
        <translation>&amp;Spel</translation>
    </message>
    <message>
        <source>&amp;New</source>
        <translation>&amp;Nytt</translation>
    </message>
    <message>
        <source>&amp;End</source>
        <translation>&amp;Avsluta</translation>
    </message>
    <message>
        <source>&amp;Options</source>
        <translation>&amp;Alternativ</translation>
    </message>
    <message>
        <source>&amp;Show Computer</source>
        <translation>&amp;Visa datorns drag</translation>
    </message>
    <message>
        <source>Statistics</source>
        <translation>Statistik</translation>
    </message>
    <message>
        <source>Reset Statistics</source>
        <translation>Nollställ statistik</translation>
    </message>
    <message>
        <source>House &amp;Rules...</source>
        <translation>&amp;Husregler...</translation>
    </message>
    <message>
        <source>&amp;Dice Record...</source>
        <translation>&amp;Tärningsutfall...</translation>
    </message>
    <message>
        <source>&amp;Hint</source>
        <translation>T&amp;ips</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Hjälp</translation>
    </message>
    <message>
        <source>&amp;Contents</source>
        <translation>&amp;Innehåll</translation>
    </message>
    <message>
        <source>&amp;About</source>
        <translation>&amp;Om Rollamo</translation>
    </message>
    <message>
        <source>Throw Dice</source>
        <translation>Kasta tärningarna</translation>
    </message>
    <message>
        <source>Next Player</source>
        <translation>Nästa spelare</translation>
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
        <translation>den lägsta poängsumman</translation>
    </message>
    <message>
        <source>the highest score</source>
        <translation>den högsta poängsumman</translation>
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
        <translation>&amp;Mål, poängsumman som avslutar spelet:</translation>
    </message>
    <message>
        <source>&amp;Bank minimum, the points a turn must reach:</source>
        <translation>&amp;Säkringsgräns, poängen en tur måste nå:</translation>
    </message>
    <message>
        <source>&amp;Entry minimum, while a score is 0:</source>
        <translation>&amp;Inträdesgräns, så länge poängsumman är 0:</translation>
    </message>
    <message>
        <source>&amp;Penalty after this many failed turns:</source>
        <translation>Straff &amp;efter så här många misslyckade turer:</translation>
    </message>
    <message>
        <source>Penalty p&amp;oints:</source>
        <translation>Straff&amp;poäng:</translation>
    </message>
    <message>
        <source>&amp;Winner at the goal:</source>
        <translation>&amp;Vinnare vid målet:</translation>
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
        <translation>Åte&amp;rställ standardvärden</translation>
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
        <translation>Licens: GNU GPL version 3 eller senare</translation>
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
        <translation>Namn</translation>
    </message>
    <message>
        <source>Human</source>
        <translation>Människa</translation>
    </message>
    <message>
        <source>CPU</source>
        <translation>Dator</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Ingen</translation>
    </message>
    <message>
        <source>New Game Setup</source>
        <translation>Inställningar för nytt spel</translation>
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
        <translation>Plats %1, namn</translation>
    </message>
    <message>
        <source>Seat %1 kind</source>
        <translation>Plats %1, typ</translation>
    </message>
    <message>
        <source>Seat %1: %2</source>
        <translation>Plats %1: %2</translation>
    </message>
</context>
<context>
    <name>TStatistikDialog</name>
    <message>
        <source>Single Player Statistics</source>
        <translation>Statistik för en spelare</translation>
    </message>
    <message>
        <source>Single Player Statistics - house rules</source>
        <translation>Statistik för en spelare – husregler</translation>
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
        <translation>Strategitabellen lästes från den installerade kopian.</translation>
    </message>
    <message>
        <source>The strategy table was read from the cache.</source>
        <translation>Strategitabellen lästes från cachen.</translation>
    </message>
    <message>
        <source>The strategy table was not computed: cancelled.</source>
        <translation>Strategitabellen beräknades inte: avbrutet.</translation>
    </message>
    <message>
        <source>The strategy table is ready.</source>
        <translation>Strategitabellen är klar.</translation>
    </message>
    <message>
        <source>The strategy table is ready, but it could not be kept for next time: %1</source>
        <translation>Strategitabellen är klar, men den kunde inte sparas till nästa gång: %1</translation>
    </message>
</context>
</TS>
