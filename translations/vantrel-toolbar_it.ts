<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="it_IT">
<context>
    <name>command line</name>
    <message>
        <source>unknown option &quot;%1&quot;</source>
        <translation>opzione sconosciuta «%1»</translation>
    </message>
    <message>
        <source>option &quot;%1&quot; needs a value</source>
        <translation>l’opzione «%1» richiede un valore</translation>
    </message>
    <message>
        <source>option &quot;%1&quot; takes no value</source>
        <translation>l’opzione «%1» non accetta valori</translation>
    </message>
    <message>
        <source>--build needs at least one picture</source>
        <translation>--build richiede almeno un’immagine</translation>
    </message>
    <message>
        <source>a skin has %1 slots, not %2</source>
        <translation>uno skin ha %1 caselle, non %2</translation>
    </message>
    <message>
        <source>--split takes a skin and a folder</source>
        <translation>--split richiede uno skin e una cartella</translation>
    </message>
    <message>
        <source>--from goes with --build</source>
        <translation>--from si usa solo con --build</translation>
    </message>
    <message>
        <source>--build and --split cannot be used together</source>
        <translation>--build e --split non si possono usare insieme</translation>
    </message>
    <message>
        <source>could not load &quot;%1&quot;: %2</source>
        <translation>impossibile caricare «%1»: %2</translation>
    </message>
    <message>
        <source>could not save the strip to &quot;%1&quot;: %2</source>
        <translation>impossibile salvare la striscia in «%1»: %2</translation>
    </message>
    <message>
        <source>could not save the slot to &quot;%1&quot;: %2</source>
        <translation>impossibile salvare la casella in «%1»: %2</translation>
    </message>
    <message>
        <source>--size takes %1 or %2, not &quot;%3&quot;</source>
        <translation>--size accetta %1 o %2, non «%3»</translation>
    </message>
    <message>
        <source>--split keeps the skin&apos;s own size: --size goes with --build or the window</source>
        <translation>--split mantiene la dimensione propria dello skin: --size va usato con --build o con la finestra</translation>
    </message>
    <message>
        <source>Slots: %1.
</source>
        <translation>Caselle: %1.
</translation>
    </message>
    <message>
        <source>option &quot;%1&quot; needs a value, not an empty one</source>
        <translation>l’opzione «%1» richiede un valore, non uno vuoto</translation>
    </message>
    <message>
        <source>the output name &quot;%1&quot; ends in &quot;/&quot;: it needs a file name</source>
        <translation>il nome di uscita «%1» finisce con «/»: serve un nome di file</translation>
    </message>
    <message>
        <source>--split needs a folder name, not an empty one</source>
        <translation>--split richiede un nome di cartella, non uno vuoto</translation>
    </message>
    <message>
        <source>Exit status: 0 on success, 1 when a file cannot be loaded or saved or standard output
cannot be written, 2 for a usage error.
</source>
        <translation>Stato di uscita: 0 se riesce, 1 se un file non si può caricare o salvare o lo standard output
non si può scrivere, 2 per un errore d’uso.
</translation>
    </message>
    <message>
        <source>a write failed</source>
        <translation>una scrittura non è riuscita</translation>
    </message>
    <message>
        <source>could not write to standard output: %1.</source>
        <translation>impossibile scrivere sullo standard output: %1.</translation>
    </message>
    <message>
        <source>--keep-transparency goes with --build or the window: --split always keeps it</source>
        <translation>--keep-transparency va usato con --build o con la finestra: --split la mantiene sempre</translation>
    </message>
    <message>
        <source>Usage: vantrel-toolbar [--size 32|16] [SKIN] [PICTURE...]
       vantrel-toolbar --keep-transparency [--size 32|16] [SKIN] [PICTURE...]
       vantrel-toolbar --build OUTPUT [--size 32|16] [--from SKIN] [--keep-transparency] PICTURE|- ...
       vantrel-toolbar --split SKIN FOLDER
       vantrel-toolbar --help | --version
</source>
        <translation>Uso: vantrel-toolbar [--size 32|16] [SKIN] [IMMAGINE...]
     vantrel-toolbar --keep-transparency [--size 32|16] [SKIN] [IMMAGINE...]
     vantrel-toolbar --build USCITA [--size 32|16] [--from SKIN] [--keep-transparency] IMMAGINE|- ...
     vantrel-toolbar --split SKIN CARTELLA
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
        <translation>Crea skin per la barra degli strumenti del client eMule, di 448x32 per le icone grandi o di
224x16 per quelle piccole, da immagini PNG, JPEG, TGA, BMP, GIF e WebP, disegni SVG, icone e
cursori.

