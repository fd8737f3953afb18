<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_CN">
<context>
    <name>command line</name>
    <message>
        <source>unknown option &quot;%1&quot;</source>
        <translation>未知选项“%1”</translation>
    </message>
    <message>
        <source>option &quot;%1&quot; needs a value</source>
        <translation>选项“%1”需要一个值</translation>
    </message>
    <message>
        <source>option &quot;%1&quot; takes no value</source>
        <translation>选项“%1”不接受值</translation>
    </message>
    <message>
        <source>--build needs at least one picture</source>
        <translation>--build 至少需要一张图片</translation>
    </message>
    <message>
        <source>a skin has %1 slots, not %2</source>
        <translation>皮肤有 %1 个槽位，而不是 %2 个</translation>
    </message>
    <message>
        <source>--split takes a skin and a folder</source>
        <translation>--split 需要一个皮肤和一个文件夹</translation>
    </message>
    <message>
        <source>--from goes with --build</source>
        <translation>--from 只能与 --build 一起使用</translation>
    </message>
    <message>
        <source>--build and --split cannot be used together</source>
        <translation>--build 和 --split 不能同时使用</translation>
    </message>
    <message>
        <source>could not load &quot;%1&quot;: %2</source>
        <translation>无法加载“%1”：%2</translation>
    </message>
    <message>
        <source>could not save the strip to &quot;%1&quot;: %2</source>
        <translation>无法将长条保存到“%1”：%2</translation>
    </message>
    <message>
        <source>could not save the slot to &quot;%1&quot;: %2</source>
        <translation>无法将槽位保存到“%1”：%2</translation>
    </message>
    <message>
        <source>--size takes %1 or %2, not &quot;%3&quot;</source>
        <translation>--size 只接受 %1 或 %2，而不是“%3”</translation>
    </message>
    <message>
        <source>--split keeps the skin&apos;s own size: --size goes with --build or the window</source>
        <translation>--split 保持皮肤本身的尺寸：--size 只能与 --build 或窗口一起使用</translation>
    </message>
    <message>
        <source>Slots: %1.
</source>
        <translation>槽位：%1。
</translation>
    </message>
    <message>
        <source>option &quot;%1&quot; needs a value, not an empty one</source>
        <translation>选项“%1”需要一个值，不能为空</translation>
    </message>
    <message>
        <source>the output name &quot;%1&quot; ends in &quot;/&quot;: it needs a file name</source>
        <translation>输出名称“%1”以“/”结尾：需要一个文件名</translation>
    </message>
    <message>
        <source>--split needs a folder name, not an empty one</source>
        <translation>--split 需要一个文件夹名称，不能为空</translation>
    </message>
    <message>
        <source>Exit status: 0 on success, 1 when a file cannot be loaded or saved or standard output
cannot be written, 2 for a usage error.
</source>
        <translation>退出状态：0 表示成功，1 表示文件无法加载或保存或无法写入标准输出，2 表示用法错误。
</translation>
    </message>
    <message>
        <source>a write failed</source>
        <translation>写入失败</translation>
    </message>
    <message>
        <source>could not write to standard output: %1.</source>
        <translation>无法写入标准输出：%1。</translation>
    </message>
    <message>
        <source>--keep-transparency goes with --build or the window: --split always keeps it</source>
        <translation>--keep-transparency 只能与 --build 或窗口一起使用：--split 总是保留透明度</translation>
    </message>
    <message>
        <source>Usage: vantrel-toolbar [--size 32|16] [SKIN] [PICTURE...]
       vantrel-toolbar --keep-transparency [--size 32|16] [SKIN] [PICTURE...]
       vantrel-toolbar --build OUTPUT [--size 32|16] [--from SKIN] [--keep-transparency] PICTURE|- ...
       vantrel-toolbar --split SKIN FOLDER
       vantrel-toolbar --help | --version
</source>
        <translation>用法：vantrel-toolbar [--size 32|16] [皮肤] [图片...]
      vantrel-toolbar --keep-transparency [--size 32|16] [皮肤] [图片...]
      vantrel-toolbar --build 输出 [--size 32|16] [--from 皮肤] [--keep-transparency] 图片|- ...
      vantrel-toolbar --split 皮肤 文件夹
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
        <translation>用 PNG、JPEG、TGA、BMP、GIF 和 WebP 图片、SVG 绘图以及图标和光标，为 eMule 客户端生成
工具栏皮肤：
大图标为 448x32，小图标为 224x16。

