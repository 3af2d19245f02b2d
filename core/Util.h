#pragma once
// Small text, list and transform helpers.

#include <string>
#include <vector>

#include "platform/engine/GameObject.h"

class Util {
 public:
  // True when the text is empty or holds only spaces (U+0020).
  static bool IsEmptyCheck(const std::string& text);
  // The same check as cGlobalFunctions::IsValidEmail.
  static bool IsEmailValid(const std::string& email);
  // The parts of text cut at every separator, empty parts kept ("a||b" gives three).
  static std::vector<std::string> Split(const std::string& text, char separator);
  template <class T> static std::vector<T> CopyAndMerge(const std::vector<T>& source, const std::vector<T>& others) {
    std::vector<T> out(source);
    out.insert(out.end(), others.begin(), others.end());
    return out;
  }
};

class StringFilterUtil {
 public:
  // Every U+200C (zero-width non-joiner) removed.
  static std::string RemoveLineFilter(std::string input);
};

class TransformUtil {
 public:
  // Puts child under parent with local position zero and the given local scale.
  static void SetParentWithDefaultLocal(platform::Transform* child, platform::Transform* parent,
                                        platform::Vector3 scale);
};

class TavriJson {
 public:
  // The member values of a JSON object, in order of appearance, as texts.
  // Raises on a text that is not a JSON object and on a null member.
  static std::vector<std::string> ParseJson(const std::string& text);
};
