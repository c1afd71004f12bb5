// wattlore: the desktop program.
#include "ui/app/Application.h"

int main(int argc, char* argv[]) {
  TWattloreApplication app(argc, argv);
  return app.Run();
}
