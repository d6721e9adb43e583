<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de" sourcelanguage="de">
<context>
    <name>ListingTexts</name>
    <message>
        <source>Name</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>Name Ausgang</source>
        <translation>Name Ausgang</translation>
    </message>
    <message>
        <source>Eingang</source>
        <translation>Eingang</translation>
    </message>
    <message>
        <source>Zeigen</source>
        <translation>Zeigen</translation>
    </message>
    <message>
        <source>Ausgang</source>
        <translation>Ausgang</translation>
    </message>
    <message>
        <source>Einheit</source>
        <translation>Einheit</translation>
    </message>
    <message>
        <source>Modus</source>
        <translation>Modus</translation>
    </message>
    <message>
        <source>Ein- und Ausgang</source>
        <translation>Ein- und Ausgang</translation>
    </message>
    <message>
        <source>Ausrichtung</source>
        <translation>Ausrichtung</translation>
    </message>
    <message>
        <source>Horizontal</source>
        <translation>Horizontal</translation>
    </message>
    <message>
        <source>Vertikal</source>
        <translation>Vertikal</translation>
    </message>
    <message>
        <source>Numerischen Wert</source>
        <translation>Numerischen Wert</translation>
    </message>
    <message>
        <source>Skalenbeschriftung</source>
        <translation>Skalenbeschriftung</translation>
    </message>
    <message>
        <source>Nachkommastellen</source>
        <translation>Nachkommastellen</translation>
    </message>
    <message>
        <source>Feste Kommastellen</source>
        <translation>Feste Kommastellen</translation>
    </message>
    <message>
        <source>Skalenbereich</source>
        <translation>Skalenbereich</translation>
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
        <translation>Teilung</translation>
    </message>
    <message>
        <source>Feinteilung</source>
        <translation>Feinteilung</translation>
    </message>
    <message>
        <source>Skalenstärke</source>
        <translation>Skalenstärke</translation>
    </message>
    <message>
        <source>Fein</source>
        <translation>Fein</translation>
    </message>
    <message>
        <source>Schritte Schieber</source>
        <translation>Schritte Schieber</translation>
    </message>
    <message>
        <source>Schriftart</source>
        <translation>Schriftart</translation>
    </message>
    <message>
        <source>Zeigerfarbe</source>
        <translation>Zeigerfarbe</translation>
    </message>
    <message>
        <source>Skalenfarbe</source>
        <translation>Skalenfarbe</translation>
    </message>
    <message>
        <source>Hintergrundfarbe</source>
        <translation>Hintergrundfarbe</translation>
    </message>
    <message>
        <source>Skalenhintergrund</source>
        <translation>Skalenhintergrund</translation>
    </message>
    <message>
        <source>Rahmenfarbe</source>
        <translation>Rahmenfarbe</translation>
    </message>
    <message>
        <source>Rahmenbreite</source>
        <translation>Rahmenbreite</translation>
    </message>
    <message>
        <source>Zeigt das Ergebnis der Eingangsformel mit einem Zeiger auf einer Skala an, oder sendet als Schieber den eingestellten Wert beim Loslassen an den Ausgangskanal, oder beides. Der Schieber rastet in der gewählten Zahl von Schritten ein; wer ihn außerhalb der Skala loslässt, sendet nichts.
Beispiel: Bereich 0 bis 100, 20 Schritte, Ausgang #5: beim dritten Schritt losgelassen sendet #5F15;.</source>
        <translation>Zeigt das Ergebnis der Eingangsformel mit einem Zeiger auf einer Skala an, oder sendet als Schieber den eingestellten Wert beim Loslassen an den Ausgangskanal, oder beides. Der Schieber rastet in der gewählten Zahl von Schritten ein; wer ihn außerhalb der Skala loslässt, sendet nichts.
Beispiel: Bereich 0 bis 100, 20 Schritte, Ausgang #5: beim dritten Schritt losgelassen sendet #5F15;.</translation>
    </message>
    <message>
        <source>Anzahl Stufen</source>
        <translation>Anzahl Stufen</translation>
    </message>
    <message>
        <source>Stufenabstand</source>
        <translation>Stufenabstand</translation>
    </message>
    <message>
        <source>Randabstand</source>
        <translation>Randabstand</translation>
    </message>
    <message>
        <source>Leuchteffekt</source>
        <translation>Leuchteffekt</translation>
    </message>
    <message>
        <source>Leuchtfarbe</source>
        <translation>Leuchtfarbe</translation>
    </message>
    <message>
        <source>Schattenfarbe</source>
        <translation>Schattenfarbe</translation>
    </message>
    <message>
        <source>Balkenhintergrund</source>
        <translation>Balkenhintergrund</translation>
    </message>
    <message>
        <source>Zeigt eine Zahl als Balken aus Stufen an, wie eine Reihe von Lampen. Als Ausgang zieht der Bediener den Balken mit der Maus; beim Loslassen wird der Wert der erreichten Stufe gesendet, beim Loslassen neben dem Balken nichts.
Beispiel: 10 Stufen, Bereich 0 bis 10: der Wert 2,5 lässt 2 Stufen leuchten, 7,5 lässt 8 leuchten. Ausgang #5, Bereich 0 bis 100: Loslassen auf der dritten Stufe sendet #5F30;. Im Modus „Ausgang“ bewegen empfangene Werte den Balken nicht.</source>
        <translation>Zeigt eine Zahl als Balken aus Stufen an, wie eine Reihe von Lampen. Als Ausgang zieht der Bediener den Balken mit der Maus; beim Loslassen wird der Wert der erreichten Stufe gesendet, beim Loslassen neben dem Balken nichts.
Beispiel: 10 Stufen, Bereich 0 bis 10: der Wert 2,5 lässt 2 Stufen leuchten, 7,5 lässt 8 leuchten. Ausgang #5, Bereich 0 bis 100: Loslassen auf der dritten Stufe sendet #5F30;. Im Modus „Ausgang“ bewegen empfangene Werte den Balken nicht.</translation>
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
        <translation>Abmaße</translation>
    </message>
    <message>
        <source>Breite</source>
        <translation>Breite</translation>
    </message>
    <message>
        <source>Höhe</source>
        <translation>Höhe</translation>
    </message>
    <message>
        <source>Dauerton</source>
        <translation>Dauerton</translation>
    </message>
    <message>
        <source>Intervallton</source>
        <translation>Intervallton</translation>
    </message>
    <message>
        <source>Einzelimpuls</source>
        <translation>Einzelimpuls</translation>
    </message>
    <message>
        <source>Tonfrequenz (Hz)</source>
        <translation>Tonfrequenz (Hz)</translation>
    </message>
    <message>
        <source>Beim Ausführen</source>
        <translation>Beim Ausführen</translation>
    </message>
    <message>
        <source>Tonausgabe</source>
        <translation>Tonausgabe</translation>
    </message>
    <message>
        <source>Gibt einen Ton der eingestellten Frequenz aus, solange die Eingangsformel einen Wert über 0 ergibt. „Dauerton“ klingt, bis ein Wert von 0 oder darunter kommt; „Intervallton“ wechselt Ton und Pause von je gleicher Signaldauer; „Einzelimpuls“ gibt je positivem Wert einen Ton der Signaldauer mit einer ebenso langen Pause danach, und von allen Werten, die währenddessen kommen, folgt nur noch ein Impuls. Klingen mehrere Tongeber zugleich, ist der zuletzt gestartete zu hören; endet er, klingt der vorige wieder.
Beispiel: Eingang #2, Dauerton: #2F1; startet den Ton, #2F0; beendet ihn. Der Rahmen wird weiß, solange der Ton klingt, wenn „Tonausgabe zeigen“ gewählt ist.</source>
        <translation>Gibt einen Ton der eingestellten Frequenz aus, solange die Eingangsformel einen Wert über 0 ergibt. „Dauerton“ klingt, bis ein Wert von 0 oder darunter kommt; „Intervallton“ wechselt Ton und Pause von je gleicher Signaldauer; „Einzelimpuls“ gibt je positivem Wert einen Ton der Signaldauer mit einer ebenso langen Pause danach, und von allen Werten, die währenddessen kommen, folgt nur noch ein Impuls. Klingen mehrere Tongeber zugleich, ist der zuletzt gestartete zu hören; endet er, klingt der vorige wieder.
Beispiel: Eingang #2, Dauerton: #2F1; startet den Ton, #2F0; beendet ihn. Der Rahmen wird weiß, solange der Ton klingt, wenn „Tonausgabe zeigen“ gewählt ist.</translation>
    </message>
    <message>
        <source>Standard (F1)</source>
        <translation>Standard (F1)</translation>
    </message>
    <message>
        <source>Ein-Aus-Signal (F1+F0)</source>
        <translation>Ein-Aus-Signal (F1+F0)</translation>
    </message>
    <message>
        <source>Freitext Zeichen (S)</source>
        <translation>Freitext Zeichen (S)</translation>
    </message>
    <message>
        <source>Freitext Zahl (F)</source>
        <translation>Freitext Zahl (F)</translation>
    </message>
    <message>
        <source>Ein Taster, der an den Ausgangskanal sendet: im Standard-Modus bei jedem Klick eine 1, als Ein-Aus-Signal beim Drücken eine 1 und beim Loslassen eine 0, sonst einen festen Text oder eine feste Zahl. Mit Tab erreichbar, mit Leertaste oder Enter bedienbar. Der Text darf weder „;“ noch „#“ enthalten.
Beispiel: Ausgang #7, Ein-Aus-Signal: Drücken sendet #7F1;, Loslassen #7F0;.</source>
        <translation>Ein Taster, der an den Ausgangskanal sendet: im Standard-Modus bei jedem Klick eine 1, als Ein-Aus-Signal beim Drücken eine 1 und beim Loslassen eine 0, sonst einen festen Text oder eine feste Zahl. Mit Tab erreichbar, mit Leertaste oder Enter bedienbar. Der Text darf weder „;“ noch „#“ enthalten.
Beispiel: Ausgang #7, Ein-Aus-Signal: Drücken sendet #7F1;, Loslassen #7F0;.</translation>
    </message>
    <message>
        <source>Wert</source>
        <translation>Wert</translation>
    </message>
    <message>
        <source>Ausgabewert</source>
        <translation>Ausgabewert</translation>
    </message>
    <message>
        <source>Sendet das Ergebnis der Formel unter „Wert“ im eingestellten Takt an den Ausgangskanal, solange die Verbindung besteht, das erste Mal sofort beim Verbinden. Die Formel wird erst beim Senden berechnet, nicht beim Eintreffen der Kanäle, die sie liest; ans() liefert den Wert des vorigen Takts.
Beispiele: Ausgang #7, Wert time(), Takt 1: sendet jede Sekunde die Uhrzeit. Wert ans()+1 zählt die Takte: 1, 2, 3, …</source>
        <translation>Sendet das Ergebnis der Formel unter „Wert“ im eingestellten Takt an den Ausgangskanal, solange die Verbindung besteht, das erste Mal sofort beim Verbinden. Die Formel wird erst beim Senden berechnet, nicht beim Eintreffen der Kanäle, die sie liest; ans() liefert den Wert des vorigen Takts.
Beispiele: Ausgang #7, Wert time(), Takt 1: sendet jede Sekunde die Uhrzeit. Wert ans()+1 zählt die Takte: 1, 2, 3, …</translation>
    </message>
    <message>
        <source>Sendeanimation</source>
        <translation>Sendeanimation</translation>
    </message>
    <message>
        <source>Leitet jeden Wert, den die Eingangsformel liefert, sofort an den Ausgangskanal weiter, etwa von einer Schnittstelle zu einer anderen. Ist der Eingang ein einzelner Kanal, werden auch Texte weitergeleitet. Ohne Ausgang wird der Eingang nur berechnet.
