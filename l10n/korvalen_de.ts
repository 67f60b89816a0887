<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de">
<context>
    <name>AnalysisModule</name>
    <message>
        <source>the run analysis module is missing: neither %1 nor %2 exists</source>
        <translation>das Modul der Laufanalyse fehlt: weder %1 noch %2 existiert</translation>
    </message>
    <message>
        <source>the run analysis module %1 is damaged (%2); install it again</source>
        <translation>das Modul der Laufanalyse %1 ist beschädigt (%2); bitte neu installieren</translation>
    </message>
    <message>
        <source>%1 is no run analysis module (a Qt plugin of &quot;%2&quot;)</source>
        <translation>%1 ist kein Modul der Laufanalyse (ein Qt-Plugin von „%2“)</translation>
    </message>
    <message>
        <source>the run analysis module %1 is of version %2, this program takes version %3: they come from different builds; install them together</source>
        <translation>das Modul der Laufanalyse %1 hat Version %2, dieses Programm erwartet Version %3: beide stammen aus verschiedenen Builds; bitte gemeinsam installieren</translation>
    </message>
    <message>
        <source>the run analysis module %1 cannot be loaded: %2</source>
        <translation>das Modul der Laufanalyse %1 kann nicht geladen werden: %2</translation>
    </message>
    <message>
        <source>the run analysis module %1 makes no run analysis</source>
        <translation>das Modul der Laufanalyse %1 liefert keine Laufanalyse</translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>Options:</source>
        <translation>Optionen:</translation>
    </message>
    <message>
        <source>Unknown option &apos;%1&apos;.</source>
        <translation>Unbekannte Option „%1“.</translation>
    </message>
    <message>
        <source>Unknown options: %1.</source>
        <translation>Unbekannte Optionen: %1.</translation>
    </message>
    <message>
        <source>Missing value after &apos;%1&apos;.</source>
        <translation>Fehlender Wert nach „%1“.</translation>
    </message>
    <message>
        <source>Unexpected value after &apos;%1&apos;.</source>
        <translation>Unerwarteter Wert nach „%1“.</translation>
    </message>
    <message>
        <source>The reflow profiler station on a serial port (the first one unless --port names one).</source>
        <translation>Die Reflow-Profiler-Station an einer seriellen Schnittstelle (der ersten, sofern --port keine andere nennt).</translation>
    </message>
    <message>
        <source>The reflow profiler station on a simulated recorder.</source>
        <translation>Die Reflow-Profiler-Station mit einem simulierten Messgerät.</translation>
    </message>
    <message>
        <source>Displays help on commandline options.</source>
        <translation>Zeigt die Hilfe zu den Befehlszeilenoptionen an.</translation>
    </message>
    <message>
        <source>Displays version information.</source>
        <translation>Zeigt Versionsinformationen an.</translation>
    </message>
    <message>
        <source>Open the serial port NAME (/dev/ttyUSB0, COM3) instead of the first.</source>
        <translation>Die serielle Schnittstelle NAME (/dev/ttyUSB0, COM3) statt der ersten öffnen.</translation>
    </message>
    <message>
        <source>List the serial ports: name, description, manufacturer.</source>
        <translation>Die seriellen Schnittstellen auflisten: Name, Beschreibung, Hersteller.</translation>
    </message>
    <message>
        <source>Keep every run in a history file of its own in DIR (made if missing), named from the run&apos;s start (2026-12-16_09-41-07.txt), rewritten every 10 readings and when the run stops.</source>
        <translation>Jeden Lauf in einer eigenen Verlaufsdatei in DIR ablegen (wird bei Bedarf angelegt), benannt nach dem Start des Laufs (2026-12-16_09-41-07.txt), alle 10 Messwerte und beim Ende des Laufs neu geschrieben.</translation>
    </message>
    <message>
        <source>Show the run analysis window beside the station (implied by the four options below).</source>
        <translation>Das Fenster der Laufanalyse neben der Station zeigen (durch die vier folgenden Optionen eingeschlossen).</translation>
    </message>
    <message>
        <source>Check every run against the process window WINDOW: sac305, sn63pb37 or a window file.</source>
        <translation>Jeden Lauf gegen das Prozessfenster WINDOW prüfen: sac305, sn63pb37 oder eine Fensterdatei.</translation>
    </message>
    <message>
        <source>Compare every run with the saved run FILE of the same recipe and forecast its verdict.</source>
        <translation>Jeden Lauf mit dem gespeicherten Lauf FILE desselben Rezepts vergleichen und seine Bewertung prognostizieren.</translation>
    </message>
    <message>
        <source>Align the runs where each first reaches T °C on channel 1 (1 to 500, default 100), or compare by seconds from the start (off).</source>
        <translation>Läufe dort ausrichten, wo jeder auf Kanal 1 erstmals T °C erreicht (1 bis 500, Vorgabe 100), oder nach Sekunden ab Start vergleichen (off).</translation>
    </message>
    <message>
        <source>Warn when a probe stays more than T °C (1 to 500, default 10) from the reference for 5 seconds.</source>
        <translation>Warnen, wenn ein Fühler 5 Sekunden lang mehr als T °C (1 bis 500, Vorgabe 10) von der Referenz abweicht.</translation>
    </message>
    <message>
        <source>Usage: %1 [options]</source>
        <translation>Aufruf: %1 [Optionen]</translation>
    </message>
    <message>
        <source>Unexpected argument &apos;%1&apos;.</source>
        <translation>Unerwartetes Argument „%1“.</translation>
    </message>
    <message>
        <source>--record given more than once.</source>
        <translation>--record mehrfach angegeben.</translation>
    </message>
    <message>
        <source>--record needs a folder.</source>
        <translation>--record benötigt einen Ordner.</translation>
    </message>
    <message>
        <source>%1: no serial ports found</source>
        <translation>%1: keine seriellen Schnittstellen gefunden</translation>
    </message>
    <message>
        <source>--port given more than once.</source>
        <translation>--port mehrfach angegeben.</translation>
    </message>
    <message>
        <source>--port needs a port name.</source>
        <translation>--port benötigt einen Schnittstellennamen.</translation>
    </message>
    <message>
        <source>%1 given more than once</source>
        <translation>%1 mehrfach angegeben.</translation>
    </message>
    <message>
        <source>%1 needs a value</source>
        <translation>%1 benötigt einen Wert.</translation>
    </message>
    <message>
        <source>--align takes a temperature from 1 to 500 °C or off, not &apos;%1&apos;</source>
        <translation>--align erwartet eine Temperatur von 1 bis 500 °C oder off, nicht „%1“.</translation>
    </message>
    <message>
        <source>--tolerance takes a temperature from 1 to 500 °C, not &apos;%1&apos;</source>
        <translation>--tolerance erwartet eine Temperatur von 1 bis 500 °C, nicht „%1“.</translation>
    </message>
    <message>
        <source>--lane takes 1 (front) or 2 (back), not &apos;%1&apos;</source>
        <translation>--lane nimmt 1 (vorn) oder 2 (hinten), nicht „%1“</translation>
    </message>
    <message>
        <source>--cfx-handle takes up to 100 letters, digits, &apos;.&apos;, &apos;-&apos; and &apos;_&apos;, not &apos;%1&apos;</source>
        <translation>--cfx-handle nimmt bis zu 100 Buchstaben, Ziffern, „.“, „-“ und „_“, nicht „%1“</translation>
    </message>
    <message>
        <source>%1: longer than 100 bytes</source>
        <translation>%1: länger als 100 Bytes</translation>
    </message>
    <message>
        <source>%1: a control character</source>
        <translation>%1: ein Steuerzeichen</translation>
    </message>
    <message>
        <source>--product gives the window, reference, alignment and tolerance: not with %1</source>
        <translation>--product gibt Fenster, Referenz, Ausrichtung und Toleranz vor: nicht mit %1</translation>
    </message>
    <message>
        <source>The runs are of the product NAME: its window, reference, alignment and tolerance from its file in the products folder; with --record each run&apos;s facts go beside it (NAME.json).</source>
        <translation>Die Läufe gehören zum Produkt NAME: Fenster, Referenz, Ausrichtung und Toleranz aus seiner Datei im Produktordner; mit --record wird neben jedem Lauf seine Angabendatei abgelegt (NAME.json).</translation>
    </message>
    <message>
        <source>The products folder (default $XDG_DATA_HOME/korvalen/products).</source>
        <translation>Der Produktordner (Vorgabe $XDG_DATA_HOME/korvalen/products).</translation>
    </message>
    <message>
        <source>The lot the runs belong to.</source>
        <translation>Das Los, zu dem die Läufe gehören.</translation>
    </message>
    <message>
        <source>The barcode of the unit carried through the oven.</source>
        <translation>Der Barcode der Baugruppe, die durch den Ofen läuft.</translation>
    </message>
    <message>
        <source>The oven&apos;s name (default the host&apos;s name).</source>
        <translation>Der Name des Ofens (Vorgabe: der Name des Rechners).</translation>
    </message>
    <message>
        <source>The oven&apos;s lane: 1 the front, 2 the back (default 1).</source>
        <translation>Die Spur des Ofens: 1 vorn, 2 hinten (Vorgabe 1).</translation>
    </message>
    <message>
        <source>The station&apos;s IPC-CFX handle (default korvalen.&lt;host name&gt;).</source>
        <translation>Das IPC-CFX-Handle der Station (Vorgabe korvalen.&lt;Rechnername&gt;).</translation>
    </message>
