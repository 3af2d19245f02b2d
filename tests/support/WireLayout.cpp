/*
 * Reads hand-written layout tables into one map and compares that map with the field lists
 * recorded from the code. ReadLayoutDirectory passes its sorted files through ReadLayoutFile to
 * ReadLayout, and they share one LayoutTables, so a class begun in one file is known when the next
 * is read. ExpectLayoutsMatch then checks in both directions: table against code, and code against
 * table. Problems are raised with ADD_FAILURE, which does not stop the test, so one run can report
 * several.
 */
#include "tests/support/WireLayout.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <set>
#include <sstream>

namespace testsupport {

namespace {

const std::set<std::string, std::less<>> kValueElements = {"byte", "int16", "int32", "string", "bytes", "money"};

// Checks only the shape of the name: a misspelt record class passes here and shows up later as a
// mismatch in ExpectLayoutsMatch. The bare prefix "st" is refused, since at least one more
// character is needed.
bool IsRecordName(std::string_view s) {
  return s.size() > 2 && (s.starts_with("st") || s.starts_with("R_") || s.starts_with("S_"));
}

}  // namespace

std::string ToText(const LayoutField& f) {
  std::string t = f.name + " " + f.element;
  if (!f.list.empty()) t += " " + f.list;
  return t;
}

bool IsMoneyRecord(std::string_view className) {
  return className == "stINT64" || className == "st00_INT64" || className == "st37_INT64" ||
         className == "st99_INT64";
}

void ReadLayoutFile(const std::string& path, LayoutTables& tables) {
  std::ifstream in(path);
  if (!in) {
    ADD_FAILURE() << "cannot open the layout file " << path;
    return;
  }
  ReadLayout(in, std::filesystem::path(path).filename().string(), tables);
}

void ReadLayout(std::istream& in, const std::string& file, LayoutTables& tables) {
  std::set<std::string> mine;  // classes this file has begun
  std::string last;            // the class of the line before
  std::string line;
  // Blank and comment lines are counted too, so the number in `where` is the one an editor shows.
  for (int number = 1; std::getline(in, line); ++number) {
    const std::string where = file + ":" + std::to_string(number);
    std::istringstream words(line);
    std::vector<std::string> w;
    for (std::string s; words >> s;) w.push_back(s);
    if (w.empty() || w[0].starts_with("#")) continue;
    const std::string& cls = w[0];
    if (!mine.contains(cls)) {
      // The class came from an earlier file. Its lines here are dropped, and the first file's
      // entry stays as it was.
      if (tables.contains(cls)) {
        ADD_FAILURE() << where << ": " << cls << " is already written at " << tables.find(cls)->second.where;
        continue;
      }
      mine.insert(cls);
      tables[cls].where = where;
    } else if (cls != last) {
      ADD_FAILURE() << where << ": the lines of " << cls << " are not together";
      continue;
    }
    last = cls;
    LayoutEntry& entry = tables[cls];
    if (w.size() == 2 && w[1] == "-") {
      if (!entry.fields.empty()) ADD_FAILURE() << where << ": " << cls << " has fields and \"-\"";
      continue;
    }
    const bool listed = w.size() == 4;
    // The size test comes first because it guards the reads of w[2] and w[3]. A list may hold
    // int32, string or records, so "lX byte list" is refused.
    if ((w.size() != 3 && !listed) || (listed && w[3] != "list" && w[3] != "list16") ||
        (!kValueElements.contains(w[2]) && !IsRecordName(w[2])) ||
        (listed && w[2] != "int32" && w[2] != "string" && !IsRecordName(w[2]))) {
      ADD_FAILURE() << where << ": not a layout line: " << line;
      continue;
    }
    // A money record named by its class is the same two halves as "money".
    const std::string element = !listed && IsMoneyRecord(w[2]) ? std::string("money") : w[2];
    entry.fields.push_back({w[1], element, listed ? w[3] : std::string()});
  }
}

LayoutTables ReadLayoutDirectory(const std::string& folder) {
  std::vector<std::string> files;
  std::error_code ec;
  for (const auto& e : std::filesystem::directory_iterator(folder, ec))
    if (e.path().extension() == ".layout") files.push_back(e.path().string());
  if (ec) ADD_FAILURE() << "cannot list the layout folder " << folder << ": " << ec.message();
  // Directory order is unspecified; sorting makes a class written twice be reported against the
  // same file on every run.
  std::sort(files.begin(), files.end());
  LayoutTables tables;
  for (const std::string& f : files) ReadLayoutFile(f, tables);
  if (files.empty()) ADD_FAILURE() << "no layout file in " << folder;
  return tables;
}

void ExpectLayoutsMatch(const LayoutCatalogue& code, const LayoutTables& tables) {
  const auto& classes = code.classes();
  for (const auto& [cls, table] : tables) {
    auto found = classes.find(cls);
    if (found == classes.end()) {
      ADD_FAILURE() << cls << " (" << table.where << "): in the layout table, but no class of the code has that name";
      continue;
    }
    const Layout& want = table.fields;
    const Layout& have = found->second.fields;
    // Only the first difference of a class is reported, since one inserted field would shift those
    // after it. With three fields in the table and the first two in the code, i stops at 2 and
    // field 3 is reported missing.
    const std::size_t common = std::min(want.size(), have.size());
    std::size_t i = 0;
    while (i < common && want[i] == have[i]) ++i;
    if (i < common) {
      ADD_FAILURE() << cls << "." << want[i].name << " (" << table.where << "): field " << i + 1
                    << " should be \"" << ToText(want[i]) << "\", the code has \"" << ToText(have[i]) << "\"";
    } else if (want.size() > have.size()) {
      ADD_FAILURE() << cls << "." << want[i].name << " (" << table.where << "): field " << i + 1 << " \""
                    << ToText(want[i]) << "\" is missing from the code (it has " << have.size() << " fields)";
    } else if (have.size() > want.size()) {
      ADD_FAILURE() << cls << "." << have[i].name << " (" << table.where << "): field " << i + 1 << " \""
                    << ToText(have[i]) << "\" of the code is not in the table (it has " << want.size() << " fields)";
    }
  }
  // A record met only by nesting may be absent from the tables, but its binding fault is still
  // reported.
  for (const auto& [cls, entry] : classes) {
    if (entry.added && !tables.contains(cls)) ADD_FAILURE() << cls << ": a class of the code that no layout table lists";
    if (!entry.bindingFault.empty()) ADD_FAILURE() << cls << "." << entry.bindingFault;
  }
}

}  // namespace testsupport