不带选项时打开编辑器窗口，长条为黑色，或显示“皮肤”的像素；给出的“图片”会依次填入
槽位 1、2……，如同拖放到槽位 1 上一样。

  --build 输出     不打开窗口，直接写出皮肤：最多 14 张图片依次填入槽位 1、2……，
                   并缩放为槽位大小；“-”表示该槽位保持不变。文件名为
                   输出.emuletoolbar.kad02.png；若“输出”已以此结尾（不区分大小写），
                   则不再添加。
  --size 32|16     槽位大小：32（448x32，默认）或 16（224x16）。窗口打开的“皮肤”保持
                   其自身大小；--build 未指定 --size 时采用 --from 皮肤的大小
  --from 皮肤      与 --build 一起使用：以“皮肤”的各槽位为起点，而不是黑色长条；
                   若“皮肤”为另一种尺寸，则精确缩放
  --split          将“皮肤”的 14 个槽位写入“文件夹”，文件名为 slot-01-connect.png ...
                   slot-14-help.png，保持皮肤的尺寸：要么全部写入，要么在有一个无法
                   写入时全部不写
  --keep-transparency
                   在窗口中以及与 --build 一起使用：导入的图片保留其透明度（alpha、
                   透明颜色或索引、图标的遮罩；无 alpha 的图片中为 (255, 0, 255)），
                   而不是其下方的颜色。含有透明度的皮肤始终保留透明度，之后的导入
                   也是如此；这样的皮肤以 alpha 通道保存。
  --help           显示此帮助并退出
  --version        显示版本并退出
  --               选项到此结束：其后的每个参数都是文件
</translation>
    </message>
</context>
<context>
    <name>dialogs</name>
    <message>
        <source>The folder &quot;%1&quot; does not exist.</source>
        <translation>文件夹“%1”不存在。</translation>
    </message>
    <message>
        <source>The name &quot;%1&quot; cannot be read in this language setting. Choose another name.</source>
        <translation>在当前语言设置下无法读取名称“%1”。请换一个名称。</translation>
    </message>
</context>
<context>
    <name>drop</name>
    <message numerus="yes">
        <source>%n files were left out: the strip has no slot after the last one.</source>
        <comment>1 file was left out: the strip has no slot after the last one.</comment>
        <translation>
            <numerusform>有 %n 个文件未能放入：长条的最后一个槽位之后已没有槽位。</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n entries were left out: only local files are taken.</source>
        <comment>1 entry was left out: only local files are taken.</comment>
        <translation>
            <numerusform>有 %n 个条目未被接受：只接受本地文件。</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>export</name>
    <message>
        <source>Save </source>
        <translation>保存 </translation>
    </message>
    <message>
        <source>Could not save the strip to &quot;%1&quot;.
%2</source>
        <translation>无法将长条保存到“%1”。
%2</translation>
    </message>
</context>
<context>
    <name>import</name>
    <message>
        <source>Images</source>
        <translation>图片</translation>
    </message>
    <message>
        <source>Could not load &quot;%1&quot;.
%2</source>
        <translation>无法加载“%1”。
%2</translation>
    </message>
    <message>
        <source>Open picture</source>
        <translation>打开图片</translation>
    </message>