</context>
<context>
    <name>DesktopSession</name>
    <message>
        <source>%1: the station needs a desktop session, and neither DISPLAY nor WAYLAND_DISPLAY is set (korvalen-history works without one)</source>
        <translation>%1: Die Station benötigt eine Desktop-Sitzung, aber weder DISPLAY noch WAYLAND_DISPLAY ist gesetzt (korvalen-history funktioniert auch ohne)</translation>
    </message>
</context>
<context>
    <name>ErrorBox</name>
    <message>
        <source>%1.</source>
        <extracomment>The error box&apos;s message with a full stop after it.</extracomment>
        <translation>%1.</translation>
    </message>
</context>
<context>
    <name>HistoryTool</name>
    <message>
        <source>--%1: %2</source>
        <translation>--%1: %2</translation>
    </message>
    <message>
        <source>only one of --json, --csv, --pdf, --png, --report, --overlay, --trend</source>
        <translation>nur eine von --json, --csv, --pdf, --png, --report, --overlay, --trend</translation>
    </message>
    <message>
        <source>--reference goes with the table, --json, --report or --overlay</source>
        <translation>--reference gilt nur mit der Tabelle, --json, --report oder --overlay</translation>
    </message>
    <message>
        <source>--channel goes with --overlay or --trend</source>
        <translation>--channel gilt nur mit --overlay oder --trend</translation>
    </message>
    <message>
        <source>--report needs a file name ending in .pdf</source>
        <translation>--report benötigt einen Dateinamen mit der Endung .pdf</translation>
    </message>
    <message>
        <source>--overlay needs a file name ending in .png or .pdf</source>
        <translation>--overlay benötigt einen Dateinamen mit der Endung .png oder .pdf</translation>
    </message>
    <message>
        <source>--trend needs a file name ending in .png or .csv</source>
        <translation>--trend benötigt einen Dateinamen mit der Endung .png oder .csv</translation>
    </message>
    <message>
        <source>--channel: 1 or 2 with --trend</source>
        <translation>--channel: 1 oder 2 mit --trend</translation>
    </message>
    <message>
        <source>--channel: 1, 2 or both</source>
        <translation>--channel: 1, 2 oder both</translation>
    </message>
    <message>
        <source>--soak takes LOW:HIGH, as 150:200</source>
        <translation>--soak erwartet LOW:HIGH, z. B. 150:200</translation>
    </message>
    <message>
        <source>--soak: LOW is above HIGH</source>
        <translation>--soak: LOW liegt über HIGH</translation>
    </message>
    <message>
        <source>--window: at least 1 s</source>
        <translation>--window: mindestens 1 s</translation>
    </message>
    <message>
        <source>--align goes with --reference or --overlay</source>
        <translation>--align gilt nur mit --reference oder --overlay</translation>
    </message>
    <message>
        <source>--tolerance goes with --reference</source>
        <translation>--tolerance gilt nur mit --reference</translation>
    </message>
    <message>
        <source>--list-windows takes only --json and one window&apos;s name</source>
        <translation>--list-windows erlaubt nur --json und den Namen eines Prozessfensters</translation>
    </message>
    <message>
        <source>--check goes with the table, --json, --report or --trend</source>
        <translation>--check gilt nur mit der Tabelle, --json, --report oder --trend</translation>
    </message>
    <message>
        <source>--check takes the liquidus, soak band and slope window from its window</source>
        <translation>--check übernimmt Liquidus, Haltezone und Steigungsfenster aus seinem Prozessfenster</translation>
    </message>
    <message>
        <source>no history file given</source>
        <translation>keine Verlaufsdatei angegeben</translation>
    </message>
    <message>
        <source>--csv takes one history file</source>
        <translation>--csv erwartet genau eine Verlaufsdatei</translation>
    </message>
    <message>
        <source>--pdf takes one history file</source>
        <translation>--pdf erwartet genau eine Verlaufsdatei</translation>
    </message>
    <message>
        <source>--png takes one history file</source>
        <translation>--png erwartet genau eine Verlaufsdatei</translation>
    </message>
    <message>
        <source>write failed</source>
        <translation>Schreiben fehlgeschlagen</translation>
    </message>
    <message>
        <source>not open for writing</source>
        <translation>nicht zum Schreiben geöffnet</translation>
    </message>
    <message>
        <source>standard output</source>
        <translation>Standardausgabe</translation>
    </message>
    <message>
        <source>korvalen-history: standard output: %1</source>
        <translation>korvalen-history: Standardausgabe: %1</translation>
    </message>
    <message>
        <source>korvalen-history: --list-windows: no built-in window %1</source>
        <translation>korvalen-history: --list-windows: kein eingebautes Prozessfenster %1</translation>
    </message>
    <message>
        <source>the output would replace the window file %1</source>
        <translation>die Ausgabe würde die Fensterdatei %1 ersetzen</translation>
    </message>
    <message>
        <source>korvalen-history: %1: %2</source>
        <translation>korvalen-history: %1: %2</translation>
    </message>
    <message>
        <source>korvalen-history: %1</source>
        <translation>korvalen-history: %1</translation>
    </message>
    <message>
        <source>%1: skipped: %2</source>
        <translation>%1: übersprungen: %2</translation>
    </message>
    <message>
        <source>%1: fewer than 2 readings, nothing to draw; left out</source>
        <translation>%1: weniger als 2 Messwerte, nichts zu zeichnen; ausgelassen</translation>
    </message>
    <message>
        <source>%1: no run to draw; nothing written</source>
        <translation>%1: kein Lauf zu zeichnen; nichts geschrieben</translation>
    </message>
    <message>
        <source>--baseline goes with --trend</source>
        <translation>--baseline gehört zu --trend</translation>
    </message>
    <message>
        <source>--baseline: a number of runs, at least 2</source>
        <translation>--baseline: eine Anzahl von Läufen, mindestens 2</translation>
    </message>
    <message>
        <source>--init goes with --store</source>
        <translation>--init gehört zu --store</translation>
    </message>
    <message>
        <source>--store goes with runs, --init, --check, --station and the runs&apos; facts only</source>
        <translation>--store geht nur mit Läufen, --init, --check, --station und den Angaben der Läufe</translation>
    </message>
    <message>
        <source>
