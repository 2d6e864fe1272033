<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="nl">
<context>
    <name>BoardAccessible</name>
    <message>
        <source>Put aside</source>
        <translation>Opzijleggen</translation>
    </message>
    <message>
        <source>board</source>
        <translation>speelveld</translation>
    </message>
</context>
<context>
    <name>BoardWords</name>
    <message>
        <source>slot %1, empty</source>
        <translation>vakje %1, leeg</translation>
    </message>
    <message>
        <source>turn points %1, enough to bank</source>
        <translation>punten van de beurt %1, genoeg om te houden</translation>
    </message>
    <message>
        <source>turn points %1, not enough</source>
        <translation>punten van de beurt %1, niet genoeg</translation>
    </message>
    <message>
        <source>seat %1, empty</source>
        <translation>plaats %1, leeg</translation>
    </message>
    <message>
        <source>%1, score %2, failed turns left %3, on turn</source>
        <translation>%1, score %2, mislukte beurten tot de straf: %3, aan de beurt</translation>
    </message>
    <message>
        <source>%1, score %2, failed turns left %3</source>
        <translation>%1, score %2, mislukte beurten tot de straf: %3</translation>
    </message>
    <message>
        <source>die %1, not thrown</source>
        <translation>dobbelsteen %1, niet gegooid</translation>
    </message>
    <message>
        <source>die %1 showing %2, put aside</source>
        <translation>dobbelsteen %1 met %2, opzijgelegd</translation>
    </message>
    <message>
        <source>die %1 showing %2, kept aside</source>
        <translation>dobbelsteen %1 met %2, eerder opzijgelegd</translation>
    </message>
    <message>
        <source>die %1 showing %2, on the table, marked</source>
        <translation>dobbelsteen %1 met %2, op tafel, gemarkeerd</translation>
    </message>
    <message>
        <source>die %1 showing %2, on the table</source>
        <translation>dobbelsteen %1 met %2, op tafel</translation>
    </message>
    <message>
        <source>die %1 showing %2</source>
        <translation>dobbelsteen %1 met %2</translation>
    </message>
    <message>
        <source>slot %1, die %2 showing %3</source>
        <translation>vakje %1, dobbelsteen %2 met %3</translation>
    </message>
    <message>
        <source>%1, score %2, on turn</source>
        <translation>%1, score %2, aan de beurt</translation>
    </message>
    <message>
        <source>%1, score %2</source>
        <translation>%1, score %2</translation>
    </message>
</context>
<context>
    <name>CoachCommands</name>
    <message>
        <source>C&amp;oach</source>
        <translation>C&amp;oach</translation>
    </message>
</context>
<context>
    <name>CoachWords</name>
    <message>
        <source>put aside %1 and throw again</source>
        <translation>%1 opzij leggen en opnieuw gooien</translation>
    </message>
    <message>
        <source>put aside %1 and end the turn</source>
        <translation>%1 opzij leggen en de beurt beëindigen</translation>
    </message>
    <message>
        <source>Coach: best move.</source>
        <translation>Coach: de beste keuze.</translation>
    </message>
    <message>
        <source>Coach: that cost %1 % of your chance to win; best was to %2.</source>
        <translation>Coach: dat kostte %1% van je winkans; het beste was %2.</translation>
    </message>
    <message>
        <source>Coach: that cost %1 points of this turn on average; best was to %2.</source>
        <translation>Coach: dat kostte gemiddeld %1 punten van deze beurt; het beste was %2.</translation>
    </message>
    <message>
        <source>Coach: %1 made %2 decisions, %3 of them best.</source>
        <translation>Coach: %1 nam %2 beslissingen, waarvan %3 de beste.</translation>
    </message>
    <message>
        <source>In all they cost %1 % of the chance to win.</source>
        <translation>Samen kostten ze %1% van de winkans.</translation>
    </message>
    <message>
        <source>In all they cost %1 points of turns on average.</source>
        <translation>Samen kostten ze gemiddeld %1 punten van de beurten.</translation>
    </message>
    <message>
        <source>round %1 (%2)</source>
        <translation>ronde %1 (%2)</translation>
    </message>
    <message>
        <source>Costliest: %1.</source>
        <translation>Het duurst: %1.</translation>
    </message>
