<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pl_PL">
<context>
    <name>command line</name>
    <message>
        <source>unknown option &quot;%1&quot;</source>
        <translation>nieznana opcja „%1”</translation>
    </message>
    <message>
        <source>option &quot;%1&quot; needs a value</source>
        <translation>opcja „%1” wymaga wartości</translation>
    </message>
    <message>
        <source>option &quot;%1&quot; takes no value</source>
        <translation>opcja „%1” nie przyjmuje wartości</translation>
    </message>
    <message>
        <source>--build needs at least one picture</source>
        <translation>--build wymaga co najmniej jednego obrazu</translation>
    </message>
    <message>
        <source>a skin has %1 slots, not %2</source>
        <translation>skórka ma %1 pól, a nie %2</translation>
    </message>
    <message>
        <source>--split takes a skin and a folder</source>
        <translation>--split wymaga skórki i folderu</translation>
    </message>
    <message>
        <source>--from goes with --build</source>
        <translation>--from działa tylko z --build</translation>
    </message>
    <message>
        <source>--build and --split cannot be used together</source>
        <translation>--build i --split nie mogą być użyte razem</translation>
    </message>
    <message>
        <source>could not load &quot;%1&quot;: %2</source>
        <translation>nie można wczytać „%1”: %2</translation>
    </message>
    <message>
        <source>could not save the strip to &quot;%1&quot;: %2</source>
        <translation>nie można zapisać paska do „%1”: %2</translation>
    </message>
    <message>
        <source>could not save the slot to &quot;%1&quot;: %2</source>
        <translation>nie można zapisać pola do „%1”: %2</translation>
    </message>
    <message>
        <source>--size takes %1 or %2, not &quot;%3&quot;</source>
        <translation>--size przyjmuje %1 lub %2, a nie „%3”</translation>
    </message>
    <message>
        <source>--split keeps the skin&apos;s own size: --size goes with --build or the window</source>
        <translation>--split zachowuje własny rozmiar skórki: --size działa z --build albo z oknem</translation>
    </message>
    <message>
        <source>Slots: %1.
</source>
        <translation>Pola: %1.
</translation>
    </message>
    <message>
        <source>option &quot;%1&quot; needs a value, not an empty one</source>
        <translation>opcja „%1” wymaga wartości, a nie pustej</translation>
    </message>
    <message>
        <source>the output name &quot;%1&quot; ends in &quot;/&quot;: it needs a file name</source>
        <translation>nazwa wyjściowa „%1” kończy się na „/”: potrzebna jest nazwa pliku</translation>
    </message>
    <message>
        <source>--split needs a folder name, not an empty one</source>
        <translation>--split wymaga nazwy folderu, a nie pustej</translation>
    </message>
    <message>
        <source>Exit status: 0 on success, 1 when a file cannot be loaded or saved or standard output
cannot be written, 2 for a usage error.
</source>
        <translation>Kod wyjścia: 0 przy powodzeniu, 1, gdy nie można wczytać lub zapisać pliku albo zapisać na
standardowe wyjście, 2 przy błędnym użyciu.
</translation>
    </message>
    <message>
        <source>a write failed</source>
        <translation>zapis się nie powiódł</translation>
    </message>
    <message>
        <source>could not write to standard output: %1.</source>
        <translation>nie można zapisać na standardowe wyjście: %1.</translation>
    </message>
    <message>
        <source>--keep-transparency goes with --build or the window: --split always keeps it</source>
        <translation>--keep-transparency działa z --build albo z oknem: --split zawsze ją zachowuje</translation>
    </message>
    <message>
        <source>Usage: vantrel-toolbar [--size 32|16] [SKIN] [PICTURE...]
       vantrel-toolbar --keep-transparency [--size 32|16] [SKIN] [PICTURE...]
       vantrel-toolbar --build OUTPUT [--size 32|16] [--from SKIN] [--keep-transparency] PICTURE|- ...
       vantrel-toolbar --split SKIN FOLDER
       vantrel-toolbar --help | --version
