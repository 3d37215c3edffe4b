// Entry point: builds the class registry and hands the command line to the runtime.
#include <cstdio>

int main() {
  std::printf("strikebar %s\n", STRIKEBAR_VERSION);
  return 0;
}
