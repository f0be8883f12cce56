/*
 * Puts the level listing and the level checks on the command line. Parsing only stores a function
 * in `run`; calling it later starts a headless game, does the work and returns the exit code. The
 * listing prints the configured levels. Validation runs the static check in one game and then, if
 * asked and no problem was found, the rendered check in a second game, both feeding one list of
 * problems that decides the result.
 */
#include "LevelsCommand.h"

#include <algorithm>
#include <iostream>
#include <memory>
#include <nlohmann/json.hpp>
#include <optional>

#include "LevelValidator.h"
#include "PictureOptions.h"
#include "engine/core/Log.h"
#include "engine/core/Paths.h"
#include "gameplay/GameConfig.h"

namespace strikeline::app {

namespace {

// One line per configured level, in level order.
int ListLevels(const CommonOptions& common) {
  // Set before the game is built, so that its start-up is covered too.
  Paths::SetDataDirReadOnly(true);  // a listing writes nothing
  HeadlessGame game(common);
  GameConfig* config = nullptr;
  try {
    config = GameConfig::Ins();
  } catch (const std::exception& e) {
    std::cerr << "error: " << e.what() << "\n";
    return 1;
  }
  // Sorting pointers leaves the shared configuration in its own order; they hold only while
  // levelConfigs is not changed.
  std::vector<const LevelConfig*> sorted;
  for (const auto& c : config->levelConfigs) sorted.push_back(&c);
  // Stable, so entries with the same level number keep their configuration order.
  std::stable_sort(sorted.begin(), sorted.end(), [](auto* a, auto* b) { return a->level < b->level; });
  for (const LevelConfig* c : sorted)
    std::cout << "level " << c->level << ": reward " << c->reward << ", maxTurn " << c->maxTurn << "\n";
  return 0;
}

// The `renders` key is present only when the rendered check was asked for. If the static check
// found problems first, `measures` is empty and the key holds an empty array.
nlohmann::ordered_json ValidationJson(const LevelCheck& check, bool rendered,
                                      const std::vector<LevelRender>& measures) {
  nlohmann::ordered_json problems = nlohmann::ordered_json::array();
  for (const LevelProblem& p : check.problems)
    problems.push_back({{"file", p.file}, {"field", p.field}, {"problem", p.problem}});
  nlohmann::ordered_json out{{"valid", check.problems.empty()}, {"levels", check.levels}, {"problems", problems}};
  if (!rendered) return out;
  nlohmann::ordered_json renders = nlohmann::ordered_json::array();
  for (const LevelRender& m : measures)
    renders.push_back({{"level", m.level},
                       {"file", m.file},
                       {"pin", m.pin},
                       {"difference", m.difference},
                       {"differenceBelow", m.differenceBelow},
                       {"differenceAbove", m.differenceAbove},
                       {"mostHidden", m.mostHidden}});
  out["renders"] = renders;
  return out;
}

// The static check, then (asked for, and only when it passed) the rendered one.
int ValidateLevelsCommand(const CommonOptions& common, bool json, bool rendered, RenderLevelCheck render) {
  Log::SetConsole(false);  // each problem is reported once, below
  LevelCheck check;
  {
    // This game ends with the block, before the rendered check builds its own.
    HeadlessGame game(common);
    check = ValidateLevels();
  }
  std::vector<LevelRender> measures;
  if (rendered && check.problems.empty()) {
    // The render plays each level to its aim, on a profile of its own.
    std::optional<TempFolder> scratch;
    // Clearing the folder in the copy makes WithScratchDataDir create one even when the user named
    // a data folder. `scratch` is declared before `game`, so it outlives it.
    CommonOptions own = common;
    own.dataDir.clear();
    HeadlessGame game(WithScratchDataDir(own, scratch, "strikeline-levels-render"));
    // `render` can add to check.problems, so the output and exit code are worked out only after
    // it.
    measures = render(check);
  }
  if (json)
    std::cout << ValidationJson(check, rendered, measures).dump() << "\n";
  else if (check.problems.empty())
    std::cout << check.levels << " levels valid" << (rendered ? ", rendered" : "") << "\n";
  else
    for (const LevelProblem& p : check.problems) std::cerr << p.Line() << "\n";
  return check.problems.empty() ? 0 : 1;
}

}  // namespace

void AddLevelsCommand(CLI::App& app, CommonOptions& common, std::function<int()>& run, RenderLevelCheck render) {
  CLI::App* levels = app.add_subcommand("levels", "Inspect the configured levels");
  levels->require_subcommand(1);
  CLI::App* list = levels->add_subcommand("list", "One line per level: number, reward, maxTurn");
  list->callback([&common, &run] { run = [&common] { return ListLevels(common); }; });

  // CLI11 writes the flags through references during parsing, after this function has returned;
  // the callbacks' copies of the pointers keep the two values alive until `run` is called.
  auto json = std::make_shared<bool>(false);
  auto rendered = std::make_shared<bool>(false);
  CLI::App* validate = levels->add_subcommand(
      "validate",
      "Check every level: numbering, zones, rewards and turns, and that its templates, textures and sounds load");
  validate->add_flag("--json", *json, "Print one JSON object");
  validate->add_flag("--render", *rendered,
                     "Also render each level's aiming view (needs a display): pins hidden, or too close in colour to "
                     "the lane and what is behind them");
  validate->callback([&common, &run, json, rendered, render] {
    run = [&common, json, rendered, render] { return ValidateLevelsCommand(common, *json, *rendered, render); };
  });
}

}  // namespace strikeline::app
