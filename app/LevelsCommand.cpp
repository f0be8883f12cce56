#include "LevelsCommand.h"

#include <algorithm>
#include <iostream>
#include <memory>
#include <nlohmann/json.hpp>

#include "LevelValidator.h"
#include "engine/core/Log.h"
#include "engine/core/Paths.h"
#include "gameplay/GameConfig.h"

namespace strikeline::app {

void AddLevelsCommand(CLI::App& app, CommonOptions& common, std::function<int()>& run) {
  CLI::App* levels = app.add_subcommand("levels", "Inspect the configured levels");
  levels->require_subcommand(1);
  CLI::App* list = levels->add_subcommand("list", "One line per level: number, reward, maxTurn");
  list->callback([&common, &run] {
    run = [&common] {
      Paths::SetDataDirReadOnly(true);  // a listing writes nothing
      HeadlessGame game(common);
      GameConfig* config = nullptr;
      try {
        config = GameConfig::Ins();
      } catch (const std::exception& e) {
        std::cerr << "error: " << e.what() << "\n";
        return 1;
      }
      std::vector<const LevelConfig*> sorted;
      for (const auto& c : config->levelConfigs) sorted.push_back(&c);
      std::stable_sort(sorted.begin(), sorted.end(), [](auto* a, auto* b) { return a->level < b->level; });
      for (const LevelConfig* c : sorted)
        std::cout << "level " << c->level << ": reward " << c->reward << ", maxTurn " << c->maxTurn << "\n";
      return 0;
    };
  });

  auto json = std::make_shared<bool>(false);
  CLI::App* validate = levels->add_subcommand(
      "validate",
      "Check every level: numbering, zones, rewards and turns, and that its templates, textures and sounds load");
  validate->add_flag("--json", *json, "Print one JSON object");
  validate->callback([&common, &run, json] {
    run = [&common, json] {
      Log::SetConsole(false);  // each problem is reported once, below
      HeadlessGame game(common);
      const LevelCheck check = ValidateLevels();
      if (*json) {
        nlohmann::ordered_json problems = nlohmann::ordered_json::array();
        for (const LevelProblem& p : check.problems)
          problems.push_back({{"file", p.file}, {"field", p.field}, {"problem", p.problem}});
        std::cout << nlohmann::ordered_json{{"valid", check.problems.empty()},
                                            {"levels", check.levels},
                                            {"problems", problems}}
                         .dump()
                  << "\n";
      } else if (check.problems.empty()) {
        std::cout << check.levels << " levels valid\n";
      } else {
        for (const LevelProblem& p : check.problems) std::cerr << p.Line() << "\n";
      }
      return check.problems.empty() ? 0 : 1;
    };
  });
}

}  // namespace strikeline::app
