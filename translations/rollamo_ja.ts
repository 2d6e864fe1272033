<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ja">
<context>
    <name>BoardAccessible</name>
    <message>
        <source>Put aside</source>
        <translation>取り置く</translation>
    </message>
    <message>
        <source>board</source>
        <translation>盤面</translation>
    </message>
</context>
<context>
    <name>BoardWords</name>
    <message>
        <source>die %1, not thrown</source>
        <translation>サイコロ%1、振る前</translation>
    </message>
    <message>
        <source>die %1 showing %2, put aside</source>
        <translation>サイコロ%1、出目%2、取り置き中</translation>
    </message>
    <message>
        <source>die %1 showing %2, kept aside</source>
        <translation>サイコロ%1、出目%2、取り置き済み</translation>
    </message>
    <message>
        <source>die %1 showing %2, on the table, marked</source>
        <translation>サイコロ%1、出目%2、テーブル上、選択中</translation>
    </message>
    <message>
        <source>die %1 showing %2, on the table</source>
        <translation>サイコロ%1、出目%2、テーブル上</translation>
    </message>
    <message>
        <source>die %1 showing %2</source>
        <translation>サイコロ%1、出目%2</translation>
    </message>
    <message>
        <source>slot %1, empty</source>
        <translation>置き場%1、空き</translation>
    </message>
    <message>
        <source>slot %1, die %2 showing %3</source>
        <translation>置き場%1、サイコロ%2、出目%3</translation>
    </message>
    <message>
        <source>turn points %1, enough to bank</source>
        <translation>ターンの点数%1、確定可能</translation>
    </message>
    <message>
        <source>turn points %1, not enough</source>
        <translation>ターンの点数%1、不足</translation>
    </message>
    <message>
        <source>seat %1, empty</source>
        <translation>席%1、空席</translation>
    </message>
    <message>
        <source>%1, score %2, on turn</source>
        <translation>%1、得点%2、ターン中</translation>
    </message>
    <message>
        <source>%1, score %2</source>
        <translation>%1、得点%2</translation>
    </message>
    <message>
        <source>%1, score %2, failed turns left %3, on turn</source>
        <translation>%1、得点%2、残り失敗回数%3、ターン中</translation>
    </message>
    <message>
        <source>%1, score %2, failed turns left %3</source>
        <translation>%1、得点%2、残り失敗回数%3</translation>
    </message>
</context>
<context>
    <name>CoachCommands</name>
    <message>
        <source>C&amp;oach</source>
        <translation>コーチ(&amp;O)</translation>
    </message>
</context>
<context>
    <name>CoachWords</name>
    <message>
        <source>put aside %1 and throw again</source>
        <translation>%1を取り置いてもう一度振る</translation>
    </message>
    <message>
        <source>put aside %1 and end the turn</source>
        <translation>%1を取り置いてターンを終える</translation>
    </message>
    <message>
        <source>Coach: best move.</source>
        <translation>コーチ：最善手です。</translation>
    </message>
    <message>
        <source>Coach: that cost %1 % of your chance to win; best was to %2.</source>
        <translation>コーチ：この判断で勝率が%1%下がりました。最善手は「%2」でした。</translation>
    </message>
    <message>
        <source>Coach: that cost %1 points of this turn on average; best was to %2.</source>
        <translation>コーチ：この判断でこのターンの点数が平均%1点下がりました。最善手は「%2」でした。</translation>
    </message>
    <message>
        <source>Coach: %1 made %2 decisions, %3 of them best.</source>
        <translation>コーチ：%1の判断は%2回で、そのうち最善手は%3回でした。</translation>
    </message>
    <message>
        <source>In all they cost %1 % of the chance to win.</source>
        <translation>合計で勝率が%1%下がりました。</translation>
    </message>
    <message>
        <source>In all they cost %1 points of turns on average.</source>
        <translation>合計でターンの点数が平均%1点下がりました。</translation>
    </message>
    <message>
        <source>round %1 (%2)</source>
        <translation>第%1ラウンド（%2）</translation>
    </message>
    <message>
        <source>Costliest: %1.</source>
        <translation>損失の大きかった判断：%1。</translation>
    </message>
