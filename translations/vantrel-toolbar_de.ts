<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE">
<context>
    <name>command line</name>
    <message>
        <source>unknown option &quot;%1&quot;</source>
        <translation>unbekannte Option „%1“</translation>
    </message>
    <message>
        <source>option &quot;%1&quot; needs a value</source>
        <translation>Option „%1“ braucht einen Wert</translation>
    </message>
    <message>
        <source>option &quot;%1&quot; takes no value</source>
        <translation>Option „%1“ nimmt keinen Wert</translation>
    </message>
    <message>
        <source>--build needs at least one picture</source>
        <translation>--build braucht mindestens ein Bild</translation>
    </message>
    <message>
        <source>a skin has %1 slots, not %2</source>
        <translation>ein Skin hat %1 Felder, nicht %2</translation>
    </message>
    <message>
        <source>--split takes a skin and a folder</source>
        <translation>--split braucht einen Skin und einen Ordner</translation>
    </message>
    <message>
        <source>--from goes with --build</source>
        <translation>--from gehört zu --build</translation>
    </message>
    <message>
        <source>--build and --split cannot be used together</source>
        <translation>--build und --split können nicht zusammen verwendet werden</translation>
    </message>
    <message>
        <source>could not load &quot;%1&quot;: %2</source>
        <translation>„%1“ konnte nicht geladen werden: %2</translation>
    </message>
    <message>
        <source>could not save the strip to &quot;%1&quot;: %2</source>
        <translation>die Leiste konnte nicht in „%1“ gespeichert werden: %2</translation>
    </message>
    <message>
        <source>could not save the slot to &quot;%1&quot;: %2</source>
        <translation>das Feld konnte nicht in „%1“ gespeichert werden: %2</translation>
    </message>
    <message>
        <source>--size takes %1 or %2, not &quot;%3&quot;</source>
        <translation>--size nimmt %1 oder %2, nicht „%3“</translation>
    </message>
    <message>
        <source>--split keeps the skin&apos;s own size: --size goes with --build or the window</source>
        <translation>--split behält die eigene Größe des Skins: --size gehört zu --build oder zum Fenster</translation>
    </message>
    <message>
        <source>Slots: %1.
</source>
        <translation>Felder: %1.
</translation>
    </message>
    <message>
        <source>option &quot;%1&quot; needs a value, not an empty one</source>
        <translation>Option „%1“ braucht einen Wert, keinen leeren</translation>
    </message>
    <message>
        <source>the output name &quot;%1&quot; ends in &quot;/&quot;: it needs a file name</source>
        <translation>der Ausgabename „%1“ endet auf „/“: Er braucht einen Dateinamen</translation>
    </message>
    <message>
        <source>--split needs a folder name, not an empty one</source>
        <translation>--split braucht einen Ordnernamen, keinen leeren</translation>
    </message>
    <message>
        <source>Exit status: 0 on success, 1 when a file cannot be loaded or saved or standard output
cannot be written, 2 for a usage error.
</source>
        <translation>Exit-Status: 0 bei Erfolg, 1, wenn eine Datei nicht geladen oder gespeichert oder die
Standardausgabe nicht geschrieben werden kann, 2 bei falschem Aufruf.
</translation>
    </message>
    <message>
        <source>a write failed</source>
        <translation>ein Schreibvorgang ist fehlgeschlagen</translation>
    </message>
    <message>
        <source>could not write to standard output: %1.</source>
        <translation>die Standardausgabe konnte nicht geschrieben werden: %1.</translation>
    </message>
    <message>
        <source>--keep-transparency goes with --build or the window: --split always keeps it</source>
        <translation>--keep-transparency gehört zu --build oder zum Fenster: --split behält sie immer</translation>
    </message>
    <message>
        <source>Usage: vantrel-toolbar [--size 32|16] [SKIN] [PICTURE...]
       vantrel-toolbar --keep-transparency [--size 32|16] [SKIN] [PICTURE...]
       vantrel-toolbar --build OUTPUT [--size 32|16] [--from SKIN] [--keep-transparency] PICTURE|- ...
       vantrel-toolbar --split SKIN FOLDER
       vantrel-toolbar --help | --version
</source>
        <translation>Aufruf: vantrel-toolbar [--size 32|16] [SKIN] [BILD...]
        vantrel-toolbar --keep-transparency [--size 32|16] [SKIN] [BILD...]
        vantrel-toolbar --build AUSGABE [--size 32|16] [--from SKIN] [--keep-transparency] BILD|- ...
        vantrel-toolbar --split SKIN ORDNER
        vantrel-toolbar --help | --version
