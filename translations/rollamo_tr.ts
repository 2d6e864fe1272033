<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="tr">
<context>
    <name>BoardAccessible</name>
    <message>
        <source>Put aside</source>
        <translation>Ayır</translation>
    </message>
    <message>
        <source>board</source>
        <translation>oyun tahtası</translation>
    </message>
</context>
<context>
    <name>BoardWords</name>
    <message>
        <source>die %1, not thrown</source>
        <translation>%1. zar, atılmadı</translation>
    </message>
    <message>
        <source>die %1 showing %2, put aside</source>
        <translation>%1. zar %2 gösteriyor, ayrıldı</translation>
    </message>
    <message>
        <source>die %1 showing %2, kept aside</source>
        <translation>%1. zar %2 gösteriyor, önceden ayrıldı</translation>
    </message>
    <message>
        <source>die %1 showing %2, on the table, marked</source>
        <translation>%1. zar %2 gösteriyor, masada, işaretli</translation>
    </message>
    <message>
        <source>die %1 showing %2, on the table</source>
        <translation>%1. zar %2 gösteriyor, masada</translation>
    </message>
    <message>
        <source>die %1 showing %2</source>
        <translation>%1. zar %2 gösteriyor</translation>
    </message>
    <message>
        <source>slot %1, empty</source>
        <translation>%1. yuva, boş</translation>
    </message>
    <message>
        <source>slot %1, die %2 showing %3</source>
        <translation>%1. yuva, %2. zar %3 gösteriyor</translation>
    </message>
    <message>
        <source>turn points %1, enough to bank</source>
        <translation>el puanı %1, yazmaya yeter</translation>
    </message>
    <message>
        <source>turn points %1, not enough</source>
        <translation>el puanı %1, yetmez</translation>
    </message>
    <message>
        <source>seat %1, empty</source>
        <translation>%1. yer, boş</translation>
    </message>
    <message>
        <source>%1, score %2, on turn</source>
        <translation>%1, skor %2, sıra onda</translation>
    </message>
    <message>
        <source>%1, score %2</source>
        <translation>%1, skor %2</translation>
    </message>
    <message>
        <source>%1, score %2, failed turns left %3, on turn</source>
        <translation>%1, skor %2, cezaya kalan başarısız el %3, sıra onda</translation>
    </message>
    <message>
        <source>%1, score %2, failed turns left %3</source>
        <translation>%1, skor %2, cezaya kalan başarısız el %3</translation>
    </message>
</context>
<context>
    <name>CoachCommands</name>
    <message>
        <source>C&amp;oach</source>
        <translation>&amp;Koç</translation>
    </message>
</context>
<context>
    <name>CoachWords</name>
    <message>
        <source>put aside %1 and throw again</source>
        <translation>%1 ayırıp yeniden atmak</translation>
    </message>
    <message>
        <source>put aside %1 and end the turn</source>
        <translation>%1 ayırıp eli bitirmek</translation>
    </message>
    <message>
        <source>Coach: best move.</source>
        <translation>Koç: en iyi hamle.</translation>
    </message>
    <message>
        <source>Coach: that cost %1 % of your chance to win; best was to %2.</source>
        <translation>Koç: Bu hamle kazanma şansınızdan %%1 götürdü; en iyisi: %2.</translation>
    </message>
    <message>
        <source>Coach: that cost %1 points of this turn on average; best was to %2.</source>
        <translation>Koç: Bu hamle bu elden ortalama %1 puan götürdü; en iyisi: %2.</translation>
    </message>
    <message>
        <source>Coach: %1 made %2 decisions, %3 of them best.</source>
        <translation>Koç: %1 toplam %2 karar verdi, bunların %3 tanesi en iyisiydi.</translation>
    </message>
    <message>
        <source>In all they cost %1 % of the chance to win.</source>
        <translation>Hepsi birlikte kazanma şansından %%1 götürdü.</translation>
    </message>
    <message>
        <source>In all they cost %1 points of turns on average.</source>
        <translation>Hepsi birlikte ellerden ortalama %1 puan götürdü.</translation>
    </message>
    <message>
        <source>round %1 (%2)</source>
        <translation>%1. tur (%2)</translation>
    </message>
    <message>
        <source>Costliest: %1.</source>
        <translation>En pahalıya patlayanlar: %1.</translation>
    </message>