Senza opzioni si apre la finestra dell’editor, con la striscia nera o con i pixel di SKIN;
le IMMAGINI riempiono le caselle 1, 2, ... come se fossero trascinate sulla casella 1.

  --build USCITA   scrive uno skin senza finestra: fino a 14 immagini riempiono in ordine le
                   caselle 1, 2, ..., ridimensionate alla dimensione delle caselle; «-»
                   lascia una casella com’è. Il file è USCITA.emuletoolbar.kad02.png, a meno
                   che USCITA non finisca già così, in maiuscole o minuscole.
  --size 32|16     la dimensione delle caselle: 32 (448x32, predefinita) o 16 (224x16). Uno
                   SKIN aperto dalla finestra mantiene la propria; --build senza --size
                   prende quella dello skin di --from
  --from SKIN      con --build: parte dalle caselle di SKIN invece che da una striscia nera,
                   ridimensionate esattamente se SKIN è dell’altra dimensione
  --split          scrive le 14 caselle di SKIN in CARTELLA come slot-01-connect.png ...
                   slot-14-help.png, alla dimensione dello skin: tutte o, se una non si
                   può scrivere, nessuna
  --keep-transparency
                   nella finestra e con --build: le immagini importate mantengono la loro
                   trasparenza (alfa, un colore o un indice trasparente, la maschera di
                   un’icona; (255, 0, 255) in un’immagine senza alfa) invece dei colori
                   sottostanti. Uno skin con trasparenza la mantiene sempre, e così le
                   importazioni successive; tale skin viene salvato con un canale alfa.
  --help           mostra questo aiuto ed esce
  --version        mostra la versione ed esce
  --               fine delle opzioni: ogni argomento successivo è un file
</translation>
    </message>
</context>
<context>
    <name>dialogs</name>
    <message>
        <source>The folder &quot;%1&quot; does not exist.</source>
        <translation>La cartella «%1» non esiste.</translation>
    </message>
    <message>
        <source>The name &quot;%1&quot; cannot be read in this language setting. Choose another name.</source>
        <translation>Il nome «%1» non può essere letto con questa impostazione della lingua. Scegli un altro nome.</translation>
    </message>
</context>
<context>
    <name>drop</name>
    <message numerus="yes">
        <source>%n files were left out: the strip has no slot after the last one.</source>
        <comment>1 file was left out: the strip has no slot after the last one.</comment>
        <translation>
            <numerusform>%n file è stato escluso: la striscia non ha caselle dopo l’ultima.</numerusform>
            <numerusform>%n file sono stati esclusi: la striscia non ha caselle dopo l’ultima.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n entries were left out: only local files are taken.</source>
        <comment>1 entry was left out: only local files are taken.</comment>
        <translation>
            <numerusform>%n voce è stata esclusa: si accettano solo file locali.</numerusform>
            <numerusform>%n voci sono state escluse: si accettano solo file locali.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>export</name>
    <message>
        <source>Save </source>
        <translation>Salva </translation>
    </message>
    <message>
        <source>Could not save the strip to &quot;%1&quot;.
%2</source>
        <translation>Impossibile salvare la striscia in «%1».
%2</translation>
    </message>
</context>
<context>
    <name>import</name>
    <message>
        <source>Images</source>
        <translation>Immagini</translation>
    </message>
    <message>
        <source>Could not load &quot;%1&quot;.
%2</source>
        <translation>Impossibile caricare «%1».
%2</translation>
    </message>
    <message>
        <source>Open picture</source>
        <translation>Apri immagine</translation>
    </message>
