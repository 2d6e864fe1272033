<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="el">
<context>
    <name>BoardAccessible</name>
    <message>
        <source>Put aside</source>
        <translation>Στην άκρη</translation>
    </message>
    <message>
        <source>board</source>
        <translation>ταμπλό</translation>
    </message>
</context>
<context>
    <name>BoardWords</name>
    <message>
        <source>die %1, not thrown</source>
        <translation>ζάρι %1, δεν έχει ριχτεί</translation>
    </message>
    <message>
        <source>die %1 showing %2, put aside</source>
        <translation>ζάρι %1, δείχνει %2, στην άκρη</translation>
    </message>
    <message>
        <source>die %1 showing %2, kept aside</source>
        <translation>ζάρι %1, δείχνει %2, ήδη στην άκρη</translation>
    </message>
    <message>
        <source>die %1 showing %2, on the table, marked</source>
        <translation>ζάρι %1, δείχνει %2, στο τραπέζι, σημειωμένο</translation>
    </message>
    <message>
        <source>die %1 showing %2, on the table</source>
        <translation>ζάρι %1, δείχνει %2, στο τραπέζι</translation>
    </message>
    <message>
        <source>die %1 showing %2</source>
        <translation>ζάρι %1, δείχνει %2</translation>
    </message>
    <message>
        <source>slot %1, empty</source>
        <translation>υποδοχή %1, κενή</translation>
    </message>
    <message>
        <source>slot %1, die %2 showing %3</source>
        <translation>υποδοχή %1, ζάρι %2, δείχνει %3</translation>
    </message>
    <message>
        <source>turn points %1, enough to bank</source>
        <translation>πόντοι σειράς %1, αρκούν για κατοχύρωση</translation>
    </message>
    <message>
        <source>turn points %1, not enough</source>
        <translation>πόντοι σειράς %1, δεν αρκούν</translation>
    </message>
    <message>
        <source>seat %1, empty</source>
        <translation>θέση %1, κενή</translation>
    </message>
    <message>
        <source>%1, score %2, on turn</source>
        <translation>%1, σκορ %2, παίζει</translation>
    </message>
    <message>
        <source>%1, score %2</source>
        <translation>%1, σκορ %2</translation>
    </message>
    <message>
        <source>%1, score %2, failed turns left %3, on turn</source>
        <translation>%1, σκορ %2, αποτυχημένες σειρές μέχρι την ποινή %3, παίζει</translation>
    </message>
    <message>
        <source>%1, score %2, failed turns left %3</source>
        <translation>%1, σκορ %2, αποτυχημένες σειρές μέχρι την ποινή %3</translation>
    </message>
</context>
<context>
    <name>CoachCommands</name>
    <message>
        <source>C&amp;oach</source>
        <translation>Π&amp;ροπονητής</translation>
    </message>
</context>
<context>
    <name>CoachWords</name>
    <message>
        <source>put aside %1 and throw again</source>
        <translation>να βάλετε στην άκρη %1 και να ρίξετε ξανά</translation>
    </message>
    <message>
        <source>put aside %1 and end the turn</source>
        <translation>να βάλετε στην άκρη %1 και να τελειώσετε τη σειρά</translation>
    </message>
    <message>
        <source>Coach: best move.</source>
        <translation>Προπονητής: βέλτιστη κίνηση.</translation>
    </message>
    <message>
        <source>Coach: that cost %1 % of your chance to win; best was to %2.</source>
        <translation>Προπονητής: αυτό κόστισε %1% από την πιθανότητα νίκης σας· το καλύτερο ήταν %2.</translation>
    </message>
    <message>
        <source>Coach: that cost %1 points of this turn on average; best was to %2.</source>
        <translation>Προπονητής: αυτό κόστισε κατά μέσο όρο %1 πόντους αυτής της σειράς· το καλύτερο ήταν %2.</translation>
    </message>
    <message>
        <source>Coach: %1 made %2 decisions, %3 of them best.</source>
        <translation>Προπονητής: %1: %2 αποφάσεις, %3 από αυτές βέλτιστες.</translation>
    </message>
    <message>
        <source>In all they cost %1 % of the chance to win.</source>
        <translation>Συνολικά κόστισαν %1% από την πιθανότητα νίκης.</translation>
    </message>
    <message>
        <source>In all they cost %1 points of turns on average.</source>
        <translation>Συνολικά κόστισαν κατά μέσο όρο %1 πόντους σειρών.</translation>
    </message>
    <message>
        <source>round %1 (%2)</source>
        <translation>γύρος %1 (%2)</translation>
    </message>
    <message>
        <source>Costliest: %1.</source>
        <translation>Οι ακριβότερες: %1.</translation>
    </message>
