<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es_ES">
<context>
    <name>command line</name>
    <message>
        <source>unknown option &quot;%1&quot;</source>
        <translation>opción desconocida «%1»</translation>
    </message>
    <message>
        <source>option &quot;%1&quot; needs a value</source>
        <translation>la opción «%1» necesita un valor</translation>
    </message>
    <message>
        <source>option &quot;%1&quot; takes no value</source>
        <translation>la opción «%1» no admite ningún valor</translation>
    </message>
    <message>
        <source>--build needs at least one picture</source>
        <translation>--build necesita al menos una imagen</translation>
    </message>
    <message>
        <source>a skin has %1 slots, not %2</source>
        <translation>un skin tiene %1 casillas, no %2</translation>
    </message>
    <message>
        <source>--split takes a skin and a folder</source>
        <translation>--split necesita un skin y una carpeta</translation>
    </message>
    <message>
        <source>--from goes with --build</source>
        <translation>--from solo se usa con --build</translation>
    </message>
    <message>
        <source>--build and --split cannot be used together</source>
        <translation>--build y --split no se pueden usar juntos</translation>
    </message>
    <message>
        <source>could not load &quot;%1&quot;: %2</source>
        <translation>no se pudo cargar «%1»: %2</translation>
    </message>
    <message>
        <source>could not save the strip to &quot;%1&quot;: %2</source>
        <translation>no se pudo guardar la tira en «%1»: %2</translation>
    </message>
    <message>
        <source>could not save the slot to &quot;%1&quot;: %2</source>
        <translation>no se pudo guardar la casilla en «%1»: %2</translation>
    </message>
    <message>
        <source>--size takes %1 or %2, not &quot;%3&quot;</source>
        <translation>--size admite %1 o %2, no «%3»</translation>
    </message>
    <message>
        <source>--split keeps the skin&apos;s own size: --size goes with --build or the window</source>
        <translation>--split conserva el tamaño propio del skin: --size se usa con --build o con la ventana</translation>
    </message>
    <message>
        <source>Slots: %1.
</source>
        <translation>Casillas: %1.
</translation>
    </message>
    <message>
        <source>option &quot;%1&quot; needs a value, not an empty one</source>
        <translation>la opción «%1» necesita un valor, no uno vacío</translation>
    </message>
    <message>
        <source>the output name &quot;%1&quot; ends in &quot;/&quot;: it needs a file name</source>
        <translation>el nombre de salida «%1» termina en «/»: necesita un nombre de archivo</translation>
    </message>
    <message>
        <source>--split needs a folder name, not an empty one</source>
        <translation>--split necesita un nombre de carpeta, no uno vacío</translation>
    </message>
    <message>
        <source>Exit status: 0 on success, 1 when a file cannot be loaded or saved or standard output
cannot be written, 2 for a usage error.
</source>
        <translation>Estado de salida: 0 si todo va bien, 1 si no se puede cargar o guardar un archivo o escribir
en la salida estándar, 2 si hay un error de uso.
</translation>
    </message>
    <message>
        <source>a write failed</source>
        <translation>falló una escritura</translation>
    </message>
    <message>
        <source>could not write to standard output: %1.</source>
        <translation>no se pudo escribir en la salida estándar: %1.</translation>
    </message>
    <message>
        <source>--keep-transparency goes with --build or the window: --split always keeps it</source>
        <translation>--keep-transparency se usa con --build o con la ventana: --split siempre la conserva</translation>
    </message>
    <message>
        <source>Usage: vantrel-toolbar [--size 32|16] [SKIN] [PICTURE...]
       vantrel-toolbar --keep-transparency [--size 32|16] [SKIN] [PICTURE...]
       vantrel-toolbar --build OUTPUT [--size 32|16] [--from SKIN] [--keep-transparency] PICTURE|- ...
       vantrel-toolbar --split SKIN FOLDER
       vantrel-toolbar --help | --version
</source>
        <translation>Uso: vantrel-toolbar [--size 32|16] [SKIN] [IMAGEN...]
     vantrel-toolbar --keep-transparency [--size 32|16] [SKIN] [IMAGEN...]
     vantrel-toolbar --build SALIDA [--size 32|16] [--from SKIN] [--keep-transparency] IMAGEN|- ...
     vantrel-toolbar --split SKIN CARPETA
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
        <translation>Crea skins de barra de herramientas para el cliente eMule, de 448x32 para iconos grandes o de
224x16 para pequeños, a partir de imágenes PNG, JPEG, TGA, BMP, GIF y WebP, dibujos SVG,
iconos y cursores.

