#pragma once
// A date field: keeps the chosen date as yyyymmdd, shows it as dd/mm/yyyy,
// opens the device's date dialog, and can be bounded by an end picker (it may
// not pass its date) and a start picker (it may not precede it).
//
// The dialog answers on another thread; the answer is posted to the main
// thread and applied there, so the label only ever changes on the main thread.

#include <cstdint>
#include <string>

#include "platform/engine/GameObject.h"

namespace platform {
class RichTextLabel;
class InputField;
}

class DatePicker;

// The dialog's date-set listener: months arrive counted from 0.
class DateCallback {
 public:
  explicit DateCallback(DatePicker* p) : picker(p) {}
  // Main thread only: applies the date to the picker when it still exists.
  void onDateSet(int year, int monthOfYear, int dayOfMonth);
  platform::Ref<DatePicker> picker;
};

class DatePicker : public platform::Behaviour {
 public:
  platform::Ref<platform::RichTextLabel> target;
  std::int64_t currentSelect = 0;
  platform::Ref<DatePicker> endTarget;
  platform::Ref<DatePicker> startTarget;
  platform::Ref<platform::GameObject> inputfeildGo;
  platform::Ref<platform::Behaviour> inputfeild;

  // Opens the date dialog at currentSelect; without a dialog on this device
  // the date stays as it is.
  void OnClick();
  void SetupDateTime(int year, int month, int day);
  std::string GetDateString() const { return ConvertStringYMD(currentSelect); }

  static std::int64_t MakeYMD(int year, int month, int day);
  static std::int64_t ExtractYear(std::int64_t ymd) { return ymd / 10000; }
  static std::int64_t ExtractMonth(std::int64_t ymd) { return (ymd / 100) % 100; }
  static std::int64_t ExtractDay(std::int64_t ymd) { return ymd % 100; }
  static std::string ConvertStringYMD(std::int64_t ymd);
  static std::string ConvertStringDMY(std::int64_t ymd);
  static std::string ConvertString2(std::int64_t ymd);
};