</context>
<context>
    <name>DiceRecordDialog</name>
    <message>
        <source>Dice Record</source>
        <translation>Καταγραφή ζαριών</translation>
    </message>
    <message>
        <source>Face %1</source>
        <translation>Όψη %1</translation>
    </message>
    <message>
        <source>Dice thrown</source>
        <translation>Ζάρια που ρίχτηκαν</translation>
    </message>
    <message>
        <source>Chi-square</source>
        <translation>Χι-τετράγωνο</translation>
    </message>
    <message>
        <source>This game</source>
        <translation>Αυτό το παιχνίδι</translation>
    </message>
    <message>
        <source>Since the last reset</source>
        <translation>Από την τελευταία επαναφορά</translation>
    </message>
    <message>
        <source>Fair dice show each face in a sixth of all throws, %1 %.</source>
        <translation>Τα τίμια ζάρια φέρνουν κάθε όψη στο ένα έκτο όλων των ρίψεων, %1%.</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Κλείσιμο</translation>
    </message>
    <message>
        <source>%1 (%2 %)</source>
        <translation>%1 (%2%)</translation>
    </message>
    <message>
        <source>No dice thrown yet.</source>
        <translation>Δεν έχουν ριχτεί ακόμη ζάρια.</translation>
    </message>
    <message>
        <source>Fair dice are this uneven in fewer than 1 % of such counts.</source>
        <translation>Τα τίμια ζάρια είναι τόσο άνισα σε λιγότερο από το 1% τέτοιων μετρήσεων.</translation>
    </message>
    <message>
        <source>As even as fair dice are in %1 % of such counts.</source>
        <translation>Τόσο ομοιόμορφα όσο τα τίμια ζάρια στο %1% τέτοιων μετρήσεων.</translation>
    </message>
</context>
<context>
    <name>EngineWords</name>
    <message>
        <source>You must put aside at least one dice !</source>
        <translation>Πρέπει να βάλετε στην άκρη τουλάχιστον ένα ζάρι!</translation>
    </message>
    <message>
        <source>You must put aside at least one counting dice !</source>
        <translation>Πρέπει να βάλετε στην άκρη τουλάχιστον ένα ζάρι που φέρνει πόντους!</translation>
    </message>
    <message>
        <source>You cannot put aside dice that do not count !</source>
        <translation>Δεν μπορείτε να βάλετε στην άκρη ζάρια που δεν φέρνουν πόντους!</translation>
    </message>
    <message>
        <source>You must throw at least once !</source>
        <translation>Πρέπει να ρίξετε τουλάχιστον μία φορά!</translation>
    </message>
    <message>
        <source>If you put aside all dice, you must throw again !</source>
        <translation>Αν βάλετε στην άκρη όλα τα ζάρια, πρέπει να ρίξετε ξανά!</translation>
    </message>
    <message numerus="yes">
        <source>...and the winner after %n turns is: %1 !</source>
        <translation>
            <numerusform>…και νικητής μετά από %n σειρά είναι: %1!</numerusform>
            <numerusform>…και νικητής μετά από %n σειρές είναι: %1!</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>HelpWindow</name>
    <message>
        <source>Rollamo Help</source>
        <translation>Βοήθεια Rollamo</translation>
    </message>
