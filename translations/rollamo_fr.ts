<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr">
<context>
    <name>BoardAccessible</name>
    <message>
        <source>Put aside</source>
        <translation>Mettre de côté</translation>
    </message>
    <message>
        <source>board</source>
        <translation>plateau</translation>
    </message>
</context>
<context>
    <name>BoardWords</name>
    <message>
        <source>slot %1, empty</source>
        <translation>case %1, vide</translation>
    </message>
    <message>
        <source>turn points %1, enough to bank</source>
        <translation>points du tour %1, assez pour encaisser</translation>
    </message>
    <message>
        <source>turn points %1, not enough</source>
        <translation>points du tour %1, pas assez</translation>
    </message>
    <message>
        <source>seat %1, empty</source>
        <translation>place %1, vide</translation>
    </message>
    <message>
        <source>%1, score %2, failed turns left %3, on turn</source>
        <translation>%1, score %2, tours perdus restants %3, à son tour</translation>
    </message>
    <message>
        <source>%1, score %2, failed turns left %3</source>
        <translation>%1, score %2, tours perdus restants %3</translation>
    </message>
    <message>
        <source>die %1, not thrown</source>
        <translation>dé %1, pas lancé</translation>
    </message>
    <message>
        <source>die %1 showing %2, put aside</source>
        <translation>dé %1 montrant %2, mis de côté</translation>
    </message>
    <message>
        <source>die %1 showing %2, kept aside</source>
        <translation>dé %1 montrant %2, déjà mis de côté</translation>
    </message>
    <message>
        <source>die %1 showing %2, on the table, marked</source>
        <translation>dé %1 montrant %2, sur la table, sélectionné</translation>
    </message>
    <message>
        <source>die %1 showing %2, on the table</source>
        <translation>dé %1 montrant %2, sur la table</translation>
    </message>
    <message>
        <source>die %1 showing %2</source>
        <translation>dé %1 montrant %2</translation>
    </message>
    <message>
        <source>slot %1, die %2 showing %3</source>
        <translation>case %1, dé %2 montrant %3</translation>
    </message>
    <message>
        <source>%1, score %2, on turn</source>
        <translation>%1, score %2, à son tour</translation>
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
        <translation>E&amp;ntraîneur</translation>
    </message>
</context>
<context>
    <name>CoachWords</name>
    <message>
        <source>put aside %1 and throw again</source>
        <translation>mettre de côté %1 et relancer</translation>
    </message>
    <message>
        <source>put aside %1 and end the turn</source>
        <translation>mettre de côté %1 et finir le tour</translation>
    </message>
    <message>
        <source>Coach: best move.</source>
        <translation>Entraîneur&#xa0;: meilleur choix.</translation>
    </message>
    <message>
        <source>Coach: that cost %1 % of your chance to win; best was to %2.</source>
        <translation>Entraîneur&#xa0;: cela a coûté %1&#xa0;% de vos chances de gagner&#xa0;; le mieux était de %2.</translation>
    </message>
    <message>
        <source>Coach: that cost %1 points of this turn on average; best was to %2.</source>
        <translation>Entraîneur&#xa0;: cela a coûté en moyenne %1 points de ce tour&#xa0;; le mieux était de %2.</translation>
    </message>
    <message>
        <source>Coach: %1 made %2 decisions, %3 of them best.</source>
        <translation>Entraîneur&#xa0;: %1 a pris %2 décisions, dont %3 les meilleures.</translation>
    </message>
    <message>
        <source>In all they cost %1 % of the chance to win.</source>
        <translation>En tout, elles ont coûté %1&#xa0;% des chances de gagner.</translation>
    </message>
    <message>
        <source>In all they cost %1 points of turns on average.</source>
        <translation>En tout, elles ont coûté en moyenne %1 points des tours.</translation>
    </message>
    <message>
        <source>round %1 (%2)</source>
        <translation>manche %1 (%2)</translation>
    </message>
    <message>
        <source>Costliest: %1.</source>
        <translation>Les plus coûteuses&#xa0;: %1.</translation>
    </message>