</source>
        <translation>Użycie: vantrel-toolbar [--size 32|16] [SKÓRKA] [OBRAZ...]
        vantrel-toolbar --keep-transparency [--size 32|16] [SKÓRKA] [OBRAZ...]
        vantrel-toolbar --build WYJŚCIE [--size 32|16] [--from SKÓRKA] [--keep-transparency] OBRAZ|- ...
        vantrel-toolbar --split SKÓRKA FOLDER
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
        <translation>Tworzy skórki paska narzędzi dla klienta eMule, 448x32 dla dużych ikon albo 224x16 dla małych,
z obrazów PNG, JPEG, TGA, BMP, GIF i WebP, rysunków SVG, ikon i kursorów.

Bez opcji otwiera się okno edytora, z czarnym paskiem albo z pikselami SKÓRKI; OBRAZY
wypełniają pola 1, 2, ... tak, jakby upuszczono je na pole 1.

  --build WYJŚCIE  zapisuje skórkę bez okna: do 14 obrazów, przeskalowanych do rozmiaru pola,
                   wypełnia po kolei pola 1, 2, ...; „-” zostawia pole bez zmian. Plik to
                   WYJŚCIE.emuletoolbar.kad02.png, chyba że WYJŚCIE już się tak kończy
                   (bez względu na wielkość liter).
  --size 32|16     rozmiar pól: 32 (448x32, domyślnie) albo 16 (224x16). SKÓRKA otwarta
                   w oknie zachowuje własny; --build bez --size bierze rozmiar skórki
                   z --from
  --from SKÓRKA    z --build: zaczyna od pól SKÓRKI zamiast od czarnego paska, dokładnie
                   przeskalowanych, gdy SKÓRKA ma drugi rozmiar
  --split          zapisuje 14 pól SKÓRKI do FOLDERU jako slot-01-connect.png ...
                   slot-14-help.png, w rozmiarze skórki: wszystkie albo, gdy któregoś nie
                   da się zapisać, żadnego
  --keep-transparency
                   w oknie i z --build: importowane obrazy zachowują przezroczystość
                   (kanał alfa, przezroczysty kolor lub indeks, maskę ikony; (255, 0, 255)
                   w obrazie bez kanału alfa) zamiast kolorów pod nią. Skórka
                   z przezroczystością zachowuje ją zawsze, podobnie jak kolejne importy;
                   taka skórka jest zapisywana z kanałem alfa.
  --help           wyświetla tę pomoc i kończy działanie
  --version        wyświetla wersję i kończy działanie
  --               koniec opcji: każdy następny argument jest plikiem
</translation>
    </message>
</context>
<context>
    <name>dialogs</name>
    <message>
        <source>The folder &quot;%1&quot; does not exist.</source>
        <translation>Folder „%1” nie istnieje.</translation>
    </message>
    <message>
        <source>The name &quot;%1&quot; cannot be read in this language setting. Choose another name.</source>
        <translation>Nazwy „%1” nie da się odczytać przy tym ustawieniu języka. Wybierz inną nazwę.</translation>
    </message>
</context>
<context>
    <name>drop</name>
    <message numerus="yes">
        <source>%n files were left out: the strip has no slot after the last one.</source>
        <comment>1 file was left out: the strip has no slot after the last one.</comment>
        <translation>
            <numerusform>Pominięto %n plik: pasek nie ma już pola za ostatnim.</numerusform>
            <numerusform>Pominięto %n pliki: pasek nie ma już pola za ostatnim.</numerusform>
            <numerusform>Pominięto %n plików: pasek nie ma już pola za ostatnim.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n entries were left out: only local files are taken.</source>
        <comment>1 entry was left out: only local files are taken.</comment>
        <translation>
            <numerusform>Pominięto %n pozycję: przyjmowane są tylko pliki lokalne.</numerusform>
            <numerusform>Pominięto %n pozycje: przyjmowane są tylko pliki lokalne.</numerusform>
            <numerusform>Pominięto %n pozycji: przyjmowane są tylko pliki lokalne.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>export</name>
    <message>
        <source>Save </source>
        <translation>Zapisz </translation>
    </message>
    <message>
        <source>Could not save the strip to &quot;%1&quot;.
