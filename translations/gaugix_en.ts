<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="de">
<context>
    <name>ListingTexts</name>
    <message>
        <source>Name</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>Name Ausgang</source>
        <translation>Output name</translation>
    </message>
    <message>
        <source>Eingang</source>
        <translation>Input</translation>
    </message>
    <message>
        <source>Zeigen</source>
        <translation>Show</translation>
    </message>
    <message>
        <source>Ausgang</source>
        <translation>Output</translation>
    </message>
    <message>
        <source>Einheit</source>
        <translation>Unit</translation>
    </message>
    <message>
        <source>Modus</source>
        <translation>Mode</translation>
    </message>
    <message>
        <source>Ein- und Ausgang</source>
        <translation>Input and output</translation>
    </message>
    <message>
        <source>Ausrichtung</source>
        <translation>Orientation</translation>
    </message>
    <message>
        <source>Horizontal</source>
        <translation>Horizontal</translation>
    </message>
    <message>
        <source>Vertikal</source>
        <translation>Vertical</translation>
    </message>
    <message>
        <source>Numerischen Wert</source>
        <translation>Numeric value</translation>
    </message>
    <message>
        <source>Skalenbeschriftung</source>
        <translation>Scale labels</translation>
    </message>
    <message>
        <source>Nachkommastellen</source>
        <translation>Decimal places</translation>
    </message>
    <message>
        <source>Feste Kommastellen</source>
        <translation>Fixed decimal places</translation>
    </message>
    <message>
        <source>Skalenbereich</source>
        <translation>Scale range</translation>
    </message>
    <message>
        <source>Min</source>
        <translation>Min</translation>
    </message>
    <message>
        <source>Max</source>
        <translation>Max</translation>
    </message>
    <message>
        <source>Teilung</source>
        <translation>Divisions</translation>
    </message>
    <message>
        <source>Feinteilung</source>
        <translation>Subdivisions</translation>
    </message>
    <message>
        <source>Skalenstärke</source>
        <translation>Scale thickness</translation>
    </message>
    <message>
        <source>Fein</source>
        <translation>Fine</translation>
    </message>
    <message>
        <source>Schritte Schieber</source>
        <translation>Slider steps</translation>
    </message>
    <message>
        <source>Schriftart</source>
        <translation>Font</translation>
    </message>
    <message>
        <source>Zeigerfarbe</source>
        <translation>Needle colour</translation>
    </message>
    <message>
        <source>Skalenfarbe</source>
        <translation>Scale colour</translation>
    </message>
    <message>
        <source>Hintergrundfarbe</source>
        <translation>Background colour</translation>
    </message>
    <message>
        <source>Skalenhintergrund</source>
        <translation>Scale background</translation>
    </message>
    <message>
        <source>Rahmenfarbe</source>
        <translation>Frame colour</translation>
    </message>
    <message>
        <source>Rahmenbreite</source>
        <translation>Frame width</translation>
    </message>
    <message>
        <source>Zeigt das Ergebnis der Eingangsformel mit einem Zeiger auf einer Skala an, oder sendet als Schieber den eingestellten Wert beim Loslassen an den Ausgangskanal, oder beides. Der Schieber rastet in der gewählten Zahl von Schritten ein; wer ihn außerhalb der Skala loslässt, sendet nichts.
Beispiel: Bereich 0 bis 100, 20 Schritte, Ausgang #5: beim dritten Schritt losgelassen sendet #5F15;.</source>
        <translation>Shows the result of the input formula with a needle on a scale, or, as a slider, sends the set value to the output channel on release, or both. The slider snaps to the chosen number of steps; releasing it outside the scale sends nothing.
Example: range 0 to 100, 20 steps, output #5: released on the third step sends #5F15;.</translation>
    </message>
    <message>
        <source>Anzahl Stufen</source>
        <translation>Number of steps</translation>
    </message>
    <message>
        <source>Stufenabstand</source>
        <translation>Step spacing</translation>
    </message>
    <message>
        <source>Randabstand</source>
        <translation>Margin</translation>
    </message>
    <message>
        <source>Leuchteffekt</source>
        <translation>Glow effect</translation>
    </message>
    <message>
        <source>Leuchtfarbe</source>
        <translation>Lit colour</translation>
    </message>
    <message>
        <source>Schattenfarbe</source>
        <translation>Shadow colour</translation>
    </message>
    <message>
        <source>Balkenhintergrund</source>
        <translation>Bar background</translation>
    </message>
    <message>
        <source>Zeigt eine Zahl als Balken aus Stufen an, wie eine Reihe von Lampen. Als Ausgang zieht der Bediener den Balken mit der Maus; beim Loslassen wird der Wert der erreichten Stufe gesendet, beim Loslassen neben dem Balken nichts.
Beispiel: 10 Stufen, Bereich 0 bis 10: der Wert 2,5 lässt 2 Stufen leuchten, 7,5 lässt 8 leuchten. Ausgang #5, Bereich 0 bis 100: Loslassen auf der dritten Stufe sendet #5F30;. Im Modus „Ausgang“ bewegen empfangene Werte den Balken nicht.</source>
        <translation>Shows a number as a bar of steps, like a row of lamps. As an output, the operator drags the bar with the mouse; on release the value of the step reached is sent, on release beside the bar nothing.
Example: 10 steps, range 0 to 10: the value 2,5 lights 2 steps, 7,5 lights 8. Output #5, range 0 to 100: release on the third step sends #5F30;. In the mode “Output” received values do not move the bar.</translation>
    </message>
    <message>
        <source>Position</source>
        <translation>Position</translation>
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
        <translation>Size</translation>
    </message>
    <message>
        <source>Breite</source>
        <translation>Width</translation>
    </message>
    <message>
        <source>Höhe</source>
        <translation>Height</translation>
    </message>
    <message>
        <source>Dauerton</source>
        <translation>Continuous tone</translation>
    </message>
    <message>
        <source>Intervallton</source>
        <translation>Interval tone</translation>
    </message>
    <message>
        <source>Einzelimpuls</source>
        <translation>Single pulse</translation>
    </message>
    <message>
        <source>Tonfrequenz (Hz)</source>
        <translation>Tone frequency (Hz)</translation>
    </message>
    <message>
        <source>Beim Ausführen</source>
        <translation>When running</translation>
    </message>
    <message>
        <source>Tonausgabe</source>
        <translation>Sound output</translation>
    </message>
    <message>
        <source>Gibt einen Ton der eingestellten Frequenz aus, solange die Eingangsformel einen Wert über 0 ergibt. „Dauerton“ klingt, bis ein Wert von 0 oder darunter kommt; „Intervallton“ wechselt Ton und Pause von je gleicher Signaldauer; „Einzelimpuls“ gibt je positivem Wert einen Ton der Signaldauer mit einer ebenso langen Pause danach, und von allen Werten, die währenddessen kommen, folgt nur noch ein Impuls. Klingen mehrere Tongeber zugleich, ist der zuletzt gestartete zu hören; endet er, klingt der vorige wieder.
Beispiel: Eingang #2, Dauerton: #2F1; startet den Ton, #2F0; beendet ihn. Der Rahmen wird weiß, solange der Ton klingt, wenn „Tonausgabe zeigen“ gewählt ist.</source>
        <translation>Plays a tone of the set frequency as long as the input formula gives a value above 0. “Continuous tone” sounds until a value of 0 or below arrives; “Interval tone” alternates tone and pause of the same signal duration; “Single pulse” plays, for each positive value, one tone of the signal duration followed by an equally long pause, and of all values that arrive meanwhile only one more pulse follows. When several tone generators sound at once, the one started last is heard; when it ends, the previous one sounds again.
Example: input #2, continuous tone: #2F1; starts the tone, #2F0; ends it. The frame turns white while the tone sounds when “Sound output show” is chosen.</translation>
    </message>
    <message>
        <source>Standard (F1)</source>
        <translation>Standard (F1)</translation>
    </message>
    <message>
        <source>Ein-Aus-Signal (F1+F0)</source>
        <translation>On-off signal (F1+F0)</translation>
    </message>
    <message>
        <source>Freitext Zeichen (S)</source>
        <translation>Free text (S)</translation>
    </message>
    <message>
        <source>Freitext Zahl (F)</source>
        <translation>Free number (F)</translation>
    </message>
    <message>
        <source>Ein Taster, der an den Ausgangskanal sendet: im Standard-Modus bei jedem Klick eine 1, als Ein-Aus-Signal beim Drücken eine 1 und beim Loslassen eine 0, sonst einen festen Text oder eine feste Zahl. Mit Tab erreichbar, mit Leertaste oder Enter bedienbar. Der Text darf weder „;“ noch „#“ enthalten.
Beispiel: Ausgang #7, Ein-Aus-Signal: Drücken sendet #7F1;, Loslassen #7F0;.</source>
        <translation>A push button that sends to the output channel: in standard mode a 1 on every click, as an on-off signal a 1 when pressed and a 0 when released, otherwise a fixed text or a fixed number. Reachable with Tab, operated with Space or Enter. The text must contain neither “;” nor “#”.
Example: output #7, on-off signal: pressing sends #7F1;, releasing #7F0;.</translation>
    </message>
    <message>
        <source>Wert</source>
        <translation>Value</translation>
    </message>
    <message>
        <source>Ausgabewert</source>
        <translation>Output value</translation>
    </message>
    <message>
        <source>Sendet das Ergebnis der Formel unter „Wert“ im eingestellten Takt an den Ausgangskanal, solange die Verbindung besteht, das erste Mal sofort beim Verbinden. Die Formel wird erst beim Senden berechnet, nicht beim Eintreffen der Kanäle, die sie liest; ans() liefert den Wert des vorigen Takts.
Beispiele: Ausgang #7, Wert time(), Takt 1: sendet jede Sekunde die Uhrzeit. Wert ans()+1 zählt die Takte: 1, 2, 3, …</source>
        <translation>Sends the result of the formula under “Value” to the output channel at the set interval while connected, the first time at once on connecting. The formula is computed only when sending, not when the channels it reads arrive; ans() gives the value of the previous tick.
Examples: output #7, value time(), interval 1: sends the time every second. Value ans()+1 counts the ticks: 1, 2, 3, …</translation>
    </message>
    <message>
        <source>Sendeanimation</source>
        <translation>Send animation</translation>
    </message>
    <message>
        <source>Leitet jeden Wert, den die Eingangsformel liefert, sofort an den Ausgangskanal weiter, etwa von einer Schnittstelle zu einer anderen. Ist der Eingang ein einzelner Kanal, werden auch Texte weitergeleitet. Ohne Ausgang wird der Eingang nur berechnet.
