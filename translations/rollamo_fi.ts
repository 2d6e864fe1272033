<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fi">
<context>
    <name>BoardAccessible</name>
    <message>
        <source>Put aside</source>
        <translation>Pane sivuun</translation>
    </message>
    <message>
        <source>board</source>
        <translation>pelilauta</translation>
    </message>
</context>
<context>
    <name>BoardWords</name>
    <message>
        <source>die %1, not thrown</source>
        <translation>noppa %1, ei heitetty</translation>
    </message>
    <message>
        <source>die %1 showing %2, put aside</source>
        <translation>noppa %1, silmäluku %2, pantu sivuun</translation>
    </message>
    <message>
        <source>die %1 showing %2, kept aside</source>
        <translation>noppa %1, silmäluku %2, pantu sivuun jo aiemmin</translation>
    </message>
    <message>
        <source>die %1 showing %2, on the table, marked</source>
        <translation>noppa %1, silmäluku %2, pöydällä, merkitty</translation>
    </message>
    <message>
        <source>die %1 showing %2, on the table</source>
        <translation>noppa %1, silmäluku %2, pöydällä</translation>
    </message>
    <message>
        <source>die %1 showing %2</source>
        <translation>noppa %1, silmäluku %2</translation>
    </message>
    <message>
        <source>slot %1, empty</source>
        <translation>lokero %1, tyhjä</translation>
    </message>
    <message>
        <source>slot %1, die %2 showing %3</source>
        <translation>lokero %1, noppa %2, silmäluku %3</translation>
    </message>
    <message>
        <source>turn points %1, enough to bank</source>
        <translation>vuoron pisteet %1, riittää kirjattavaksi</translation>
    </message>
    <message>
        <source>turn points %1, not enough</source>
        <translation>vuoron pisteet %1, ei riitä</translation>
    </message>
    <message>
        <source>seat %1, empty</source>
        <translation>paikka %1, tyhjä</translation>
    </message>
    <message>
        <source>%1, score %2, on turn</source>
        <translation>%1, pisteet %2, vuorossa</translation>
    </message>
    <message>
        <source>%1, score %2</source>
        <translation>%1, pisteet %2</translation>
    </message>
    <message>
        <source>%1, score %2, failed turns left %3, on turn</source>
        <translation>%1, pisteet %2, epäonnistuneita vuoroja ennen sakkoa jäljellä %3, vuorossa</translation>
    </message>
    <message>
        <source>%1, score %2, failed turns left %3</source>
        <translation>%1, pisteet %2, epäonnistuneita vuoroja ennen sakkoa jäljellä %3</translation>
    </message>
</context>
<context>
    <name>CoachCommands</name>
    <message>
        <source>C&amp;oach</source>
        <translation>V&amp;almentaja</translation>
    </message>
</context>
<context>
    <name>CoachWords</name>
    <message>
        <source>put aside %1 and throw again</source>
        <translation>panna %1 sivuun ja heittää uudelleen</translation>
    </message>
    <message>
        <source>put aside %1 and end the turn</source>
        <translation>panna %1 sivuun ja päättää vuoro</translation>
    </message>
    <message>
        <source>Coach: best move.</source>
        <translation>Valmentaja: paras siirto.</translation>
    </message>
    <message>
        <source>Coach: that cost %1 % of your chance to win; best was to %2.</source>
        <translation>Valmentaja: tämä maksoi %1&#xa0;% voittomahdollisuudestasi; parasta olisi ollut %2.</translation>
    </message>
    <message>
        <source>Coach: that cost %1 points of this turn on average; best was to %2.</source>
        <translation>Valmentaja: tämä maksoi keskimäärin %1 pistettä tältä vuorolta; parasta olisi ollut %2.</translation>
    </message>
    <message>
        <source>Coach: %1 made %2 decisions, %3 of them best.</source>
        <translation>Valmentaja: %1 teki %2 päätöstä, joista %3 oli parhaita.</translation>
    </message>
    <message>
        <source>In all they cost %1 % of the chance to win.</source>
        <translation>Yhteensä ne maksoivat %1&#xa0;% voittomahdollisuudesta.</translation>
    </message>
    <message>
        <source>In all they cost %1 points of turns on average.</source>
        <translation>Yhteensä ne maksoivat vuoroilta keskimäärin %1 pistettä.</translation>
    </message>
    <message>
        <source>round %1 (%2)</source>
        <translation>kierros %1 (%2)</translation>
    </message>
    <message>
        <source>Costliest: %1.</source>
        <translation>Kalleimmat: %1.</translation>
    </message>
