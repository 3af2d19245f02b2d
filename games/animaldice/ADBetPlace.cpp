/*
 * One table pairs each bet place with its enumerator's spelling, and the three functions here draw
 * on it: a name lookup, a board id built from that name, and the list of places in table order.
 */
#include "games/animaldice/ADBetPlace.h"

namespace {

struct PlaceName {
  eADBetPlace place;
  const char* name;
};

// The row order is visible outside, since AllBetPlaces hands out the places in this order. A new
// row is found by name at once, but joins that list only when its array and return type grow too.
constexpr PlaceName kNames[] = {
    {eADBetPlace::_BET_ANIMAL_GE, "_BET_ANIMAL_GE"},           {eADBetPlace::_BET_ANIMAL_GE_MUL, "_BET_ANIMAL_GE_MUL"},
    {eADBetPlace::_BET_ANIMAL_GE_BAK, "_BET_ANIMAL_GE_BAK"},   {eADBetPlace::_BET_ANIMAL_GE_HO, "_BET_ANIMAL_GE_HO"},
    {eADBetPlace::_BET_ANIMAL_GE_DAK, "_BET_ANIMAL_GE_DAK"},   {eADBetPlace::_BET_ANIMAL_GE_SAE, "_BET_ANIMAL_GE_SAE"},
    {eADBetPlace::_BET_ANIMAL_MUL, "_BET_ANIMAL_MUL"},         {eADBetPlace::_BET_ANIMAL_MUL_BAK, "_BET_ANIMAL_MUL_BAK"},
    {eADBetPlace::_BET_ANIMAL_HO_MUL, "_BET_ANIMAL_HO_MUL"},   {eADBetPlace::_BET_ANIMAL_MUL_DAK, "_BET_ANIMAL_MUL_DAK"},
    {eADBetPlace::_BET_ANIMAL_SAE_MUL, "_BET_ANIMAL_SAE_MUL"}, {eADBetPlace::_BET_ANIMAL_BAK, "_BET_ANIMAL_BAK"},
    {eADBetPlace::_BET_ANIMAL_HO_BAK, "_BET_ANIMAL_HO_BAK"},   {eADBetPlace::_BET_ANIMAL_BAK_DAK, "_BET_ANIMAL_BAK_DAK"},
    {eADBetPlace::_BET_ANIMAL_BAK_SAE, "_BET_ANIMAL_BAK_SAE"}, {eADBetPlace::_BET_ANIMAL_HO, "_BET_ANIMAL_HO"},
    {eADBetPlace::_BET_ANIMAL_HO_DAK, "_BET_ANIMAL_HO_DAK"},   {eADBetPlace::_BET_ANIMAL_HO_SAE, "_BET_ANIMAL_HO_SAE"},
    {eADBetPlace::_BET_ANIMAL_DAK, "_BET_ANIMAL_DAK"},         {eADBetPlace::_BET_ANIMAL_DAK_SAE, "_BET_ANIMAL_DAK_SAE"},
    {eADBetPlace::_BET_ANIMAL_SAE, "_BET_ANIMAL_SAE"},
};

}  // namespace

// Linear search over the 21 rows; a value without a row gives an empty string, which BoardId
// relies on.
std::string animaldice::BetPlaceName(eADBetPlace place) {
  for (const PlaceName& n : kNames)
    if (n.place == place) return n.name;
  return {};
}

std::string animaldice::BoardId(eADBetPlace place) {
  std::string name = BetPlaceName(place);
  // Without this check an unknown value 99 would yield "_99" instead of an empty id.
  if (name.empty()) return {};
  return name + "_" + std::to_string(static_cast<int>(place));
}

// The returned reference stays valid after the call because the array is static.
const eADBetPlace (&animaldice::AllBetPlaces())[21] {
  static const eADBetPlace places[21] = {
      kNames[0].place,  kNames[1].place,  kNames[2].place,  kNames[3].place,  kNames[4].place,  kNames[5].place,
      kNames[6].place,  kNames[7].place,  kNames[8].place,  kNames[9].place,  kNames[10].place, kNames[11].place,
      kNames[12].place, kNames[13].place, kNames[14].place, kNames[15].place, kNames[16].place, kNames[17].place,
      kNames[18].place, kNames[19].place, kNames[20].place};
  return places;
}
