<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de">
<context>
    <name>RunTexts</name>
    <message>
        <source>preheat time</source>
        <translation>Vorheizzeit</translation>
    </message>
    <message>
        <source>time above liquidus</source>
        <translation>Zeit über Liquidus</translation>
    </message>
    <message>
        <source>peak</source>
        <translation>Spitzentemperatur</translation>
    </message>
    <message>
        <source>max rise</source>
        <translation>max. Anstieg</translation>
    </message>
    <message>
        <source>max fall</source>
        <translation>max. Abfall</translation>
    </message>
    <message>
        <source>probe difference</source>
        <translation>Fühlerdifferenz</translation>
    </message>
    <message>
        <source>n/a</source>
        <translation>k. A.</translation>
    </message>
    <message>
        <source>PASS</source>
        <translation>i. O.</translation>
    </message>
    <message>
        <source>FAIL</source>
        <translation>n. i. O.</translation>
    </message>
    <message>
        <source>in</source>
        <translation>innen</translation>
    </message>
    <message>
        <source>out</source>
        <translation>außen</translation>
    </message>
    <message>
        <source>Running</source>
        <translation>Läuft</translation>
    </message>
    <message>
        <source>Finished</source>
        <translation>Beendet</translation>
    </message>
    <message>
        <source>not present</source>
        <translation>nicht vorhanden</translation>
    </message>
    <message>
        <source>statistic</source>
        <translation>Kennwert</translation>
    </message>
    <message>
        <source>channel</source>
        <translation>Kanal</translation>
    </message>
    <message>
        <source>value</source>
        <translation>Wert</translation>
    </message>
    <message>
        <source>window</source>
        <translation>Fenster</translation>
    </message>
    <message>
        <source>share</source>
        <translation>Anteil</translation>
    </message>
    <message>
        <source>start</source>
        <translation>Start</translation>
    </message>
    <message>
        <source>count, peak</source>
        <translation>Anzahl, Spitze</translation>
    </message>
    <message>
        <source>Temp1, Time1</source>
        <translation>Temp1, Zeit1</translation>
    </message>
    <message>
        <source>Temp2, Time2</source>
        <translation>Temp2, Zeit2</translation>
    </message>
    <message>
        <source>Temp3, Time3</source>
        <translation>Temp3, Zeit3</translation>
    </message>
    <message>
        <source>length</source>
        <translation>Dauer</translation>
    </message>
    <message>
        <source>longest above</source>
        <translation>längste Phase darüber</translation>
    </message>
    <message>
        <source>warnings</source>
        <translation>Warnungen</translation>
    </message>
    <message>
        <source>warnings  none</source>
        <translation>Warnungen  keine</translation>
    </message>
    <message>
        <source>Warnings</source>
        <translation>Warnungen</translation>
    </message>
    <message>
        <source>none</source>
        <translation>keine</translation>
    </message>
    <message>
        <source>Statistic</source>
        <translation>Kennwert</translation>
    </message>
    <message>
        <source>Channel</source>
        <translation>Kanal</translation>
    </message>
    <message>
        <source>Value</source>
        <translation>Wert</translation>
    </message>
    <message>
        <source>Window</source>
        <translation>Fenster</translation>
    </message>
    <message>
        <source>Share used</source>
        <translation>Genutzter Anteil</translation>
    </message>
    <message>
        <source>In/out</source>
        <translation>Innen/außen</translation>
    </message>
    <message>
        <source>No process window checked</source>
        <translation>Kein Prozessfenster geprüft</translation>
    </message>
    <message>
        <source>Time (s)</source>
        <translation>Zeit (s)</translation>
    </message>
    <message>
        <source>Temperature (°C)</source>
        <translation>Temperatur (°C)</translation>
    </message>
    <message>
        <source>Profile report</source>
        <translation>Profilbericht</translation>
    </message>
    <message>
        <source>Reference </source>
        <translation>Referenz </translation>
    </message>
    <message>
        <source>not aligned</source>
        <translation>nicht ausgerichtet</translation>
    </message>
    <message>
        <source>not aligned with the first run</source>
        <translation>nicht am ersten Lauf ausgerichtet</translation>
    </message>
    <message>
        <source>the runs are aligned with it</source>
        <translation>die Läufe sind an ihm ausgerichtet</translation>
    </message>
    <message>
        <source>run</source>
        <translation>Lauf</translation>
    </message>
    <message>
        <source>Run</source>
        <translation>Lauf</translation>
    </message>
    <message>
        <source>mean</source>
        <translation>Mittelwert</translation>
    </message>
    <message>
        <source>mean ± 3 sd</source>
        <translation>Mittelwert ± 3 Stdabw.</translation>
    </message>
    <message>
        <source>out of window</source>
        <translation>außerhalb des Fensters</translation>
    </message>
    <message>
        <source>PWI</source>
        <translation>PWI</translation>
    </message>
    <message>
        <source>Preheat time</source>
        <translation>Vorheizzeit</translation>
    </message>
    <message>
        <source>Time above liquidus</source>
        <translation>Zeit über Liquidus</translation>
    </message>
    <message>
        <source>Peak</source>
        <translation>Spitzentemperatur</translation>
    </message>
    <message>
        <source>Max rise</source>
        <translation>Max. Anstieg</translation>
    </message>
    <message>
        <source>Max fall</source>
        <translation>Max. Abfall</translation>
    </message>
    <message>
        <source>Probe difference</source>
        <translation>Fühlerdifferenz</translation>
    </message>
    <message>
        <source>%1 %2</source>
        <translation>%1 %2</translation>
    </message>
    <message>
        <source>&lt; %1 %</source>
        <translation>&lt; %1 %</translation>
    </message>
    <message>
        <source>&gt; %1 %</source>
        <translation>&gt; %1 %</translation>
    </message>
    <message>
        <source>%1 %</source>
        <translation>%1 %</translation>
    </message>
    <message>
        <source>PWI %1</source>
        <translation>PWI %1</translation>
    </message>
    <message>
        <source>%1 to %2 %3</source>
        <translation>%1 bis %2 %3</translation>
    </message>
    <message>
        <source>liquidus %1, soak band %2, slope window %3</source>
        <translation>Liquidus %1, Haltezone %2, Steigungsfenster %3</translation>
    </message>
    <message>
        <source>1, 2</source>
        <translation>1, 2</translation>
    </message>
    <message>
        <source>channel %1</source>
        <translation>Kanal %1</translation>
    </message>
    <message>
        <source>no readings</source>
        <translation>keine Messwerte</translation>
    </message>
    <message>
        <source>never reaches %1</source>
        <translation>erreicht nie %1</translation>
    </message>
    <message>
        <source>no slope: the run is not longer than the %1 slope window</source>
        <translation>keine Steigung: der Lauf ist nicht länger als das Steigungsfenster von %1</translation>
    </message>
    <message>
        <source>channel 2 not present</source>
        <translation>Kanal 2 nicht vorhanden</translation>
    </message>
    <message>
        <source>not a statistic of one channel</source>
        <translation>kein Kennwert eines einzelnen Kanals</translation>
    </message>
    <message>
        <source>the reference never reaches %1</source>
        <translation>die Referenz erreicht nie %1</translation>
    </message>
    <message>
        <source>not yet at %1</source>
        <translation>noch nicht bei %1</translation>
    </message>
    <message>
        <source>the reference has no channel 2</source>
        <translation>die Referenz hat keinen Kanal 2</translation>
    </message>
    <message>
        <source>forecast from %1 readings after the alignment</source>
        <translation>Prognose ab %1 Messwerten nach der Ausrichtung</translation>
    </message>
    <message>
        <source>no alignment</source>
        <translation>keine Ausrichtung</translation>
    </message>
    <message>
        <source>not forecast</source>
        <translation>nicht prognostiziert</translation>
    </message>
    <message>
        <source>no reference</source>
        <translation>keine Referenz</translation>
    </message>
    <message>
        <source>in (%1)</source>
        <translation>innen (%1)</translation>
    </message>
    <message>
        <source>out (%1)</source>
        <translation>außen (%1)</translation>
    </message>
    <message>
        <source>in, worst</source>
        <translation>innen, schlechtester</translation>
    </message>
    <message>
        <source>out, worst</source>
        <translation>außen, schlechtester</translation>
    </message>
    <message>
        <source>%1  &lt;- worst</source>
        <translation>%1  &lt;- schlechtester</translation>
    </message>
    <message>
        <source>check against %1</source>
        <translation>Prüfung gegen %1</translation>
    </message>
    <message>
        <source>PWI %1  PASS</source>
        <translation>PWI %1  i. O.</translation>
    </message>
    <message>
        <source>PWI %1  FAIL</source>
        <translation>PWI %1  n. i. O.</translation>
    </message>
    <message>
        <source>PASS, PWI %1</source>
        <translation>i. O., PWI %1</translation>
    </message>
    <message>
        <source>FAIL, PWI %1</source>
        <translation>n. i. O., PWI %1</translation>
    </message>
    <message>
        <source>Running: expected PASS, PWI %1</source>
        <translation>Läuft: erwartet i. O., PWI %1</translation>
    </message>
    <message>
        <source>Running: expected FAIL, PWI %1</source>
        <translation>Läuft: erwartet n. i. O., PWI %1</translation>
    </message>
    <message>
        <source>FAIL at %1 s: %2 %3 above %4</source>
        <translation>n. i. O. bei %1 s: %2 %3 über %4</translation>
    </message>
    <message>
        <source>FAIL at %1 s: %2 %3 below %4</source>
        <translation>n. i. O. bei %1 s: %2 %3 unter %4</translation>
    </message>
    <message>
        <source>%1, %2</source>
        <translation>%1, %2</translation>
    </message>
    <message>
        <source>%1 (channel %2)</source>
        <translation>%1 (Kanal %2)</translation>
    </message>
    <message>
        <source>%1 (channels %2)</source>
        <translation>%1 (Kanäle %2)</translation>
    </message>
    <message>
        <source>%1: FAIL against %2: %3</source>
        <translation>%1: n. i. O. gegen %2: %3</translation>
    </message>
    <message>
        <source>%1 %2 below the reference from %3 s</source>
        <translation>%1 ab %3 s %2 unter der Referenz</translation>
    </message>
    <message>
        <source>%1 %2 above the reference from %3 s</source>
        <translation>%1 ab %3 s %2 über der Referenz</translation>
    </message>
    <message>
        <source>… and %1 more</source>
        <translation>… und %1 weitere</translation>
    </message>
    <message>
        <source>aligned at %1</source>
        <translation>ausgerichtet bei %1</translation>
    </message>
    <message>
        <source>not aligned, seconds from the start</source>
        <translation>nicht ausgerichtet, Sekunden ab dem Start</translation>
    </message>
    <message>
        <source>  %1 %2</source>
        <translation>  %1 %2</translation>
    </message>
    <message>
        <source>  %1 %2 (channel %3)</source>
        <translation>  %1 %2 (Kanal %3)</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>Window %1: liquidus %2, soak band %3</source>
        <translation>Fenster %1: Liquidus %2, Haltezone %3</translation>
    </message>
    <message>
        <source>Channel %1</source>
        <translation>Kanal %1</translation>
    </message>
    <message>
        <source>Liquidus %1</source>
        <translation>Liquidus %1</translation>
    </message>
    <message>
        <source>Soak band %1</source>
        <translation>Haltezone %1</translation>
    </message>
    <message>
        <source>Peak window %1</source>
        <translation>Spitzentemperatur-Fenster %1</translation>
    </message>
    <message>
        <source>n/a (%1)</source>
        <translation>k. A. (%1)</translation>
    </message>
    <message>
        <source>(%1) %2</source>
        <translation>(%1) %2</translation>
    </message>
    <message>
        <source>%1 at %2</source>
        <translation>%1 bei %2</translation>
    </message>
    <message>
        <source>above %1</source>
        <translation>über %1</translation>
    </message>
    <message>
        <source>preheat %1</source>
        <translation>Vorheizen %1</translation>
    </message>
    <message>
        <source>in band %1</source>
        <translation>in Haltezone %1</translation>
    </message>
    <message>
        <source>max rise (%1)</source>
        <translation>max. Anstieg (%1)</translation>
    </message>
    <message>
        <source>max fall (%1)</source>
        <translation>max. Abfall (%1)</translation>
    </message>
    <message>
        <source>%1, %2 (as stored)</source>
        <translation>%1, %2 (wie gespeichert)</translation>
    </message>
    <message>
        <source>%1 s  %2</source>
        <translation>%1 s  %2</translation>
    </message>
    <message>
        <source>%1 s  %2  %3</source>
        <translation>%1 s  %2  %3</translation>
    </message>
    <message>
        <source>not aligned: %1</source>
        <translation>nicht ausgerichtet: %1</translation>
    </message>
    <message>
        <source>shift %1 s</source>
        <translation>Versatz %1 s</translation>
    </message>
    <message>
        <source>shift %1 s (seconds from the start)</source>
        <translation>Versatz %1 s (Sekunden ab dem Start)</translation>
    </message>
    <message>
        <source>nothing to compare</source>
        <translation>nichts zu vergleichen</translation>
    </message>
    <message>
        <source>max %1 at %2 s, RMS %3 °C</source>
        <translation>max. %1 bei %2 s, RMS %3 °C</translation>
    </message>
    <message>
        <source>against the reference %1 (%2, tolerance %3): %4</source>
        <translation>gegen die Referenz %1 (%2, Toleranz %3): %4</translation>
    </message>
    <message>
        <source>%1  %2</source>
        <translation>%1  %2</translation>
    </message>
    <message>
        <source>%1, shift %2 s</source>
        <translation>%1, Versatz %2 s</translation>
    </message>
    <message>
        <source>stuck: loose probe, or readings replaced by the spike filter</source>
        <translation>eingefroren: Fühler lose oder Messwerte durch den Ausreißerfilter ersetzt</translation>
    </message>
    <message>
        <source>spike</source>
        <translation>Ausreißer</translation>
    </message>
    <message>
        <source>noisy</source>
        <translation>verrauscht</translation>
    </message>
    <message>
        <source>implausible</source>
        <translation>unplausibel</translation>
    </message>
    <message>
        <source>%1 (%2), Cpk %3</source>
        <translation>%1 (%2), Cpk %3</translation>
    </message>
    <message>
        <source>%1 (%2)</source>
        <translation>%1 (%2)</translation>
    </message>
    <message>
        <source>%1 (%2): mean %3, sd %4, Cpk %5</source>
        <translation>%1 (%2): Mittelwert %3, Stdabw. %4, Cpk %5</translation>
    </message>
    <message>
        <source>%1 (%2): mean %3, sd %4</source>
        <translation>%1 (%2): Mittelwert %3, Stdabw. %4</translation>
    </message>
</context>
</TS>