</context>
<context>
    <name>picture errors</name>
    <message>
        <source>The picture loaded.</source>
        <translation>图片已加载。</translation>
    </message>
    <message>
        <source>The file does not exist.</source>
        <translation>文件不存在。</translation>
    </message>
    <message>
        <source>You do not have permission to read the file.</source>
        <translation>您没有读取该文件的权限。</translation>
    </message>
    <message>
        <source>This is not a regular file.</source>
        <translation>这不是普通文件。</translation>
    </message>
    <message>
        <source>The file could not be read.</source>
        <translation>无法读取该文件。</translation>
    </message>
    <message>
        <source>The file starts like a BMP picture but is not a bitmap the program can read.</source>
        <translation>该文件开头像 BMP 图片，但不是本程序能读取的位图。</translation>
    </message>
    <message>
        <source>The BMP picture holds a JPEG or PNG picture meant for printers, which is not read.</source>
        <translation>该 BMP 图片内含供打印机使用的 JPEG 或 PNG 图片，不予读取。</translation>
    </message>
    <message>
        <source>64-bit BMP pictures, and OS/2 BMP pictures with Huffman or RLE24 compression, are not supported.</source>
        <translation>不支持 64 位 BMP 图片，也不支持采用 Huffman 或 RLE24 压缩的 OS/2 BMP 图片。</translation>
    </message>
    <message>
        <source>The picture&apos;s header is damaged.</source>
        <translation>图片的文件头已损坏。</translation>
    </message>
    <message>
        <source>The picture&apos;s header is whole, but no pixel data follows it.</source>
        <translation>图片的文件头完整，但其后没有像素数据。</translation>
    </message>
    <message>
        <source>The picture&apos;s data is damaged: a checksum does not match.</source>
        <translation>图片数据已损坏：校验和不匹配。</translation>
    </message>
    <message>
        <source>Colour-mapped and greyscale TGA pictures are not supported.</source>
        <translation>不支持使用调色板的 TGA 图片和灰度 TGA 图片。</translation>
    </message>
    <message>
        <source>TGA pictures of %1 bits per pixel are not supported, only of 15, 16, 24 and 32.</source>
        <translation>不支持每像素 %1 位的 TGA 图片，仅支持 15、16、24 和 32 位。</translation>
    </message>
    <message>
        <source>12-bit and lossless JPEG pictures are not supported.</source>
        <translation>不支持 12 位 JPEG 图片和无损 JPEG 图片。</translation>
    </message>
    <message>
        <source>The picture has no pixels.</source>
        <translation>图片没有像素。</translation>
    </message>
    <message>
        <source>The picture is too large: %1 x %2 pixels.</source>
        <translation>图片太大：%1 x %2 像素。</translation>
    </message>
    <message>
        <source>The picture is too large to load: its %1 x %2 pixels would take %3 MiB to decode, more than the %4 MiB allowed.</source>
        <translation>图片太大，无法加载：解码其 %1 x %2 像素需要 %3 MiB，超过允许的 %4 MiB。</translation>
    </message>
    <message>
        <source>The JPEG picture has more than 100 scans.</source>
        <translation>该 JPEG 图片的扫描数超过 100。</translation>
    </message>
    <message>
        <source>There is not enough memory to load the picture.</source>
        <translation>内存不足，无法加载图片。</translation>
    </message>
    <message>
        <source>The picture could not be loaded.</source>
        <translation>无法加载图片。</translation>
    </message>
    <message>
        <source>The file name is too long.</source>
        <translation>文件名太长。</translation>
    </message>
    <message>
        <source>The path has too many levels of links, or a loop of them.</source>
        <translation>路径中的链接层级过多，或链接形成了循环。</translation>
    </message>
    <message>
        <source>This is not a PNG, JPEG, TGA, BMP, GIF, WebP, SVG, icon or cursor picture.</source>
        <translation>这不是 PNG、JPEG、TGA、BMP、GIF、WebP 或 SVG 图片，也不是图标或光标。</translation>
    </message>
    <message>
        <source>The file is too large: an SVG or WebP picture may take at most %1 MiB, an SVGZ one uncompressed.</source>
        <translation>文件太大：SVG 或 WebP 图片最多 %1 MiB，SVGZ 图片按解压后的大小计算。</translation>
    </message>
    <message>
        <source>The SVG picture could not be drawn: it is damaged, or too large or too complex.</source>
        <translation>无法绘制该 SVG 图片：它已损坏，或过大、过于复杂。</translation>
    </message>
    <message>
        <source>SVG pictures cannot be read: the SVG support (librsvg) is not installed.</source>
        <translation>无法读取 SVG 图片：未安装 SVG 支持（librsvg）。</translation>
    </message>
</context>
<context>
    <name>save errors</name>
    <message>
        <source>The file was saved.</source>
        <translation>文件已保存。</translation>
    </message>
    <message>
        <source>The picture to save could not be read.</source>
        <translation>无法读取要保存的图片。</translation>
    </message>
    <message>
        <source>This file format cannot be written.</source>
        <translation>无法写入此文件格式。</translation>
    </message>
    <message>
        <source>The folder does not exist.</source>
        <translation>文件夹不存在。</translation>
    </message>
    <message>
        <source>Permission denied.</source>
        <translation>权限不足。</translation>
    </message>
    <message>
        <source>The file is read-only.</source>
        <translation>文件为只读。</translation>
    </message>
    <message>
        <source>The disk is read-only.</source>
        <translation>磁盘为只读。</translation>
    </message>
    <message>
        <source>A folder has that name.</source>
        <translation>已有同名文件夹。</translation>
    </message>
    <message>
        <source>No space left on device.</source>
        <translation>设备上没有剩余空间。</translation>
    </message>
    <message>
        <source>The file name is too long.</source>
        <translation>文件名太长。</translation>
    </message>
    <message>
        <source>The file could not be written.</source>
        <translation>无法写入文件。</translation>
    </message>
    <message>
        <source>This is not a regular file.</source>
        <translation>这不是普通文件。</translation>
    </message>
    <message>
        <source>The name is a link owned by another user, in a folder anyone may write to; it is not followed.</source>
        <translation>该名称是其他用户拥有的链接，位于任何人都可写入的文件夹中；不会跟随该链接。</translation>
    </message>
    <message>
        <source>The path has too many levels of links, or a loop of them.</source>
        <translation>路径中的链接层级过多，或链接形成了循环。</translation>
    </message>
    <message>
        <source>This is a file, not a folder.</source>
        <translation>这是一个文件，而不是文件夹。</translation>
    </message>