Beispiel: Eingang #5*10, Ausgang #6: auf #5F2; folgt #6F20;. Eingang #5, Ausgang #6: auf #5SHallo; folgt #6SHallo;.</source>
        <translation>Forwards every value the input formula gives to the output channel at once, for example from one interface to another. When the input is a single channel, texts are forwarded too. Without an output, the input is only computed.
Example: input #5*10, output #6: #5F2; is followed by #6F20;. Input #5, output #6: #5SHallo; is followed by #6SHallo;.</translation>
    </message>
    <message>
        <source>Numerische Digitalanzeige</source>
        <translation>Numeric display</translation>
    </message>
    <message>
        <source>Numerische Ausgabe</source>
        <translation>Numeric output</translation>
    </message>
    <message>
        <source>Analoganzeige/-schieber</source>
        <translation>Analog display/slider</translation>
    </message>
    <message>
        <source>Balkenanzeige</source>
        <translation>Bar graph</translation>
    </message>
    <message>
        <source>Zeitdiagramm</source>
        <translation>Time chart</translation>
    </message>
    <message>
        <source>XY-Diagramm</source>
        <translation>XY chart</translation>
    </message>
    <message>
        <source>Fernanzeige</source>
        <translation>Remote label</translation>
    </message>
    <message>
        <source>Zeichenausgabe</source>
        <translation>String sender</translation>
    </message>
    <message>
        <source>Taster</source>
        <translation>Push button</translation>
    </message>
    <message>
        <source>Schalterleiste</source>
        <translation>Switch bar</translation>
    </message>
    <message>
        <source>LED-Anzeige</source>
        <translation>LED</translation>
    </message>
    <message>
        <source>Blink-LED</source>
        <translation>Blink LED</translation>
    </message>
    <message>
        <source>LED-Leiste</source>
        <translation>LED bar</translation>
    </message>
    <message>
        <source>Bildanzeige</source>
        <translation>Picture</translation>
    </message>
    <message>
        <source>Signalton</source>
        <translation>Tone generator</translation>
    </message>
    <message>
        <source>Eingabe/Ausgabe</source>
        <translation>Input/output</translation>
    </message>
    <message>
        <source>Dateirekorder</source>
        <translation>File recorder</translation>
    </message>
    <message>
        <source>Getaktete Ausgabe</source>
        <translation>Clocked output</translation>
    </message>
    <message>
        <source>Lookup-Tabelle</source>
        <translation>Lookup table</translation>
    </message>
    <message>
        <source>Bitmap-Taster</source>
        <translation>Bitmap button</translation>
    </message>
    <message>
        <source>Bitmap-Schalter</source>
        <translation>Bitmap switch</translation>
    </message>
    <message>
        <source>Bitmap-Schieberegler</source>
        <translation>Bitmap slider</translation>
    </message>
    <message>
        <source>Anzahl Farben</source>
        <translation>Number of colours</translation>
    </message>
    <message>
        <source>Nachtfarbe (=0)</source>
        <translation>Off colour (=0)</translation>
    </message>
    <message>
        <source>Eine Lampe, deren Farbe der Wert der Eingangsformel wählt: bis 0 leuchtet die Nachtfarbe, über 0 bis 1 Farbe 1, über 1 bis 2 Farbe 2 und so weiter; Werte über der letzten Grenze zeigen die letzte Farbe.
Beispiel: 3 Farben, Eingang #5: #5F0; zeigt die Nachtfarbe, #5F0,4; und #5F1; Farbe 1, #5F2,7; und #5F9; Farbe 3.</source>
        <translation>A lamp whose colour the value of the input formula chooses: up to 0 the off colour shows, above 0 up to 1 colour 1, above 1 up to 2 colour 2 and so on; values above the last limit show the last colour.
Example: 3 colours, input #5: #5F0; shows the off colour, #5F0,4; and #5F1; colour 1, #5F2,7; and #5F9; colour 3.</translation>
    </message>
    <message>
        <source>Blitzt bei jedem Wert über 0 für die Einschaltdauer auf, solange verbunden ist; danach bleibt sie mindestens ebenso lange dunkel. Werte während des Blitzes oder der Pause ergeben genau einen weiteren Blitz nach der Pause.
Beispiel: Einschaltdauer 0,5: zehn Werte in 100 ms lassen die Lampe zweimal aufblitzen. Die Leuchtfarbe setzt die Nachtfarbe auf ein Zehntel von ihr.</source>
        <translation>Flashes for the on time at every value above 0 while connected; afterwards it stays dark for at least as long. Values during the flash or the pause give exactly one more flash after the pause.
Example: on time 0,5: ten values within 100 ms make the lamp flash twice. The lit colour sets the off colour to a tenth of it.</translation>
    </message>
    <message>
        <source>Bitbreite</source>
        <translation>Bit width</translation>
    </message>
    <message>
        <source>Nachtfarbe</source>
        <translation>Off colour</translation>
    </message>
    <message>
        <source>Zeigt den gerundeten Wert der Eingangsformel binär auf einer Reihe von Lampen, Bit 0 rechts; negative Werte zeigen 0. Die Leuchtfarbe setzt die Nachtfarbe auf 40 % von ihr.
Beispiel: 8 Bit, #5F5; lässt die 1. und 3. Lampe von rechts leuchten; #5F300; zeigt 300 - 256 = 44, also die 3., 4. und 6. Lampe.</source>
        <translation>Shows the rounded value of the input formula in binary on a row of lamps, bit 0 on the right; negative values show 0. The lit colour sets the off colour to 40 % of it.
Example: 8 bits, #5F5; lights the 1st and 3rd lamp from the right; #5F300; shows 300 - 256 = 44, that is the 3rd, 4th and 6th lamp.</translation>
    </message>
    <message>
        <source>Tabellendatei</source>
        <translation>Table file</translation>
    </message>
    <message>
        <source>Tabellendatei öffnen</source>
        <translation>Open table file</translation>
    </message>
    <message>
        <source>Textdateien</source>
        <translation>Text files</translation>
    </message>
    <message>
        <source>Alle Dateien</source>
        <translation>All files</translation>
    </message>
    <message>
        <source>Datei prüfen</source>
        <translation>Check file</translation>
    </message>
    <message>
        <source>Tabellenwerte</source>
        <translation>Table values</translation>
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
        <translation>Intermediate values</translation>
    </message>
    <message>
        <source>Zeigt das Ergebnis der Eingangsformel als Zahl an, mit wählbarer Zahl von Nachkommastellen und auf Wunsch mit Einheit. Die Stellen werden abgeschnitten, nicht gerundet.
Beispiel: Eingang #5+1, empfangen #5F12,3; zeigt 13,3; mit 0 Nachkommastellen 13. Ein Wert von 1,5E-7 behält seinen Exponenten.</source>
        <translation>Shows the result of the input formula as a number, with a choice of decimal places and a unit if wanted. Digits are cut off, not rounded.
Example: input #5+1, received #5F12,3; shows 13,3; with 0 decimal places 13. A value of 1,5E-7 keeps its exponent.</translation>
    </message>
    <message>
        <source>Nur Ganzzahlen</source>
        <translation>Integers only</translation>
    </message>
    <message>
        <source>Der Bediener tippt eine Zahl ein und sendet sie mit Enter oder der Sendetaste als Zahlenbefehl an den Ausgangskanal; der Text wird gesendet, wie er getippt wurde.
Beispiel: Ausgang #5, Eingabe 12 und Enter sendet #5F12;. Mit „Nur Ganzzahlen“ werden Komma, Punkt und Exponent nicht angenommen.</source>
        <translation>The operator types a number and sends it with Enter or the send button as a number command to the output channel; the text is sent as it was typed.
Example: output #5, typing 12 and Enter sends #5F12;. With “Integers only” comma, point and exponent are not accepted.</translation>
    </message>
    <message>
        <source>Bildmodus</source>
        <translation>Picture mode</translation>
    </message>
    <message>
        <source>Einpassen</source>
        <translation>Fit</translation>
    </message>
    <message>
        <source>Strecken</source>
        <translation>Stretch</translation>
    </message>
    <message>
        <source>Feste Breite</source>
        <translation>Fixed width</translation>
    </message>
    <message>
        <source>Feste Höhe</source>
        <translation>Fixed height</translation>
    </message>
    <message>
        <source>Originalgröße</source>
        <translation>Original size</translation>
    </message>
    <message>
        <source>Anzahl Bilder</source>
        <translation>Number of pictures</translation>
    </message>
    <message>
        <source>Bilddatei (=%1)</source>
        <translation>Picture file (=%1)</translation>
    </message>
    <message>
        <source>Anfangswert</source>
        <translation>Initial value</translation>
    </message>
    <message>
        <source>Zeigt eines von bis zu zehn Bildern (PNG, BMP, JPG), gewählt durch den Wert der Eingangsformel: 1 zeigt Bild 1, Zwischenwerte das nächsthöhere Bild, Werte über der Anzahl das letzte. Der Wert 0 blendet die Anzeige im Ausführmodus aus. Ohne Eingang zeigt sie das Bild des Anfangswerts.
Beispiel: 3 Bilder, Eingang #5: #5F2; zeigt Bild 2, #5F2,2; Bild 3, #5F0; nichts. Bei „Feste Breite“ folgt die Höhe dem Seitenverhältnis des Bildes.</source>
        <translation>Shows one of up to ten pictures (PNG, BMP, JPG), chosen by the value of the input formula: 1 shows picture 1, values in between the next higher picture, values above the number the last one. The value 0 hides the display in run mode. Without input it shows the picture of the initial value.
Example: 3 pictures, input #5: #5F2; shows picture 2, #5F2,2; picture 3, #5F0; nothing. With “Fixed width” the height follows the aspect ratio of the picture.</translation>
    </message>
    <message>
        <source>Zeigt den Text an, der auf einem Kanal empfangen wird, zentriert und bei Bedarf umgebrochen; Zahlen auf dem Kanal ändern die Anzeige nicht. Der Eingang ist genau ein Kanal.
Beispiel: Eingang #5, empfangen #5STest; zeigt Test. „Werte löschen“ zeigt wieder „leer“.</source>
        <translation>Shows the text received on a channel, centred and wrapped where needed; numbers on the channel do not change the display. The input is exactly one channel.
