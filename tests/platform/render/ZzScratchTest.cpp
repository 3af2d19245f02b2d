/*
 * Times art lookups, surface construction and font metric queries with a steady clock and prints
 * the milliseconds. It holds no expectations, so the figures are there to be read and do not
 * decide whether the test passes.
 */
#include <gtest/gtest.h>
#include <chrono>
#include <cstdio>
#include "platform/render/Art.h"
#include "platform/render/Fonts.h"
using namespace platform::render;
static double Ms(std::chrono::steady_clock::time_point a) { return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - a).count(); }
TEST(Zz, Scratch) {
  Art::ResetForTests();
  for (const char* n : {"table_felt", "bg_main", "fade", "9", "23", "14", "guide_36_en_1", "F_JSP14", "jackpot_result_over", "Avatar_M_04"}) {
    for (int rep = 0; rep < 2; ++rep) {
      // The width moves by one on the second pass, 1280 then 1279, so the two requests for a name
      // differ in size.
      int w = 1280 - rep, h = 720;
      if (std::string(n) == "9" || std::string(n) == "23") w = 21 + rep, h = 78;
      if (std::string(n) == "14") w = 94 + rep, h = 132;
      if (std::string(n) == "Avatar_M_04") w = 72 + rep, h = 72;
      auto t = std::chrono::steady_clock::now();
      Art::Get(n, w, h);
      std::printf("%s %dx%d %.2f ms\n", n, w, h, Ms(t));
    }
  }
  auto t = std::chrono::steady_clock::now();
  for (int i = 0; i < 10; ++i) { Surface s(1280, 720); benchmark_dummy: (void)s.data(); }
  std::printf("10 surfaces 1280x720 %.2f ms\n", Ms(t));
  t = std::chrono::steady_clock::now();
  for (int px = 30; px < 40; ++px) Fonts::Instance().Metrics(px, FontFace::Bold);
  std::printf("10 font opens %.2f ms\n", Ms(t));
}