The trend&apos;s control rules: --trend rings each point that breaks a Western
Electric rule (1: beyond 3 sd; 2: 2 of 3 in a row beyond 2 sd on one side;
3: 4 of 5 in a row beyond 1 sd on one side; 4: 8 in a row on one side of
the mean) and lists them on standard output, with --json as JSON (one
object per statistic); the CSV gets the columns rule1 to rule4.
  --baseline N        with --trend: judge the rules by the mean and sd of
                      the first N runs (at least 2) instead of all runs
</source>
        <translation>
Regelkarten-Regeln des Trends: --trend kreist jeden Punkt ein, der eine
Western-Electric-Regel verletzt (1: außerhalb 3 Stdabw.; 2: 2 von 3 in Folge
außerhalb 2 Stdabw. auf einer Seite; 3: 4 von 5 in Folge außerhalb 1 Stdabw.
auf einer Seite; 4: 8 in Folge auf einer Seite des Mittelwerts) und nennt sie
auf der Standardausgabe, mit --json als JSON (ein Objekt je Kennwert); die
CSV erhält die Spalten rule1 bis rule4.
  --baseline N        mit --trend: die Regeln nach Mittelwert und Stdabw. der
                      ersten N Läufe (mindestens 2) statt aller Läufe prüfen
</translation>
    </message>
    <message>
        <source>
The run store: each run kept once, under the SHA-256 of its file&apos;s bytes.
  --store FILE        put the runs (files or folders) into the store FILE
                      and say how many were new and how many already there
  --init              with --store: make the store FILE first (an existing
                      store is kept, an older layout upgraded)
  --station NAME      with --store: the station the runs come from (default
                      this machine&apos;s name)
  --product, --recipe, --lot, --barcode, --oven, --lane TEXT
                      with --store: the runs&apos; facts, kept as given
</source>
        <translation>
Der Laufspeicher: jeder Lauf einmal, unter dem SHA-256 der Bytes seiner Datei.
  --store FILE        die Läufe (Dateien oder Ordner) in den Speicher FILE
                      legen und sagen, wie viele neu und wie viele schon da waren
  --init              mit --store: den Speicher FILE zuerst anlegen (ein
                      vorhandener bleibt, ein älteres Format wird erneuert)
  --station NAME      mit --store: die Station, von der die Läufe kommen
                      (Vorgabe: der Name dieses Rechners)
  --product, --recipe, --lot, --barcode, --oven, --lane TEXT
                      mit --store: die Angaben der Läufe, wie gegeben
</translation>
    </message>
    <message>
        <source>korvalen-history: %1: this program keeps no run store</source>
        <translation>korvalen-history: %1: dieses Programm führt keinen Laufspeicher</translation>
    </message>
    <message>
        <source>%1: %2 new, %3 already there</source>
        <translation>%1: %2 neu, %3 schon vorhanden</translation>
    </message>
    <message>
        <source>%1: a baseline of %2 runs, but only %3 were read; nothing written</source>
        <translation>%1: eine Basis von %2 Läufen, aber nur %3 gelesen; nichts geschrieben</translation>
    </message>
    <message>
        <source>--forecast-at goes with --reference and the table or --json</source>
        <translation>--forecast-at gehört zu --reference und der Tabelle oder --json</translation>
    </message>
    <message>
        <source>--forecast-at: at least 1 reading</source>
        <translation>--forecast-at: mindestens 1 Messwert</translation>
    </message>
    <message>
        <source>usage: korvalen-history [OPTIONS] RUN.txt [RUN2.txt ...]
       korvalen-history --list-windows [--json] [NAME]
Statistics of saved reflow runs, one block per file; with --check, each
run against a process window.

  --json              the statistics as JSON, one object per line
  --csv OUT           the readings of one run as CSV: second,channel1,channel2
  --pdf OUT           the printed page of one run as PDF
  --png OUT           the chart of one run as PNG
  --report OUT.pdf    a one-page report of each run: both probes charted,
                      the statistics and, with --check, the window, PWI
                      and PASS or FAIL
  --overlay OUT       the runs on one chart, OUT.png or OUT.pdf
  --reference GOLD    each run&apos;s deviation from the reference run GOLD, with
                      the table, --json, --report or --overlay (with
                      --overlay --json on standard output, one object per
                      line)
  --align T|off       align the runs where channel 1 first reaches T °C
                      (1 to 500, default 100); off compares second by
                      second from the start; with --reference or --overlay
  --tolerance T       warn of a probe more than T °C (1 to 500, default 10)
                      from the reference for 5 s running; with --reference
  --forecast-at N     with --reference, the table or --json: what the
                      station would have shown after N readings of each
                      run: the expected figures with their uncertainty,
                      the verdict and PWI, the fit to the reference
  --channel C         with --overlay: 1, 2 or both; with --trend: 1 or 2
                      (default 1)
  --trend OUT         each statistic run by run in recorded order, with mean
                      and mean ± 3 sd: OUT.png, or OUT.csv with a summary
                      (Cpk with --check)
  --check WINDOW      check each run against a process window: sac305,
                      sn63pb37, or a window file (JSON); the window gives
                      the liquidus, soak band and slope window
  --list-windows      the built-in windows with their limits; with NAME
                      that one only (with --json a ready window file)
  --liquidus T        liquidus temperature in °C (default 217)
  --soak LOW:HIGH     soak band in °C, both ends included (default 150:200;
                      one value, where it used to be two)
  --window S          slope window in seconds, at least 1 (default 10)
  --verbose           name the files a folder holds that are skipped
  --help              this text
  --version           the program&apos;s version
  --                  every later argument is a file
