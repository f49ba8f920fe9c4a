// Where a speech bubble goes, once a frame for each bubble shown: beside its speaker with the
// side clear (the common case), and its worst, every side taken by the HUD so that the nearest
// clear place of the screen is searched for. The rectangles are the HUD's on a field map: the
// head icon, the task panel and the Home button, the clock, gold and the option row, the sticks,
// the walk/run toggle, the weapon bar, quick use and the bag.
#include <benchmark/benchmark.h>

#include <vector>

#include "screens/hud/bubble_place.hpp"

namespace {

const std::vector<engine::Rect> kHud = {
    {10, 430, 340, 100}, {10, 250, 250, 174}, {272, 340, 60, 80},  {718, 464, 232, 66}, {810, 424, 140, 36},
    {650, 340, 300, 74}, {42, 34, 176, 176},  {744, 34, 176, 176}, {778, 196, 100, 92}, {315, 6, 330, 92},
    {228, 6, 80, 96},    {650, 6, 80, 90}};
const engine::Rect kScreen{0, 0, 960, 540};
const engine::Vec2 kBubble{350, 75};

void BM_BubbleBesideItsSpeaker(benchmark::State& state) {
  bubble_place::Placement p;
  for (auto _ : state) {
    p = bubble_place::choose({480, 300}, {200, 46}, 30, kScreen, kHud, p);
    benchmark::DoNotOptimize(p);
  }
}
BENCHMARK(BM_BubbleBesideItsSpeaker);

void BM_BubbleSearchingTheScreen(benchmark::State& state) {
  bubble_place::Placement p;
  for (auto _ : state) {
    p = bubble_place::choose({480, 490}, kBubble, 30, kScreen, kHud, {});
    benchmark::DoNotOptimize(p);
  }
}
BENCHMARK(BM_BubbleSearchingTheScreen);

}  // namespace