</context>
<context>
    <name>HintBox</name>
    <message>
        <source>Choose Options, Hint for advice on the board as it is now.</source>
        <translation>Επιλέξτε «Επιλογές», «Υπόδειξη» για συμβουλή για το ταμπλό όπως είναι τώρα.</translation>
    </message>
    <message>
        <source>Computing the strategy table...</source>
        <translation>Υπολογισμός του πίνακα στρατηγικής…</translation>
    </message>
    <message>
        <source>Strategy table: %1 % computed.</source>
        <translation>Πίνακας στρατηγικής: υπολογίστηκε το %1%.</translation>
    </message>
    <message>
        <source>Hint</source>
        <translation>Υπόδειξη</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Άκυρο</translation>
    </message>
    <message>
        <source>Compute &amp;Table</source>
        <translation>Υπολογισμός &amp;πίνακα</translation>
    </message>
    <message>
        <source>%p%</source>
        <translation>%p%</translation>
    </message>
</context>
<context>
    <name>HintWords</name>
    <message>
        <source>%1 %</source>
        <translation>%1%</translation>
    </message>
    <message>
        <source>Your chance to win</source>
        <translation>Η πιθανότητα νίκης σας</translation>
    </message>
    <message>
        <source>Expected points of this turn under the points policy</source>
        <translation>Αναμενόμενοι πόντοι αυτής της σειράς με τη στρατηγική πόντων</translation>
    </message>
    <message>
        <source>%1: %2.</source>
        <translation>%1: %2.</translation>
    </message>
    <message numerus="yes">
        <source>Put aside the ringed dice: %1.</source>
        <translation>
            <numerusform>Βάλτε στην άκρη το κυκλωμένο ζάρι: %1.</numerusform>
            <numerusform>Βάλτε στην άκρη τα κυκλωμένα ζάρια: %1.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Put aside %1.</source>
        <translation>
            <numerusform>Βάλτε στην άκρη: %1.</numerusform>
            <numerusform>Βάλτε στην άκρη: %1.</numerusform>
        </translation>
    </message>
    <message>
        <source>Nothing here scores.</source>
        <translation>Τίποτα εδώ δεν φέρνει πόντους.</translation>
    </message>
    <message>
        <source>Take back: %1.</source>
        <translation>Πάρτε πίσω: %1.</translation>
    </message>
    <message>
        <source>End the turn with Next Player.</source>
        <translation>Τελειώστε τη σειρά με «Επόμενος παίκτης».</translation>
    </message>
    <message>
        <source>Then end the turn with Next Player.</source>
        <translation>Έπειτα τελειώστε τη σειρά με «Επόμενος παίκτης».</translation>
    </message>
    <message>
        <source>Then throw all five dice again.</source>
        <translation>Έπειτα ρίξτε ξανά και τα πέντε ζάρια.</translation>
    </message>
    <message>
        <source>Then throw again.</source>
        <translation>Έπειτα ρίξτε ξανά.</translation>
    </message>
    <message>
        <source>This is the points policy&apos;s advice: the strategy table does not cover these scores.</source>
        <translation>Αυτή είναι η συμβουλή της στρατηγικής πόντων: ο πίνακας στρατηγικής δεν καλύπτει αυτά τα σκορ.</translation>
    </message>
    <message>
        <source>This is the points policy&apos;s advice until the strategy table is ready.</source>
        <translation>Αυτή είναι η συμβουλή της στρατηγικής πόντων μέχρι να είναι έτοιμος ο πίνακας στρατηγικής.</translation>
    </message>
    <message>
        <source>This is the points policy&apos;s advice: there is no strategy table.</source>
        <translation>Αυτή είναι η συμβουλή της στρατηγικής πόντων: δεν υπάρχει πίνακας στρατηγικής.</translation>
    </message>
    <message>
        <source>%1 as the dice lie now, %2 after this move</source>
        <translation>%1 με τα ζάρια όπως είναι τώρα, %2 μετά από αυτή την κίνηση</translation>
    </message>
    <message>
        <source>Throw the dice.</source>
        <translation>Ρίξτε τα ζάρια.</translation>
    </message>
