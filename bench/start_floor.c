/* The floor for the program's start-up: a plain C program linked to libpng and libjpeg, which
   asks each for its version, so that both are really loaded and relocated, and prints a help text
   of the program's length. bench/compare-start-up.sh runs it beside vantrel-toolbar --help. */
#include <stdio.h>
#include <jpeglib.h>
#include <png.h>

int main(void) {
  struct jpeg_error_mgr errors;
  jpeg_std_error(&errors);
  printf("Usage: start-floor\n\nlibpng %s, libjpeg %d\n", png_get_libpng_ver(NULL), JPEG_LIB_VERSION);
  for (int line = 0; line < 40; ++line)
    printf("  --option-%02d      a line of help text as long as the program's own help lines are\n", line);
  return errors.msg_code == 0 ? 0 : 1;
}