Example: input #5, received #5STest; shows Test. “Clear values” shows “leer” again.</translation>
    </message>
    <message>
        <source>Farbe Schriftfeld</source>
        <translation>Text field colour</translation>
    </message>
    <message>
        <source>Der Bediener tippt einen Text ein und sendet ihn mit Enter oder der Sendetaste als Textbefehl an den Ausgangskanal, genau wie getippt. „;“ und „#“ nimmt das Feld nicht an, da sie den Befehl beenden oder einen neuen beginnen würden.
Beispiel: Ausgang #5, Eingabe Test12 und Enter sendet #5STest12;.</source>
        <translation>The operator types a text and sends it with Enter or the send button as a text command to the output channel, exactly as typed. The field does not accept “;” and “#”, as they would end the command or begin a new one.
Example: output #5, typing Test12 and Enter sends #5STest12;.</translation>
    </message>
    <message>
        <source>XOR - Radioleiste</source>
        <translation>XOR - radio bar</translation>
    </message>
    <message>
        <source>DIP-Schalter</source>
        <translation>DIP switch</translation>
    </message>
    <message>
        <source>Schaltflächen</source>
        <translation>Buttons</translation>
    </message>
    <message>
        <source>Beschriftung (=%1)</source>
        <translation>Label (=%1)</translation>
    </message>
    <message>
        <source>Eine Leiste aus 1 bis 10 Schaltern. Als XOR-Radioleiste ist genau einer gedrückt, und ein Klick sendet seine Nummer; als Schalterleiste schaltet ein Klick um und sendet Nummer und 1 oder 0; als DIP-Schalter sendet er die gedrückten Schalter als Bits einer Zahl. Mit Tab erreichbar, mit Leertaste oder Enter umzuschalten.
Beispiel: Ausgang #5, DIP-Schalter, Schalter 0 und 2 gedrückt: #5F5;.</source>
        <translation>A bar of 1 to 10 switches. As an XOR radio bar exactly one is pressed, and a click sends its number; as a switch bar a click toggles and sends the number and 1 or 0; as DIP switches it sends the pressed switches as bits of a number. Reachable with Tab, toggled with Space or Enter.
Example: output #5, DIP switches, switches 0 and 2 pressed: #5F5;.</translation>
    </message>
    <message>
        <source>Bitmapdateien für Instrumentendarstellung</source>
        <translation>Picture files for the instrument</translation>
    </message>
    <message>
        <source>Taster ungedrückt</source>
        <translation>Button released</translation>
    </message>
    <message>
        <source>Taster gedrückt</source>
        <translation>Button pressed</translation>
    </message>
    <message>
        <source>Taster markiert</source>
        <translation>Button under the mouse</translation>
    </message>
    <message>
        <source>Ein Taster aus Bildern: ungedrückt, gedrückt und markiert (Maus darüber). Ohne eigene Bilddatei zeigt er eingebaute Bilder; ist ein eigenes Bild für „ungedrückt“ gewählt, erscheinen nur eigene Bilder. Die Größe folgt dem Bild. Er sendet an den Ausgangskanal wie der Taster; mit Tab erreichbar, mit Leertaste oder Enter bedienbar.
Beispiel: Ausgang #5, Ein-Aus-Signal: Drücken sendet #5F1;, Loslassen #5F0;.</source>
        <translation>A button made of pictures: released, pressed and under the mouse. Without picture files of its own it shows built-in pictures; once a picture of its own is chosen for “released”, only its own pictures appear. Its size follows the picture. It sends to the output channel like the button; it can be reached with Tab and operated with Space or Enter.
Example: output #5, on-off signal: pressing sends #5F1;, releasing #5F0;.</translation>
    </message>
    <message>
        <source>Hintergrund</source>
        <translation>Background</translation>
    </message>
    <message>
        <source>Schieber</source>
        <translation>Handle</translation>
    </message>
    <message>
        <source>Schieber markiert</source>
        <translation>Handle under the mouse</translation>
    </message>
    <message>
        <source>Versatz Anschlag</source>
        <translation>End offset</translation>
    </message>
    <message>
        <source>Achsenversatz</source>
        <translation>Axial offset</translation>
    </message>
    <message>
        <source>Ein Schieberegler aus Bildern: Hintergrund und Schieber, jeweils mit einem markierten Bild, das erscheint, solange die Maus darüber ist. Ohne eigene Bilddatei zeigt er eingebaute Bilder; die Größe folgt dem Hintergrund. Der Schieber rastet in Schritten ein (abgeschnitten, nicht gerundet) und sendet beim Loslassen; mit Tab erreichbar, Pfeiltasten bewegen ihn um einen Schritt. Die Anschläge verschieben die Enden der Bahn, der Achsenversatz den Schieber quer dazu.
Beispiel: Ausgang #5, 20 Schritte, Skala 0 bis 100: bei 37 % losgelassen sendet #5F35;.</source>
        <translation>A slider made of pictures: background and handle, each with a picture shown while the mouse is over it. Without picture files of its own it shows built-in pictures; its size follows the background. The handle snaps to steps (cut, not rounded) and sends when released; it can be reached with Tab, and the arrow keys move it by one step. The end offsets move the ends of the track, the axial offset moves the handle across it.
Example: output #5, 20 steps, scale 0 to 100: released at 37 % it sends #5F35;.</translation>
    </message>
    <message>
        <source>Standard (F)</source>
        <translation>Standard (F)</translation>
    </message>
    <message>
        <source>Schaltstellung 0</source>
        <translation>Position 0</translation>
    </message>
    <message>
        <source>Schaltstellung 1</source>
        <translation>Position 1</translation>
    </message>
    <message>
        <source>Stellung 0 markiert</source>
        <translation>Position 0 under the mouse</translation>
    </message>
    <message>
        <source>Stellung 1 markiert</source>
        <translation>Position 1 under the mouse</translation>
    </message>
    <message>
        <source>Ein Schalter aus Bildern für Stellung 0 und 1, jeweils mit einem markierten Bild, das erscheint, solange die Maus darüber ist. Ohne eigene Bilddatei zeigt er eingebaute Bilder; die Größe folgt dem Bild für Stellung 0. Ein Klick, die Leertaste oder Enter schaltet um und sendet die neue Stellung als letzte Ziffer.
Beispiel: Ausgang #5, Freitext Zahl 12: Einschalten sendet #5F121;, Ausschalten #5F120;.</source>
        <translation>A switch made of pictures for positions 0 and 1, each with a picture shown while the mouse is over it. Without picture files of its own it shows built-in pictures; its size follows the picture for position 0. A click, Space or Enter toggles it and sends the new position as the last digit.
Example: output #5, free number 12: switching on sends #5F121;, switching off #5F120;.</translation>
    </message>
    <message>
        <source>Achsentitel</source>
        <translation>Axis title</translation>
    </message>
    <message>
        <source>Skalenteilung</source>
        <translation>Scale divisions</translation>
    </message>
    <message>
        <source>Achsfarbe</source>
        <translation>Axis colour</translation>
    </message>
    <message>
        <source>Titelschriftart</source>
        <translation>Title font</translation>
    </message>
    <message>
        <source>Einstellungen Y-Achse %1</source>
        <translation>Y axis %1 settings</translation>
    </message>
    <message>
        <source>Anordnung</source>
        <translation>Placement</translation>
    </message>
    <message>
        <source>Werteskala Y</source>
        <translation>Y value scale</translation>
    </message>
    <message>
        <source>Einstellungen Kurve %1</source>
        <translation>Curve %1 settings</translation>
    </message>
    <message>
        <source>Linienstärke</source>
        <translation>Line width</translation>
    </message>
    <message>
        <source>Y-Achse</source>
        <translation>Y axis</translation>
    </message>
    <message>
        <source>Achseneinstellungen</source>
        <translation>Axis settings</translation>
    </message>
    <message>
        <source>Anzahl Y-Achsen</source>
        <translation>Number of Y axes</translation>
    </message>
    <message>
        <source>Steuerkanal</source>
        <translation>Control channel</translation>
    </message>
    <message>
        <source>Kurvenhintergrund</source>
        <translation>Plot background</translation>
    </message>
    <message>
        <source>Anzahl Kanäle</source>
        <translation>Number of channels</translation>
    </message>
    <message>
        <source>Eingang Spalte %1</source>
        <translation>Input column %1</translation>
    </message>
    <message>
        <source>Dateiname</source>
        <translation>File name</translation>
    </message>
    <message>
        <source>Nummerierung</source>
        <translation>Numbering</translation>
    </message>
    <message>
        <source>Aufzeichnen</source>
        <translation>Record</translation>
    </message>
    <message>
        <source>Zeitstempel</source>
        <translation>Time stamp</translation>
    </message>
    <message>
        <source>Dateiformat</source>
        <translation>File format</translation>
    </message>
    <message>
        <source>Schreibt für jeden Wert, der am Eingang (Spalte 1) eintrifft, eine Zeile in eine Textdatei: den Wert und daneben die letzten Werte der Spalten 2 bis zur Anzahl der Kanäle, Zahlen wie Texte. Davor stehen auf Wunsch eine laufende Nummer und die Sekunden seit Beginn der Aufzeichnung. Werte der übrigen Spalten allein schreiben keine Zeile.
Die Datei wird beim ersten Verbinden nach dem Laden des Projekts oder nach „Werte löschen“ neu angelegt, bei jedem weiteren Verbinden fortgesetzt; jede Verbindung beginnt mit einer Zeile mit Datum und Uhrzeit. Ein Name ohne Verzeichnis liegt im Projektverzeichnis, ohne Namen heißt die Datei record.dat. Kann die Datei nicht angelegt oder geschrieben werden, wird der Rahmen rot und der Tooltip nennt den Grund.
Beispiel: Eingang #5, Nummerierung an: auf #5F1,5; und #5SHallo; folgen die Zeilen „1 1,5“ und „2 Hallo“. „CSV-kompatibel“ trennt die Spalten mit „;“.</source>
        <translation>For every value that arrives at the input (column 1), writes a line to a text file: the value and beside it the latest values of columns 2 up to the number of channels, numbers as well as texts. In front of it, if chosen, a running number and the seconds since recording began. Values of the other columns alone write no line.
