// wattlore: the desktop program.
#include "app/Application.h"

int main(int argc, char* argv[]) {
  TWattloreApplication app(argc, argv);
  return app.Run();
}