Sin opciones se abre la ventana del editor, con la tira en negro o con los píxeles de SKIN;
las IMÁGENES llenan las casillas 1, 2, ... como si se soltaran sobre la casilla 1.

  --build SALIDA   escribe un skin sin ventana: hasta 14 imágenes llenan por orden las
                   casillas 1, 2, ..., escaladas al tamaño de casilla; «-» deja una casilla
                   como está. El archivo es SALIDA.emuletoolbar.kad02.png, salvo que SALIDA
                   ya termine así, en mayúsculas o minúsculas.
  --size 32|16     el tamaño de las casillas: 32 (448x32, el predeterminado) o 16 (224x16).
                   Un SKIN que abre la ventana conserva el suyo; --build sin --size toma
                   el del skin de --from
  --from SKIN      con --build: parte de las casillas de SKIN en lugar de una tira negra,
                   escaladas con exactitud si SKIN es del otro tamaño
  --split          escribe las 14 casillas de SKIN en CARPETA como slot-01-connect.png ...
                   slot-14-help.png, al tamaño del skin: todas o, si una no se puede
                   escribir, ninguna
  --keep-transparency
                   en la ventana y con --build: las imágenes importadas conservan su
                   transparencia (alfa, un color o índice transparente, la máscara de un
                   icono; (255, 0, 255) en una imagen sin alfa) en lugar de los colores
                   que hay debajo. Un skin con transparencia la conserva siempre, y
                   también las importaciones posteriores; ese skin se guarda con canal
                   alfa.
  --help           muestra esta ayuda y termina
  --version        muestra la versión y termina
  --               fin de las opciones: todos los argumentos siguientes son archivos
</translation>
    </message>
</context>
<context>
    <name>dialogs</name>
    <message>
        <source>The folder &quot;%1&quot; does not exist.</source>
        <translation>La carpeta «%1» no existe.</translation>
    </message>
    <message>
        <source>The name &quot;%1&quot; cannot be read in this language setting. Choose another name.</source>
        <translation>El nombre «%1» no se puede leer con esta configuración de idioma. Elija otro nombre.</translation>
    </message>
</context>
<context>
    <name>drop</name>
    <message numerus="yes">
        <source>%n files were left out: the strip has no slot after the last one.</source>
        <comment>1 file was left out: the strip has no slot after the last one.</comment>
        <translation>
            <numerusform>Se ha dejado fuera %n archivo: la tira no tiene ninguna casilla después de la última.</numerusform>
            <numerusform>Se han dejado fuera %n archivos: la tira no tiene ninguna casilla después de la última.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n entries were left out: only local files are taken.</source>
        <comment>1 entry was left out: only local files are taken.</comment>
        <translation>
            <numerusform>Se ha dejado fuera %n entrada: solo se admiten archivos locales.</numerusform>
            <numerusform>Se han dejado fuera %n entradas: solo se admiten archivos locales.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>export</name>
    <message>
        <source>Save </source>
        <translation>Guardar </translation>
    </message>
    <message>
        <source>Could not save the strip to &quot;%1&quot;.
%2</source>
        <translation>No se pudo guardar la tira en «%1».
%2</translation>
    </message>
</context>
<context>
    <name>import</name>
    <message>
        <source>Images</source>
        <translation>Imágenes</translation>
    </message>
    <message>
        <source>Could not load &quot;%1&quot;.
%2</source>
        <translation>No se pudo cargar «%1».
%2</translation>
    </message>
    <message>
        <source>Open picture</source>
        <translation>Abrir imagen</translation>
    </message>