</context>
<context>
    <name>DiceRecordDialog</name>
    <message>
        <source>Dice Record</source>
        <translation>サイコロの記録</translation>
    </message>
    <message>
        <source>Face %1</source>
        <translation>%1の目</translation>
    </message>
    <message>
        <source>Dice thrown</source>
        <translation>振ったサイコロの数</translation>
    </message>
    <message>
        <source>Chi-square</source>
        <translation>カイ二乗</translation>
    </message>
    <message>
        <source>This game</source>
        <translation>このゲーム</translation>
    </message>
    <message>
        <source>Since the last reset</source>
        <translation>前回のリセット以降</translation>
    </message>
    <message>
        <source>Fair dice show each face in a sixth of all throws, %1 %.</source>
        <translation>公正なサイコロでは、どの目も全体の6分の1（%1%）の割合で出ます。</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>閉じる(&amp;C)</translation>
    </message>
    <message>
        <source>%1 (%2 %)</source>
        <translation>%1 (%2%)</translation>
    </message>
    <message>
        <source>No dice thrown yet.</source>
        <translation>まだサイコロが振られていません。</translation>
    </message>
    <message>
        <source>Fair dice are this uneven in fewer than 1 % of such counts.</source>
        <translation>公正なサイコロでこれほど偏るのは、このような集計の1%未満です。</translation>
    </message>
    <message>
        <source>As even as fair dice are in %1 % of such counts.</source>
        <translation>この程度以上の偏りは、公正なサイコロでもこのような集計の%1%で起こります。</translation>
    </message>
</context>
<context>
    <name>EngineWords</name>
    <message>
        <source>You must put aside at least one dice !</source>
        <translation>サイコロを少なくとも1個取り置いてください！</translation>
    </message>
    <message>
        <source>You must put aside at least one counting dice !</source>
        <translation>得点になるサイコロを少なくとも1個取り置いてください！</translation>
    </message>
    <message>
        <source>You cannot put aside dice that do not count !</source>
        <translation>得点にならないサイコロは取り置けません！</translation>
    </message>
    <message>
        <source>You must throw at least once !</source>
        <translation>少なくとも1回は振ってください！</translation>
    </message>
    <message>
        <source>If you put aside all dice, you must throw again !</source>
        <translation>すべてのサイコロを取り置いたら、もう一度振る必要があります！</translation>
    </message>
    <message numerus="yes">
        <source>...and the winner after %n turns is: %1 !</source>
        <translation>
            <numerusform>……%nターンを終えて、勝者は%1です！</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>HelpWindow</name>
    <message>
        <source>Rollamo Help</source>
        <translation>Rollamo ヘルプ</translation>
    </message>
