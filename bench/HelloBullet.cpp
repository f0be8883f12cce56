// The start-up floor a command of the game is measured against: a program that
// links Bullet and makes a collision configuration, then exits.
#include <btBulletCollisionCommon.h>

#include <cstdio>

int main() {
  btDefaultCollisionConfiguration configuration;
  std::printf("hello, bullet %d\n", btGetVersion());
  return 0;
}
