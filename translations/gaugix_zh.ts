<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh" sourcelanguage="de">
<context>
    <name>ListingTexts</name>
    <message>
        <source>Name</source>
        <translation>名称</translation>
    </message>
    <message>
        <source>Name Ausgang</source>
        <translation>输出名称</translation>
    </message>
    <message>
        <source>Eingang</source>
        <translation>输入</translation>
    </message>
    <message>
        <source>Zeigen</source>
        <translation>显示</translation>
    </message>
    <message>
        <source>Ausgang</source>
        <translation>输出</translation>
    </message>
    <message>
        <source>Einheit</source>
        <translation>单位</translation>
    </message>
    <message>
        <source>Modus</source>
        <translation>模式</translation>
    </message>
    <message>
        <source>Ein- und Ausgang</source>
        <translation>输入和输出</translation>
    </message>
    <message>
        <source>Ausrichtung</source>
        <translation>方向</translation>
    </message>
    <message>
        <source>Horizontal</source>
        <translation>水平</translation>
    </message>
    <message>
        <source>Vertikal</source>
        <translation>垂直</translation>
    </message>
    <message>
        <source>Numerischen Wert</source>
        <translation>数值</translation>
    </message>
    <message>
        <source>Skalenbeschriftung</source>
        <translation>刻度标签</translation>
    </message>
    <message>
        <source>Nachkommastellen</source>
        <translation>小数位数</translation>
    </message>
    <message>
        <source>Feste Kommastellen</source>
        <translation>固定小数位</translation>
    </message>
    <message>
        <source>Skalenbereich</source>
        <translation>刻度范围</translation>
    </message>
    <message>
        <source>Min</source>
        <translation>最小</translation>
    </message>
    <message>
        <source>Max</source>
        <translation>最大</translation>
    </message>
    <message>
        <source>Teilung</source>
        <translation>刻度间隔</translation>
    </message>
    <message>
        <source>Feinteilung</source>
        <translation>细分</translation>
    </message>
    <message>
        <source>Skalenstärke</source>
        <translation>刻度粗细</translation>
    </message>
    <message>
        <source>Fein</source>
        <translation>细</translation>
    </message>
    <message>
        <source>Schritte Schieber</source>
        <translation>滑块步数</translation>
    </message>
    <message>
        <source>Schriftart</source>
        <translation>字体</translation>
    </message>
    <message>
        <source>Zeigerfarbe</source>
        <translation>指针颜色</translation>
    </message>
    <message>
        <source>Skalenfarbe</source>
        <translation>刻度颜色</translation>
    </message>
    <message>
        <source>Hintergrundfarbe</source>
        <translation>背景颜色</translation>
    </message>
    <message>
        <source>Skalenhintergrund</source>
        <translation>刻度背景</translation>
    </message>
    <message>
        <source>Rahmenfarbe</source>
        <translation>边框颜色</translation>
    </message>
    <message>
        <source>Rahmenbreite</source>
        <translation>边框宽度</translation>
    </message>
    <message>
        <source>Zeigt das Ergebnis der Eingangsformel mit einem Zeiger auf einer Skala an, oder sendet als Schieber den eingestellten Wert beim Loslassen an den Ausgangskanal, oder beides. Der Schieber rastet in der gewählten Zahl von Schritten ein; wer ihn außerhalb der Skala loslässt, sendet nichts.
Beispiel: Bereich 0 bis 100, 20 Schritte, Ausgang #5: beim dritten Schritt losgelassen sendet #5F15;.</source>
        <translation>用刻度上的指针显示输入公式的结果，或作为滑块在松开时把设定值发送到输出通道，或两者兼有。滑块按所选步数定位；在刻度外松开则不发送。
示例：范围 0 至 100，20 步，输出 #5：在第三步松开发送 #5F15;。</translation>
    </message>
    <message>
        <source>Anzahl Stufen</source>
        <translation>级数</translation>
    </message>
    <message>
        <source>Stufenabstand</source>
        <translation>级间距</translation>
    </message>
    <message>
        <source>Randabstand</source>
        <translation>边距</translation>
    </message>
    <message>
        <source>Leuchteffekt</source>
        <translation>发光效果</translation>
    </message>
    <message>
        <source>Leuchtfarbe</source>
        <translation>点亮颜色</translation>
    </message>
    <message>
        <source>Schattenfarbe</source>
        <translation>阴影颜色</translation>
    </message>
    <message>
        <source>Balkenhintergrund</source>
        <translation>条形背景</translation>
    </message>
    <message>
        <source>Zeigt eine Zahl als Balken aus Stufen an, wie eine Reihe von Lampen. Als Ausgang zieht der Bediener den Balken mit der Maus; beim Loslassen wird der Wert der erreichten Stufe gesendet, beim Loslassen neben dem Balken nichts.
Beispiel: 10 Stufen, Bereich 0 bis 10: der Wert 2,5 lässt 2 Stufen leuchten, 7,5 lässt 8 leuchten. Ausgang #5, Bereich 0 bis 100: Loslassen auf der dritten Stufe sendet #5F30;. Im Modus „Ausgang“ bewegen empfangene Werte den Balken nicht.</source>
        <translation>把数字显示为分级的条形，像一排指示灯。作为输出时，操作员用鼠标拖动条形；松开时发送所到级的值，在条形之外松开则不发送。
示例：10 级，范围 0 至 10：值 2,5 点亮 2 级，7,5 点亮 8 级。输出 #5，范围 0 至 100：在第三级松开发送 #5F30;。在“输出”模式下，收到的值不会移动条形。</translation>
    </message>
    <message>
        <source>Position</source>
        <translation>位置</translation>
    </message>
    <message>
        <source>X =</source>
        <translation>X =</translation>
    </message>
    <message>
        <source>Y =</source>
        <translation>Y =</translation>
    </message>
    <message>
        <source>Abmaße</source>
        <translation>尺寸</translation>
    </message>
    <message>
        <source>Breite</source>
        <translation>宽度</translation>
    </message>
    <message>
        <source>Höhe</source>
        <translation>高度</translation>
    </message>
    <message>
        <source>Dauerton</source>
        <translation>连续音</translation>
    </message>
    <message>
        <source>Intervallton</source>
        <translation>间歇音</translation>
    </message>
    <message>
        <source>Einzelimpuls</source>
        <translation>单脉冲</translation>
    </message>
    <message>
        <source>Tonfrequenz (Hz)</source>
        <translation>音频频率（Hz）</translation>
    </message>
    <message>
        <source>Beim Ausführen</source>
        <translation>运行时</translation>
    </message>
    <message>
        <source>Tonausgabe</source>
        <translation>声音输出</translation>
    </message>
    <message>
        <source>Gibt einen Ton der eingestellten Frequenz aus, solange die Eingangsformel einen Wert über 0 ergibt. „Dauerton“ klingt, bis ein Wert von 0 oder darunter kommt; „Intervallton“ wechselt Ton und Pause von je gleicher Signaldauer; „Einzelimpuls“ gibt je positivem Wert einen Ton der Signaldauer mit einer ebenso langen Pause danach, und von allen Werten, die währenddessen kommen, folgt nur noch ein Impuls. Klingen mehrere Tongeber zugleich, ist der zuletzt gestartete zu hören; endet er, klingt der vorige wieder.
Beispiel: Eingang #2, Dauerton: #2F1; startet den Ton, #2F0; beendet ihn. Der Rahmen wird weiß, solange der Ton klingt, wenn „Tonausgabe zeigen“ gewählt ist.</source>
        <translation>只要输入公式的值大于 0，就输出设定频率的声音。“连续音”持续到收到 0 或更小的值；“间歇音”以相同的信号时长交替发声和停顿；“单脉冲”对每个正值发出一个信号时长的声音，随后停顿同样长的时间，期间收到的所有值只再触发一个脉冲。多个蜂鸣器同时发声时，听到的是最后启动的那个；它结束后，前一个重新发声。
示例：输入 #2，连续音：#2F1; 开始发声，#2F0; 停止。选中“声音输出 显示”时，发声期间边框变为白色。</translation>
    </message>
    <message>
        <source>Standard (F1)</source>
        <translation>标准（F1）</translation>
    </message>
    <message>
        <source>Ein-Aus-Signal (F1+F0)</source>
        <translation>通断信号（F1+F0）</translation>
    </message>
    <message>
        <source>Freitext Zeichen (S)</source>
        <translation>自由文本（S）</translation>
    </message>
    <message>
        <source>Freitext Zahl (F)</source>
        <translation>自由数字（F）</translation>
    </message>
    <message>
        <source>Ein Taster, der an den Ausgangskanal sendet: im Standard-Modus bei jedem Klick eine 1, als Ein-Aus-Signal beim Drücken eine 1 und beim Loslassen eine 0, sonst einen festen Text oder eine feste Zahl. Mit Tab erreichbar, mit Leertaste oder Enter bedienbar. Der Text darf weder „;“ noch „#“ enthalten.
Beispiel: Ausgang #7, Ein-Aus-Signal: Drücken sendet #7F1;, Loslassen #7F0;.</source>
        <translation>向输出通道发送的按钮：标准模式下每次点击发送 1，作为通断信号时按下发送 1、松开发送 0，否则发送固定文本或固定数字。可用 Tab 键到达，用空格键或回车键操作。文本不得包含“;”或“#”。
示例：输出 #7，通断信号：按下发送 #7F1;，松开发送 #7F0;。</translation>
    </message>
    <message>
        <source>Wert</source>
        <translation>值</translation>
    </message>
    <message>
        <source>Ausgabewert</source>
        <translation>输出值</translation>
    </message>
    <message>
        <source>Sendet das Ergebnis der Formel unter „Wert“ im eingestellten Takt an den Ausgangskanal, solange die Verbindung besteht, das erste Mal sofort beim Verbinden. Die Formel wird erst beim Senden berechnet, nicht beim Eintreffen der Kanäle, die sie liest; ans() liefert den Wert des vorigen Takts.
Beispiele: Ausgang #7, Wert time(), Takt 1: sendet jede Sekunde die Uhrzeit. Wert ans()+1 zählt die Takte: 1, 2, 3, …</source>
        <translation>连接期间按设定周期把“值”中公式的结果发送到输出通道，连接时立即发送第一次。公式只在发送时计算，而不是在其读取的通道到达时；ans() 给出上一周期的值。
示例：输出 #7，值 time()，周期 1：每秒发送一次时间。值 ans()+1 对周期计数：1, 2, 3, …</translation>
    </message>
    <message>
        <source>Sendeanimation</source>
        <translation>发送动画</translation>
    </message>
    <message>
        <source>Leitet jeden Wert, den die Eingangsformel liefert, sofort an den Ausgangskanal weiter, etwa von einer Schnittstelle zu einer anderen. Ist der Eingang ein einzelner Kanal, werden auch Texte weitergeleitet. Ohne Ausgang wird der Eingang nur berechnet.
