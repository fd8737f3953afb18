<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr_FR">
<context>
    <name>command line</name>
    <message>
        <source>unknown option &quot;%1&quot;</source>
        <translation>option inconnue «&#xa0;%1&#xa0;»</translation>
    </message>
    <message>
        <source>option &quot;%1&quot; needs a value</source>
        <translation>l’option «&#xa0;%1&#xa0;» demande une valeur</translation>
    </message>
    <message>
        <source>option &quot;%1&quot; takes no value</source>
        <translation>l’option «&#xa0;%1&#xa0;» ne prend pas de valeur</translation>
    </message>
    <message>
        <source>--build needs at least one picture</source>
        <translation>--build demande au moins une image</translation>
    </message>
    <message>
        <source>a skin has %1 slots, not %2</source>
        <translation>un skin a %1 cases, pas %2</translation>
    </message>
    <message>
        <source>--split takes a skin and a folder</source>
        <translation>--split demande un skin et un dossier</translation>
    </message>
    <message>
        <source>--from goes with --build</source>
        <translation>--from ne s’emploie qu’avec --build</translation>
    </message>
    <message>
        <source>--build and --split cannot be used together</source>
        <translation>--build et --split ne peuvent pas être employés ensemble</translation>
    </message>
    <message>
        <source>could not load &quot;%1&quot;: %2</source>
        <translation>impossible de charger «&#xa0;%1&#xa0;»&#xa0;: %2</translation>
    </message>
    <message>
        <source>could not save the strip to &quot;%1&quot;: %2</source>
        <translation>impossible d’enregistrer la bande dans «&#xa0;%1&#xa0;»&#xa0;: %2</translation>
    </message>
    <message>
        <source>could not save the slot to &quot;%1&quot;: %2</source>
        <translation>impossible d’enregistrer la case dans «&#xa0;%1&#xa0;»&#xa0;: %2</translation>
    </message>
    <message>
        <source>--size takes %1 or %2, not &quot;%3&quot;</source>
        <translation>--size prend %1 ou %2, pas «&#xa0;%3&#xa0;»</translation>
    </message>
    <message>
        <source>--split keeps the skin&apos;s own size: --size goes with --build or the window</source>
        <translation>--split garde la taille propre du skin&#xa0;: --size s’emploie avec --build ou la fenêtre</translation>
    </message>
    <message>
        <source>Slots: %1.
</source>
        <translation>Cases&#xa0;: %1.
</translation>
    </message>
    <message>
        <source>option &quot;%1&quot; needs a value, not an empty one</source>
        <translation>l’option «&#xa0;%1&#xa0;» demande une valeur, pas une valeur vide</translation>
    </message>
    <message>
        <source>the output name &quot;%1&quot; ends in &quot;/&quot;: it needs a file name</source>
        <translation>le nom de sortie «&#xa0;%1&#xa0;» se termine par «&#xa0;/&#xa0;»&#xa0;: il faut un nom de fichier</translation>
    </message>
    <message>
        <source>--split needs a folder name, not an empty one</source>
        <translation>--split demande un nom de dossier, pas un nom vide</translation>
    </message>
    <message>
        <source>Exit status: 0 on success, 1 when a file cannot be loaded or saved or standard output
cannot be written, 2 for a usage error.
</source>
        <translation>Code de sortie&#xa0;: 0 en cas de succès, 1 si un fichier ne peut être chargé ou enregistré ou si
la sortie standard ne peut être écrite, 2 en cas d’erreur d’utilisation.
</translation>
    </message>
    <message>
        <source>a write failed</source>
        <translation>une écriture a échoué</translation>
    </message>
    <message>
        <source>could not write to standard output: %1.</source>
        <translation>impossible d’écrire sur la sortie standard&#xa0;: %1.</translation>
    </message>
    <message>
        <source>--keep-transparency goes with --build or the window: --split always keeps it</source>
        <translation>--keep-transparency s’emploie avec --build ou la fenêtre&#xa0;: --split la garde toujours</translation>
    </message>
    <message>
        <source>Usage: vantrel-toolbar [--size 32|16] [SKIN] [PICTURE...]
       vantrel-toolbar --keep-transparency [--size 32|16] [SKIN] [PICTURE...]
       vantrel-toolbar --build OUTPUT [--size 32|16] [--from SKIN] [--keep-transparency] PICTURE|- ...
       vantrel-toolbar --split SKIN FOLDER
       vantrel-toolbar --help | --version