</context>
<context>
    <name>DiceRecordDialog</name>
    <message>
        <source>Dice Record</source>
        <translation>Dobbelsteenoverzicht</translation>
    </message>
    <message>
        <source>Face %1</source>
        <translation>Ogen %1</translation>
    </message>
    <message>
        <source>Dice thrown</source>
        <translation>Gegooide stenen</translation>
    </message>
    <message>
        <source>Chi-square</source>
        <translation>Chi-kwadraat</translation>
    </message>
    <message>
        <source>This game</source>
        <translation>Dit spel</translation>
    </message>
    <message>
        <source>Since the last reset</source>
        <translation>Sinds het wissen</translation>
    </message>
    <message>
        <source>Fair dice show each face in a sixth of all throws, %1 %.</source>
        <translation>Eerlijke stenen tonen elk aantal ogen in een zesde van de worpen, %1%.</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Sluiten</translation>
    </message>
    <message>
        <source>%1 (%2 %)</source>
        <translation>%1 (%2%)</translation>
    </message>
    <message>
        <source>No dice thrown yet.</source>
        <translation>Nog geen stenen gegooid.</translation>
    </message>
    <message>
        <source>Fair dice are this uneven in fewer than 1 % of such counts.</source>
        <translation>Eerlijke stenen zijn zo ongelijk in minder dan 1% van zulke tellingen.</translation>
    </message>
    <message>
        <source>As even as fair dice are in %1 % of such counts.</source>
        <translation>Zo gelijkmatig als eerlijke stenen zijn in %1% van zulke tellingen.</translation>
    </message>
</context>
<context>
    <name>EngineWords</name>
    <message>
        <source>You must put aside at least one dice !</source>
        <translation>Je moet minstens één dobbelsteen opzijleggen!</translation>
    </message>
    <message>
        <source>You must put aside at least one counting dice !</source>
        <translation>Je moet minstens één dobbelsteen opzijleggen die telt!</translation>
    </message>
    <message>
        <source>You cannot put aside dice that do not count !</source>
        <translation>Je kunt geen dobbelstenen opzijleggen die niet tellen!</translation>
    </message>
    <message>
        <source>You must throw at least once !</source>
        <translation>Je moet minstens één keer gooien!</translation>
    </message>
    <message>
        <source>If you put aside all dice, you must throw again !</source>
        <translation>Als je alle dobbelstenen opzijlegt, moet je opnieuw gooien!</translation>
    </message>
    <message numerus="yes">
        <source>...and the winner after %n turns is: %1 !</source>
        <translation>
            <numerusform>…en de winnaar na %n beurt is: %1!</numerusform>
            <numerusform>…en de winnaar na %n beurten is: %1!</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>HelpWindow</name>
    <message>
        <source>Rollamo Help</source>
        <translation>Rollamo-help</translation>
    </message>