</context>
<context>
    <name>DiceRecordDialog</name>
    <message>
        <source>Dice Record</source>
        <translation>Zar Kaydı</translation>
    </message>
    <message>
        <source>Face %1</source>
        <translation>Yüz %1</translation>
    </message>
    <message>
        <source>Dice thrown</source>
        <translation>Atılan zar</translation>
    </message>
    <message>
        <source>Chi-square</source>
        <translation>Ki-kare</translation>
    </message>
    <message>
        <source>This game</source>
        <translation>Bu oyun</translation>
    </message>
    <message>
        <source>Since the last reset</source>
        <translation>Son sıfırlamadan beri</translation>
    </message>
    <message>
        <source>Fair dice show each face in a sixth of all throws, %1 %.</source>
        <translation>Hilesiz zarlar her yüzü tüm atışların altıda birinde gösterir: %%1.</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Kapat</translation>
    </message>
    <message>
        <source>%1 (%2 %)</source>
        <translation>%1 (%%2)</translation>
    </message>
    <message>
        <source>No dice thrown yet.</source>
        <translation>Henüz zar atılmadı.</translation>
    </message>
    <message>
        <source>Fair dice are this uneven in fewer than 1 % of such counts.</source>
        <translation>Hilesiz zarlar bu tür sayımlarda yüzde 1&apos;den az olasılıkla bu kadar dengesiz çıkar.</translation>
    </message>
    <message>
        <source>As even as fair dice are in %1 % of such counts.</source>
        <translation>Hilesiz zarlar bu tür sayımlarda %%1 olasılıkla bu kadar dengeli çıkar.</translation>
    </message>
</context>
<context>
    <name>EngineWords</name>
    <message>
        <source>You must put aside at least one dice !</source>
        <translation>En az bir zar ayırmalısınız!</translation>
    </message>
    <message>
        <source>You must put aside at least one counting dice !</source>
        <translation>Puan getiren en az bir zar ayırmalısınız!</translation>
    </message>
    <message>
        <source>You cannot put aside dice that do not count !</source>
        <translation>Puan getirmeyen zarları ayıramazsınız!</translation>
    </message>
    <message>
        <source>You must throw at least once !</source>
        <translation>En az bir kez atmalısınız!</translation>
    </message>
    <message>
        <source>If you put aside all dice, you must throw again !</source>
        <translation>Bütün zarları ayırırsanız yeniden atmalısınız!</translation>
    </message>
    <message numerus="yes">
        <source>...and the winner after %n turns is: %1 !</source>
        <translation>
            <numerusform>…ve %n el sonunda kazanan: %1!</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>HelpWindow</name>
    <message>
        <source>Rollamo Help</source>
        <translation>Rollamo Yardımı</translation>
    </message>
</context>
<context>
    <name>HintBox</name>
    <message>
        <source>Choose Options, Hint for advice on the board as it is now.</source>
        <translation>Tahtanın şu anki durumu için öneri almak üzere Seçenekler, İpucu&apos;nu seçin.</translation>
    </message>
    <message>
        <source>Computing the strategy table...</source>
        <translation>Strateji tablosu hesaplanıyor…</translation>
    </message>
    <message>
        <source>Strategy table: %1 % computed.</source>
        <translation>Strateji tablosu: %%1 hesaplandı.</translation>
    </message>
    <message>
        <source>Hint</source>
        <translation>İpucu</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>İ&amp;ptal</translation>
    </message>
    <message>
        <source>Compute &amp;Table</source>
        <translation>&amp;Tabloyu Hesapla</translation>
    </message>
    <message>
        <source>%p%</source>
        <translation>%%p</translation>
    </message>
