#pragma once
// A scenario of the operator peer: what its web server answers to each path,
// what its main and room servers answer to each message and send on their own
// at given times, the scripted player's steps and the timeline marks the
// session must show. Read from a JSON file (data/scenarios/*.json).
//
// Message bodies are written field by field in the wire's types, so a body is
// the byte layout of its message:
//   {"id": 131, "fields": [["string", "{room.host}"], ["int32", "{room.port}"]]}
// Texts may hold the placeholders {web}, {main.host}, {main.port}, {room.host}
// and {room.port}, filled with the peer's own addresses when sent, and dates
// relative to the session's day: {date}, {date+30}, {date-1} as yyyyMMdd, and
// with a time of day, {date-1 18:00}, as yyyyMMddHHmm.

#include <chrono>
#include <cstdint>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "platform/services/Json.h"

namespace operatorpeer {

// One field of a body: its wire type ("byte", "int16", "int32", "string",
// "bytes" as hex digits) and its value as written in the file. In an
// expectation the value "*" takes any value, and the type "seq" is the
// request's sequence number (an int32 the peer checks: from 154321 on each
// connection, rising with every request).
struct Field {
  std::string type;
  platform::Json value;
};

// Something a server does: send a message, or close the connection.
struct Action {
  double after = 0;  // seconds after its trigger
  std::int32_t id = 0;
  std::vector<Field> fields;
  bool close = false;
  // Set: a message the client cannot take yet (its handler is not built); its
  // body is checked, named on the timeline and not sent.
  std::string waiting;
};

// The answer to one message: `on` its id; `expect` the fields its body must
// start with (a mismatch is reported and nothing is answered).
struct Answer {
  std::int32_t on = 0;
  std::optional<std::vector<Field>> expect;
  std::vector<Action> send;
  bool once = false;  // answers only the first such message
};

struct ServerScript {
  std::vector<Action> onConnect;  // after each new connection
  std::vector<Answer> answers;
};

// The answer to the requests of one path; where several routes share a path,
// the first whose method and `when` values match answers.
struct WebRoute {
  std::string path;
  std::string method;  // empty: any
  std::vector<std::pair<std::string, std::string>> when;  // query or form values that choose this route
  int status = 200;
  std::string body;
  // Bytes given as hex digits ("bodyHex", a picture): sent as they are, no
  // placeholder filled.
  bool binary = false;
  std::vector<std::pair<std::string, std::string>> expectForm;  // values the request must carry
};

struct Scenario {
  std::string name;
  std::string description;
  // The session's day ("today": "YYYY-MM-DD"); absent, the day the session runs.
  std::optional<std::chrono::sys_days> today;
  std::vector<WebRoute> web;
  ServerScript main;
  ServerScript room;
  platform::Json player = platform::Json::array();  // the scripted player's steps
  std::vector<std::string> marks;    // timeline lines the session must show, in order
  std::vector<std::string> waiting;  // marks of screens the client does not have yet
};

// Fills a text's date placeholders relative to `day`; a placeholder that is
// not well formed stays as written.
std::string FillDates(const std::string& text, std::chrono::sys_days day);

// Reads a scenario; nullopt with `error` set when the file is unusable.
std::optional<Scenario> LoadScenario(const std::string& path, std::string& error);
std::optional<Scenario> ParseScenario(const platform::Json& json, std::string& error);

}  // namespace operatorpeer
