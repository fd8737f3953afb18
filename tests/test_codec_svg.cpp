// The SVG reader: which documents it takes, how they are drawn (straight at the size asked for,
// the whole viewport stretched to it, on black) compared with librsvg's own command-line render,
// that nothing outside the file is read, and the documents it refuses.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "support/codec_testing.h"

namespace {

using platform::PictureError;
using platform::svgReader;
using testing_support::Bytes;
using testing_support::decodeBytes;
using testing_support::Decoded;

Bytes textBytes(const std::string& text) { return Bytes(text.begin(), text.end()); }

// gzip, as an .svgz holds its document.
Bytes gzipped(const Bytes& raw) {
  // Zeroing the struct matters: zlib reads the allocator fields during initialisation, and null
  // there selects its own allocator.
  z_stream stream{};
  // Adding 16 to the window bits makes zlib write a gzip header and trailer in place of its own
  // format.
  EXPECT_EQ(deflateInit2(&stream, 9, Z_DEFLATED, 16 + MAX_WBITS, 8, Z_DEFAULT_STRATEGY), Z_OK);
  // deflateBound gives the worst case for this stream, so the single deflate call below can finish
  // without a loop.
  Bytes out(deflateBound(&stream, raw.size()) + 32);
  stream.next_in = const_cast<std::uint8_t*>(raw.data());
  stream.avail_in = static_cast<uInt>(raw.size());
  stream.next_out = out.data();
  stream.avail_out = static_cast<uInt>(out.size());
  EXPECT_EQ(deflate(&stream, Z_FINISH), Z_STREAM_END);
  // Cuts the buffer to what was written; otherwise unused zero bytes would follow the gzip
  // trailer.
  out.resize(stream.total_out);
  deflateEnd(&stream);
  return out;
}

// Ends inside the start tag, after a space, so each user adds its attributes and then closes the
// tag with ">" or "/>".
const std::string svgOpen = R"(<svg xmlns="http://www.w3.org/2000/svg" xmlns:xlink="http://www.w3.org/1999/xlink" )";

TEST(SvgReader, RecognisesDocumentsWhoseRootIsSvg) {
  const std::string body = svgOpen + R"(width="4" height="4"/>)";
  struct Case {
    const char* name;
    Bytes bytes;
    bool recognised;
  };
  // Each document to be refused contains the characters "<svg" once unpacked, so a plain text
  // search would wrongly take it. Among those to be taken, the comment and the entity hold a ">"
  // that must not be mistaken for the end of the markup around them.
  const Case cases[] = {
      {"the root alone", textBytes(body), true},
      {"a byte-order mark, the declaration, comments and white space",
       textBytes("\xEF\xBB\xBF<?xml version=\"1.0\"?>\n<!-- a > b -->\r\n\t<!--x-->" + body), true},
      {"a doctype with entities", textBytes("<!DOCTYPE svg [ <!ENTITY a \"<b>\"> ]>" + body), true},
      {"a processing instruction", textBytes("<?xml-stylesheet href=\"x.css\"?>" + body), true},
      {"gzip-compressed (SVGZ)", gzipped(textBytes("<?xml version=\"1.0\"?>" + body)), true},
      {"<svg> with no attributes", textBytes("<svg></svg>"), true},
      {"XML whose root is html", textBytes("<?xml version=\"1.0\"?><html><svg/></html>"), false},
      {"gzip-compressed XML whose root is not svg", gzipped(textBytes("<?xml version=\"1.0\"?><svgx/>")), false},
      {"an element named svgfont", textBytes("<svgfont/>"), false},
      {"a comment that never ends", textBytes("<!-- " + body), false},
      {"text mentioning <svg", textBytes("hello <svg/>"), false},
      {"a root after 64 KiB of comment", textBytes("<!--" + std::string(70000, ' ') + "-->" + body), false},
  };
  for (const Case& testCase : cases) {
    SCOPED_TRACE(testCase.name);
    EXPECT_EQ(testing_support::recognised(svgReader, testCase.bytes), testCase.recognised);
  }
}

// librsvg's own render of the document at that size, on black, as rsvg-convert writes it.
bool renderWithRsvgConvert(const Bytes& document, int width, int height, Decoded& out) {
  // Holds both the input and the output, and lives until the function returns, after the PNG has
  // been read back.
  testing_support::TempFolder folder;
  testing_support::writeFile(folder / "in.svg", document);
  const std::string command = "rsvg-convert -w " + std::to_string(width) + " -h " + std::to_string(height) +
                              " -b black -o '" + (folder / "out.png").string() + "' '" + (folder / "in.svg").string() + "'";
  // A missing rsvg-convert also gives a nonzero result, so the caller's assertion fails there
  // instead of passing without a comparison.
  if (std::system(command.c_str()) != 0) return false;
  // The reference is read with the project's own PNG reader, so a fault in that reader can make
  // these SVG tests fail as well.
  decodeBytes(platform::pngReader, testing_support::readFileBytes(folder / "out.png"), out);
  return out.status.ok();
}

struct Drawing {
  const char* name;
  std::string document;
  // 0 for both sides asks for the document's own size, as the last case below does.
  int width = 32, height = 32;  // the size it is drawn at
};

// Each quarter has its own colour, and the circle leaves bare background around it, so a flip, a
// swap of red and blue or a wrong background changes pixels.
const std::string squares = R"(<rect width="50" height="50" fill="#f00"/><rect x="50" width="50" height="50" fill="#0f0"/>)"
                            R"(<rect y="50" width="50" height="50" fill="#00f"/><circle cx="75" cy="75" r="20" fill="#ff0"/>)";

TEST(SvgReader, DrawsAtTheSizeAskedForAsLibrsvgDoes) {
  // The gradient's last piece uses a raw string with a ~ delimiter because its text contains a
  // closing bracket followed by a quote, which would end a plain raw string early.
  const Drawing cases[] = {
      {"a viewBox", svgOpen + R"(viewBox="0 0 100 100">)" + squares + "</svg>"},
      {"width and height, no viewBox", svgOpen + R"(width="100" height="100">)" + squares + "</svg>"},
      {"non-square, stretched", svgOpen + R"(width="300" height="100" viewBox="0 0 100 100" preserveAspectRatio="none">)" + squares + "</svg>"},
      {"a wide viewBox, stretched to the square", svgOpen + R"(viewBox="0 0 100 30">)" + squares + "</svg>"},
      {"in millimetres", svgOpen + R"(width="20mm" height="10mm" viewBox="0 0 100 100" preserveAspectRatio="none">)" + squares + "</svg>"},
      {"a gradient", svgOpen + R"(viewBox="0 0 10 10"><defs><linearGradient id="g" x2="1" y2="1">)"
                     R"(<stop offset="0" stop-color="#0080ff"/><stop offset="1" stop-color="#ff8000"/></linearGradient></defs>)"
                     R"~(<rect width="10" height="10" fill="url(#g)"/></svg>)~"},
      {"transparency, on black", svgOpen + R"(viewBox="0 0 10 10"><rect width="10" height="5" fill="#ff8040" fill-opacity="0.5"/>)"
                                 R"(<circle cx="5" cy="7" r="3" fill="#40c0ff" opacity="0.25"/></svg>)"},
      {"a BOM, comments and a doctype before the root", "\xEF\xBB\xBF<?xml version=\"1.0\"?><!-- drawn by hand -->"
                                                        "<!DOCTYPE svg PUBLIC \"-//W3C//DTD SVG 1.1//EN\" \"x.dtd\">" +
                                                            svgOpen + R"(viewBox="0 0 100 100">)" + squares + "</svg>"},
      {"an inline image (data: URL)", svgOpen + R"(viewBox="0 0 2 2"><image width="2" height="2" preserveAspectRatio="none" )"
                                      R"(href="data:image/svg+xml;utf8,%3Csvg xmlns='http://www.w3.org/2000/svg' viewBox='0 0 1 1'%3E%3Crect width='1' height='1' fill='%2300ff80'/%3E%3C/svg%3E"/></svg>)"},
      {"16 x 16", svgOpen + R"(viewBox="0 0 100 100">)" + squares + "</svg>", 16, 16},
      {"at its own size, 7 x 5", svgOpen + R"(width="7" height="5">)" + squares + "</svg>", 0, 0},
  };
  for (const Drawing& testCase : cases) {
    SCOPED_TRACE(testCase.name);
    const Bytes document = textBytes(testCase.document);
    Decoded ours;
    decodeBytes(svgReader, document, ours, {testCase.width, testCase.height});
    ASSERT_TRUE(ours.header.ok()) << int(ours.header.error);
    ASSERT_TRUE(ours.status.ok()) << int(ours.status.error);
    Decoded reference;
    // Rendered at the size our decode delivered, not the size asked for; for a request of 0 x 0
    // the command line gets 7 and 5.
    ASSERT_TRUE(renderWithRsvgConvert(document, ours.sink.width, ours.sink.height, reference));
    // Equal sizes are asserted first, because the loop uses one index for both buffers.
    ASSERT_EQ(reference.sink.width, ours.sink.width);
    ASSERT_EQ(reference.sink.height, ours.sink.height);
    int differing = 0;
    // Counts colour channels, not pixels, and forgives a difference of one for rounding: 127
    // against 128 passes, 126 against 128 is counted.
    for (std::size_t i = 0; i < ours.sink.rgb.size(); ++i)
      differing += std::abs(ours.sink.rgb[i] - reference.sink.rgb[i]) > 1;
    EXPECT_EQ(differing, 0);
    // Checked besides the pixels, since a row delivered twice would leave the same picture behind.
    EXPECT_EQ(ours.sink.rowsDelivered, ours.sink.height);
  }
}

// For a sink that keeps transparency: the colour and alpha librsvg's own render gives, as
// rsvg-convert writes it with no background.
TEST(SvgReader, GivesItsAlphaToASinkThatKeepsIt) {
  const Bytes document = textBytes(svgOpen + R"(viewBox="0 0 10 10"><rect width="10" height="5" fill="#ff8040" fill-opacity="0.5"/>)"
                                             R"(<circle cx="5" cy="7" r="3" fill="#40c0ff" opacity="0.25"/></svg>)");
  Decoded ours;
  // Has to be set before the decode starts, as the rows are delivered during that call.
  ours.sink.keeping = true;
  decodeBytes(svgReader, document, ours, {32, 32});
  ASSERT_TRUE(ours.status.ok()) << int(ours.status.error);
  testing_support::TempFolder folder;
  testing_support::writeFile(folder / "in.svg", document);
  const std::string command = "rsvg-convert -w 32 -h 32 -o '" + (folder / "out.png").string() + "' '" + (folder / "in.svg").string() + "'";
  ASSERT_EQ(std::system(command.c_str()), 0);
  // Gives one value a pixel, row after row, with alpha in the top byte, the same layout that
  // pixelWithAlpha returns.
  const std::vector<std::uint32_t> reference = testing_support::decodeKeepingTransparency(platform::pngReader, testing_support::readFileBytes(folder / "out.png"));
  ASSERT_EQ(reference.size(), std::size_t{32 * 32});
  int transparent = 0, translucent = 0, differing = 0;
  for (int y = 0; y < 32; ++y) {
    for (int x = 0; x < 32; ++x) {
      // The reference is a flat list of rows: pixel (3, 2) is entry 2 * 32 + 3 = 67.
      const std::uint32_t mine = ours.sink.pixelWithAlpha(x, y), theirs = reference[y * 32 + x];
      transparent += (mine >> 24) == 0;
      translucent += (mine >> 24) > 0 && (mine >> 24) < 255;
      // Where the reference is fully transparent its colour has no visible meaning, so it is not
      // compared; ours must be exactly zero there, with no tolerance.
      if ((theirs >> 24) == 0) {
        differing += mine != 0;  // fully transparent: (0, 0, 0, 0)
        continue;
      }
      // Steps through the four bytes, alpha included, each with the same tolerance of one.
      for (int shift = 0; shift < 32; shift += 8)
        differing += std::abs(int(mine >> shift & 0xFF) - int(theirs >> shift & 0xFF)) > 1;
    }
  }
  // These two counts keep the comparison meaningful: a drawing with no clear or half-clear pixels
  // would not test the alpha at all. The bare corners supply the first kind, the faded shapes the
  // second.
  EXPECT_GT(transparent, 0);
  EXPECT_GT(translucent, 0);
  EXPECT_EQ(differing, 0);
}

TEST(SvgReader, CompressedDrawsAsPlain) {
  const Bytes plain = textBytes(svgOpen + R"(viewBox="0 0 100 100">)" + squares + "</svg>");
  Decoded fromPlain, fromCompressed;
  decodeBytes(svgReader, plain, fromPlain, {32, 32});
  decodeBytes(svgReader, gzipped(plain), fromCompressed, {32, 32});
  ASSERT_TRUE(fromPlain.status.ok() && fromCompressed.status.ok());
  EXPECT_EQ(fromCompressed.sink.rgb, fromPlain.sink.rgb);
  // Two black pictures would be equal as well, so one known pixel is checked. Red is the low byte,
  // hence 0x0000FF.
  EXPECT_EQ(fromPlain.sink.pixel(0, 0), 0x0000FFu);  // red, top left
}

// The header's size is the document's own, rounded up; the drawing's is the one asked for.
TEST(SvgReader, HeaderGivesTheDocumentsOwnSize) {
  struct Case {
    std::string attributes;
    int width, height;
  };
  // Fractions go up (10.2 to 11, 3.5 to 4), percentages fall back on the viewBox, and an inch
  // counts as 96 pixels. A side over the limit is cut to 65535, not refused.
  const Case cases[] = {
      {R"(width="48" height="20")", 48, 20},
      {R"(width="10.2" height="3.5")", 11, 4},
      {R"(viewBox="0 0 64 16")", 64, 16},
      {R"(width="100%" height="100%" viewBox="0 0 30 60")", 30, 60},
      {R"(width="1in" height="0.5in")", 96, 48},
      {R"(width="1000000" height="2")", 65535, 2},
  };
  for (const Case& testCase : cases) {
    SCOPED_TRACE(testCase.attributes);
    const platform::PictureStatus header =
        testing_support::readHeaderOf(svgReader, textBytes(svgOpen + testCase.attributes + "/>"));
    ASSERT_TRUE(header.ok()) << int(header.error);
    EXPECT_EQ(header.width, testCase.width);
    EXPECT_EQ(header.height, testCase.height);
  }
}

// Stripes one unit wide in a document 20 pixels wide: drawn straight at 16 x 16 each stripe is one
// whole pixel; drawn at 20 and scaled down they would blur into grey.
TEST(SvgReader, TheStoreDrawsAtTheResizedSize) {
  std::string stripes;
  // White stripes at x = 0, 2, up to 14; the odd columns stay undrawn and so come out black.
  for (int x = 0; x < 16; x += 2) stripes += "<rect x=\"" + std::to_string(x) + "\" width=\"1\" height=\"16\" fill=\"#fff\"/>";
  const testing_support::TempFile file(
      textBytes(svgOpen + R"(width="20" height="20" viewBox="0 0 16 16" shape-rendering="crispEdges">)" + stripes + "</svg>"));
  ASSERT_TRUE(platform::loadPicture(3, file.path()).ok());
  // The load leaves the drawing undone, so the size given here is the one the reader draws at.
  ASSERT_TRUE(platform::resizePicture(3, 16, 16).ok());
  const platform::StoredPicture* picture = platform::pictureForDrawing(3);
  ASSERT_NE(picture, nullptr);
  ASSERT_EQ(picture->width, 16);
  for (int y = 0; y < 16; ++y)
    for (int x = 0; x < 16; ++x)
      EXPECT_EQ(testing_support::storedPixel(*picture, x, y), x % 2 == 0 ? 0xFFFFFFu : 0u) << x << ", " << y;
  // These tests have no fixture to empty the store, so the picture is freed by hand.
  platform::freePicture(3);
}

// An image, an XInclude and a stylesheet that name files the test makes: none is read, so the
// slot is the black of an empty drawing. The same picture inline does show.
TEST(SvgReader, ReadsNothingOutsideTheFile) {
  testing_support::TempFolder folder;
  testing_support::writeFile(folder / "red.svg", textBytes(svgOpen + R"(viewBox="0 0 1 1"><rect width="1" height="1" fill="red"/></svg>)"));
  const std::string absolute = (folder / "red.svg").string();
  // If the include were followed, these letters would appear in white on the black drawing.
  testing_support::writeFile(folder / "words.txt", textBytes("WWWWWWWWWWWWWWWW"));
  // In CSS a style rule outranks a fill attribute, so if this sheet were read it would turn the
  // rect with fill "none" red.
  testing_support::writeFile(folder / "style.css", textBytes("rect { fill: red; }"));
  const std::string references[] = {
      R"(<image width="10" height="10" href="file://)" + absolute + R"("/>)",
      R"(<image width="10" height="10" xlink:href=")" + absolute + R"("/>)",
      R"(<image width="10" height="10" href="red.svg"/>)",
      R"(<use href="red.svg#r"/>)",
      R"(<text y="8" font-size="10" fill="white"><xi:include xmlns:xi="http://www.w3.org/2001/XInclude" href="words.txt" parse="text"/></text>)",
      R"(<rect width="10" height="10" fill="none"/><style>@import url(style.css);</style>)",
  };
  for (const std::string& reference : references) {
    SCOPED_TRACE(reference);
    // Each document also names the stylesheet in a processing instruction, so that route is tried
    // together with each reference.
    const Bytes document = textBytes("<?xml-stylesheet href=\"style.css\"?>" + svgOpen + R"(viewBox="0 0 10 10">)" + reference + "</svg>");
    // Written beside the files it names and opened by its path, so the relative names would lead
    // to real files if they were followed.
    testing_support::writeFile(folder / "document.svg", document);
    platform::PictureFile file;
    ASSERT_EQ(platform::openPictureFile((folder / "document.svg").string(), file), PictureError::none);
    ASSERT_TRUE(svgReader.readHeader(file).ok());
    testing_support::CollectingSink sink;
    const platform::PictureStatus status = svgReader.decode(file, {32, 32}, sink);
    // Either outcome shows that nothing was read: the reader may refuse the document as badSvg, or
    // draw it without the reference.
    if (!status.ok()) {
      EXPECT_EQ(status.error, PictureError::badSvg);
      continue;
    }
    // All 32 * 32 * 3 = 3072 bytes must be zero; one red or white pixel from a file that was read
    // would break the equality.
    EXPECT_EQ(sink.rgb, Bytes(32 * 32 * 3, 0));
  }
}

TEST(SvgReader, RefusesWhatLibrsvgRefusesOrHasNoArea) {
  // Each entity holds ten of the one before, so the single &a11; in the text stands for 10^11
  // copies of "lol", or 300 billion characters, from a short document.
  std::string laughs = "<!DOCTYPE svg [<!ENTITY a0 \"lol\">";
  for (int i = 1; i < 12; ++i)
    laughs += "<!ENTITY a" + std::to_string(i) + " \"" + [&] { std::string s; for (int k = 0; k < 10; ++k) s += "&a" + std::to_string(i - 1) + ";"; return s; }() + "\">";
  laughs += "]>" + svgOpen + R"(width="10" height="10"><text>&a11;</text></svg>)";
  std::string nested = svgOpen + R"(width="10" height="10">)";
  // The depth is the point here: code that calls itself once for each level could run out of
  // stack.
  for (int i = 0; i < 300000; ++i) nested += "<g>";
  // The same growth built from elements: each group refers ten times to the one before, so u11
  // leads to 10^11 copies of the rect.
  std::string uses = svgOpen + R"(width="10" height="10"><rect id="u0" width="1" height="1"/>)";
  for (int i = 1; i < 12; ++i) {
    uses += "<g id=\"u" + std::to_string(i) + "\">";
    for (int k = 0; k < 10; ++k) uses += "<use href=\"#u" + std::to_string(i - 1) + "\"/>";
    uses += "</g>";
  }
  uses += "</svg>";
  struct Case {
    const char* name;
    std::string document;
    PictureError error;
  };
  const Case cases[] = {
      {"an entity expansion bomb", laughs, PictureError::badSvg},
      {"300000 nested groups, never closed", nested, PictureError::badSvg},
      {"a <use> bomb of 10^11 references", uses, PictureError::badSvg},
      {"not well-formed", svgOpen + R"(width="4" height="4"><rect></svg>)", PictureError::badSvg},
      {"cut short in the root's start tag", svgOpen + R"(width="4" hei)", PictureError::badSvg},
      {"no size, no viewBox, nothing drawn", svgOpen + "/>", PictureError::emptyPicture},
      {"a width of zero, though it draws", svgOpen + R"(width="0" height="4"><rect width="4" height="4"/></svg>)", PictureError::emptyPicture},
      {"a viewBox of no height", svgOpen + R"(viewBox="0 0 4 0"><rect width="4" height="4"/></svg>)", PictureError::emptyPicture},
  };
  for (const Case& testCase : cases) {
    SCOPED_TRACE(testCase.name);
    Decoded out;
    decodeBytes(svgReader, textBytes(testCase.document), out, {32, 32});
    // The refusal may come from the header or from the decode, and the test does not fix which;
    // the header's error counts first.
    const PictureError error = out.header.ok() ? out.status.error : out.header.error;
    EXPECT_EQ(error, testCase.error);
  }
}

// An SVGZ document of `head`, then `spaces` spaces, then "</svg>", compressed as it goes.
Bytes gzippedWithSpaces(const std::string& head, std::size_t spaces) {
  // The fastest compression level, since hundreds of MiB of spaces go through it.
  z_stream stream{};
  EXPECT_EQ(deflateInit2(&stream, 1, Z_DEFLATED, 16 + MAX_WBITS, 8, Z_DEFAULT_STRATEGY), Z_OK);
  Bytes out, piece(1 << 16);
  // One block of 1 MiB is compressed again and again, so the full text is never held in memory.
  const Bytes blanks(1 << 20, ' '), start = textBytes(head), end = textBytes("</svg>");
  auto compress = [&](const Bytes& in, int flush) {
    stream.next_in = const_cast<std::uint8_t*>(in.data());
    stream.avail_in = static_cast<uInt>(in.size());
    // An output piece filled to the end may mean that zlib has more waiting, so it is called again
    // until it leaves room.
    do {
      stream.next_out = piece.data();
      stream.avail_out = static_cast<uInt>(piece.size());
      deflate(&stream, flush);
      out.insert(out.end(), piece.data(), piece.data() + (piece.size() - stream.avail_out));
    } while (stream.avail_out == 0);
  };
  compress(start, Z_NO_FLUSH);
  // Taking the smaller of the two keeps the unsigned count from passing below zero; a remainder
  // under 1 MiB gets a shorter block of its own.
  for (std::size_t left = spaces; left > 0; left -= std::min(left, blanks.size()))
    compress(left >= blanks.size() ? blanks : Bytes(left, ' '), Z_NO_FLUSH);
  // Z_FINISH makes zlib write out what it still holds and the gzip trailer, so it belongs to the
  // last piece alone.
  compress(end, Z_FINISH);
  deflateEnd(&stream);
  return out;
}

// The file's bytes, or an SVGZ document's text, over 256 MiB are refused before they are held.
TEST(SvgReader, RefusesDocumentsOver256MiB) {
  const std::string head = svgOpen + R"(width="4" height="4">)";
  const std::size_t limit = 256u << 20;
  // The spaces alone reach the limit of 268,435,456 bytes, so the tags around them push the text
  // over it, although the compressed file is far smaller.
  EXPECT_EQ(testing_support::readHeaderOf(svgReader, gzippedWithSpaces(head, limit)).error, PictureError::fileTooLarge);
  testing_support::TempFolder folder;
  testing_support::writeFile(folder / "large.svg", textBytes(head));
  std::filesystem::resize_file(folder / "large.svg", limit + 1);  // sparse: spaces read as zeros
  platform::PictureFile file;
  ASSERT_EQ(platform::openPictureFile((folder / "large.svg").string(), file), PictureError::none);
  // The start of the file is still a proper svg root, so it is recognised; it is the header read
  // that turns it down for its size.
  ASSERT_TRUE(svgReader.recognises(file));
  EXPECT_EQ(svgReader.readHeader(file).error, PictureError::fileTooLarge);
}

// With no size or viewBox, what the document draws is its area.
TEST(SvgReader, ADocumentWithNoSizeIsTheExtentOfItsDrawing) {
  Decoded out;
  // The rect starts at (10, 20), so its extent is 30 x 10 and not 40 x 30. The check for green in
  // all pixels would meet black if the empty margin were kept.
  decodeBytes(svgReader, textBytes(svgOpen + R"(><rect x="10" y="20" width="30" height="10" fill="#0f0"/></svg>)"), out, {8, 8});
  ASSERT_TRUE(out.status.ok()) << int(out.status.error);
  EXPECT_EQ(out.header.width, 30);
  EXPECT_EQ(out.header.height, 10);
  for (int y = 0; y < 8; ++y)
    for (int x = 0; x < 8; ++x) EXPECT_EQ(out.sink.pixel(x, y), 0x00FF00u) << x << ", " << y;
}

}  // namespace