</translation>
    </message>
    <message>
        <source>Builds toolbar skins for the eMule client, 448x32 for large icons or 224x16 for small
ones, from PNG, JPEG, TGA, BMP, GIF and WebP pictures, SVG drawings, icons and cursors.

With no option the editor window opens, with the strip black or holding SKIN&apos;s pixels;
PICTUREs fill slots 1, 2, ... as if dropped on slot 1.

  --build OUTPUT   write a skin without a window: up to 14 pictures fill slots 1, 2, ... in
                   order, scaled to the slot size; &quot;-&quot; leaves a slot as it is. The file
                   is OUTPUT.emuletoolbar.kad02.png unless OUTPUT already ends so, in
                   any letter case.
  --size 32|16     the slots&apos; size: 32 (448x32, the default) or 16 (224x16). A SKIN
                   the window opens keeps its own; --build without --size takes that
                   of the --from skin
  --from SKIN      with --build: start from SKIN&apos;s slots instead of a black strip, scaled
                   exactly when SKIN is of the other size
  --split          write the 14 slots of SKIN into FOLDER as slot-01-connect.png ...
                   slot-14-help.png, at the skin&apos;s size: all of them or, when one cannot
                   be written, none
  --keep-transparency
                   in the window and with --build: imported pictures keep their
                   transparency (alpha, a transparent colour or index, an icon&apos;s mask;
                   (255, 0, 255) in a picture without alpha) instead of the colours
                   under it. A skin that holds transparency keeps it always, and so do
                   the imports after it; such a skin is saved with an alpha channel.
  --help           print this help and exit
  --version        print the version and exit
  --               end of the options: every later argument is a file
</source>
        <translation>Erstellt Symbolleisten-Skins für den eMule-Client, 448x32 für große Symbole oder 224x16 für
kleine, aus PNG-, JPEG-, TGA-, BMP-, GIF- und WebP-Bildern, SVG-Zeichnungen, Symbolen und
Mauszeigern.

Ohne Option öffnet sich das Editorfenster, mit schwarzer Leiste oder mit den Pixeln von SKIN;
angegebene BILDer füllen die Felder 1, 2, ..., als wären sie auf Feld 1 gezogen worden.

  --build AUSGABE  schreibt einen Skin ohne Fenster: bis zu 14 Bilder füllen der Reihe nach
                   die Felder 1, 2, ..., auf die Feldgröße skaliert; „-“ lässt ein Feld, wie
                   es ist. Die Datei heißt AUSGABE.emuletoolbar.kad02.png, außer AUSGABE
                   endet schon so, in beliebiger Groß- und Kleinschreibung.
  --size 32|16     die Größe der Felder: 32 (448x32, der Standard) oder 16 (224x16). Ein
                   SKIN, den das Fenster öffnet, behält seine eigene; --build ohne --size
                   nimmt die des Skins von --from
  --from SKIN      mit --build: von den Feldern von SKIN statt von einer schwarzen Leiste
                   ausgehen, genau skaliert, wenn SKIN die andere Größe hat
  --split          schreibt die 14 Felder von SKIN als slot-01-connect.png ...
                   slot-14-help.png in ORDNER, in der Größe des Skins: alle oder, wenn
                   eines nicht geschrieben werden kann, keines
  --keep-transparency
                   im Fenster und mit --build: importierte Bilder behalten ihre
                   Transparenz (Alpha, eine transparente Farbe oder ein transparenter
                   Index, die Maske eines Symbols; (255, 0, 255) in einem Bild ohne Alpha)
                   statt der Farben darunter. Ein Skin mit Transparenz behält sie immer,
                   ebenso die Importe danach; ein solcher Skin wird mit Alphakanal
                   gespeichert.
  --help           zeigt diese Hilfe an und beendet das Programm
  --version        zeigt die Version an und beendet das Programm
  --               Ende der Optionen: jedes weitere Argument ist eine Datei
</translation>
    </message>
</context>
<context>
    <name>dialogs</name>
    <message>
        <source>The folder &quot;%1&quot; does not exist.</source>
        <translation>Der Ordner „%1“ existiert nicht.</translation>
    </message>
    <message>
        <source>The name &quot;%1&quot; cannot be read in this language setting. Choose another name.</source>
        <translation>Der Name „%1“ kann mit dieser Spracheinstellung nicht gelesen werden. Wählen Sie einen anderen Namen.</translation>
    </message>