Beispiel: Eingang #5*10, Ausgang #6: auf #5F2; folgt #6F20;. Eingang #5, Ausgang #6: auf #5SHallo; folgt #6SHallo;.</source>
        <translation>Leitet jeden Wert, den die Eingangsformel liefert, sofort an den Ausgangskanal weiter, etwa von einer Schnittstelle zu einer anderen. Ist der Eingang ein einzelner Kanal, werden auch Texte weitergeleitet. Ohne Ausgang wird der Eingang nur berechnet.
Beispiel: Eingang #5*10, Ausgang #6: auf #5F2; folgt #6F20;. Eingang #5, Ausgang #6: auf #5SHallo; folgt #6SHallo;.</translation>
    </message>
    <message>
        <source>Numerische Digitalanzeige</source>
        <translation>Numerische Digitalanzeige</translation>
    </message>
    <message>
        <source>Numerische Ausgabe</source>
        <translation>Numerische Ausgabe</translation>
    </message>
    <message>
        <source>Analoganzeige/-schieber</source>
        <translation>Analoganzeige/-schieber</translation>
    </message>
    <message>
        <source>Balkenanzeige</source>
        <translation>Balkenanzeige</translation>
    </message>
    <message>
        <source>Zeitdiagramm</source>
        <translation>Zeitdiagramm</translation>
    </message>
    <message>
        <source>XY-Diagramm</source>
        <translation>XY-Diagramm</translation>
    </message>
    <message>
        <source>Fernanzeige</source>
        <translation>Fernanzeige</translation>
    </message>
    <message>
        <source>Zeichenausgabe</source>
        <translation>Zeichenausgabe</translation>
    </message>
    <message>
        <source>Taster</source>
        <translation>Taster</translation>
    </message>
    <message>
        <source>Schalterleiste</source>
        <translation>Schalterleiste</translation>
    </message>
    <message>
        <source>LED-Anzeige</source>
        <translation>LED-Anzeige</translation>
    </message>
    <message>
        <source>Blink-LED</source>
        <translation>Blink-LED</translation>
    </message>
    <message>
        <source>LED-Leiste</source>
        <translation>LED-Leiste</translation>
    </message>
    <message>
        <source>Bildanzeige</source>
        <translation>Bildanzeige</translation>
    </message>
    <message>
        <source>Signalton</source>
        <translation>Signalton</translation>
    </message>
    <message>
        <source>Eingabe/Ausgabe</source>
        <translation>Eingabe/Ausgabe</translation>
    </message>
    <message>
        <source>Dateirekorder</source>
        <translation>Dateirekorder</translation>
    </message>
    <message>
        <source>Getaktete Ausgabe</source>
        <translation>Getaktete Ausgabe</translation>
    </message>
    <message>
        <source>Lookup-Tabelle</source>
        <translation>Lookup-Tabelle</translation>
    </message>
    <message>
        <source>Bitmap-Taster</source>
        <translation>Bitmap-Taster</translation>
    </message>
    <message>
        <source>Bitmap-Schalter</source>
        <translation>Bitmap-Schalter</translation>
    </message>
    <message>
        <source>Bitmap-Schieberegler</source>
        <translation>Bitmap-Schieberegler</translation>
    </message>
    <message>
        <source>Anzahl Farben</source>
        <translation>Anzahl Farben</translation>
    </message>
    <message>
        <source>Nachtfarbe (=0)</source>
        <translation>Nachtfarbe (=0)</translation>
    </message>
    <message>
        <source>Eine Lampe, deren Farbe der Wert der Eingangsformel wählt: bis 0 leuchtet die Nachtfarbe, über 0 bis 1 Farbe 1, über 1 bis 2 Farbe 2 und so weiter; Werte über der letzten Grenze zeigen die letzte Farbe.
Beispiel: 3 Farben, Eingang #5: #5F0; zeigt die Nachtfarbe, #5F0,4; und #5F1; Farbe 1, #5F2,7; und #5F9; Farbe 3.</source>
        <translation>Eine Lampe, deren Farbe der Wert der Eingangsformel wählt: bis 0 leuchtet die Nachtfarbe, über 0 bis 1 Farbe 1, über 1 bis 2 Farbe 2 und so weiter; Werte über der letzten Grenze zeigen die letzte Farbe.
Beispiel: 3 Farben, Eingang #5: #5F0; zeigt die Nachtfarbe, #5F0,4; und #5F1; Farbe 1, #5F2,7; und #5F9; Farbe 3.</translation>
    </message>
    <message>
        <source>Blitzt bei jedem Wert über 0 für die Einschaltdauer auf, solange verbunden ist; danach bleibt sie mindestens ebenso lange dunkel. Werte während des Blitzes oder der Pause ergeben genau einen weiteren Blitz nach der Pause.
Beispiel: Einschaltdauer 0,5: zehn Werte in 100 ms lassen die Lampe zweimal aufblitzen. Die Leuchtfarbe setzt die Nachtfarbe auf ein Zehntel von ihr.</source>
        <translation>Blitzt bei jedem Wert über 0 für die Einschaltdauer auf, solange verbunden ist; danach bleibt sie mindestens ebenso lange dunkel. Werte während des Blitzes oder der Pause ergeben genau einen weiteren Blitz nach der Pause.
Beispiel: Einschaltdauer 0,5: zehn Werte in 100 ms lassen die Lampe zweimal aufblitzen. Die Leuchtfarbe setzt die Nachtfarbe auf ein Zehntel von ihr.</translation>
    </message>
    <message>
        <source>Bitbreite</source>
        <translation>Bitbreite</translation>
    </message>
    <message>
        <source>Nachtfarbe</source>
        <translation>Nachtfarbe</translation>
    </message>
    <message>
        <source>Zeigt den gerundeten Wert der Eingangsformel binär auf einer Reihe von Lampen, Bit 0 rechts; negative Werte zeigen 0. Die Leuchtfarbe setzt die Nachtfarbe auf 40 % von ihr.
Beispiel: 8 Bit, #5F5; lässt die 1. und 3. Lampe von rechts leuchten; #5F300; zeigt 300 - 256 = 44, also die 3., 4. und 6. Lampe.</source>
        <translation>Zeigt den gerundeten Wert der Eingangsformel binär auf einer Reihe von Lampen, Bit 0 rechts; negative Werte zeigen 0. Die Leuchtfarbe setzt die Nachtfarbe auf 40 % von ihr.
Beispiel: 8 Bit, #5F5; lässt die 1. und 3. Lampe von rechts leuchten; #5F300; zeigt 300 - 256 = 44, also die 3., 4. und 6. Lampe.</translation>
    </message>
    <message>
        <source>Tabellendatei</source>
        <translation>Tabellendatei</translation>
    </message>
    <message>
        <source>Tabellendatei öffnen</source>
        <translation>Tabellendatei öffnen</translation>
    </message>
    <message>
        <source>Textdateien</source>
        <translation>Textdateien</translation>
    </message>
    <message>
        <source>Alle Dateien</source>
        <translation>Alle Dateien</translation>
    </message>
    <message>
        <source>Datei prüfen</source>
        <translation>Datei prüfen</translation>
    </message>
    <message>
        <source>Tabellenwerte</source>
        <translation>Tabellenwerte</translation>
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
        <translation>Zwischenwerte</translation>
    </message>
    <message>
        <source>Zeigt das Ergebnis der Eingangsformel als Zahl an, mit wählbarer Zahl von Nachkommastellen und auf Wunsch mit Einheit. Die Stellen werden abgeschnitten, nicht gerundet.
Beispiel: Eingang #5+1, empfangen #5F12,3; zeigt 13,3; mit 0 Nachkommastellen 13. Ein Wert von 1,5E-7 behält seinen Exponenten.</source>
        <translation>Zeigt das Ergebnis der Eingangsformel als Zahl an, mit wählbarer Zahl von Nachkommastellen und auf Wunsch mit Einheit. Die Stellen werden abgeschnitten, nicht gerundet.
Beispiel: Eingang #5+1, empfangen #5F12,3; zeigt 13,3; mit 0 Nachkommastellen 13. Ein Wert von 1,5E-7 behält seinen Exponenten.</translation>
    </message>
    <message>
        <source>Nur Ganzzahlen</source>
        <translation>Nur Ganzzahlen</translation>
    </message>
    <message>
        <source>Der Bediener tippt eine Zahl ein und sendet sie mit Enter oder der Sendetaste als Zahlenbefehl an den Ausgangskanal; der Text wird gesendet, wie er getippt wurde.
Beispiel: Ausgang #5, Eingabe 12 und Enter sendet #5F12;. Mit „Nur Ganzzahlen“ werden Komma, Punkt und Exponent nicht angenommen.</source>
        <translation>Der Bediener tippt eine Zahl ein und sendet sie mit Enter oder der Sendetaste als Zahlenbefehl an den Ausgangskanal; der Text wird gesendet, wie er getippt wurde.
Beispiel: Ausgang #5, Eingabe 12 und Enter sendet #5F12;. Mit „Nur Ganzzahlen“ werden Komma, Punkt und Exponent nicht angenommen.</translation>
    </message>
    <message>
        <source>Bildmodus</source>
        <translation>Bildmodus</translation>
    </message>
    <message>
        <source>Einpassen</source>
        <translation>Einpassen</translation>
    </message>
    <message>
        <source>Strecken</source>
        <translation>Strecken</translation>
    </message>
    <message>
        <source>Feste Breite</source>
        <translation>Feste Breite</translation>
    </message>
    <message>
        <source>Feste Höhe</source>
        <translation>Feste Höhe</translation>
    </message>
    <message>
        <source>Originalgröße</source>
        <translation>Originalgröße</translation>
    </message>
    <message>
        <source>Anzahl Bilder</source>
        <translation>Anzahl Bilder</translation>
    </message>
    <message>
        <source>Bilddatei (=%1)</source>
        <translation>Bilddatei (=%1)</translation>
    </message>
    <message>
        <source>Anfangswert</source>
        <translation>Anfangswert</translation>
    </message>
    <message>
        <source>Zeigt eines von bis zu zehn Bildern (PNG, BMP, JPG), gewählt durch den Wert der Eingangsformel: 1 zeigt Bild 1, Zwischenwerte das nächsthöhere Bild, Werte über der Anzahl das letzte. Der Wert 0 blendet die Anzeige im Ausführmodus aus. Ohne Eingang zeigt sie das Bild des Anfangswerts.
Beispiel: 3 Bilder, Eingang #5: #5F2; zeigt Bild 2, #5F2,2; Bild 3, #5F0; nichts. Bei „Feste Breite“ folgt die Höhe dem Seitenverhältnis des Bildes.</source>
        <translation>Zeigt eines von bis zu zehn Bildern (PNG, BMP, JPG), gewählt durch den Wert der Eingangsformel: 1 zeigt Bild 1, Zwischenwerte das nächsthöhere Bild, Werte über der Anzahl das letzte. Der Wert 0 blendet die Anzeige im Ausführmodus aus. Ohne Eingang zeigt sie das Bild des Anfangswerts.
Beispiel: 3 Bilder, Eingang #5: #5F2; zeigt Bild 2, #5F2,2; Bild 3, #5F0; nichts. Bei „Feste Breite“ folgt die Höhe dem Seitenverhältnis des Bildes.</translation>
    </message>
    <message>
        <source>Zeigt den Text an, der auf einem Kanal empfangen wird, zentriert und bei Bedarf umgebrochen; Zahlen auf dem Kanal ändern die Anzeige nicht. Der Eingang ist genau ein Kanal.
