/*
 * Holds a date as one yyyymmdd number, which the dialog, the limits and the label all work from.
 * OnClick splits it for the dialog, and a picked answer returns through DateCallback to
 * SetupDateTime, which packs, limits and shows it.
 */
#include "shell/picker/DatePicker.h"

#include <cstdio>

#include "platform/services/SdkDevice.h"
#include "platform/ui/RichText.h"

namespace {

std::string Format(const char* fmt, long long a, long long b, long long c) {
  char buf[64];
  std::snprintf(buf, sizeof buf, fmt, a, b, c);
  return buf;
}

}  // namespace

void DateCallback::onDateSet(int year, int monthOfYear, int dayOfMonth) {
  // A picked March arrives as 2 and is stored as 3.
  if (DatePicker* p = picker.get()) p->SetupDateTime(year, monthOfYear + 1, dayOfMonth);
}

void DatePicker::OnClick() {
  const int year = static_cast<int>(ExtractYear(currentSelect));
  const int month = static_cast<int>(ExtractMonth(currentSelect));
  const int day = static_cast<int>(ExtractDay(currentSelect));
  auto callback = std::make_shared<DateCallback>(this);
  // The dialog counts months from 0; its answer is delivered on the main thread.
  platform::DateDialog::Get().Show(year, month - 1, day, [callback](const platform::DateAnswer& answer) {
    // Any other status leaves both date and label untouched.
    if (answer.status != platform::DateAnswer::Status::Picked) return;
    callback->onDateSet(answer.year, answer.month, answer.day);
  });
}

void DatePicker::SetupDateTime(int year, int month, int day) {
  currentSelect = MakeYMD(year, month, day);
  // With an end of 20240310, a pick of 20240315 becomes 20240310. The start limit is applied last,
  // so it wins if the two limits contradict each other.
  if (DatePicker* end = endTarget.get(); end && end->currentSelect < currentSelect) currentSelect = end->currentSelect;
  if (DatePicker* start = startTarget.get(); start && start->currentSelect > currentSelect)
    currentSelect = start->currentSelect;
  if (platform::RichTextLabel* label = target.get())
    label->SetText(Format("%02lld/%02lld/%04lld", ExtractDay(currentSelect), ExtractMonth(currentSelect),
                          ExtractYear(currentSelect)));
}

std::int64_t DatePicker::MakeYMD(int year, int month, int day) {
  // 2024, 3, 5 gives 20240305. The year weighs most, so comparing two packed numbers compares
  // their dates.
  return static_cast<std::int64_t>(year) * 10000 + static_cast<std::int64_t>(month) * 100 + day;
}

std::string DatePicker::ConvertStringYMD(std::int64_t ymd) {
  char buf[32];
  // Pads to eight digits, so an unset date of 0 gives "00000000".
  std::snprintf(buf, sizeof buf, "%08lld", static_cast<long long>(ymd));
  return buf;
}

std::string DatePicker::ConvertStringDMY(std::int64_t ymd) {
  return Format("%02lld/%02lld/%lld", ExtractDay(ymd), ExtractMonth(ymd), ExtractYear(ymd));
}

std::string DatePicker::ConvertString2(std::int64_t ymd) {
  // 20240305 gives "05032024".
  return Format("%02lld%02lld%lld", ExtractDay(ymd), ExtractMonth(ymd), ExtractYear(ymd));
}