</context>
<context>
    <name>HouseRulesTitle</name>
    <message>
        <source>Rollamo - house rules</source>
        <translation>Rollamo - κανόνες παρέας</translation>
    </message>
</context>
<context>
    <name>KeptGameSession</name>
    <message>
        <source>Resume the interrupted game?</source>
        <translation>Συνέχιση του παιχνιδιού που διακόπηκε;</translation>
    </message>
    <message>
        <source>The interrupted game could not be read and was set aside.</source>
        <translation>Το παιχνίδι που διακόπηκε δεν ήταν δυνατό να διαβαστεί και τέθηκε στην άκρη.</translation>
    </message>
    <message>
        <source>Save and &amp;Quit</source>
        <translation>&amp;Αποθήκευση και έξοδος</translation>
    </message>
</context>
<context>
    <name>NewGameCommand</name>
    <message>
        <source>Do you want to cancel the current game ?</source>
        <translation>Θέλετε να ακυρώσετε το τρέχον παιχνίδι;</translation>
    </message>
</context>
<context>
    <name>NewsWords</name>
    <message>
        <source>No game running.</source>
        <translation>Δεν παίζεται παιχνίδι.</translation>
    </message>
    <message>
        <source>Thrown: %1.</source>
        <translation>Ρίψη: %1.</translation>
    </message>
    <message>
        <source>Thrown: %1. Nothing scores.</source>
        <translation>Ρίψη: %1. Τίποτα δεν φέρνει πόντους.</translation>
    </message>
    <message>
        <source>Put aside: %1.</source>
        <translation>Στην άκρη: %1.</translation>
    </message>
    <message>
        <source>Turn points %1, enough to bank.</source>
        <translation>Πόντοι σειράς %1, αρκούν για κατοχύρωση.</translation>
    </message>
    <message>
        <source>Turn points %1, not enough.</source>
        <translation>Πόντοι σειράς %1, δεν αρκούν.</translation>
    </message>
    <message>
        <source>%1 scores %2, total %3.</source>
        <translation>%1: κερδίζει %2, σύνολο %3.</translation>
    </message>
    <message>
        <source>%1 loses %2 points.</source>
        <translation>%1: χάνει %2 πόντους.</translation>
    </message>
    <message>
        <source>%1&apos;s turn fails.</source>
        <translation>%1: η σειρά απέτυχε.</translation>
    </message>
    <message>
        <source>%1&apos;s turn fails; failed turns left %2.</source>
        <translation>%1: η σειρά απέτυχε· αποτυχημένες σειρές μέχρι την ποινή %2.</translation>
    </message>
    <message>
        <source>%1&apos;s turn.</source>
        <translation>Παίζει: %1.</translation>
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
        <translation>&amp;Ναι</translation>
    </message>
    <message>
        <source>&amp;No</source>
        <translation>&amp;Όχι</translation>
    </message>
</context>
<context>
    <name>StartTips</name>
    <message>
        <source>No game is running. Choose Game, New to start one.</source>
        <translation>Δεν παίζεται παιχνίδι. Επιλέξτε «Παιχνίδι», «Νέο» για να ξεκινήσετε.</translation>
    </message>
</context>
<context>
    <name>StatisticsLine</name>
    <message>
        <source>Games won: %1</source>
        <translation>Νίκες: %1</translation>
    </message>
    <message>
        <source>Games lost: %1</source>
        <translation>Ήττες: %1</translation>
    </message>
    <message>
        <source>Most points to win: %1</source>
        <translation>Περισσότεροι πόντοι σε νίκη: %1</translation>
    </message>
    <message>
        <source>Least points to win: %1</source>
        <translation>Λιγότεροι πόντοι σε νίκη: %1</translation>
    </message>
    <message>
        <source>Least points: %1</source>
        <translation>Λιγότεροι πόντοι σε ήττα: %1</translation>
    </message>
    <message>
        <source>Most points lost with: %1</source>
        <translation>Περισσότεροι πόντοι σε ήττα: %1</translation>
    </message>
    <message>
        <source>Least turns to win: %1</source>
        <translation>Λιγότερες σειρές για νίκη: %1</translation>
    </message>
    <message>
        <source>Most turns to win: %1</source>
        <translation>Περισσότερες σειρές για νίκη: %1</translation>
    </message>
