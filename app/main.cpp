/*
 * Parses the command line, then runs the client, whose result becomes the exit code.
 */
#include <cstdio>
#include <string>
#include <vector>

#include "app/lib/AppOptions.h"
#include "app/lib/Client.h"

int main(int argc, char** argv) {
  // Starts past argv[0], the program name, so argc must be at least 1.
  std::vector<std::string> args(argv + 1, argv + argc);
  std::string error;
  auto options = app::ParseOptions(args, error);
  if (!options) {
    std::fprintf(stderr, "casino-client: %s\n%s", error.c_str(), app::Usage().c_str());
    return 2;
  }
  if (options->help) {
    std::fputs(app::Usage().c_str(), stdout);
    return 0;
  }
  return app::Client(*options).Run();
}