</context>
<context>
    <name>HintWords</name>
    <message>
        <source>%1 %</source>
        <translation>%%1</translation>
    </message>
    <message>
        <source>Your chance to win</source>
        <translation>Kazanma şansınız</translation>
    </message>
    <message>
        <source>Expected points of this turn under the points policy</source>
        <translation>Puan stratejisine göre bu elin beklenen puanı</translation>
    </message>
    <message>
        <source>%1: %2.</source>
        <translation>%1: %2.</translation>
    </message>
    <message numerus="yes">
        <source>Put aside the ringed dice: %1.</source>
        <translation>
            <numerusform>Ayrılacak halkalı zar: %1.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Put aside %1.</source>
        <translation>
            <numerusform>Ayırın: %1.</numerusform>
        </translation>
    </message>
    <message>
        <source>Nothing here scores.</source>
        <translation>Burada puan getiren zar yok.</translation>
    </message>
    <message>
        <source>Take back: %1.</source>
        <translation>Geri alın: %1.</translation>
    </message>
    <message>
        <source>End the turn with Next Player.</source>
        <translation>Eli “Sonraki Oyuncu” ile bitirin.</translation>
    </message>
    <message>
        <source>Then end the turn with Next Player.</source>
        <translation>Sonra eli “Sonraki Oyuncu” ile bitirin.</translation>
    </message>
    <message>
        <source>Then throw all five dice again.</source>
        <translation>Sonra beş zarın hepsini yeniden atın.</translation>
    </message>
    <message>
        <source>Then throw again.</source>
        <translation>Sonra yeniden atın.</translation>
    </message>
    <message>
        <source>This is the points policy&apos;s advice: the strategy table does not cover these scores.</source>
        <translation>Bu, puan stratejisinin önerisidir: strateji tablosu bu skorları kapsamıyor.</translation>
    </message>
    <message>
        <source>This is the points policy&apos;s advice until the strategy table is ready.</source>
        <translation>Bu, strateji tablosu hazır olana kadar puan stratejisinin önerisidir.</translation>
    </message>
    <message>
        <source>This is the points policy&apos;s advice: there is no strategy table.</source>
        <translation>Bu, puan stratejisinin önerisidir: strateji tablosu yok.</translation>
    </message>
    <message>
        <source>%1 as the dice lie now, %2 after this move</source>
        <translation>zarların şimdiki durumuyla %1, bu hamleden sonra %2</translation>
    </message>
    <message>
        <source>Throw the dice.</source>
        <translation>Zarları atın.</translation>
    </message>
</context>
<context>
    <name>HouseRulesTitle</name>
    <message>
        <source>Rollamo - house rules</source>
        <translation>Rollamo - ev kuralları</translation>
    </message>
</context>
<context>
    <name>KeptGameSession</name>
    <message>
        <source>Resume the interrupted game?</source>
        <translation>Yarıda kalan oyuna devam edilsin mi?</translation>
    </message>
    <message>
        <source>The interrupted game could not be read and was set aside.</source>
        <translation>Yarıda kalan oyun okunamadı ve bir kenara kaldırıldı.</translation>
    </message>
    <message>
        <source>Save and &amp;Quit</source>
        <translation>&amp;Kaydet ve Çık</translation>
    </message>
</context>
<context>
    <name>NewGameCommand</name>
    <message>
        <source>Do you want to cancel the current game ?</source>
        <translation>Süren oyunu iptal etmek istiyor musunuz?</translation>
    </message>
</context>
<context>
    <name>NewsWords</name>
    <message>
        <source>No game running.</source>
        <translation>Süren oyun yok.</translation>
    </message>
    <message>
        <source>Thrown: %1.</source>
        <translation>Atılan: %1.</translation>
    </message>
    <message>
        <source>Thrown: %1. Nothing scores.</source>
        <translation>Atılan: %1. Puan getiren yok.</translation>
    </message>
    <message>
        <source>Put aside: %1.</source>
        <translation>Ayrılan: %1.</translation>
    </message>
    <message>
        <source>Turn points %1, enough to bank.</source>
        <translation>El puanı %1, yazmaya yeter.</translation>
    </message>
    <message>
        <source>Turn points %1, not enough.</source>
        <translation>El puanı %1, yetmez.</translation>
    </message>
    <message>
        <source>%1 scores %2, total %3.</source>
        <translation>%1 %2 puan yazdı, toplam %3.</translation>
    </message>
    <message>
        <source>%1 loses %2 points.</source>
        <translation>%1 %2 puan kaybetti.</translation>
    </message>
    <message>
        <source>%1&apos;s turn fails.</source>
        <translation>%1 için el başarısız.</translation>
    </message>
    <message>
        <source>%1&apos;s turn fails; failed turns left %2.</source>
        <translation>%1 için el başarısız; cezaya kalan başarısız el: %2.</translation>
    </message>
    <message>
        <source>%1&apos;s turn.</source>
        <translation>Sıra: %1.</translation>
    </message>