</context>
<context>
    <name>HintBox</name>
    <message>
        <source>Choose Options, Hint for advice on the board as it is now.</source>
        <translation>Kies Opties, Tip voor advies over het speelveld zoals het nu is.</translation>
    </message>
    <message>
        <source>Computing the strategy table...</source>
        <translation>De strategietabel wordt berekend…</translation>
    </message>
    <message>
        <source>Hint</source>
        <translation>Tip</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Annuleren</translation>
    </message>
    <message>
        <source>Compute &amp;Table</source>
        <translation>&amp;Tabel berekenen</translation>
    </message>
    <message>
        <source>Strategy table: %1 % computed.</source>
        <translation>Strategietabel: %1% berekend.</translation>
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
        <translation>Je winkans</translation>
    </message>
    <message>
        <source>Expected points of this turn under the points policy</source>
        <translation>Verwachte punten van deze beurt volgens de puntenstrategie</translation>
    </message>
    <message>
        <source>%1: %2.</source>
        <translation>%1: %2.</translation>
    </message>
    <message>
        <source>Nothing here scores.</source>
        <translation>Hier telt niets.</translation>
    </message>
    <message>
        <source>Take back: %1.</source>
        <translation>Neem terug: %1.</translation>
    </message>
    <message>
        <source>Then end the turn with Next Player.</source>
        <translation>Beëindig daarna de beurt met Volgende speler.</translation>
    </message>
    <message>
        <source>Then throw all five dice again.</source>
        <translation>Gooi daarna alle vijf dobbelstenen opnieuw.</translation>
    </message>
    <message>
        <source>Then throw again.</source>
        <translation>Gooi daarna opnieuw.</translation>
    </message>
    <message>
        <source>This is the points policy&apos;s advice: the strategy table does not cover these scores.</source>
        <translation>Dit is het advies van de puntenstrategie: de strategietabel dekt deze scores niet.</translation>
    </message>
    <message>
        <source>This is the points policy&apos;s advice until the strategy table is ready.</source>
        <translation>Dit is het advies van de puntenstrategie tot de strategietabel klaar is.</translation>
    </message>
    <message>
        <source>This is the points policy&apos;s advice: there is no strategy table.</source>
        <translation>Dit is het advies van de puntenstrategie: er is geen strategietabel.</translation>
    </message>
    <message>
        <source>Throw the dice.</source>
        <translation>Gooi de dobbelstenen.</translation>
    </message>
    <message numerus="yes">
        <source>Put aside %1.</source>
        <translation>
            <numerusform>Leg opzij: %1.</numerusform>
            <numerusform>Leg opzij: %1.</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 as the dice lie now, %2 after this move</source>
        <translation>%1 zoals de stenen nu liggen, %2 na deze zet</translation>
    </message>
    <message numerus="yes">
        <source>Put aside the ringed dice: %1.</source>
        <translation>
            <numerusform>Leg de omcirkelde dobbelsteen opzij: %1.</numerusform>
            <numerusform>Leg de omcirkelde dobbelstenen opzij: %1.</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 %</source>
        <translation>%1%</translation>
    </message>
    <message>
        <source>End the turn with Next Player.</source>
        <translation>Beëindig de beurt met Volgende speler.</translation>
    </message>
</context>
<context>
    <name>HouseRulesTitle</name>
    <message>
        <source>Rollamo - house rules</source>
        <translation>Rollamo - huisregels</translation>
    </message>
</context>
<context>
    <name>KeptGameSession</name>
    <message>
        <source>Resume the interrupted game?</source>
        <translation>Het onderbroken spel hervatten?</translation>
    </message>
    <message>
        <source>The interrupted game could not be read and was set aside.</source>
        <translation>Het onderbroken spel kon niet worden gelezen en is apart gezet.</translation>
    </message>
    <message>
        <source>Save and &amp;Quit</source>
        <translation>Op&amp;slaan en afsluiten</translation>
    </message>
</context>
<context>
    <name>NewGameCommand</name>
    <message>
        <source>Do you want to cancel the current game ?</source>
        <translation>Wil je het lopende spel afbreken?</translation>
    </message>
</context>
<context>
    <name>NewsWords</name>
    <message>
        <source>No game running.</source>
        <translation>Er loopt geen spel.</translation>
    </message>
    <message>
        <source>Thrown: %1.</source>
        <translation>Gegooid: %1.</translation>
    </message>
    <message>
        <source>Thrown: %1. Nothing scores.</source>
        <translation>Gegooid: %1. Niets telt.</translation>
    </message>
    <message>
        <source>Put aside: %1.</source>
        <translation>Opzijgelegd: %1.</translation>
    </message>
    <message>
        <source>Turn points %1, enough to bank.</source>
        <translation>Punten van de beurt %1, genoeg om te houden.</translation>
    </message>
    <message>
        <source>Turn points %1, not enough.</source>
        <translation>Punten van de beurt %1, niet genoeg.</translation>
    </message>
    <message>
        <source>%1 scores %2, total %3.</source>
        <translation>%1 scoort %2, score %3.</translation>
    </message>
    <message>
        <source>%1 loses %2 points.</source>
        <translation>%1 verliest %2 punten.</translation>
    </message>
    <message>
        <source>%1&apos;s turn fails; failed turns left %2.</source>
        <translation>Beurt van %1 mislukt; mislukte beurten tot de straf: %2.</translation>
    </message>
    <message>
        <source>%1&apos;s turn.</source>
        <translation>%1 is aan de beurt.</translation>
    </message>
    <message>
        <source>%1&apos;s turn fails.</source>
        <translation>Beurt van %1 mislukt.</translation>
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
        <translation>&amp;Nee</translation>
    </message>