</context>
<context>
    <name>drop</name>
    <message numerus="yes">
        <source>%n files were left out: the strip has no slot after the last one.</source>
        <comment>1 file was left out: the strip has no slot after the last one.</comment>
        <translation>
            <numerusform>%n Datei wurde weggelassen: Nach dem letzten Feld hat die Leiste keines mehr.</numerusform>
            <numerusform>%n Dateien wurden weggelassen: Nach dem letzten Feld hat die Leiste keines mehr.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n entries were left out: only local files are taken.</source>
        <comment>1 entry was left out: only local files are taken.</comment>
        <translation>
            <numerusform>%n Eintrag wurde weggelassen: Nur lokale Dateien werden übernommen.</numerusform>
            <numerusform>%n Einträge wurden weggelassen: Nur lokale Dateien werden übernommen.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>export</name>
    <message>
        <source>Save </source>
        <translation>Speichern </translation>
    </message>
    <message>
        <source>Could not save the strip to &quot;%1&quot;.
%2</source>
        <translation>Die Leiste konnte nicht in „%1“ gespeichert werden.
%2</translation>
    </message>
</context>
<context>
    <name>import</name>
    <message>
        <source>Images</source>
        <translation>Bilder</translation>
    </message>
    <message>
        <source>Could not load &quot;%1&quot;.
%2</source>
        <translation>„%1“ konnte nicht geladen werden.
%2</translation>
    </message>
    <message>
        <source>Open picture</source>
        <translation>Bild öffnen</translation>
    </message>
</context>
<context>
    <name>picture errors</name>
    <message>
        <source>The picture loaded.</source>
        <translation>Das Bild wurde geladen.</translation>
    </message>
    <message>
        <source>The file does not exist.</source>
        <translation>Die Datei existiert nicht.</translation>
    </message>
    <message>
        <source>You do not have permission to read the file.</source>
        <translation>Sie haben keine Berechtigung, die Datei zu lesen.</translation>
    </message>
    <message>
        <source>This is not a regular file.</source>
        <translation>Das ist keine reguläre Datei.</translation>
    </message>
    <message>
        <source>The file could not be read.</source>
        <translation>Die Datei konnte nicht gelesen werden.</translation>
    </message>
    <message>
        <source>The file starts like a BMP picture but is not a bitmap the program can read.</source>
        <translation>Die Datei beginnt wie ein BMP-Bild, ist aber keine Bitmap, die das Programm lesen kann.</translation>
    </message>
    <message>
        <source>The BMP picture holds a JPEG or PNG picture meant for printers, which is not read.</source>
        <translation>Das BMP-Bild enthält ein für Drucker gedachtes JPEG- oder PNG-Bild, das nicht gelesen wird.</translation>
    </message>
    <message>
        <source>64-bit BMP pictures, and OS/2 BMP pictures with Huffman or RLE24 compression, are not supported.</source>
        <translation>64-Bit-BMP-Bilder sowie OS/2-BMP-Bilder mit Huffman- oder RLE24-Kompression werden nicht unterstützt.</translation>
    </message>
    <message>
        <source>The picture&apos;s header is damaged.</source>
        <translation>Der Dateikopf des Bildes ist beschädigt.</translation>
    </message>
    <message>
        <source>The picture&apos;s header is whole, but no pixel data follows it.</source>
        <translation>Der Dateikopf des Bildes ist vollständig, aber es folgen keine Pixeldaten.</translation>
    </message>
    <message>
        <source>The picture&apos;s data is damaged: a checksum does not match.</source>
        <translation>Die Bilddaten sind beschädigt: Eine Prüfsumme stimmt nicht.</translation>
    </message>
    <message>
        <source>Colour-mapped and greyscale TGA pictures are not supported.</source>
        <translation>TGA-Bilder mit Farbpalette und TGA-Bilder in Graustufen werden nicht unterstützt.</translation>
    </message>
    <message>
        <source>TGA pictures of %1 bits per pixel are not supported, only of 15, 16, 24 and 32.</source>
        <translation>TGA-Bilder mit %1 Bit pro Pixel werden nicht unterstützt, nur solche mit 15, 16, 24 und 32.</translation>
    </message>
    <message>
        <source>12-bit and lossless JPEG pictures are not supported.</source>
        <translation>JPEG-Bilder mit 12 Bit und verlustfreie JPEG-Bilder werden nicht unterstützt.</translation>
    </message>
    <message>
        <source>The picture has no pixels.</source>
        <translation>Das Bild hat keine Pixel.</translation>
    </message>
    <message>
        <source>The picture is too large: %1 x %2 pixels.</source>
        <translation>Das Bild ist zu groß: %1 x %2 Pixel.</translation>
    </message>
    <message>
        <source>The picture is too large to load: its %1 x %2 pixels would take %3 MiB to decode, more than the %4 MiB allowed.</source>
        <translation>Das Bild ist zu groß zum Laden: Seine %1 x %2 Pixel bräuchten zum Dekodieren %3 MiB, mehr als die erlaubten %4 MiB.</translation>
    </message>
    <message>
        <source>The JPEG picture has more than 100 scans.</source>
        <translation>Das JPEG-Bild hat mehr als 100 Scans.</translation>
    </message>
    <message>
        <source>There is not enough memory to load the picture.</source>
        <translation>Der Speicher reicht nicht aus, um das Bild zu laden.</translation>
    </message>
    <message>
        <source>The picture could not be loaded.</source>
        <translation>Das Bild konnte nicht geladen werden.</translation>
    </message>
    <message>
        <source>The file name is too long.</source>
        <translation>Der Dateiname ist zu lang.</translation>
    </message>
    <message>
        <source>The path has too many levels of links, or a loop of them.</source>
        <translation>Der Pfad hat zu viele Ebenen von Verknüpfungen oder eine Schleife aus ihnen.</translation>
    </message>
    <message>
        <source>This is not a PNG, JPEG, TGA, BMP, GIF, WebP, SVG, icon or cursor picture.</source>
        <translation>Das ist weder ein PNG-, JPEG-, TGA-, BMP-, GIF-, WebP- oder SVG-Bild noch ein Symbol oder Mauszeiger.</translation>
    </message>
    <message>
        <source>The file is too large: an SVG or WebP picture may take at most %1 MiB, an SVGZ one uncompressed.</source>
        <translation>Die Datei ist zu groß: Ein SVG- oder WebP-Bild darf höchstens %1 MiB groß sein, ein SVGZ-Bild entpackt.</translation>
    </message>
    <message>
        <source>The SVG picture could not be drawn: it is damaged, or too large or too complex.</source>
        <translation>Das SVG-Bild konnte nicht gezeichnet werden: Es ist beschädigt oder zu groß oder zu komplex.</translation>
    </message>
    <message>
        <source>SVG pictures cannot be read: the SVG support (librsvg) is not installed.</source>
        <translation>SVG-Bilder können nicht gelesen werden: Die SVG-Unterstützung (librsvg) ist nicht installiert.</translation>
    </message>