Beispiel: Eingang #5, empfangen #5STest; zeigt Test. „Werte löschen“ zeigt wieder „leer“.</source>
        <translation>Zeigt den Text an, der auf einem Kanal empfangen wird, zentriert und bei Bedarf umgebrochen; Zahlen auf dem Kanal ändern die Anzeige nicht. Der Eingang ist genau ein Kanal.
Beispiel: Eingang #5, empfangen #5STest; zeigt Test. „Werte löschen“ zeigt wieder „leer“.</translation>
    </message>
    <message>
        <source>Farbe Schriftfeld</source>
        <translation>Farbe Schriftfeld</translation>
    </message>
    <message>
        <source>Der Bediener tippt einen Text ein und sendet ihn mit Enter oder der Sendetaste als Textbefehl an den Ausgangskanal, genau wie getippt. „;“ und „#“ nimmt das Feld nicht an, da sie den Befehl beenden oder einen neuen beginnen würden.
Beispiel: Ausgang #5, Eingabe Test12 und Enter sendet #5STest12;.</source>
        <translation>Der Bediener tippt einen Text ein und sendet ihn mit Enter oder der Sendetaste als Textbefehl an den Ausgangskanal, genau wie getippt. „;“ und „#“ nimmt das Feld nicht an, da sie den Befehl beenden oder einen neuen beginnen würden.
Beispiel: Ausgang #5, Eingabe Test12 und Enter sendet #5STest12;.</translation>
    </message>
    <message>
        <source>XOR - Radioleiste</source>
        <translation>XOR - Radioleiste</translation>
    </message>
    <message>
        <source>DIP-Schalter</source>
        <translation>DIP-Schalter</translation>
    </message>
    <message>
        <source>Schaltflächen</source>
        <translation>Schaltflächen</translation>
    </message>
    <message>
        <source>Beschriftung (=%1)</source>
        <translation>Beschriftung (=%1)</translation>
    </message>
    <message>
        <source>Eine Leiste aus 1 bis 10 Schaltern. Als XOR-Radioleiste ist genau einer gedrückt, und ein Klick sendet seine Nummer; als Schalterleiste schaltet ein Klick um und sendet Nummer und 1 oder 0; als DIP-Schalter sendet er die gedrückten Schalter als Bits einer Zahl. Mit Tab erreichbar, mit Leertaste oder Enter umzuschalten.
Beispiel: Ausgang #5, DIP-Schalter, Schalter 0 und 2 gedrückt: #5F5;.</source>
        <translation>Eine Leiste aus 1 bis 10 Schaltern. Als XOR-Radioleiste ist genau einer gedrückt, und ein Klick sendet seine Nummer; als Schalterleiste schaltet ein Klick um und sendet Nummer und 1 oder 0; als DIP-Schalter sendet er die gedrückten Schalter als Bits einer Zahl. Mit Tab erreichbar, mit Leertaste oder Enter umzuschalten.
Beispiel: Ausgang #5, DIP-Schalter, Schalter 0 und 2 gedrückt: #5F5;.</translation>
    </message>
    <message>
        <source>Bitmapdateien für Instrumentendarstellung</source>
        <translation>Bitmapdateien für Instrumentendarstellung</translation>
    </message>
    <message>
        <source>Taster ungedrückt</source>
        <translation>Taster ungedrückt</translation>
    </message>
    <message>
        <source>Taster gedrückt</source>
        <translation>Taster gedrückt</translation>
    </message>
    <message>
        <source>Taster markiert</source>
        <translation>Taster markiert</translation>
    </message>
    <message>
        <source>Ein Taster aus Bildern: ungedrückt, gedrückt und markiert (Maus darüber). Ohne eigene Bilddatei zeigt er eingebaute Bilder; ist ein eigenes Bild für „ungedrückt“ gewählt, erscheinen nur eigene Bilder. Die Größe folgt dem Bild. Er sendet an den Ausgangskanal wie der Taster; mit Tab erreichbar, mit Leertaste oder Enter bedienbar.
Beispiel: Ausgang #5, Ein-Aus-Signal: Drücken sendet #5F1;, Loslassen #5F0;.</source>
        <translation>Ein Taster aus Bildern: ungedrückt, gedrückt und markiert (Maus darüber). Ohne eigene Bilddatei zeigt er eingebaute Bilder; ist ein eigenes Bild für „ungedrückt“ gewählt, erscheinen nur eigene Bilder. Die Größe folgt dem Bild. Er sendet an den Ausgangskanal wie der Taster; mit Tab erreichbar, mit Leertaste oder Enter bedienbar.
Beispiel: Ausgang #5, Ein-Aus-Signal: Drücken sendet #5F1;, Loslassen #5F0;.</translation>
    </message>
    <message>
        <source>Hintergrund</source>
        <translation>Hintergrund</translation>
    </message>
    <message>
        <source>Schieber</source>
        <translation>Schieber</translation>
    </message>
    <message>
        <source>Schieber markiert</source>
        <translation>Schieber markiert</translation>
    </message>
    <message>
        <source>Versatz Anschlag</source>
        <translation>Versatz Anschlag</translation>
    </message>
    <message>
        <source>Achsenversatz</source>
        <translation>Achsenversatz</translation>
    </message>
    <message>
        <source>Ein Schieberegler aus Bildern: Hintergrund und Schieber, jeweils mit einem markierten Bild, das erscheint, solange die Maus darüber ist. Ohne eigene Bilddatei zeigt er eingebaute Bilder; die Größe folgt dem Hintergrund. Der Schieber rastet in Schritten ein (abgeschnitten, nicht gerundet) und sendet beim Loslassen; mit Tab erreichbar, Pfeiltasten bewegen ihn um einen Schritt. Die Anschläge verschieben die Enden der Bahn, der Achsenversatz den Schieber quer dazu.
Beispiel: Ausgang #5, 20 Schritte, Skala 0 bis 100: bei 37 % losgelassen sendet #5F35;.</source>
        <translation>Ein Schieberegler aus Bildern: Hintergrund und Schieber, jeweils mit einem markierten Bild, das erscheint, solange die Maus darüber ist. Ohne eigene Bilddatei zeigt er eingebaute Bilder; die Größe folgt dem Hintergrund. Der Schieber rastet in Schritten ein (abgeschnitten, nicht gerundet) und sendet beim Loslassen; mit Tab erreichbar, Pfeiltasten bewegen ihn um einen Schritt. Die Anschläge verschieben die Enden der Bahn, der Achsenversatz den Schieber quer dazu.
Beispiel: Ausgang #5, 20 Schritte, Skala 0 bis 100: bei 37 % losgelassen sendet #5F35;.</translation>
    </message>
    <message>
        <source>Standard (F)</source>
        <translation>Standard (F)</translation>
    </message>
    <message>
        <source>Schaltstellung 0</source>
        <translation>Schaltstellung 0</translation>
    </message>
    <message>
        <source>Schaltstellung 1</source>
        <translation>Schaltstellung 1</translation>
    </message>
    <message>
        <source>Stellung 0 markiert</source>
        <translation>Stellung 0 markiert</translation>
    </message>
    <message>
        <source>Stellung 1 markiert</source>
        <translation>Stellung 1 markiert</translation>
    </message>
    <message>
        <source>Ein Schalter aus Bildern für Stellung 0 und 1, jeweils mit einem markierten Bild, das erscheint, solange die Maus darüber ist. Ohne eigene Bilddatei zeigt er eingebaute Bilder; die Größe folgt dem Bild für Stellung 0. Ein Klick, die Leertaste oder Enter schaltet um und sendet die neue Stellung als letzte Ziffer.
Beispiel: Ausgang #5, Freitext Zahl 12: Einschalten sendet #5F121;, Ausschalten #5F120;.</source>
        <translation>Ein Schalter aus Bildern für Stellung 0 und 1, jeweils mit einem markierten Bild, das erscheint, solange die Maus darüber ist. Ohne eigene Bilddatei zeigt er eingebaute Bilder; die Größe folgt dem Bild für Stellung 0. Ein Klick, die Leertaste oder Enter schaltet um und sendet die neue Stellung als letzte Ziffer.
Beispiel: Ausgang #5, Freitext Zahl 12: Einschalten sendet #5F121;, Ausschalten #5F120;.</translation>
    </message>
    <message>
        <source>Achsentitel</source>
        <translation>Achsentitel</translation>
    </message>
    <message>
        <source>Skalenteilung</source>
        <translation>Skalenteilung</translation>
    </message>
    <message>
        <source>Achsfarbe</source>
        <translation>Achsfarbe</translation>
    </message>
    <message>
        <source>Titelschriftart</source>
        <translation>Titelschriftart</translation>
    </message>
    <message>
        <source>Einstellungen Y-Achse %1</source>
        <translation>Einstellungen Y-Achse %1</translation>
    </message>
    <message>
        <source>Anordnung</source>
        <translation>Anordnung</translation>
    </message>
    <message>
        <source>Werteskala Y</source>
        <translation>Werteskala Y</translation>
    </message>
    <message>
        <source>Einstellungen Kurve %1</source>
        <translation>Einstellungen Kurve %1</translation>
    </message>
    <message>
        <source>Linienstärke</source>
        <translation>Linienstärke</translation>
    </message>
    <message>
        <source>Y-Achse</source>
        <translation>Y-Achse</translation>
    </message>
    <message>
        <source>Achseneinstellungen</source>
        <translation>Achseneinstellungen</translation>
    </message>
    <message>
        <source>Anzahl Y-Achsen</source>
        <translation>Anzahl Y-Achsen</translation>
    </message>
    <message>
        <source>Steuerkanal</source>
        <translation>Steuerkanal</translation>
    </message>
    <message>
        <source>Kurvenhintergrund</source>
        <translation>Kurvenhintergrund</translation>
    </message>
    <message>
        <source>Anzahl Kanäle</source>
        <translation>Anzahl Kanäle</translation>
    </message>
    <message>
        <source>Eingang Spalte %1</source>
        <translation>Eingang Spalte %1</translation>
    </message>
    <message>
        <source>Dateiname</source>
        <translation>Dateiname</translation>
    </message>
    <message>
        <source>Nummerierung</source>
        <translation>Nummerierung</translation>
    </message>
    <message>
        <source>Aufzeichnen</source>
        <translation>Aufzeichnen</translation>
    </message>
    <message>
        <source>Zeitstempel</source>
        <translation>Zeitstempel</translation>
    </message>
    <message>
        <source>Dateiformat</source>
        <translation>Dateiformat</translation>
    </message>
    <message>
        <source>Schreibt für jeden Wert, der am Eingang (Spalte 1) eintrifft, eine Zeile in eine Textdatei: den Wert und daneben die letzten Werte der Spalten 2 bis zur Anzahl der Kanäle, Zahlen wie Texte. Davor stehen auf Wunsch eine laufende Nummer und die Sekunden seit Beginn der Aufzeichnung. Werte der übrigen Spalten allein schreiben keine Zeile.
Die Datei wird beim ersten Verbinden nach dem Laden des Projekts oder nach „Werte löschen“ neu angelegt, bei jedem weiteren Verbinden fortgesetzt; jede Verbindung beginnt mit einer Zeile mit Datum und Uhrzeit. Ein Name ohne Verzeichnis liegt im Projektverzeichnis, ohne Namen heißt die Datei record.dat. Kann die Datei nicht angelegt oder geschrieben werden, wird der Rahmen rot und der Tooltip nennt den Grund.
Beispiel: Eingang #5, Nummerierung an: auf #5F1,5; und #5SHallo; folgen die Zeilen „1 1,5“ und „2 Hallo“. „CSV-kompatibel“ trennt die Spalten mit „;“.</source>
        <translation>Schreibt für jeden Wert, der am Eingang (Spalte 1) eintrifft, eine Zeile in eine Textdatei: den Wert und daneben die letzten Werte der Spalten 2 bis zur Anzahl der Kanäle, Zahlen wie Texte. Davor stehen auf Wunsch eine laufende Nummer und die Sekunden seit Beginn der Aufzeichnung. Werte der übrigen Spalten allein schreiben keine Zeile.