A folder given with --report, --overlay or --trend stands for its history
files: other files and leftover temporary files are skipped quietly; a
file that cannot be read is named and skipped.

Exit status: 0 done (every checked run passes), 1 a file could not be read
or an output not written, 2 a bad command line or window file, 3 a run out
of its window.
</source>
        <translation>Aufruf: korvalen-history [OPTIONS] RUN.txt [RUN2.txt ...]
        korvalen-history --list-windows [--json] [NAME]
Kennwerte gespeicherter Reflow-Läufe, ein Block je Datei; mit --check wird
jeder Lauf gegen ein Prozessfenster geprüft.

  --json              die Kennwerte als JSON, ein Objekt je Zeile
  --csv OUT           Messwerte eines Laufs als CSV: second,channel1,channel2
  --pdf OUT           die Druckseite eines Laufs als PDF
  --png OUT           das Diagramm eines Laufs als PNG
  --report OUT.pdf    ein einseitiger Bericht je Lauf: beide Fühler im
                      Diagramm, die Kennwerte und, mit --check, das
                      Prozessfenster, der PWI und i. O. oder n. i. O.
  --overlay OUT       die Läufe in einem Diagramm, OUT.png oder OUT.pdf
  --reference GOLD    die Abweichung jedes Laufs vom Referenzlauf GOLD, mit
                      der Tabelle, --json, --report oder --overlay (mit
                      --overlay --json auf der Standardausgabe, ein Objekt
                      je Zeile)
  --align T|off       die Läufe dort ausrichten, wo Kanal 1 erstmals T °C
                      erreicht (1 bis 500, Vorgabe 100); off vergleicht Sekunde
                      für Sekunde ab dem Start; mit --reference oder --overlay
  --tolerance T       warnen, wenn ein Fühler 5 s lang mehr als T °C von der
                      Referenz abweicht (1 bis 500, Vorgabe 10); mit
                      --reference
  --forecast-at N     mit --reference, der Tabelle oder --json: was die
                      Station nach N Messwerten jedes Laufs gezeigt hätte:
                      die erwarteten Kennwerte mit ihrer Unsicherheit,
                      Bewertung und PWI, die Anpassung an die Referenz
  --channel C         mit --overlay: 1, 2 oder both; mit --trend: 1 oder 2
                      (Vorgabe 1)
  --trend OUT         jeder Kennwert Lauf für Lauf in Aufzeichnungsfolge, mit
                      Mittelwert und Mittelwert ± 3 Stdabw.: OUT.png, oder
                      OUT.csv mit Zusammenfassung (Cpk mit --check)
  --check WINDOW      jeden Lauf gegen ein Prozessfenster prüfen: sac305,
                      sn63pb37 oder eine Fensterdatei (JSON); das Fenster
                      liefert Liquidus, Haltezone und Steigungsfenster
  --list-windows      die eingebauten Prozessfenster mit ihren Grenzen; mit
                      NAME nur dieses (mit --json eine fertige Fensterdatei)
  --liquidus T        Liquidustemperatur in °C (Vorgabe 217)
  --soak LOW:HIGH     Haltezone in °C, beide Grenzen eingeschlossen (Vorgabe
                      150:200; ein Wert, wo es früher zwei waren)
  --window S          Steigungsfenster in Sekunden, mindestens 1 (Vorgabe 10)
  --verbose           die übersprungenen Dateien eines Ordners nennen
  --help              dieser Text
  --version           die Version des Programms
  --                  jedes weitere Argument ist eine Datei
Ein Ordner bei --report, --overlay oder --trend steht für seine
Verlaufsdateien: andere Dateien und zurückgebliebene temporäre Dateien
werden stillschweigend übersprungen; eine Datei, die sich nicht lesen
lässt, wird genannt und übersprungen.

Exit-Status: 0 fertig (jeder geprüfte Lauf i. O.), 1 eine Datei war nicht
lesbar oder eine Ausgabe nicht schreibbar, 2 fehlerhafte Befehlszeile oder
Fensterdatei, 3 ein Lauf außerhalb seines Prozessfensters.
</translation>
    </message>
    <message>
        <source>only one of --json, --cfx-json, --csv, --pdf, --png, --report, --overlay, --trend</source>
        <translation>nur eine von --json, --cfx-json, --csv, --pdf, --png, --report, --overlay, --trend</translation>
    </message>
    <message>
        <source>--station and --recipe go with --store</source>
        <translation>--station und --recipe gehören zu --store</translation>
    </message>
    <message>
        <source>%1 goes with --cfx-json</source>
        <translation>%1 gehört zu --cfx-json</translation>
    </message>
    <message>
        <source>--product gives the window: not with --check</source>
        <translation>--product gibt das Fenster vor: nicht mit --check</translation>
    </message>
    <message>
        <source>--cfx-json needs --product or --check</source>
        <translation>--cfx-json braucht --product oder --check</translation>
    </message>
    <message>
        <source>--product takes the liquidus, soak band and slope window from its window</source>
        <translation>--product nimmt Liquidus, Haltezone und Steigungsfenster aus seinem Fenster</translation>
    </message>
    <message>
        <source>no products folder: give --products</source>
        <translation>kein Produktordner: --products angeben</translation>
    </message>
    <message>
        <source>
IPC-CFX messages of saved runs:
  --cfx-json          each run&apos;s CFX.Production.Processing.UnitsProcessed
                      message, one per line, with --product or --check;
                      the same run always gets the same UniqueID
  --product NAME      the product the runs are of: its recipe, window and
                      name, from the products folder
  --products DIR      the products folder (default
                      $XDG_DATA_HOME/korvalen/products)
  --oven NAME         the oven&apos;s name (default the host&apos;s name)
  --lane 1|2          the oven&apos;s lane, 1 front, 2 back (default 1)
  --cfx-handle H      the sender&apos;s CFX handle (default korvalen.&lt;host&gt;)
  --lot LOT           the lot of the runs
  --barcode CODE      the barcode of the unit carried through the oven
</source>
        <translation>
IPC-CFX-Nachrichten gespeicherter Läufe:
  --cfx-json          die Nachricht CFX.Production.Processing.UnitsProcessed
                      jedes Laufs, eine je Zeile, mit --product oder --check;
                      derselbe Lauf erhält immer dieselbe UniqueID
  --product NAME      das Produkt der Läufe: Rezept, Fenster und Name aus
                      dem Produktordner
  --products DIR      der Produktordner (Vorgabe
                      $XDG_DATA_HOME/korvalen/products)
  --oven NAME         der Name des Ofens (Vorgabe: der Name des Rechners)
  --lane 1|2          die Spur des Ofens, 1 vorn, 2 hinten (Vorgabe 1)
  --cfx-handle H      das CFX-Handle des Absenders (Vorgabe korvalen.&lt;Rechner&gt;)
  --lot LOT           das Los der Läufe
  --barcode CODE      der Barcode der Baugruppe, die durch den Ofen läuft
</translation>
    </message>
