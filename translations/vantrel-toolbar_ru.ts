<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ru_RU">
<context>
    <name>command line</name>
    <message>
        <source>unknown option &quot;%1&quot;</source>
        <translation>неизвестный параметр «%1»</translation>
    </message>
    <message>
        <source>option &quot;%1&quot; needs a value</source>
        <translation>параметру «%1» нужно значение</translation>
    </message>
    <message>
        <source>option &quot;%1&quot; takes no value</source>
        <translation>параметр «%1» не принимает значения</translation>
    </message>
    <message>
        <source>--build needs at least one picture</source>
        <translation>для --build нужно хотя бы одно изображение</translation>
    </message>
    <message>
        <source>a skin has %1 slots, not %2</source>
        <translation>в скине %1 ячеек, а не %2</translation>
    </message>
    <message>
        <source>--split takes a skin and a folder</source>
        <translation>для --split нужны скин и папка</translation>
    </message>
    <message>
        <source>--from goes with --build</source>
        <translation>--from используется только вместе с --build</translation>
    </message>
    <message>
        <source>--build and --split cannot be used together</source>
        <translation>--build и --split нельзя использовать вместе</translation>
    </message>
    <message>
        <source>could not load &quot;%1&quot;: %2</source>
        <translation>не удалось загрузить «%1»: %2</translation>
    </message>
    <message>
        <source>could not save the strip to &quot;%1&quot;: %2</source>
        <translation>не удалось сохранить полосу в «%1»: %2</translation>
    </message>
    <message>
        <source>could not save the slot to &quot;%1&quot;: %2</source>
        <translation>не удалось сохранить ячейку в «%1»: %2</translation>
    </message>
    <message>
        <source>--size takes %1 or %2, not &quot;%3&quot;</source>
        <translation>--size принимает %1 или %2, а не «%3»</translation>
    </message>
    <message>
        <source>--split keeps the skin&apos;s own size: --size goes with --build or the window</source>
        <translation>--split сохраняет собственный размер скина: --size используется с --build или с окном</translation>
    </message>
    <message>
        <source>Slots: %1.
</source>
        <translation>Ячейки: %1.
</translation>
    </message>
    <message>
        <source>option &quot;%1&quot; needs a value, not an empty one</source>
        <translation>параметру «%1» нужно значение, а не пустое</translation>
    </message>
    <message>
        <source>the output name &quot;%1&quot; ends in &quot;/&quot;: it needs a file name</source>
        <translation>имя выходного файла «%1» оканчивается на «/»: нужно имя файла</translation>
    </message>
    <message>
        <source>--split needs a folder name, not an empty one</source>
        <translation>для --split нужно имя папки, а не пустое</translation>
    </message>
    <message>
        <source>Exit status: 0 on success, 1 when a file cannot be loaded or saved or standard output
cannot be written, 2 for a usage error.
</source>
        <translation>Код возврата: 0 при успехе, 1, если файл не удаётся загрузить или сохранить или не удаётся
записать в стандартный вывод, 2 при ошибке в использовании.
</translation>
    </message>
    <message>
        <source>a write failed</source>
        <translation>запись не удалась</translation>
    </message>
    <message>
        <source>could not write to standard output: %1.</source>
        <translation>не удалось записать в стандартный вывод: %1.</translation>
    </message>
    <message>
        <source>--keep-transparency goes with --build or the window: --split always keeps it</source>
        <translation>--keep-transparency используется с --build или с окном: --split всегда её сохраняет</translation>
    </message>
    <message>
        <source>Usage: vantrel-toolbar [--size 32|16] [SKIN] [PICTURE...]
       vantrel-toolbar --keep-transparency [--size 32|16] [SKIN] [PICTURE...]
       vantrel-toolbar --build OUTPUT [--size 32|16] [--from SKIN] [--keep-transparency] PICTURE|- ...
       vantrel-toolbar --split SKIN FOLDER
       vantrel-toolbar --help | --version
</source>
        <translation>Использование: vantrel-toolbar [--size 32|16] [СКИН] [ИЗОБРАЖЕНИЕ...]
               vantrel-toolbar --keep-transparency [--size 32|16] [СКИН] [ИЗОБРАЖЕНИЕ...]
               vantrel-toolbar --build ВЫХОД [--size 32|16] [--from СКИН] [--keep-transparency] ИЗОБРАЖЕНИЕ|- ...
               vantrel-toolbar --split СКИН ПАПКА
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
        <translation>Создаёт скины панели инструментов для клиента eMule, 448x32 для больших значков или 224x16
для маленьких, из изображений PNG, JPEG, TGA, BMP, GIF и WebP, рисунков SVG, значков и
курсоров.