%2</source>
        <translation>Nie można zapisać paska do „%1”.
%2</translation>
    </message>
</context>
<context>
    <name>import</name>
    <message>
        <source>Images</source>
        <translation>Obrazy</translation>
    </message>
    <message>
        <source>Could not load &quot;%1&quot;.
%2</source>
        <translation>Nie można wczytać „%1”.
%2</translation>
    </message>
    <message>
        <source>Open picture</source>
        <translation>Otwórz obraz</translation>
    </message>
</context>
<context>
    <name>picture errors</name>
    <message>
        <source>The picture loaded.</source>
        <translation>Obraz został wczytany.</translation>
    </message>
    <message>
        <source>The file does not exist.</source>
        <translation>Plik nie istnieje.</translation>
    </message>
    <message>
        <source>You do not have permission to read the file.</source>
        <translation>Nie masz uprawnień do odczytu tego pliku.</translation>
    </message>
    <message>
        <source>This is not a regular file.</source>
        <translation>To nie jest zwykły plik.</translation>
    </message>
    <message>
        <source>The file could not be read.</source>
        <translation>Nie można odczytać pliku.</translation>
    </message>
    <message>
        <source>The file starts like a BMP picture but is not a bitmap the program can read.</source>
        <translation>Plik zaczyna się jak obraz BMP, ale nie jest bitmapą, którą program potrafi odczytać.</translation>
    </message>
    <message>
        <source>The BMP picture holds a JPEG or PNG picture meant for printers, which is not read.</source>
        <translation>Obraz BMP zawiera przeznaczony dla drukarek obraz JPEG lub PNG, który nie jest odczytywany.</translation>
    </message>
    <message>
        <source>64-bit BMP pictures, and OS/2 BMP pictures with Huffman or RLE24 compression, are not supported.</source>
        <translation>Obrazy BMP 64-bitowe oraz obrazy BMP systemu OS/2 z kompresją Huffmana lub RLE24 nie są obsługiwane.</translation>
    </message>
    <message>
        <source>The picture&apos;s header is damaged.</source>
        <translation>Nagłówek obrazu jest uszkodzony.</translation>
    </message>
    <message>
        <source>The picture&apos;s header is whole, but no pixel data follows it.</source>
        <translation>Nagłówek obrazu jest kompletny, ale nie ma po nim danych pikseli.</translation>
    </message>
    <message>
        <source>The picture&apos;s data is damaged: a checksum does not match.</source>
        <translation>Dane obrazu są uszkodzone: suma kontrolna się nie zgadza.</translation>
    </message>
    <message>
        <source>Colour-mapped and greyscale TGA pictures are not supported.</source>
        <translation>Obrazy TGA z paletą kolorów i obrazy TGA w skali szarości nie są obsługiwane.</translation>
    </message>
    <message>
        <source>TGA pictures of %1 bits per pixel are not supported, only of 15, 16, 24 and 32.</source>
        <translation>Obrazy TGA o %1 bitach na piksel nie są obsługiwane, tylko o 15, 16, 24 i 32.</translation>
    </message>
    <message>
        <source>12-bit and lossless JPEG pictures are not supported.</source>
        <translation>Obrazy JPEG 12-bitowe i bezstratne nie są obsługiwane.</translation>
    </message>
    <message>
        <source>The picture has no pixels.</source>
        <translation>Obraz nie ma pikseli.</translation>
    </message>
    <message>
        <source>The picture is too large: %1 x %2 pixels.</source>
        <translation>Obraz jest za duży: %1 x %2 pikseli.</translation>
    </message>
    <message>
        <source>The picture is too large to load: its %1 x %2 pixels would take %3 MiB to decode, more than the %4 MiB allowed.</source>
        <translation>Obraz jest za duży, by go wczytać: zdekodowanie jego %1 x %2 pikseli wymagałoby %3 MiB, więcej niż dozwolone %4 MiB.</translation>
    </message>
    <message>
        <source>The JPEG picture has more than 100 scans.</source>
        <translation>Obraz JPEG ma więcej niż 100 skanów.</translation>
    </message>
    <message>
        <source>There is not enough memory to load the picture.</source>
        <translation>Za mało pamięci, by wczytać obraz.</translation>
    </message>
    <message>
        <source>The picture could not be loaded.</source>
        <translation>Nie można wczytać obrazu.</translation>
    </message>
    <message>
        <source>The file name is too long.</source>
        <translation>Nazwa pliku jest za długa.</translation>
    </message>
    <message>
        <source>The path has too many levels of links, or a loop of them.</source>
        <translation>Ścieżka ma zbyt wiele poziomów dowiązań albo ich pętlę.</translation>
    </message>
    <message>
        <source>This is not a PNG, JPEG, TGA, BMP, GIF, WebP, SVG, icon or cursor picture.</source>
        <translation>To nie jest obraz PNG, JPEG, TGA, BMP, GIF, WebP ani SVG, ikona ani kursor.</translation>
    </message>
    <message>
        <source>The file is too large: an SVG or WebP picture may take at most %1 MiB, an SVGZ one uncompressed.</source>
        <translation>Plik jest za duży: obraz SVG lub WebP może mieć najwyżej %1 MiB, obraz SVGZ po rozpakowaniu.</translation>
    </message>
    <message>
        <source>The SVG picture could not be drawn: it is damaged, or too large or too complex.</source>
        <translation>Nie można narysować obrazu SVG: jest uszkodzony albo za duży lub zbyt złożony.</translation>
    </message>
    <message>
        <source>SVG pictures cannot be read: the SVG support (librsvg) is not installed.</source>
        <translation>Nie można odczytać obrazów SVG: obsługa SVG (librsvg) nie jest zainstalowana.</translation>
    </message>
