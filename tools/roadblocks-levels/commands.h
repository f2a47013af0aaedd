#pragma once

#include <string>
#include <variant>

#include "arguments.h"
#include "levels/level_description.h"
#include "levels/solver.h"

namespace tool {

// Each returns the process exit code: 0 on success, 1 when a level is bad or unsolved, 2 on
// a usage error.
int runValidate(Arguments args);
int runSolve(Arguments args);
int runGenerate(Arguments args);
int runShow(Arguments args);
int runRoads(Arguments args);
int runShape(Arguments args);

int usageError(const std::string& message);

// The solver keeps the pattern tables it builds in the user's cache directory, so the next run
// reads them instead of building them again; a problem with that is said on standard error.
void keepTablesBetweenRuns(levels::SolveOptions& options);
void sayCacheNote(const std::string& note);

struct LevelFile {
  std::string path;
  levels::LevelDescription level;
};

// The one level file a command works on, after its options were taken: checks the operands and
// reads the file. On failure it prints why and gives the exit code to return instead.
std::variant<LevelFile, int> singleLevelFile(Arguments& args, const std::string& command);

}  // namespace tool