Без параметров открывается окно редактора, с чёрной полосой или с пикселями СКИНА;
ИЗОБРАЖЕНИЯ заполняют ячейки 1, 2, ..., как если бы их перетащили на ячейку 1.

  --build ВЫХОД    записать скин без окна: до 14 изображений по порядку заполняют ячейки
                   1, 2, ..., масштабируясь до размера ячейки; «-» оставляет ячейку как
                   есть. Файл называется ВЫХОД.emuletoolbar.kad02.png, если ВЫХОД ещё не
                   оканчивается так (регистр букв не важен).
  --size 32|16     размер ячеек: 32 (448x32, по умолчанию) или 16 (224x16). СКИН, который
                   открывает окно, сохраняет свой; --build без --size берёт размер скина
                   из --from
  --from СКИН      с --build: начать с ячеек СКИНА, а не с чёрной полосы, точно
                   масштабируя их, если СКИН другого размера
  --split          записать 14 ячеек СКИНА в ПАПКУ как slot-01-connect.png ...
                   slot-14-help.png, в размере скина: все или, если одну записать не
                   удаётся, ни одной
  --keep-transparency
                   в окне и с --build: импортированные изображения сохраняют
                   прозрачность (альфа-канал, прозрачный цвет или индекс, маску значка;
                   (255, 0, 255) в изображении без альфа-канала) вместо цветов под ней.
                   Скин с прозрачностью сохраняет её всегда, как и последующие импорты;
                   такой скин сохраняется с альфа-каналом.
  --help           показать эту справку и выйти
  --version        показать версию и выйти
  --               конец параметров: каждый следующий аргумент — файл
</translation>
    </message>
</context>
<context>
    <name>dialogs</name>
    <message>
        <source>The folder &quot;%1&quot; does not exist.</source>
        <translation>Папка «%1» не существует.</translation>
    </message>
    <message>
        <source>The name &quot;%1&quot; cannot be read in this language setting. Choose another name.</source>
        <translation>Имя «%1» не читается при этой настройке языка. Выберите другое имя.</translation>
    </message>
</context>
<context>
    <name>drop</name>
    <message numerus="yes">
        <source>%n files were left out: the strip has no slot after the last one.</source>
        <comment>1 file was left out: the strip has no slot after the last one.</comment>
        <translation>
            <numerusform>%n файл не поместился: в полосе нет ячейки после последней.</numerusform>
            <numerusform>%n файла не поместились: в полосе нет ячейки после последней.</numerusform>
            <numerusform>%n файлов не поместились: в полосе нет ячейки после последней.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n entries were left out: only local files are taken.</source>
        <comment>1 entry was left out: only local files are taken.</comment>
        <translation>
            <numerusform>%n элемент пропущен: принимаются только локальные файлы.</numerusform>
            <numerusform>%n элемента пропущены: принимаются только локальные файлы.</numerusform>
            <numerusform>%n элементов пропущены: принимаются только локальные файлы.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>export</name>
    <message>
        <source>Save </source>
        <translation>Сохранить </translation>
    </message>
    <message>
        <source>Could not save the strip to &quot;%1&quot;.
%2</source>
        <translation>Не удалось сохранить полосу в «%1».
%2</translation>
    </message>
</context>
<context>
    <name>import</name>
    <message>
        <source>Images</source>
        <translation>Изображения</translation>
    </message>
    <message>
        <source>Could not load &quot;%1&quot;.
%2</source>
        <translation>Не удалось загрузить «%1».
%2</translation>
    </message>
    <message>
        <source>Open picture</source>
        <translation>Открыть изображение</translation>
    </message>