</context>
<context>
    <name>picture errors</name>
    <message>
        <source>The picture loaded.</source>
        <translation>La imagen se ha cargado.</translation>
    </message>
    <message>
        <source>The file does not exist.</source>
        <translation>El archivo no existe.</translation>
    </message>
    <message>
        <source>You do not have permission to read the file.</source>
        <translation>No tiene permiso para leer el archivo.</translation>
    </message>
    <message>
        <source>This is not a regular file.</source>
        <translation>No es un archivo normal.</translation>
    </message>
    <message>
        <source>The file could not be read.</source>
        <translation>No se pudo leer el archivo.</translation>
    </message>
    <message>
        <source>The file starts like a BMP picture but is not a bitmap the program can read.</source>
        <translation>El archivo empieza como una imagen BMP, pero no es un mapa de bits que el programa pueda leer.</translation>
    </message>
    <message>
        <source>The BMP picture holds a JPEG or PNG picture meant for printers, which is not read.</source>
        <translation>La imagen BMP contiene una imagen JPEG o PNG pensada para impresoras, que no se lee.</translation>
    </message>
    <message>
        <source>64-bit BMP pictures, and OS/2 BMP pictures with Huffman or RLE24 compression, are not supported.</source>
        <translation>No se admiten las imágenes BMP de 64 bits ni las imágenes BMP de OS/2 con compresión Huffman o RLE24.</translation>
    </message>
    <message>
        <source>The picture&apos;s header is damaged.</source>
        <translation>La cabecera de la imagen está dañada.</translation>
    </message>
    <message>
        <source>The picture&apos;s header is whole, but no pixel data follows it.</source>
        <translation>La cabecera de la imagen está completa, pero detrás no hay datos de píxeles.</translation>
    </message>
    <message>
        <source>The picture&apos;s data is damaged: a checksum does not match.</source>
        <translation>Los datos de la imagen están dañados: una suma de comprobación no coincide.</translation>
    </message>
    <message>
        <source>Colour-mapped and greyscale TGA pictures are not supported.</source>
        <translation>No se admiten las imágenes TGA con paleta de colores ni las de escala de grises.</translation>
    </message>
    <message>
        <source>TGA pictures of %1 bits per pixel are not supported, only of 15, 16, 24 and 32.</source>
        <translation>No se admiten imágenes TGA de %1 bits por píxel, solo de 15, 16, 24 y 32.</translation>
    </message>
    <message>
        <source>12-bit and lossless JPEG pictures are not supported.</source>
        <translation>No se admiten las imágenes JPEG de 12 bits ni las JPEG sin pérdida.</translation>
    </message>
    <message>
        <source>The picture has no pixels.</source>
        <translation>La imagen no tiene píxeles.</translation>
    </message>
    <message>
        <source>The picture is too large: %1 x %2 pixels.</source>
        <translation>La imagen es demasiado grande: %1 x %2 píxeles.</translation>
    </message>
    <message>
        <source>The picture is too large to load: its %1 x %2 pixels would take %3 MiB to decode, more than the %4 MiB allowed.</source>
        <translation>La imagen es demasiado grande para cargarla: sus %1 x %2 píxeles necesitarían %3 MiB para decodificarse, más de los %4 MiB permitidos.</translation>
    </message>
    <message>
        <source>The JPEG picture has more than 100 scans.</source>
        <translation>La imagen JPEG tiene más de 100 barridos.</translation>
    </message>
    <message>
        <source>There is not enough memory to load the picture.</source>
        <translation>No hay memoria suficiente para cargar la imagen.</translation>
    </message>
    <message>
        <source>The picture could not be loaded.</source>
        <translation>No se pudo cargar la imagen.</translation>
    </message>
    <message>
        <source>The file name is too long.</source>
        <translation>El nombre del archivo es demasiado largo.</translation>
    </message>
    <message>
        <source>The path has too many levels of links, or a loop of them.</source>
        <translation>La ruta tiene demasiados niveles de enlaces, o un bucle de ellos.</translation>
    </message>
    <message>
        <source>This is not a PNG, JPEG, TGA, BMP, GIF, WebP, SVG, icon or cursor picture.</source>
        <translation>No es una imagen PNG, JPEG, TGA, BMP, GIF, WebP o SVG, ni un icono o un cursor.</translation>
    </message>
    <message>
        <source>The file is too large: an SVG or WebP picture may take at most %1 MiB, an SVGZ one uncompressed.</source>
        <translation>El archivo es demasiado grande: una imagen SVG o WebP puede ocupar como mucho %1 MiB, y una SVGZ, descomprimida.</translation>
    </message>
    <message>
        <source>The SVG picture could not be drawn: it is damaged, or too large or too complex.</source>
        <translation>No se pudo dibujar la imagen SVG: está dañada, o es demasiado grande o demasiado compleja.</translation>
    </message>
    <message>
        <source>SVG pictures cannot be read: the SVG support (librsvg) is not installed.</source>
        <translation>No se pueden leer imágenes SVG: la compatibilidad con SVG (librsvg) no está instalada.</translation>
    </message>
</context>
<context>
    <name>save errors</name>
    <message>
        <source>The file was saved.</source>
        <translation>El archivo se ha guardado.</translation>
    </message>
    <message>
        <source>The picture to save could not be read.</source>
        <translation>No se pudo leer la imagen que se iba a guardar.</translation>
    </message>
    <message>
        <source>This file format cannot be written.</source>
        <translation>Este formato de archivo no se puede escribir.</translation>
    </message>
    <message>
        <source>The folder does not exist.</source>
        <translation>La carpeta no existe.</translation>
    </message>
    <message>
        <source>Permission denied.</source>
        <translation>Permiso denegado.</translation>
    </message>
    <message>
        <source>The file is read-only.</source>
        <translation>El archivo es de solo lectura.</translation>
    </message>
    <message>
        <source>The disk is read-only.</source>
        <translation>El disco es de solo lectura.</translation>
    </message>
    <message>
        <source>A folder has that name.</source>
        <translation>Ya hay una carpeta con ese nombre.</translation>
    </message>
    <message>
        <source>No space left on device.</source>
        <translation>No queda espacio en el dispositivo.</translation>
    </message>
    <message>
        <source>The file name is too long.</source>
        <translation>El nombre del archivo es demasiado largo.</translation>
    </message>
    <message>
        <source>The file could not be written.</source>
        <translation>No se pudo escribir el archivo.</translation>
    </message>
    <message>
        <source>This is not a regular file.</source>
        <translation>No es un archivo normal.</translation>
    </message>
    <message>
        <source>The name is a link owned by another user, in a folder anyone may write to; it is not followed.</source>
        <translation>El nombre es un enlace de otro usuario, en una carpeta en la que cualquiera puede escribir; no se sigue.</translation>
    </message>
    <message>
        <source>The path has too many levels of links, or a loop of them.</source>
        <translation>La ruta tiene demasiados niveles de enlaces, o un bucle de ellos.</translation>
    </message>
    <message>
        <source>This is a file, not a folder.</source>
        <translation>Es un archivo, no una carpeta.</translation>
    </message>