The file is created anew at the first connect after loading the project or after “Werte löschen” (clear values), and continued at every further connect; each connection begins with a line with date and time. A name without a folder lies in the project folder; without a name the file is called record.dat. If the file cannot be created or written, the frame turns red and the tooltip gives the reason.
Example: input #5, numbering on: #5F1,5; and #5SHallo; give the lines “1 1,5” and “2 Hallo”. “CSV compatible” separates the columns with “;”.</translation>
    </message>
    <message>
        <source>Anzahl Kurven</source>
        <translation>Number of curves</translation>
    </message>
    <message>
        <source>Eingang Kurve %1</source>
        <translation>Input curve %1</translation>
    </message>
    <message>
        <source>Zeitskala X</source>
        <translation>Time scale X</translation>
    </message>
    <message>
        <source>Zeit X</source>
        <translation>Time X</translation>
    </message>
    <message>
        <source>Wert Y</source>
        <translation>Value Y</translation>
    </message>
    <message>
        <source>Uhrzeit und Datum</source>
        <translation>Time and date</translation>
    </message>
    <message>
        <source>Einstellungen Zeitachse</source>
        <translation>Time axis settings</translation>
    </message>
    <message>
        <source>Über den Steuerkanal lässt sich das Diagramm vom Gerät aus steuern: ein Text, der mit &quot;Clear&quot; beginnt, löscht alle Kurven, die Zeit läuft weiter; ein Text, der mit &quot;Reset&quot; beginnt, löscht alle Kurven und beginnt die Zeit wieder bei 0. Groß- und Kleinschreibung zählen nicht.
Beispiel: Steuerkanal #7, das Gerät sendet #7SReset;</source>
        <translation>Through the control channel the device can control the chart: a text beginning with &quot;Clear&quot; clears all curves while the time runs on; a text beginning with &quot;Reset&quot; clears all curves and starts the time again at 0. Upper and lower case do not matter.
Example: control channel #7, the device sends #7SReset;</translation>
    </message>
    <message>
        <source>Zeichnet Zahlenwerte über der Zeit: bis zu 10 Kurven, jede aus einer eigenen Eingangsformel, an bis zu 6 Y-Achsen. Solange verbunden ist, werden alle Formeln in der Abtastperiode abgefragt; das Zeitfenster springt weiter, wenn die Zeit sein Ende erreicht. Ziehen und Mausrad verschieben und vergrößern, ein Doppelklick kehrt zur laufenden Anzeige zurück; das Kontextmenü speichert das Diagramm als Bild oder CSV.</source>
        <translation>Plots numbers over time: up to 10 curves, each from an input formula of its own, on up to 6 Y axes. While connected, all formulas are read once per sampling period; the time window moves on when the time reaches its end. Dragging and the mouse wheel pan and zoom, a double-click returns to the live view; the context menu saves the chart as a picture or as CSV.</translation>
    </message>
    <message>
        <source>Eingang Y%1</source>
        <translation>Input Y%1</translation>
    </message>
    <message>
        <source>Im Feld Werteachse (Y-Achse) steht die Nummer der Y-Achse, an der die Kurve gezeichnet wird. Eine Achse über der Anzahl der Y-Achsen zeichnet die Kurve an Achse 1.</source>
        <translation>The field value axis (Y axis) holds the number of the Y axis the curve is drawn on. An axis above the number of Y axes draws the curve on axis 1.</translation>
    </message>
    <message>
        <source>X-Achse</source>
        <translation>X axis</translation>
    </message>
    <message>
        <source>Kurvenlinie</source>
        <translation>Curve line</translation>
    </message>
    <message>
        <source>Einstellungen X-Achse</source>
        <translation>X axis settings</translation>
    </message>
    <message>
        <source>XY-Diagramm zur Anzeige von Punkten. Der Eingang liefert X, die Eingänge der Kurven die Y-Werte. Ein Punkt entsteht, wenn X einen neuen Wert erhält; das Gerät sendet daher zuerst die Y-Werte und zuletzt X, z. B. #3F1; dann #2F5;. Jede Kurve behält höchstens 100000 Punkte. Ziehen und Mausrad verschieben und vergrößern, ein Doppelklick stellt die Bereiche wieder her; das Kontextmenü speichert das Diagramm als Bild oder CSV.</source>
        <translation>XY chart showing points. The input gives X, the curves&apos; inputs give the Y values. A point is added when X receives a new value, so the device sends the Y values first and X last, e.g. #3F1; then #2F5;. Each curve keeps at most 100000 points. Dragging and the mouse wheel pan and zoom, a double-click restores the ranges; the context menu saves the chart as a picture or as CSV.</translation>
    </message>
    <message>
        <source>Über den Steuerkanal kann das Diagramm vom Gerät aus gelöscht werden: ein Text, der mit &quot;Clear&quot; beginnt, löscht alle Punkte; ein Text, der mit &quot;Reset&quot; beginnt, löscht sie und stellt die Bereiche wieder ein. Groß- und Kleinschreibung zählen nicht.
Beispiel: Steuerkanal #7, das Gerät sendet #7SClear;</source>
        <translation>Through the control channel the device can clear the chart: a text beginning with &quot;Clear&quot; clears all points; a text beginning with &quot;Reset&quot; clears them and restores the ranges. Upper and lower case do not matter.