</context>
<context>
    <name>StartTips</name>
    <message>
        <source>No game is running. Choose Game, New to start one.</source>
        <translation>Er loopt geen spel. Kies Spel, Nieuw om er een te beginnen.</translation>
    </message>
</context>
<context>
    <name>StatisticsLine</name>
    <message>
        <source>Games won: %1</source>
        <translation>Gewonnen spellen: %1</translation>
    </message>
    <message>
        <source>Games lost: %1</source>
        <translation>Verloren spellen: %1</translation>
    </message>
    <message>
        <source>Most points to win: %1</source>
        <translation>Meeste punten bij winst: %1</translation>
    </message>
    <message>
        <source>Least points to win: %1</source>
        <translation>Minste punten bij winst: %1</translation>
    </message>
    <message>
        <source>Least points: %1</source>
        <translation>Minste punten bij verlies: %1</translation>
    </message>
    <message>
        <source>Most points lost with: %1</source>
        <translation>Meeste punten bij verlies: %1</translation>
    </message>
    <message>
        <source>Least turns to win: %1</source>
        <translation>Minste beurten tot winst: %1</translation>
    </message>
    <message>
        <source>Most turns to win: %1</source>
        <translation>Meeste beurten tot winst: %1</translation>
    </message>
</context>
<context>
    <name>StrategyCommands</name>
    <message>
        <source>&amp;Easy (wins %1 % against Classic)</source>
        <translation>&amp;Makkelijk (wint %1% tegen Klassiek)</translation>
    </message>
    <message>
        <source>&amp;Classic (wins %1 % against Classic)</source>
        <translation>&amp;Klassiek (wint %1% tegen Klassiek)</translation>
    </message>
    <message>
        <source>&amp;Strong (wins %1 % against Classic)</source>
        <translation>&amp;Sterk (wint %1% tegen Klassiek)</translation>
    </message>
    <message>
        <source>E&amp;xpert (wins %1 % against Classic)</source>
        <translation>&amp;Expert (wint %1% tegen Klassiek)</translation>
    </message>
    <message>
        <source>&amp;Computer Strength</source>
        <translation>Computer&amp;sterkte</translation>
    </message>
</context>
<context>
    <name>TForm1</name>
    <message>
        <source>Are you shure you want to reset the statistics ?</source>
        <translation>Weet je zeker dat je de statistieken wilt wissen?</translation>
    </message>
    <message>
        <source>&amp;Game</source>
        <translation>&amp;Spel</translation>
    </message>
    <message>
        <source>&amp;New</source>
        <translation>&amp;Nieuw</translation>
    </message>
    <message>
        <source>&amp;End</source>
        <translation>&amp;Afsluiten</translation>
    </message>
    <message>
        <source>&amp;Options</source>
        <translation>&amp;Opties</translation>
    </message>
    <message>
        <source>&amp;Show Computer</source>
        <translation>&amp;Computer tonen</translation>
    </message>
    <message>
        <source>Statistics</source>
        <translation>Statistieken</translation>
    </message>
    <message>
        <source>Reset Statistics</source>
        <translation>Statistieken wissen</translation>
    </message>
    <message>
        <source>&amp;Hint</source>
        <translation>&amp;Tip</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Help</translation>
    </message>
    <message>
        <source>&amp;Contents</source>
        <translation>&amp;Inhoud</translation>
    </message>
    <message>
        <source>&amp;About</source>
        <translation>&amp;Over</translation>
    </message>
    <message>
        <source>Throw Dice</source>
        <translation>Gooi dobbelstenen</translation>
    </message>
    <message>
        <source>Next Player</source>
        <translation>Volgende speler</translation>
    </message>
    <message>
        <source>House &amp;Rules...</source>
        <translation>&amp;Huisregels...</translation>
    </message>
    <message>
        <source>t</source>
        <comment>the access key of Options &gt; Statistics, a letter no other item of the menu underlines</comment>
        <translation>s</translation>
    </message>
    <message>
        <source>&amp;Dice Record...</source>
        <translation>&amp;Dobbelsteenoverzicht...</translation>
    </message>