</context>
<context>
    <name>save errors</name>
    <message>
        <source>The file was saved.</source>
        <translation>Die Datei wurde gespeichert.</translation>
    </message>
    <message>
        <source>The picture to save could not be read.</source>
        <translation>Das zu speichernde Bild konnte nicht gelesen werden.</translation>
    </message>
    <message>
        <source>This file format cannot be written.</source>
        <translation>Dieses Dateiformat kann nicht geschrieben werden.</translation>
    </message>
    <message>
        <source>The folder does not exist.</source>
        <translation>Der Ordner existiert nicht.</translation>
    </message>
    <message>
        <source>Permission denied.</source>
        <translation>Zugriff verweigert.</translation>
    </message>
    <message>
        <source>The file is read-only.</source>
        <translation>Die Datei ist schreibgeschützt.</translation>
    </message>
    <message>
        <source>The disk is read-only.</source>
        <translation>Der Datenträger ist schreibgeschützt.</translation>
    </message>
    <message>
        <source>A folder has that name.</source>
        <translation>Es gibt schon einen Ordner mit diesem Namen.</translation>
    </message>
    <message>
        <source>No space left on device.</source>
        <translation>Auf dem Datenträger ist kein Platz mehr frei.</translation>
    </message>
    <message>
        <source>The file name is too long.</source>
        <translation>Der Dateiname ist zu lang.</translation>
    </message>
    <message>
        <source>The file could not be written.</source>
        <translation>Die Datei konnte nicht geschrieben werden.</translation>
    </message>
    <message>
        <source>This is not a regular file.</source>
        <translation>Das ist keine reguläre Datei.</translation>
    </message>
    <message>
        <source>The name is a link owned by another user, in a folder anyone may write to; it is not followed.</source>
        <translation>Der Name ist eine Verknüpfung eines anderen Benutzers in einem Ordner, in den jeder schreiben darf; ihr wird nicht gefolgt.</translation>
    </message>
    <message>
        <source>The path has too many levels of links, or a loop of them.</source>
        <translation>Der Pfad hat zu viele Ebenen von Verknüpfungen oder eine Schleife aus ihnen.</translation>
    </message>
    <message>
        <source>This is a file, not a folder.</source>
        <translation>Das ist eine Datei, kein Ordner.</translation>
    </message>