</context>
<context>
    <name>DiceRecordDialog</name>
    <message>
        <source>Dice Record</source>
        <translation>Relevé des dés</translation>
    </message>
    <message>
        <source>Face %1</source>
        <translation>Face %1</translation>
    </message>
    <message>
        <source>Dice thrown</source>
        <translation>Dés lancés</translation>
    </message>
    <message>
        <source>Chi-square</source>
        <translation>Khi-deux</translation>
    </message>
    <message>
        <source>This game</source>
        <translation>Cette partie</translation>
    </message>
    <message>
        <source>Since the last reset</source>
        <translation>Depuis la remise à zéro</translation>
    </message>
    <message>
        <source>Fair dice show each face in a sixth of all throws, %1 %.</source>
        <translation>Des dés honnêtes montrent chaque face dans un sixième des lancers, %1&#xa0;%.</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Fermer</translation>
    </message>
    <message>
        <source>%1 (%2 %)</source>
        <translation>%1 (%2&#xa0;%)</translation>
    </message>
    <message>
        <source>No dice thrown yet.</source>
        <translation>Aucun dé lancé pour l&apos;instant.</translation>
    </message>
    <message>
        <source>Fair dice are this uneven in fewer than 1 % of such counts.</source>
        <translation>Des dés honnêtes sont aussi inégaux dans moins de 1&#xa0;% de tels comptes.</translation>
    </message>
    <message>
        <source>As even as fair dice are in %1 % of such counts.</source>
        <translation>Aussi régulier que des dés honnêtes dans %1&#xa0;% de tels comptes.</translation>
    </message>
</context>
<context>
    <name>EngineWords</name>
    <message>
        <source>You must put aside at least one dice !</source>
        <translation>Vous devez mettre de côté au moins un dé&#xa0;!</translation>
    </message>
    <message>
        <source>You must put aside at least one counting dice !</source>
        <translation>Vous devez mettre de côté au moins un dé qui compte&#xa0;!</translation>
    </message>
    <message>
        <source>You cannot put aside dice that do not count !</source>
        <translation>Vous ne pouvez pas mettre de côté des dés qui ne comptent pas&#xa0;!</translation>
    </message>
    <message>
        <source>You must throw at least once !</source>
        <translation>Vous devez lancer au moins une fois&#xa0;!</translation>
    </message>
    <message>
        <source>If you put aside all dice, you must throw again !</source>
        <translation>Si vous mettez tous les dés de côté, vous devez relancer&#xa0;!</translation>
    </message>
    <message numerus="yes">
        <source>...and the winner after %n turns is: %1 !</source>
        <translation>
            <numerusform>… et le gagnant après %n tour est&#xa0;: %1&#xa0;!</numerusform>
            <numerusform>… et le gagnant après %n tours est&#xa0;: %1&#xa0;!</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>HelpWindow</name>
    <message>
        <source>Rollamo Help</source>
        <translation>Aide de Rollamo</translation>
    </message>
</context>
<context>
    <name>HintBox</name>
    <message>
        <source>Choose Options, Hint for advice on the board as it is now.</source>
        <translation>Choisissez Options, Indice pour un conseil sur le plateau tel qu&apos;il est.</translation>
    </message>
    <message>
        <source>Computing the strategy table...</source>
        <translation>Calcul de la table de stratégie…</translation>
    </message>
    <message>
        <source>Hint</source>
        <translation>Indice</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Annuler</translation>
    </message>
    <message>
        <source>Compute &amp;Table</source>
        <translation>&amp;Calculer la table</translation>
    </message>
    <message>
        <source>Strategy table: %1 % computed.</source>
        <translation>Table de stratégie&#xa0;: %1&#xa0;% calculée.</translation>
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
        <translation>Votre chance de gagner</translation>
    </message>
    <message>
        <source>Expected points of this turn under the points policy</source>
        <translation>Points attendus de ce tour selon la stratégie des points</translation>
    </message>
    <message>
        <source>%1: %2.</source>
        <translation>%1&#xa0;: %2.</translation>
    </message>
    <message>
        <source>Nothing here scores.</source>
        <translation>Rien ici ne compte.</translation>
    </message>
    <message>
        <source>Take back: %1.</source>
        <translation>Reprenez&#xa0;: %1.</translation>
    </message>
    <message>
        <source>Then end the turn with Next Player.</source>
        <translation>Puis terminez le tour avec Joueur suivant.</translation>
    </message>
    <message>
        <source>Then throw all five dice again.</source>
        <translation>Puis relancez les cinq dés.</translation>
    </message>
    <message>
        <source>Then throw again.</source>
        <translation>Puis relancez.</translation>
    </message>
    <message>
        <source>This is the points policy&apos;s advice: the strategy table does not cover these scores.</source>
        <translation>C&apos;est le conseil de la stratégie des points&#xa0;: la table de stratégie ne couvre pas ces scores.</translation>
    </message>
    <message>
        <source>This is the points policy&apos;s advice until the strategy table is ready.</source>
        <translation>C&apos;est le conseil de la stratégie des points, en attendant que la table de stratégie soit prête.</translation>
    </message>
    <message>
        <source>This is the points policy&apos;s advice: there is no strategy table.</source>
        <translation>C&apos;est le conseil de la stratégie des points&#xa0;: il n&apos;y a pas de table de stratégie.</translation>
    </message>
    <message>
        <source>Throw the dice.</source>
        <translation>Lancez les dés.</translation>
    </message>
    <message numerus="yes">
        <source>Put aside %1.</source>
        <translation>
            <numerusform>Mettez de côté %1.</numerusform>
            <numerusform>Mettez de côté %1.</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 as the dice lie now, %2 after this move</source>
        <translation>%1 avec les dés tels qu&apos;ils sont, %2 après ce coup</translation>
    </message>
    <message numerus="yes">
        <source>Put aside the ringed dice: %1.</source>
        <translation>
            <numerusform>Mettez de côté le dé cerclé&#xa0;: %1.</numerusform>
            <numerusform>Mettez de côté les dés cerclés&#xa0;: %1.</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 %</source>
        <translation>%1&#xa0;%</translation>
    </message>
    <message>
        <source>End the turn with Next Player.</source>
        <translation>Terminez le tour avec Joueur suivant.</translation>
    </message>
</context>
<context>
    <name>HouseRulesTitle</name>
    <message>
        <source>Rollamo - house rules</source>
        <translation>Rollamo - règles maison</translation>
    </message>
</context>
<context>
    <name>KeptGameSession</name>
    <message>
        <source>Resume the interrupted game?</source>
        <translation>Reprendre la partie interrompue&#xa0;?</translation>
    </message>
    <message>
        <source>The interrupted game could not be read and was set aside.</source>
        <translation>La partie interrompue n’a pas pu être lue et a été mise de côté.</translation>
    </message>
    <message>
        <source>Save and &amp;Quit</source>
        <translation>&amp;Enregistrer et quitter</translation>
    </message>
</context>
<context>
    <name>NewGameCommand</name>
    <message>
        <source>Do you want to cancel the current game ?</source>
        <translation>Voulez-vous abandonner la partie en cours&#xa0;?</translation>
    </message>
</context>
<context>
    <name>NewsWords</name>
    <message>
        <source>No game running.</source>
        <translation>Aucune partie en cours.</translation>
    </message>
    <message>
        <source>Thrown: %1.</source>
        <translation>Dés lancés&#xa0;: %1.</translation>
    </message>
    <message>
        <source>Thrown: %1. Nothing scores.</source>
        <translation>Dés lancés&#xa0;: %1. Rien ne compte.</translation>
    </message>
    <message>
        <source>Put aside: %1.</source>
        <translation>Mis de côté&#xa0;: %1.</translation>
    </message>
    <message>
        <source>Turn points %1, enough to bank.</source>
        <translation>Points du tour %1, assez pour encaisser.</translation>
    </message>
    <message>
        <source>Turn points %1, not enough.</source>
        <translation>Points du tour %1, pas assez.</translation>
    </message>
    <message>
        <source>%1 scores %2, total %3.</source>
        <translation>%1 marque %2, score %3.</translation>
    </message>
    <message>
        <source>%1 loses %2 points.</source>
        <translation>%1 perd %2 points.</translation>
    </message>
    <message>
        <source>%1&apos;s turn fails; failed turns left %2.</source>
        <translation>Tour perdu pour %1&#xa0;; tours perdus restants %2.</translation>
    </message>
    <message>
        <source>%1&apos;s turn.</source>
        <translation>C&apos;est au tour de %1.</translation>
    </message>
    <message>
        <source>%1&apos;s turn fails.</source>
        <translation>Tour perdu pour %1.</translation>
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
        <translation>&amp;Oui</translation>
    </message>
    <message>
        <source>&amp;No</source>
        <translation>&amp;Non</translation>
    </message>
</context>
<context>
    <name>StartTips</name>
    <message>
        <source>No game is running. Choose Game, New to start one.</source>
        <translation>Aucune partie n&apos;est en cours. Choisissez Partie, Nouvelle partie pour en commencer une.</translation>
    </message>
</context>
<context>
    <name>StatisticsLine</name>
    <message>
        <source>Games won: %1</source>
        <translation>Parties gagnées&#xa0;: %1</translation>
    </message>
    <message>
        <source>Games lost: %1</source>
        <translation>Parties perdues&#xa0;: %1</translation>
    </message>
    <message>
        <source>Most points to win: %1</source>
        <translation>Score gagnant le plus haut&#xa0;: %1</translation>
    </message>
    <message>
        <source>Least points to win: %1</source>
        <translation>Score gagnant le plus bas&#xa0;: %1</translation>
    </message>
    <message>
        <source>Least points: %1</source>
        <translation>Score perdant le plus bas&#xa0;: %1</translation>
    </message>
    <message>
        <source>Most points lost with: %1</source>
        <translation>Score perdant le plus haut&#xa0;: %1</translation>
    </message>
    <message>
        <source>Least turns to win: %1</source>
        <translation>Le moins de tours pour gagner&#xa0;: %1</translation>
    </message>
    <message>
        <source>Most turns to win: %1</source>
        <translation>Le plus de tours pour gagner&#xa0;: %1</translation>
    </message>
</context>
<context>
    <name>StrategyCommands</name>
    <message>
        <source>&amp;Easy (wins %1 % against Classic)</source>
        <translation>&amp;Facile (gagne %1&#xa0;% contre Classique)</translation>
    </message>
    <message>
        <source>&amp;Classic (wins %1 % against Classic)</source>
        <translation>&amp;Classique (gagne %1&#xa0;% contre Classique)</translation>
    </message>
    <message>
        <source>&amp;Strong (wins %1 % against Classic)</source>
        <translation>F&amp;ort (gagne %1&#xa0;% contre Classique)</translation>
    </message>
    <message>
        <source>E&amp;xpert (wins %1 % against Classic)</source>
        <translation>&amp;Expert (gagne %1&#xa0;% contre Classique)</translation>
    </message>
    <message>
        <source>&amp;Computer Strength</source>
        <translation>&amp;Force de l&apos;ordinateur</translation>
    </message>
</context>
<context>
    <name>TForm1</name>
    <message>
        <source>Are you shure you want to reset the statistics ?</source>
        <translation>Voulez-vous vraiment réinitialiser les statistiques&#xa0;?</translation>
    </message>
    <message>
        <source>&amp;Game</source>
        <translation>&amp;Partie</translation>
    </message>
    <message>
        <source>&amp;New</source>
        <translation>&amp;Nouvelle partie</translation>
    </message>
    <message>
        <source>&amp;End</source>
        <translation>&amp;Quitter</translation>
    </message>
    <message>
        <source>&amp;Options</source>
        <translation>&amp;Options</translation>
    </message>
    <message>
        <source>&amp;Show Computer</source>
        <translation>&amp;Suivre l&apos;ordinateur</translation>
    </message>
    <message>
        <source>Statistics</source>
        <translation>Statistiques</translation>
    </message>
    <message>
        <source>Reset Statistics</source>
        <translation>Réinitialiser les statistiques</translation>
    </message>
    <message>
        <source>&amp;Hint</source>
        <translation>&amp;Indice</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Aide</translation>
    </message>
    <message>
        <source>&amp;Contents</source>
        <translation>&amp;Sommaire</translation>
    </message>
    <message>
        <source>&amp;About</source>
        <translation>À &amp;propos de Rollamo</translation>
    </message>
    <message>
        <source>Throw Dice</source>
        <translation>Lancer les dés</translation>
    </message>
    <message>
        <source>Next Player</source>
        <translation>Joueur suivant</translation>
    </message>
    <message>
        <source>House &amp;Rules...</source>
        <translation>&amp;Règles maison...</translation>
    </message>
    <message>
        <source>t</source>
        <comment>the access key of Options &gt; Statistics, a letter no other item of the menu underlines</comment>
        <translation>t</translation>
    </message>
    <message>
        <source>&amp;Dice Record...</source>
        <translation>Relevé des &amp;dés...</translation>
    </message>
</context>
<context>
    <name>THouseRulesDialog</name>
    <message>
        <source>the lowest score</source>
        <translation>le score le plus bas</translation>
    </message>
    <message>
        <source>the highest score</source>
        <translation>le score le plus haut</translation>
    </message>
    <message>
        <source>House Rules</source>
        <translation>Règles maison</translation>
    </message>
    <message>
        <source>none</source>
        <translation>aucun</translation>
    </message>
    <message>
        <source>&amp;Goal, the score that ends the game:</source>
        <translation>&amp;Objectif, le score qui termine la partie :</translation>
    </message>
    <message>
        <source>&amp;Bank minimum, the points a turn must reach:</source>
        <translation>&amp;Minimum pour encaisser, les points qu&apos;un tour doit atteindre :</translation>
    </message>
    <message>
        <source>&amp;Entry minimum, while a score is 0:</source>
        <translation>Minimum d&apos;&amp;entrée, tant que le score est 0 :</translation>
    </message>
    <message>
        <source>&amp;Penalty after this many failed turns:</source>
        <translation>&amp;Pénalité après ce nombre de tours perdus :</translation>
    </message>
    <message>
        <source>Penalty p&amp;oints:</source>
        <translation>Points de péna&amp;lité :</translation>
    </message>
    <message>
        <source>&amp;Winner at the goal:</source>
        <translation>&amp;Gagnant à l&apos;objectif :</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>&amp;Restore Defaults</source>
        <translation>&amp;Rétablir les valeurs par défaut</translation>
    </message>
</context>
<context>
    <name>TInfoDialog</name>
    <message>
        <source>Information</source>
        <translation>Informations</translation>
    </message>
    <message>
        <source>Licence: GNU GPL version 3 or later</source>
        <translation>Licence&#xa0;: GNU GPL version 3 ou ultérieure</translation>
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
        <translation>Nouvelle partie</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nom</translation>
    </message>
    <message>
        <source>Human</source>
        <translation>Humain</translation>
    </message>
    <message>
        <source>CPU</source>
        <translation>Ordi</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Personne</translation>
    </message>
    <message>
        <source>Seat %1 name</source>
        <translation>Place %1, nom</translation>
    </message>
    <message>
        <source>Seat %1 kind</source>
        <translation>Place %1, type</translation>
    </message>
    <message>
        <source>Seat %1: %2</source>
        <translation>Place %1&#xa0;: %2</translation>
    </message>
</context>
<context>
    <name>TStatistikDialog</name>
    <message>
        <source>Single Player Statistics</source>
        <translation>Statistiques en solo</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Single Player Statistics - house rules</source>
        <translation>Statistiques en solo - règles maison</translation>
    </message>
</context>
<context>
    <name>TableSolve</name>
    <message>
        <source>The strategy table was read from the cache.</source>
        <translation>La table de stratégie a été lue depuis le cache.</translation>
    </message>
    <message>
        <source>The strategy table was not computed: cancelled.</source>
        <translation>La table de stratégie n&apos;a pas été calculée&#xa0;: annulé.</translation>
    </message>
    <message>
        <source>The strategy table is ready.</source>
        <translation>La table de stratégie est prête.</translation>
    </message>
    <message>
        <source>The strategy table is ready, but it could not be kept for next time: %1</source>
        <translation>La table de stratégie est prête, mais n&apos;a pas pu être gardée pour la prochaine fois&#xa0;: %1</translation>
    </message>
    <message>
        <source>The strategy table was read from the installed copy.</source>
        <translation>La table de stratégie a été lue depuis la copie installée.</translation>
    </message>
</context>
</TS>
