// The start-up floor a command of the game is measured against: a program that
// loads Bullet's libraries (the loader maps and relocates them as it does for
// the game) and does nothing else.
#include <LinearMath/btScalar.h>

#include <cstdio>

int main() {
  std::printf("hello, bullet %d\n", btGetVersion());
  return 0;
}