</context>
<context>
    <name>StrategyCommands</name>
    <message>
        <source>&amp;Easy (wins %1 % against Classic)</source>
        <translation>&amp;Εύκολος (κερδίζει το %1% με αντίπαλο τον Κλασικό)</translation>
    </message>
    <message>
        <source>&amp;Classic (wins %1 % against Classic)</source>
        <translation>&amp;Κλασικός (κερδίζει το %1% με αντίπαλο τον Κλασικό)</translation>
    </message>
    <message>
        <source>&amp;Strong (wins %1 % against Classic)</source>
        <translation>&amp;Δυνατός (κερδίζει το %1% με αντίπαλο τον Κλασικό)</translation>
    </message>
    <message>
        <source>E&amp;xpert (wins %1 % against Classic)</source>
        <translation>Ε&amp;ιδικός (κερδίζει το %1% με αντίπαλο τον Κλασικό)</translation>
    </message>
    <message>
        <source>&amp;Computer Strength</source>
        <translation>&amp;Δύναμη υπολογιστή</translation>
    </message>
</context>
<context>
    <name>TForm1</name>
    <message>
        <source>Are you shure you want to reset the statistics ?</source>
        <translation>Είστε βέβαιοι ότι θέλετε να μηδενίσετε τα στατιστικά;</translation>
    </message>
    <message>
        <source>&amp;Game</source>
        <translation>&amp;Παιχνίδι</translation>
    </message>
    <message>
        <source>&amp;New</source>
        <translation>&amp;Νέο</translation>
    </message>
    <message>
        <source>&amp;End</source>
        <translation>&amp;Τερματισμός</translation>
    </message>
    <message>
        <source>&amp;Options</source>
        <translation>&amp;Επιλογές</translation>
    </message>
    <message>
        <source>&amp;Show Computer</source>
        <translation>&amp;Παρακολούθηση υπολογιστή</translation>
    </message>
    <message>
        <source>Statistics</source>
        <translation>Στατιστικά</translation>
    </message>
    <message>
        <source>Reset Statistics</source>
        <translation>Μηδενισμός στατιστικών</translation>
    </message>
    <message>
        <source>House &amp;Rules...</source>
        <translation>&amp;Κανόνες παρέας...</translation>
    </message>
    <message>
        <source>&amp;Dice Record...</source>
        <translation>Καταγραφή &amp;ζαριών...</translation>
    </message>
    <message>
        <source>&amp;Hint</source>
        <translation>&amp;Υπόδειξη</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Βοήθεια</translation>
    </message>
    <message>
        <source>&amp;Contents</source>
        <translation>&amp;Περιεχόμενα</translation>
    </message>
    <message>
        <source>&amp;About</source>
        <translation>&amp;Σχετικά</translation>
    </message>
    <message>
        <source>Throw Dice</source>
        <translation>Ρίψη ζαριών</translation>
    </message>
    <message>
        <source>Next Player</source>
        <translation>Επόμενος παίκτης</translation>
    </message>
    <message>
        <source>t</source>
        <comment>the access key of Options &gt; Statistics, a letter no other item of the menu underlines</comment>
        <translation>τ</translation>
    </message>
