<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ko">
<context>
    <name>BoardAccessible</name>
    <message>
        <source>Put aside</source>
        <translation>따로 놓기</translation>
    </message>
    <message>
        <source>board</source>
        <translation>게임판</translation>
    </message>
</context>
<context>
    <name>BoardWords</name>
    <message>
        <source>die %1, not thrown</source>
        <translation>주사위 %1, 굴리기 전</translation>
    </message>
    <message>
        <source>die %1 showing %2, put aside</source>
        <translation>주사위 %1, 눈 %2, 따로 놓음</translation>
    </message>
    <message>
        <source>die %1 showing %2, kept aside</source>
        <translation>주사위 %1, 눈 %2, 이미 따로 놓음</translation>
    </message>
    <message>
        <source>die %1 showing %2, on the table, marked</source>
        <translation>주사위 %1, 눈 %2, 테이블 위, 선택됨</translation>
    </message>
    <message>
        <source>die %1 showing %2, on the table</source>
        <translation>주사위 %1, 눈 %2, 테이블 위</translation>
    </message>
    <message>
        <source>die %1 showing %2</source>
        <translation>주사위 %1, 눈 %2</translation>
    </message>
    <message>
        <source>slot %1, empty</source>
        <translation>칸 %1, 비어 있음</translation>
    </message>
    <message>
        <source>slot %1, die %2 showing %3</source>
        <translation>칸 %1, 주사위 %2, 눈 %3</translation>
    </message>
    <message>
        <source>turn points %1, enough to bank</source>
        <translation>차례 점수 %1, 확정 가능</translation>
    </message>
    <message>
        <source>turn points %1, not enough</source>
        <translation>차례 점수 %1, 부족</translation>
    </message>
    <message>
        <source>seat %1, empty</source>
        <translation>자리 %1, 비어 있음</translation>
    </message>
    <message>
        <source>%1, score %2, on turn</source>
        <translation>%1, 점수 %2, 차례 진행 중</translation>
    </message>
    <message>
        <source>%1, score %2</source>
        <translation>%1, 점수 %2</translation>
    </message>
    <message>
        <source>%1, score %2, failed turns left %3, on turn</source>
        <translation>%1, 점수 %2, 남은 실패 횟수 %3, 차례 진행 중</translation>
    </message>
    <message>
        <source>%1, score %2, failed turns left %3</source>
        <translation>%1, 점수 %2, 남은 실패 횟수 %3</translation>
    </message>
</context>
<context>
    <name>CoachCommands</name>
    <message>
        <source>C&amp;oach</source>
        <translation>코치(&amp;O)</translation>
    </message>
</context>
<context>
    <name>CoachWords</name>
    <message>
        <source>put aside %1 and throw again</source>
        <translation>%1을(를) 따로 놓고 다시 굴리기</translation>
    </message>
    <message>
        <source>put aside %1 and end the turn</source>
        <translation>%1을(를) 따로 놓고 차례 끝내기</translation>
    </message>
    <message>
        <source>Coach: best move.</source>
        <translation>코치: 최선의 수입니다.</translation>
    </message>
    <message>
        <source>Coach: that cost %1 % of your chance to win; best was to %2.</source>
        <translation>코치: 이 결정으로 승리 확률이 %1% 낮아졌습니다. 최선의 수는 ‘%2’였습니다.</translation>
    </message>
    <message>
        <source>Coach: that cost %1 points of this turn on average; best was to %2.</source>
        <translation>코치: 이 결정으로 이번 차례의 점수가 평균 %1점 낮아졌습니다. 최선의 수는 ‘%2’였습니다.</translation>
    </message>
    <message>
        <source>Coach: %1 made %2 decisions, %3 of them best.</source>
        <translation>코치: %1의 결정은 %2번이었고 그중 %3번이 최선의 수였습니다.</translation>
    </message>
    <message>
        <source>In all they cost %1 % of the chance to win.</source>
        <translation>모두 합쳐 승리 확률이 %1% 낮아졌습니다.</translation>
    </message>
    <message>
        <source>In all they cost %1 points of turns on average.</source>
        <translation>모두 합쳐 차례 점수가 평균 %1점 낮아졌습니다.</translation>
    </message>
    <message>
        <source>round %1 (%2)</source>
        <translation>%1라운드(%2)</translation>
    </message>
    <message>
        <source>Costliest: %1.</source>
        <translation>손실이 가장 컸던 결정: %1.</translation>
    </message>