</context>
<context>
    <name>Pictures</name>
    <message>
        <source>the picture could not be encoded</source>
        <translation>das Bild konnte nicht kodiert werden</translation>
    </message>
    <message>
        <source>Overlay</source>
        <translation>Überlagerung</translation>
    </message>
    <message>
        <source>%1 curves do not fit one page&apos;s legend (at most %2); draw fewer runs, or a PNG</source>
        <translation>%1 Kurven passen nicht in die Legende einer Seite (höchstens %2); weniger Läufe zeichnen oder ein PNG</translation>
    </message>
    <message>
        <source>a run&apos;s stored date and time are too long for the page&apos;s legend; draw a PNG</source>
        <translation>Gespeichertes Datum und Uhrzeit eines Laufs sind zu lang für die Legende der Seite; ein PNG zeichnen</translation>
    </message>
    <message>
        <source>the PDF document could not be started</source>
        <translation>das PDF-Dokument konnte nicht begonnen werden</translation>
    </message>
    <message>
        <source>Temp1</source>
        <translation>Temp1</translation>
    </message>
    <message>
        <source>Time1</source>
        <translation>Zeit1</translation>
    </message>
    <message>
        <source>Temp2</source>
        <translation>Temp2</translation>
    </message>
    <message>
        <source>Time2</source>
        <translation>Zeit2</translation>
    </message>
    <message>
        <source>Temp3</source>
        <translation>Temp3</translation>
    </message>
    <message>
        <source>Time3</source>
        <translation>Zeit3</translation>
    </message>
</context>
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
        <translation>innerhalb</translation>
    </message>
    <message>
        <source>out</source>
        <translation>außerhalb</translation>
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
        <translation>Im Fenster</translation>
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
        <translation>Lauf Nr.</translation>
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
        <translation>innerhalb (%1)</translation>
    </message>
    <message>
        <source>out (%1)</source>
        <translation>außerhalb (%1)</translation>
    </message>
    <message>
        <source>in, worst</source>
        <translation>innerhalb, schlechtester</translation>
    </message>
    <message>
        <source>out, worst</source>
        <translation>außerhalb, schlechtester</translation>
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
    <message>
        <source>unreadable</source>
        <translation>unlesbar</translation>
    </message>
    <message>
        <source>Soak band</source>
        <translation>Haltezone</translation>
    </message>
    <message>
        <source>Peak window</source>
        <translation>Spitzentemperatur-Fenster</translation>
    </message>
    <message>
        <source>Liquidus</source>
        <translation>Liquidus</translation>
    </message>
    <message>
        <source>Probe %1</source>
        <translation>Fühler %1</translation>
    </message>
    <message>
        <source>breaks a rule</source>
        <translation>verletzt eine Regel</translation>
    </message>
    <message>
        <source>no rule broken</source>
        <translation>keine Regel verletzt</translation>
    </message>
    <message>
        <source>%1 (%2): baseline mean %3, sd %4 (first %5 runs), Cpk %6</source>
        <translation>%1 (%2): Basis-Mittelwert %3, Stdabw. %4 (erste %5 Läufe), Cpk %6</translation>
    </message>
    <message>
        <source>%1 (%2): baseline mean %3, sd %4 (first %5 runs)</source>
        <translation>%1 (%2): Basis-Mittelwert %3, Stdabw. %4 (erste %5 Läufe)</translation>
    </message>
    <message>
        <source>rule 1: beyond 3 sd</source>
        <translation>Regel 1: außerhalb 3 Stdabw.</translation>
    </message>
    <message>
        <source>rule 2: 2 of 3 in a row beyond 2 sd on one side</source>
        <translation>Regel 2: 2 von 3 in Folge außerhalb 2 Stdabw. auf einer Seite</translation>
    </message>
    <message>
        <source>rule 3: 4 of 5 in a row beyond 1 sd on one side</source>
        <translation>Regel 3: 4 von 5 in Folge außerhalb 1 Stdabw. auf einer Seite</translation>
    </message>
    <message>
        <source>rule 4: 8 in a row on one side of the mean</source>
        <translation>Regel 4: 8 in Folge auf einer Seite des Mittelwerts</translation>
    </message>
    <message>
        <source>%1 (%2): no spread, no rule judged</source>
        <translation>%1 (%2): keine Streuung, keine Regel geprüft</translation>
    </message>
    <message>
        <source>%1 (%2): mean %3, sd %4 of the first %5 runs</source>
        <translation>%1 (%2): Mittelwert %3, Stdabw. %4 der ersten %5 Läufe</translation>
    </message>
    <message>
        <source>%1 (%2): mean %3, sd %4 of all %5 runs</source>
        <translation>%1 (%2): Mittelwert %3, Stdabw. %4 aller %5 Läufe</translation>
    </message>
    <message>
        <source>run %1 (%2): %3, %4</source>
        <translation>Lauf %1 (%2): %3, %4</translation>
    </message>
    <message>
        <source>%1: the run store: %2</source>
        <translation>%1: der Laufspeicher: %2</translation>
    </message>
    <message>
        <source>%1: the run store has layout %2, newer than this program&apos;s %3; not opened</source>
        <translation>%1: der Laufspeicher hat das Format %2, neuer als %3 dieses Programms; nicht geöffnet</translation>
    </message>
    <message>
        <source>%1: a database of other tables, not a run store</source>
        <translation>%1: eine Datenbank mit anderen Tabellen, kein Laufspeicher</translation>
    </message>
    <message>
        <source>damaged readings</source>
        <translation>beschädigte Messwerte</translation>
    </message>
    <message>
        <source>%1: empty</source>
        <translation>%1: leer</translation>
    </message>
    <message>
        <source>%1: longer than %2 bytes</source>
        <translation>%1: länger als %2 Bytes</translation>
    </message>
    <message>
        <source>the run departs from the reference since %1 s</source>
        <translation>der Lauf weicht seit %1 s von der Referenz ab</translation>
    </message>
    <message>
        <source>Running: no forecast, %1</source>
        <translation>Läuft: keine Vorhersage, %1</translation>
    </message>
    <message>
        <source>%1, uncertain</source>
        <translation>%1, unsicher</translation>
    </message>
    <message>
        <source>%1 ± %2 %3</source>
        <translation>%1 ± %2 %3</translation>
    </message>
    <message>
        <source>Running: PASS or FAIL, %1 %2 near the top</source>
        <translation>Läuft: i. O. oder n. i. O., %1 %2 nahe der Obergrenze</translation>
    </message>
    <message>
        <source>Running: PASS or FAIL, %1 %2 near the bottom</source>
        <translation>Läuft: i. O. oder n. i. O., %1 %2 nahe der Untergrenze</translation>
    </message>
    <message>
        <source>shift %1 s, stretch %2, offset %3 °C, lag %4, residual %5 °C</source>
        <translation>Verschiebung %1 s, Streckung %2, Versatz %3 °C, Trägheit %4, Rest %5 °C</translation>
    </message>
    <message>
        <source>after %1 readings, against the reference %2 (%3, tolerance %4)</source>
        <translation>nach %1 Messwerten, gegen die Referenz %2 (%3, Toleranz %4)</translation>
    </message>
    <message>
        <source>fit of %1</source>
        <translation>Anpassung von %1</translation>
    </message>
    <message>
        <source>so far</source>
        <translation>bisher</translation>
    </message>
    <message>
        <source>expected</source>
        <translation>erwartet</translation>
    </message>
