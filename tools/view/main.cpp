// wrigglet-view: a sheet of pictures of models, and help with their routes. See assets/README.md.
#include <algorithm>
#include <chrono>
#include <exception>
#include <filesystem>

#include <CLI/CLI.hpp>
#include <fmt/core.h>

#include "art/models.h"
#include "engine/base/assets.h"
#include "route_advice.h"
#include "studio.h"

namespace wrigglet {
namespace {

struct Options {
  std::vector<std::string> models;
  std::string output = "sheet.png";
  int side = 540;
  int columns = 3;
  std::vector<int> eaten;
  std::vector<std::pair<float, float>> angles;
  std::vector<std::string> routes;
  bool bands = false;
  bool small = false;
  bool brief = false;
  std::string suggest;
  int count = 6;
  std::vector<std::pair<float, float>> heights;
};

// Binds each argument to a field of `options`, so the field's initial value is the default. A
// value outside its range fails in parsing, before `Run`; for `--columns` this also keeps the
// divisor in `MakeSheet` above zero.
void Describe(CLI::App& app, Options& options) {
  // Required because `Run` takes the first model without looking whether there is one.
  app.add_option("models", options.models, "Such as animals/cat")->required();
  app.add_option("-o,--output", options.output, "The PNG to write")->capture_default_str();
  app.add_option("--size", options.side, "The side of each picture")->check(CLI::Range(64, 2000));
  app.add_option("--columns", options.columns, "Pictures in a row")->check(CLI::Range(1, 50));
  app.add_option("--eaten", options.eaten, "A picture for each number of pieces gone");
  app.add_option("--angle", options.angles, "PITCH YAW: a close-up from each of these angles");
  app.add_option("--routes", options.routes, "The route files to draw, if not the model's own");
  app.add_flag("--bands", options.bands, "Colour the pieces by band");
  app.add_flag("--small", options.small, "Show the meshes for the map and the icons");
  app.add_flag("--brief", options.brief, "Only whole, half eaten and bare");
  app.add_option("--suggest", options.suggest, "Print routes whose lists start with this word");
  app.add_option("--count", options.count, "How many to suggest")->check(CLI::Range(1, 20));
  app.add_option("--height", options.heights, "X Z: print the surface's height at these places");
}

// Files named by the caller replace the model's own. With none named, "animals/cat" looks for
// "routes/cat.routes", and a model without that file gets no routes.
RouteLists RoutesFor(const std::string& model, std::vector<std::string> files) {
  const std::string own = std::filesystem::path(model).filename().string();
  if (files.empty() && AssetExists(fmt::format("routes/{}.routes", own))) files.push_back(own);
  RouteLists lists;
  for (const std::string& file : files) lists.merge(LoadRoutes(file));
  return lists;
}

// Crosses camera angles with stages of eating. A model of 50 pieces with default options gives 0,
// 10, 25 and 50 eaten, then one picture of the bands and one of the routes: six, or two rows of
// three. A model without pieces gives one stage from three angles.
std::vector<Sitting> PlanSittings(const std::string& model, const Options& options) {
  const int pieces = LoadModel(model).PieceCount();
  const bool isUsual = options.eaten.empty() && options.angles.empty();
  const bool isFull = isUsual && pieces > 0 && !options.brief && !options.small;
  std::vector<int> stages = options.eaten;
  // Each assignment below overrides the one before, so the order matters: untouched only, then the
  // three brief stages, then the four full ones. The divisions round down, so 7 pieces are half
  // eaten at 3.
  if (stages.empty()) stages = {0};
  if (isUsual && pieces > 0) stages = {0, pieces / 2, pieces};
  if (isFull) stages = {0, pieces / 5, pieces / 2, pieces};

  std::vector<std::optional<Vec2>> angles;
  for (const auto& [pitch, yaw] : options.angles) angles.emplace_back(Vec2{pitch, yaw});
  // No angle means the stage camera. Models without pieces get close-ups from three sides instead.
  if (angles.empty() && pieces > 0) angles = {std::nullopt};
  if (angles.empty()) angles = {Vec2{35, 150}, Vec2{10, -90}, Vec2{55, 0}};

  const RouteLists routes = pieces > 0 ? RoutesFor(model, options.routes) : RouteLists{};
  // The remarks are printed even when no picture in the plan draws the routes.
  for (const std::string& remark : ReviewRoutes(model, routes)) fmt::print("{}\n", remark);
  std::vector<Sitting> sittings;
  for (const std::optional<Vec2>& angle : angles) {
    for (const int eaten : stages) {
      sittings.push_back({model, eaten, options.bands, options.small, angle});
      // Routes named on the command line are drawn over every stage, except in the full plan,
      // where they have the last picture to themselves.
      if (!options.routes.empty() && !isFull) sittings.back().routes = routes;
    }
  }
  if (isFull) {
    sittings.push_back({.model = model, .tintBands = true});
    sittings.push_back({.model = model, .routes = routes});
  }
  return sittings;
}

// Prints nothing for a model without bands, since it has no pieces to place or mesh.
void PrintCosts(const std::string& model) {
  using Clock = std::chrono::steady_clock;
  using Milliseconds = std::chrono::duration<double, std::milli>;
  const Clock::time_point start = Clock::now();
  if (LoadModel(model).bands.empty()) return;
  // Asked for before the meshes, so that placing and meshing are timed apart. The second clock is
  // read while the line below is printed, so the meshing time includes finding the bounds.
  const std::size_t count = PiecePlaces(model).size();
  const Clock::time_point placed = Clock::now();
  const Bounds bounds(ModelPieces(model).Get().mesh);
  fmt::print("{}: {} pieces placed in {:.1f} ms and meshed in {:.0f} ms; ", model, count,
             Milliseconds(placed - start).count(), Milliseconds(Clock::now() - placed).count());
  fmt::print("x {:.2f} to {:.2f}, y {:.2f} to {:.2f}, z {:.2f} to {:.2f}\n", bounds.low.x,
             bounds.high.x, bounds.low.y, bounds.high.y, bounds.low.z, bounds.high.z);
}

// One studio serves all the models. Their pictures go into one list in order, so a model may start
// in the middle of a row.
void WriteSheet(const Options& options) {
  Studio studio(options.side);
  std::vector<Pixels> pictures;
  for (const std::string& model : options.models) {
    PrintCosts(model);
    std::string triangles;
    for (const Sitting& sitting : PlanSittings(model, options)) {
      Photograph photograph = studio.Take(sitting);
      triangles += fmt::format(" {}", photograph.triangles);
      pictures.push_back(std::move(photograph.pixels));
    }
    fmt::print("{}: triangles{}\n", model, triangles);
  }
  SavePng(MakeSheet(pictures, options.columns), options.output);
}

// Does one of three jobs: a suggestion comes before heights, and heights before the sheet. The
// first two look only at the first model and write no PNG.
void Run(const Options& options) {
  const std::string& first = options.models.front();
  if (!options.suggest.empty()) {
    fmt::print("{}", SuggestRoutes(first, options.suggest, options.count));
    return;
  }
  for (const auto& [x, z] : options.heights) {
    // A place where the drop misses the body prints a height of 0.
    const Vec3 top = LoadModel(first).body.shape.Drop({x, 0, z}, -kUp).value_or(Vec3{0});
    fmt::print("{:.3f} {:.3f} {:.3f}\n", x, top.y, z);
  }
  if (options.heights.empty()) WriteSheet(options);
}

}  // namespace
}  // namespace wrigglet

int main(int argc, char** argv) try {
  CLI::App app("Draws a sheet of pictures of Wrigglet's models.");
  wrigglet::Options options;
  wrigglet::Describe(app, options);
  // On `--help` or a bad argument this macro returns from `main` by itself, with the exit code
  // that CLI11 chooses.
  CLI11_PARSE(app, argc, argv);
  wrigglet::Run(options);
  return 0;
} catch (const std::exception& error) {
  fmt::print(stderr, "{}\n", error.what());
  return 1;
}
