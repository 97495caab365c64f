// The complete orvane-chart: it reads the place atlas itself.

#include "cli/chart_command.h"

int main(int argc, char** argv) {
  return orvane::cli::RunChartCommand(argc, argv, orvane::cli::kReadAtlasHere);
}