</context>
<context>
    <name>skin</name>
    <message>
        <source>Open skin</source>
        <translation>Abrir skin</translation>
    </message>
    <message>
        <source>Could not open the skin &quot;%1&quot;.
%2</source>
        <translation>No se pudo abrir el skin «%1».
%2</translation>
    </message>
    <message>
        <source>A skin is %1 or %2 pixels; this picture is %3 x %4.</source>
        <translation>Un skin mide %1 o %2 píxeles; esta imagen mide %3 x %4.</translation>
    </message>
</context>
<context>
    <name>slots</name>
    <message>
        <source>Slot %1 of %2: %3, holds a picture</source>
        <translation>Casilla %1 de %2: %3, con imagen</translation>
    </message>
    <message>
        <source>Slot %1 of %2: %3, empty</source>
        <translation>Casilla %1 de %2: %3, vacía</translation>
    </message>
    <message>
        <source>Connect</source>
        <translation>Conectar</translation>
    </message>
    <message>
        <source>Disconnect</source>
        <translation>Desconectar</translation>
    </message>
    <message>
        <source>Stop connecting</source>
        <translation>Cancelar conexión</translation>
    </message>
    <message>
        <source>Kad</source>
        <translation>Kad</translation>
    </message>
    <message>
        <source>Servers</source>
        <translation>Servidores</translation>
    </message>
    <message>
        <source>Transfers</source>
        <translation>Transferencias</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>Buscar</translation>
    </message>
    <message>
        <source>Shared files</source>
        <translation>Archivos compartidos</translation>
    </message>
    <message>
        <source>Messages</source>
        <translation>Mensajes</translation>
    </message>
    <message>
        <source>IRC</source>
        <translation>IRC</translation>
    </message>
    <message>
        <source>Statistics</source>
        <translation>Estadísticas</translation>
    </message>
    <message>
        <source>Options</source>
        <translation>Opciones</translation>
    </message>
    <message>
        <source>Tools</source>
        <translation>Herramientas</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Ayuda</translation>
    </message>
</context>
<context>
    <name>start-up</name>
    <message>
        <source>cannot start: the main window cannot be created.</source>
        <translation>no se puede iniciar: no se puede crear la ventana principal.</translation>
    </message>
    <message>
        <source>cannot start: the Qt platform plugin &quot;%1&quot; is not installed.</source>
        <translation>no se puede iniciar: el plugin de plataforma de Qt «%1» no está instalado.</translation>
    </message>
    <message>
        <source>cannot start: the Qt platform plugin &quot;%1&quot; is not installed (install the package %2).</source>
        <translation>no se puede iniciar: el plugin de plataforma de Qt «%1» no está instalado (instale el paquete %2).</translation>
    </message>
    <message>
        <source>cannot start: the display %1 cannot be opened.</source>
        <translation>no se puede iniciar: no se puede abrir la pantalla %1.</translation>
    </message>
    <message>
        <source>cannot start: the display has %1 bits per pixel; at least %2 are needed.</source>
        <translation>no se puede iniciar: la pantalla tiene %1 bits por píxel; se necesitan al menos %2.</translation>
    </message>
    <message>
        <source>cannot start: no display (neither DISPLAY nor WAYLAND_DISPLAY is set).</source>
        <translation>no se puede iniciar: no hay pantalla (no está definida ni DISPLAY ni WAYLAND_DISPLAY).</translation>
    </message>
    <message>
        <source>%1 may be changed by other users</source>
        <translation>%1 puede ser modificado por otros usuarios</translation>
    </message>
    <message>
        <source>cannot start: the window part cannot be loaded: %1</source>
        <translation>no se puede iniciar: no se puede cargar la parte de la ventana: %1</translation>
    </message>
</context>
</TS>
