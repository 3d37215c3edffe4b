// Entry point: hands the game's classes and summary to the runtime, then the command line.
#include "GameRegistry.h"
#include "platform/app/App.h"

int main(int argc, char** argv) {
  platform::GameHooks hooks;
  hooks.registerClasses = game::RegisterGameClasses;
  hooks.worldReady = game::OnWorldReady;
  hooks.fillSummary = game::FillSummary;
  return platform::RunApp(argc, argv, hooks, /*endsProcess=*/true);
}