Beispiel: Eingang #5*10, Ausgang #6: auf #5F2; folgt #6F20;. Eingang #5, Ausgang #6: auf #5SHallo; folgt #6SHallo;.</source>
        <translation>把输入公式给出的每个值立即转发到输出通道，例如从一个接口转到另一个接口。输入为单个通道时，文本也会被转发。没有输出时，只计算输入。
示例：输入 #5*10，输出 #6：#5F2; 之后发送 #6F20;。输入 #5，输出 #6：#5SHallo; 之后发送 #6SHallo;。</translation>
    </message>
    <message>
        <source>Numerische Digitalanzeige</source>
        <translation>数字显示</translation>
    </message>
    <message>
        <source>Numerische Ausgabe</source>
        <translation>数字输出</translation>
    </message>
    <message>
        <source>Analoganzeige/-schieber</source>
        <translation>模拟表/滑块</translation>
    </message>
    <message>
        <source>Balkenanzeige</source>
        <translation>条形图</translation>
    </message>
    <message>
        <source>Zeitdiagramm</source>
        <translation>时间图表</translation>
    </message>
    <message>
        <source>XY-Diagramm</source>
        <translation>XY 图表</translation>
    </message>
    <message>
        <source>Fernanzeige</source>
        <translation>远程标签</translation>
    </message>
    <message>
        <source>Zeichenausgabe</source>
        <translation>字符串发送</translation>
    </message>
    <message>
        <source>Taster</source>
        <translation>按钮</translation>
    </message>
    <message>
        <source>Schalterleiste</source>
        <translation>开关栏</translation>
    </message>
    <message>
        <source>LED-Anzeige</source>
        <translation>LED 指示灯</translation>
    </message>
    <message>
        <source>Blink-LED</source>
        <translation>闪烁 LED</translation>
    </message>
    <message>
        <source>LED-Leiste</source>
        <translation>LED 条</translation>
    </message>
    <message>
        <source>Bildanzeige</source>
        <translation>图片显示</translation>
    </message>
    <message>
        <source>Signalton</source>
        <translation>提示音</translation>
    </message>
    <message>
        <source>Eingabe/Ausgabe</source>
        <translation>输入/输出</translation>
    </message>
    <message>
        <source>Dateirekorder</source>
        <translation>文件记录器</translation>
    </message>
    <message>
        <source>Getaktete Ausgabe</source>
        <translation>定时输出</translation>
    </message>
    <message>
        <source>Lookup-Tabelle</source>
        <translation>查找表</translation>
    </message>
    <message>
        <source>Bitmap-Taster</source>
        <translation>位图按钮</translation>
    </message>
    <message>
        <source>Bitmap-Schalter</source>
        <translation>位图开关</translation>
    </message>
    <message>
        <source>Bitmap-Schieberegler</source>
        <translation>位图滑块</translation>
    </message>
    <message>
        <source>Anzahl Farben</source>
        <translation>颜色数量</translation>
    </message>
    <message>
        <source>Nachtfarbe (=0)</source>
        <translation>熄灭颜色（=0）</translation>
    </message>
    <message>
        <source>Eine Lampe, deren Farbe der Wert der Eingangsformel wählt: bis 0 leuchtet die Nachtfarbe, über 0 bis 1 Farbe 1, über 1 bis 2 Farbe 2 und so weiter; Werte über der letzten Grenze zeigen die letzte Farbe.
Beispiel: 3 Farben, Eingang #5: #5F0; zeigt die Nachtfarbe, #5F0,4; und #5F1; Farbe 1, #5F2,7; und #5F9; Farbe 3.</source>
        <translation>由输入公式的值选择颜色的指示灯：不大于 0 显示熄灭颜色，大于 0 至 1 显示颜色 1，大于 1 至 2 显示颜色 2，依此类推；超过最后界限的值显示最后一种颜色。
示例：3 种颜色，输入 #5：#5F0; 显示熄灭颜色，#5F0,4; 和 #5F1; 显示颜色 1，#5F2,7; 和 #5F9; 显示颜色 3。</translation>
    </message>
    <message>
        <source>Blitzt bei jedem Wert über 0 für die Einschaltdauer auf, solange verbunden ist; danach bleibt sie mindestens ebenso lange dunkel. Werte während des Blitzes oder der Pause ergeben genau einen weiteren Blitz nach der Pause.
Beispiel: Einschaltdauer 0,5: zehn Werte in 100 ms lassen die Lampe zweimal aufblitzen. Die Leuchtfarbe setzt die Nachtfarbe auf ein Zehntel von ihr.</source>
        <translation>连接期间每收到大于 0 的值就闪亮一次，持续点亮时长；之后至少熄灭同样长的时间。闪亮或停顿期间收到的值只在停顿后再引起一次闪亮。
示例：点亮时长 0,5：100 毫秒内的十个值使指示灯闪亮两次。点亮颜色把熄灭颜色设为其十分之一。</translation>
    </message>
    <message>
        <source>Bitbreite</source>
        <translation>位宽</translation>
    </message>
    <message>
        <source>Nachtfarbe</source>
        <translation>熄灭颜色</translation>
    </message>
    <message>
        <source>Zeigt den gerundeten Wert der Eingangsformel binär auf einer Reihe von Lampen, Bit 0 rechts; negative Werte zeigen 0. Die Leuchtfarbe setzt die Nachtfarbe auf 40 % von ihr.
Beispiel: 8 Bit, #5F5; lässt die 1. und 3. Lampe von rechts leuchten; #5F300; zeigt 300 - 256 = 44, also die 3., 4. und 6. Lampe.</source>
        <translation>在一排指示灯上以二进制显示输入公式的取整值，第 0 位在右侧；负值显示为 0。点亮颜色把熄灭颜色设为其 40 %。
示例：8 位，#5F5; 点亮从右数第 1 和第 3 个灯；#5F300; 显示 300 - 256 = 44，即第 3、4 和 6 个灯。</translation>
    </message>
    <message>
        <source>Tabellendatei</source>
        <translation>表格文件</translation>
    </message>
    <message>
        <source>Tabellendatei öffnen</source>
        <translation>打开表格文件</translation>
    </message>
    <message>
        <source>Textdateien</source>
        <translation>文本文件</translation>
    </message>
    <message>
        <source>Alle Dateien</source>
        <translation>所有文件</translation>
    </message>
    <message>
        <source>Datei prüfen</source>
        <translation>检查文件</translation>
    </message>
    <message>
        <source>Tabellenwerte</source>
        <translation>表格数值</translation>
    </message>
    <message>
        <source>X</source>
        <translation>X</translation>
    </message>
    <message>
        <source>Y</source>
        <translation>Y</translation>
    </message>
    <message>
        <source>Zwischenwerte</source>
        <translation>中间值</translation>
    </message>
    <message>
        <source>Zeigt das Ergebnis der Eingangsformel als Zahl an, mit wählbarer Zahl von Nachkommastellen und auf Wunsch mit Einheit. Die Stellen werden abgeschnitten, nicht gerundet.
Beispiel: Eingang #5+1, empfangen #5F12,3; zeigt 13,3; mit 0 Nachkommastellen 13. Ein Wert von 1,5E-7 behält seinen Exponenten.</source>
        <translation>以数字显示输入公式的结果，小数位数可选，可附加单位。多余位数被截去，而不是四舍五入。
示例：输入 #5+1，收到 #5F12,3; 显示 13,3；0 位小数时显示 13。值 1,5E-7 保留其指数。</translation>
    </message>
    <message>
        <source>Nur Ganzzahlen</source>
        <translation>仅限整数</translation>
    </message>
    <message>
        <source>Der Bediener tippt eine Zahl ein und sendet sie mit Enter oder der Sendetaste als Zahlenbefehl an den Ausgangskanal; der Text wird gesendet, wie er getippt wurde.
Beispiel: Ausgang #5, Eingabe 12 und Enter sendet #5F12;. Mit „Nur Ganzzahlen“ werden Komma, Punkt und Exponent nicht angenommen.</source>
        <translation>操作员输入一个数字，按回车键或发送按钮将其作为数字命令发送到输出通道；文本按输入原样发送。
示例：输出 #5，输入 12 并按回车发送 #5F12;。选中“仅限整数”时，不接受逗号、小数点和指数。</translation>
    </message>
    <message>
        <source>Bildmodus</source>
        <translation>图片模式</translation>
    </message>
    <message>
        <source>Einpassen</source>
        <translation>适应</translation>
    </message>
    <message>
        <source>Strecken</source>
        <translation>拉伸</translation>
    </message>
    <message>
        <source>Feste Breite</source>
        <translation>固定宽度</translation>
    </message>
    <message>
        <source>Feste Höhe</source>
        <translation>固定高度</translation>
    </message>
    <message>
        <source>Originalgröße</source>
        <translation>原始尺寸</translation>
    </message>
    <message>
        <source>Anzahl Bilder</source>
        <translation>图片数量</translation>
    </message>
    <message>
        <source>Bilddatei (=%1)</source>
        <translation>图片文件（=%1）</translation>
    </message>
    <message>
        <source>Anfangswert</source>
        <translation>初始值</translation>
    </message>
    <message>
        <source>Zeigt eines von bis zu zehn Bildern (PNG, BMP, JPG), gewählt durch den Wert der Eingangsformel: 1 zeigt Bild 1, Zwischenwerte das nächsthöhere Bild, Werte über der Anzahl das letzte. Der Wert 0 blendet die Anzeige im Ausführmodus aus. Ohne Eingang zeigt sie das Bild des Anfangswerts.
Beispiel: 3 Bilder, Eingang #5: #5F2; zeigt Bild 2, #5F2,2; Bild 3, #5F0; nichts. Bei „Feste Breite“ folgt die Höhe dem Seitenverhältnis des Bildes.</source>
        <translation>显示最多十张图片（PNG、BMP、JPG）中的一张，由输入公式的值选择：1 显示图片 1，中间值显示下一张较高编号的图片，超过数量的值显示最后一张。值 0 在运行模式下隐藏显示。没有输入时显示初始值对应的图片。
示例：3 张图片，输入 #5：#5F2; 显示图片 2，#5F2,2; 显示图片 3，#5F0; 不显示。选择“固定宽度”时，高度随图片的宽高比变化。</translation>
    </message>
    <message>
        <source>Zeigt den Text an, der auf einem Kanal empfangen wird, zentriert und bei Bedarf umgebrochen; Zahlen auf dem Kanal ändern die Anzeige nicht. Der Eingang ist genau ein Kanal.