</context>
<context>
    <name>RunsProgram</name>
    <message>
        <source>Browse the runs of folders of history files.</source>
        <translation>Die Läufe in Ordnern mit Verlaufsdateien durchsehen.</translation>
    </message>
    <message>
        <source>Check every run against WINDOW (sac305, sn63pb37 or a window file).</source>
        <translation>Jeden Lauf gegen WINDOW prüfen (sac305, sn63pb37 oder eine Fensterdatei).</translation>
    </message>
    <message>
        <source>Folders and history files.</source>
        <translation>Ordner und Verlaufsdateien.</translation>
    </message>
    <message>
        <source>korvalen-runs: %1</source>
        <translation>korvalen-runs: %1</translation>
    </message>
</context>
<context>
    <name>SerialComm</name>
    <message>
        <source>cannot open serial port %1: %2 (the user needs read and write access: add it to the dialout group, sudo usermod -aG dialout $USER, and log in again)</source>
        <translation>serielle Schnittstelle %1 kann nicht geöffnet werden: %2 (der Benutzer braucht Lese- und Schreibzugriff: ihn zur Gruppe dialout hinzufügen, sudo usermod -aG dialout $USER, und neu anmelden)</translation>
    </message>
    <message>
        <source>cannot open serial port %1: %2</source>
        <translation>serielle Schnittstelle %1 kann nicht geöffnet werden: %2</translation>
    </message>
</context>
<context>
    <name>StationTexts</name>
    <message>
        <source>Unexpected error</source>
        <translation>Unerwarteter Fehler</translation>
    </message>
    <message>
        <source>Error opening serial port</source>
        <translation>Fehler beim Öffnen der seriellen Schnittstelle</translation>
    </message>
    <message>
        <source>This serial port already opened</source>
        <translation>Diese serielle Schnittstelle ist bereits geöffnet</translation>
    </message>
    <message>
        <source>File handle is not a comm handle </source>
        <translation>Dateihandle ist kein Schnittstellen-Handle </translation>
    </message>
    <message>
        <source>Waitting For Command</source>
        <translation>Warte auf Befehl</translation>
    </message>
    <message>
        <source>Waitting...</source>
        <translation>Warte...</translation>
    </message>
    <message>
        <source>Running...</source>
        <translation>Läuft...</translation>
    </message>
    <message>
        <source>Stop</source>
        <extracomment>The status once the recorder has confirmed the stop (not the command).</extracomment>
        <translation>Gestoppt</translation>
    </message>
    <message>
        <source>fault</source>
        <translation>Störung</translation>
    </message>
    <message>
        <source>Finished!</source>
        <translation>Fertig!</translation>
    </message>
    <message>
        <source>Invalid filename</source>
        <translation>Ungültiger Dateiname</translation>
    </message>
    <message>
        <source>File not found</source>
        <translation>Datei nicht gefunden</translation>
    </message>
    <message>
        <source>Too many open files</source>
        <translation>Zu viele offene Dateien</translation>
    </message>
    <message>
        <source>File access denied</source>
        <translation>Dateizugriff verweigert</translation>
    </message>
    <message>
        <source>Read-only file system</source>
        <translation>Schreibgeschütztes Dateisystem</translation>
    </message>
    <message>
        <source>Disk full</source>
        <translation>Datenträger voll</translation>
    </message>
    <message>
        <source>There is no default printer currently selected</source>
        <translation>Es ist derzeit kein Standarddrucker ausgewählt</translation>
    </message>
    <message>
        <source>Operation not supported on selected printer</source>
        <translation>Der Vorgang wird vom ausgewählten Drucker nicht unterstützt</translation>
    </message>
    <message>
        <source>Printer selected is not valid</source>
        <translation>Der ausgewählte Drucker ist ungültig</translation>
    </message>
    <message>
        <source>Printing in progress</source>
        <translation>Druckvorgang läuft</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not a valid integer value</source>
        <translation>„%1“ ist kein gültiger Ganzzahlwert</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not a valid date</source>
        <translation>„%1“ ist kein gültiges Datum</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not a valid time</source>
        <translation>„%1“ ist keine gültige Uhrzeit</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not a valid reading count</source>
        <translation>„%1“ ist keine gültige Anzahl von Messwerten</translation>
    </message>
    <message>
        <source>I/O error %1</source>
        <translation>E/A-Fehler %1</translation>
    </message>
    <message>
        <source>Temp:  %1 ℃</source>
        <extracomment>The current temperature&apos;s label above the chart.</extracomment>
        <translation>Temp.:  %1 ℃</translation>
    </message>
    <message>
        <source>%1S       Temp:%2℃</source>
        <extracomment>The chart&apos;s hover hint: second and temperature.</extracomment>
        <translation>%1S       Temp.:%2℃</translation>
    </message>
    <message>
        <source>Record: %1</source>
        <extracomment>The label of --record: the file the run goes into (a name, as it is).</extracomment>
        <translation>Aufzeichnung: %1</translation>
    </message>
    <message>
        <source>Not recorded: %1</source>
        <extracomment>The label of --record when a write failed: the reason.</extracomment>
        <translation>Nicht aufgezeichnet: %1</translation>
    </message>
</context>
<context>
    <name>qtshared::CheckPanel</name>
    <message>
        <source>Warnings</source>
        <translation>Warnungen</translation>
    </message>
</context>
<context>
    <name>qtshared::ProfileChartView</name>
    <message>
        <source>liquidus</source>
        <translation>Liquidus</translation>
    </message>
    <message>
        <source>reference 1</source>
        <translation>Referenz 1</translation>
    </message>
    <message>
        <source>reference 2</source>
        <translation>Referenz 2</translation>
    </message>
    <message>
        <source>channel 1</source>
        <translation>Kanal 1</translation>
    </message>
    <message>
        <source>channel 2</source>
        <translation>Kanal 2</translation>
    </message>
    <message>
        <source>expected 1</source>
        <translation>erwartet 1</translation>
    </message>
    <message>
        <source>expected 2</source>
        <translation>erwartet 2</translation>
    </message>
    <message>
        <source>%1 °C</source>
        <translation>%1 °C</translation>
    </message>
    <message>
        <source>%1 s: %2</source>
        <translation>%1 s: %2</translation>
    </message>
    <message>
        <source>%1 s: %2, %3</source>
        <translation>%1 s: %2, %3</translation>
    </message>
    <message>
        <source>%1 %2 °C</source>
        <translation>%1 %2 °C</translation>
    </message>
    <message>
        <source>%1, %2</source>
        <translation>%1, %2</translation>
    </message>
    <message>
        <source>second %1: %2</source>
        <translation>Sekunde %1: %2</translation>
    </message>
</context>
<context>
    <name>qtshared::WindowChoiceBox</name>
    <message>
        <source>No window</source>
        <translation>Kein Prozessfenster</translation>
    </message>
    <message>
        <source>Window file…</source>
        <translation>Fensterdatei…</translation>
    </message>