</context>
<context>
    <name>HintBox</name>
    <message>
        <source>Choose Options, Hint for advice on the board as it is now.</source>
        <translation>現在の盤面への助言を見るには、「オプション」メニューの「ヒント」を選択してください。</translation>
    </message>
    <message>
        <source>Computing the strategy table...</source>
        <translation>戦略表を計算しています...</translation>
    </message>
    <message>
        <source>Strategy table: %1 % computed.</source>
        <translation>戦略表：%1%計算済み。</translation>
    </message>
    <message>
        <source>Hint</source>
        <translation>ヒント</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>キャンセル(&amp;C)</translation>
    </message>
    <message>
        <source>Compute &amp;Table</source>
        <translation>戦略表を計算(&amp;T)</translation>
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
        <translation>あなたの勝率</translation>
    </message>
    <message>
        <source>Expected points of this turn under the points policy</source>
        <translation>点数方針でのこのターンの期待点</translation>
    </message>
    <message>
        <source>%1: %2.</source>
        <translation>%1：%2。</translation>
    </message>
    <message numerus="yes">
        <source>Put aside the ringed dice: %1.</source>
        <translation>
            <numerusform>輪の付いたサイコロを取り置いてください：%1。</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Put aside %1.</source>
        <translation>
            <numerusform>%1を取り置いてください。</numerusform>
        </translation>
    </message>
    <message>
        <source>Nothing here scores.</source>
        <translation>得点になるサイコロがありません。</translation>
    </message>
    <message>
        <source>Take back: %1.</source>
        <translation>テーブルに戻してください：%1。</translation>
    </message>
    <message>
        <source>End the turn with Next Player.</source>
        <translation>「次のプレイヤー」でターンを終えてください。</translation>
    </message>
    <message>
        <source>Then end the turn with Next Player.</source>
        <translation>続いて「次のプレイヤー」でターンを終えてください。</translation>
    </message>
    <message>
        <source>Then throw all five dice again.</source>
        <translation>続いて5個のサイコロすべてをもう一度振ってください。</translation>
    </message>
    <message>
        <source>Then throw again.</source>
        <translation>続いてもう一度振ってください。</translation>
    </message>
    <message>
        <source>This is the points policy&apos;s advice: the strategy table does not cover these scores.</source>
        <translation>これは点数方針による助言です。戦略表はこの得点の組み合わせを扱っていません。</translation>
    </message>
    <message>
        <source>This is the points policy&apos;s advice until the strategy table is ready.</source>
        <translation>これは戦略表の準備ができるまでの、点数方針による助言です。</translation>
    </message>
    <message>
        <source>This is the points policy&apos;s advice: there is no strategy table.</source>
        <translation>これは点数方針による助言です。戦略表がありません。</translation>
    </message>
    <message>
        <source>%1 as the dice lie now, %2 after this move</source>
        <translation>現在のサイコロの状態で%1、この手の後で%2</translation>
    </message>
    <message>
        <source>Throw the dice.</source>
        <translation>サイコロを振ってください。</translation>
    </message>
</context>
<context>
    <name>HouseRulesTitle</name>
    <message>
        <source>Rollamo - house rules</source>
        <translation>Rollamo - ハウスルール</translation>
    </message>
</context>
<context>
    <name>KeptGameSession</name>
    <message>
        <source>Resume the interrupted game?</source>
        <translation>中断したゲームを再開しますか？</translation>
    </message>
    <message>
        <source>The interrupted game could not be read and was set aside.</source>
        <translation>中断したゲームを読み込めなかったため、別の場所に保管しました。</translation>
    </message>
    <message>
        <source>Save and &amp;Quit</source>
        <translation>保存して終了(&amp;Q)</translation>
    </message>
</context>
<context>
    <name>NewGameCommand</name>
    <message>
        <source>Do you want to cancel the current game ?</source>
        <translation>現在のゲームを中止しますか？</translation>
    </message>
</context>
<context>
    <name>NewsWords</name>
    <message>
        <source>No game running.</source>
        <translation>ゲームは行われていません。</translation>
    </message>
    <message>
        <source>Thrown: %1.</source>
        <translation>出目：%1。</translation>
    </message>
    <message>
        <source>Thrown: %1. Nothing scores.</source>
        <translation>出目：%1。得点になるサイコロはありません。</translation>
    </message>
    <message>
        <source>Put aside: %1.</source>
        <translation>取り置き：%1。</translation>
    </message>
    <message>
        <source>Turn points %1, enough to bank.</source>
        <translation>ターンの点数%1、確定できます。</translation>
    </message>
    <message>
        <source>Turn points %1, not enough.</source>
        <translation>ターンの点数%1、まだ足りません。</translation>
    </message>
    <message>
        <source>%1 scores %2, total %3.</source>
        <translation>%1が%2点を獲得、合計%3点。</translation>
    </message>
    <message>
        <source>%1 loses %2 points.</source>
        <translation>%1は%2点を失いました。</translation>
    </message>
    <message>
        <source>%1&apos;s turn fails.</source>
        <translation>%1のターンは失敗しました。</translation>
    </message>
    <message>
        <source>%1&apos;s turn fails; failed turns left %2.</source>
        <translation>%1のターンは失敗しました。残り失敗回数%2。</translation>
    </message>
    <message>
        <source>%1&apos;s turn.</source>
        <translation>%1のターンです。</translation>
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
        <translation>はい(&amp;Y)</translation>
    </message>
    <message>
        <source>&amp;No</source>
        <translation>いいえ(&amp;N)</translation>
    </message>