</context>
<context>
    <name>skin</name>
    <message>
        <source>Open skin</source>
        <translation>打开皮肤</translation>
    </message>
    <message>
        <source>Could not open the skin &quot;%1&quot;.
%2</source>
        <translation>无法打开皮肤“%1”。
%2</translation>
    </message>
    <message>
        <source>A skin is %1 or %2 pixels; this picture is %3 x %4.</source>
        <translation>皮肤的尺寸为 %1 或 %2 像素；此图片为 %3 x %4。</translation>
    </message>
</context>
<context>
    <name>slots</name>
    <message>
        <source>Slot %1 of %2: %3, holds a picture</source>
        <translation>槽位 %1/%2：%3，已有图片</translation>
    </message>
    <message>
        <source>Slot %1 of %2: %3, empty</source>
        <translation>槽位 %1/%2：%3，空</translation>
    </message>
    <message>
        <source>Connect</source>
        <translation>连接</translation>
    </message>
    <message>
        <source>Disconnect</source>
        <translation>断开连接</translation>
    </message>
    <message>
        <source>Stop connecting</source>
        <translation>停止连接</translation>
    </message>
    <message>
        <source>Kad</source>
        <translation>Kad</translation>
    </message>
    <message>
        <source>Servers</source>
        <translation>服务器</translation>
    </message>
    <message>
        <source>Transfers</source>
        <translation>传输</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>搜索</translation>
    </message>
    <message>
        <source>Shared files</source>
        <translation>共享文件</translation>
    </message>
    <message>
        <source>Messages</source>
        <translation>消息</translation>
    </message>
    <message>
        <source>IRC</source>
        <translation>IRC</translation>
    </message>
    <message>
        <source>Statistics</source>
        <translation>统计</translation>
    </message>
    <message>
        <source>Options</source>
        <translation>选项</translation>
    </message>
    <message>
        <source>Tools</source>
        <translation>工具</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>帮助</translation>
    </message>
</context>
<context>
    <name>start-up</name>
    <message>
        <source>cannot start: the main window cannot be created.</source>
        <translation>无法启动：无法创建主窗口。</translation>
    </message>
    <message>
        <source>cannot start: the Qt platform plugin &quot;%1&quot; is not installed.</source>
        <translation>无法启动：未安装 Qt 平台插件“%1”。</translation>
    </message>
    <message>
        <source>cannot start: the Qt platform plugin &quot;%1&quot; is not installed (install the package %2).</source>
        <translation>无法启动：未安装 Qt 平台插件“%1”（请安装软件包 %2）。</translation>
    </message>
    <message>
        <source>cannot start: the display %1 cannot be opened.</source>
        <translation>无法启动：无法打开显示 %1。</translation>
    </message>
    <message>
        <source>cannot start: the display has %1 bits per pixel; at least %2 are needed.</source>
        <translation>无法启动：显示的色深为每像素 %1 位，至少需要 %2 位。</translation>
    </message>
    <message>
        <source>cannot start: no display (neither DISPLAY nor WAYLAND_DISPLAY is set).</source>
        <translation>无法启动：没有显示（DISPLAY 和 WAYLAND_DISPLAY 均未设置）。</translation>
    </message>
    <message>
        <source>%1 may be changed by other users</source>
        <translation>%1 可能被其他用户修改</translation>
    </message>
    <message>
        <source>cannot start: the window part cannot be loaded: %1</source>
        <translation>无法启动：无法加载窗口部分：%1</translation>
    </message>
</context>
</TS>