</context>
<context>
    <name>save errors</name>
    <message>
        <source>The file was saved.</source>
        <translation>Plik został zapisany.</translation>
    </message>
    <message>
        <source>The picture to save could not be read.</source>
        <translation>Nie można odczytać obrazu do zapisania.</translation>
    </message>
    <message>
        <source>This file format cannot be written.</source>
        <translation>Tego formatu pliku nie można zapisać.</translation>
    </message>
    <message>
        <source>The folder does not exist.</source>
        <translation>Folder nie istnieje.</translation>
    </message>
    <message>
        <source>Permission denied.</source>
        <translation>Brak dostępu.</translation>
    </message>
    <message>
        <source>The file is read-only.</source>
        <translation>Plik jest tylko do odczytu.</translation>
    </message>
    <message>
        <source>The disk is read-only.</source>
        <translation>Dysk jest tylko do odczytu.</translation>
    </message>
    <message>
        <source>A folder has that name.</source>
        <translation>Istnieje już folder o tej nazwie.</translation>
    </message>
    <message>
        <source>No space left on device.</source>
        <translation>Brak miejsca na urządzeniu.</translation>
    </message>
    <message>
        <source>The file name is too long.</source>
        <translation>Nazwa pliku jest za długa.</translation>
    </message>
    <message>
        <source>The file could not be written.</source>
        <translation>Nie można zapisać pliku.</translation>
    </message>
    <message>
        <source>This is not a regular file.</source>
        <translation>To nie jest zwykły plik.</translation>
    </message>
    <message>
        <source>The name is a link owned by another user, in a folder anyone may write to; it is not followed.</source>
        <translation>Nazwa jest dowiązaniem innego użytkownika w folderze, do którego każdy może pisać; nie jest śledzona.</translation>
    </message>
    <message>
        <source>The path has too many levels of links, or a loop of them.</source>
        <translation>Ścieżka ma zbyt wiele poziomów dowiązań albo ich pętlę.</translation>
    </message>
    <message>
        <source>This is a file, not a folder.</source>
        <translation>To jest plik, a nie folder.</translation>
    </message>