</context>
<context>
    <name>THouseRulesDialog</name>
    <message>
        <source>the lowest score</source>
        <translation>de laagste score</translation>
    </message>
    <message>
        <source>the highest score</source>
        <translation>de hoogste score</translation>
    </message>
    <message>
        <source>House Rules</source>
        <translation>Huisregels</translation>
    </message>
    <message>
        <source>none</source>
        <translation>geen</translation>
    </message>
    <message>
        <source>&amp;Goal, the score that ends the game:</source>
        <translation>&amp;Doel, de score die het spel beëindigt:</translation>
    </message>
    <message>
        <source>&amp;Bank minimum, the points a turn must reach:</source>
        <translation>&amp;Minimum om te houden, de punten die een beurt moet halen:</translation>
    </message>
    <message>
        <source>&amp;Entry minimum, while a score is 0:</source>
        <translation>&amp;Instapminimum, zolang de score 0 is:</translation>
    </message>
    <message>
        <source>&amp;Penalty after this many failed turns:</source>
        <translation>&amp;Straf na zoveel mislukte beurten:</translation>
    </message>
    <message>
        <source>Penalty p&amp;oints:</source>
        <translation>Straf&amp;punten:</translation>
    </message>
    <message>
        <source>&amp;Winner at the goal:</source>
        <translation>&amp;Winnaar bij het doel:</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuleren</translation>
    </message>
    <message>
        <source>&amp;Restore Defaults</source>
        <translation>Standaard &amp;herstellen</translation>
    </message>
</context>
<context>
    <name>TInfoDialog</name>
    <message>
        <source>Information</source>
        <translation>Informatie</translation>
    </message>
    <message>
        <source>Licence: GNU GPL version 3 or later</source>
        <translation>Licentie: GNU GPL versie 3 of later</translation>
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
        <translation>Nieuw spel</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuleren</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Naam</translation>
    </message>
    <message>
        <source>Human</source>
        <translation>Mens</translation>
    </message>
    <message>
        <source>CPU</source>
        <translation>Computer</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Geen</translation>
    </message>
    <message>
        <source>Seat %1 name</source>
        <translation>Plaats %1, naam</translation>
    </message>
    <message>
        <source>Seat %1 kind</source>
        <translation>Plaats %1, soort</translation>
    </message>
    <message>
        <source>Seat %1: %2</source>
        <translation>Plaats %1: %2</translation>
    </message>
</context>
<context>
    <name>TStatistikDialog</name>
    <message>
        <source>Single Player Statistics</source>
        <translation>Statistieken solospel</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Single Player Statistics - house rules</source>
        <translation>Statistieken solospel - huisregels</translation>
    </message>
</context>
<context>
    <name>TableSolve</name>
    <message>
        <source>The strategy table was read from the cache.</source>
        <translation>De strategietabel is uit de cache gelezen.</translation>
    </message>
    <message>
        <source>The strategy table was not computed: cancelled.</source>
        <translation>De strategietabel is niet berekend: geannuleerd.</translation>
    </message>
    <message>
        <source>The strategy table is ready.</source>
        <translation>De strategietabel is klaar.</translation>
    </message>
    <message>
        <source>The strategy table is ready, but it could not be kept for next time: %1</source>
        <translation>De strategietabel is klaar, maar kon niet voor de volgende keer bewaard worden: %1</translation>
    </message>
    <message>
        <source>The strategy table was read from the installed copy.</source>
        <translation>De strategietabel is uit de geïnstalleerde kopie gelezen.</translation>
    </message>
</context>
</TS>