</context>
<context>
    <name>skin</name>
    <message>
        <source>Open skin</source>
        <translation>Skin öffnen</translation>
    </message>
    <message>
        <source>Could not open the skin &quot;%1&quot;.
%2</source>
        <translation>Der Skin „%1“ konnte nicht geöffnet werden.
%2</translation>
    </message>
    <message>
        <source>A skin is %1 or %2 pixels; this picture is %3 x %4.</source>
        <translation>Ein Skin ist %1 oder %2 Pixel groß; dieses Bild ist %3 x %4 Pixel groß.</translation>
    </message>
</context>
<context>
    <name>slots</name>
    <message>
        <source>Slot %1 of %2: %3, holds a picture</source>
        <translation>Feld %1 von %2: %3, enthält ein Bild</translation>
    </message>
    <message>
        <source>Slot %1 of %2: %3, empty</source>
        <translation>Feld %1 von %2: %3, leer</translation>
    </message>
    <message>
        <source>Connect</source>
        <translation>Verbinden</translation>
    </message>
    <message>
        <source>Disconnect</source>
        <translation>Trennen</translation>
    </message>
    <message>
        <source>Stop connecting</source>
        <translation>Verbindungsaufbau abbrechen</translation>
    </message>
    <message>
        <source>Kad</source>
        <translation>Kad</translation>
    </message>
    <message>
        <source>Servers</source>
        <translation>Server</translation>
    </message>
    <message>
        <source>Transfers</source>
        <translation>Übertragungen</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>Suche</translation>
    </message>
    <message>
        <source>Shared files</source>
        <translation>Freigegebene Dateien</translation>
    </message>
    <message>
        <source>Messages</source>
        <translation>Nachrichten</translation>
    </message>
    <message>
        <source>IRC</source>
        <translation>IRC</translation>
    </message>
    <message>
        <source>Statistics</source>
        <translation>Statistik</translation>
    </message>
    <message>
        <source>Options</source>
        <translation>Optionen</translation>
    </message>
    <message>
        <source>Tools</source>
        <translation>Extras</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Hilfe</translation>
    </message>
</context>
<context>
    <name>start-up</name>
    <message>
        <source>cannot start: the main window cannot be created.</source>
        <translation>Start nicht möglich: Das Hauptfenster kann nicht erstellt werden.</translation>
    </message>
    <message>
        <source>cannot start: the Qt platform plugin &quot;%1&quot; is not installed.</source>
        <translation>Start nicht möglich: Das Qt-Plattform-Plugin „%1“ ist nicht installiert.</translation>
    </message>
    <message>
        <source>cannot start: the Qt platform plugin &quot;%1&quot; is not installed (install the package %2).</source>
        <translation>Start nicht möglich: Das Qt-Plattform-Plugin „%1“ ist nicht installiert (installieren Sie das Paket %2).</translation>
    </message>
    <message>
        <source>cannot start: the display %1 cannot be opened.</source>
        <translation>Start nicht möglich: Die Anzeige %1 kann nicht geöffnet werden.</translation>
    </message>
    <message>
        <source>cannot start: the display has %1 bits per pixel; at least %2 are needed.</source>
        <translation>Start nicht möglich: Die Anzeige hat %1 Bit pro Pixel; mindestens %2 werden gebraucht.</translation>
    </message>
    <message>
        <source>cannot start: no display (neither DISPLAY nor WAYLAND_DISPLAY is set).</source>
        <translation>Start nicht möglich: keine Anzeige (weder DISPLAY noch WAYLAND_DISPLAY ist gesetzt).</translation>
    </message>
    <message>
        <source>%1 may be changed by other users</source>
        <translation>%1 kann von anderen Benutzern geändert werden</translation>
    </message>
    <message>
        <source>cannot start: the window part cannot be loaded: %1</source>
        <translation>Start nicht möglich: Der Fensterteil kann nicht geladen werden: %1</translation>
    </message>
</context>
</TS>