</context>
<context>
    <name>skin</name>
    <message>
        <source>Open skin</source>
        <translation>Otwórz skórkę</translation>
    </message>
    <message>
        <source>Could not open the skin &quot;%1&quot;.
%2</source>
        <translation>Nie można otworzyć skórki „%1”.
%2</translation>
    </message>
    <message>
        <source>A skin is %1 or %2 pixels; this picture is %3 x %4.</source>
        <translation>Skórka ma %1 lub %2 pikseli; ten obraz ma %3 x %4.</translation>
    </message>
</context>
<context>
    <name>slots</name>
    <message>
        <source>Slot %1 of %2: %3, holds a picture</source>
        <translation>Pole %1 z %2: %3, zawiera obraz</translation>
    </message>
    <message>
        <source>Slot %1 of %2: %3, empty</source>
        <translation>Pole %1 z %2: %3, puste</translation>
    </message>
    <message>
        <source>Connect</source>
        <translation>Połącz</translation>
    </message>
    <message>
        <source>Disconnect</source>
        <translation>Rozłącz</translation>
    </message>
    <message>
        <source>Stop connecting</source>
        <translation>Przerwij łączenie</translation>
    </message>
    <message>
        <source>Kad</source>
        <translation>Kad</translation>
    </message>
    <message>
        <source>Servers</source>
        <translation>Serwery</translation>
    </message>
    <message>
        <source>Transfers</source>
        <translation>Transfery</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>Szukaj</translation>
    </message>
    <message>
        <source>Shared files</source>
        <translation>Udostępnione pliki</translation>
    </message>
    <message>
        <source>Messages</source>
        <translation>Wiadomości</translation>
    </message>
    <message>
        <source>IRC</source>
        <translation>IRC</translation>
    </message>
    <message>
        <source>Statistics</source>
        <translation>Statystyki</translation>
    </message>
    <message>
        <source>Options</source>
        <translation>Opcje</translation>
    </message>
    <message>
        <source>Tools</source>
        <translation>Narzędzia</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Pomoc</translation>
    </message>
</context>
<context>
    <name>start-up</name>
    <message>
        <source>cannot start: the main window cannot be created.</source>
        <translation>nie można uruchomić: nie można utworzyć okna głównego.</translation>
    </message>
    <message>
        <source>cannot start: the Qt platform plugin &quot;%1&quot; is not installed.</source>
        <translation>nie można uruchomić: wtyczka platformy Qt „%1” nie jest zainstalowana.</translation>
    </message>
    <message>
        <source>cannot start: the Qt platform plugin &quot;%1&quot; is not installed (install the package %2).</source>
        <translation>nie można uruchomić: wtyczka platformy Qt „%1” nie jest zainstalowana (zainstaluj pakiet %2).</translation>
    </message>
    <message>
        <source>cannot start: the display %1 cannot be opened.</source>
        <translation>nie można uruchomić: nie można otworzyć ekranu %1.</translation>
    </message>
    <message>
        <source>cannot start: the display has %1 bits per pixel; at least %2 are needed.</source>
        <translation>nie można uruchomić: ekran ma %1 bitów na piksel; potrzeba co najmniej %2.</translation>
    </message>
    <message>
        <source>cannot start: no display (neither DISPLAY nor WAYLAND_DISPLAY is set).</source>
        <translation>nie można uruchomić: brak ekranu (nie ustawiono ani DISPLAY, ani WAYLAND_DISPLAY).</translation>
    </message>
    <message>
        <source>%1 may be changed by other users</source>
        <translation>%1 może zostać zmieniony przez innych użytkowników</translation>
    </message>
    <message>
        <source>cannot start: the window part cannot be loaded: %1</source>
        <translation>nie można uruchomić: nie można wczytać części okienkowej: %1</translation>
    </message>
</context>
</TS>