</context>
<context>
    <name>picture errors</name>
    <message>
        <source>The picture loaded.</source>
        <translation>L’immagine è stata caricata.</translation>
    </message>
    <message>
        <source>The file does not exist.</source>
        <translation>Il file non esiste.</translation>
    </message>
    <message>
        <source>You do not have permission to read the file.</source>
        <translation>Non hai il permesso di leggere il file.</translation>
    </message>
    <message>
        <source>This is not a regular file.</source>
        <translation>Non è un file regolare.</translation>
    </message>
    <message>
        <source>The file could not be read.</source>
        <translation>Impossibile leggere il file.</translation>
    </message>
    <message>
        <source>The file starts like a BMP picture but is not a bitmap the program can read.</source>
        <translation>Il file inizia come un’immagine BMP, ma non è una bitmap che il programma sappia leggere.</translation>
    </message>
    <message>
        <source>The BMP picture holds a JPEG or PNG picture meant for printers, which is not read.</source>
        <translation>L’immagine BMP contiene un’immagine JPEG o PNG destinata alle stampanti, che non viene letta.</translation>
    </message>
    <message>
        <source>64-bit BMP pictures, and OS/2 BMP pictures with Huffman or RLE24 compression, are not supported.</source>
        <translation>Le immagini BMP a 64 bit e le immagini BMP OS/2 con compressione Huffman o RLE24 non sono supportate.</translation>
    </message>
    <message>
        <source>The picture&apos;s header is damaged.</source>
        <translation>L’intestazione dell’immagine è danneggiata.</translation>
    </message>
    <message>
        <source>The picture&apos;s header is whole, but no pixel data follows it.</source>
        <translation>L’intestazione dell’immagine è completa, ma non è seguita da dati dei pixel.</translation>
    </message>
    <message>
        <source>The picture&apos;s data is damaged: a checksum does not match.</source>
        <translation>I dati dell’immagine sono danneggiati: un checksum non corrisponde.</translation>
    </message>
    <message>
        <source>Colour-mapped and greyscale TGA pictures are not supported.</source>
        <translation>Le immagini TGA con tavolozza di colori e quelle in scala di grigi non sono supportate.</translation>
    </message>
    <message>
        <source>TGA pictures of %1 bits per pixel are not supported, only of 15, 16, 24 and 32.</source>
        <translation>Le immagini TGA a %1 bit per pixel non sono supportate, solo quelle a 15, 16, 24 e 32.</translation>
    </message>
    <message>
        <source>12-bit and lossless JPEG pictures are not supported.</source>
        <translation>Le immagini JPEG a 12 bit e quelle senza perdita non sono supportate.</translation>
    </message>
    <message>
        <source>The picture has no pixels.</source>
        <translation>L’immagine non ha pixel.</translation>
    </message>
    <message>
        <source>The picture is too large: %1 x %2 pixels.</source>
        <translation>L’immagine è troppo grande: %1 x %2 pixel.</translation>
    </message>
    <message>
        <source>The picture is too large to load: its %1 x %2 pixels would take %3 MiB to decode, more than the %4 MiB allowed.</source>
        <translation>L’immagine è troppo grande da caricare: i suoi %1 x %2 pixel richiederebbero %3 MiB per la decodifica, più dei %4 MiB consentiti.</translation>
    </message>
    <message>
        <source>The JPEG picture has more than 100 scans.</source>
        <translation>L’immagine JPEG ha più di 100 scansioni.</translation>
    </message>
    <message>
        <source>There is not enough memory to load the picture.</source>
        <translation>Non c’è abbastanza memoria per caricare l’immagine.</translation>
    </message>
    <message>
        <source>The picture could not be loaded.</source>
        <translation>Impossibile caricare l’immagine.</translation>
    </message>
    <message>
        <source>The file name is too long.</source>
        <translation>Il nome del file è troppo lungo.</translation>
    </message>
    <message>
        <source>The path has too many levels of links, or a loop of them.</source>
        <translation>Il percorso ha troppi livelli di collegamenti, o un ciclo di collegamenti.</translation>
    </message>
    <message>
        <source>This is not a PNG, JPEG, TGA, BMP, GIF, WebP, SVG, icon or cursor picture.</source>
        <translation>Non è un’immagine PNG, JPEG, TGA, BMP, GIF, WebP o SVG, né un’icona o un cursore.</translation>
    </message>
    <message>
        <source>The file is too large: an SVG or WebP picture may take at most %1 MiB, an SVGZ one uncompressed.</source>
        <translation>Il file è troppo grande: un’immagine SVG o WebP può occupare al massimo %1 MiB, una SVGZ una volta decompressa.</translation>
    </message>
    <message>
        <source>The SVG picture could not be drawn: it is damaged, or too large or too complex.</source>
        <translation>Impossibile disegnare l’immagine SVG: è danneggiata, oppure troppo grande o troppo complessa.</translation>
    </message>
    <message>
        <source>SVG pictures cannot be read: the SVG support (librsvg) is not installed.</source>
        <translation>Impossibile leggere le immagini SVG: il supporto SVG (librsvg) non è installato.</translation>
    </message>