Example: control channel #7, the device sends #7SClear;</translation>
    </message>
    <message>
        <source>Lädt eine Tabelle aus zwei Zahlenspalten aus einer Textdatei und stellt sie allen Formeln als Funktion mit dem Namen des Instruments zur Verfügung: eine Tabelle namens „Kennlinie“ wird als kennlinie(#5) aufgerufen. Das Argument ist ein X-Wert, das Ergebnis der Y-Wert der Zeile mit dem nächstkleineren oder gleichen X, mit „Linear interpolieren“ der Wert auf der Geraden zur nächsten Zeile. Unterhalb der Tabelle gilt die erste Zeile, oberhalb die letzte.
Jede Zeile der Datei enthält X und Y, getrennt durch ein Leerzeichen oder einen Tabulator; Dezimalpunkt oder -komma. Die X-Werte müssen aufsteigen. Eine leere Zeile beendet die Tabelle. Ein relativer Dateiname, auch mit Verzeichnis, bezieht sich auf das Projektverzeichnis; fehlt die Datei dort, wird sie im Arbeitsverzeichnis gesucht. Die Datei wird bei jedem Wechsel in den Ausführmodus neu gelesen.
Beispiel (Datei kennlinie.txt):
0 0
10 100
20 400
kennlinie(15) ergibt 100, interpoliert 250.</source>
        <translation>Loads a table of two number columns from a text file and offers it to all formulas as a function named after the instrument: a table named “Kennlinie” is called as kennlinie(#5). The argument is an X value, the result the Y value of the row with the next smaller or equal X, with “Interpolate linearly” the value on the straight line to the next row. Below the table the first row applies, above it the last.
Each line of the file holds X and Y, separated by a space or a tab; decimal point or comma. The X values must ascend. An empty line ends the table. A relative file name, also with a folder, refers to the project folder; a file missing there is looked for in the working folder. The file is read again at every change to run mode.
Example (file kennlinie.txt):
0 0
10 100
20 400
kennlinie(15) gives 100, interpolated 250.</translation>
    </message>
    <message>
        <source>Aktiv</source>
        <translation>Active</translation>
    </message>
    <message>
        <source>Signaldauer (s)</source>
        <translation>Signal duration (s)</translation>
    </message>
    <message>
        <source>Ausblenden</source>
        <translation>Hide</translation>
    </message>
    <message>
        <source>Ausgabetext (S)</source>
        <translation>Output text (S)</translation>
    </message>
    <message>
        <source>Ausgabewert (F)</source>
        <translation>Output value (F)</translation>
    </message>
    <message>
        <source>Hintergrund markiert</source>
        <translation>Background under the mouse</translation>
    </message>
    <message>
        <source>Oberer</source>
        <translation>Upper</translation>
    </message>
    <message>
        <source>Unterer</source>
        <translation>Lower</translation>
    </message>
    <message>
        <source>Linksseitig</source>
        <translation>On the left</translation>
    </message>
    <message>
        <source>Kurvenfarbe</source>
        <translation>Curve colour</translation>
    </message>
    <message>
        <source>Takt (s)</source>
        <translation>Interval (s)</translation>
    </message>
    <message>
        <source>CSV-kompatibel</source>
        <translation>CSV compatible</translation>
    </message>
    <message>
        <source>Leuchtfarbe (=%1)</source>
        <translation>Lit colour (=%1)</translation>
    </message>
    <message>
        <source>Leuchtfarbe (=1)</source>
        <translation>Lit colour (=1)</translation>
    </message>
    <message>
        <source>Einschaltdauer (s)</source>
        <translation>On time (s)</translation>
    </message>
    <message>
        <source>Linear interpolieren</source>
        <translation>Interpolate linearly</translation>
    </message>
    <message>
        <source>Abtastperiode (s)</source>
        <translation>Sampling period (s)</translation>
    </message>
    <message>
        <source>Legende</source>
        <translation>Legend</translation>
    </message>
</context>
<context>
    <name>PictureLoader</name>
    <message>
        <source>Datei nicht gefunden</source>
        <translation>File not found</translation>
    </message>
    <message>
        <source>Datei nicht lesbar</source>
        <translation>File not readable</translation>
    </message>
    <message>
        <source>kein lesbares Bildformat</source>
        <translation>no readable picture format</translation>
    </message>
    <message>
        <source>Bilddaten beschädigt</source>
        <translation>Picture data damaged</translation>
    </message>
    <message>
        <source>Bild nicht lesbar</source>
        <translation>Picture not readable</translation>
    </message>
    <message>
        <source>Bilddatei „%1“: %2</source>
        <translation>Picture file “%1”: %2</translation>
    </message>
    <message>
        <source>Bild zu groß (%1 × %2 Pixel)</source>
        <translation>Picture too large (%1 × %2 pixels)</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>Schließen</source>
        <translation>Close</translation>
    </message>
    <message>
        <source>Gaugix Projekt</source>
        <translation>Gaugix project</translation>
    </message>
    <message>
        <source>Verschieben</source>
        <translation>Move</translation>
    </message>
</context>
<context>
    <name>RecoveryFile</name>
    <message>
        <source>die Datei kann nicht gelesen werden</source>
        <translation>the file cannot be read</translation>
    </message>
    <message>
        <source>die Datei ist leer</source>
        <translation>the file is empty</translation>
    </message>
    <message>
        <source>der Kopf der Datei ist ungültig</source>
        <translation>the file&apos;s header is invalid</translation>
    </message>
    <message>
        <source>die Datei ist größer, als eine Projektdatei sein darf</source>
        <translation>the file is larger than a project file may be</translation>
    </message>
    <message>
        <source>die Datei ist unvollständig oder verlängert</source>
        <translation>the file is incomplete or has been extended</translation>
    </message>
    <message>
        <source>die Prüfsumme stimmt nicht, die Datei wurde verändert</source>
        <translation>the checksum does not match, the file has been changed</translation>
    </message>
</context>
<context>
    <name>gaugix::About</name>
    <message>
        <source>Version: </source>
        <translation>Version: </translation>
    </message>
    <message>
        <source>Datum: </source>
        <translation>Date: </translation>
    </message>
    <message>
        <source>&lt;p&gt;Gaugix ist freie Software unter der GNU General Public License Version 3 oder neuer (GPL-3.0-or-later), ohne jede Gewährleistung.&lt;/p&gt;&lt;p&gt;Gaugix verwendet diese Bibliotheken:&lt;/p&gt;</source>
        <translation>&lt;p&gt;Gaugix is free software under the GNU General Public License version 3 or later (GPL-3.0-or-later), without any warranty.&lt;/p&gt;&lt;p&gt;Gaugix uses these libraries:&lt;/p&gt;</translation>
    </message>
    <message>
        <source>unter der %1.</source>
        <translation>under the %1.</translation>
    </message>
</context>
<context>
    <name>gaugix::ActiveTitleRow</name>
    <message>
        <source>Instrument ein- oder ausschalten</source>
        <translation>Switch the instrument on or off</translation>
    </message>
</context>
<context>
    <name>gaugix::Background</name>
    <message>
        <source>Blatthintergrund</source>
        <translation>Sheet background</translation>
    </message>
    <message>
        <source>Ausführen</source>
        <translation>Run mode</translation>
    </message>
    <message>
        <source>Bearbeiten</source>
        <translation>Edit mode</translation>
    </message>
    <message>
        <source>Bildmodus</source>
        <translation>Picture mode</translation>
    </message>
    <message>
        <source>Strecken</source>
        <translation>Stretch</translation>
    </message>
    <message>
        <source>Feste Breite</source>
        <translation>Fixed width</translation>
    </message>
    <message>
        <source>Feste Höhe</source>
        <translation>Fixed height</translation>
    </message>
    <message>
        <source>Originalgröße</source>
        <translation>Original size</translation>
    </message>
    <message>
        <source>Abmaße</source>
        <translation>Size</translation>
    </message>
    <message>
        <source>Breite</source>
        <translation>Width</translation>
    </message>
    <message>
        <source>Höhe</source>
        <translation>Height</translation>
    </message>
    <message>
        <source>Bilddatei</source>
        <translation>Picture file</translation>
    </message>
    <message>
        <source>Hintergrundfarben und Hintergrundbild.</source>
        <translation>Background colours and background picture.</translation>
    </message>
    <message>
        <source>Die Einstellungen beziehen sich nur auf das aktuelle Blatt. Weitere Blätter werden getrennt eingestellt.</source>
        <translation>These settings apply to the current sheet only. Other sheets are set up separately.</translation>
    </message>
</context>
<context>
    <name>gaugix::CaptureControl</name>
    <message>
        <source>Mitschnitt speichern</source>
        <translation>Save capture</translation>
    </message>
    <message>
        <source>Mitschnitt (*.txt)</source>
        <translation>Capture (*.txt)</translation>
    </message>
    <message>
        <source>Alle Dateien (*)</source>
        <translation>All files (*)</translation>
    </message>
    <message>
        <source>Neues Projekt</source>
        <translation>New project</translation>
    </message>
    <message>
        <source>Mitschnitt</source>
        <translation>Capture</translation>
    </message>
    <message>
        <source>Mitschnitt nicht möglich: %1 (%2)</source>
        <translation>Cannot capture: %1 (%2)</translation>
    </message>
    <message>
        <source>Mitschnitt in %1: %2 Befehle</source>
        <translation>Capturing into %1: %2 commands</translation>
    </message>
    <message>
        <source>Mitschnitt abgebrochen: %1 (%2)</source>
        <translation>Capture stopped: %1 (%2)</translation>
    </message>
    <message>
        <source>Mitschnitt beendet: Größengrenze von %1 MiB erreicht (%2)</source>
        <translation>Capture ended: size limit of %1 MiB reached (%2)</translation>
    </message>
    <message>
        <source>Jeden empfangenen Befehl in eine Datei schreiben</source>
        <translation>Write every received command to a file</translation>
    </message>
</context>
<context>
    <name>gaugix::ChannelTable</name>
    <message>
        <source>Verwendete Eingangskanäle</source>
        <translation>Input channels in use</translation>
    </message>
    <message>
        <source>Verwendete Ausgangskanäle</source>
        <translation>Output channels in use</translation>
    </message>
</context>
<context>
    <name>gaugix::ColorRow</name>
    <message>
        <source>Farbe wählen</source>
        <translation>Choose a colour</translation>
    </message>
    <message>
        <source>#RRGGBB, ein Farbname (z. B. red) oder $00BBGGRR</source>
        <translation>#RRGGBB, a colour name (e.g. red) or $00BBGGRR</translation>
    </message>
</context>
<context>
    <name>gaugix::ConnectionDisplay</name>
    <message>
        <source>Getrennt</source>
        <translation>Disconnected</translation>
    </message>
    <message>
        <source>Verbinden...</source>
        <translation>Connecting...</translation>
    </message>
    <message>
        <source>Verbunden</source>
        <translation>Connected</translation>
    </message>
    <message>
        <source>Nicht verbunden – nicht gesendet</source>
        <translation>Not connected – not sent</translation>
    </message>
</context>
<context>
    <name>gaugix::ConsoleMonitor</name>
    <message>
        <source>Datei</source>
        <translation>File</translation>
    </message>
</context>
<context>
    <name>gaugix::EditMenus</name>
    <message>
        <source>Nach Vorne</source>
        <translation>Bring to front</translation>
    </message>
    <message>
        <source>Nach Hinten</source>
        <translation>Send to back</translation>
    </message>
    <message>
        <source>Kopieren</source>
        <translation>Copy</translation>
    </message>
    <message>
        <source>Einfügen</source>
        <translation>Paste</translation>
    </message>
    <message>
        <source>Löschen</source>
        <translation>Delete</translation>
    </message>
    <message>
        <source>Rückgängig</source>
        <translation>Undo</translation>
    </message>
    <message>
        <source>Rückgängig: %1</source>
        <translation>Undo: %1</translation>
    </message>
    <message>
        <source>Wiederholen</source>
        <translation>Redo</translation>
    </message>
    <message>
        <source>Wiederholen: %1</source>
        <translation>Redo: %1</translation>
    </message>
    <message>
        <source>Instrument hinzufügen</source>
        <translation>Add instrument</translation>
    </message>
</context>
<context>
    <name>gaugix::EditMode</name>
    <message>
        <source>Eigenschaft ändern</source>
        <translation>Change property</translation>
    </message>
    <message>
        <source>Neues Blatt</source>
        <translation>New sheet</translation>
    </message>
    <message>
        <source>Blatt löschen</source>
        <translation>Delete sheet</translation>
    </message>
    <message>
        <source>Blatt verschieben</source>
        <translation>Move sheet</translation>
    </message>
    <message>
        <source>Blatt umbenennen</source>
        <translation>Rename sheet</translation>
    </message>
    <message>
        <source>Löschen</source>
        <translation>Delete</translation>
    </message>
    <message>
        <source>Einfügen</source>
        <translation>Paste</translation>
    </message>
    <message>
        <source>Hinzufügen</source>
        <translation>Add</translation>
    </message>
    <message>
        <source>Nach Vorne</source>
        <translation>Bring to front</translation>
    </message>
    <message>
        <source>Nach Hinten</source>
        <translation>Send to back</translation>
    </message>
</context>
<context>
    <name>gaugix::FileHandling</name>
    <message>
        <source>Öffnen</source>
        <translation>Open</translation>
    </message>
    <message>
        <source>Speichern unter</source>
        <translation>Save as</translation>
    </message>
    <message>
        <source>Fehler beim Öffnen der Datei.</source>
        <translation>Error while opening the file.</translation>
    </message>
    <message>
        <source>Fehler beim Öffnen der Datei &quot;%1&quot;</source>
        <translation>Error while opening the file &quot;%1&quot;</translation>
    </message>
    <message>
        <source>Fehler beim Speichern: Datei kann nicht geöffnet werden.</source>
        <translation>Error while saving: File could not be opened.</translation>
    </message>
    <message>
        <source>Gaugix</source>
        <translation>Gaugix</translation>
    </message>
    <message>
        <source>Änderungen an &quot;%1&quot; speichern?</source>
        <translation>Save changes to &quot;%1&quot;?</translation>
    </message>
    <message>
        <source>Speichern</source>
        <translation>Save</translation>
    </message>
    <message>
        <source>Verwerfen</source>
        <translation>Discard</translation>
    </message>
    <message>
        <source>Abbrechen</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>Unbenannt</source>
        <translation>Untitled</translation>
    </message>
</context>
<context>
    <name>gaugix::FilePickerRow</name>
    <message>
        <source>Dateiname</source>
        <translation>File name</translation>
    </message>
    <message>
        <source>Datei wählen</source>
        <translation>Choose a file</translation>
    </message>
</context>
<context>
    <name>gaugix::FontRow</name>
    <message>
        <source>Größe</source>
        <translation>Size</translation>
    </message>
    <message>
        <source>Schriftfarbe wählen</source>
        <translation>Choose the text colour</translation>
    </message>
    <message>
        <source>Schriftart wählen</source>
        <translation>Choose the font</translation>
    </message>
</context>
<context>
    <name>gaugix::GXBmpButton</name>
    <message>
        <source>Taster</source>
        <translation>Button</translation>
    </message>
</context>
<context>
    <name>gaugix::GXBmpSlider</name>
    <message>
        <source>Schieberegler</source>
        <translation>Slider</translation>
    </message>
</context>
<context>
    <name>gaugix::GXBmpSwitch</name>
    <message>
        <source>Schalter</source>
        <translation>Switch</translation>
    </message>
</context>
<context>
    <name>gaugix::GXButton</name>
    <message>
        <source>Taster</source>
        <translation>Push button</translation>
    </message>
</context>
<context>
    <name>gaugix::GXChart</name>
    <message>
        <source>Kurve %1</source>
        <translation>Curve %1</translation>
    </message>
    <message>
        <source>Als Bild speichern…</source>
        <translation>Save as picture…</translation>
    </message>
    <message>
        <source>Als CSV speichern…</source>
        <translation>Save as CSV…</translation>
    </message>
    <message>
        <source>Als Bild speichern</source>
        <translation>Save as picture</translation>
    </message>
    <message>
        <source>Als CSV speichern</source>
        <translation>Save as CSV</translation>
    </message>
    <message>
        <source>PNG-Bild (*.png)</source>
        <translation>PNG picture (*.png)</translation>
    </message>
    <message>
        <source>CSV-Datei (*.csv)</source>
        <translation>CSV file (*.csv)</translation>
    </message>
    <message>
        <source>Speichern</source>
        <translation>Save</translation>
    </message>
    <message>
        <source>Die Datei %1 konnte nicht geschrieben werden.</source>
        <translation>The file %1 could not be written.</translation>
    </message>
    <message>
        <source>Diagramm</source>
        <translation>Chart</translation>
    </message>
</context>
<context>
    <name>gaugix::GXClock</name>
    <message>
        <source>Taktausgabe</source>
        <translation>Clocked output</translation>
    </message>
</context>
<context>
    <name>gaugix::GXFileRec</name>
    <message>
        <source>Rekorder</source>
        <translation>Recorder</translation>
    </message>
    <message>
        <source>Datei „%1“: %2</source>
        <translation>File “%1”: %2</translation>
    </message>
    <message>
        <source>Spalte %1: %2</source>
        <translation>Column %1: %2</translation>
    </message>
</context>
<context>
    <name>gaugix::GXInOut</name>
    <message>
        <source>E/A-Kanal</source>
        <translation>I/O channel</translation>
    </message>
</context>
<context>
    <name>gaugix::GXLUT</name>
    <message>
        <source>Anforderungen erfüllt.</source>
        <translation>Requirements met.</translation>
    </message>
    <message>
        <source>Keine Datei angegeben!</source>
        <translation>No file given!</translation>
    </message>
    <message>
        <source>Fehler beim Öffnen der Datei.</source>
        <translation>Error while opening the file.</translation>
    </message>
    <message>
        <source>Fehler beim Laden der Datei</source>
        <translation>Error while loading the file</translation>
    </message>
    <message>
        <source>Fehler: Die Datei enthält keine Tabellenwerte.</source>
        <translation>Error: The file holds no table values.</translation>
    </message>
    <message>
        <source>Fehler: Indexwerte müssen aufsteigend sein.</source>
        <translation>Error: Index values must be ascending.</translation>
    </message>
    <message>
        <source>Der Name ist nicht eindeutig.</source>
        <translation>The name is not unique.</translation>
    </message>
    <message>
        <source>kein Leerzeichen oder Tabulator zwischen X und Y</source>
        <translation>no blank or tab between X and Y</translation>
    </message>
    <message>
        <source>X ist keine Zahl</source>
        <translation>X is not a number</translation>
    </message>
    <message>
        <source>Y ist keine Zahl</source>
        <translation>Y is not a number</translation>
    </message>
    <message>
        <source>länger als %1 Zeichen</source>
        <translation>longer than %1 characters</translation>
    </message>
    <message>
        <source>mehr als %1 Zeilen</source>
        <translation>more than %1 lines</translation>
    </message>
    <message>
        <source>X nicht aufsteigend</source>
        <translation>X not ascending</translation>
    </message>
    <message>
        <source>Zeile %1: %2</source>
        <translation>Line %1: %2</translation>
    </message>
</context>
<context>
    <name>gaugix::GXNumericOut</name>
    <message>
        <source>Senden</source>
        <translation>Send</translation>
    </message>
</context>
<context>
    <name>gaugix::GXStringSend</name>
    <message>
        <source>Senden</source>
        <translation>Send</translation>
    </message>
</context>
<context>
    <name>gaugix::GXSwitch</name>
    <message>
        <source>Aus</source>
        <translation>Off</translation>
    </message>
    <message>
        <source>Ein</source>
        <translation>On</translation>
    </message>
</context>
<context>
    <name>gaugix::GXTimeChart</name>
    <message>
        <source>Uhrzeit</source>
        <translation>Time of day</translation>
    </message>
    <message>
        <source>Zeit/s</source>
        <translation>Time/s</translation>
    </message>
</context>
<context>
    <name>gaugix::GlobalSettingsForm</name>
    <message>
        <source>Dezimaltrenner</source>
        <translation>Decimal separator</translation>
    </message>
    <message>
        <source>Beim Programmstart</source>
        <translation>At program start</translation>
    </message>
    <message>
        <source>Letztes Projekt laden</source>
        <translation>Load last project</translation>
    </message>
    <message>
        <source>Modus nach Programmstart</source>
        <translation>Mode after program start</translation>
    </message>
    <message>
        <source>System</source>
        <translation>System</translation>
    </message>
    <message>
        <source>Punkt</source>
        <translation>Point</translation>
    </message>
    <message>
        <source>Komma</source>
        <translation>Comma</translation>
    </message>
    <message>
        <source>Bearbeiten</source>
        <translation>Edit mode</translation>
    </message>
    <message>
        <source>Ausführen</source>
        <translation>Run mode</translation>
    </message>
    <message>
        <source>Größe eines Mitschnitts höchstens</source>
        <translation>Largest size of a capture</translation>
    </message>
</context>
<context>
    <name>gaugix::InputCheckRow</name>
    <message>
        <source>Eingang</source>
        <translation>Input</translation>
    </message>
    <message>
        <source>Zeigen</source>
        <translation>Show</translation>
    </message>
</context>
<context>
    <name>gaugix::InputColorSubListRow</name>
    <message>
        <source>Eingang</source>
        <translation>Input</translation>
    </message>
    <message>
        <source>Farbe wählen</source>
        <translation>Choose a colour</translation>
    </message>
    <message>
        <source>Einstellungen öffnen</source>
        <translation>Open the settings</translation>
    </message>
</context>
<context>
    <name>gaugix::InputRow</name>
    <message>
        <source>Eingang</source>
        <translation>Input</translation>
    </message>
</context>
<context>
    <name>gaugix::LutFileRow</name>
    <message>
        <source>Datei prüfen</source>
        <translation>Check file</translation>
    </message>
    <message>
        <source>Datei öffnen</source>
        <translation>Open file</translation>
    </message>
    <message>
        <source>Tabellendatei laden und prüfen</source>
        <translation>Load and check the table file</translation>
    </message>
</context>
<context>
    <name>gaugix::LutGridRow</name>
    <message>
        <source>Tabellenwerte</source>
        <translation>Table values</translation>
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
        <translation>Select all values</translation>
    </message>
</context>
<context>
    <name>gaugix::MainForm</name>
    <message>
        <source>Numerische Anzeige</source>
        <translation>Numeric display</translation>
    </message>
    <message>
        <source>Numerische Ausgabe</source>
        <translation>Numeric output</translation>
    </message>
    <message>
        <source>Analoganzeige/-schieber</source>
        <translation>Analog display/slider</translation>
    </message>
    <message>
        <source>Balkenanzeige</source>
        <translation>Bar graph</translation>
    </message>
    <message>
        <source>Zeitdiagramm</source>
        <translation>Time chart</translation>
    </message>
    <message>
        <source>XY-Diagramm</source>
        <translation>XY chart</translation>
    </message>
    <message>
        <source>Fernanzeige</source>
        <translation>Remote label</translation>
    </message>
    <message>
        <source>Zeichenausgabe</source>
        <translation>String sender</translation>
    </message>
    <message>
        <source>Taster</source>
        <translation>Push button</translation>
    </message>
    <message>
        <source>Schaltleiste</source>
        <translation>Switch bar</translation>
    </message>
    <message>
        <source>LED-Anzeige</source>
        <translation>LED</translation>
    </message>
    <message>
        <source>Blink-LED</source>
        <translation>Blink LED</translation>
    </message>
    <message>
        <source>LED-Leiste</source>
        <translation>LED bar</translation>
    </message>
    <message>
        <source>Bildanzeige</source>
        <translation>Picture</translation>
    </message>
    <message>
        <source>Tongeber</source>
        <translation>Tone generator</translation>
    </message>
    <message>
        <source>E/A-Kanal</source>
        <translation>I/O channel</translation>
    </message>
    <message>
        <source>Dateirekorder</source>
        <translation>File recorder</translation>
    </message>
    <message>
        <source>Getaktete Ausgabe</source>
        <translation>Clocked output</translation>
    </message>
    <message>
        <source>Lookup-Tabelle</source>
        <translation>Lookup table</translation>
    </message>
    <message>
        <source>Schalter</source>
        <translation>Switch</translation>
    </message>
    <message>
        <source>Schieberegler</source>
        <translation>Slider</translation>
    </message>
    <message>
        <source>Gaugix</source>
        <translation>Gaugix</translation>
    </message>
    <message>
        <source>Neu</source>
        <translation>New</translation>
    </message>
    <message>
        <source>Öffnen</source>
        <translation>Open</translation>
    </message>
    <message>
        <source>Speichern unter...</source>
        <translation>Save as...</translation>
    </message>
    <message>
        <source>Speichern</source>
        <translation>Save</translation>
    </message>
    <message>
        <source>Extras</source>
        <translation>Extras</translation>
    </message>
    <message>
        <source>Verbinden</source>
        <translation>Connect</translation>
    </message>
    <message>
        <source>Trennen</source>
        <translation>Disconnect</translation>
    </message>
    <message>
        <source>Vollfenster beenden</source>
        <translation>Leave full window</translation>
    </message>
    <message>
        <source>Vollbild beenden</source>
        <translation>Leave full screen</translation>
    </message>
    <message>
        <source>Schließen</source>
        <translation>Close</translation>
    </message>
    <message>
        <source>Ausführen</source>
        <translation>Run</translation>
    </message>
    <message>
        <source>Bearbeiten</source>
        <translation>Edit</translation>
    </message>
    <message>
        <source>Konsole</source>
        <translation>Console</translation>
    </message>
    <message>
        <source>Terminal</source>
        <translation>Terminal</translation>
    </message>
    <message>
        <source>Schnittstelle</source>
        <translation>Interface</translation>
    </message>
    <message>
        <source>Sprache</source>
        <translation>Language</translation>
    </message>
    <message>
        <source>Einstellungen</source>
        <translation>Settings</translation>
    </message>
    <message>
        <source>Über Gaugix</source>
        <translation>About Gaugix</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Abbrechen</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>Globale Einstellungen</source>
        <translation>Global settings</translation>
    </message>
    <message>
        <source>Markierte Instrumente entfernen</source>
        <translation>Remove the selected instruments</translation>
    </message>
    <message>
        <source>Als Blatt übernehmen</source>
        <translation>Keep as sheet</translation>
    </message>
</context>
<context>
    <name>gaugix::MqttPortBox</name>
    <message>
        <source>MQTT-Broker</source>
        <translation>MQTT broker</translation>
    </message>
</context>
<context>
    <name>gaugix::MqttPortPage</name>
    <message>
        <source>MQTT-Broker</source>
        <translation>MQTT broker</translation>
    </message>
    <message>
        <source>Broker</source>
        <translation>Broker</translation>
    </message>
    <message>
        <source>Port</source>
        <translation>Port</translation>
    </message>
    <message>
        <source>Client-ID</source>
        <translation>Client ID</translation>
    </message>
    <message>
        <source>Benutzer</source>
        <translation>User</translation>
    </message>
    <message>
        <source>Passwort</source>
        <translation>Password</translation>
    </message>
    <message>
        <source>Abonnieren</source>
        <translation>Subscribe</translation>
    </message>
    <message>
        <source>Veröffentlichen</source>
        <translation>Publish</translation>
    </message>
    <message>
        <source>leer: bei jeder Verbindung neu</source>
        <translation>empty: a new one at every connect</translation>
    </message>
</context>
<context>
    <name>gaugix::OpenFileRow</name>
    <message>
        <source>Datei öffnen</source>
        <translation>Open file</translation>
    </message>
</context>
<context>
    <name>gaugix::OutputCheckRow</name>
    <message>
        <source>Ausgang</source>
        <translation>Output</translation>
    </message>
    <message>
        <source>Zeigen</source>
        <translation>Show</translation>
    </message>
</context>
<context>
    <name>gaugix::OutputRow</name>
    <message>
        <source>Ausgang</source>
        <translation>Output</translation>
    </message>
</context>
<context>
    <name>gaugix::PictureFileRow</name>
    <message>
        <source>Bilddatei auswählen</source>
        <translation>Choose picture file</translation>
    </message>
    <message>
        <source>Bildformate</source>
        <translation>Picture formats</translation>
    </message>
</context>
<context>
    <name>gaugix::PortPage</name>
    <message>
        <source>aktiviert</source>
        <translation>enabled</translation>
    </message>
    <message>
        <source>Kanalfilter</source>
        <translation>Channel filter</translation>
    </message>
    <message>
        <source>aktiv</source>
        <translation>active</translation>
    </message>
    <message>
        <source>Bereich 1</source>
        <translation>Range 1</translation>
    </message>
    <message>
        <source>Bereich 2</source>
        <translation>Range 2</translation>
    </message>
    <message>
        <source>bis</source>
        <translation>to</translation>
    </message>
    <message>
        <source>Automatisch neu verbinden</source>
        <translation>Reconnect automatically</translation>
    </message>
    <message>
        <source>Eine verlorene Verbindung wird wieder aufgebaut, sobald das Gerät wieder da ist.</source>
        <translation>A lost connection is made again as soon as the device is back.</translation>
    </message>
</context>
<context>
    <name>gaugix::ProjectRecovery</name>
    <message>
        <source>Gaugix wurde nicht normal beendet. Die ungespeicherten Änderungen an &quot;%1&quot; wiederherstellen?</source>
        <translation>Gaugix did not end normally. Restore the unsaved changes to &quot;%1&quot;?</translation>
    </message>
    <message>
        <source>Wiederherstellen</source>
        <translation>Restore</translation>
    </message>
    <message>
        <source>Verwerfen</source>
        <translation>Discard</translation>
    </message>
    <message>
        <source>das Projekt darin kann nicht geladen werden</source>
        <translation>the project in it cannot be loaded</translation>
    </message>
    <message>
        <source>Die Wiederherstellungsdatei &quot;%1&quot; wurde nicht geladen: %2. Sie ist aufbewahrt unter &quot;%3&quot;.</source>
        <translation>The recovery file &quot;%1&quot; was not loaded: %2. It has been kept as &quot;%3&quot;.</translation>
    </message>
</context>
<context>
    <name>gaugix::PropertyEditor</name>
    <message>
        <source>Zurück</source>
        <translation>Back</translation>
    </message>
    <message>
        <source>Für diese Objektart ist keine Eigenschaftsseite angelegt.</source>
        <translation>No property page has been set up for this kind of object.</translation>
    </message>
    <message>
        <source>Zurück zur vorigen Seite</source>
        <translation>Back to the previous page</translation>
    </message>
</context>
<context>
    <name>gaugix::QuickView</name>
    <message>
        <source>Schnellansicht</source>
        <translation>Quick view</translation>
    </message>
    <message>
        <source>Noch keine Daten empfangen. Jeder Kanal erscheint hier, sobald er seinen ersten Wert sendet.</source>
        <translation>No data received yet. Every channel appears here as soon as it sends its first value.</translation>
    </message>
    <message>
        <source>… weitere Kanäle</source>
        <translation>… more channels</translation>
    </message>
    <message>
        <source>%1 weitere Kanäle ohne Anzeige: die Schnellansicht zeigt höchstens %2 Instrumente.</source>
        <translation>%1 more channels not shown: the quick view shows at most %2 instruments.</translation>
    </message>
</context>
<context>
    <name>gaugix::ReplayPortBox</name>
    <message>
        <source>Wiedergabe</source>
        <translation>Replay</translation>
    </message>
    <message>
        <source>(keine Datei)</source>
        <translation>(no file)</translation>
    </message>
    <message>
        <source>Unlesbare Zeilen übersprungen: %1</source>
        <translation>Unreadable lines skipped: %1</translation>
    </message>
</context>
<context>
    <name>gaugix::ReplayPortPage</name>
    <message>
        <source>Wiedergabe</source>
        <translation>Replay</translation>
    </message>
    <message>
        <source>Datei</source>
        <translation>File</translation>
    </message>
    <message>
        <source>Schnittstelle</source>
        <translation>Port</translation>
    </message>
    <message>
        <source>Geschwindigkeit</source>
        <translation>Speed</translation>
    </message>
    <message>
        <source>alle</source>
        <translation>all</translation>
    </message>
    <message>
        <source>Mitschnitt wählen</source>
        <translation>Choose capture</translation>
    </message>
    <message>
        <source>so schnell wie möglich</source>
        <translation>as fast as possible</translation>
    </message>
    <message>
        <source>Endlos</source>
        <translation>Endless</translation>
    </message>
    <message>
        <source>Mitschnitte (*.txt *.cap)</source>
        <translation>Captures (*.txt *.cap)</translation>
    </message>
    <message>
        <source>Alle Dateien (*)</source>
        <translation>All files (*)</translation>
    </message>
</context>
<context>
    <name>gaugix::ReplayTransport</name>
    <message>
        <source>Wiedergabe beendet</source>
        <translation>Replay finished</translation>
    </message>
    <message>
        <source>Unlesbare Zeilen übersprungen: %1</source>
        <translation>Unreadable lines skipped: %1</translation>
    </message>
    <message>
        <source>max.</source>
        <translation>max.</translation>
    </message>
    <message>
        <source>Geschwindigkeit</source>
        <translation>Speed</translation>
    </message>
    <message>
        <source>Position</source>
        <translation>Position</translation>
    </message>
    <message>
        <source>Weiter</source>
        <translation>Continue</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>Pause</translation>
    </message>
</context>
<context>
    <name>gaugix::RibbonPages</name>
    <message>
        <source>Schnittstelle</source>
        <translation>Interface</translation>
    </message>
    <message>
        <source>Instrumente</source>
        <translation>Instruments</translation>
    </message>
    <message>
        <source>Manuelle Befehle</source>
        <translation>Manual commands</translation>
    </message>
    <message>
        <source>Anzeige</source>
        <translation>Display</translation>
    </message>
    <message>
        <source>Ansicht</source>
        <translation>View</translation>
    </message>
    <message>
        <source>Meldungen</source>
        <translation>Messages</translation>
    </message>
    <message>
        <source>Bearbeiten</source>
        <translation>Edit</translation>
    </message>
    <message>
        <source>Instrumente Hinzufügen</source>
        <translation>Add instruments</translation>
    </message>
    <message>
        <source>Hilfsmittel</source>
        <translation>Tools</translation>
    </message>
    <message>
        <source>Aktion</source>
        <translation>Action</translation>
    </message>
    <message>
        <source>Optionen</source>
        <translation>Options</translation>
    </message>
    <message>
        <source>Hilfe</source>
        <translation>Help</translation>
    </message>
    <message>
        <source>Auswahl</source>
        <translation>Selection</translation>
    </message>
    <message>
        <source>Schnittstelle Hinzufügen</source>
        <translation>Add interface</translation>
    </message>
    <message>
        <source>Verbinden</source>
        <translation>Connect</translation>
    </message>
    <message>
        <source>Trennen</source>
        <translation>Disconnect</translation>
    </message>
    <message>
        <source>Werte löschen</source>
        <translation>Clear values</translation>
    </message>
    <message>
        <source>Eingang</source>
        <translation>Input</translation>
    </message>
    <message>
        <source>Ausgang</source>
        <translation>Output</translation>
    </message>
    <message>
        <source>Kompilierstatus</source>
        <translation>Compile state</translation>
    </message>
    <message>
        <source>Vollfenster</source>
        <translation>Full window</translation>
    </message>
    <message>
        <source>Vollbild</source>
        <translation>Full screen</translation>
    </message>
    <message>
        <source>Paketverlust (Empfang)</source>
        <translation>Packet loss (receive)</translation>
    </message>
    <message>
        <source>Paketverlust (Senden)</source>
        <translation>Packet loss (send)</translation>
    </message>
    <message>
        <source>Verbindungsabbruch</source>
        <translation>Connection lost</translation>
    </message>
    <message>
        <source>Entfernen</source>
        <translation>Remove</translation>
    </message>
    <message>
        <source>Analog/Digital</source>
        <translation>Analog/Digital</translation>
    </message>
    <message>
        <source>Diagramme</source>
        <translation>Charts</translation>
    </message>
    <message>
        <source>Textinstrumente</source>
        <translation>Text instruments</translation>
    </message>
    <message>
        <source>Schaltinstrumente</source>
        <translation>Switches</translation>
    </message>
    <message>
        <source>Optische Instr.</source>
        <translation>Visual/Audio</translation>
    </message>
    <message>
        <source>Erweiterte Instr.</source>
        <translation>Extended instr.</translation>
    </message>
    <message>
        <source>Bitmap-Instr.</source>
        <translation>Bitmap instr.</translation>
    </message>
    <message>
        <source>Kanalliste</source>
        <translation>Channel list</translation>
    </message>
    <message>
        <source>Hintergrund</source>
        <translation>Background</translation>
    </message>
    <message>
        <source>Konsole aktiv</source>
        <translation>Console active</translation>
    </message>
    <message>
        <source>Anzeige Löschen</source>
        <translation>Clear display</translation>
    </message>
    <message>
        <source>Dateiaufzeichnung</source>
        <translation>Record to file</translation>
    </message>
    <message>
        <source>Schriftart</source>
        <translation>Font</translation>
    </message>
    <message>
        <source>Schriftfarbe</source>
        <translation>Text colour</translation>
    </message>
    <message>
        <source>Hintergrundfarbe</source>
        <translation>Background colour</translation>
    </message>
    <message>
        <source>Datei</source>
        <translation>File</translation>
    </message>
    <message>
        <source>Terminal aktiv</source>
        <translation>Terminal active</translation>
    </message>
    <message>
        <source>Terminalschnittstelle:</source>
        <translation>Terminal interface:</translation>
    </message>
    <message>
        <source>Serielle</source>
        <translation>Serial</translation>
    </message>
    <message>
        <source>UDP-Verbindung</source>
        <translation>UDP connection</translation>
    </message>
    <message>
        <source>URL-Anfrage</source>
        <translation>URL request</translation>
    </message>
    <message>
        <source>Verbindungstest</source>
        <translation>Connection test</translation>
    </message>
    <message>
        <source>Wenn aktiviert, zeigt die Konsole alle Werte und Zeichenketten an, die über Kanal 0 eingehen. Kanal 0 ist reserviert für die Konsole.</source>
        <translation>When active, the console shows every value and string that arrives on channel 0. Channel 0 is reserved for the console.</translation>
    </message>
    <message>
        <source>Zeilenumbrüche werden mit den beiden Zeichen \n erzeugt.</source>
        <translation>Line breaks are made with the two characters \n.</translation>
    </message>
    <message>
        <source>Beispiele: #0F12,3; zeigt 12,3 und #0SEins\n; zeigt Eins mit Zeilenumbruch.</source>
        <translation>Examples: #0F12,3; shows 12,3 and #0SOne\n; shows One with a line break.</translation>
    </message>
    <message>
        <source>Wenn aktiviert, zeigt das Terminal alle eingehenden Zeichen der in</source>
        <translation>When active, the terminal shows every incoming character of the interface chosen under</translation>
    </message>
    <message>
        <source>Terminalschnittstelle</source>
        <translation>Terminal interface</translation>
    </message>
    <message>
        <source>ausgewählten Schnittstelle an. Gültige Befehle dieser Schnittstelle werden im rechten Fenster aufgelistet.</source>
        <translation>above. Valid commands of this interface are listed in the right-hand window.</translation>
    </message>
    <message>
        <source>Ein x markiert einen Befehl, der an ein Instrument weitergegeben wurde.</source>
        <translation>An x marks a command that was passed on to an instrument.</translation>
    </message>
    <message>
        <source>Es können mehrere Schnittstellen eingerichtet werden. Bei aktiviertem Kanalfilter werden nur Befehle mit Kanälen innerhalb der angegebenen Bereiche entgegengenommen (Eingang) und gesendet (Ausgang). Kanal #0 bis #49 sind Broadcast-Kanäle (nicht filterbar).</source>
        <translation>Several interfaces can be set up. With the channel filter on, only commands with channels inside the given ranges are received (input) and sent (output). Channels #0 to #49 are broadcast channels (not filtered).</translation>
    </message>
    <message>
        <source>TCP-Verbindung</source>
        <translation>TCP connection</translation>
    </message>
    <message>
        <source>MQTT-Broker</source>
        <translation>MQTT broker</translation>
    </message>
    <message>
        <source>Aufzeichnung gestoppt</source>
        <translation>Recording stopped</translation>
    </message>
    <message>
        <source>Rückgängig</source>
        <translation>Undo</translation>
    </message>
    <message>
        <source>Wiederholen</source>
        <translation>Redo</translation>
    </message>
    <message>
        <source>Schnellansicht</source>
        <translation>Quick view</translation>
    </message>
    <message>
        <source>Als Blatt übernehmen</source>
        <translation>Keep as sheet</translation>
    </message>
    <message>
        <source>Wiedergabe</source>
        <translation>Replay</translation>
    </message>
    <message>
        <source>Mitschnitt</source>
        <translation>Capture</translation>
    </message>
</context>
<context>
    <name>gaugix::SerialPortBox</name>
    <message>
        <source>Serielle Schnittstelle</source>
        <translation>Serial port</translation>
    </message>
</context>
<context>
    <name>gaugix::SerialPortPage</name>
    <message>
        <source>Serielle Schnittstelle</source>
        <translation>Serial port</translation>
    </message>
    <message>
        <source>Port</source>
        <translation>Port</translation>
    </message>
    <message>
        <source>Baudrate</source>
        <translation>Baud rate</translation>
    </message>
    <message>
        <source>Datenbit</source>
        <translation>Data bits</translation>
    </message>
    <message>
        <source>Parität</source>
        <translation>Parity</translation>
    </message>
    <message>
        <source>Stoppbit</source>
        <translation>Stop bits</translation>
    </message>
    <message>
        <source>Verfügbare Schnittstellen</source>
        <translation>Available ports</translation>
    </message>
    <message>
        <source>Aktualisieren</source>
        <translation>Refresh</translation>
    </message>
    <message>
        <source>Keine</source>
        <translation>None</translation>
    </message>
    <message>
        <source>Gerade</source>
        <translation>Even</translation>
    </message>
    <message>
        <source>Ungerade</source>
        <translation>Odd</translation>
    </message>
    <message>
        <source>Markierung</source>
        <translation>Mark</translation>
    </message>
    <message>
        <source>Leerzeichen</source>
        <translation>Space</translation>
    </message>
    <message>
        <source>nicht angeschlossen</source>
        <translation>not plugged in</translation>
    </message>
</context>
<context>
    <name>gaugix::SheetTabStrip</name>
    <message>
        <source>Blatt</source>
        <translation>Sheet</translation>
    </message>
    <message>
        <source>Neues Blatt</source>
        <translation>New Sheet</translation>
    </message>
    <message>
        <source>Blatt Löschen</source>
        <translation>Delete sheet</translation>
    </message>
    <message>
        <source>Nach Links</source>
        <translation>Move left</translation>
    </message>
    <message>
        <source>Nach Rechts</source>
        <translation>Move right</translation>
    </message>
    <message>
        <source>Umbenennen</source>
        <translation>Rename</translation>
    </message>
</context>
<context>
    <name>gaugix::SubListRow</name>
    <message>
        <source>Einstellungen öffnen</source>
        <translation>Open the settings</translation>
    </message>
</context>
<context>
    <name>gaugix::TcpPortBox</name>
    <message>
        <source>TCP-Verbindung</source>
        <translation>TCP connection</translation>
    </message>
</context>
<context>
    <name>gaugix::TcpPortPage</name>
    <message>
        <source>TCP-Verbindung</source>
        <translation>TCP connection</translation>
    </message>
    <message>
        <source>Host</source>
        <translation>Host</translation>
    </message>
    <message>
        <source>Port</source>
        <translation>Port</translation>
    </message>
</context>
<context>
    <name>gaugix::TerminalSheet</name>
    <message>
        <source>Empfangene Befehle</source>
        <translation>Received commands</translation>
    </message>
    <message>
        <source>verarbeitet</source>
        <translation>processed</translation>
    </message>
    <message>
        <source>Gesendete Befehle</source>
        <translation>Sent commands</translation>
    </message>
</context>
<context>
    <name>gaugix::TextCheckRow</name>
    <message>
        <source>Aktiv</source>
        <translation>Active</translation>
    </message>
</context>
<context>
    <name>gaugix::ThreadedToneOutput</name>
    <message>
        <source>Die Tonausgabe wird noch gesucht – bis dahin erklingt der Systemton.</source>
        <translation>Looking for the sound output – until then you hear the system beep.</translation>
    </message>
    <message>
        <source>Keine Tonausgabe gefunden – es erklingt der Systemton.</source>
        <translation>No sound output found – you hear the system beep.</translation>
    </message>
    <message>
        <source>Die Tonausgabe antwortet nicht – es erklingt der Systemton.</source>
        <translation>The sound output does not answer – you hear the system beep.</translation>
    </message>
    <message>
        <source>Die Tonausgabe ist ausgefallen – es erklingt der Systemton.</source>
        <translation>The sound output failed – you hear the system beep.</translation>
    </message>
</context>
<context>
    <name>gaugix::UdpPortBox</name>
    <message>
        <source>IP/UDP Socket</source>
        <translation>IP/UDP socket</translation>
    </message>
</context>
<context>
    <name>gaugix::UdpPortPage</name>
    <message>
        <source>IP/UDP Socket</source>
        <translation>IP/UDP socket</translation>
    </message>
    <message>
        <source>Eigene IP-Adresse</source>
        <translation>Local IP address</translation>
    </message>
    <message>
        <source>Eigener Port</source>
        <translation>Local port</translation>
    </message>
    <message>
        <source>Ziel-IP-Adresse</source>
        <translation>Target IP address</translation>
    </message>
    <message>
        <source>Ziel-Port</source>
        <translation>Target port</translation>
    </message>
    <message>
        <source>Eigene Adressen</source>
        <translation>Local addresses</translation>
    </message>
    <message>
        <source>Aktualisieren</source>
        <translation>Refresh</translation>
    </message>
</context>
<context>
    <name>gaugix::UrlPortBox</name>
    <message>
        <source>URL-Anfrage</source>
        <translation>URL request</translation>
    </message>
</context>
<context>
    <name>gaugix::UrlPortPage</name>
    <message>
        <source>URL Anfrage (kein SSL)</source>
        <translation>URL request (no SSL)</translation>
    </message>
    <message>
        <source>URL</source>
        <translation>URL</translation>
    </message>
    <message>
        <source>Timeout</source>
        <translation>Timeout</translation>
    </message>
    <message>
        <source>Benutzer</source>
        <translation>User</translation>
    </message>
    <message>
        <source>Passwort</source>
        <translation>Password</translation>
    </message>
</context>
<context>
    <name>gaugix::ValueTableRow</name>
    <message>
        <source>Wertetabelle</source>
        <translation>Value table</translation>
    </message>
    <message>
        <source>X</source>
        <translation>X</translation>
    </message>
    <message>
        <source>Index</source>
        <translation>Index</translation>
    </message>
    <message>
        <source>Y</source>
        <translation>Y</translation>
    </message>
    <message>
        <source>Wert</source>
        <translation>Value</translation>
    </message>
    <message>
        <source>Alle Werte markieren</source>
        <translation>Select all values</translation>
    </message>
</context>
</TS>