Die Datei wird beim ersten Verbinden nach dem Laden des Projekts oder nach „Werte löschen“ neu angelegt, bei jedem weiteren Verbinden fortgesetzt; jede Verbindung beginnt mit einer Zeile mit Datum und Uhrzeit. Ein Name ohne Verzeichnis liegt im Projektverzeichnis, ohne Namen heißt die Datei record.dat. Kann die Datei nicht angelegt oder geschrieben werden, wird der Rahmen rot und der Tooltip nennt den Grund.
Beispiel: Eingang #5, Nummerierung an: auf #5F1,5; und #5SHallo; folgen die Zeilen „1 1,5“ und „2 Hallo“. „CSV-kompatibel“ trennt die Spalten mit „;“.</translation>
    </message>
    <message>
        <source>Anzahl Kurven</source>
        <translation>Anzahl Kurven</translation>
    </message>
    <message>
        <source>Eingang Kurve %1</source>
        <translation>Eingang Kurve %1</translation>
    </message>
    <message>
        <source>Zeitskala X</source>
        <translation>Zeitskala X</translation>
    </message>
    <message>
        <source>Zeit X</source>
        <translation>Zeit X</translation>
    </message>
    <message>
        <source>Wert Y</source>
        <translation>Wert Y</translation>
    </message>
    <message>
        <source>Uhrzeit und Datum</source>
        <translation>Uhrzeit und Datum</translation>
    </message>
    <message>
        <source>Einstellungen Zeitachse</source>
        <translation>Einstellungen Zeitachse</translation>
    </message>
    <message>
        <source>Über den Steuerkanal lässt sich das Diagramm vom Gerät aus steuern: ein Text, der mit &quot;Clear&quot; beginnt, löscht alle Kurven, die Zeit läuft weiter; ein Text, der mit &quot;Reset&quot; beginnt, löscht alle Kurven und beginnt die Zeit wieder bei 0. Groß- und Kleinschreibung zählen nicht.
Beispiel: Steuerkanal #7, das Gerät sendet #7SReset;</source>
        <translation>Über den Steuerkanal lässt sich das Diagramm vom Gerät aus steuern: ein Text, der mit &quot;Clear&quot; beginnt, löscht alle Kurven, die Zeit läuft weiter; ein Text, der mit &quot;Reset&quot; beginnt, löscht alle Kurven und beginnt die Zeit wieder bei 0. Groß- und Kleinschreibung zählen nicht.
Beispiel: Steuerkanal #7, das Gerät sendet #7SReset;</translation>
    </message>
    <message>
        <source>Zeichnet Zahlenwerte über der Zeit: bis zu 10 Kurven, jede aus einer eigenen Eingangsformel, an bis zu 6 Y-Achsen. Solange verbunden ist, werden alle Formeln in der Abtastperiode abgefragt; das Zeitfenster springt weiter, wenn die Zeit sein Ende erreicht. Ziehen und Mausrad verschieben und vergrößern, ein Doppelklick kehrt zur laufenden Anzeige zurück; das Kontextmenü speichert das Diagramm als Bild oder CSV.</source>
        <translation>Zeichnet Zahlenwerte über der Zeit: bis zu 10 Kurven, jede aus einer eigenen Eingangsformel, an bis zu 6 Y-Achsen. Solange verbunden ist, werden alle Formeln in der Abtastperiode abgefragt; das Zeitfenster springt weiter, wenn die Zeit sein Ende erreicht. Ziehen und Mausrad verschieben und vergrößern, ein Doppelklick kehrt zur laufenden Anzeige zurück; das Kontextmenü speichert das Diagramm als Bild oder CSV.</translation>
    </message>
    <message>
        <source>Eingang Y%1</source>
        <translation>Eingang Y%1</translation>
    </message>
    <message>
        <source>Im Feld Werteachse (Y-Achse) steht die Nummer der Y-Achse, an der die Kurve gezeichnet wird. Eine Achse über der Anzahl der Y-Achsen zeichnet die Kurve an Achse 1.</source>
        <translation>Im Feld Werteachse (Y-Achse) steht die Nummer der Y-Achse, an der die Kurve gezeichnet wird. Eine Achse über der Anzahl der Y-Achsen zeichnet die Kurve an Achse 1.</translation>
    </message>
    <message>
        <source>X-Achse</source>
        <translation>X-Achse</translation>
    </message>
    <message>
        <source>Kurvenlinie</source>
        <translation>Kurvenlinie</translation>
    </message>
    <message>
        <source>Einstellungen X-Achse</source>
        <translation>Einstellungen X-Achse</translation>
    </message>
    <message>
        <source>XY-Diagramm zur Anzeige von Punkten. Der Eingang liefert X, die Eingänge der Kurven die Y-Werte. Ein Punkt entsteht, wenn X einen neuen Wert erhält; das Gerät sendet daher zuerst die Y-Werte und zuletzt X, z. B. #3F1; dann #2F5;. Jede Kurve behält höchstens 100000 Punkte. Ziehen und Mausrad verschieben und vergrößern, ein Doppelklick stellt die Bereiche wieder her; das Kontextmenü speichert das Diagramm als Bild oder CSV.</source>
        <translation>XY-Diagramm zur Anzeige von Punkten. Der Eingang liefert X, die Eingänge der Kurven die Y-Werte. Ein Punkt entsteht, wenn X einen neuen Wert erhält; das Gerät sendet daher zuerst die Y-Werte und zuletzt X, z. B. #3F1; dann #2F5;. Jede Kurve behält höchstens 100000 Punkte. Ziehen und Mausrad verschieben und vergrößern, ein Doppelklick stellt die Bereiche wieder her; das Kontextmenü speichert das Diagramm als Bild oder CSV.</translation>
    </message>
    <message>
        <source>Über den Steuerkanal kann das Diagramm vom Gerät aus gelöscht werden: ein Text, der mit &quot;Clear&quot; beginnt, löscht alle Punkte; ein Text, der mit &quot;Reset&quot; beginnt, löscht sie und stellt die Bereiche wieder ein. Groß- und Kleinschreibung zählen nicht.
Beispiel: Steuerkanal #7, das Gerät sendet #7SClear;</source>
        <translation>Über den Steuerkanal kann das Diagramm vom Gerät aus gelöscht werden: ein Text, der mit &quot;Clear&quot; beginnt, löscht alle Punkte; ein Text, der mit &quot;Reset&quot; beginnt, löscht sie und stellt die Bereiche wieder ein. Groß- und Kleinschreibung zählen nicht.