</context>
<context>
    <name>DiceRecordDialog</name>
    <message>
        <source>Dice Record</source>
        <translation>주사위 기록</translation>
    </message>
    <message>
        <source>Face %1</source>
        <translation>눈 %1</translation>
    </message>
    <message>
        <source>Dice thrown</source>
        <translation>굴린 주사위 수</translation>
    </message>
    <message>
        <source>Chi-square</source>
        <translation>카이제곱</translation>
    </message>
    <message>
        <source>This game</source>
        <translation>이번 게임</translation>
    </message>
    <message>
        <source>Since the last reset</source>
        <translation>마지막 초기화 이후</translation>
    </message>
    <message>
        <source>Fair dice show each face in a sixth of all throws, %1 %.</source>
        <translation>공정한 주사위는 각 눈이 전체의 6분의 1, 즉 %1%의 비율로 나옵니다.</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>닫기(&amp;C)</translation>
    </message>
    <message>
        <source>%1 (%2 %)</source>
        <translation>%1 (%2%)</translation>
    </message>
    <message>
        <source>No dice thrown yet.</source>
        <translation>아직 굴린 주사위가 없습니다.</translation>
    </message>
    <message>
        <source>Fair dice are this uneven in fewer than 1 % of such counts.</source>
        <translation>공정한 주사위가 이만큼 고르지 않은 경우는 이런 집계의 1% 미만입니다.</translation>
    </message>
    <message>
        <source>As even as fair dice are in %1 % of such counts.</source>
        <translation>공정한 주사위도 이런 집계의 %1%에서는 이 정도 이상으로 고르지 않습니다.</translation>
    </message>
</context>
<context>
    <name>EngineWords</name>
    <message>
        <source>You must put aside at least one dice !</source>
        <translation>주사위를 하나 이상 따로 놓아야 합니다!</translation>
    </message>
    <message>
        <source>You must put aside at least one counting dice !</source>
        <translation>점수가 되는 주사위를 하나 이상 따로 놓아야 합니다!</translation>
    </message>
    <message>
        <source>You cannot put aside dice that do not count !</source>
        <translation>점수가 되지 않는 주사위는 따로 놓을 수 없습니다!</translation>
    </message>
    <message>
        <source>You must throw at least once !</source>
        <translation>한 번 이상 굴려야 합니다!</translation>
    </message>
    <message>
        <source>If you put aside all dice, you must throw again !</source>
        <translation>주사위를 모두 따로 놓았으면 다시 굴려야 합니다!</translation>
    </message>
    <message numerus="yes">
        <source>...and the winner after %n turns is: %1 !</source>
        <translation>
            <numerusform>...%n차례 만에 정해진 승자는 %1입니다!</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>HelpWindow</name>
    <message>
        <source>Rollamo Help</source>
        <translation>Rollamo 도움말</translation>
    </message>
