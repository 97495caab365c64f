// The static orvane-chart: it cannot load SQLite, so a run that needs the
// place atlas is handed to the complete command installed beside it.

#include "cli/atlas_handover.h"
#include "cli/chart_command.h"

int main(int argc, char** argv) {
  return orvane::cli::RunChartCommand(argc, argv, &orvane::cli::HandAtlasRunOver);
}