</source>
        <translation>Usage&#xa0;: vantrel-toolbar [--size 32|16] [SKIN] [IMAGE...]
        vantrel-toolbar --keep-transparency [--size 32|16] [SKIN] [IMAGE...]
        vantrel-toolbar --build SORTIE [--size 32|16] [--from SKIN] [--keep-transparency] IMAGE|- ...
        vantrel-toolbar --split SKIN DOSSIER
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
        <translation>Crée des skins de barre d’outils pour le client eMule, de 448x32 pour les grandes icônes ou de
224x16 pour les petites, à partir d’images PNG, JPEG, TGA, BMP, GIF et WebP, de dessins SVG,
d’icônes et de curseurs.

Sans option, la fenêtre de l’éditeur s’ouvre, avec la bande noire ou avec les pixels de SKIN&#xa0;;
les IMAGEs remplissent les cases 1, 2, ... comme si elles étaient déposées sur la case 1.

  --build SORTIE   écrit un skin sans fenêtre&#xa0;: jusqu’à 14 images remplissent dans l’ordre
                   les cases 1, 2, ..., mises à la taille des cases&#xa0;; «&#xa0;-&#xa0;» laisse une case
                   telle quelle. Le fichier est SORTIE.emuletoolbar.kad02.png, sauf si SORTIE
                   se termine déjà ainsi, en majuscules comme en minuscules.
  --size 32|16     la taille des cases&#xa0;: 32 (448x32, par défaut) ou 16 (224x16). Un SKIN
                   que la fenêtre ouvre garde la sienne&#xa0;; --build sans --size prend celle
                   du skin de --from
  --from SKIN      avec --build&#xa0;: part des cases de SKIN au lieu d’une bande noire, mises
                   exactement à l’échelle si SKIN est de l’autre taille
  --split          écrit les 14 cases de SKIN dans DOSSIER sous slot-01-connect.png ...
                   slot-14-help.png, à la taille du skin&#xa0;: toutes ou, si l’une ne peut
                   être écrite, aucune
  --keep-transparency
                   dans la fenêtre et avec --build&#xa0;: les images importées gardent
                   leur transparence (alpha, une couleur ou un index transparent, le
                   masque d’une icône&#xa0;; (255, 0, 255) dans une image sans alpha) au
                   lieu des couleurs en dessous. Un skin qui contient de la transparence
                   la garde toujours, ainsi que les imports qui suivent&#xa0;; un tel skin
                   est enregistré avec un canal alpha.
  --help           affiche cette aide et quitte
  --version        affiche la version et quitte
  --               fin des options&#xa0;: chaque argument suivant est un fichier
</translation>
    </message>
</context>
<context>
    <name>dialogs</name>
    <message>
        <source>The folder &quot;%1&quot; does not exist.</source>
        <translation>Le dossier «&#xa0;%1&#xa0;» n’existe pas.</translation>
    </message>
    <message>
        <source>The name &quot;%1&quot; cannot be read in this language setting. Choose another name.</source>
        <translation>Le nom «&#xa0;%1&#xa0;» ne peut pas être lu avec ce réglage de langue. Choisissez un autre nom.</translation>
    </message>
</context>
<context>
    <name>drop</name>
    <message numerus="yes">
        <source>%n files were left out: the strip has no slot after the last one.</source>
        <comment>1 file was left out: the strip has no slot after the last one.</comment>
        <translation>
            <numerusform>%n fichier a été laissé de côté&#xa0;: la bande n’a pas de case après la dernière.</numerusform>
            <numerusform>%n fichiers ont été laissés de côté&#xa0;: la bande n’a pas de case après la dernière.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n entries were left out: only local files are taken.</source>
        <comment>1 entry was left out: only local files are taken.</comment>
        <translation>
            <numerusform>%n entrée a été laissée de côté&#xa0;: seuls les fichiers locaux sont pris.</numerusform>
            <numerusform>%n entrées ont été laissées de côté&#xa0;: seuls les fichiers locaux sont pris.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>export</name>
    <message>
        <source>Save </source>
        <translation>Enregistrer </translation>
    </message>
    <message>
        <source>Could not save the strip to &quot;%1&quot;.
%2</source>
        <translation>Impossible d’enregistrer la bande dans «&#xa0;%1&#xa0;».
%2</translation>
    </message>
</context>
<context>
    <name>import</name>
    <message>
        <source>Images</source>
        <translation>Images</translation>
    </message>
    <message>
        <source>Could not load &quot;%1&quot;.
%2</source>
        <translation>Impossible de charger «&#xa0;%1&#xa0;».
%2</translation>
    </message>
    <message>
        <source>Open picture</source>
        <translation>Ouvrir une image</translation>
    </message>
</context>
<context>
    <name>picture errors</name>
    <message>
        <source>The picture loaded.</source>
        <translation>L’image a été chargée.</translation>
    </message>
    <message>
        <source>The file does not exist.</source>
        <translation>Le fichier n’existe pas.</translation>
    </message>
    <message>
        <source>You do not have permission to read the file.</source>
        <translation>Vous n’avez pas le droit de lire ce fichier.</translation>
    </message>
    <message>
        <source>This is not a regular file.</source>
        <translation>Ce n’est pas un fichier ordinaire.</translation>
    </message>
    <message>
        <source>The file could not be read.</source>
        <translation>Le fichier n’a pas pu être lu.</translation>
    </message>
    <message>
        <source>The file starts like a BMP picture but is not a bitmap the program can read.</source>
        <translation>Le fichier commence comme une image BMP, mais ce n’est pas un bitmap que le programme sait lire.</translation>
    </message>
    <message>
        <source>The BMP picture holds a JPEG or PNG picture meant for printers, which is not read.</source>
        <translation>L’image BMP contient une image JPEG ou PNG destinée aux imprimantes, qui n’est pas lue.</translation>
    </message>
    <message>
        <source>64-bit BMP pictures, and OS/2 BMP pictures with Huffman or RLE24 compression, are not supported.</source>
        <translation>Les images BMP 64 bits, et les images BMP OS/2 compressées en Huffman ou RLE24, ne sont pas prises en charge.</translation>
    </message>
    <message>
        <source>The picture&apos;s header is damaged.</source>
        <translation>L’en-tête de l’image est endommagé.</translation>
    </message>
    <message>
        <source>The picture&apos;s header is whole, but no pixel data follows it.</source>
        <translation>L’en-tête de l’image est complet, mais aucune donnée de pixels ne le suit.</translation>
    </message>
    <message>
        <source>The picture&apos;s data is damaged: a checksum does not match.</source>
        <translation>Les données de l’image sont endommagées&#xa0;: une somme de contrôle ne correspond pas.</translation>
    </message>
    <message>
        <source>Colour-mapped and greyscale TGA pictures are not supported.</source>
        <translation>Les images TGA à palette et en niveaux de gris ne sont pas prises en charge.</translation>
    </message>
    <message>
        <source>TGA pictures of %1 bits per pixel are not supported, only of 15, 16, 24 and 32.</source>
        <translation>Les images TGA de %1 bits par pixel ne sont pas prises en charge, seulement celles de 15, 16, 24 et 32.</translation>
    </message>
    <message>
        <source>12-bit and lossless JPEG pictures are not supported.</source>
        <translation>Les images JPEG 12 bits et sans perte ne sont pas prises en charge.</translation>
    </message>
    <message>
        <source>The picture has no pixels.</source>
        <translation>L’image n’a aucun pixel.</translation>
    </message>
    <message>
        <source>The picture is too large: %1 x %2 pixels.</source>
        <translation>L’image est trop grande&#xa0;: %1 x %2 pixels.</translation>
    </message>
    <message>
        <source>The picture is too large to load: its %1 x %2 pixels would take %3 MiB to decode, more than the %4 MiB allowed.</source>
        <translation>L’image est trop grande pour être chargée&#xa0;: ses %1 x %2 pixels demanderaient %3 Mio pour être décodés, plus que les %4 Mio permis.</translation>
    </message>
    <message>
        <source>The JPEG picture has more than 100 scans.</source>
        <translation>L’image JPEG a plus de 100 passes.</translation>
    </message>
    <message>
        <source>There is not enough memory to load the picture.</source>
        <translation>Il n’y a pas assez de mémoire pour charger l’image.</translation>
    </message>
    <message>
        <source>The picture could not be loaded.</source>
        <translation>L’image n’a pas pu être chargée.</translation>
    </message>
    <message>
        <source>The file name is too long.</source>
        <translation>Le nom du fichier est trop long.</translation>
    </message>
    <message>
        <source>The path has too many levels of links, or a loop of them.</source>
        <translation>Le chemin a trop de niveaux de liens, ou une boucle de liens.</translation>
    </message>
    <message>
        <source>This is not a PNG, JPEG, TGA, BMP, GIF, WebP, SVG, icon or cursor picture.</source>
        <translation>Ce n’est ni une image PNG, JPEG, TGA, BMP, GIF, WebP ou SVG, ni une icône ou un curseur.</translation>
    </message>
    <message>
        <source>The file is too large: an SVG or WebP picture may take at most %1 MiB, an SVGZ one uncompressed.</source>
        <translation>Le fichier est trop grand&#xa0;: une image SVG ou WebP peut faire au plus %1 Mio, une image SVGZ une fois décompressée.</translation>
    </message>
    <message>
        <source>The SVG picture could not be drawn: it is damaged, or too large or too complex.</source>
        <translation>L’image SVG n’a pas pu être dessinée&#xa0;: elle est endommagée, ou trop grande, ou trop complexe.</translation>
    </message>
    <message>
        <source>SVG pictures cannot be read: the SVG support (librsvg) is not installed.</source>
        <translation>Les images SVG ne peuvent pas être lues&#xa0;: la prise en charge de SVG (librsvg) n’est pas installée.</translation>
    </message>
</context>
<context>
    <name>save errors</name>
    <message>
        <source>The file was saved.</source>
        <translation>Le fichier a été enregistré.</translation>
    </message>
    <message>
        <source>The picture to save could not be read.</source>
        <translation>L’image à enregistrer n’a pas pu être lue.</translation>
    </message>
    <message>
        <source>This file format cannot be written.</source>
        <translation>Ce format de fichier ne peut pas être écrit.</translation>
    </message>
    <message>
        <source>The folder does not exist.</source>
        <translation>Le dossier n’existe pas.</translation>
    </message>
    <message>
        <source>Permission denied.</source>
        <translation>Permission refusée.</translation>
    </message>
    <message>
        <source>The file is read-only.</source>
        <translation>Le fichier est en lecture seule.</translation>
    </message>
    <message>
        <source>The disk is read-only.</source>
        <translation>Le disque est en lecture seule.</translation>
    </message>
    <message>
        <source>A folder has that name.</source>
        <translation>Un dossier porte déjà ce nom.</translation>
    </message>
    <message>
        <source>No space left on device.</source>
        <translation>Il n’y a plus d’espace disponible sur le périphérique.</translation>
    </message>
    <message>
        <source>The file name is too long.</source>
        <translation>Le nom du fichier est trop long.</translation>
    </message>
    <message>
        <source>The file could not be written.</source>
        <translation>Le fichier n’a pas pu être écrit.</translation>
    </message>
    <message>
        <source>This is not a regular file.</source>
        <translation>Ce n’est pas un fichier ordinaire.</translation>
    </message>
    <message>
        <source>The name is a link owned by another user, in a folder anyone may write to; it is not followed.</source>
        <translation>Le nom est un lien appartenant à un autre utilisateur, dans un dossier où tout le monde peut écrire&#xa0;; il n’est pas suivi.</translation>
    </message>
    <message>
        <source>The path has too many levels of links, or a loop of them.</source>
        <translation>Le chemin a trop de niveaux de liens, ou une boucle de liens.</translation>
    </message>
    <message>
        <source>This is a file, not a folder.</source>
        <translation>C’est un fichier, pas un dossier.</translation>
    </message>
</context>
<context>
    <name>skin</name>
    <message>
        <source>Open skin</source>
        <translation>Ouvrir un skin</translation>
    </message>
    <message>
        <source>Could not open the skin &quot;%1&quot;.
%2</source>
        <translation>Impossible d’ouvrir le skin «&#xa0;%1&#xa0;».
%2</translation>
    </message>
    <message>
        <source>A skin is %1 or %2 pixels; this picture is %3 x %4.</source>
        <translation>Un skin fait %1 ou %2 pixels&#xa0;; cette image fait %3 x %4.</translation>
    </message>
</context>
<context>
    <name>slots</name>
    <message>
        <source>Slot %1 of %2: %3, holds a picture</source>
        <translation>Case %1 sur %2&#xa0;: %3, contient une image</translation>
    </message>
    <message>
        <source>Slot %1 of %2: %3, empty</source>
        <translation>Case %1 sur %2&#xa0;: %3, vide</translation>
    </message>
    <message>
        <source>Connect</source>
        <translation>Connexion</translation>
    </message>
    <message>
        <source>Disconnect</source>
        <translation>Déconnexion</translation>
    </message>
    <message>
        <source>Stop connecting</source>
        <translation>Arrêter la connexion</translation>
    </message>
    <message>
        <source>Kad</source>
        <translation>Kad</translation>
    </message>
    <message>
        <source>Servers</source>
        <translation>Serveurs</translation>
    </message>
    <message>
        <source>Transfers</source>
        <translation>Transferts</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>Recherche</translation>
    </message>
    <message>
        <source>Shared files</source>
        <translation>Fichiers partagés</translation>
    </message>
    <message>
        <source>Messages</source>
        <translation>Messages</translation>
    </message>
    <message>
        <source>IRC</source>
        <translation>IRC</translation>
    </message>
    <message>
        <source>Statistics</source>
        <translation>Statistiques</translation>
    </message>
    <message>
        <source>Options</source>
        <translation>Options</translation>
    </message>
    <message>
        <source>Tools</source>
        <translation>Outils</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Aide</translation>
    </message>
</context>
<context>
    <name>start-up</name>
    <message>
        <source>cannot start: the main window cannot be created.</source>
        <translation>démarrage impossible&#xa0;: la fenêtre principale ne peut pas être créée.</translation>
    </message>
    <message>
        <source>cannot start: the Qt platform plugin &quot;%1&quot; is not installed.</source>
        <translation>démarrage impossible&#xa0;: le plugin de plateforme Qt «&#xa0;%1&#xa0;» n’est pas installé.</translation>
    </message>
    <message>
        <source>cannot start: the Qt platform plugin &quot;%1&quot; is not installed (install the package %2).</source>
        <translation>démarrage impossible&#xa0;: le plugin de plateforme Qt «&#xa0;%1&#xa0;» n’est pas installé (installez le paquet %2).</translation>
    </message>
    <message>
        <source>cannot start: the display %1 cannot be opened.</source>
        <translation>démarrage impossible&#xa0;: l’affichage %1 ne peut pas être ouvert.</translation>
    </message>
    <message>
        <source>cannot start: the display has %1 bits per pixel; at least %2 are needed.</source>
        <translation>démarrage impossible&#xa0;: l’affichage a %1 bits par pixel&#xa0;; il en faut au moins %2.</translation>
    </message>
    <message>
        <source>cannot start: no display (neither DISPLAY nor WAYLAND_DISPLAY is set).</source>
        <translation>démarrage impossible&#xa0;: aucun affichage (ni DISPLAY ni WAYLAND_DISPLAY n’est défini).</translation>
    </message>
    <message>
        <source>%1 may be changed by other users</source>
        <translation>%1 peut être modifié par d’autres utilisateurs</translation>
    </message>
    <message>
        <source>cannot start: the window part cannot be loaded: %1</source>
        <translation>démarrage impossible&#xa0;: la partie fenêtre ne peut pas être chargée&#xa0;: %1</translation>
    </message>
</context>
</TS>