</context>
<context>
    <name>DiceRecordDialog</name>
    <message>
        <source>Dice Record</source>
        <translation>Noppaseuranta</translation>
    </message>
    <message>
        <source>Face %1</source>
        <translation>Silmäluku %1</translation>
    </message>
    <message>
        <source>Dice thrown</source>
        <translation>Heitetyt nopat</translation>
    </message>
    <message>
        <source>Chi-square</source>
        <translation>Khii toiseen</translation>
    </message>
    <message>
        <source>This game</source>
        <translation>Tämä peli</translation>
    </message>
    <message>
        <source>Since the last reset</source>
        <translation>Edellisestä nollauksesta</translation>
    </message>
    <message>
        <source>Fair dice show each face in a sixth of all throws, %1 %.</source>
        <translation>Reilut nopat näyttävät kunkin silmäluvun kuudesosassa kaikista heitoista, %1&#xa0;%.</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Sulje</translation>
    </message>
    <message>
        <source>%1 (%2 %)</source>
        <translation>%1 (%2&#xa0;%)</translation>
    </message>
    <message>
        <source>No dice thrown yet.</source>
        <translation>Noppia ei ole vielä heitetty.</translation>
    </message>
    <message>
        <source>Fair dice are this uneven in fewer than 1 % of such counts.</source>
        <translation>Reiluilla nopilla alle 1&#xa0;% tällaisista tuloksista on näin epätasaisia.</translation>
    </message>
    <message>
        <source>As even as fair dice are in %1 % of such counts.</source>
        <translation>Yhtä tasainen kuin reiluilla nopilla %1&#xa0;% tällaisista tuloksista.</translation>
    </message>
</context>
<context>
    <name>EngineWords</name>
    <message>
        <source>You must put aside at least one dice !</source>
        <translation>Sinun on pantava sivuun vähintään yksi noppa!</translation>
    </message>
    <message>
        <source>You must put aside at least one counting dice !</source>
        <translation>Sinun on pantava sivuun vähintään yksi pisteitä tuova noppa!</translation>
    </message>
    <message>
        <source>You cannot put aside dice that do not count !</source>
        <translation>Et voi panna sivuun noppia, jotka eivät tuo pisteitä!</translation>
    </message>
    <message>
        <source>You must throw at least once !</source>
        <translation>Sinun on heitettävä vähintään kerran!</translation>
    </message>
    <message>
        <source>If you put aside all dice, you must throw again !</source>
        <translation>Jos panet kaikki nopat sivuun, sinun on heitettävä uudelleen!</translation>
    </message>
    <message numerus="yes">
        <source>...and the winner after %n turns is: %1 !</source>
        <translation>
            <numerusform>…ja voittaja %n vuoron jälkeen on: %1!</numerusform>
            <numerusform>…ja voittaja %n vuoron jälkeen on: %1!</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>HelpWindow</name>
    <message>
        <source>Rollamo Help</source>
        <translation>Rollamon ohje</translation>
    </message>
</context>
<context>
    <name>HintBox</name>
    <message>
        <source>Choose Options, Hint for advice on the board as it is now.</source>
        <translation>Valitse Asetukset, Vihje, niin saat neuvon pelilaudan nykyiseen tilanteeseen.</translation>
    </message>
    <message>
        <source>Computing the strategy table...</source>
        <translation>Lasketaan strategiataulukkoa…</translation>
    </message>
    <message>
        <source>Strategy table: %1 % computed.</source>
        <translation>Strategiataulukko: %1&#xa0;% laskettu.</translation>
    </message>
    <message>
        <source>Hint</source>
        <translation>Vihje</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Peruuta</translation>
    </message>
    <message>
        <source>Compute &amp;Table</source>
        <translation>&amp;Laske taulukko</translation>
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
        <translation>Voittomahdollisuutesi</translation>
    </message>
    <message>
        <source>Expected points of this turn under the points policy</source>
        <translation>Tämän vuoron odotetut pisteet pistestrategialla</translation>
    </message>
    <message>
        <source>%1: %2.</source>
        <translation>%1: %2.</translation>
    </message>
    <message numerus="yes">
        <source>Put aside the ringed dice: %1.</source>
        <translation>
            <numerusform>Pane rengastettu noppa sivuun: %1.</numerusform>
            <numerusform>Pane rengastetut nopat sivuun: %1.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Put aside %1.</source>
        <translation>
            <numerusform>Pane sivuun: %1.</numerusform>
            <numerusform>Pane sivuun: %1.</numerusform>
        </translation>
    </message>
    <message>
        <source>Nothing here scores.</source>
        <translation>Tässä mikään ei tuo pisteitä.</translation>
    </message>
    <message>
        <source>Take back: %1.</source>
        <translation>Ota takaisin: %1.</translation>
    </message>
    <message>
        <source>End the turn with Next Player.</source>
        <translation>Päätä vuoro painikkeella ”Seuraava pelaaja”.</translation>
    </message>
    <message>
        <source>Then end the turn with Next Player.</source>
        <translation>Päätä sitten vuoro painikkeella ”Seuraava pelaaja”.</translation>
    </message>
    <message>
        <source>Then throw all five dice again.</source>
        <translation>Heitä sitten kaikki viisi noppaa uudelleen.</translation>
    </message>
    <message>
        <source>Then throw again.</source>
        <translation>Heitä sitten uudelleen.</translation>
    </message>
    <message>
        <source>This is the points policy&apos;s advice: the strategy table does not cover these scores.</source>
        <translation>Tämä on pistestrategian neuvo: strategiataulukko ei kata näitä pistetilanteita.</translation>
    </message>
    <message>
        <source>This is the points policy&apos;s advice until the strategy table is ready.</source>
        <translation>Tämä on pistestrategian neuvo, kunnes strategiataulukko on valmis.</translation>
    </message>
    <message>
        <source>This is the points policy&apos;s advice: there is no strategy table.</source>
        <translation>Tämä on pistestrategian neuvo: strategiataulukkoa ei ole.</translation>
    </message>
    <message>
        <source>%1 as the dice lie now, %2 after this move</source>
        <translation>%1 noppien nykyisessä asemassa, %2 tämän siirron jälkeen</translation>
    </message>
    <message>
        <source>Throw the dice.</source>
        <translation>Heitä nopat.</translation>
    </message>
</context>
<context>
    <name>HouseRulesTitle</name>
    <message>
        <source>Rollamo - house rules</source>
        <translation>Rollamo - kotisäännöt</translation>
    </message>
</context>
<context>
    <name>KeptGameSession</name>
    <message>
        <source>Resume the interrupted game?</source>
        <translation>Jatketaanko keskeytynyttä peliä?</translation>
    </message>
    <message>
        <source>The interrupted game could not be read and was set aside.</source>
        <translation>Keskeytynyttä peliä ei voitu lukea, joten se pantiin syrjään.</translation>
    </message>
    <message>
        <source>Save and &amp;Quit</source>
        <translation>&amp;Tallenna ja lopeta</translation>
    </message>
</context>
<context>
    <name>NewGameCommand</name>
    <message>
        <source>Do you want to cancel the current game ?</source>
        <translation>Haluatko keskeyttää käynnissä olevan pelin?</translation>
    </message>
</context>
<context>
    <name>NewsWords</name>
    <message>
        <source>No game running.</source>
        <translation>Peliä ei ole käynnissä.</translation>
    </message>
    <message>
        <source>Thrown: %1.</source>
        <translation>Heitetty: %1.</translation>
    </message>
    <message>
        <source>Thrown: %1. Nothing scores.</source>
        <translation>Heitetty: %1. Mikään ei tuo pisteitä.</translation>
    </message>
    <message>
        <source>Put aside: %1.</source>
        <translation>Pantu sivuun: %1.</translation>
    </message>
    <message>
        <source>Turn points %1, enough to bank.</source>
        <translation>Vuoron pisteet %1, riittää kirjattavaksi.</translation>
    </message>
    <message>
        <source>Turn points %1, not enough.</source>
        <translation>Vuoron pisteet %1, ei riitä.</translation>
    </message>
    <message>
        <source>%1 scores %2, total %3.</source>
        <translation>%1 saa %2, yhteensä %3.</translation>
    </message>
    <message>
        <source>%1 loses %2 points.</source>
        <translation>%1 menettää %2 pistettä.</translation>
    </message>
    <message>
        <source>%1&apos;s turn fails.</source>
        <translation>Pelaajan %1 vuoro epäonnistui.</translation>
    </message>
    <message>
        <source>%1&apos;s turn fails; failed turns left %2.</source>
        <translation>Pelaajan %1 vuoro epäonnistui; epäonnistuneita vuoroja ennen sakkoa jäljellä %2.</translation>
    </message>
    <message>
        <source>%1&apos;s turn.</source>
        <translation>Vuorossa: %1.</translation>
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
        <translation>&amp;Kyllä</translation>
    </message>
    <message>
        <source>&amp;No</source>
        <translation>&amp;Ei</translation>
    </message>
</context>
<context>
    <name>StartTips</name>
    <message>
        <source>No game is running. Choose Game, New to start one.</source>
        <translation>Peliä ei ole käynnissä. Aloita peli valitsemalla Peli, Uusi.</translation>
    </message>
</context>
<context>
    <name>StatisticsLine</name>
    <message>
        <source>Games won: %1</source>
        <translation>Voitetut pelit: %1</translation>
    </message>
    <message>
        <source>Games lost: %1</source>
        <translation>Hävityt pelit: %1</translation>
    </message>
    <message>
        <source>Most points to win: %1</source>
        <translation>Suurin pistemäärä voittaessa: %1</translation>
    </message>
    <message>
        <source>Least points to win: %1</source>
        <translation>Pienin pistemäärä voittaessa: %1</translation>
    </message>
    <message>
        <source>Least points: %1</source>
        <translation>Pienin pistemäärä hävitessä: %1</translation>
    </message>
    <message>
        <source>Most points lost with: %1</source>
        <translation>Suurin pistemäärä hävitessä: %1</translation>
    </message>
    <message>
        <source>Least turns to win: %1</source>
        <translation>Vähiten vuoroja voittoon: %1</translation>
    </message>
    <message>
        <source>Most turns to win: %1</source>
        <translation>Eniten vuoroja voittoon: %1</translation>
    </message>
</context>
<context>
    <name>StrategyCommands</name>
    <message>
        <source>&amp;Easy (wins %1 % against Classic)</source>
        <translation>&amp;Helppo (voittaa %1&#xa0;% Klassista vastaan)</translation>
    </message>
    <message>
        <source>&amp;Classic (wins %1 % against Classic)</source>
        <translation>&amp;Klassinen (voittaa %1&#xa0;% Klassista vastaan)</translation>
    </message>
    <message>
        <source>&amp;Strong (wins %1 % against Classic)</source>
        <translation>&amp;Vahva (voittaa %1&#xa0;% Klassista vastaan)</translation>
    </message>
    <message>
        <source>E&amp;xpert (wins %1 % against Classic)</source>
        <translation>&amp;Mestari (voittaa %1&#xa0;% Klassista vastaan)</translation>
    </message>
    <message>
        <source>&amp;Computer Strength</source>
        <translation>&amp;Tietokoneen taso</translation>
    </message>
</context>
<context>
    <name>TForm1</name>
    <message>
        <source>Are you shure you want to reset the statistics ?</source>
        <translation>Haluatko varmasti nollata tilastot?</translation>
    </message>
    <message>
        <source>&amp;Game</source>
        <translation>&amp;Peli</translation>
    </message>
    <message>
        <source>&amp;New</source>
        <translation>&amp;Uusi</translation>
    </message>
    <message>
        <source>&amp;End</source>
        <translation>&amp;Lopeta</translation>
    </message>
    <message>
        <source>&amp;Options</source>
        <translation>&amp;Asetukset</translation>
    </message>
    <message>
        <source>&amp;Show Computer</source>
        <translation>&amp;Näytä tietokoneen peli</translation>
    </message>
    <message>
        <source>Statistics</source>
        <translation>Tilastot</translation>
    </message>
    <message>
        <source>Reset Statistics</source>
        <translation>Nollaa tilastot</translation>
    </message>
    <message>
        <source>House &amp;Rules...</source>
        <translation>&amp;Kotisäännöt...</translation>
    </message>
    <message>
        <source>&amp;Dice Record...</source>
        <translation>Noppa&amp;seuranta...</translation>
    </message>
    <message>
        <source>&amp;Hint</source>
        <translation>&amp;Vihje</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Ohje</translation>
    </message>
    <message>
        <source>&amp;Contents</source>
        <translation>&amp;Sisältö</translation>
    </message>
    <message>
        <source>&amp;About</source>
        <translation>&amp;Tietoja Rollamosta</translation>
    </message>
    <message>
        <source>Throw Dice</source>
        <translation>Heitä nopat</translation>
    </message>
    <message>
        <source>Next Player</source>
        <translation>Seuraava pelaaja</translation>
    </message>
    <message>
        <source>t</source>
        <comment>the access key of Options &gt; Statistics, a letter no other item of the menu underlines</comment>
        <translation>i</translation>
    </message>
</context>
<context>
    <name>THouseRulesDialog</name>
    <message>
        <source>the lowest score</source>
        <translation>pienin pistemäärä</translation>
    </message>
    <message>
        <source>the highest score</source>
        <translation>suurin pistemäärä</translation>
    </message>
    <message>
        <source>House Rules</source>
        <translation>Kotisäännöt</translation>
    </message>
    <message>
        <source>none</source>
        <translation>ei käytössä</translation>
    </message>
    <message>
        <source>&amp;Goal, the score that ends the game:</source>
        <translation>&amp;Tavoite, pelin päättävä pistemäärä:</translation>
    </message>
    <message>
        <source>&amp;Bank minimum, the points a turn must reach:</source>
        <translation>&amp;Kirjausraja, vuoron vähimmäispisteet:</translation>
    </message>
    <message>
        <source>&amp;Entry minimum, while a score is 0:</source>
        <translation>&amp;Aloitusraja, kun pistemäärä on 0:</translation>
    </message>
    <message>
        <source>&amp;Penalty after this many failed turns:</source>
        <translation>&amp;Sakko näin monen epäonnistuneen vuoron jälkeen:</translation>
    </message>
    <message>
        <source>Penalty p&amp;oints:</source>
        <translation>Sakko&amp;pisteet:</translation>
    </message>
    <message>
        <source>&amp;Winner at the goal:</source>
        <translation>&amp;Voittaja tavoitteen saavuttaneista:</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Peruuta</translation>
    </message>
    <message>
        <source>&amp;Restore Defaults</source>
        <translation>Palauta &amp;oletukset</translation>
    </message>
</context>
<context>
    <name>TInfoDialog</name>
    <message>
        <source>Information</source>
        <translation>Tietoja</translation>
    </message>
    <message>
        <source>Licence: GNU GPL version 3 or later</source>
        <translation>Lisenssi: GNU GPL, versio 3 tai uudempi</translation>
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
        <translation>Nimi</translation>
    </message>
    <message>
        <source>Human</source>
        <translation>Ihminen</translation>
    </message>
    <message>
        <source>CPU</source>
        <translation>Tietokone</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Tyhjä</translation>
    </message>
    <message>
        <source>New Game Setup</source>
        <translation>Uuden pelin asetukset</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Peruuta</translation>
    </message>
    <message>
        <source>Seat %1 name</source>
        <translation>Paikka %1, nimi</translation>
    </message>
    <message>
        <source>Seat %1 kind</source>
        <translation>Paikka %1, tyyppi</translation>
    </message>
    <message>
        <source>Seat %1: %2</source>
        <translation>Paikka %1: %2</translation>
    </message>
</context>
<context>
    <name>TStatistikDialog</name>
    <message>
        <source>Single Player Statistics</source>
        <translation>Yksinpelin tilastot</translation>
    </message>
    <message>
        <source>Single Player Statistics - house rules</source>
        <translation>Yksinpelin tilastot - kotisäännöt</translation>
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
        <translation>Strategiataulukko luettiin asennetusta kopiosta.</translation>
    </message>
    <message>
        <source>The strategy table was read from the cache.</source>
        <translation>Strategiataulukko luettiin välimuistista.</translation>
    </message>
    <message>
        <source>The strategy table was not computed: cancelled.</source>
        <translation>Strategiataulukkoa ei laskettu: peruutettu.</translation>
    </message>
    <message>
        <source>The strategy table is ready.</source>
        <translation>Strategiataulukko on valmis.</translation>
    </message>
    <message>
        <source>The strategy table is ready, but it could not be kept for next time: %1</source>
        <translation>Strategiataulukko on valmis, mutta sitä ei voitu tallentaa seuraavaa kertaa varten: %1</translation>
    </message>
</context>
</TS>
