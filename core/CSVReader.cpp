/*
 * Reads comma-separated tables laid out by column and writes rows with quoting. ReadData splits
 * each line with SplitLine, takes the first column as the key and spreads the others over one map
 * per column. CsvFileWriter writes either to a stream it borrows or to a file it owns, until
 * Close.
 */
#include "core/CSVReader.h"

#include <stdexcept>

namespace {

std::string TrimStart(const std::string& s, std::string_view chars) {
  auto from = s.find_first_not_of(chars);
  return from == std::string::npos ? std::string() : s.substr(from);
}

std::string TrimBoth(const std::string& s, std::string_view chars) {
  auto from = s.find_first_not_of(chars);
  if (from == std::string::npos) return {};
  auto to = s.find_last_not_of(chars);
  return s.substr(from, to - from + 1);
}

}  // namespace

std::vector<std::string> CSVReader::SplitLine(const std::string& line) {
  // Starts with one column, so an empty line gives a single empty piece.
  std::vector<std::string> out(1);
  bool quoted = false;
  for (char c : line) {
    // The quotes stay in the piece, and a comma between them does not split: a,"b,c" gives two
    // columns.
    if (c == '"') quoted = !quoted;
    if (c == ',' && !quoted) {
      out.emplace_back();
      continue;
    }
    out.back() += c;
  }
  return out;
}

std::vector<std::map<std::string, std::string>> CSVReader::ReadData(const std::vector<std::string>& dataLines,
                                                                    int dataCount) {
  // dataCount includes the key column. With 3, the line hp,10,20 puts 10 in dicts[0] and 20 in
  // dicts[1], and dicts[2] stays empty.
  std::vector<std::map<std::string, std::string>> dicts(dataCount > 0 ? static_cast<std::size_t>(dataCount) : 0);
  for (const std::string& line : dataLines) {
    std::vector<std::string> cols = SplitLine(line);
    // Lines with another number of columns are skipped silently.
    if (static_cast<int>(cols.size()) != dataCount) continue;
    std::string key = TrimStart(cols[0], " \"");
    for (std::size_t j = 1; j < cols.size(); ++j) {
      std::string value = TrimBoth(cols[j], " \"");
      std::erase(value, '\r');
      std::erase(value, '\n');
      dicts[j - 1].emplace(key, std::move(value));  // an existing key is kept
    }
  }
  return dicts;
}

// The stream is borrowed and must live until Close or the destructor, which flushes it.
CsvFileWriter::CsvFileWriter(std::ostream& stream) : out_(&stream) {}

CsvFileWriter::CsvFileWriter(const std::string& path)
    : file_(std::make_unique<std::ofstream>(path, std::ios::binary | std::ios::trunc)) {
  if (!*file_) throw std::runtime_error("CsvFileWriter: cannot open \"" + path + "\"");
  out_ = file_.get();
}

CsvFileWriter::~CsvFileWriter() { Close(); }

void CsvFileWriter::WriteRow(const std::vector<std::string>* columns) {
  if (!columns) throw std::invalid_argument("columns");
  WriteRow(*columns);
}

void CsvFileWriter::WriteRow(const std::vector<std::string>& columns) {
  if (!out_) throw std::logic_error("CsvFileWriter: the writer is closed");
  std::string row;
  for (std::size_t i = 0; i < columns.size(); ++i) {
    if (i > 0) row += Delimiter;
    const std::string& col = columns[i];
    // Only a column holding a delimiter or a quote is wrapped in quotes; each quote inside is then
    // written twice.
    if (col.find(Delimiter) == std::string::npos && col.find(Quote) == std::string::npos) {
      row += col;
      continue;
    }
    row += Quote;
    for (char c : col) {
      row += c;
      if (c == Quote) row += Quote;
    }
    row += Quote;
  }
  row += '\n';
  *out_ << row;
}

// May be called again, as the destructor does after an explicit Close. A borrowed stream is
// flushed but left open, and WriteRow throws from then on.
void CsvFileWriter::Close() {
  if (out_) out_->flush();
  if (file_) file_->close();
  out_ = nullptr;
}