</context>
<context>
    <name>runs::RunTableModel</name>
    <message>
        <source>File</source>
        <translation>Datei</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Datum</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>Uhrzeit</translation>
    </message>
    <message>
        <source>Length (s)</source>
        <translation>Dauer (s)</translation>
    </message>
    <message>
        <source>Peak 1 (°C)</source>
        <translation>Spitze 1 (°C)</translation>
    </message>
    <message>
        <source>Peak 2 (°C)</source>
        <translation>Spitze 2 (°C)</translation>
    </message>
    <message>
        <source>Above liquidus 1 (s)</source>
        <translation>Über Liquidus 1 (s)</translation>
    </message>
    <message>
        <source>Above liquidus 2 (s)</source>
        <translation>Über Liquidus 2 (s)</translation>
    </message>
    <message>
        <source>Preheat 1 (s)</source>
        <translation>Vorheizen 1 (s)</translation>
    </message>
    <message>
        <source>Preheat 2 (s)</source>
        <translation>Vorheizen 2 (s)</translation>
    </message>
    <message>
        <source>Max rise 1 (°C/s)</source>
        <translation>Max. Anstieg 1 (°C/s)</translation>
    </message>
    <message>
        <source>Max rise 2 (°C/s)</source>
        <translation>Max. Anstieg 2 (°C/s)</translation>
    </message>
    <message>
        <source>Max fall 1 (°C/s)</source>
        <translation>Max. Abfall 1 (°C/s)</translation>
    </message>
    <message>
        <source>Max fall 2 (°C/s)</source>
        <translation>Max. Abfall 2 (°C/s)</translation>
    </message>
    <message>
        <source>PWI (%)</source>
        <translation>PWI (%)</translation>
    </message>
    <message>
        <source>Verdict</source>
        <translation>Bewertung</translation>
    </message>
    <message>
        <source>Warnings</source>
        <translation>Warnungen</translation>
    </message>
</context>
<context>
    <name>runs::RunsWindow</name>
    <message>
        <source>Select a run</source>
        <translation>Einen Lauf auswählen</translation>
    </message>
    <message>
        <source>Failed only</source>
        <translation>Nur n. i. O.</translation>
    </message>
    <message>
        <source>Runs</source>
        <translation>Läufe</translation>
    </message>
    <message>
        <source>Filter by file name</source>
        <translation>Nach Dateiname filtern</translation>
    </message>
    <message>
        <source>Filter</source>
        <translation>Filter</translation>
    </message>
    <message>
        <source>Window</source>
        <comment>the process window box</comment>
        <translation>Prozessfenster</translation>
    </message>
    <message>
        <source>Window:</source>
        <translation>Prozessfenster:</translation>
    </message>
    <message>
        <source>Check</source>
        <translation>Prüfung</translation>
    </message>
    <message>
        <source>Statistic</source>
        <translation>Kennwert</translation>
    </message>
    <message>
        <source>Probe</source>
        <translation>Fühler</translation>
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
        <source>Share, in or out</source>
        <translation>Anteil, innen oder außen</translation>
    </message>
    <message>
        <source>Readout</source>
        <translation>Anzeige</translation>
    </message>
    <message>
        <source>Chart</source>
        <translation>Diagramm</translation>
    </message>
    <message>
        <source>Chart hint</source>
        <translation>Hinweis zum Diagramm</translation>
    </message>
    <message>
        <source>Legend</source>
        <translation>Legende</translation>
    </message>
    <message>
        <source>Overlay note</source>
        <translation>Hinweis zur Überlagerung</translation>
    </message>
    <message>
        <source>Overlay probes</source>
        <translation>Fühler der Überlagerung</translation>
    </message>
    <message>
        <source>Probe 1</source>
        <translation>Fühler 1</translation>
    </message>
    <message>
        <source>Probe 2</source>
        <translation>Fühler 2</translation>
    </message>
    <message>
        <source>Both</source>
        <translation>Beide</translation>
    </message>
    <message>
        <source>Overlay of several runs:</source>
        <translation>Überlagerung mehrerer Läufe:</translation>
    </message>
    <message>
        <source>Run</source>
        <translation>Lauf</translation>
    </message>
    <message>
        <source>Trend</source>
        <translation>Trend</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Datei</translation>
    </message>
    <message>
        <source>Open Folder…</source>
        <translation>Ordner öffnen…</translation>
    </message>
    <message>
        <source>Open Folder</source>
        <translation>Ordner öffnen</translation>
    </message>
    <message>
        <source>Reload</source>
        <translation>Neu laden</translation>
    </message>
    <message>
        <source>Report…</source>
        <translation>Bericht…</translation>
    </message>
    <message>
        <source>Export Table…</source>
        <translation>Tabelle exportieren…</translation>
    </message>
    <message>
        <source>Export Trend…</source>
        <translation>Trend exportieren…</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>Beenden</translation>
    </message>
    <message>
        <source>Listing runs…</source>
        <translation>Läufe werden aufgelistet…</translation>
    </message>
    <message>
        <source>Loading runs: %1 of %2</source>
        <translation>Läufe werden geladen: %1 von %2</translation>
    </message>
    <message>
        <source>1 run</source>
        <translation>1 Lauf</translation>
    </message>
    <message numerus="yes">
        <source>%1 runs</source>
        <translation>
            <numerusform>%1 Lauf</numerusform>
            <numerusform>%1 Läufe</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 (%2)</source>
        <comment>a window file&apos;s item: its window&apos;s name, its file&apos;s</comment>
        <translation>%1 (%2)</translation>
    </message>
    <message>
        <source>Window file</source>
        <translation>Fensterdatei</translation>
    </message>
    <message>
        <source>Window files (*.json);;All files (*)</source>
        <translation>Fensterdateien (*.json);;Alle Dateien (*)</translation>
    </message>
    <message>
        <source>Mark as Reference</source>
        <translation>Als Referenz markieren</translation>
    </message>
    <message>
        <source>Clear Reference</source>
        <translation>Referenz aufheben</translation>
    </message>
    <message numerus="yes">
        <source>%1 of %2 selected runs shown</source>
        <translation>
            <numerusform>%1 von %2 ausgewählten Lauf angezeigt</numerusform>
            <numerusform>%1 von %2 ausgewählten Läufen angezeigt</numerusform>
        </translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>%1: the trend is written as .png or .csv</source>
        <translation>%1: Der Trend wird als .png oder .csv geschrieben</translation>
    </message>
    <message>
        <source>Select the runs to report first.</source>
        <translation>Zuerst die Läufe für den Bericht auswählen.</translation>
    </message>