Beispiel: Eingang #5, empfangen #5STest; zeigt Test. „Werte löschen“ zeigt wieder „leer“.</source>
        <translation>显示在某个通道上收到的文本，居中并在需要时换行；通道上的数字不会改变显示。输入恰好是一个通道。
示例：输入 #5，收到 #5STest; 显示 Test。“清除数值”后重新显示“leer”。</translation>
    </message>
    <message>
        <source>Farbe Schriftfeld</source>
        <translation>文本框颜色</translation>
    </message>
    <message>
        <source>Der Bediener tippt einen Text ein und sendet ihn mit Enter oder der Sendetaste als Textbefehl an den Ausgangskanal, genau wie getippt. „;“ und „#“ nimmt das Feld nicht an, da sie den Befehl beenden oder einen neuen beginnen würden.
Beispiel: Ausgang #5, Eingabe Test12 und Enter sendet #5STest12;.</source>
        <translation>操作员输入文本，按回车键或发送按钮将其作为文本命令原样发送到输出通道。输入框不接受“;”和“#”，因为它们会结束命令或开始新命令。
示例：输出 #5，输入 Test12 并按回车发送 #5STest12;。</translation>
    </message>
    <message>
        <source>XOR - Radioleiste</source>
        <translation>XOR - 单选栏</translation>
    </message>
    <message>
        <source>DIP-Schalter</source>
        <translation>DIP 开关</translation>
    </message>
    <message>
        <source>Schaltflächen</source>
        <translation>按钮数</translation>
    </message>
    <message>
        <source>Beschriftung (=%1)</source>
        <translation>标签（=%1）</translation>
    </message>
    <message>
        <source>Eine Leiste aus 1 bis 10 Schaltern. Als XOR-Radioleiste ist genau einer gedrückt, und ein Klick sendet seine Nummer; als Schalterleiste schaltet ein Klick um und sendet Nummer und 1 oder 0; als DIP-Schalter sendet er die gedrückten Schalter als Bits einer Zahl. Mit Tab erreichbar, mit Leertaste oder Enter umzuschalten.
Beispiel: Ausgang #5, DIP-Schalter, Schalter 0 und 2 gedrückt: #5F5;.</source>
        <translation>由 1 至 10 个开关组成的开关栏。作为 XOR 单选栏时恰好有一个被按下，点击发送其编号；作为开关栏时点击切换状态并发送编号和 1 或 0；作为 DIP 开关时把按下的开关作为数字的各位发送。可用 Tab 键到达，用空格键或回车键切换。
示例：输出 #5，DIP 开关，开关 0 和 2 被按下：#5F5;。</translation>
    </message>
    <message>
        <source>Bitmapdateien für Instrumentendarstellung</source>
        <translation>仪表外观图片文件</translation>
    </message>
    <message>
        <source>Taster ungedrückt</source>
        <translation>按钮未按下</translation>
    </message>
    <message>
        <source>Taster gedrückt</source>
        <translation>按钮已按下</translation>
    </message>
    <message>
        <source>Taster markiert</source>
        <translation>按钮悬停</translation>
    </message>
    <message>
        <source>Ein Taster aus Bildern: ungedrückt, gedrückt und markiert (Maus darüber). Ohne eigene Bilddatei zeigt er eingebaute Bilder; ist ein eigenes Bild für „ungedrückt“ gewählt, erscheinen nur eigene Bilder. Die Größe folgt dem Bild. Er sendet an den Ausgangskanal wie der Taster; mit Tab erreichbar, mit Leertaste oder Enter bedienbar.
Beispiel: Ausgang #5, Ein-Aus-Signal: Drücken sendet #5F1;, Loslassen #5F0;.</source>
        <translation>由图片组成的按钮：未按下、已按下和鼠标悬停。没有自己的图片文件时显示内置图片；一旦为“未按下”选择了自己的图片，就只显示自己的图片。大小随图片而定。它像按钮一样向输出通道发送；可用 Tab 键到达，用空格键或回车键操作。
示例：输出 #5，开关信号：按下发送 #5F1;，松开发送 #5F0;。</translation>
    </message>
    <message>
        <source>Hintergrund</source>
        <translation>背景</translation>
    </message>
    <message>
        <source>Schieber</source>
        <translation>滑块</translation>
    </message>
    <message>
        <source>Schieber markiert</source>
        <translation>滑块悬停</translation>
    </message>
    <message>
        <source>Versatz Anschlag</source>
        <translation>端点偏移</translation>
    </message>
    <message>
        <source>Achsenversatz</source>
        <translation>轴向偏移</translation>
    </message>
    <message>
        <source>Ein Schieberegler aus Bildern: Hintergrund und Schieber, jeweils mit einem markierten Bild, das erscheint, solange die Maus darüber ist. Ohne eigene Bilddatei zeigt er eingebaute Bilder; die Größe folgt dem Hintergrund. Der Schieber rastet in Schritten ein (abgeschnitten, nicht gerundet) und sendet beim Loslassen; mit Tab erreichbar, Pfeiltasten bewegen ihn um einen Schritt. Die Anschläge verschieben die Enden der Bahn, der Achsenversatz den Schieber quer dazu.
Beispiel: Ausgang #5, 20 Schritte, Skala 0 bis 100: bei 37 % losgelassen sendet #5F35;.</source>
        <translation>由图片组成的滑块：背景和滑块，各有一张鼠标悬停时显示的图片。没有自己的图片文件时显示内置图片；大小随背景而定。滑块按步进定位（截断，不四舍五入），松开时发送；可用 Tab 键到达，方向键每次移动一步。端点偏移移动轨道的两端，轴向偏移使滑块横向移动。
示例：输出 #5，20 步，刻度 0 到 100：在 37 % 处松开发送 #5F35;。</translation>
    </message>
    <message>
        <source>Standard (F)</source>
        <translation>标准（F）</translation>
    </message>
    <message>
        <source>Schaltstellung 0</source>
        <translation>开关位置 0</translation>
    </message>
    <message>
        <source>Schaltstellung 1</source>
        <translation>开关位置 1</translation>
    </message>
    <message>
        <source>Stellung 0 markiert</source>
        <translation>位置 0 悬停</translation>
    </message>
    <message>
        <source>Stellung 1 markiert</source>
        <translation>位置 1 悬停</translation>
    </message>
    <message>
        <source>Ein Schalter aus Bildern für Stellung 0 und 1, jeweils mit einem markierten Bild, das erscheint, solange die Maus darüber ist. Ohne eigene Bilddatei zeigt er eingebaute Bilder; die Größe folgt dem Bild für Stellung 0. Ein Klick, die Leertaste oder Enter schaltet um und sendet die neue Stellung als letzte Ziffer.
Beispiel: Ausgang #5, Freitext Zahl 12: Einschalten sendet #5F121;, Ausschalten #5F120;.</source>
        <translation>由图片组成的开关，有位置 0 和 1，各有一张鼠标悬停时显示的图片。没有自己的图片文件时显示内置图片；大小随位置 0 的图片而定。单击、空格键或回车键切换位置，并把新位置作为最后一位数字发送。
示例：输出 #5，自由数字 12：打开发送 #5F121;，关闭发送 #5F120;。</translation>
    </message>
    <message>
        <source>Achsentitel</source>
        <translation>坐标轴标题</translation>
    </message>
    <message>
        <source>Skalenteilung</source>
        <translation>刻度分度</translation>
    </message>
    <message>
        <source>Achsfarbe</source>
        <translation>坐标轴颜色</translation>
    </message>
    <message>
        <source>Titelschriftart</source>
        <translation>标题字体</translation>
    </message>
    <message>
        <source>Einstellungen Y-Achse %1</source>
        <translation>Y 轴 %1 设置</translation>
    </message>
    <message>
        <source>Anordnung</source>
        <translation>位置</translation>
    </message>
    <message>
        <source>Werteskala Y</source>
        <translation>Y 值刻度</translation>
    </message>
    <message>
        <source>Einstellungen Kurve %1</source>
        <translation>曲线 %1 设置</translation>
    </message>
    <message>
        <source>Linienstärke</source>
        <translation>线宽</translation>
    </message>
    <message>
        <source>Y-Achse</source>
        <translation>Y 轴</translation>
    </message>
    <message>
        <source>Achseneinstellungen</source>
        <translation>坐标轴设置</translation>
    </message>
    <message>
        <source>Anzahl Y-Achsen</source>
        <translation>Y 轴数量</translation>
    </message>
    <message>
        <source>Steuerkanal</source>
        <translation>控制通道</translation>
    </message>
    <message>
        <source>Kurvenhintergrund</source>
        <translation>曲线背景</translation>
    </message>
    <message>
        <source>Anzahl Kanäle</source>
        <translation>通道数量</translation>
    </message>
    <message>
        <source>Eingang Spalte %1</source>
        <translation>输入列 %1</translation>
    </message>
    <message>
        <source>Dateiname</source>
        <translation>文件名</translation>
    </message>
    <message>
        <source>Nummerierung</source>
        <translation>编号</translation>
    </message>
    <message>
        <source>Aufzeichnen</source>
        <translation>记录</translation>
    </message>
    <message>
        <source>Zeitstempel</source>
        <translation>时间戳</translation>
    </message>
    <message>
        <source>Dateiformat</source>
        <translation>文件格式</translation>
    </message>
    <message>
        <source>Schreibt für jeden Wert, der am Eingang (Spalte 1) eintrifft, eine Zeile in eine Textdatei: den Wert und daneben die letzten Werte der Spalten 2 bis zur Anzahl der Kanäle, Zahlen wie Texte. Davor stehen auf Wunsch eine laufende Nummer und die Sekunden seit Beginn der Aufzeichnung. Werte der übrigen Spalten allein schreiben keine Zeile.
Die Datei wird beim ersten Verbinden nach dem Laden des Projekts oder nach „Werte löschen“ neu angelegt, bei jedem weiteren Verbinden fortgesetzt; jede Verbindung beginnt mit einer Zeile mit Datum und Uhrzeit. Ein Name ohne Verzeichnis liegt im Projektverzeichnis, ohne Namen heißt die Datei record.dat. Kann die Datei nicht angelegt oder geschrieben werden, wird der Rahmen rot und der Tooltip nennt den Grund.
Beispiel: Eingang #5, Nummerierung an: auf #5F1,5; und #5SHallo; folgen die Zeilen „1 1,5“ und „2 Hallo“. „CSV-kompatibel“ trennt die Spalten mit „;“.</source>
        <translation>对输入（第 1 列）收到的每个值，在文本文件中写一行：该值，旁边是第 2 列到通道数量各列的最新值，数字和文本均可。若选择，前面还有流水号和自记录开始以来的秒数。仅其他列的值不会写入新行。
