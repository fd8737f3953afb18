<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pt_BR">
<context>
    <name>command line</name>
    <message>
        <source>unknown option &quot;%1&quot;</source>
        <translation>opção desconhecida “%1”</translation>
    </message>
    <message>
        <source>option &quot;%1&quot; needs a value</source>
        <translation>a opção “%1” precisa de um valor</translation>
    </message>
    <message>
        <source>option &quot;%1&quot; takes no value</source>
        <translation>a opção “%1” não aceita valor</translation>
    </message>
    <message>
        <source>--build needs at least one picture</source>
        <translation>--build precisa de pelo menos uma imagem</translation>
    </message>
    <message>
        <source>a skin has %1 slots, not %2</source>
        <translation>uma skin tem %1 posições, não %2</translation>
    </message>
    <message>
        <source>--split takes a skin and a folder</source>
        <translation>--split precisa de uma skin e de uma pasta</translation>
    </message>
    <message>
        <source>--from goes with --build</source>
        <translation>--from só pode ser usado com --build</translation>
    </message>
    <message>
        <source>--build and --split cannot be used together</source>
        <translation>--build e --split não podem ser usados juntos</translation>
    </message>
    <message>
        <source>could not load &quot;%1&quot;: %2</source>
        <translation>não foi possível carregar “%1”: %2</translation>
    </message>
    <message>
        <source>could not save the strip to &quot;%1&quot;: %2</source>
        <translation>não foi possível salvar a faixa em “%1”: %2</translation>
    </message>
    <message>
        <source>could not save the slot to &quot;%1&quot;: %2</source>
        <translation>não foi possível salvar a posição em “%1”: %2</translation>
    </message>
    <message>
        <source>--size takes %1 or %2, not &quot;%3&quot;</source>
        <translation>--size aceita %1 ou %2, não “%3”</translation>
    </message>
    <message>
        <source>--split keeps the skin&apos;s own size: --size goes with --build or the window</source>
        <translation>--split mantém o tamanho próprio da skin: --size só vale com --build ou com a janela</translation>
    </message>
    <message>
        <source>Slots: %1.
</source>
        <translation>Posições: %1.
</translation>
    </message>
    <message>
        <source>option &quot;%1&quot; needs a value, not an empty one</source>
        <translation>a opção “%1” precisa de um valor, não de um vazio</translation>
    </message>
    <message>
        <source>the output name &quot;%1&quot; ends in &quot;/&quot;: it needs a file name</source>
        <translation>o nome de saída “%1” termina em “/”: é preciso um nome de arquivo</translation>
    </message>
    <message>
        <source>--split needs a folder name, not an empty one</source>
        <translation>--split precisa de um nome de pasta, não de um vazio</translation>
    </message>
    <message>
        <source>Exit status: 0 on success, 1 when a file cannot be loaded or saved or standard output
cannot be written, 2 for a usage error.
</source>
        <translation>Status de saída: 0 em caso de sucesso, 1 quando um arquivo não pode ser carregado ou salvo ou
a saída padrão não pode ser escrita, 2 em caso de erro de uso.
</translation>
    </message>
    <message>
        <source>a write failed</source>
        <translation>uma gravação falhou</translation>
    </message>
    <message>
        <source>could not write to standard output: %1.</source>
        <translation>não foi possível escrever na saída padrão: %1.</translation>
    </message>
    <message>
        <source>--keep-transparency goes with --build or the window: --split always keeps it</source>
        <translation>--keep-transparency só vale com --build ou com a janela: --split sempre a mantém</translation>
    </message>
    <message>
        <source>Usage: vantrel-toolbar [--size 32|16] [SKIN] [PICTURE...]
       vantrel-toolbar --keep-transparency [--size 32|16] [SKIN] [PICTURE...]
       vantrel-toolbar --build OUTPUT [--size 32|16] [--from SKIN] [--keep-transparency] PICTURE|- ...
       vantrel-toolbar --split SKIN FOLDER
       vantrel-toolbar --help | --version
</source>
        <translation>Uso: vantrel-toolbar [--size 32|16] [SKIN] [IMAGEM...]
     vantrel-toolbar --keep-transparency [--size 32|16] [SKIN] [IMAGEM...]
     vantrel-toolbar --build SAÍDA [--size 32|16] [--from SKIN] [--keep-transparency] IMAGEM|- ...
     vantrel-toolbar --split SKIN PASTA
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
        <translation>Cria skins de barra de ferramentas para o cliente eMule, de 448x32 para ícones grandes ou de