</context>
<context>
    <name>runs::TrendView</name>
    <message>
        <source>Trend</source>
        <translation>Trend</translation>
    </message>
    <message>
        <source>Rules judged by the mean and sd of:</source>
        <translation>Regeln geprüft nach Mittelwert und Stdabw. von:</translation>
    </message>
    <message>
        <source>all runs</source>
        <translation>allen Läufen</translation>
    </message>
    <message>
        <source> first runs</source>
        <translation> ersten Läufen</translation>
    </message>
    <message>
        <source>Baseline</source>
        <translation>Basis</translation>
    </message>
    <message>
        <source>The Western Electric rules judge each point by the mean and standard deviation of every run listed, or of the first runs as recorded</source>
        <translation>Die Western-Electric-Regeln prüfen jeden Punkt nach Mittelwert und Standardabweichung aller gelisteten Läufe oder der ersten Läufe in Aufzeichnungsfolge</translation>
    </message>
</context>
<context>
    <name>station::AboutBox</name>
    <message>
        <source>About</source>
        <translation>Über</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
</context>
<context>
    <name>station::AnalysisWindow</name>
    <message>
        <source>Statistic</source>
        <translation>Kennwert</translation>
    </message>
    <message>
        <source>Channel</source>
        <translation>Kanal</translation>
    </message>
    <message>
        <source>So far</source>
        <translation>Bisher</translation>
    </message>
    <message>
        <source>Expected</source>
        <translation>Erwartet</translation>
    </message>
    <message>
        <source>Window</source>
        <translation>Fenster</translation>
    </message>
    <message>
        <source>Share</source>
        <translation>Anteil</translation>
    </message>
    <message>
        <source>In/out</source>
        <translation>Im Fenster</translation>
    </message>
    <message>
        <source>Run analysis</source>
        <translation>Laufanalyse</translation>
    </message>
    <message>
        <source>Process window</source>
        <translation>Prozessfenster</translation>
    </message>
    <message>
        <source>Reference…</source>
        <translation>Referenz…</translation>
    </message>
    <message>
        <source>None</source>
        <extracomment>Takes the reference away.</extracomment>
        <translation>Keine</translation>
    </message>
    <message>
        <source>No reference</source>
        <translation>Keine Referenz</translation>
    </message>
    <message>
        <source>Report…</source>
        <translation>Bericht…</translation>
    </message>
    <message>
        <source>Reference run</source>
        <translation>Referenzlauf</translation>
    </message>
    <message>
        <source>Report</source>
        <translation>Bericht</translation>
    </message>
    <message>
        <source>Window:</source>
        <translation>Prozessfenster:</translation>
    </message>
    <message>
        <source>Verdict</source>
        <translation>Bewertung</translation>
    </message>
    <message>
        <source>Statistics</source>
        <translation>Kennwerte</translation>
    </message>
    <message>
        <source>Window file</source>
        <translation>Fensterdatei</translation>
    </message>
    <message>
        <source>Waiting for a run</source>
        <translation>Warte auf einen Lauf</translation>
    </message>
</context>
<context>
    <name>station::LiveAnalysisFollower</name>
    <message>
        <source>The report could not be written: %1</source>
        <translation>Der Bericht konnte nicht geschrieben werden: %1</translation>
    </message>
    <message>
        <source>report not written beside %1: %2</source>
        <translation>Bericht nicht neben %1 geschrieben: %2</translation>
    </message>
    <message>
        <source>The analysis failed: %1</source>
        <translation>Die Analyse ist fehlgeschlagen: %1</translation>
    </message>
    <message>
        <source>The run&apos;s facts could not be written: %1</source>
        <translation>Die Angaben des Laufs konnten nicht geschrieben werden: %1</translation>
    </message>
    <message>
        <source>facts not written beside %1: %2</source>
        <translation>Angaben nicht neben %1 geschrieben: %2</translation>
    </message>
</context>
<context>
    <name>station::MainWindow</name>
    <message>
        <source>Run Time:</source>
        <translation>Laufzeit:</translation>
    </message>
    <message>
        <source>Temp(Max):</source>
        <translation>Max. Temp.:</translation>
    </message>
    <message>
        <source>Date:</source>
        <translation>Dat.:</translation>
    </message>
    <message>
        <source>Time:</source>
        <translation>Zeit:</translation>
    </message>
    <message>
        <source>Open History   Ctrl+O</source>
        <translation>Verlaufsdatei öffnen   Strg+O</translation>
    </message>
    <message>
        <source>Save     Ctrl+S</source>
        <translation>Speichern     Strg+S</translation>
    </message>
    <message>
        <source>Run      F5</source>
        <translation>Starten      F5</translation>
    </message>
    <message>
        <source>Stop       F9</source>
        <translation>Stopp       F9</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>Drucken</translation>
    </message>
    <message>
        <source>About     F1</source>
        <translation>Über     F1</translation>
    </message>
    <message>
        <source>Exit     Ctrl+X</source>
        <translation>Beenden     Strg+X</translation>
    </message>
    <message>
        <source>File(&amp;F)</source>
        <translation>&amp;Datei</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Öffnen</translation>
    </message>
    <message>
        <source>打开历史纪录</source>
        <extracomment>Open&apos;s status tip, written in Chinese (&quot;open the history record&quot;).</extracomment>
        <translation>Verlaufsdatei öffnen</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Speichern</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Beenden</translation>
    </message>
    <message>
        <source>Control(&amp;C)</source>
        <translation>&amp;Steuerung</translation>
    </message>
    <message>
        <source>Run</source>
        <extracomment>The command that starts a run.</extracomment>
        <translation>Starten</translation>
    </message>
    <message>
        <source>Stop</source>
        <extracomment>The command that stops the run.</extracomment>
        <translation>Stopp</translation>
    </message>
    <message>
        <source>Set(&amp;S)</source>
        <translation>&amp;Einstellungen</translation>
    </message>
    <message>
        <source>Parameter   Load</source>
        <translation>Parameter   laden</translation>
    </message>
    <message>
        <source>Parameter   Send</source>
        <translation>Parameter   senden</translation>
    </message>
    <message>
        <source>About(&amp;A)</source>
        <translation>Ü&amp;ber</translation>
    </message>
</context>
<context>
    <name>station::ParameterPanel</name>
    <message>
        <source>Time3:</source>
        <translation>Zeit3:</translation>
    </message>
    <message>
        <source>Temp1:</source>
        <translation>Temp1:</translation>
    </message>
    <message>
        <source>    Para A:</source>
        <translation>    Para A:</translation>
    </message>
    <message>
        <source>    Para B:</source>
        <translation>    Para B:</translation>
    </message>
    <message>
        <source>    Para D:</source>
        <translation>    Para D:</translation>
    </message>
    <message>
        <source>    Para F:</source>
        <translation>    Para F:</translation>
    </message>
    <message>
        <source>    Para E:</source>
        <translation>    Para E:</translation>
    </message>
    <message>
        <source>    Para H:</source>
        <translation>    Para H:</translation>
    </message>
    <message>
        <source>Time 1:</source>
        <translation>Zeit 1:</translation>
    </message>
    <message>
        <source>Temp2:</source>
        <translation>Temp2:</translation>
    </message>
    <message>
        <source>Time2:</source>
        <translation>Zeit2:</translation>
    </message>
    <message>
        <source>Temp3:</source>
        <translation>Temp3:</translation>
    </message>
    <message>
        <source>O   K</source>
        <translation>O   K</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
</context>
</TS>