</context>
<context>
    <name>HintBox</name>
    <message>
        <source>Choose Options, Hint for advice on the board as it is now.</source>
        <translation>지금 게임판에 대한 조언을 보려면 옵션 &gt; 힌트를 선택하십시오.</translation>
    </message>
    <message>
        <source>Computing the strategy table...</source>
        <translation>전략표를 계산하는 중...</translation>
    </message>
    <message>
        <source>Strategy table: %1 % computed.</source>
        <translation>전략표: %1% 계산됨.</translation>
    </message>
    <message>
        <source>Hint</source>
        <translation>힌트</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>취소(&amp;C)</translation>
    </message>
    <message>
        <source>Compute &amp;Table</source>
        <translation>전략표 계산(&amp;T)</translation>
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
        <translation>승리 확률</translation>
    </message>
    <message>
        <source>Expected points of this turn under the points policy</source>
        <translation>점수 정책에 따른 이번 차례의 기대 점수</translation>
    </message>
    <message>
        <source>%1: %2.</source>
        <translation>%1: %2.</translation>
    </message>
    <message numerus="yes">
        <source>Put aside the ringed dice: %1.</source>
        <translation>
            <numerusform>고리가 표시된 주사위를 따로 놓으십시오: %1.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Put aside %1.</source>
        <translation>
            <numerusform>%1을(를) 따로 놓으십시오.</numerusform>
        </translation>
    </message>
    <message>
        <source>Nothing here scores.</source>
        <translation>점수가 되는 주사위가 없습니다.</translation>
    </message>
    <message>
        <source>Take back: %1.</source>
        <translation>테이블로 되돌리십시오: %1.</translation>
    </message>
    <message>
        <source>End the turn with Next Player.</source>
        <translation>‘다음 플레이어’로 차례를 끝내십시오.</translation>
    </message>
    <message>
        <source>Then end the turn with Next Player.</source>
        <translation>그런 다음 ‘다음 플레이어’로 차례를 끝내십시오.</translation>
    </message>
    <message>
        <source>Then throw all five dice again.</source>
        <translation>그런 다음 주사위 다섯 개를 모두 다시 굴리십시오.</translation>
    </message>
    <message>
        <source>Then throw again.</source>
        <translation>그런 다음 다시 굴리십시오.</translation>
    </message>
    <message>
        <source>This is the points policy&apos;s advice: the strategy table does not cover these scores.</source>
        <translation>점수 정책에 따른 조언입니다. 전략표에는 이 점수에 대한 내용이 없습니다.</translation>
    </message>
    <message>
        <source>This is the points policy&apos;s advice until the strategy table is ready.</source>
        <translation>전략표가 준비될 때까지는 점수 정책에 따른 조언입니다.</translation>
    </message>
    <message>
        <source>This is the points policy&apos;s advice: there is no strategy table.</source>
        <translation>점수 정책에 따른 조언입니다. 전략표가 없습니다.</translation>
    </message>
    <message>
        <source>%1 as the dice lie now, %2 after this move</source>
        <translation>현재 주사위 상태로 %1, 이 수를 둔 후 %2</translation>
    </message>
    <message>
        <source>Throw the dice.</source>
        <translation>주사위를 굴리십시오.</translation>
    </message>
</context>
<context>
    <name>HouseRulesTitle</name>
    <message>
        <source>Rollamo - house rules</source>
        <translation>Rollamo - 하우스 룰</translation>
    </message>
</context>
<context>
    <name>KeptGameSession</name>
    <message>
        <source>Resume the interrupted game?</source>
        <translation>중단된 게임을 이어서 하시겠습니까?</translation>
    </message>
    <message>
        <source>The interrupted game could not be read and was set aside.</source>
        <translation>중단된 게임을 읽을 수 없어 따로 보관했습니다.</translation>
    </message>
    <message>
        <source>Save and &amp;Quit</source>
        <translation>저장 후 종료(&amp;Q)</translation>
    </message>
</context>
<context>
    <name>NewGameCommand</name>
    <message>
        <source>Do you want to cancel the current game ?</source>
        <translation>현재 게임을 취소하시겠습니까?</translation>
    </message>
</context>
<context>
    <name>NewsWords</name>
    <message>
        <source>No game running.</source>
        <translation>진행 중인 게임이 없습니다.</translation>
    </message>
    <message>
        <source>Thrown: %1.</source>
        <translation>굴린 결과: %1.</translation>
    </message>
    <message>
        <source>Thrown: %1. Nothing scores.</source>
        <translation>굴린 결과: %1. 점수가 되는 주사위가 없습니다.</translation>
    </message>
    <message>
        <source>Put aside: %1.</source>
        <translation>따로 놓음: %1.</translation>
    </message>
    <message>
        <source>Turn points %1, enough to bank.</source>
        <translation>차례 점수 %1, 확정할 수 있습니다.</translation>
    </message>
    <message>
        <source>Turn points %1, not enough.</source>
        <translation>차례 점수 %1, 아직 부족합니다.</translation>
    </message>
    <message>
        <source>%1 scores %2, total %3.</source>
        <translation>%1: %2점 획득, 합계 %3점.</translation>
    </message>
    <message>
        <source>%1 loses %2 points.</source>
        <translation>%1: %2점을 잃었습니다.</translation>
    </message>
    <message>
        <source>%1&apos;s turn fails.</source>
        <translation>%1의 차례가 실패했습니다.</translation>
    </message>
    <message>
        <source>%1&apos;s turn fails; failed turns left %2.</source>
        <translation>%1의 차례가 실패했습니다. 남은 실패 횟수 %2.</translation>
    </message>
    <message>
        <source>%1&apos;s turn.</source>
        <translation>%1의 차례입니다.</translation>
    </message>
