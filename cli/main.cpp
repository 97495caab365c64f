#include "cli/chart_command.h"

int main(int argc, char** argv) { return orvane::cli::RunChartCommand(argc, argv); }
