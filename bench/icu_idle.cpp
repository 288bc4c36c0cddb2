// A program that links ICU and does nothing else: the start-up floor of any run of boravin-cli.
#include <unicode/uchar.h>

int main() {
  // One call, so the library is really loaded and initialised as it is for the command line.
  UVersionInfo version;
  u_getUnicodeVersion(version);
  return version[0] == 0;
}
