// roadblocks-levels: generate, validate, solve and show level files.
#include <iostream>
#include <string>
#include <vector>

#include "commands.h"

namespace {

// Printed exactly as it stands, so the text starts right behind the opening bracket to avoid a
// blank first line. Nothing ties it to the code: option names, exit codes and defaults have to be
// kept in step by hand. The limit of 20000000 is such a case, because runValidate and runSolve
// leave the solver's own default in place when --limit is not given.
constexpr const char* kHelp = R"(usage: roadblocks-levels COMMAND [OPTIONS]   (exit 0 done, 1 failed, 2 usage error)

commands:
  validate [--limit N] [--sole-road] PATH...
                          check level files (a directory means its *.json files); prints each
                          file's optimal move count; exit 0 only when every file passes;
                          --limit sets how many layouts the optimal search may visit
                          (default 20000000): a board not solved within it is reported as
                          such, apart from one proved unsolvable; --sole-road also refuses a
                          whole road from the entry to the gate that some of the road pieces
                          lay, and names its cells and pieces
  solve FILE [--unlocked K,...] [--limit N]
                          print an optimal solution, one move a line: "block N DIRECTION"
                          (N as in the block's name, DIRECTION forward/right/back/left);
                          --unlocked limits the first move to these blocks (hierarchy numbers);
                          --limit as for validate
  generate --size N --seed S [--moves M] [--theme green|desert|snow] [--boss]
           [--blanks B] [--stars K] [--script K,...] [--attempts A] [--avoid DIR]
           [--sole-road] [--most-other-roads K] [-o FILE]
                          make a level (the same options always give the same level);
                          --sole-road makes only levels that pass validate --sole-road;
                          --most-other-roads takes only roads whose pieces lay at most K
                          other whole roads (the game wins on any of them);
                          --script makes a tutorial board these blocks (hierarchy numbers)
                          solve in order; --avoid takes no road shape (up to rotation and
                          mirroring) of the levels in DIR; writes to FILE or standard output
  show FILE               print the level's summary and its solved and scattered layouts, and
                          a layout of another whole road its pieces lay, if they lay one
  shape FILE              print the level's road shape: two levels print the same line when
                          their roads are alike up to rotation and mirroring
  roads --size N [--min-length L]
                          count the roads from an edge to an edge of at least L cells (default
                          half the board) whose pieces lay no other whole road, as validate
                          --sole-road asks, and their shapes up to rotation and mirroring
  --help                  this text

The level format is described in docs/levels.md.
)";

}  // namespace

// Picks the command by the first word and hands it the rest; its return value becomes the exit
// code of the process.
int main(int argc, char** argv) {
  std::vector<std::string> words(argv + 1, argv + argc);
  // The test for no words has to come first, as words[0] does not exist then. A bare call prints
  // the same help as --help but ends with 2, so a script that lost its arguments notices. Help is
  // recognised only as the first word: in "solve --help" it reaches runSolve and is refused as an
  // unknown option.
  if (words.empty() || words[0] == "--help" || words[0] == "-h" || words[0] == "help") {
    std::cout << kHelp;
    return words.empty() ? 2 : 0;
  }
  const std::string command = words[0];
  // For "solve a.json --limit 5" the command gets a.json, --limit and 5, without its own name.
  tool::Arguments args(std::vector<std::string>(words.begin() + 1, words.end()));
  // The commands own their arguments and use them up while taking options. Moving args is fine in
  // each of these lines, because a line that moves it also returns.
  if (command == "validate") return tool::runValidate(std::move(args));
  if (command == "solve") return tool::runSolve(std::move(args));
  if (command == "generate") return tool::runGenerate(std::move(args));
  if (command == "roads") return tool::runRoads(std::move(args));
  if (command == "show") return tool::runShow(std::move(args));
  if (command == "shape") return tool::runShape(std::move(args));
  // Reached when no name matched. A new command needs a line above, a declaration in commands.h
  // and an entry in the help text.
  return tool::usageError("unknown command '" + command + "'");
}
