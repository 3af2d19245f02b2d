#include "tools/operator-peer/lib/Scenario.h"

#include <fstream>
#include <set>
#include <sstream>

namespace operatorpeer {

namespace {

using platform::Json;

const std::set<std::string>& FieldTypes() {
  static const std::set<std::string> types{"byte", "int16", "int32", "string", "bytes", "seq"};
  return types;
}

// Parse errors carry the place in the file ("main.answers[2].send[0]: ...").
struct Bad {
  std::string text;
};

std::vector<Field> ReadFields(const Json& j, const std::string& where) {
  std::vector<Field> out;
  if (j.is_null()) return out;
  if (!j.is_array()) throw Bad{where + ": fields must be an array"};
  for (std::size_t i = 0; i < j.size(); ++i) {
    const Json& f = j[i];
    std::string at = where + "[" + std::to_string(i) + "]";
    if (!f.is_array() || f.size() != 2 || !f[0].is_string()) throw Bad{at + ": a field is [type, value]"};
    std::string type = f[0].get<std::string>();
    if (!FieldTypes().count(type)) throw Bad{at + ": unknown field type \"" + type + "\""};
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

std::optional<Scenario> ParseScenario(const platform::Json& json, std::string& error) {
  try {
    if (!json.is_object()) throw Bad{"a scenario is a JSON object"};
    Scenario s;
    if (!json.contains("name") || !json["name"].is_string()) throw Bad{"a scenario needs a \"name\""};
    s.name = json["name"].get<std::string>();
    s.description = json.value("description", "");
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
  if (!s) error = path + ": " + error;
  return s;
}

}  // namespace operatorpeer