</context>
<context>
    <name>QPlatformTheme</name>
    <message>
        <source>OK</source>
        <translation>확인</translation>
    </message>
    <message>
        <source>&amp;Yes</source>
        <translation>예(&amp;Y)</translation>
    </message>
    <message>
        <source>&amp;No</source>
        <translation>아니요(&amp;N)</translation>
    </message>
</context>
<context>
    <name>StartTips</name>
    <message>
        <source>No game is running. Choose Game, New to start one.</source>
        <translation>진행 중인 게임이 없습니다. 게임 &gt; 새 게임을 선택하여 시작하십시오.</translation>
    </message>
</context>
<context>
    <name>StatisticsLine</name>
    <message>
        <source>Games won: %1</source>
        <translation>이긴 게임: %1</translation>
    </message>
    <message>
        <source>Games lost: %1</source>
        <translation>진 게임: %1</translation>
    </message>
    <message>
        <source>Most points to win: %1</source>
        <translation>승리 시 최고 점수: %1</translation>
    </message>
    <message>
        <source>Least points to win: %1</source>
        <translation>승리 시 최저 점수: %1</translation>
    </message>
    <message>
        <source>Least points: %1</source>
        <translation>패배 시 최저 점수: %1</translation>
    </message>
    <message>
        <source>Most points lost with: %1</source>
        <translation>패배 시 최고 점수: %1</translation>
    </message>
    <message>
        <source>Least turns to win: %1</source>
        <translation>승리까지 최소 차례 수: %1</translation>
    </message>
    <message>
        <source>Most turns to win: %1</source>
        <translation>승리까지 최대 차례 수: %1</translation>
    </message>
</context>
<context>
    <name>StrategyCommands</name>
    <message>
        <source>&amp;Easy (wins %1 % against Classic)</source>
        <translation>쉬움(클래식 상대 승률 %1%)(&amp;E)</translation>
    </message>
    <message>
        <source>&amp;Classic (wins %1 % against Classic)</source>
        <translation>클래식(클래식 상대 승률 %1%)(&amp;C)</translation>
    </message>
    <message>
        <source>&amp;Strong (wins %1 % against Classic)</source>
        <translation>강함(클래식 상대 승률 %1%)(&amp;S)</translation>
    </message>
    <message>
        <source>E&amp;xpert (wins %1 % against Classic)</source>
        <translation>전문가(클래식 상대 승률 %1%)(&amp;X)</translation>
    </message>
    <message>
        <source>&amp;Computer Strength</source>
        <translation>컴퓨터 실력(&amp;C)</translation>
    </message>