224x16 para pequenos, a partir de imagens PNG, JPEG, TGA, BMP, GIF e WebP, desenhos SVG,
ícones e cursores.

Sem opções, abre a janela do editor, com a faixa preta ou com os pixels de SKIN; as IMAGENS
preenchem as posições 1, 2, ... como se fossem soltas sobre a posição 1.

  --build SAÍDA    grava uma skin sem abrir janela: até 14 imagens preenchem em ordem as
                   posições 1, 2, ..., redimensionadas para o tamanho da posição; “-” deixa
                   uma posição como está. O arquivo é SAÍDA.emuletoolbar.kad02.png, a menos
                   que SAÍDA já termine assim, em maiúsculas ou minúsculas.
  --size 32|16     o tamanho das posições: 32 (448x32, o padrão) ou 16 (224x16). Uma SKIN
                   aberta pela janela mantém o seu; --build sem --size usa o da skin de
                   --from
  --from SKIN      com --build: parte das posições de SKIN em vez de uma faixa preta,
                   redimensionadas com exatidão quando SKIN tem o outro tamanho
  --split          grava as 14 posições de SKIN em PASTA como slot-01-connect.png ...
                   slot-14-help.png, no tamanho da skin: todas ou, quando uma não pode
                   ser gravada, nenhuma
  --keep-transparency
                   na janela e com --build: as imagens importadas mantêm sua
                   transparência (alfa, uma cor ou um índice transparente, a máscara de um
                   ícone; (255, 0, 255) numa imagem sem alfa) em vez das cores por baixo.
                   Uma skin com transparência a mantém sempre, assim como as importações
                   seguintes; essa skin é salva com canal alfa.
  --help           mostra esta ajuda e sai
  --version        mostra a versão e sai
  --               fim das opções: todo argumento seguinte é um arquivo
</translation>
    </message>
</context>
<context>
    <name>dialogs</name>
    <message>
        <source>The folder &quot;%1&quot; does not exist.</source>
        <translation>A pasta “%1” não existe.</translation>
    </message>
    <message>
        <source>The name &quot;%1&quot; cannot be read in this language setting. Choose another name.</source>
        <translation>O nome “%1” não pode ser lido com esta configuração de idioma. Escolha outro nome.</translation>
    </message>
</context>
<context>
    <name>drop</name>
    <message numerus="yes">
        <source>%n files were left out: the strip has no slot after the last one.</source>
        <comment>1 file was left out: the strip has no slot after the last one.</comment>
        <translation>
            <numerusform>%n arquivo ficou de fora: a faixa não tem posição depois da última.</numerusform>
            <numerusform>%n arquivos ficaram de fora: a faixa não tem posição depois da última.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n entries were left out: only local files are taken.</source>
        <comment>1 entry was left out: only local files are taken.</comment>
        <translation>
            <numerusform>%n item ficou de fora: só arquivos locais são aceitos.</numerusform>
            <numerusform>%n itens ficaram de fora: só arquivos locais são aceitos.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>export</name>
    <message>
        <source>Save </source>
        <translation>Salvar </translation>
    </message>
    <message>
        <source>Could not save the strip to &quot;%1&quot;.
%2</source>
        <translation>Não foi possível salvar a faixa em “%1”.
%2</translation>
    </message>
</context>
<context>
    <name>import</name>
    <message>
        <source>Images</source>
        <translation>Imagens</translation>
    </message>
    <message>
        <source>Could not load &quot;%1&quot;.
%2</source>
        <translation>Não foi possível carregar “%1”.
%2</translation>
    </message>
    <message>
        <source>Open picture</source>
        <translation>Abrir imagem</translation>
    </message>