</context>
<context>
    <name>QPlatformTheme</name>
    <message>
        <source>OK</source>
        <translation>Tamam</translation>
    </message>
    <message>
        <source>&amp;Yes</source>
        <translation>&amp;Evet</translation>
    </message>
    <message>
        <source>&amp;No</source>
        <translation>&amp;Hayır</translation>
    </message>
</context>
<context>
    <name>StartTips</name>
    <message>
        <source>No game is running. Choose Game, New to start one.</source>
        <translation>Süren oyun yok. Başlamak için Oyun, Yeni&apos;yi seçin.</translation>
    </message>
</context>
<context>
    <name>StatisticsLine</name>
    <message>
        <source>Games won: %1</source>
        <translation>Kazanılan oyunlar: %1</translation>
    </message>
    <message>
        <source>Games lost: %1</source>
        <translation>Kaybedilen oyunlar: %1</translation>
    </message>
    <message>
        <source>Most points to win: %1</source>
        <translation>Kazanırken en yüksek puan: %1</translation>
    </message>
    <message>
        <source>Least points to win: %1</source>
        <translation>Kazanırken en düşük puan: %1</translation>
    </message>
    <message>
        <source>Least points: %1</source>
        <translation>Kaybederken en düşük puan: %1</translation>
    </message>
    <message>
        <source>Most points lost with: %1</source>
        <translation>Kaybederken en yüksek puan: %1</translation>
    </message>
    <message>
        <source>Least turns to win: %1</source>
        <translation>Kazanmak için en az el: %1</translation>
    </message>
    <message>
        <source>Most turns to win: %1</source>
        <translation>Kazanmak için en çok el: %1</translation>
    </message>
</context>
<context>
    <name>StrategyCommands</name>
    <message>
        <source>&amp;Easy (wins %1 % against Classic)</source>
        <translation>&amp;Kolay (Klasik&apos;e karşı %%1 kazanır)</translation>
    </message>
    <message>
        <source>&amp;Classic (wins %1 % against Classic)</source>
        <translation>K&amp;lasik (Klasik&apos;e karşı %%1 kazanır)</translation>
    </message>
    <message>
        <source>&amp;Strong (wins %1 % against Classic)</source>
        <translation>&amp;Güçlü (Klasik&apos;e karşı %%1 kazanır)</translation>
    </message>
    <message>
        <source>E&amp;xpert (wins %1 % against Classic)</source>
        <translation>&amp;Uzman (Klasik&apos;e karşı %%1 kazanır)</translation>
    </message>
    <message>
        <source>&amp;Computer Strength</source>
        <translation>&amp;Bilgisayar Gücü</translation>
    </message>