</context>
<context>
    <name>picture errors</name>
    <message>
        <source>The picture loaded.</source>
        <translation>Изображение загружено.</translation>
    </message>
    <message>
        <source>The file does not exist.</source>
        <translation>Файл не существует.</translation>
    </message>
    <message>
        <source>You do not have permission to read the file.</source>
        <translation>У вас нет прав на чтение этого файла.</translation>
    </message>
    <message>
        <source>This is not a regular file.</source>
        <translation>Это не обычный файл.</translation>
    </message>
    <message>
        <source>The file could not be read.</source>
        <translation>Не удалось прочитать файл.</translation>
    </message>
    <message>
        <source>The file starts like a BMP picture but is not a bitmap the program can read.</source>
        <translation>Файл начинается как изображение BMP, но программа не умеет читать такое растровое изображение.</translation>
    </message>
    <message>
        <source>The BMP picture holds a JPEG or PNG picture meant for printers, which is not read.</source>
        <translation>Изображение BMP содержит предназначенное для принтеров изображение JPEG или PNG, которое не читается.</translation>
    </message>
    <message>
        <source>64-bit BMP pictures, and OS/2 BMP pictures with Huffman or RLE24 compression, are not supported.</source>
        <translation>64-битные изображения BMP, а также изображения BMP OS/2 со сжатием Huffman или RLE24 не поддерживаются.</translation>
    </message>
    <message>
        <source>The picture&apos;s header is damaged.</source>
        <translation>Заголовок изображения повреждён.</translation>
    </message>
    <message>
        <source>The picture&apos;s header is whole, but no pixel data follows it.</source>
        <translation>Заголовок изображения цел, но за ним нет данных пикселей.</translation>
    </message>
    <message>
        <source>The picture&apos;s data is damaged: a checksum does not match.</source>
        <translation>Данные изображения повреждены: контрольная сумма не совпадает.</translation>
    </message>
    <message>
        <source>Colour-mapped and greyscale TGA pictures are not supported.</source>
        <translation>Изображения TGA с палитрой и в оттенках серого не поддерживаются.</translation>
    </message>
    <message>
        <source>TGA pictures of %1 bits per pixel are not supported, only of 15, 16, 24 and 32.</source>
        <translation>Изображения TGA с глубиной %1 бит на пиксель не поддерживаются, только 15, 16, 24 и 32.</translation>
    </message>
    <message>
        <source>12-bit and lossless JPEG pictures are not supported.</source>
        <translation>12-битные изображения JPEG и JPEG без потерь не поддерживаются.</translation>
    </message>
    <message>
        <source>The picture has no pixels.</source>
        <translation>В изображении нет пикселей.</translation>
    </message>
    <message>
        <source>The picture is too large: %1 x %2 pixels.</source>
        <translation>Изображение слишком большое: %1 x %2 пикселей.</translation>
    </message>
    <message>
        <source>The picture is too large to load: its %1 x %2 pixels would take %3 MiB to decode, more than the %4 MiB allowed.</source>
        <translation>Изображение слишком большое для загрузки: для декодирования его %1 x %2 пикселей понадобилось бы %3 МиБ, больше допустимых %4 МиБ.</translation>
    </message>
    <message>
        <source>The JPEG picture has more than 100 scans.</source>
        <translation>В изображении JPEG больше 100 проходов.</translation>
    </message>
    <message>
        <source>There is not enough memory to load the picture.</source>
        <translation>Недостаточно памяти для загрузки изображения.</translation>
    </message>
    <message>
        <source>The picture could not be loaded.</source>
        <translation>Не удалось загрузить изображение.</translation>
    </message>
    <message>
        <source>The file name is too long.</source>
        <translation>Имя файла слишком длинное.</translation>
    </message>
    <message>
        <source>The path has too many levels of links, or a loop of them.</source>
        <translation>В пути слишком много уровней ссылок или их цикл.</translation>
    </message>
    <message>
        <source>This is not a PNG, JPEG, TGA, BMP, GIF, WebP, SVG, icon or cursor picture.</source>
        <translation>Это не изображение PNG, JPEG, TGA, BMP, GIF, WebP или SVG, не значок и не курсор.</translation>
    </message>
    <message>
        <source>The file is too large: an SVG or WebP picture may take at most %1 MiB, an SVGZ one uncompressed.</source>
        <translation>Файл слишком большой: изображение SVG или WebP может занимать не больше %1 МиБ, а SVGZ — в распакованном виде.</translation>
    </message>
    <message>
        <source>The SVG picture could not be drawn: it is damaged, or too large or too complex.</source>
        <translation>Не удалось нарисовать изображение SVG: оно повреждено, слишком велико или слишком сложно.</translation>
    </message>
    <message>
        <source>SVG pictures cannot be read: the SVG support (librsvg) is not installed.</source>
        <translation>Не удаётся прочитать изображения SVG: поддержка SVG (librsvg) не установлена.</translation>
    </message>