</context>
<context>
    <name>picture errors</name>
    <message>
        <source>The picture loaded.</source>
        <translation>A imagem foi carregada.</translation>
    </message>
    <message>
        <source>The file does not exist.</source>
        <translation>O arquivo não existe.</translation>
    </message>
    <message>
        <source>You do not have permission to read the file.</source>
        <translation>Você não tem permissão para ler o arquivo.</translation>
    </message>
    <message>
        <source>This is not a regular file.</source>
        <translation>Este não é um arquivo comum.</translation>
    </message>
    <message>
        <source>The file could not be read.</source>
        <translation>Não foi possível ler o arquivo.</translation>
    </message>
    <message>
        <source>The file starts like a BMP picture but is not a bitmap the program can read.</source>
        <translation>O arquivo começa como uma imagem BMP, mas não é um bitmap que o programa consiga ler.</translation>
    </message>
    <message>
        <source>The BMP picture holds a JPEG or PNG picture meant for printers, which is not read.</source>
        <translation>A imagem BMP contém uma imagem JPEG ou PNG destinada a impressoras, que não é lida.</translation>
    </message>
    <message>
        <source>64-bit BMP pictures, and OS/2 BMP pictures with Huffman or RLE24 compression, are not supported.</source>
        <translation>Imagens BMP de 64 bits e imagens BMP do OS/2 com compressão Huffman ou RLE24 não são suportadas.</translation>
    </message>
    <message>
        <source>The picture&apos;s header is damaged.</source>
        <translation>O cabeçalho da imagem está danificado.</translation>
    </message>
    <message>
        <source>The picture&apos;s header is whole, but no pixel data follows it.</source>
        <translation>O cabeçalho da imagem está completo, mas não há dados de pixels depois dele.</translation>
    </message>
    <message>
        <source>The picture&apos;s data is damaged: a checksum does not match.</source>
        <translation>Os dados da imagem estão danificados: uma soma de verificação não confere.</translation>
    </message>
    <message>
        <source>Colour-mapped and greyscale TGA pictures are not supported.</source>
        <translation>Imagens TGA com paleta de cores e em tons de cinza não são suportadas.</translation>
    </message>
    <message>
        <source>TGA pictures of %1 bits per pixel are not supported, only of 15, 16, 24 and 32.</source>
        <translation>Imagens TGA de %1 bits por pixel não são suportadas, apenas as de 15, 16, 24 e 32.</translation>
    </message>
    <message>
        <source>12-bit and lossless JPEG pictures are not supported.</source>
        <translation>Imagens JPEG de 12 bits e sem perdas não são suportadas.</translation>
    </message>
    <message>
        <source>The picture has no pixels.</source>
        <translation>A imagem não tem pixels.</translation>
    </message>
    <message>
        <source>The picture is too large: %1 x %2 pixels.</source>
        <translation>A imagem é grande demais: %1 x %2 pixels.</translation>
    </message>
    <message>
        <source>The picture is too large to load: its %1 x %2 pixels would take %3 MiB to decode, more than the %4 MiB allowed.</source>
        <translation>A imagem é grande demais para ser carregada: seus %1 x %2 pixels precisariam de %3 MiB para serem decodificados, mais do que os %4 MiB permitidos.</translation>
    </message>
    <message>
        <source>The JPEG picture has more than 100 scans.</source>
        <translation>A imagem JPEG tem mais de 100 varreduras.</translation>
    </message>
    <message>
        <source>There is not enough memory to load the picture.</source>
        <translation>Não há memória suficiente para carregar a imagem.</translation>
    </message>
    <message>
        <source>The picture could not be loaded.</source>
        <translation>Não foi possível carregar a imagem.</translation>
    </message>
    <message>
        <source>The file name is too long.</source>
        <translation>O nome do arquivo é longo demais.</translation>
    </message>
    <message>
        <source>The path has too many levels of links, or a loop of them.</source>
        <translation>O caminho tem níveis demais de links, ou um ciclo deles.</translation>
    </message>
    <message>
        <source>This is not a PNG, JPEG, TGA, BMP, GIF, WebP, SVG, icon or cursor picture.</source>
        <translation>Esta não é uma imagem PNG, JPEG, TGA, BMP, GIF, WebP ou SVG, nem um ícone ou cursor.</translation>
    </message>
    <message>
        <source>The file is too large: an SVG or WebP picture may take at most %1 MiB, an SVGZ one uncompressed.</source>
        <translation>O arquivo é grande demais: uma imagem SVG ou WebP pode ter no máximo %1 MiB, uma SVGZ depois de descompactada.</translation>
    </message>
    <message>
        <source>The SVG picture could not be drawn: it is damaged, or too large or too complex.</source>
        <translation>Não foi possível desenhar a imagem SVG: ela está danificada, ou é grande ou complexa demais.</translation>
    </message>
    <message>
        <source>SVG pictures cannot be read: the SVG support (librsvg) is not installed.</source>
        <translation>Não é possível ler imagens SVG: o suporte a SVG (librsvg) não está instalado.</translation>
    </message>