</context>
<context>
    <name>StartTips</name>
    <message>
        <source>No game is running. Choose Game, New to start one.</source>
        <translation>ゲームは行われていません。「ゲーム」メニューの「新規」を選択して開始してください。</translation>
    </message>
</context>
<context>
    <name>StatisticsLine</name>
    <message>
        <source>Games won: %1</source>
        <translation>勝利数：%1</translation>
    </message>
    <message>
        <source>Games lost: %1</source>
        <translation>敗北数：%1</translation>
    </message>
    <message>
        <source>Most points to win: %1</source>
        <translation>勝利時の最高得点：%1</translation>
    </message>
    <message>
        <source>Least points to win: %1</source>
        <translation>勝利時の最低得点：%1</translation>
    </message>
    <message>
        <source>Least points: %1</source>
        <translation>敗北時の最低得点：%1</translation>
    </message>
    <message>
        <source>Most points lost with: %1</source>
        <translation>敗北時の最高得点：%1</translation>
    </message>
    <message>
        <source>Least turns to win: %1</source>
        <translation>勝利までの最少ターン数：%1</translation>
    </message>
    <message>
        <source>Most turns to win: %1</source>
        <translation>勝利までの最多ターン数：%1</translation>
    </message>
</context>
<context>
    <name>StrategyCommands</name>
    <message>
        <source>&amp;Easy (wins %1 % against Classic)</source>
        <translation>初級（対クラシック勝率%1%）(&amp;E)</translation>
    </message>
    <message>
        <source>&amp;Classic (wins %1 % against Classic)</source>
        <translation>クラシック（対クラシック勝率%1%）(&amp;C)</translation>
    </message>
    <message>
        <source>&amp;Strong (wins %1 % against Classic)</source>
        <translation>上級（対クラシック勝率%1%）(&amp;S)</translation>
    </message>
    <message>
        <source>E&amp;xpert (wins %1 % against Classic)</source>
        <translation>エキスパート（対クラシック勝率%1%）(&amp;X)</translation>
    </message>
    <message>
        <source>&amp;Computer Strength</source>
        <translation>コンピューターの強さ(&amp;C)</translation>
    </message>
