/*
 * Turns a scenario's JSON into a checked Scenario and, separately, fills date placeholders in
 * texts. LoadScenario reads the file and passes the parsed JSON to ParseScenario, which walks it
 * mostly through small readers. They receive the path of their node as `where`, extend it when
 * descending, and throw Bad at the first thing they refuse. ParseScenario catches that, so a
 * caller gets either a whole scenario or nullopt with an error text. Parsing leaves placeholders
 * as written.
 */
#include "tools/operator-peer/lib/Scenario.h"

#include <cstdio>
#include <fstream>
#include <set>
#include <sstream>

#include "platform/engine/Time.h"

namespace operatorpeer {

namespace {

using platform::Json;

// Built on the first call and matched by exact spelling; a type not listed here makes ReadFields
// refuse the whole scenario.
const std::set<std::string>& FieldTypes() {
  static const std::set<std::string> types{"byte", "int16", "int32", "string", "bytes", "seq"};
  return types;
}

// Parse errors carry the place in the file ("main.answers[2].send[0]: ...").
struct Bad {
  std::string text;
};

bool BytesOfHex(const std::string& text, std::string& out) {
  // Each byte takes two digits, so an odd count cannot be split; an empty text passes and gives no
  // bytes.
  if (text.size() % 2) return false;
  auto nibble = [](char c) -> int {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
  };
  out.clear();
  for (std::size_t i = 0; i < text.size(); i += 2) {
    const int hi = nibble(text[i]), lo = nibble(text[i + 1]);
    if (hi < 0 || lo < 0) return false;
    // "4aF0" gives 4*16+10 = 74, then 15*16+0 = 240.
    out.push_back(static_cast<char>(hi * 16 + lo));
  }
  return true;
}

std::vector<Field> ReadFields(const Json& j, const std::string& where) {
  std::vector<Field> out;
  // An absent key reaches the readers as null through value(key, Json()), so null means an empty
  // list here, not an error.
  if (j.is_null()) return out;
  if (!j.is_array()) throw Bad{where + ": fields must be an array"};
  for (std::size_t i = 0; i < j.size(); ++i) {
    const Json& f = j[i];
    std::string at = where + "[" + std::to_string(i) + "]";
    if (!f.is_array() || f.size() != 2 || !f[0].is_string()) throw Bad{at + ": a field is [type, value]"};
    std::string type = f[0].get<std::string>();
    if (!FieldTypes().count(type)) throw Bad{at + ": unknown field type \"" + type + "\""};
    // A text is accepted for the integer types too, because it may be a placeholder such as
    // "{room.port}"; whether the value suits its type is not checked here. Fractions, booleans and
    // null are refused.
    if (!f[1].is_string() && !f[1].is_number_integer()) throw Bad{at + ": a field value is a number or a text"};
    out.push_back({type, f[1]});
  }
  return out;
}

Action ReadAction(const Json& j, const std::string& where) {
  if (!j.is_object()) throw Bad{where + ": an action is an object"};
  Action a;
  a.after = j.value("after", 0.0);
  if (a.after < 0) throw Bad{where + ": \"after\" is negative"};
  a.close = j.value("close", false);
  // A closing action carries no message: its "id" and "fields" are not looked at, and id stays 0.
  if (!a.close) {
    if (!j.contains("id") || !j["id"].is_number_integer()) throw Bad{where + ": a message needs an integer \"id\""};
    a.id = j["id"].get<std::int32_t>();
    a.fields = ReadFields(j.value("fields", Json()), where + ".fields");
  }
  if (j.contains("waiting")) {
    if (!j["waiting"].is_string()) throw Bad{where + ": \"waiting\" is the reason, a text"};
    a.waiting = j["waiting"].get<std::string>();
  }
  return a;
}

std::vector<Action> ReadActions(const Json& j, const std::string& where) {
  std::vector<Action> out;
  if (j.is_null()) return out;
  if (!j.is_array()) throw Bad{where + ": must be an array"};
  for (std::size_t i = 0; i < j.size(); ++i) out.push_back(ReadAction(j[i], where + "[" + std::to_string(i) + "]"));
  return out;
}

ServerScript ReadServer(const Json& j, const std::string& where) {
  ServerScript s;
  if (j.is_null()) return s;
  if (!j.is_object()) throw Bad{where + ": must be an object"};
  s.onConnect = ReadActions(j.value("onConnect", Json()), where + ".onConnect");
  const Json answers = j.value("answers", Json::array());
  if (!answers.is_array()) throw Bad{where + ".answers: must be an array"};
  for (std::size_t i = 0; i < answers.size(); ++i) {
    std::string at = where + ".answers[" + std::to_string(i) + "]";
    const Json& a = answers[i];
    if (!a.is_object() || !a.contains("on") || !a["on"].is_number_integer())
      throw Bad{at + ": an answer needs an integer \"on\""};
    Answer answer;
    answer.on = a["on"].get<std::int32_t>();
    // Leaving out "expect" keeps the optional unset, while "expect": [] or null sets it to an
    // empty field list, so the two stay distinguishable.
    if (a.contains("expect")) answer.expect = ReadFields(a["expect"], at + ".expect");
    answer.send = ReadActions(a.value("send", Json()), at + ".send");
    answer.once = a.value("once", false);
    s.answers.push_back(std::move(answer));
  }
  return s;
}

std::vector<std::string> ReadTexts(const Json& j, const std::string& where) {
  std::vector<std::string> out;
  if (j.is_null()) return out;
  if (!j.is_array()) throw Bad{where + ": must be an array of texts"};
  for (const Json& t : j) {
    if (!t.is_string()) throw Bad{where + ": must be an array of texts"};
    out.push_back(t.get<std::string>());
  }
  return out;
}

std::vector<std::pair<std::string, std::string>> ReadPairs(const Json& j, const std::string& where) {
  std::vector<std::pair<std::string, std::string>> out;
  if (j.is_null()) return out;
  if (!j.is_object()) throw Bad{where + ": must be an object"};
  for (const auto& [k, v] : j.items()) {
    if (!v.is_string()) throw Bad{where + ": values are texts"};
    out.emplace_back(k, v.get<std::string>());
  }
  return out;
}

}  // namespace

// Copies the text piece by piece: `from` marks the end of what has been handled, and the search
// resumes there in the source, so filled-in values are not scanned again. For day 2024-03-01,
// "{date-1 18:00}" has the inner text "-1 18:00": the sign branch reads days = -1 and moves pos to
// 2, the six characters left give 18 and 0, and the output is 202402291800.
std::string FillDates(const std::string& text, std::chrono::sys_days day) {
  static constexpr std::string_view kOpen = "{date";
  std::string out;
  std::size_t from = 0;
  for (std::size_t at = text.find(kOpen); at != std::string::npos; at = text.find(kOpen, from)) {
    out.append(text, from, at - from);
    const std::size_t end = text.find('}', at);
    // With no closing brace, the tail from this "{date" on is copied unchanged after the loop.
    if (end == std::string::npos) {
      from = at;
      break;
    }
    // Inside the braces: "date", an optional signed day count, an optional " HH:MM".
    const std::string inner = text.substr(at + kOpen.size(), end - at - kOpen.size());
    int days = 0, hour = -1, minute = -1, used = 0;
    bool ok = true;
    std::size_t pos = 0;
    // %n stores how many characters were read, sign included, so pos lands on the space or the
    // end. After a lone sign sscanf matches no number, used stays 0 and ok turns false.
    if (pos < inner.size() && (inner[pos] == '+' || inner[pos] == '-')) {
      ok = std::sscanf(inner.c_str() + pos, "%d%n", &days, &used) == 1 && used > 1;
      pos += static_cast<std::size_t>(used);
    }
    if (ok && pos < inner.size()) {
      // Exactly six characters must remain, so "{date 8:00}" stays as written, and the range
      // checks do the same for "{date 24:00}". The length test comes first and keeps inner[pos +
      // 3] in range.
      ok = inner.size() - pos == 6 && inner[pos] == ' ' && inner[pos + 3] == ':' &&
           std::sscanf(inner.c_str() + pos, " %2d:%2d%n", &hour, &minute, &used) == 2 &&
           static_cast<std::size_t>(used) == inner.size() - pos && hour >= 0 && hour < 24 && minute >= 0 &&
           minute < 60;
    }
    if (!ok) {
      out.append(text, at, end + 1 - at);
    } else {
      // Adding the days before converting to year, month and day lets the calendar carry across
      // months and leap years.
      const std::chrono::year_month_day ymd{day + std::chrono::days{days}};
      char value[16];
      std::snprintf(value, sizeof value, "%04d%02u%02u", static_cast<int>(ymd.year()),
                    static_cast<unsigned>(ymd.month()), static_cast<unsigned>(ymd.day()));
      out += value;
      // hour is still -1 when no time was given, so an explicit 00:00 prints 0000.
      if (hour >= 0) {
        std::snprintf(value, sizeof value, "%02d%02d", hour, minute);
        out += value;
      }
    }
    from = end + 1;
  }
  if (from < text.size()) out.append(text, from);
  return out;
}

std::optional<Scenario> ParseScenario(const platform::Json& json, std::string& error) {
  // Both the readers' Bad and the JSON library's own exceptions end here as text. A wrong type
  // under a key read with value(), such as "status": "ok", takes the second way.
  try {
    if (!json.is_object()) throw Bad{"a scenario is a JSON object"};
    Scenario s;
    if (!json.contains("name") || !json["name"].is_string()) throw Bad{"a scenario needs a \"name\""};
    s.name = json["name"].get<std::string>();
    s.description = json.value("description", "");
    if (json.contains("today")) {
      const Json& today = json["today"];
      if (today.is_string()) s.today = platform::Time::ParseDay(today.get<std::string>());
      // Catches a value that is not a string as well as a text that gave no day; a missing key
      // skips this and leaves today unset.
      if (!s.today) throw Bad{"today: a day is written \"YYYY-MM-DD\""};
    }
    const Json web = json.value("web", Json::array());
    if (!web.is_array()) throw Bad{"web: must be an array"};
    for (std::size_t i = 0; i < web.size(); ++i) {
      std::string at = "web[" + std::to_string(i) + "]";
      const Json& w = web[i];
      if (!w.is_object() || !w.contains("path") || !w["path"].is_string()) throw Bad{at + ": a route needs a \"path\""};
      WebRoute r;
      r.path = w["path"].get<std::string>();
      r.status = w.value("status", 200);
      const Json body = w.value("body", Json(""));
      // A body given as an object is sent as its compact JSON text.
      r.body = body.is_string() ? body.get<std::string>() : body.dump();
      // "bodyHex" wins over "body": BytesOfHex clears r.body before filling it.
      if (w.contains("bodyHex")) {
        const Json& hex = w["bodyHex"];
        if (!hex.is_string() || !BytesOfHex(hex.get<std::string>(), r.body))
          throw Bad{at + ".bodyHex: an even count of hex digits"};
        r.binary = true;
      }
      r.method = w.value("method", "");
      r.expectForm = ReadPairs(w.value("expectForm", Json()), at + ".expectForm");
      r.when = ReadPairs(w.value("when", Json()), at + ".when");
      s.web.push_back(std::move(r));
    }
    s.main = ReadServer(json.value("main", Json()), "main");
    s.room = ReadServer(json.value("room", Json()), "room");
    s.player = json.value("player", Json::array());
    if (!s.player.is_array()) throw Bad{"player: must be an array of steps"};
    s.marks = ReadTexts(json.value("marks", Json()), "marks");
    s.waiting = ReadTexts(json.value("waiting", Json()), "waiting");
    return s;
  } catch (const Bad& bad) {
    error = bad.text;
  } catch (const nlohmann::json::exception& e) {
    error = e.what();
  }
  return std::nullopt;
}

std::optional<Scenario> LoadScenario(const std::string& path, std::string& error) {
  std::ifstream in(path, std::ios::binary);
  if (!in) {
    error = "cannot read " + path;
    return std::nullopt;
  }
  std::stringstream text;
  text << in.rdbuf();
  auto parsed = platform::ParseJson(text.str());
  if (!parsed) {
    error = path + ": " + parsed.error;
    return std::nullopt;
  }
  auto s = ParseScenario(*parsed.value, error);
  // ParseScenario knows only places inside the JSON, so the file is named here.
  if (!s) error = path + ": " + error;
  return s;
}

}  // namespace operatorpeer