加载项目后或“清除数值”后的第一次连接时新建文件，之后每次连接继续写入；每次连接以一行日期和时间开始。不带目录的文件名位于项目目录中；没有文件名时文件名为 record.dat。若文件无法创建或写入，边框变红，提示信息给出原因。
示例：输入 #5，编号打开：收到 #5F1,5; 和 #5SHallo; 后写入“1 1,5”和“2 Hallo”两行。“兼容 CSV”用“;”分隔各列。</translation>
    </message>
    <message>
        <source>Anzahl Kurven</source>
        <translation>曲线数量</translation>
    </message>
    <message>
        <source>Eingang Kurve %1</source>
        <translation>曲线 %1 输入</translation>
    </message>
    <message>
        <source>Zeitskala X</source>
        <translation>时间刻度 X</translation>
    </message>
    <message>
        <source>Zeit X</source>
        <translation>时间 X</translation>
    </message>
    <message>
        <source>Wert Y</source>
        <translation>数值 Y</translation>
    </message>
    <message>
        <source>Uhrzeit und Datum</source>
        <translation>时间和日期</translation>
    </message>
    <message>
        <source>Einstellungen Zeitachse</source>
        <translation>时间轴设置</translation>
    </message>
    <message>
        <source>Über den Steuerkanal lässt sich das Diagramm vom Gerät aus steuern: ein Text, der mit &quot;Clear&quot; beginnt, löscht alle Kurven, die Zeit läuft weiter; ein Text, der mit &quot;Reset&quot; beginnt, löscht alle Kurven und beginnt die Zeit wieder bei 0. Groß- und Kleinschreibung zählen nicht.
Beispiel: Steuerkanal #7, das Gerät sendet #7SReset;</source>
        <translation>设备可通过控制通道控制图表：以 &quot;Clear&quot; 开头的文本清除所有曲线，时间继续；以 &quot;Reset&quot; 开头的文本清除所有曲线并使时间从 0 重新开始。不区分大小写。
示例：控制通道 #7，设备发送 #7SReset;</translation>
    </message>
    <message>
        <source>Zeichnet Zahlenwerte über der Zeit: bis zu 10 Kurven, jede aus einer eigenen Eingangsformel, an bis zu 6 Y-Achsen. Solange verbunden ist, werden alle Formeln in der Abtastperiode abgefragt; das Zeitfenster springt weiter, wenn die Zeit sein Ende erreicht. Ziehen und Mausrad verschieben und vergrößern, ein Doppelklick kehrt zur laufenden Anzeige zurück; das Kontextmenü speichert das Diagramm als Bild oder CSV.</source>
        <translation>绘制数值随时间的变化：最多 10 条曲线，每条来自自己的输入公式，最多 6 个 Y 轴。连接期间，每个采样周期读取所有公式；时间到达窗口末端时，时间窗口向前跳。拖动和鼠标滚轮可平移和缩放，双击返回实时显示；右键菜单可将图表保存为图片或 CSV。</translation>
    </message>
    <message>
        <source>Eingang Y%1</source>
        <translation>输入 Y%1</translation>
    </message>
    <message>
        <source>Im Feld Werteachse (Y-Achse) steht die Nummer der Y-Achse, an der die Kurve gezeichnet wird. Eine Achse über der Anzahl der Y-Achsen zeichnet die Kurve an Achse 1.</source>
        <translation>数值轴（Y 轴）一栏填写绘制该曲线的 Y 轴编号。编号大于 Y 轴数量时，曲线画在轴 1 上。</translation>
    </message>
    <message>
        <source>X-Achse</source>
        <translation>X 轴</translation>
    </message>
    <message>
        <source>Kurvenlinie</source>
        <translation>曲线线条</translation>
    </message>
    <message>
        <source>Einstellungen X-Achse</source>
        <translation>X 轴设置</translation>
    </message>
    <message>
        <source>XY-Diagramm zur Anzeige von Punkten. Der Eingang liefert X, die Eingänge der Kurven die Y-Werte. Ein Punkt entsteht, wenn X einen neuen Wert erhält; das Gerät sendet daher zuerst die Y-Werte und zuletzt X, z. B. #3F1; dann #2F5;. Jede Kurve behält höchstens 100000 Punkte. Ziehen und Mausrad verschieben und vergrößern, ein Doppelklick stellt die Bereiche wieder her; das Kontextmenü speichert das Diagramm als Bild oder CSV.</source>
        <translation>显示点的 XY 图表。输入提供 X，各曲线的输入提供 Y 值。X 收到新值时添加一个点，因此设备先发送 Y 值，最后发送 X，例如先 #3F1; 再 #2F5;。每条曲线最多保留 100000 个点。拖动和鼠标滚轮可平移和缩放，双击恢复范围；右键菜单可将图表保存为图片或 CSV。</translation>
    </message>
    <message>
        <source>Über den Steuerkanal kann das Diagramm vom Gerät aus gelöscht werden: ein Text, der mit &quot;Clear&quot; beginnt, löscht alle Punkte; ein Text, der mit &quot;Reset&quot; beginnt, löscht sie und stellt die Bereiche wieder ein. Groß- und Kleinschreibung zählen nicht.
Beispiel: Steuerkanal #7, das Gerät sendet #7SClear;</source>
        <translation>设备可通过控制通道清除图表：以 &quot;Clear&quot; 开头的文本清除所有点；以 &quot;Reset&quot; 开头的文本清除所有点并恢复范围。不区分大小写。