</context>
<context>
    <name>TForm1</name>
    <message>
        <source>Are you shure you want to reset the statistics ?</source>
        <translation>統計をリセットしてもよろしいですか？</translation>
    </message>
    <message>
        <source>&amp;Game</source>
        <translation>ゲーム(&amp;G)</translation>
    </message>
    <message>
        <source>&amp;New</source>
        <translation>新規(&amp;N)</translation>
    </message>
    <message>
        <source>&amp;End</source>
        <translation>終了(&amp;E)</translation>
    </message>
    <message>
        <source>&amp;Options</source>
        <translation>オプション(&amp;O)</translation>
    </message>
    <message>
        <source>&amp;Show Computer</source>
        <translation>コンピューターの手を表示(&amp;S)</translation>
    </message>
    <message>
        <source>Statistics</source>
        <translation>統計</translation>
    </message>
    <message>
        <source>Reset Statistics</source>
        <translation>統計をリセット</translation>
    </message>
    <message>
        <source>House &amp;Rules...</source>
        <translation>ハウスルール(&amp;R)...</translation>
    </message>
    <message>
        <source>&amp;Dice Record...</source>
        <translation>サイコロの記録(&amp;D)...</translation>
    </message>
    <message>
        <source>&amp;Hint</source>
        <translation>ヒント(&amp;H)</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>ヘルプ(&amp;H)</translation>
    </message>
    <message>
        <source>&amp;Contents</source>
        <translation>目次(&amp;C)</translation>
    </message>
    <message>
        <source>&amp;About</source>
        <translation>バージョン情報(&amp;A)</translation>
    </message>
    <message>
        <source>Throw Dice</source>
        <translation>サイコロを振る</translation>
    </message>
    <message>
        <source>Next Player</source>
        <translation>次のプレイヤー</translation>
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
        <translation>最低得点</translation>
    </message>
    <message>
        <source>the highest score</source>
        <translation>最高得点</translation>
    </message>
    <message>
        <source>House Rules</source>
        <translation>ハウスルール</translation>
    </message>
    <message>
        <source>none</source>
        <translation>なし</translation>
    </message>
    <message>
        <source>&amp;Goal, the score that ends the game:</source>
        <translation>目標点（ゲーム終了となる得点）(&amp;G)：</translation>
    </message>
    <message>
        <source>&amp;Bank minimum, the points a turn must reach:</source>
        <translation>確定最低点（ターンに必要な点数）(&amp;B)：</translation>
    </message>
    <message>
        <source>&amp;Entry minimum, while a score is 0:</source>
        <translation>初回最低点（得点が0の間）(&amp;E)：</translation>
    </message>
    <message>
        <source>&amp;Penalty after this many failed turns:</source>
        <translation>ペナルティまでの失敗ターン数(&amp;P)：</translation>
    </message>
    <message>
        <source>Penalty p&amp;oints:</source>
        <translation>ペナルティの点数(&amp;O)：</translation>
    </message>
    <message>
        <source>&amp;Winner at the goal:</source>
        <translation>目標到達時の勝者(&amp;W)：</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>キャンセル</translation>
    </message>
    <message>
        <source>&amp;Restore Defaults</source>
        <translation>既定値に戻す(&amp;R)</translation>
    </message>
</context>
<context>
    <name>TInfoDialog</name>
    <message>
        <source>Information</source>
        <translation>情報</translation>
    </message>
    <message>
        <source>Licence: GNU GPL version 3 or later</source>
        <translation>ライセンス：GNU GPL バージョン3以降</translation>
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
        <translation>名前</translation>
    </message>
    <message>
        <source>Human</source>
        <translation>人間</translation>
    </message>
    <message>
        <source>CPU</source>
        <translation>CPU</translation>
    </message>
    <message>
        <source>None</source>
        <translation>なし</translation>
    </message>
    <message>
        <source>New Game Setup</source>
        <translation>新しいゲームの設定</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>キャンセル</translation>
    </message>
    <message>
        <source>Seat %1 name</source>
        <translation>席%1の名前</translation>
    </message>
    <message>
        <source>Seat %1 kind</source>
        <translation>席%1の種類</translation>
    </message>
    <message>
        <source>Seat %1: %2</source>
        <translation>席%1：%2</translation>
    </message>
</context>
<context>
    <name>TStatistikDialog</name>
    <message>
        <source>Single Player Statistics</source>
        <translation>シングルプレイヤー統計</translation>
    </message>
    <message>
        <source>Single Player Statistics - house rules</source>
        <translation>シングルプレイヤー統計 - ハウスルール</translation>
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
        <translation>戦略表をインストール済みのファイルから読み込みました。</translation>
    </message>
    <message>
        <source>The strategy table was read from the cache.</source>
        <translation>戦略表をキャッシュから読み込みました。</translation>
    </message>
    <message>
        <source>The strategy table was not computed: cancelled.</source>
        <translation>戦略表は計算されませんでした：キャンセルされました。</translation>
    </message>
    <message>
        <source>The strategy table is ready.</source>
        <translation>戦略表の準備ができました。</translation>
    </message>
    <message>
        <source>The strategy table is ready, but it could not be kept for next time: %1</source>
        <translation>戦略表の準備ができましたが、次回のために保存できませんでした：%1</translation>
    </message>
</context>
</TS>