</context>
<context>
    <name>save errors</name>
    <message>
        <source>The file was saved.</source>
        <translation>O arquivo foi salvo.</translation>
    </message>
    <message>
        <source>The picture to save could not be read.</source>
        <translation>Não foi possível ler a imagem a ser salva.</translation>
    </message>
    <message>
        <source>This file format cannot be written.</source>
        <translation>Este formato de arquivo não pode ser gravado.</translation>
    </message>
    <message>
        <source>The folder does not exist.</source>
        <translation>A pasta não existe.</translation>
    </message>
    <message>
        <source>Permission denied.</source>
        <translation>Permissão negada.</translation>
    </message>
    <message>
        <source>The file is read-only.</source>
        <translation>O arquivo é somente leitura.</translation>
    </message>
    <message>
        <source>The disk is read-only.</source>
        <translation>O disco é somente leitura.</translation>
    </message>
    <message>
        <source>A folder has that name.</source>
        <translation>Já existe uma pasta com esse nome.</translation>
    </message>
    <message>
        <source>No space left on device.</source>
        <translation>Não há espaço livre no dispositivo.</translation>
    </message>
    <message>
        <source>The file name is too long.</source>
        <translation>O nome do arquivo é longo demais.</translation>
    </message>
    <message>
        <source>The file could not be written.</source>
        <translation>Não foi possível gravar o arquivo.</translation>
    </message>
    <message>
        <source>This is not a regular file.</source>
        <translation>Este não é um arquivo comum.</translation>
    </message>
    <message>
        <source>The name is a link owned by another user, in a folder anyone may write to; it is not followed.</source>
        <translation>O nome é um link de outro usuário, numa pasta em que qualquer um pode gravar; ele não é seguido.</translation>
    </message>
    <message>
        <source>The path has too many levels of links, or a loop of them.</source>
        <translation>O caminho tem níveis demais de links, ou um ciclo deles.</translation>
    </message>
    <message>
        <source>This is a file, not a folder.</source>
        <translation>Isto é um arquivo, não uma pasta.</translation>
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
        <translation>Não foi possível abrir a skin “%1”.
%2</translation>
    </message>
    <message>
        <source>A skin is %1 or %2 pixels; this picture is %3 x %4.</source>
        <translation>Uma skin tem %1 ou %2 pixels; esta imagem tem %3 x %4.</translation>
    </message>
</context>
<context>
    <name>slots</name>
    <message>
        <source>Slot %1 of %2: %3, holds a picture</source>
        <translation>Posição %1 de %2: %3, com imagem</translation>
    </message>
    <message>
        <source>Slot %1 of %2: %3, empty</source>
        <translation>Posição %1 de %2: %3, vazia</translation>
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
        <translation>Cancelar conexão</translation>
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
        <translation>Transferências</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>Pesquisar</translation>
    </message>
    <message>
        <source>Shared files</source>
        <translation>Arquivos compartilhados</translation>
    </message>
    <message>
        <source>Messages</source>
        <translation>Mensagens</translation>
    </message>
    <message>
        <source>IRC</source>
        <translation>IRC</translation>
    </message>
    <message>
        <source>Statistics</source>
        <translation>Estatísticas</translation>
    </message>
    <message>
        <source>Options</source>
        <translation>Opções</translation>
    </message>
    <message>
        <source>Tools</source>
        <translation>Ferramentas</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Ajuda</translation>
    </message>
</context>
<context>
    <name>start-up</name>
    <message>
        <source>cannot start: the main window cannot be created.</source>
        <translation>não é possível iniciar: a janela principal não pode ser criada.</translation>
    </message>
    <message>
        <source>cannot start: the Qt platform plugin &quot;%1&quot; is not installed.</source>
        <translation>não é possível iniciar: o plugin de plataforma do Qt “%1” não está instalado.</translation>
    </message>
    <message>
        <source>cannot start: the Qt platform plugin &quot;%1&quot; is not installed (install the package %2).</source>
        <translation>não é possível iniciar: o plugin de plataforma do Qt “%1” não está instalado (instale o pacote %2).</translation>
    </message>
    <message>
        <source>cannot start: the display %1 cannot be opened.</source>
        <translation>não é possível iniciar: a tela %1 não pode ser aberta.</translation>
    </message>
    <message>
        <source>cannot start: the display has %1 bits per pixel; at least %2 are needed.</source>
        <translation>não é possível iniciar: a tela tem %1 bits por pixel; são necessários pelo menos %2.</translation>
    </message>
    <message>
        <source>cannot start: no display (neither DISPLAY nor WAYLAND_DISPLAY is set).</source>
        <translation>não é possível iniciar: nenhuma tela (nem DISPLAY nem WAYLAND_DISPLAY está definida).</translation>
    </message>
    <message>
        <source>%1 may be changed by other users</source>
        <translation>%1 pode ser alterado por outros usuários</translation>
    </message>
    <message>
        <source>cannot start: the window part cannot be loaded: %1</source>
        <translation>não é possível iniciar: a parte da janela não pode ser carregada: %1</translation>
    </message>
</context>
</TS>
