#pragma once
// Pictures for sprite names. The build names sprites but ships no pictures,
// so each is drawn procedurally, at the size it is shown, from what its name
// says:
//   card faces   "card_<i>" (i = (suit − 1) × 13 + rank, suits 1 diamonds,
//                2 clubs, 3 hearts, 4 spades; rank 1 ace … 13 king),
//                "card_<rank><suit>" ("card_as", "card_10h", "card_qd"),
//                and the tables' bare card indexes "1" … "52"
//   card backs   "53" (the tables' face-down card), or any name with "card"
//                and "back"
//   domino tiles "domino_<a>_<b>" (pips 0 … 6), "domino_<i>" (1 … 28 in the
//                order 0-0, 0-1 … 0-6, 1-1 … 6-6), backs with "back"; the
//                second colour set as "domino_b_<i>" or "domino_b_<a>_<b>"
//   dice         "dice_<n>" / "dice<n>" (1 … 6)
//   chips        any name with "chip"; a number in it is its value
//   avatars      names with "avatar", "photo" or "profile": a disc with initials
//   buttons      names starting "btn" or holding "button"; panels: names
//                with "panel", "popup", "bg", "back", "frame", "window",
//                "box", "board", "bar", "base": rounded shapes
//   plain white  "white", "blank", "pixel", "fill", "solid", "uisprite"
//   anything else a rectangle in a colour taken from its name, the name
//                written small in its corner.
// Before these, the table of looks (data/art/looks.json) matches name
// patterns to looks that leave what lies beneath visible: a digit picture
// draws as its character, rings, frames and markers as outlines, bars as
// translucent bars, glows and effects as faint translucent shapes; it may
// also name a button's look and the text its stand-in shows, or make a chip
// plain (a number in its name is an index, not a value). A button picture
// of a state ("_over", "_pressed", "_off") takes the colour of its button,
// lit or dimmed. A name's look is found once and kept.
// A file <art folder>/<sprite name>.png replaces the drawing. Names that
// would leave the art folder are never opened.

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "platform/render/Surface.h"

namespace platform::render {

enum class ArtKind {
  None, Plain, CardFace, CardBack, Domino, DominoBack, Dice, Chip, Avatar, Button, Panel, Table, Mark, Other,
  // Looks the table of looks gives by name (data/art/looks.json).
  Digit, Ring, Frame, Glow, Marker, Bar, Title, Field, Plate,
};

class Art {
 public:
  // The picture of a sprite shown at about width × height pixels; null for an
  // empty name. A file picture keeps its own size.
  static const Surface* Get(std::string_view sprite, int width, int height);
  // Whether the picture comes from a file of the art folder.
  static bool HasFile(std::string_view sprite);
  static ArtKind KindOf(std::string_view sprite);
  // The character a digit picture shows (empty for other pictures).
  static std::string DigitOf(std::string_view sprite);
  // The text the table of looks gives a button picture's stand-in (empty: none).
  static std::string TextOf(std::string_view sprite);
  // The box the table of looks gives a stand-in animation, in its own units
  // (zero: the usual box of 1.5 units).
  static Vector2 StandInSize(std::string_view name);

  // The colour given to a name (stable across runs).
  static Color NameColor(std::string_view name);

  // The drawn pictures kept (their bytes, their count). The least recently
  // shown go past a few frames' worth, those no frame has shown for a second
  // go, and those of a scene another replaced go once the new one is drawn;
  // a name whose size changes frame after frame is shown meanwhile from its
  // nearest picture, scaled, and drawn at its size once that holds for a
  // frame.
  static std::size_t drawnBytes();
  static std::size_t drawnCount();
  // Pictures drawn since the start (or the last reset).
  static std::uint64_t drawings();
  static constexpr std::size_t kKeptBytes = 12u << 20;

  // Large pictures whose drawing is shapes only are drawn in bands of rows
  // on the band workers beside the calling thread; off, every picture is
  // drawn on the calling thread alone (the same picture: tests compare).
  static inline bool bandedDrawing = true;

  // The folder of replacement pictures (the app sets data/art).
  static void SetFolder(std::string folder);
  static const std::string& folder();
  static void ResetForTests();
};

}  // namespace platform::render