</context>
<context>
    <name>save errors</name>
    <message>
        <source>The file was saved.</source>
        <translation>Il file è stato salvato.</translation>
    </message>
    <message>
        <source>The picture to save could not be read.</source>
        <translation>Impossibile leggere l’immagine da salvare.</translation>
    </message>
    <message>
        <source>This file format cannot be written.</source>
        <translation>Questo formato di file non può essere scritto.</translation>
    </message>
    <message>
        <source>The folder does not exist.</source>
        <translation>La cartella non esiste.</translation>
    </message>
    <message>
        <source>Permission denied.</source>
        <translation>Permesso negato.</translation>
    </message>
    <message>
        <source>The file is read-only.</source>
        <translation>Il file è di sola lettura.</translation>
    </message>
    <message>
        <source>The disk is read-only.</source>
        <translation>Il disco è di sola lettura.</translation>
    </message>
    <message>
        <source>A folder has that name.</source>
        <translation>Esiste già una cartella con questo nome.</translation>
    </message>
    <message>
        <source>No space left on device.</source>
        <translation>Spazio esaurito sul dispositivo.</translation>
    </message>
    <message>
        <source>The file name is too long.</source>
        <translation>Il nome del file è troppo lungo.</translation>
    </message>
    <message>
        <source>The file could not be written.</source>
        <translation>Impossibile scrivere il file.</translation>
    </message>
    <message>
        <source>This is not a regular file.</source>
        <translation>Non è un file regolare.</translation>
    </message>
    <message>
        <source>The name is a link owned by another user, in a folder anyone may write to; it is not followed.</source>
        <translation>Il nome è un collegamento di un altro utente, in una cartella in cui chiunque può scrivere; non viene seguito.</translation>
    </message>
    <message>
        <source>The path has too many levels of links, or a loop of them.</source>
        <translation>Il percorso ha troppi livelli di collegamenti, o un ciclo di collegamenti.</translation>
    </message>
    <message>
        <source>This is a file, not a folder.</source>
        <translation>È un file, non una cartella.</translation>
    </message>
</context>
<context>
    <name>skin</name>
    <message>
        <source>Open skin</source>
        <translation>Apri skin</translation>
    </message>
    <message>
        <source>Could not open the skin &quot;%1&quot;.
%2</source>
        <translation>Impossibile aprire lo skin «%1».
%2</translation>
    </message>
    <message>
        <source>A skin is %1 or %2 pixels; this picture is %3 x %4.</source>
        <translation>Uno skin misura %1 o %2 pixel; questa immagine misura %3 x %4.</translation>
    </message>
</context>
<context>
    <name>slots</name>
    <message>
        <source>Slot %1 of %2: %3, holds a picture</source>
        <translation>Casella %1 di %2: %3, contiene un’immagine</translation>
    </message>
    <message>
        <source>Slot %1 of %2: %3, empty</source>
        <translation>Casella %1 di %2: %3, vuota</translation>
    </message>
    <message>
        <source>Connect</source>
        <translation>Connetti</translation>
    </message>
    <message>
        <source>Disconnect</source>
        <translation>Disconnetti</translation>
    </message>
    <message>
        <source>Stop connecting</source>
        <translation>Interrompi connessione</translation>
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
        <translation>Trasferimenti</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>Cerca</translation>
    </message>
    <message>
        <source>Shared files</source>
        <translation>File condivisi</translation>
    </message>
    <message>
        <source>Messages</source>
        <translation>Messaggi</translation>
    </message>
    <message>
        <source>IRC</source>
        <translation>IRC</translation>
    </message>
    <message>
        <source>Statistics</source>
        <translation>Statistiche</translation>
    </message>
    <message>
        <source>Options</source>
        <translation>Opzioni</translation>
    </message>
    <message>
        <source>Tools</source>
        <translation>Strumenti</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Guida</translation>
    </message>
</context>
<context>
    <name>start-up</name>
    <message>
        <source>cannot start: the main window cannot be created.</source>
        <translation>impossibile avviare: non si può creare la finestra principale.</translation>
    </message>
    <message>
        <source>cannot start: the Qt platform plugin &quot;%1&quot; is not installed.</source>
        <translation>impossibile avviare: il plugin di piattaforma Qt «%1» non è installato.</translation>
    </message>
    <message>
        <source>cannot start: the Qt platform plugin &quot;%1&quot; is not installed (install the package %2).</source>
        <translation>impossibile avviare: il plugin di piattaforma Qt «%1» non è installato (installa il pacchetto %2).</translation>
    </message>
    <message>
        <source>cannot start: the display %1 cannot be opened.</source>
        <translation>impossibile avviare: non si può aprire il display %1.</translation>
    </message>
    <message>
        <source>cannot start: the display has %1 bits per pixel; at least %2 are needed.</source>
        <translation>impossibile avviare: il display ha %1 bit per pixel; ne servono almeno %2.</translation>
    </message>
    <message>
        <source>cannot start: no display (neither DISPLAY nor WAYLAND_DISPLAY is set).</source>
        <translation>impossibile avviare: nessun display (non è impostato né DISPLAY né WAYLAND_DISPLAY).</translation>
    </message>
    <message>
        <source>%1 may be changed by other users</source>
        <translation>%1 può essere modificato da altri utenti</translation>
    </message>
    <message>
        <source>cannot start: the window part cannot be loaded: %1</source>
        <translation>impossibile avviare: non si può caricare la parte della finestra: %1</translation>
    </message>
</context>
</TS>