</context>
<context>
    <name>TForm1</name>
    <message>
        <source>Are you shure you want to reset the statistics ?</source>
        <translation>통계를 초기화하시겠습니까?</translation>
    </message>
    <message>
        <source>&amp;Game</source>
        <translation>게임(&amp;G)</translation>
    </message>
    <message>
        <source>&amp;New</source>
        <translation>새 게임(&amp;N)</translation>
    </message>
    <message>
        <source>&amp;End</source>
        <translation>종료(&amp;E)</translation>
    </message>
    <message>
        <source>&amp;Options</source>
        <translation>옵션(&amp;O)</translation>
    </message>
    <message>
        <source>&amp;Show Computer</source>
        <translation>컴퓨터 플레이 표시(&amp;S)</translation>
    </message>
    <message>
        <source>Statistics</source>
        <translation>통계</translation>
    </message>
    <message>
        <source>Reset Statistics</source>
        <translation>통계 초기화</translation>
    </message>
    <message>
        <source>House &amp;Rules...</source>
        <translation>하우스 룰(&amp;R)...</translation>
    </message>
    <message>
        <source>&amp;Dice Record...</source>
        <translation>주사위 기록(&amp;D)...</translation>
    </message>
    <message>
        <source>&amp;Hint</source>
        <translation>힌트(&amp;H)</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>도움말(&amp;H)</translation>
    </message>
    <message>
        <source>&amp;Contents</source>
        <translation>목차(&amp;C)</translation>
    </message>
    <message>
        <source>&amp;About</source>
        <translation>정보(&amp;A)</translation>
    </message>
    <message>
        <source>Throw Dice</source>
        <translation>주사위 굴리기</translation>
    </message>
    <message>
        <source>Next Player</source>
        <translation>다음 플레이어</translation>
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
        <translation>가장 낮은 점수</translation>
    </message>
    <message>
        <source>the highest score</source>
        <translation>가장 높은 점수</translation>
    </message>
    <message>
        <source>House Rules</source>
        <translation>하우스 룰</translation>
    </message>
    <message>
        <source>none</source>
        <translation>없음</translation>
    </message>
    <message>
        <source>&amp;Goal, the score that ends the game:</source>
        <translation>목표 점수(게임이 끝나는 점수)(&amp;G):</translation>
    </message>
    <message>
        <source>&amp;Bank minimum, the points a turn must reach:</source>
        <translation>확정 최소 점수(한 차례에 필요한 점수)(&amp;B):</translation>
    </message>
    <message>
        <source>&amp;Entry minimum, while a score is 0:</source>
        <translation>진입 최소 점수(점수가 0인 동안)(&amp;E):</translation>
    </message>
    <message>
        <source>&amp;Penalty after this many failed turns:</source>
        <translation>벌점까지의 연속 실패 차례 수(&amp;P):</translation>
    </message>
    <message>
        <source>Penalty p&amp;oints:</source>
        <translation>벌점(&amp;O):</translation>
    </message>
    <message>
        <source>&amp;Winner at the goal:</source>
        <translation>목표 도달 시 승자(&amp;W):</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>확인</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>취소</translation>
    </message>
    <message>
        <source>&amp;Restore Defaults</source>
        <translation>기본값 복원(&amp;R)</translation>
    </message>
</context>
<context>
    <name>TInfoDialog</name>
    <message>
        <source>Information</source>
        <translation>정보</translation>
    </message>
    <message>
        <source>Licence: GNU GPL version 3 or later</source>
        <translation>라이선스: GNU GPL 버전 3 이상</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>확인</translation>
    </message>
</context>
<context>
    <name>TNewGameDialog</name>
    <message>
        <source>Name</source>
        <translation>이름</translation>
    </message>
    <message>
        <source>Human</source>
        <translation>사람</translation>
    </message>
    <message>
        <source>CPU</source>
        <translation>컴퓨터</translation>
    </message>
    <message>
        <source>None</source>
        <translation>없음</translation>
    </message>
    <message>
        <source>New Game Setup</source>
        <translation>새 게임 설정</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>확인</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>취소</translation>
    </message>
    <message>
        <source>Seat %1 name</source>
        <translation>자리 %1 이름</translation>
    </message>
    <message>
        <source>Seat %1 kind</source>
        <translation>자리 %1 종류</translation>
    </message>
    <message>
        <source>Seat %1: %2</source>
        <translation>자리 %1: %2</translation>
    </message>
</context>
<context>
    <name>TStatistikDialog</name>
    <message>
        <source>Single Player Statistics</source>
        <translation>1인 플레이 통계</translation>
    </message>
    <message>
        <source>Single Player Statistics - house rules</source>
        <translation>1인 플레이 통계 - 하우스 룰</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>확인</translation>
    </message>
</context>
<context>
    <name>TableSolve</name>
    <message>
        <source>The strategy table was read from the installed copy.</source>
        <translation>설치된 사본에서 전략표를 읽었습니다.</translation>
    </message>
    <message>
        <source>The strategy table was read from the cache.</source>
        <translation>캐시에서 전략표를 읽었습니다.</translation>
    </message>
    <message>
        <source>The strategy table was not computed: cancelled.</source>
        <translation>전략표를 계산하지 않았습니다: 취소되었습니다.</translation>
    </message>
    <message>
        <source>The strategy table is ready.</source>
        <translation>전략표가 준비되었습니다.</translation>
    </message>
    <message>
        <source>The strategy table is ready, but it could not be kept for next time: %1</source>
        <translation>전략표가 준비되었지만 다음에 쓸 수 있도록 저장하지 못했습니다: %1</translation>
    </message>
</context>
</TS>
