/*
 * Adds a nested subcommand whose parse callback only stores a closure in run. When invoked, the
 * closure starts a headless game, reads the config and prints its levels by number.
 */
#include "LevelsCommand.h"

#include <algorithm>
#include <iostream>

#include "gameplay/GameConfig.h"

namespace strikeline::app {

void AddLevelsCommand(CLI::App& app, CommonOptions& common, std::function<int()>& run) {
  CLI::App* levels = app.add_subcommand("levels", "Inspect the configured levels");
  levels->require_subcommand(1);
  CLI::App* list = levels->add_subcommand("list", "One line per level: number, reward, maxTurn");
  list->callback([&common, &run] {
    run = [&common] {
      HeadlessGame game(common);
      GameConfig* config = nullptr;
      try {
        config = GameConfig::Ins();
      } catch (const std::exception& e) {
        std::cerr << "error: " << e.what() << "\n";
        return 1;
      }
      // Sorting pointers leaves the config's own order untouched. The stable sort keeps entries
      // that share a level number in config order.
      std::vector<const LevelConfig*> sorted;
      for (const auto& c : config->levelConfigs) sorted.push_back(&c);
      std::stable_sort(sorted.begin(), sorted.end(), [](auto* a, auto* b) { return a->level < b->level; });
      for (const LevelConfig* c : sorted)
        std::cout << "level " << c->level << ": reward " << c->reward << ", maxTurn " << c->maxTurn << "\n";
      return 0;
    };
  });
}

}  // namespace strikeline::app