</context>
<context>
    <name>TForm1</name>
    <message>
        <source>Are you shure you want to reset the statistics ?</source>
        <translation>İstatistikleri sıfırlamak istediğinizden emin misiniz?</translation>
    </message>
    <message>
        <source>&amp;Game</source>
        <translation>&amp;Oyun</translation>
    </message>
    <message>
        <source>&amp;New</source>
        <translation>&amp;Yeni</translation>
    </message>
    <message>
        <source>&amp;End</source>
        <translation>&amp;Çıkış</translation>
    </message>
    <message>
        <source>&amp;Options</source>
        <translation>&amp;Seçenekler</translation>
    </message>
    <message>
        <source>&amp;Show Computer</source>
        <translation>Bilgisayarı &amp;Göster</translation>
    </message>
    <message>
        <source>Statistics</source>
        <translation>İstatistikler</translation>
    </message>
    <message>
        <source>Reset Statistics</source>
        <translation>İstatistikleri Sıfırla</translation>
    </message>
    <message>
        <source>House &amp;Rules...</source>
        <translation>&amp;Ev Kuralları...</translation>
    </message>
    <message>
        <source>&amp;Dice Record...</source>
        <translation>&amp;Zar Kaydı...</translation>
    </message>
    <message>
        <source>&amp;Hint</source>
        <translation>İp&amp;ucu</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Yardım</translation>
    </message>
    <message>
        <source>&amp;Contents</source>
        <translation>İçin&amp;dekiler</translation>
    </message>
    <message>
        <source>&amp;About</source>
        <translation>&amp;Hakkında</translation>
    </message>
    <message>
        <source>Throw Dice</source>
        <translation>Zar At</translation>
    </message>
    <message>
        <source>Next Player</source>
        <translation>Sonraki Oyuncu</translation>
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
        <translation>en düşük skor</translation>
    </message>
    <message>
        <source>the highest score</source>
        <translation>en yüksek skor</translation>
    </message>
    <message>
        <source>House Rules</source>
        <translation>Ev Kuralları</translation>
    </message>
    <message>
        <source>none</source>
        <translation>yok</translation>
    </message>
    <message>
        <source>&amp;Goal, the score that ends the game:</source>
        <translation>&amp;Hedef, oyunu bitiren skor:</translation>
    </message>
    <message>
        <source>&amp;Bank minimum, the points a turn must reach:</source>
        <translation>&amp;Yazma alt sınırı, bir elin ulaşması gereken puan:</translation>
    </message>
    <message>
        <source>&amp;Entry minimum, while a score is 0:</source>
        <translation>&amp;Giriş alt sınırı, skor 0 iken:</translation>
    </message>
    <message>
        <source>&amp;Penalty after this many failed turns:</source>
        <translation>&amp;Ceza, art arda bu kadar başarısız elden sonra:</translation>
    </message>
    <message>
        <source>Penalty p&amp;oints:</source>
        <translation>Ceza &amp;puanı:</translation>
    </message>
    <message>
        <source>&amp;Winner at the goal:</source>
        <translation>&amp;Kazanan, hedefte:</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Tamam</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>İptal</translation>
    </message>
    <message>
        <source>&amp;Restore Defaults</source>
        <translation>&amp;Varsayılanları Geri Yükle</translation>
    </message>
</context>
<context>
    <name>TInfoDialog</name>
    <message>
        <source>Information</source>
        <translation>Bilgi</translation>
    </message>
    <message>
        <source>Licence: GNU GPL version 3 or later</source>
        <translation>Lisans: GNU GPL sürüm 3 veya üstü</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Tamam</translation>
    </message>
</context>
<context>
    <name>TNewGameDialog</name>
    <message>
        <source>Name</source>
        <translation>Ad</translation>
    </message>
    <message>
        <source>Human</source>
        <translation>İnsan</translation>
    </message>
    <message>
        <source>CPU</source>
        <translation>Bilgisayar</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Boş</translation>
    </message>
    <message>
        <source>New Game Setup</source>
        <translation>Yeni Oyun Ayarları</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Tamam</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>İptal</translation>
    </message>
    <message>
        <source>Seat %1 name</source>
        <translation>%1. yerin adı</translation>
    </message>
    <message>
        <source>Seat %1 kind</source>
        <translation>%1. yerin türü</translation>
    </message>
    <message>
        <source>Seat %1: %2</source>
        <translation>%1. yer: %2</translation>
    </message>
</context>
<context>
    <name>TStatistikDialog</name>
    <message>
        <source>Single Player Statistics</source>
        <translation>Tek Oyunculu İstatistikler</translation>
    </message>
    <message>
        <source>Single Player Statistics - house rules</source>
        <translation>Tek Oyunculu İstatistikler - ev kuralları</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Tamam</translation>
    </message>
</context>
<context>
    <name>TableSolve</name>
    <message>
        <source>The strategy table was read from the installed copy.</source>
        <translation>Strateji tablosu kurulu kopyadan okundu.</translation>
    </message>
    <message>
        <source>The strategy table was read from the cache.</source>
        <translation>Strateji tablosu önbellekten okundu.</translation>
    </message>
    <message>
        <source>The strategy table was not computed: cancelled.</source>
        <translation>Strateji tablosu hesaplanmadı: iptal edildi.</translation>
    </message>
    <message>
        <source>The strategy table is ready.</source>
        <translation>Strateji tablosu hazır.</translation>
    </message>
    <message>
        <source>The strategy table is ready, but it could not be kept for next time: %1</source>
        <translation>Strateji tablosu hazır, ancak bir sonraki sefer için saklanamadı: %1</translation>
    </message>
</context>
</TS>