</context>
<context>
    <name>THouseRulesDialog</name>
    <message>
        <source>the lowest score</source>
        <translation>το χαμηλότερο σκορ</translation>
    </message>
    <message>
        <source>the highest score</source>
        <translation>το υψηλότερο σκορ</translation>
    </message>
    <message>
        <source>House Rules</source>
        <translation>Κανόνες παρέας</translation>
    </message>
    <message>
        <source>none</source>
        <translation>κανένα</translation>
    </message>
    <message>
        <source>&amp;Goal, the score that ends the game:</source>
        <translation>&amp;Στόχος, το σκορ που τελειώνει το παιχνίδι:</translation>
    </message>
    <message>
        <source>&amp;Bank minimum, the points a turn must reach:</source>
        <translation>Ελάχιστο &amp;κατοχύρωσης, οι πόντοι που πρέπει να φτάσει μια σειρά:</translation>
    </message>
    <message>
        <source>&amp;Entry minimum, while a score is 0:</source>
        <translation>Ελάχιστο &amp;εισόδου, όσο το σκορ είναι 0:</translation>
    </message>
    <message>
        <source>&amp;Penalty after this many failed turns:</source>
        <translation>&amp;Ποινή μετά από τόσες αποτυχημένες σειρές:</translation>
    </message>
    <message>
        <source>Penalty p&amp;oints:</source>
        <translation>Πόντοι π&amp;οινής:</translation>
    </message>
    <message>
        <source>&amp;Winner at the goal:</source>
        <translation>&amp;Νικητής στον στόχο:</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Άκυρο</translation>
    </message>
    <message>
        <source>&amp;Restore Defaults</source>
        <translation>Επ&amp;αναφορά προεπιλογών</translation>
    </message>
</context>
<context>
    <name>TInfoDialog</name>
    <message>
        <source>Information</source>
        <translation>Πληροφορίες</translation>
    </message>
    <message>
        <source>Licence: GNU GPL version 3 or later</source>
        <translation>Άδεια: GNU GPL έκδοση 3 ή νεότερη</translation>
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
        <translation>Όνομα</translation>
    </message>
    <message>
        <source>Human</source>
        <translation>Άνθρωπος</translation>
    </message>
    <message>
        <source>CPU</source>
        <translation>Η/Υ</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Κανένας</translation>
    </message>
    <message>
        <source>New Game Setup</source>
        <translation>Ρύθμιση νέου παιχνιδιού</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Άκυρο</translation>
    </message>
    <message>
        <source>Seat %1 name</source>
        <translation>Θέση %1, όνομα</translation>
    </message>
    <message>
        <source>Seat %1 kind</source>
        <translation>Θέση %1, είδος</translation>
    </message>
    <message>
        <source>Seat %1: %2</source>
        <translation>Θέση %1: %2</translation>
    </message>
</context>
<context>
    <name>TStatistikDialog</name>
    <message>
        <source>Single Player Statistics</source>
        <translation>Στατιστικά ατομικού παιχνιδιού</translation>
    </message>
    <message>
        <source>Single Player Statistics - house rules</source>
        <translation>Στατιστικά ατομικού παιχνιδιού - κανόνες παρέας</translation>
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
        <translation>Ο πίνακας στρατηγικής διαβάστηκε από το εγκατεστημένο αντίγραφο.</translation>
    </message>
    <message>
        <source>The strategy table was read from the cache.</source>
        <translation>Ο πίνακας στρατηγικής διαβάστηκε από την κρυφή μνήμη.</translation>
    </message>
    <message>
        <source>The strategy table was not computed: cancelled.</source>
        <translation>Ο πίνακας στρατηγικής δεν υπολογίστηκε: ακυρώθηκε.</translation>
    </message>
    <message>
        <source>The strategy table is ready.</source>
        <translation>Ο πίνακας στρατηγικής είναι έτοιμος.</translation>
    </message>
    <message>
        <source>The strategy table is ready, but it could not be kept for next time: %1</source>
        <translation>Ο πίνακας στρατηγικής είναι έτοιμος, αλλά δεν ήταν δυνατό να φυλαχτεί για την επόμενη φορά: %1</translation>
    </message>
</context>
</TS>
