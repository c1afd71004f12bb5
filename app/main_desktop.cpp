// wattlore: the desktop program.
#include "seam/ProcessMemory.h"
#include "ui/app/Application.h"

int main(int argc, char* argv[]) {
  KeepLargeFreedBlocksForReuse();
  TWattloreApplication app(argc, argv);
  return app.Run();
}