</context>
<context>
    <name>save errors</name>
    <message>
        <source>The file was saved.</source>
        <translation>Файл сохранён.</translation>
    </message>
    <message>
        <source>The picture to save could not be read.</source>
        <translation>Не удалось прочитать изображение для сохранения.</translation>
    </message>
    <message>
        <source>This file format cannot be written.</source>
        <translation>Запись в этом формате файла невозможна.</translation>
    </message>
    <message>
        <source>The folder does not exist.</source>
        <translation>Папка не существует.</translation>
    </message>
    <message>
        <source>Permission denied.</source>
        <translation>Доступ запрещён.</translation>
    </message>
    <message>
        <source>The file is read-only.</source>
        <translation>Файл доступен только для чтения.</translation>
    </message>
    <message>
        <source>The disk is read-only.</source>
        <translation>Диск доступен только для чтения.</translation>
    </message>
    <message>
        <source>A folder has that name.</source>
        <translation>Папка с таким именем уже есть.</translation>
    </message>
    <message>
        <source>No space left on device.</source>
        <translation>На устройстве не осталось места.</translation>
    </message>
    <message>
        <source>The file name is too long.</source>
        <translation>Имя файла слишком длинное.</translation>
    </message>
    <message>
        <source>The file could not be written.</source>
        <translation>Не удалось записать файл.</translation>
    </message>
    <message>
        <source>This is not a regular file.</source>
        <translation>Это не обычный файл.</translation>
    </message>
    <message>
        <source>The name is a link owned by another user, in a folder anyone may write to; it is not followed.</source>
        <translation>Имя — ссылка другого пользователя в папке, куда может писать любой; по ней не переходят.</translation>
    </message>
    <message>
        <source>The path has too many levels of links, or a loop of them.</source>
        <translation>В пути слишком много уровней ссылок или их цикл.</translation>
    </message>
    <message>
        <source>This is a file, not a folder.</source>
        <translation>Это файл, а не папка.</translation>
    </message>
</context>
<context>
    <name>skin</name>
    <message>
        <source>Open skin</source>
        <translation>Открыть скин</translation>
    </message>
    <message>
        <source>Could not open the skin &quot;%1&quot;.
%2</source>
        <translation>Не удалось открыть скин «%1».
%2</translation>
    </message>
    <message>
        <source>A skin is %1 or %2 pixels; this picture is %3 x %4.</source>
        <translation>Размер скина — %1 или %2 пикселей; размер этого изображения — %3 x %4.</translation>
    </message>
</context>
<context>
    <name>slots</name>
    <message>
        <source>Slot %1 of %2: %3, holds a picture</source>
        <translation>Ячейка %1 из %2: %3, есть изображение</translation>
    </message>
    <message>
        <source>Slot %1 of %2: %3, empty</source>
        <translation>Ячейка %1 из %2: %3, пусто</translation>
    </message>
    <message>
        <source>Connect</source>
        <translation>Подключиться</translation>
    </message>
    <message>
        <source>Disconnect</source>
        <translation>Отключиться</translation>
    </message>
    <message>
        <source>Stop connecting</source>
        <translation>Прервать подключение</translation>
    </message>
    <message>
        <source>Kad</source>
        <translation>Kad</translation>
    </message>
    <message>
        <source>Servers</source>
        <translation>Серверы</translation>
    </message>
    <message>
        <source>Transfers</source>
        <translation>Передачи</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>Поиск</translation>
    </message>
    <message>
        <source>Shared files</source>
        <translation>Общие файлы</translation>
    </message>
    <message>
        <source>Messages</source>
        <translation>Сообщения</translation>
    </message>
    <message>
        <source>IRC</source>
        <translation>IRC</translation>
    </message>
    <message>
        <source>Statistics</source>
        <translation>Статистика</translation>
    </message>
    <message>
        <source>Options</source>
        <translation>Настройки</translation>
    </message>
    <message>
        <source>Tools</source>
        <translation>Инструменты</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Справка</translation>
    </message>
</context>
<context>
    <name>start-up</name>
    <message>
        <source>cannot start: the main window cannot be created.</source>
        <translation>запуск невозможен: не удаётся создать главное окно.</translation>
    </message>
    <message>
        <source>cannot start: the Qt platform plugin &quot;%1&quot; is not installed.</source>
        <translation>запуск невозможен: модуль платформы Qt «%1» не установлен.</translation>
    </message>
    <message>
        <source>cannot start: the Qt platform plugin &quot;%1&quot; is not installed (install the package %2).</source>
        <translation>запуск невозможен: модуль платформы Qt «%1» не установлен (установите пакет %2).</translation>
    </message>
    <message>
        <source>cannot start: the display %1 cannot be opened.</source>
        <translation>запуск невозможен: не удаётся открыть дисплей %1.</translation>
    </message>
    <message>
        <source>cannot start: the display has %1 bits per pixel; at least %2 are needed.</source>
        <translation>запуск невозможен: у дисплея %1 бит на пиксель; нужно не меньше %2.</translation>
    </message>
    <message>
        <source>cannot start: no display (neither DISPLAY nor WAYLAND_DISPLAY is set).</source>
        <translation>запуск невозможен: нет дисплея (не задана ни DISPLAY, ни WAYLAND_DISPLAY).</translation>
    </message>
    <message>
        <source>%1 may be changed by other users</source>
        <translation>%1 может быть изменён другими пользователями</translation>
    </message>
    <message>
        <source>cannot start: the window part cannot be loaded: %1</source>
        <translation>запуск невозможен: не удаётся загрузить оконную часть: %1</translation>
    </message>
</context>
</TS>