示例：控制通道 #7，设备发送 #7SClear;</translation>
    </message>
    <message>
        <source>Lädt eine Tabelle aus zwei Zahlenspalten aus einer Textdatei und stellt sie allen Formeln als Funktion mit dem Namen des Instruments zur Verfügung: eine Tabelle namens „Kennlinie“ wird als kennlinie(#5) aufgerufen. Das Argument ist ein X-Wert, das Ergebnis der Y-Wert der Zeile mit dem nächstkleineren oder gleichen X, mit „Linear interpolieren“ der Wert auf der Geraden zur nächsten Zeile. Unterhalb der Tabelle gilt die erste Zeile, oberhalb die letzte.
Jede Zeile der Datei enthält X und Y, getrennt durch ein Leerzeichen oder einen Tabulator; Dezimalpunkt oder -komma. Die X-Werte müssen aufsteigen. Eine leere Zeile beendet die Tabelle. Ein relativer Dateiname, auch mit Verzeichnis, bezieht sich auf das Projektverzeichnis; fehlt die Datei dort, wird sie im Arbeitsverzeichnis gesucht. Die Datei wird bei jedem Wechsel in den Ausführmodus neu gelesen.
Beispiel (Datei kennlinie.txt):
0 0
10 100
20 400
kennlinie(15) ergibt 100, interpoliert 250.</source>
        <translation>从文本文件加载两列数字的表格，并以仪表名称作为函数提供给所有公式：名为“Kennlinie”的表格以 kennlinie(#5) 调用。参数是 X 值，结果是 X 小于或等于参数的最近一行的 Y 值；选中“线性插值”时，结果是到下一行直线上的值。低于表格时使用第一行，高于表格时使用最后一行。
文件每行包含 X 和 Y，以空格或制表符分隔；小数点或小数逗号均可。X 值必须递增。空行结束表格。相对文件名（也可带目录）以项目目录为准；若文件不在该处，则在工作目录中查找。每次切换到运行模式时重新读取文件。
示例（文件 kennlinie.txt）：
0 0
10 100
20 400
kennlinie(15) 得 100，插值得 250。</translation>
    </message>
    <message>
        <source>Aktiv</source>
        <translation>激活</translation>
    </message>
    <message>
        <source>Signaldauer (s)</source>
        <translation>信号时长（秒）</translation>
    </message>
    <message>
        <source>Ausblenden</source>
        <translation>隐藏</translation>
    </message>
    <message>
        <source>Ausgabetext (S)</source>
        <translation>输出文本（S）</translation>
    </message>
    <message>
        <source>Ausgabewert (F)</source>
        <translation>输出值（F）</translation>
    </message>
    <message>
        <source>Hintergrund markiert</source>
        <translation>背景悬停</translation>
    </message>
    <message>
        <source>Oberer</source>
        <translation>上端</translation>
    </message>
    <message>
        <source>Unterer</source>
        <translation>下端</translation>
    </message>
    <message>
        <source>Linksseitig</source>
        <translation>左侧</translation>
    </message>
    <message>
        <source>Kurvenfarbe</source>
        <translation>曲线颜色</translation>
    </message>
    <message>
        <source>Takt (s)</source>
        <translation>周期（秒）</translation>
    </message>
    <message>
        <source>CSV-kompatibel</source>
        <translation>兼容 CSV</translation>
    </message>
    <message>
        <source>Leuchtfarbe (=%1)</source>
        <translation>点亮颜色（=%1）</translation>
    </message>
    <message>
        <source>Leuchtfarbe (=1)</source>
        <translation>点亮颜色（=1）</translation>
    </message>
    <message>
        <source>Einschaltdauer (s)</source>
        <translation>点亮时长（秒）</translation>
    </message>
    <message>
        <source>Linear interpolieren</source>
        <translation>线性插值</translation>
    </message>
    <message>
        <source>Abtastperiode (s)</source>
        <translation>采样周期（秒）</translation>
    </message>
    <message>
        <source>Legende</source>
        <translation>图例</translation>
    </message>
</context>
<context>
    <name>PictureLoader</name>
    <message>
        <source>Datei nicht gefunden</source>
        <translation>找不到文件</translation>
    </message>
    <message>
        <source>Datei nicht lesbar</source>
        <translation>文件无法读取</translation>
    </message>
    <message>
        <source>kein lesbares Bildformat</source>
        <translation>不是可读的图片格式</translation>
    </message>
    <message>
        <source>Bilddaten beschädigt</source>
        <translation>图片数据已损坏</translation>
    </message>
    <message>
        <source>Bild nicht lesbar</source>
        <translation>图片无法读取</translation>
    </message>
    <message>
        <source>Bilddatei „%1“: %2</source>
        <translation>图片文件“%1”：%2</translation>
    </message>
    <message>
        <source>Bild zu groß (%1 × %2 Pixel)</source>
        <translation>图片过大（%1 × %2 像素）</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>Schließen</source>
        <translation>关闭</translation>
    </message>
    <message>
        <source>Gaugix Projekt</source>
        <translation>Gaugix 项目</translation>
    </message>
    <message>
        <source>Verschieben</source>
        <translation>移动</translation>
    </message>
</context>
<context>
    <name>RecoveryFile</name>
    <message>
        <source>die Datei kann nicht gelesen werden</source>
        <translation>无法读取该文件</translation>
    </message>
    <message>
        <source>die Datei ist leer</source>
        <translation>该文件为空</translation>
    </message>
    <message>
        <source>der Kopf der Datei ist ungültig</source>
        <translation>文件头无效</translation>
    </message>
    <message>
        <source>die Datei ist größer, als eine Projektdatei sein darf</source>
        <translation>该文件超过了项目文件允许的大小</translation>
    </message>
    <message>
        <source>die Datei ist unvollständig oder verlängert</source>
        <translation>该文件不完整或被加长</translation>
    </message>
    <message>
        <source>die Prüfsumme stimmt nicht, die Datei wurde verändert</source>
        <translation>校验和不符，该文件已被修改</translation>
    </message>
</context>
<context>
    <name>gaugix::About</name>
    <message>
        <source>Version: </source>
        <translation>版本：</translation>
    </message>
    <message>
        <source>Datum: </source>
        <translation>日期：</translation>
    </message>
    <message>
        <source>&lt;p&gt;Gaugix ist freie Software unter der GNU General Public License Version 3 oder neuer (GPL-3.0-or-later), ohne jede Gewährleistung.&lt;/p&gt;&lt;p&gt;Gaugix verwendet diese Bibliotheken:&lt;/p&gt;</source>
        <translation>&lt;p&gt;Gaugix 是自由软件，采用 GNU 通用公共许可证第 3 版或更高版本（GPL-3.0-or-later），不提供任何担保。&lt;/p&gt;&lt;p&gt;Gaugix 使用以下库：&lt;/p&gt;</translation>
    </message>
    <message>
        <source>unter der %1.</source>
        <translation>采用 %1。</translation>
    </message>
</context>
<context>
    <name>gaugix::ActiveTitleRow</name>
    <message>
        <source>Instrument ein- oder ausschalten</source>
        <translation>启用或停用仪表</translation>
    </message>
</context>
<context>
    <name>gaugix::Background</name>
    <message>
        <source>Blatthintergrund</source>
        <translation>页面背景</translation>
    </message>
    <message>
        <source>Ausführen</source>
        <translation>运行模式</translation>
    </message>
    <message>
        <source>Bearbeiten</source>
        <translation>调试模式</translation>
    </message>
    <message>
        <source>Bildmodus</source>
        <translation>图片模式</translation>
    </message>
    <message>
        <source>Strecken</source>
        <translation>拉伸</translation>
    </message>
    <message>
        <source>Feste Breite</source>
        <translation>固定宽度</translation>
    </message>
    <message>
        <source>Feste Höhe</source>
        <translation>固定高度</translation>
    </message>
    <message>
        <source>Originalgröße</source>
        <translation>原始尺寸</translation>
    </message>
    <message>
        <source>Abmaße</source>
        <translation>尺寸</translation>
    </message>
    <message>
        <source>Breite</source>
        <translation>宽度</translation>
    </message>
    <message>
        <source>Höhe</source>
        <translation>高度</translation>
    </message>
    <message>
        <source>Bilddatei</source>
        <translation>图片文件</translation>
    </message>
    <message>
        <source>Hintergrundfarben und Hintergrundbild.</source>
        <translation>背景颜色和背景图片。</translation>
    </message>
    <message>
        <source>Die Einstellungen beziehen sich nur auf das aktuelle Blatt. Weitere Blätter werden getrennt eingestellt.</source>
        <translation>这些设置只适用于当前页面。其他页面需分别设置。</translation>
    </message>
</context>
<context>
    <name>gaugix::CaptureControl</name>
    <message>
        <source>Mitschnitt speichern</source>
        <translation>保存抓取记录</translation>
    </message>
    <message>
        <source>Mitschnitt (*.txt)</source>
        <translation>抓取记录 (*.txt)</translation>
    </message>
    <message>
        <source>Alle Dateien (*)</source>
        <translation>所有文件 (*)</translation>
    </message>
    <message>
        <source>Neues Projekt</source>
        <translation>新项目</translation>
    </message>
    <message>
        <source>Mitschnitt</source>
        <translation>抓取记录</translation>
    </message>
    <message>
        <source>Mitschnitt nicht möglich: %1 (%2)</source>
        <translation>无法抓取：%1（%2）</translation>
    </message>
    <message>
        <source>Mitschnitt in %1: %2 Befehle</source>
        <translation>正在抓取到 %1：%2 条命令</translation>
    </message>
    <message>
        <source>Mitschnitt abgebrochen: %1 (%2)</source>
        <translation>抓取已中止：%1（%2）</translation>
    </message>
    <message>
        <source>Mitschnitt beendet: Größengrenze von %1 MiB erreicht (%2)</source>
        <translation>抓取结束：已达到 %1 MiB 的大小上限（%2）</translation>
    </message>
    <message>
        <source>Jeden empfangenen Befehl in eine Datei schreiben</source>
        <translation>将收到的每条命令写入文件</translation>
    </message>
</context>
<context>
    <name>gaugix::ChannelTable</name>
    <message>
        <source>Verwendete Eingangskanäle</source>
        <translation>已用输入通道</translation>
    </message>
    <message>
        <source>Verwendete Ausgangskanäle</source>
        <translation>已用输出通道</translation>
    </message>
</context>
<context>
    <name>gaugix::ColorRow</name>
    <message>
        <source>Farbe wählen</source>
        <translation>选择颜色</translation>
    </message>
    <message>
        <source>#RRGGBB, ein Farbname (z. B. red) oder $00BBGGRR</source>
        <translation>#RRGGBB、颜色名称（例如 red）或 $00BBGGRR</translation>
    </message>
</context>
<context>
    <name>gaugix::ConnectionDisplay</name>
    <message>
        <source>Getrennt</source>
        <translation>已断开</translation>
    </message>
    <message>
        <source>Verbinden...</source>
        <translation>正在连接...</translation>
    </message>
    <message>
        <source>Verbunden</source>
        <translation>已连接</translation>
    </message>
    <message>
        <source>Nicht verbunden – nicht gesendet</source>
        <translation>未连接 – 未发送</translation>
    </message>
</context>
<context>
    <name>gaugix::ConsoleMonitor</name>
    <message>
        <source>Datei</source>
        <translation>文件</translation>
    </message>
</context>
<context>
    <name>gaugix::EditMenus</name>
    <message>
        <source>Nach Vorne</source>
        <translation>置于顶层</translation>
    </message>
    <message>
        <source>Nach Hinten</source>
        <translation>置于底层</translation>
    </message>
    <message>
        <source>Kopieren</source>
        <translation>复制</translation>
    </message>
    <message>
        <source>Einfügen</source>
        <translation>粘贴</translation>
    </message>
    <message>
        <source>Löschen</source>
        <translation>删除</translation>
    </message>
    <message>
        <source>Rückgängig</source>
        <translation>撤销</translation>
    </message>
    <message>
        <source>Rückgängig: %1</source>
        <translation>撤销：%1</translation>
    </message>
    <message>
        <source>Wiederholen</source>
        <translation>重做</translation>
    </message>
    <message>
        <source>Wiederholen: %1</source>
        <translation>重做：%1</translation>
    </message>
    <message>
        <source>Instrument hinzufügen</source>
        <translation>添加仪表</translation>
    </message>
</context>
<context>
    <name>gaugix::EditMode</name>
    <message>
        <source>Eigenschaft ändern</source>
        <translation>更改属性</translation>
    </message>
    <message>
        <source>Neues Blatt</source>
        <translation>新建工作表</translation>
    </message>
    <message>
        <source>Blatt löschen</source>
        <translation>删除工作表</translation>
    </message>
    <message>
        <source>Blatt verschieben</source>
        <translation>移动工作表</translation>
    </message>
    <message>
        <source>Blatt umbenennen</source>
        <translation>重命名工作表</translation>
    </message>
    <message>
        <source>Löschen</source>
        <translation>删除</translation>
    </message>
    <message>
        <source>Einfügen</source>
        <translation>粘贴</translation>
    </message>
    <message>
        <source>Hinzufügen</source>
        <translation>添加</translation>
    </message>
    <message>
        <source>Nach Vorne</source>
        <translation>置于顶层</translation>
    </message>
    <message>
        <source>Nach Hinten</source>
        <translation>置于底层</translation>
    </message>
</context>
<context>
    <name>gaugix::FileHandling</name>
    <message>
        <source>Öffnen</source>
        <translation>打开</translation>
    </message>
    <message>
        <source>Speichern unter</source>
        <translation>另存为</translation>
    </message>
    <message>
        <source>Fehler beim Öffnen der Datei.</source>
        <translation>发生错误在打开文件中。</translation>
    </message>
    <message>
        <source>Fehler beim Öffnen der Datei &quot;%1&quot;</source>
        <translation>打开文件“%1”时出错</translation>
    </message>
    <message>
        <source>Fehler beim Speichern: Datei kann nicht geöffnet werden.</source>
        <translation>发生错误在保存文件中：文件开开不了。</translation>
    </message>
    <message>
        <source>Gaugix</source>
        <translation>Gaugix</translation>
    </message>
    <message>
        <source>Änderungen an &quot;%1&quot; speichern?</source>
        <translation>保存对“%1”的更改？</translation>
    </message>
    <message>
        <source>Speichern</source>
        <translation>保存</translation>
    </message>
    <message>
        <source>Verwerfen</source>
        <translation>放弃</translation>
    </message>
    <message>
        <source>Abbrechen</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>Unbenannt</source>
        <translation>未命名</translation>
    </message>
</context>
<context>
    <name>gaugix::FilePickerRow</name>
    <message>
        <source>Dateiname</source>
        <translation>文件名</translation>
    </message>
    <message>
        <source>Datei wählen</source>
        <translation>选择文件</translation>
    </message>
</context>
<context>
    <name>gaugix::FontRow</name>
    <message>
        <source>Größe</source>
        <translation>大小</translation>
    </message>
    <message>
        <source>Schriftfarbe wählen</source>
        <translation>选择文字颜色</translation>
    </message>
    <message>
        <source>Schriftart wählen</source>
        <translation>选择字体</translation>
    </message>
</context>
<context>
    <name>gaugix::GXBmpButton</name>
    <message>
        <source>Taster</source>
        <translation>按钮</translation>
    </message>
</context>
<context>
    <name>gaugix::GXBmpSlider</name>
    <message>
        <source>Schieberegler</source>
        <translation>滑块</translation>
    </message>
</context>
<context>
    <name>gaugix::GXBmpSwitch</name>
    <message>
        <source>Schalter</source>
        <translation>开关</translation>
    </message>
</context>
<context>
    <name>gaugix::GXButton</name>
    <message>
        <source>Taster</source>
        <translation>按钮</translation>
    </message>
</context>
<context>
    <name>gaugix::GXChart</name>
    <message>
        <source>Kurve %1</source>
        <translation>曲线 %1</translation>
    </message>
    <message>
        <source>Als Bild speichern…</source>
        <translation>另存为图片…</translation>
    </message>
    <message>
        <source>Als CSV speichern…</source>
        <translation>另存为 CSV…</translation>
    </message>
    <message>
        <source>Als Bild speichern</source>
        <translation>另存为图片</translation>
    </message>
    <message>
        <source>Als CSV speichern</source>
        <translation>另存为 CSV</translation>
    </message>
    <message>
        <source>PNG-Bild (*.png)</source>
        <translation>PNG 图片 (*.png)</translation>
    </message>
    <message>
        <source>CSV-Datei (*.csv)</source>
        <translation>CSV 文件 (*.csv)</translation>
    </message>
    <message>
        <source>Speichern</source>
        <translation>保存</translation>
    </message>
    <message>
        <source>Die Datei %1 konnte nicht geschrieben werden.</source>
        <translation>无法写入文件 %1。</translation>
    </message>
    <message>
        <source>Diagramm</source>
        <translation>图表</translation>
    </message>
</context>
<context>
    <name>gaugix::GXClock</name>
    <message>
        <source>Taktausgabe</source>
        <translation>定时输出</translation>
    </message>
</context>
<context>
    <name>gaugix::GXFileRec</name>
    <message>
        <source>Rekorder</source>
        <translation>记录器</translation>
    </message>
    <message>
        <source>Datei „%1“: %2</source>
        <translation>文件“%1”：%2</translation>
    </message>
    <message>
        <source>Spalte %1: %2</source>
        <translation>第 %1 列：%2</translation>
    </message>
</context>
<context>
    <name>gaugix::GXInOut</name>
    <message>
        <source>E/A-Kanal</source>
        <translation>输入/输出通道</translation>
    </message>
</context>
<context>
    <name>gaugix::GXLUT</name>
    <message>
        <source>Anforderungen erfüllt.</source>
        <translation>符合要求。</translation>
    </message>
    <message>
        <source>Keine Datei angegeben!</source>
        <translation>未指定文件！</translation>
    </message>
    <message>
        <source>Fehler beim Öffnen der Datei.</source>
        <translation>发生错误在打开文件中。</translation>
    </message>
    <message>
        <source>Fehler beim Laden der Datei</source>
        <translation>加载文件时出错</translation>
    </message>
    <message>
        <source>Fehler: Die Datei enthält keine Tabellenwerte.</source>
        <translation>错误：文件中没有表格数值。</translation>
    </message>
    <message>
        <source>Fehler: Indexwerte müssen aufsteigend sein.</source>
        <translation>错误：索引值必须递增。</translation>
    </message>
    <message>
        <source>Der Name ist nicht eindeutig.</source>
        <translation>名称不唯一。</translation>
    </message>
    <message>
        <source>kein Leerzeichen oder Tabulator zwischen X und Y</source>
        <translation>X 与 Y 之间没有空格或制表符</translation>
    </message>
    <message>
        <source>X ist keine Zahl</source>
        <translation>X 不是数字</translation>
    </message>
    <message>
        <source>Y ist keine Zahl</source>
        <translation>Y 不是数字</translation>
    </message>
    <message>
        <source>länger als %1 Zeichen</source>
        <translation>超过 %1 个字符</translation>
    </message>
    <message>
        <source>mehr als %1 Zeilen</source>
        <translation>超过 %1 行</translation>
    </message>
    <message>
        <source>X nicht aufsteigend</source>
        <translation>X 未递增</translation>
    </message>
    <message>
        <source>Zeile %1: %2</source>
        <translation>第 %1 行：%2</translation>
    </message>
</context>
<context>
    <name>gaugix::GXNumericOut</name>
    <message>
        <source>Senden</source>
        <translation>发送</translation>
    </message>
</context>
<context>
    <name>gaugix::GXStringSend</name>
    <message>
        <source>Senden</source>
        <translation>发送</translation>
    </message>
</context>
<context>
    <name>gaugix::GXSwitch</name>
    <message>
        <source>Aus</source>
        <translation>关</translation>
    </message>
    <message>
        <source>Ein</source>
        <translation>开</translation>
    </message>
</context>
<context>
    <name>gaugix::GXTimeChart</name>
    <message>
        <source>Uhrzeit</source>
        <translation>时刻</translation>
    </message>
    <message>
        <source>Zeit/s</source>
        <translation>时间/秒</translation>
    </message>
</context>
<context>
    <name>gaugix::GlobalSettingsForm</name>
    <message>
        <source>Dezimaltrenner</source>
        <translation>小数分隔符</translation>
    </message>
    <message>
        <source>Beim Programmstart</source>
        <translation>程序启动时</translation>
    </message>
    <message>
        <source>Letztes Projekt laden</source>
        <translation>加载上一个项目</translation>
    </message>
    <message>
        <source>Modus nach Programmstart</source>
        <translation>启动后的模式</translation>
    </message>
    <message>
        <source>System</source>
        <translation>系统</translation>
    </message>
    <message>
        <source>Punkt</source>
        <translation>点</translation>
    </message>
    <message>
        <source>Komma</source>
        <translation>逗号</translation>
    </message>
    <message>
        <source>Bearbeiten</source>
        <translation>调试表面</translation>
    </message>
    <message>
        <source>Ausführen</source>
        <translation>运行表面</translation>
    </message>
    <message>
        <source>Größe eines Mitschnitts höchstens</source>
        <translation>抓取记录最大大小</translation>
    </message>
</context>
<context>
    <name>gaugix::InputCheckRow</name>
    <message>
        <source>Eingang</source>
        <translation>输入</translation>
    </message>
    <message>
        <source>Zeigen</source>
        <translation>显示</translation>
    </message>
</context>
<context>
    <name>gaugix::InputColorSubListRow</name>
    <message>
        <source>Eingang</source>
        <translation>输入</translation>
    </message>
    <message>
        <source>Farbe wählen</source>
        <translation>选择颜色</translation>
    </message>
    <message>
        <source>Einstellungen öffnen</source>
        <translation>打开设置</translation>
    </message>
</context>
<context>
    <name>gaugix::InputRow</name>
    <message>
        <source>Eingang</source>
        <translation>输入</translation>
    </message>
</context>
<context>
    <name>gaugix::LutFileRow</name>
    <message>
        <source>Datei prüfen</source>
        <translation>检查文件</translation>
    </message>
    <message>
        <source>Datei öffnen</source>
        <translation>打开文件</translation>
    </message>
    <message>
        <source>Tabellendatei laden und prüfen</source>
        <translation>加载并检查表格文件</translation>
    </message>
</context>
<context>
    <name>gaugix::LutGridRow</name>
    <message>
        <source>Tabellenwerte</source>
        <translation>表格数值</translation>
    </message>
    <message>
        <source>X</source>
        <translation>X</translation>
    </message>
    <message>
        <source>Y</source>
        <translation>Y</translation>
    </message>
    <message>
        <source>Alle Werte markieren</source>
        <translation>选择所有数值</translation>
    </message>
</context>
<context>
    <name>gaugix::MainForm</name>
    <message>
        <source>Numerische Anzeige</source>
        <translation>数字显示</translation>
    </message>
    <message>
        <source>Numerische Ausgabe</source>
        <translation>数字输出</translation>
    </message>
    <message>
        <source>Analoganzeige/-schieber</source>
        <translation>模拟表/滑块</translation>
    </message>
    <message>
        <source>Balkenanzeige</source>
        <translation>条形图</translation>
    </message>
    <message>
        <source>Zeitdiagramm</source>
        <translation>时间图表</translation>
    </message>
    <message>
        <source>XY-Diagramm</source>
        <translation>XY 图表</translation>
    </message>
    <message>
        <source>Fernanzeige</source>
        <translation>远程标签</translation>
    </message>
    <message>
        <source>Zeichenausgabe</source>
        <translation>字符串发送</translation>
    </message>
    <message>
        <source>Taster</source>
        <translation>按钮</translation>
    </message>
    <message>
        <source>Schaltleiste</source>
        <translation>开关栏</translation>
    </message>
    <message>
        <source>LED-Anzeige</source>
        <translation>LED 指示灯</translation>
    </message>
    <message>
        <source>Blink-LED</source>
        <translation>闪烁 LED</translation>
    </message>
    <message>
        <source>LED-Leiste</source>
        <translation>LED 条</translation>
    </message>
    <message>
        <source>Bildanzeige</source>
        <translation>图片显示</translation>
    </message>
    <message>
        <source>Tongeber</source>
        <translation>蜂鸣器</translation>
    </message>
    <message>
        <source>E/A-Kanal</source>
        <translation>输入/输出通道</translation>
    </message>
    <message>
        <source>Dateirekorder</source>
        <translation>文件记录器</translation>
    </message>
    <message>
        <source>Getaktete Ausgabe</source>
        <translation>定时输出</translation>
    </message>
    <message>
        <source>Lookup-Tabelle</source>
        <translation>查找表</translation>
    </message>
    <message>
        <source>Schalter</source>
        <translation>开关</translation>
    </message>
    <message>
        <source>Schieberegler</source>
        <translation>滑块</translation>
    </message>
    <message>
        <source>Gaugix</source>
        <translation>Gaugix</translation>
    </message>
    <message>
        <source>Neu</source>
        <translation>新建</translation>
    </message>
    <message>
        <source>Öffnen</source>
        <translation>打开</translation>
    </message>
    <message>
        <source>Speichern unter...</source>
        <translation>另存为...</translation>
    </message>
    <message>
        <source>Speichern</source>
        <translation>保存</translation>
    </message>
    <message>
        <source>Extras</source>
        <translation>附加功能</translation>
    </message>
    <message>
        <source>Verbinden</source>
        <translation>连接</translation>
    </message>
    <message>
        <source>Trennen</source>
        <translation>断开</translation>
    </message>
    <message>
        <source>Vollfenster beenden</source>
        <translation>退出全窗口</translation>
    </message>
    <message>
        <source>Vollbild beenden</source>
        <translation>退出全屏</translation>
    </message>
    <message>
        <source>Schließen</source>
        <translation>关闭</translation>
    </message>
    <message>
        <source>Ausführen</source>
        <translation>运行</translation>
    </message>
    <message>
        <source>Bearbeiten</source>
        <translation>调试</translation>
    </message>
    <message>
        <source>Konsole</source>
        <translation>端口</translation>
    </message>
    <message>
        <source>Terminal</source>
        <translation>终端</translation>
    </message>
    <message>
        <source>Schnittstelle</source>
        <translation>接口</translation>
    </message>
    <message>
        <source>Sprache</source>
        <translation>语言</translation>
    </message>
    <message>
        <source>Einstellungen</source>
        <translation>设置</translation>
    </message>
    <message>
        <source>Über Gaugix</source>
        <translation>关于 Gaugix</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>确定</translation>
    </message>
    <message>
        <source>Abbrechen</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>Globale Einstellungen</source>
        <translation>全局设置</translation>
    </message>
    <message>
        <source>Markierte Instrumente entfernen</source>
        <translation>删除所选仪表</translation>
    </message>
    <message>
        <source>Als Blatt übernehmen</source>
        <translation>保存为工作表</translation>
    </message>
</context>
<context>
    <name>gaugix::MqttPortBox</name>
    <message>
        <source>MQTT-Broker</source>
        <translation>MQTT 代理</translation>
    </message>
</context>
<context>
    <name>gaugix::MqttPortPage</name>
    <message>
        <source>MQTT-Broker</source>
        <translation>MQTT 代理</translation>
    </message>
    <message>
        <source>Broker</source>
        <translation>代理</translation>
    </message>
    <message>
        <source>Port</source>
        <translation>端口号</translation>
    </message>
    <message>
        <source>Client-ID</source>
        <translation>客户端 ID</translation>
    </message>
    <message>
        <source>Benutzer</source>
        <translation>用户</translation>
    </message>
    <message>
        <source>Passwort</source>
        <translation>密码</translation>
    </message>
    <message>
        <source>Abonnieren</source>
        <translation>订阅</translation>
    </message>
    <message>
        <source>Veröffentlichen</source>
        <translation>发布</translation>
    </message>
    <message>
        <source>leer: bei jeder Verbindung neu</source>
        <translation>空：每次连接时新建</translation>
    </message>
</context>
<context>
    <name>gaugix::OpenFileRow</name>
    <message>
        <source>Datei öffnen</source>
        <translation>打开文件</translation>
    </message>
</context>
<context>
    <name>gaugix::OutputCheckRow</name>
    <message>
        <source>Ausgang</source>
        <translation>输出</translation>
    </message>
    <message>
        <source>Zeigen</source>
        <translation>显示</translation>
    </message>
</context>
<context>
    <name>gaugix::OutputRow</name>
    <message>
        <source>Ausgang</source>
        <translation>输出</translation>
    </message>
</context>
<context>
    <name>gaugix::PictureFileRow</name>
    <message>
        <source>Bilddatei auswählen</source>
        <translation>选择图片文件</translation>
    </message>
    <message>
        <source>Bildformate</source>
        <translation>图片格式</translation>
    </message>
</context>
<context>
    <name>gaugix::PortPage</name>
    <message>
        <source>aktiviert</source>
        <translation>已启用</translation>
    </message>
    <message>
        <source>Kanalfilter</source>
        <translation>通道过滤</translation>
    </message>
    <message>
        <source>aktiv</source>
        <translation>激活</translation>
    </message>
    <message>
        <source>Bereich 1</source>
        <translation>范围 1</translation>
    </message>
    <message>
        <source>Bereich 2</source>
        <translation>范围 2</translation>
    </message>
    <message>
        <source>bis</source>
        <translation>至</translation>
    </message>
    <message>
        <source>Automatisch neu verbinden</source>
        <translation>自动重新连接</translation>
    </message>
    <message>
        <source>Eine verlorene Verbindung wird wieder aufgebaut, sobald das Gerät wieder da ist.</source>
        <translation>设备恢复后，丢失的连接会自动重新建立。</translation>
    </message>
</context>
<context>
    <name>gaugix::ProjectRecovery</name>
    <message>
        <source>Gaugix wurde nicht normal beendet. Die ungespeicherten Änderungen an &quot;%1&quot; wiederherstellen?</source>
        <translation>Gaugix 未正常退出。是否恢复对“%1”的未保存更改？</translation>
    </message>
    <message>
        <source>Wiederherstellen</source>
        <translation>恢复</translation>
    </message>
    <message>
        <source>Verwerfen</source>
        <translation>放弃</translation>
    </message>
    <message>
        <source>das Projekt darin kann nicht geladen werden</source>
        <translation>其中的项目无法加载</translation>
    </message>
    <message>
        <source>Die Wiederherstellungsdatei &quot;%1&quot; wurde nicht geladen: %2. Sie ist aufbewahrt unter &quot;%3&quot;.</source>
        <translation>未加载恢复文件“%1”：%2。该文件已保留为“%3”。</translation>
    </message>
</context>
<context>
    <name>gaugix::PropertyEditor</name>
    <message>
        <source>Zurück</source>
        <translation>返回</translation>
    </message>
    <message>
        <source>Für diese Objektart ist keine Eigenschaftsseite angelegt.</source>
        <translation>尚未为此类对象建立属性页。</translation>
    </message>
    <message>
        <source>Zurück zur vorigen Seite</source>
        <translation>返回上一页</translation>
    </message>
</context>
<context>
    <name>gaugix::QuickView</name>
    <message>
        <source>Schnellansicht</source>
        <translation>快速视图</translation>
    </message>
    <message>
        <source>Noch keine Daten empfangen. Jeder Kanal erscheint hier, sobald er seinen ersten Wert sendet.</source>
        <translation>尚未收到数据。每个通道发送第一个值后即显示在这里。</translation>
    </message>
    <message>
        <source>… weitere Kanäle</source>
        <translation>… 更多通道</translation>
    </message>
    <message>
        <source>%1 weitere Kanäle ohne Anzeige: die Schnellansicht zeigt höchstens %2 Instrumente.</source>
        <translation>另有 %1 个通道未显示：快速视图最多显示 %2 个仪表。</translation>
    </message>
</context>
<context>
    <name>gaugix::ReplayPortBox</name>
    <message>
        <source>Wiedergabe</source>
        <translation>回放</translation>
    </message>
    <message>
        <source>(keine Datei)</source>
        <translation>（无文件）</translation>
    </message>
    <message>
        <source>Unlesbare Zeilen übersprungen: %1</source>
        <translation>已跳过无法读取的行：%1</translation>
    </message>
</context>
<context>
    <name>gaugix::ReplayPortPage</name>
    <message>
        <source>Wiedergabe</source>
        <translation>回放</translation>
    </message>
    <message>
        <source>Datei</source>
        <translation>文件</translation>
    </message>
    <message>
        <source>Schnittstelle</source>
        <translation>接口</translation>
    </message>
    <message>
        <source>Geschwindigkeit</source>
        <translation>速度</translation>
    </message>
    <message>
        <source>alle</source>
        <translation>全部</translation>
    </message>
    <message>
        <source>Mitschnitt wählen</source>
        <translation>选择抓取记录</translation>
    </message>
    <message>
        <source>so schnell wie möglich</source>
        <translation>尽可能快</translation>
    </message>
    <message>
        <source>Endlos</source>
        <translation>循环</translation>
    </message>
    <message>
        <source>Mitschnitte (*.txt *.cap)</source>
        <translation>抓取记录 (*.txt *.cap)</translation>
    </message>
    <message>
        <source>Alle Dateien (*)</source>
        <translation>所有文件 (*)</translation>
    </message>
</context>
<context>
    <name>gaugix::ReplayTransport</name>
    <message>
        <source>Wiedergabe beendet</source>
        <translation>回放结束</translation>
    </message>
    <message>
        <source>Unlesbare Zeilen übersprungen: %1</source>
        <translation>已跳过无法读取的行：%1</translation>
    </message>
    <message>
        <source>max.</source>
        <translation>最快</translation>
    </message>
    <message>
        <source>Geschwindigkeit</source>
        <translation>速度</translation>
    </message>
    <message>
        <source>Position</source>
        <translation>位置</translation>
    </message>
    <message>
        <source>Weiter</source>
        <translation>继续</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>暂停</translation>
    </message>
</context>
<context>
    <name>gaugix::RibbonPages</name>
    <message>
        <source>Schnittstelle</source>
        <translation>接口</translation>
    </message>
    <message>
        <source>Instrumente</source>
        <translation>仪表</translation>
    </message>
    <message>
        <source>Manuelle Befehle</source>
        <translation>手动命令</translation>
    </message>
    <message>
        <source>Anzeige</source>
        <translation>显示</translation>
    </message>
    <message>
        <source>Ansicht</source>
        <translation>视图</translation>
    </message>
    <message>
        <source>Meldungen</source>
        <translation>消息</translation>
    </message>
    <message>
        <source>Bearbeiten</source>
        <translation>更改</translation>
    </message>
    <message>
        <source>Instrumente Hinzufügen</source>
        <translation>添加仪表</translation>
    </message>
    <message>
        <source>Hilfsmittel</source>
        <translation>工具</translation>
    </message>
    <message>
        <source>Aktion</source>
        <translation>操作</translation>
    </message>
    <message>
        <source>Optionen</source>
        <translation>选项</translation>
    </message>
    <message>
        <source>Hilfe</source>
        <translation>帮助</translation>
    </message>
    <message>
        <source>Auswahl</source>
        <translation>选择</translation>
    </message>
    <message>
        <source>Schnittstelle Hinzufügen</source>
        <translation>添加接口</translation>
    </message>
    <message>
        <source>Verbinden</source>
        <translation>连接</translation>
    </message>
    <message>
        <source>Trennen</source>
        <translation>断开</translation>
    </message>
    <message>
        <source>Werte löschen</source>
        <translation>清除数值</translation>
    </message>
    <message>
        <source>Eingang</source>
        <translation>输入</translation>
    </message>
    <message>
        <source>Ausgang</source>
        <translation>输出</translation>
    </message>
    <message>
        <source>Kompilierstatus</source>
        <translation>编译状态</translation>
    </message>
    <message>
        <source>Vollfenster</source>
        <translation>全窗口</translation>
    </message>
    <message>
        <source>Vollbild</source>
        <translation>全屏</translation>
    </message>
    <message>
        <source>Paketverlust (Empfang)</source>
        <translation>丢包（接收）</translation>
    </message>
    <message>
        <source>Paketverlust (Senden)</source>
        <translation>丢包（发送）</translation>
    </message>
    <message>
        <source>Verbindungsabbruch</source>
        <translation>连接中断</translation>
    </message>
    <message>
        <source>Entfernen</source>
        <translation>移除</translation>
    </message>
    <message>
        <source>Analog/Digital</source>
        <translation>模拟/数字</translation>
    </message>
    <message>
        <source>Diagramme</source>
        <translation>图表</translation>
    </message>
    <message>
        <source>Textinstrumente</source>
        <translation>文本仪表</translation>
    </message>
    <message>
        <source>Schaltinstrumente</source>
        <translation>开关仪表</translation>
    </message>
    <message>
        <source>Optische Instr.</source>
        <translation>光学/声学</translation>
    </message>
    <message>
        <source>Erweiterte Instr.</source>
        <translation>扩展仪表</translation>
    </message>
    <message>
        <source>Bitmap-Instr.</source>
        <translation>位图仪表</translation>
    </message>
    <message>
        <source>Kanalliste</source>
        <translation>通道列表</translation>
    </message>
    <message>
        <source>Hintergrund</source>
        <translation>背景</translation>
    </message>
    <message>
        <source>Konsole aktiv</source>
        <translation>控制台已激活</translation>
    </message>
    <message>
        <source>Anzeige Löschen</source>
        <translation>清除显示</translation>
    </message>
    <message>
        <source>Dateiaufzeichnung</source>
        <translation>记录到文件</translation>
    </message>
    <message>
        <source>Schriftart</source>
        <translation>字体</translation>
    </message>
    <message>
        <source>Schriftfarbe</source>
        <translation>文字颜色</translation>
    </message>
    <message>
        <source>Hintergrundfarbe</source>
        <translation>背景颜色</translation>
    </message>
    <message>
        <source>Datei</source>
        <translation>文件</translation>
    </message>
    <message>
        <source>Terminal aktiv</source>
        <translation>终端已激活</translation>
    </message>
    <message>
        <source>Terminalschnittstelle:</source>
        <translation>终端接口：</translation>
    </message>
    <message>
        <source>Serielle</source>
        <translation>串口</translation>
    </message>
    <message>
        <source>UDP-Verbindung</source>
        <translation>UDP 连接</translation>
    </message>
    <message>
        <source>URL-Anfrage</source>
        <translation>URL 请求</translation>
    </message>
    <message>
        <source>Verbindungstest</source>
        <translation>连接测试</translation>
    </message>
    <message>
        <source>Wenn aktiviert, zeigt die Konsole alle Werte und Zeichenketten an, die über Kanal 0 eingehen. Kanal 0 ist reserviert für die Konsole.</source>
        <translation>激活后，控制台显示通道 0 上收到的所有数值和字符串。通道 0 保留给控制台。</translation>
    </message>
    <message>
        <source>Zeilenumbrüche werden mit den beiden Zeichen \n erzeugt.</source>
        <translation>用两个字符 \n 换行。</translation>
    </message>
    <message>
        <source>Beispiele: #0F12,3; zeigt 12,3 und #0SEins\n; zeigt Eins mit Zeilenumbruch.</source>
        <translation>示例：#0F12,3; 显示 12,3，#0SEins\n; 显示 Eins 并换行。</translation>
    </message>
    <message>
        <source>Wenn aktiviert, zeigt das Terminal alle eingehenden Zeichen der in</source>
        <translation>激活后，终端显示在</translation>
    </message>
    <message>
        <source>Terminalschnittstelle</source>
        <translation>终端接口</translation>
    </message>
    <message>
        <source>ausgewählten Schnittstelle an. Gültige Befehle dieser Schnittstelle werden im rechten Fenster aufgelistet.</source>
        <translation>中所选接口收到的所有字符。该接口的有效命令列在右侧窗口中。</translation>
    </message>
    <message>
        <source>Ein x markiert einen Befehl, der an ein Instrument weitergegeben wurde.</source>
        <translation>x 标记已转交给仪表的命令。</translation>
    </message>
    <message>
        <source>Es können mehrere Schnittstellen eingerichtet werden. Bei aktiviertem Kanalfilter werden nur Befehle mit Kanälen innerhalb der angegebenen Bereiche entgegengenommen (Eingang) und gesendet (Ausgang). Kanal #0 bis #49 sind Broadcast-Kanäle (nicht filterbar).</source>
        <translation>可以设置多个接口。启用通道过滤后，只接收（输入）和发送（输出）通道在指定范围内的命令。通道 #0 至 #49 为广播通道（不可过滤）。</translation>
    </message>
    <message>
        <source>TCP-Verbindung</source>
        <translation>TCP 连接</translation>
    </message>
    <message>
        <source>MQTT-Broker</source>
        <translation>MQTT 代理</translation>
    </message>
    <message>
        <source>Aufzeichnung gestoppt</source>
        <translation>记录已停止</translation>
    </message>
    <message>
        <source>Rückgängig</source>
        <translation>撤销</translation>
    </message>
    <message>
        <source>Wiederholen</source>
        <translation>重做</translation>
    </message>
    <message>
        <source>Schnellansicht</source>
        <translation>快速视图</translation>
    </message>
    <message>
        <source>Als Blatt übernehmen</source>
        <translation>保存为工作表</translation>
    </message>
    <message>
        <source>Wiedergabe</source>
        <translation>回放</translation>
    </message>
    <message>
        <source>Mitschnitt</source>
        <translation>抓取记录</translation>
    </message>
</context>
<context>
    <name>gaugix::SerialPortBox</name>
    <message>
        <source>Serielle Schnittstelle</source>
        <translation>串口</translation>
    </message>
</context>
<context>
    <name>gaugix::SerialPortPage</name>
    <message>
        <source>Serielle Schnittstelle</source>
        <translation>串口</translation>
    </message>
    <message>
        <source>Port</source>
        <translation>端口号</translation>
    </message>
    <message>
        <source>Baudrate</source>
        <translation>波特率</translation>
    </message>
    <message>
        <source>Datenbit</source>
        <translation>数据位</translation>
    </message>
    <message>
        <source>Parität</source>
        <translation>校验</translation>
    </message>
    <message>
        <source>Stoppbit</source>
        <translation>停止位</translation>
    </message>
    <message>
        <source>Verfügbare Schnittstellen</source>
        <translation>可用端口</translation>
    </message>
    <message>
        <source>Aktualisieren</source>
        <translation>刷新</translation>
    </message>
    <message>
        <source>Keine</source>
        <translation>无</translation>
    </message>
    <message>
        <source>Gerade</source>
        <translation>偶校验</translation>
    </message>
    <message>
        <source>Ungerade</source>
        <translation>奇校验</translation>
    </message>
    <message>
        <source>Markierung</source>
        <translation>标记</translation>
    </message>
    <message>
        <source>Leerzeichen</source>
        <translation>空格</translation>
    </message>
    <message>
        <source>nicht angeschlossen</source>
        <translation>未连接</translation>
    </message>
</context>
<context>
    <name>gaugix::SheetTabStrip</name>
    <message>
        <source>Blatt</source>
        <translation>页面</translation>
    </message>
    <message>
        <source>Neues Blatt</source>
        <translation>新页面</translation>
    </message>
    <message>
        <source>Blatt Löschen</source>
        <translation>删除页面</translation>
    </message>
    <message>
        <source>Nach Links</source>
        <translation>左移</translation>
    </message>
    <message>
        <source>Nach Rechts</source>
        <translation>右移</translation>
    </message>
    <message>
        <source>Umbenennen</source>
        <translation>重命名</translation>
    </message>
</context>
<context>
    <name>gaugix::SubListRow</name>
    <message>
        <source>Einstellungen öffnen</source>
        <translation>打开设置</translation>
    </message>
</context>
<context>
    <name>gaugix::TcpPortBox</name>
    <message>
        <source>TCP-Verbindung</source>
        <translation>TCP 连接</translation>
    </message>
</context>
<context>
    <name>gaugix::TcpPortPage</name>
    <message>
        <source>TCP-Verbindung</source>
        <translation>TCP 连接</translation>
    </message>
    <message>
        <source>Host</source>
        <translation>主机</translation>
    </message>
    <message>
        <source>Port</source>
        <translation>端口号</translation>
    </message>
</context>
<context>
    <name>gaugix::TerminalSheet</name>
    <message>
        <source>Empfangene Befehle</source>
        <translation>已接收命令</translation>
    </message>
    <message>
        <source>verarbeitet</source>
        <translation>已处理</translation>
    </message>
    <message>
        <source>Gesendete Befehle</source>
        <translation>已发送命令</translation>
    </message>
</context>
<context>
    <name>gaugix::TextCheckRow</name>
    <message>
        <source>Aktiv</source>
        <translation>激活</translation>
    </message>
</context>
<context>
    <name>gaugix::ThreadedToneOutput</name>
    <message>
        <source>Die Tonausgabe wird noch gesucht – bis dahin erklingt der Systemton.</source>
        <translation>正在查找音频输出——在此之前播放系统提示音。</translation>
    </message>
    <message>
        <source>Keine Tonausgabe gefunden – es erklingt der Systemton.</source>
        <translation>未找到音频输出——播放系统提示音。</translation>
    </message>
    <message>
        <source>Die Tonausgabe antwortet nicht – es erklingt der Systemton.</source>
        <translation>音频输出无响应——播放系统提示音。</translation>
    </message>
    <message>
        <source>Die Tonausgabe ist ausgefallen – es erklingt der Systemton.</source>
        <translation>音频输出已失效——播放系统提示音。</translation>
    </message>
</context>
<context>
    <name>gaugix::UdpPortBox</name>
    <message>
        <source>IP/UDP Socket</source>
        <translation>IP/UDP 套接字</translation>
    </message>
</context>
<context>
    <name>gaugix::UdpPortPage</name>
    <message>
        <source>IP/UDP Socket</source>
        <translation>IP/UDP 套接字</translation>
    </message>
    <message>
        <source>Eigene IP-Adresse</source>
        <translation>本机 IP 地址</translation>
    </message>
    <message>
        <source>Eigener Port</source>
        <translation>本机端口</translation>
    </message>
    <message>
        <source>Ziel-IP-Adresse</source>
        <translation>目标 IP 地址</translation>
    </message>
    <message>
        <source>Ziel-Port</source>
        <translation>目标端口</translation>
    </message>
    <message>
        <source>Eigene Adressen</source>
        <translation>本机地址</translation>
    </message>
    <message>
        <source>Aktualisieren</source>
        <translation>刷新</translation>
    </message>
</context>
<context>
    <name>gaugix::UrlPortBox</name>
    <message>
        <source>URL-Anfrage</source>
        <translation>URL 请求</translation>
    </message>
</context>
<context>
    <name>gaugix::UrlPortPage</name>
    <message>
        <source>URL Anfrage (kein SSL)</source>
        <translation>URL 请求（无 SSL）</translation>
    </message>
    <message>
        <source>URL</source>
        <translation>URL</translation>
    </message>
    <message>
        <source>Timeout</source>
        <translation>超时</translation>
    </message>
    <message>
        <source>Benutzer</source>
        <translation>用户</translation>
    </message>
    <message>
        <source>Passwort</source>
        <translation>密码</translation>
    </message>
</context>
<context>
    <name>gaugix::ValueTableRow</name>
    <message>
        <source>Wertetabelle</source>
        <translation>数值表</translation>
    </message>
    <message>
        <source>X</source>
        <translation>X</translation>
    </message>
    <message>
        <source>Index</source>
        <translation>索引</translation>
    </message>
    <message>
        <source>Y</source>
        <translation>Y</translation>
    </message>
    <message>
        <source>Wert</source>
        <translation>值</translation>
    </message>
    <message>
        <source>Alle Werte markieren</source>
        <translation>选择所有数值</translation>
    </message>
</context>
</TS>