Beispiel: Steuerkanal #7, das Gerät sendet #7SClear;</translation>
    </message>
    <message>
        <source>Lädt eine Tabelle aus zwei Zahlenspalten aus einer Textdatei und stellt sie allen Formeln als Funktion mit dem Namen des Instruments zur Verfügung: eine Tabelle namens „Kennlinie“ wird als kennlinie(#5) aufgerufen. Das Argument ist ein X-Wert, das Ergebnis der Y-Wert der Zeile mit dem nächstkleineren oder gleichen X, mit „Linear interpolieren“ der Wert auf der Geraden zur nächsten Zeile. Unterhalb der Tabelle gilt die erste Zeile, oberhalb die letzte.
Jede Zeile der Datei enthält X und Y, getrennt durch ein Leerzeichen oder einen Tabulator; Dezimalpunkt oder -komma. Die X-Werte müssen aufsteigen. Eine leere Zeile beendet die Tabelle. Ein relativer Dateiname, auch mit Verzeichnis, bezieht sich auf das Projektverzeichnis; fehlt die Datei dort, wird sie im Arbeitsverzeichnis gesucht. Die Datei wird bei jedem Wechsel in den Ausführmodus neu gelesen.
Beispiel (Datei kennlinie.txt):
0 0
10 100
20 400
kennlinie(15) ergibt 100, interpoliert 250.</source>
        <translation>Lädt eine Tabelle aus zwei Zahlenspalten aus einer Textdatei und stellt sie allen Formeln als Funktion mit dem Namen des Instruments zur Verfügung: eine Tabelle namens „Kennlinie“ wird als kennlinie(#5) aufgerufen. Das Argument ist ein X-Wert, das Ergebnis der Y-Wert der Zeile mit dem nächstkleineren oder gleichen X, mit „Linear interpolieren“ der Wert auf der Geraden zur nächsten Zeile. Unterhalb der Tabelle gilt die erste Zeile, oberhalb die letzte.
Jede Zeile der Datei enthält X und Y, getrennt durch ein Leerzeichen oder einen Tabulator; Dezimalpunkt oder -komma. Die X-Werte müssen aufsteigen. Eine leere Zeile beendet die Tabelle. Ein relativer Dateiname, auch mit Verzeichnis, bezieht sich auf das Projektverzeichnis; fehlt die Datei dort, wird sie im Arbeitsverzeichnis gesucht. Die Datei wird bei jedem Wechsel in den Ausführmodus neu gelesen.
Beispiel (Datei kennlinie.txt):
0 0
10 100
20 400
kennlinie(15) ergibt 100, interpoliert 250.</translation>
    </message>
    <message>
        <source>Aktiv</source>
        <translation>Aktiv</translation>
    </message>
    <message>
        <source>Signaldauer (s)</source>
        <translation>Signaldauer (s)</translation>
    </message>
    <message>
        <source>Ausblenden</source>
        <translation>Ausblenden</translation>
    </message>
    <message>
        <source>Ausgabetext (S)</source>
        <translation>Ausgabetext (S)</translation>
    </message>
    <message>
        <source>Ausgabewert (F)</source>
        <translation>Ausgabewert (F)</translation>
    </message>
    <message>
        <source>Hintergrund markiert</source>
        <translation>Hintergrund markiert</translation>
    </message>
    <message>
        <source>Oberer</source>
        <translation>Oberer</translation>
    </message>
    <message>
        <source>Unterer</source>
        <translation>Unterer</translation>
    </message>
    <message>
        <source>Linksseitig</source>
        <translation>Linksseitig</translation>
    </message>
    <message>
        <source>Kurvenfarbe</source>
        <translation>Kurvenfarbe</translation>
    </message>
    <message>
        <source>Takt (s)</source>
        <translation>Takt (s)</translation>
    </message>
    <message>
        <source>CSV-kompatibel</source>
        <translation>CSV-kompatibel</translation>
    </message>
    <message>
        <source>Leuchtfarbe (=%1)</source>
        <translation>Leuchtfarbe (=%1)</translation>
    </message>
    <message>
        <source>Leuchtfarbe (=1)</source>
        <translation>Leuchtfarbe (=1)</translation>
    </message>
    <message>
        <source>Einschaltdauer (s)</source>
        <translation>Einschaltdauer (s)</translation>
    </message>
    <message>
        <source>Linear interpolieren</source>
        <translation>Linear interpolieren</translation>
    </message>
    <message>
        <source>Abtastperiode (s)</source>
        <translation>Abtastperiode (s)</translation>
    </message>
    <message>
        <source>Legende</source>
        <translation>Legende</translation>
    </message>
</context>
<context>
    <name>PictureLoader</name>
    <message>
        <source>Datei nicht gefunden</source>
        <translation>Datei nicht gefunden</translation>
    </message>
    <message>
        <source>Datei nicht lesbar</source>
        <translation>Datei nicht lesbar</translation>
    </message>
    <message>
        <source>kein lesbares Bildformat</source>
        <translation>kein lesbares Bildformat</translation>
    </message>
    <message>
        <source>Bilddaten beschädigt</source>
        <translation>Bilddaten beschädigt</translation>
    </message>
    <message>
        <source>Bild nicht lesbar</source>
        <translation>Bild nicht lesbar</translation>
    </message>
    <message>
        <source>Bilddatei „%1“: %2</source>
        <translation>Bilddatei „%1“: %2</translation>
    </message>
    <message>
        <source>Bild zu groß (%1 × %2 Pixel)</source>
        <translation>Bild zu groß (%1 × %2 Pixel)</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>Schließen</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <source>Gaugix Projekt</source>
        <translation>Gaugix Projekt</translation>
    </message>
    <message>
        <source>Verschieben</source>
        <translation>Verschieben</translation>
    </message>
</context>
<context>
    <name>RecoveryFile</name>
    <message>
        <source>die Datei kann nicht gelesen werden</source>
        <translation>die Datei kann nicht gelesen werden</translation>
    </message>
    <message>
        <source>die Datei ist leer</source>
        <translation>die Datei ist leer</translation>
    </message>
    <message>
        <source>der Kopf der Datei ist ungültig</source>
        <translation>der Kopf der Datei ist ungültig</translation>
    </message>
    <message>
        <source>die Datei ist größer, als eine Projektdatei sein darf</source>
        <translation>die Datei ist größer, als eine Projektdatei sein darf</translation>
    </message>
    <message>
        <source>die Datei ist unvollständig oder verlängert</source>
        <translation>die Datei ist unvollständig oder verlängert</translation>
    </message>
    <message>
        <source>die Prüfsumme stimmt nicht, die Datei wurde verändert</source>
        <translation>die Prüfsumme stimmt nicht, die Datei wurde verändert</translation>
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
        <translation>Datum: </translation>
    </message>
    <message>
        <source>&lt;p&gt;Gaugix ist freie Software unter der GNU General Public License Version 3 oder neuer (GPL-3.0-or-later), ohne jede Gewährleistung.&lt;/p&gt;&lt;p&gt;Gaugix verwendet diese Bibliotheken:&lt;/p&gt;</source>
        <translation>&lt;p&gt;Gaugix ist freie Software unter der GNU General Public License Version 3 oder neuer (GPL-3.0-or-later), ohne jede Gewährleistung.&lt;/p&gt;&lt;p&gt;Gaugix verwendet diese Bibliotheken:&lt;/p&gt;</translation>
    </message>
    <message>
        <source>unter der %1.</source>
        <translation>unter der %1.</translation>
    </message>
</context>
<context>
    <name>gaugix::ActiveTitleRow</name>
    <message>
        <source>Instrument ein- oder ausschalten</source>
        <translation>Instrument ein- oder ausschalten</translation>
    </message>
</context>
<context>
    <name>gaugix::Background</name>
    <message>
        <source>Blatthintergrund</source>
        <translation>Blatthintergrund</translation>
    </message>
    <message>
        <source>Ausführen</source>
        <translation>Ausführen</translation>
    </message>
    <message>
        <source>Bearbeiten</source>
        <translation>Bearbeiten</translation>
    </message>
    <message>
        <source>Bildmodus</source>
        <translation>Bildmodus</translation>
    </message>
    <message>
        <source>Strecken</source>
        <translation>Strecken</translation>
    </message>
    <message>
        <source>Feste Breite</source>
        <translation>Feste Breite</translation>
    </message>
    <message>
        <source>Feste Höhe</source>
        <translation>Feste Höhe</translation>
    </message>
    <message>
        <source>Originalgröße</source>
        <translation>Originalgröße</translation>
    </message>
    <message>
        <source>Abmaße</source>
        <translation>Abmaße</translation>
    </message>
    <message>
        <source>Breite</source>
        <translation>Breite</translation>
    </message>
    <message>
        <source>Höhe</source>
        <translation>Höhe</translation>
    </message>
    <message>
        <source>Bilddatei</source>
        <translation>Bilddatei</translation>
    </message>
    <message>
        <source>Hintergrundfarben und Hintergrundbild.</source>
        <translation>Hintergrundfarben und Hintergrundbild.</translation>
    </message>
    <message>
        <source>Die Einstellungen beziehen sich nur auf das aktuelle Blatt. Weitere Blätter werden getrennt eingestellt.</source>
        <translation>Die Einstellungen beziehen sich nur auf das aktuelle Blatt. Weitere Blätter werden getrennt eingestellt.</translation>
    </message>
</context>
<context>
    <name>gaugix::CaptureControl</name>
    <message>
        <source>Mitschnitt speichern</source>
        <translation>Mitschnitt speichern</translation>
    </message>
    <message>
        <source>Mitschnitt (*.txt)</source>
        <translation>Mitschnitt (*.txt)</translation>
    </message>
    <message>
        <source>Alle Dateien (*)</source>
        <translation>Alle Dateien (*)</translation>
    </message>
    <message>
        <source>Neues Projekt</source>
        <translation>Neues Projekt</translation>
    </message>
    <message>
        <source>Mitschnitt</source>
        <translation>Mitschnitt</translation>
    </message>
    <message>
        <source>Mitschnitt nicht möglich: %1 (%2)</source>
        <translation>Mitschnitt nicht möglich: %1 (%2)</translation>
    </message>
    <message>
        <source>Mitschnitt in %1: %2 Befehle</source>
        <translation>Mitschnitt in %1: %2 Befehle</translation>
    </message>
    <message>
        <source>Mitschnitt abgebrochen: %1 (%2)</source>
        <translation>Mitschnitt abgebrochen: %1 (%2)</translation>
    </message>
    <message>
        <source>Mitschnitt beendet: Größengrenze von %1 MiB erreicht (%2)</source>
        <translation>Mitschnitt beendet: Größengrenze von %1 MiB erreicht (%2)</translation>
    </message>
    <message>
        <source>Jeden empfangenen Befehl in eine Datei schreiben</source>
        <translation>Jeden empfangenen Befehl in eine Datei schreiben</translation>
    </message>
</context>
<context>
    <name>gaugix::ChannelTable</name>
    <message>
        <source>Verwendete Eingangskanäle</source>
        <translation>Verwendete Eingangskanäle</translation>
    </message>
    <message>
        <source>Verwendete Ausgangskanäle</source>
        <translation>Verwendete Ausgangskanäle</translation>
    </message>
</context>
<context>
    <name>gaugix::ColorRow</name>
    <message>
        <source>Farbe wählen</source>
        <translation>Farbe wählen</translation>
    </message>
    <message>
        <source>#RRGGBB, ein Farbname (z. B. red) oder $00BBGGRR</source>
        <translation>#RRGGBB, ein Farbname (z. B. red) oder $00BBGGRR</translation>
    </message>
</context>
<context>
    <name>gaugix::ConnectionDisplay</name>
    <message>
        <source>Getrennt</source>
        <translation>Getrennt</translation>
    </message>
    <message>
        <source>Verbinden...</source>
        <translation>Verbinden...</translation>
    </message>
    <message>
        <source>Verbunden</source>
        <translation>Verbunden</translation>
    </message>
    <message>
        <source>Nicht verbunden – nicht gesendet</source>
        <translation>Nicht verbunden – nicht gesendet</translation>
    </message>
</context>
<context>
    <name>gaugix::ConsoleMonitor</name>
    <message>
        <source>Datei</source>
        <translation>Datei</translation>
    </message>
</context>
<context>
    <name>gaugix::EditMenus</name>
    <message>
        <source>Nach Vorne</source>
        <translation>Nach Vorne</translation>
    </message>
    <message>
        <source>Nach Hinten</source>
        <translation>Nach Hinten</translation>
    </message>
    <message>
        <source>Kopieren</source>
        <translation>Kopieren</translation>
    </message>
    <message>
        <source>Einfügen</source>
        <translation>Einfügen</translation>
    </message>
    <message>
        <source>Löschen</source>
        <translation>Löschen</translation>
    </message>
    <message>
        <source>Rückgängig</source>
        <translation>Rückgängig</translation>
    </message>
    <message>
        <source>Rückgängig: %1</source>
        <translation>Rückgängig: %1</translation>
    </message>
    <message>
        <source>Wiederholen</source>
        <translation>Wiederholen</translation>
    </message>
    <message>
        <source>Wiederholen: %1</source>
        <translation>Wiederholen: %1</translation>
    </message>
    <message>
        <source>Instrument hinzufügen</source>
        <translation>Instrument hinzufügen</translation>
    </message>
</context>
<context>
    <name>gaugix::EditMode</name>
    <message>
        <source>Eigenschaft ändern</source>
        <translation>Eigenschaft ändern</translation>
    </message>
    <message>
        <source>Neues Blatt</source>
        <translation>Neues Blatt</translation>
    </message>
    <message>
        <source>Blatt löschen</source>
        <translation>Blatt löschen</translation>
    </message>
    <message>
        <source>Blatt verschieben</source>
        <translation>Blatt verschieben</translation>
    </message>
    <message>
        <source>Blatt umbenennen</source>
        <translation>Blatt umbenennen</translation>
    </message>
    <message>
        <source>Löschen</source>
        <translation>Löschen</translation>
    </message>
    <message>
        <source>Einfügen</source>
        <translation>Einfügen</translation>
    </message>
    <message>
        <source>Hinzufügen</source>
        <translation>Hinzufügen</translation>
    </message>
    <message>
        <source>Nach Vorne</source>
        <translation>Nach Vorne</translation>
    </message>
    <message>
        <source>Nach Hinten</source>
        <translation>Nach Hinten</translation>
    </message>
</context>
<context>
    <name>gaugix::FileHandling</name>
    <message>
        <source>Öffnen</source>
        <translation>Öffnen</translation>
    </message>
    <message>
        <source>Speichern unter</source>
        <translation>Speichern unter</translation>
    </message>
    <message>
        <source>Fehler beim Öffnen der Datei.</source>
        <translation>Fehler beim Öffnen der Datei.</translation>
    </message>
    <message>
        <source>Fehler beim Öffnen der Datei &quot;%1&quot;</source>
        <translation>Fehler beim Öffnen der Datei &quot;%1&quot;</translation>
    </message>
    <message>
        <source>Fehler beim Speichern: Datei kann nicht geöffnet werden.</source>
        <translation>Fehler beim Speichern: Datei kann nicht geöffnet werden.</translation>
    </message>
    <message>
        <source>Gaugix</source>
        <translation>Gaugix</translation>
    </message>
    <message>
        <source>Änderungen an &quot;%1&quot; speichern?</source>
        <translation>Änderungen an &quot;%1&quot; speichern?</translation>
    </message>
    <message>
        <source>Speichern</source>
        <translation>Speichern</translation>
    </message>
    <message>
        <source>Verwerfen</source>
        <translation>Verwerfen</translation>
    </message>
    <message>
        <source>Abbrechen</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Unbenannt</source>
        <translation>Unbenannt</translation>
    </message>
</context>
<context>
    <name>gaugix::FilePickerRow</name>
    <message>
        <source>Dateiname</source>
        <translation>Dateiname</translation>
    </message>
    <message>
        <source>Datei wählen</source>
        <translation>Datei wählen</translation>
    </message>
</context>
<context>
    <name>gaugix::FontRow</name>
    <message>
        <source>Größe</source>
        <translation>Größe</translation>
    </message>
    <message>
        <source>Schriftfarbe wählen</source>
        <translation>Schriftfarbe wählen</translation>
    </message>
    <message>
        <source>Schriftart wählen</source>
        <translation>Schriftart wählen</translation>
    </message>
</context>
<context>
    <name>gaugix::GXBmpButton</name>
    <message>
        <source>Taster</source>
        <translation>Taster</translation>
    </message>
</context>
<context>
    <name>gaugix::GXBmpSlider</name>
    <message>
        <source>Schieberegler</source>
        <translation>Schieberegler</translation>
    </message>
</context>
<context>
    <name>gaugix::GXBmpSwitch</name>
    <message>
        <source>Schalter</source>
        <translation>Schalter</translation>
    </message>
</context>
<context>
    <name>gaugix::GXButton</name>
    <message>
        <source>Taster</source>
        <translation>Taster</translation>
    </message>
</context>
<context>
    <name>gaugix::GXChart</name>
    <message>
        <source>Kurve %1</source>
        <translation>Kurve %1</translation>
    </message>
    <message>
        <source>Als Bild speichern…</source>
        <translation>Als Bild speichern…</translation>
    </message>
    <message>
        <source>Als CSV speichern…</source>
        <translation>Als CSV speichern…</translation>
    </message>
    <message>
        <source>Als Bild speichern</source>
        <translation>Als Bild speichern</translation>
    </message>
    <message>
        <source>Als CSV speichern</source>
        <translation>Als CSV speichern</translation>
    </message>
    <message>
        <source>PNG-Bild (*.png)</source>
        <translation>PNG-Bild (*.png)</translation>
    </message>
    <message>
        <source>CSV-Datei (*.csv)</source>
        <translation>CSV-Datei (*.csv)</translation>
    </message>
    <message>
        <source>Speichern</source>
        <translation>Speichern</translation>
    </message>
    <message>
        <source>Die Datei %1 konnte nicht geschrieben werden.</source>
        <translation>Die Datei %1 konnte nicht geschrieben werden.</translation>
    </message>
    <message>
        <source>Diagramm</source>
        <translation>Diagramm</translation>
    </message>
</context>
<context>
    <name>gaugix::GXClock</name>
    <message>
        <source>Taktausgabe</source>
        <translation>Taktausgabe</translation>
    </message>
</context>
<context>
    <name>gaugix::GXFileRec</name>
    <message>
        <source>Rekorder</source>
        <translation>Rekorder</translation>
    </message>
    <message>
        <source>Datei „%1“: %2</source>
        <translation>Datei „%1“: %2</translation>
    </message>
    <message>
        <source>Spalte %1: %2</source>
        <translation>Spalte %1: %2</translation>
    </message>
</context>
<context>
    <name>gaugix::GXInOut</name>
    <message>
        <source>E/A-Kanal</source>
        <translation>E/A-Kanal</translation>
    </message>
</context>
<context>
    <name>gaugix::GXLUT</name>
    <message>
        <source>Anforderungen erfüllt.</source>
        <translation>Anforderungen erfüllt.</translation>
    </message>
    <message>
        <source>Keine Datei angegeben!</source>
        <translation>Keine Datei angegeben!</translation>
    </message>
    <message>
        <source>Fehler beim Öffnen der Datei.</source>
        <translation>Fehler beim Öffnen der Datei.</translation>
    </message>
    <message>
        <source>Fehler beim Laden der Datei</source>
        <translation>Fehler beim Laden der Datei</translation>
    </message>
    <message>
        <source>Fehler: Die Datei enthält keine Tabellenwerte.</source>
        <translation>Fehler: Die Datei enthält keine Tabellenwerte.</translation>
    </message>
    <message>
        <source>Fehler: Indexwerte müssen aufsteigend sein.</source>
        <translation>Fehler: Indexwerte müssen aufsteigend sein.</translation>
    </message>
    <message>
        <source>Der Name ist nicht eindeutig.</source>
        <translation>Der Name ist nicht eindeutig.</translation>
    </message>
    <message>
        <source>kein Leerzeichen oder Tabulator zwischen X und Y</source>
        <translation>kein Leerzeichen oder Tabulator zwischen X und Y</translation>
    </message>
    <message>
        <source>X ist keine Zahl</source>
        <translation>X ist keine Zahl</translation>
    </message>
    <message>
        <source>Y ist keine Zahl</source>
        <translation>Y ist keine Zahl</translation>
    </message>
    <message>
        <source>länger als %1 Zeichen</source>
        <translation>länger als %1 Zeichen</translation>
    </message>
    <message>
        <source>mehr als %1 Zeilen</source>
        <translation>mehr als %1 Zeilen</translation>
    </message>
    <message>
        <source>X nicht aufsteigend</source>
        <translation>X nicht aufsteigend</translation>
    </message>
    <message>
        <source>Zeile %1: %2</source>
        <translation>Zeile %1: %2</translation>
    </message>
</context>
<context>
    <name>gaugix::GXNumericOut</name>
    <message>
        <source>Senden</source>
        <translation>Senden</translation>
    </message>
</context>
<context>
    <name>gaugix::GXStringSend</name>
    <message>
        <source>Senden</source>
        <translation>Senden</translation>
    </message>
</context>
<context>
    <name>gaugix::GXSwitch</name>
    <message>
        <source>Aus</source>
        <translation>Aus</translation>
    </message>
    <message>
        <source>Ein</source>
        <translation>Ein</translation>
    </message>
</context>
<context>
    <name>gaugix::GXTimeChart</name>
    <message>
        <source>Uhrzeit</source>
        <translation>Uhrzeit</translation>
    </message>
    <message>
        <source>Zeit/s</source>
        <translation>Zeit/s</translation>
    </message>
</context>
<context>
    <name>gaugix::GlobalSettingsForm</name>
    <message>
        <source>Dezimaltrenner</source>
        <translation>Dezimaltrenner</translation>
    </message>
    <message>
        <source>Beim Programmstart</source>
        <translation>Beim Programmstart</translation>
    </message>
    <message>
        <source>Letztes Projekt laden</source>
        <translation>Letztes Projekt laden</translation>
    </message>
    <message>
        <source>Modus nach Programmstart</source>
        <translation>Modus nach Programmstart</translation>
    </message>
    <message>
        <source>System</source>
        <translation>System</translation>
    </message>
    <message>
        <source>Punkt</source>
        <translation>Punkt</translation>
    </message>
    <message>
        <source>Komma</source>
        <translation>Komma</translation>
    </message>
    <message>
        <source>Bearbeiten</source>
        <translation>Bearbeiten</translation>
    </message>
    <message>
        <source>Ausführen</source>
        <translation>Ausführen</translation>
    </message>
    <message>
        <source>Größe eines Mitschnitts höchstens</source>
        <translation>Größe eines Mitschnitts höchstens</translation>
    </message>
</context>
<context>
    <name>gaugix::InputCheckRow</name>
    <message>
        <source>Eingang</source>
        <translation>Eingang</translation>
    </message>
    <message>
        <source>Zeigen</source>
        <translation>Zeigen</translation>
    </message>
</context>
<context>
    <name>gaugix::InputColorSubListRow</name>
    <message>
        <source>Eingang</source>
        <translation>Eingang</translation>
    </message>
    <message>
        <source>Farbe wählen</source>
        <translation>Farbe wählen</translation>
    </message>
    <message>
        <source>Einstellungen öffnen</source>
        <translation>Einstellungen öffnen</translation>
    </message>
</context>
<context>
    <name>gaugix::InputRow</name>
    <message>
        <source>Eingang</source>
        <translation>Eingang</translation>
    </message>
</context>
<context>
    <name>gaugix::LutFileRow</name>
    <message>
        <source>Datei prüfen</source>
        <translation>Datei prüfen</translation>
    </message>
    <message>
        <source>Datei öffnen</source>
        <translation>Datei öffnen</translation>
    </message>
    <message>
        <source>Tabellendatei laden und prüfen</source>
        <translation>Tabellendatei laden und prüfen</translation>
    </message>
</context>
<context>
    <name>gaugix::LutGridRow</name>
    <message>
        <source>Tabellenwerte</source>
        <translation>Tabellenwerte</translation>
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
        <translation>Alle Werte markieren</translation>
    </message>
</context>
<context>
    <name>gaugix::MainForm</name>
    <message>
        <source>Numerische Anzeige</source>
        <translation>Numerische Anzeige</translation>
    </message>
    <message>
        <source>Numerische Ausgabe</source>
        <translation>Numerische Ausgabe</translation>
    </message>
    <message>
        <source>Analoganzeige/-schieber</source>
        <translation>Analoganzeige/-schieber</translation>
    </message>
    <message>
        <source>Balkenanzeige</source>
        <translation>Balkenanzeige</translation>
    </message>
    <message>
        <source>Zeitdiagramm</source>
        <translation>Zeitdiagramm</translation>
    </message>
    <message>
        <source>XY-Diagramm</source>
        <translation>XY-Diagramm</translation>
    </message>
    <message>
        <source>Fernanzeige</source>
        <translation>Fernanzeige</translation>
    </message>
    <message>
        <source>Zeichenausgabe</source>
        <translation>Zeichenausgabe</translation>
    </message>
    <message>
        <source>Taster</source>
        <translation>Taster</translation>
    </message>
    <message>
        <source>Schaltleiste</source>
        <translation>Schaltleiste</translation>
    </message>
    <message>
        <source>LED-Anzeige</source>
        <translation>LED-Anzeige</translation>
    </message>
    <message>
        <source>Blink-LED</source>
        <translation>Blink-LED</translation>
    </message>
    <message>
        <source>LED-Leiste</source>
        <translation>LED-Leiste</translation>
    </message>
    <message>
        <source>Bildanzeige</source>
        <translation>Bildanzeige</translation>
    </message>
    <message>
        <source>Tongeber</source>
        <translation>Tongeber</translation>
    </message>
    <message>
        <source>E/A-Kanal</source>
        <translation>E/A-Kanal</translation>
    </message>
    <message>
        <source>Dateirekorder</source>
        <translation>Dateirekorder</translation>
    </message>
    <message>
        <source>Getaktete Ausgabe</source>
        <translation>Getaktete Ausgabe</translation>
    </message>
    <message>
        <source>Lookup-Tabelle</source>
        <translation>Lookup-Tabelle</translation>
    </message>
    <message>
        <source>Schalter</source>
        <translation>Schalter</translation>
    </message>
    <message>
        <source>Schieberegler</source>
        <translation>Schieberegler</translation>
    </message>
    <message>
        <source>Gaugix</source>
        <translation>Gaugix</translation>
    </message>
    <message>
        <source>Neu</source>
        <translation>Neu</translation>
    </message>
    <message>
        <source>Öffnen</source>
        <translation>Öffnen</translation>
    </message>
    <message>
        <source>Speichern unter...</source>
        <translation>Speichern unter...</translation>
    </message>
    <message>
        <source>Speichern</source>
        <translation>Speichern</translation>
    </message>
    <message>
        <source>Extras</source>
        <translation>Extras</translation>
    </message>
    <message>
        <source>Verbinden</source>
        <translation>Verbinden</translation>
    </message>
    <message>
        <source>Trennen</source>
        <translation>Trennen</translation>
    </message>
    <message>
        <source>Vollfenster beenden</source>
        <translation>Vollfenster beenden</translation>
    </message>
    <message>
        <source>Vollbild beenden</source>
        <translation>Vollbild beenden</translation>
    </message>
    <message>
        <source>Schließen</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <source>Ausführen</source>
        <translation>Ausführen</translation>
    </message>
    <message>
        <source>Bearbeiten</source>
        <translation>Bearbeiten</translation>
    </message>
    <message>
        <source>Konsole</source>
        <translation>Konsole</translation>
    </message>
    <message>
        <source>Terminal</source>
        <translation>Terminal</translation>
    </message>
    <message>
        <source>Schnittstelle</source>
        <translation>Schnittstelle</translation>
    </message>
    <message>
        <source>Sprache</source>
        <translation>Sprache</translation>
    </message>
    <message>
        <source>Einstellungen</source>
        <translation>Einstellungen</translation>
    </message>
    <message>
        <source>Über Gaugix</source>
        <translation>Über Gaugix</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Abbrechen</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Globale Einstellungen</source>
        <translation>Globale Einstellungen</translation>
    </message>
    <message>
        <source>Markierte Instrumente entfernen</source>
        <translation>Markierte Instrumente entfernen</translation>
    </message>
    <message>
        <source>Als Blatt übernehmen</source>
        <translation>Als Blatt übernehmen</translation>
    </message>
</context>
<context>
    <name>gaugix::MqttPortBox</name>
    <message>
        <source>MQTT-Broker</source>
        <translation>MQTT-Broker</translation>
    </message>
</context>
<context>
    <name>gaugix::MqttPortPage</name>
    <message>
        <source>MQTT-Broker</source>
        <translation>MQTT-Broker</translation>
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
        <translation>Client-ID</translation>
    </message>
    <message>
        <source>Benutzer</source>
        <translation>Benutzer</translation>
    </message>
    <message>
        <source>Passwort</source>
        <translation>Passwort</translation>
    </message>
    <message>
        <source>Abonnieren</source>
        <translation>Abonnieren</translation>
    </message>
    <message>
        <source>Veröffentlichen</source>
        <translation>Veröffentlichen</translation>
    </message>
    <message>
        <source>leer: bei jeder Verbindung neu</source>
        <translation>leer: bei jeder Verbindung neu</translation>
    </message>
</context>
<context>
    <name>gaugix::OpenFileRow</name>
    <message>
        <source>Datei öffnen</source>
        <translation>Datei öffnen</translation>
    </message>
</context>
<context>
    <name>gaugix::OutputCheckRow</name>
    <message>
        <source>Ausgang</source>
        <translation>Ausgang</translation>
    </message>
    <message>
        <source>Zeigen</source>
        <translation>Zeigen</translation>
    </message>
</context>
<context>
    <name>gaugix::OutputRow</name>
    <message>
        <source>Ausgang</source>
        <translation>Ausgang</translation>
    </message>
</context>
<context>
    <name>gaugix::PictureFileRow</name>
    <message>
        <source>Bilddatei auswählen</source>
        <translation>Bilddatei auswählen</translation>
    </message>
    <message>
        <source>Bildformate</source>
        <translation>Bildformate</translation>
    </message>
</context>
<context>
    <name>gaugix::PortPage</name>
    <message>
        <source>aktiviert</source>
        <translation>aktiviert</translation>
    </message>
    <message>
        <source>Kanalfilter</source>
        <translation>Kanalfilter</translation>
    </message>
    <message>
        <source>aktiv</source>
        <translation>aktiv</translation>
    </message>
    <message>
        <source>Bereich 1</source>
        <translation>Bereich 1</translation>
    </message>
    <message>
        <source>Bereich 2</source>
        <translation>Bereich 2</translation>
    </message>
    <message>
        <source>bis</source>
        <translation>bis</translation>
    </message>
    <message>
        <source>Automatisch neu verbinden</source>
        <translation>Automatisch neu verbinden</translation>
    </message>
    <message>
        <source>Eine verlorene Verbindung wird wieder aufgebaut, sobald das Gerät wieder da ist.</source>
        <translation>Eine verlorene Verbindung wird wieder aufgebaut, sobald das Gerät wieder da ist.</translation>
    </message>
</context>
<context>
    <name>gaugix::ProjectRecovery</name>
    <message>
        <source>Gaugix wurde nicht normal beendet. Die ungespeicherten Änderungen an &quot;%1&quot; wiederherstellen?</source>
        <translation>Gaugix wurde nicht normal beendet. Die ungespeicherten Änderungen an &quot;%1&quot; wiederherstellen?</translation>
    </message>
    <message>
        <source>Wiederherstellen</source>
        <translation>Wiederherstellen</translation>
    </message>
    <message>
        <source>Verwerfen</source>
        <translation>Verwerfen</translation>
    </message>
    <message>
        <source>das Projekt darin kann nicht geladen werden</source>
        <translation>das Projekt darin kann nicht geladen werden</translation>
    </message>
    <message>
        <source>Die Wiederherstellungsdatei &quot;%1&quot; wurde nicht geladen: %2. Sie ist aufbewahrt unter &quot;%3&quot;.</source>
        <translation>Die Wiederherstellungsdatei &quot;%1&quot; wurde nicht geladen: %2. Sie ist aufbewahrt unter &quot;%3&quot;.</translation>
    </message>
</context>
<context>
    <name>gaugix::PropertyEditor</name>
    <message>
        <source>Zurück</source>
        <translation>Zurück</translation>
    </message>
    <message>
        <source>Für diese Objektart ist keine Eigenschaftsseite angelegt.</source>
        <translation>Für diese Objektart ist keine Eigenschaftsseite angelegt.</translation>
    </message>
    <message>
        <source>Zurück zur vorigen Seite</source>
        <translation>Zurück zur vorigen Seite</translation>
    </message>
</context>
<context>
    <name>gaugix::QuickView</name>
    <message>
        <source>Schnellansicht</source>
        <translation>Schnellansicht</translation>
    </message>
    <message>
        <source>Noch keine Daten empfangen. Jeder Kanal erscheint hier, sobald er seinen ersten Wert sendet.</source>
        <translation>Noch keine Daten empfangen. Jeder Kanal erscheint hier, sobald er seinen ersten Wert sendet.</translation>
    </message>
    <message>
        <source>… weitere Kanäle</source>
        <translation>… weitere Kanäle</translation>
    </message>
    <message>
        <source>%1 weitere Kanäle ohne Anzeige: die Schnellansicht zeigt höchstens %2 Instrumente.</source>
        <translation>%1 weitere Kanäle ohne Anzeige: die Schnellansicht zeigt höchstens %2 Instrumente.</translation>
    </message>
</context>
<context>
    <name>gaugix::ReplayPortBox</name>
    <message>
        <source>Wiedergabe</source>
        <translation>Wiedergabe</translation>
    </message>
    <message>
        <source>(keine Datei)</source>
        <translation>(keine Datei)</translation>
    </message>
    <message>
        <source>Unlesbare Zeilen übersprungen: %1</source>
        <translation>Unlesbare Zeilen übersprungen: %1</translation>
    </message>
</context>
<context>
    <name>gaugix::ReplayPortPage</name>
    <message>
        <source>Wiedergabe</source>
        <translation>Wiedergabe</translation>
    </message>
    <message>
        <source>Datei</source>
        <translation>Datei</translation>
    </message>
    <message>
        <source>Schnittstelle</source>
        <translation>Schnittstelle</translation>
    </message>
    <message>
        <source>Geschwindigkeit</source>
        <translation>Geschwindigkeit</translation>
    </message>
    <message>
        <source>alle</source>
        <translation>alle</translation>
    </message>
    <message>
        <source>Mitschnitt wählen</source>
        <translation>Mitschnitt wählen</translation>
    </message>
    <message>
        <source>so schnell wie möglich</source>
        <translation>so schnell wie möglich</translation>
    </message>
    <message>
        <source>Endlos</source>
        <translation>Endlos</translation>
    </message>
    <message>
        <source>Mitschnitte (*.txt *.cap)</source>
        <translation>Mitschnitte (*.txt *.cap)</translation>
    </message>
    <message>
        <source>Alle Dateien (*)</source>
        <translation>Alle Dateien (*)</translation>
    </message>
</context>
<context>
    <name>gaugix::ReplayTransport</name>
    <message>
        <source>Wiedergabe beendet</source>
        <translation>Wiedergabe beendet</translation>
    </message>
    <message>
        <source>Unlesbare Zeilen übersprungen: %1</source>
        <translation>Unlesbare Zeilen übersprungen: %1</translation>
    </message>
    <message>
        <source>max.</source>
        <translation>max.</translation>
    </message>
    <message>
        <source>Geschwindigkeit</source>
        <translation>Geschwindigkeit</translation>
    </message>
    <message>
        <source>Position</source>
        <translation>Position</translation>
    </message>
    <message>
        <source>Weiter</source>
        <translation>Weiter</translation>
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
        <translation>Schnittstelle</translation>
    </message>
    <message>
        <source>Instrumente</source>
        <translation>Instrumente</translation>
    </message>
    <message>
        <source>Manuelle Befehle</source>
        <translation>Manuelle Befehle</translation>
    </message>
    <message>
        <source>Anzeige</source>
        <translation>Anzeige</translation>
    </message>
    <message>
        <source>Ansicht</source>
        <translation>Ansicht</translation>
    </message>
    <message>
        <source>Meldungen</source>
        <translation>Meldungen</translation>
    </message>
    <message>
        <source>Bearbeiten</source>
        <translation>Bearbeiten</translation>
    </message>
    <message>
        <source>Instrumente Hinzufügen</source>
        <translation>Instrumente Hinzufügen</translation>
    </message>
    <message>
        <source>Hilfsmittel</source>
        <translation>Hilfsmittel</translation>
    </message>
    <message>
        <source>Aktion</source>
        <translation>Aktion</translation>
    </message>
    <message>
        <source>Optionen</source>
        <translation>Optionen</translation>
    </message>
    <message>
        <source>Hilfe</source>
        <translation>Hilfe</translation>
    </message>
    <message>
        <source>Auswahl</source>
        <translation>Auswahl</translation>
    </message>
    <message>
        <source>Schnittstelle Hinzufügen</source>
        <translation>Schnittstelle Hinzufügen</translation>
    </message>
    <message>
        <source>Verbinden</source>
        <translation>Verbinden</translation>
    </message>
    <message>
        <source>Trennen</source>
        <translation>Trennen</translation>
    </message>
    <message>
        <source>Werte löschen</source>
        <translation>Werte löschen</translation>
    </message>
    <message>
        <source>Eingang</source>
        <translation>Eingang</translation>
    </message>
    <message>
        <source>Ausgang</source>
        <translation>Ausgang</translation>
    </message>
    <message>
        <source>Kompilierstatus</source>
        <translation>Kompilierstatus</translation>
    </message>
    <message>
        <source>Vollfenster</source>
        <translation>Vollfenster</translation>
    </message>
    <message>
        <source>Vollbild</source>
        <translation>Vollbild</translation>
    </message>
    <message>
        <source>Paketverlust (Empfang)</source>
        <translation>Paketverlust (Empfang)</translation>
    </message>
    <message>
        <source>Paketverlust (Senden)</source>
        <translation>Paketverlust (Senden)</translation>
    </message>
    <message>
        <source>Verbindungsabbruch</source>
        <translation>Verbindungsabbruch</translation>
    </message>
    <message>
        <source>Entfernen</source>
        <translation>Entfernen</translation>
    </message>
    <message>
        <source>Analog/Digital</source>
        <translation>Analog/Digital</translation>
    </message>
    <message>
        <source>Diagramme</source>
        <translation>Diagramme</translation>
    </message>
    <message>
        <source>Textinstrumente</source>
        <translation>Textinstrumente</translation>
    </message>
    <message>
        <source>Schaltinstrumente</source>
        <translation>Schaltinstrumente</translation>
    </message>
    <message>
        <source>Optische Instr.</source>
        <translation>Optische Instr.</translation>
    </message>
    <message>
        <source>Erweiterte Instr.</source>
        <translation>Erweiterte Instr.</translation>
    </message>
    <message>
        <source>Bitmap-Instr.</source>
        <translation>Bitmap-Instr.</translation>
    </message>
    <message>
        <source>Kanalliste</source>
        <translation>Kanalliste</translation>
    </message>
    <message>
        <source>Hintergrund</source>
        <translation>Hintergrund</translation>
    </message>
    <message>
        <source>Konsole aktiv</source>
        <translation>Konsole aktiv</translation>
    </message>
    <message>
        <source>Anzeige Löschen</source>
        <translation>Anzeige Löschen</translation>
    </message>
    <message>
        <source>Dateiaufzeichnung</source>
        <translation>Dateiaufzeichnung</translation>
    </message>
    <message>
        <source>Schriftart</source>
        <translation>Schriftart</translation>
    </message>
    <message>
        <source>Schriftfarbe</source>
        <translation>Schriftfarbe</translation>
    </message>
    <message>
        <source>Hintergrundfarbe</source>
        <translation>Hintergrundfarbe</translation>
    </message>
    <message>
        <source>Datei</source>
        <translation>Datei</translation>
    </message>
    <message>
        <source>Terminal aktiv</source>
        <translation>Terminal aktiv</translation>
    </message>
    <message>
        <source>Terminalschnittstelle:</source>
        <translation>Terminalschnittstelle:</translation>
    </message>
    <message>
        <source>Serielle</source>
        <translation>Serielle</translation>
    </message>
    <message>
        <source>UDP-Verbindung</source>
        <translation>UDP-Verbindung</translation>
    </message>
    <message>
        <source>URL-Anfrage</source>
        <translation>URL-Anfrage</translation>
    </message>
    <message>
        <source>Verbindungstest</source>
        <translation>Verbindungstest</translation>
    </message>
    <message>
        <source>Wenn aktiviert, zeigt die Konsole alle Werte und Zeichenketten an, die über Kanal 0 eingehen. Kanal 0 ist reserviert für die Konsole.</source>
        <translation>Wenn aktiviert, zeigt die Konsole alle Werte und Zeichenketten an, die über Kanal 0 eingehen. Kanal 0 ist reserviert für die Konsole.</translation>
    </message>
    <message>
        <source>Zeilenumbrüche werden mit den beiden Zeichen \n erzeugt.</source>
        <translation>Zeilenumbrüche werden mit den beiden Zeichen \n erzeugt.</translation>
    </message>
    <message>
        <source>Beispiele: #0F12,3; zeigt 12,3 und #0SEins\n; zeigt Eins mit Zeilenumbruch.</source>
        <translation>Beispiele: #0F12,3; zeigt 12,3 und #0SEins\n; zeigt Eins mit Zeilenumbruch.</translation>
    </message>
    <message>
        <source>Wenn aktiviert, zeigt das Terminal alle eingehenden Zeichen der in</source>
        <translation>Wenn aktiviert, zeigt das Terminal alle eingehenden Zeichen der in</translation>
    </message>
    <message>
        <source>Terminalschnittstelle</source>
        <translation>Terminalschnittstelle</translation>
    </message>
    <message>
        <source>ausgewählten Schnittstelle an. Gültige Befehle dieser Schnittstelle werden im rechten Fenster aufgelistet.</source>
        <translation>ausgewählten Schnittstelle an. Gültige Befehle dieser Schnittstelle werden im rechten Fenster aufgelistet.</translation>
    </message>
    <message>
        <source>Ein x markiert einen Befehl, der an ein Instrument weitergegeben wurde.</source>
        <translation>Ein x markiert einen Befehl, der an ein Instrument weitergegeben wurde.</translation>
    </message>
    <message>
        <source>Es können mehrere Schnittstellen eingerichtet werden. Bei aktiviertem Kanalfilter werden nur Befehle mit Kanälen innerhalb der angegebenen Bereiche entgegengenommen (Eingang) und gesendet (Ausgang). Kanal #0 bis #49 sind Broadcast-Kanäle (nicht filterbar).</source>
        <translation>Es können mehrere Schnittstellen eingerichtet werden. Bei aktiviertem Kanalfilter werden nur Befehle mit Kanälen innerhalb der angegebenen Bereiche entgegengenommen (Eingang) und gesendet (Ausgang). Kanal #0 bis #49 sind Broadcast-Kanäle (nicht filterbar).</translation>
    </message>
    <message>
        <source>TCP-Verbindung</source>
        <translation>TCP-Verbindung</translation>
    </message>
    <message>
        <source>MQTT-Broker</source>
        <translation>MQTT-Broker</translation>
    </message>
    <message>
        <source>Aufzeichnung gestoppt</source>
        <translation>Aufzeichnung gestoppt</translation>
    </message>
    <message>
        <source>Rückgängig</source>
        <translation>Rückgängig</translation>
    </message>
    <message>
        <source>Wiederholen</source>
        <translation>Wiederholen</translation>
    </message>
    <message>
        <source>Schnellansicht</source>
        <translation>Schnellansicht</translation>
    </message>
    <message>
        <source>Als Blatt übernehmen</source>
        <translation>Als Blatt übernehmen</translation>
    </message>
    <message>
        <source>Wiedergabe</source>
        <translation>Wiedergabe</translation>
    </message>
    <message>
        <source>Mitschnitt</source>
        <translation>Mitschnitt</translation>
    </message>
</context>
<context>
    <name>gaugix::SerialPortBox</name>
    <message>
        <source>Serielle Schnittstelle</source>
        <translation>Serielle Schnittstelle</translation>
    </message>
</context>
<context>
    <name>gaugix::SerialPortPage</name>
    <message>
        <source>Serielle Schnittstelle</source>
        <translation>Serielle Schnittstelle</translation>
    </message>
    <message>
        <source>Port</source>
        <translation>Port</translation>
    </message>
    <message>
        <source>Baudrate</source>
        <translation>Baudrate</translation>
    </message>
    <message>
        <source>Datenbit</source>
        <translation>Datenbit</translation>
    </message>
    <message>
        <source>Parität</source>
        <translation>Parität</translation>
    </message>
    <message>
        <source>Stoppbit</source>
        <translation>Stoppbit</translation>
    </message>
    <message>
        <source>Verfügbare Schnittstellen</source>
        <translation>Verfügbare Schnittstellen</translation>
    </message>
    <message>
        <source>Aktualisieren</source>
        <translation>Aktualisieren</translation>
    </message>
    <message>
        <source>Keine</source>
        <translation>Keine</translation>
    </message>
    <message>
        <source>Gerade</source>
        <translation>Gerade</translation>
    </message>
    <message>
        <source>Ungerade</source>
        <translation>Ungerade</translation>
    </message>
    <message>
        <source>Markierung</source>
        <translation>Markierung</translation>
    </message>
    <message>
        <source>Leerzeichen</source>
        <translation>Leerzeichen</translation>
    </message>
    <message>
        <source>nicht angeschlossen</source>
        <translation>nicht angeschlossen</translation>
    </message>
</context>
<context>
    <name>gaugix::SheetTabStrip</name>
    <message>
        <source>Blatt</source>
        <translation>Blatt</translation>
    </message>
    <message>
        <source>Neues Blatt</source>
        <translation>Neues Blatt</translation>
    </message>
    <message>
        <source>Blatt Löschen</source>
        <translation>Blatt Löschen</translation>
    </message>
    <message>
        <source>Nach Links</source>
        <translation>Nach Links</translation>
    </message>
    <message>
        <source>Nach Rechts</source>
        <translation>Nach Rechts</translation>
    </message>
    <message>
        <source>Umbenennen</source>
        <translation>Umbenennen</translation>
    </message>
</context>
<context>
    <name>gaugix::SubListRow</name>
    <message>
        <source>Einstellungen öffnen</source>
        <translation>Einstellungen öffnen</translation>
    </message>
</context>
<context>
    <name>gaugix::TcpPortBox</name>
    <message>
        <source>TCP-Verbindung</source>
        <translation>TCP-Verbindung</translation>
    </message>
</context>
<context>
    <name>gaugix::TcpPortPage</name>
    <message>
        <source>TCP-Verbindung</source>
        <translation>TCP-Verbindung</translation>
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
        <translation>Empfangene Befehle</translation>
    </message>
    <message>
        <source>verarbeitet</source>
        <translation>verarbeitet</translation>
    </message>
    <message>
        <source>Gesendete Befehle</source>
        <translation>Gesendete Befehle</translation>
    </message>
</context>
<context>
    <name>gaugix::TextCheckRow</name>
    <message>
        <source>Aktiv</source>
        <translation>Aktiv</translation>
    </message>
</context>
<context>
    <name>gaugix::ThreadedToneOutput</name>
    <message>
        <source>Die Tonausgabe wird noch gesucht – bis dahin erklingt der Systemton.</source>
        <translation>Die Tonausgabe wird noch gesucht – bis dahin erklingt der Systemton.</translation>
    </message>
    <message>
        <source>Keine Tonausgabe gefunden – es erklingt der Systemton.</source>
        <translation>Keine Tonausgabe gefunden – es erklingt der Systemton.</translation>
    </message>
    <message>
        <source>Die Tonausgabe antwortet nicht – es erklingt der Systemton.</source>
        <translation>Die Tonausgabe antwortet nicht – es erklingt der Systemton.</translation>
    </message>
    <message>
        <source>Die Tonausgabe ist ausgefallen – es erklingt der Systemton.</source>
        <translation>Die Tonausgabe ist ausgefallen – es erklingt der Systemton.</translation>
    </message>
</context>
<context>
    <name>gaugix::UdpPortBox</name>
    <message>
        <source>IP/UDP Socket</source>
        <translation>IP/UDP Socket</translation>
    </message>
</context>
<context>
    <name>gaugix::UdpPortPage</name>
    <message>
        <source>IP/UDP Socket</source>
        <translation>IP/UDP Socket</translation>
    </message>
    <message>
        <source>Eigene IP-Adresse</source>
        <translation>Eigene IP-Adresse</translation>
    </message>
    <message>
        <source>Eigener Port</source>
        <translation>Eigener Port</translation>
    </message>
    <message>
        <source>Ziel-IP-Adresse</source>
        <translation>Ziel-IP-Adresse</translation>
    </message>
    <message>
        <source>Ziel-Port</source>
        <translation>Ziel-Port</translation>
    </message>
    <message>
        <source>Eigene Adressen</source>
        <translation>Eigene Adressen</translation>
    </message>
    <message>
        <source>Aktualisieren</source>
        <translation>Aktualisieren</translation>
    </message>
</context>
<context>
    <name>gaugix::UrlPortBox</name>
    <message>
        <source>URL-Anfrage</source>
        <translation>URL-Anfrage</translation>
    </message>
</context>
<context>
    <name>gaugix::UrlPortPage</name>
    <message>
        <source>URL Anfrage (kein SSL)</source>
        <translation>URL Anfrage (kein SSL)</translation>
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
        <translation>Benutzer</translation>
    </message>
    <message>
        <source>Passwort</source>
        <translation>Passwort</translation>
    </message>
</context>
<context>
    <name>gaugix::ValueTableRow</name>
    <message>
        <source>Wertetabelle</source>
        <translation>Wertetabelle</translation>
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
        <translation>Wert</translation>
    </message>
    <message>
        <source>Alle Werte markieren</source>
        <translation>Alle Werte markieren</translation>
    </message>
</context>
</TS>
