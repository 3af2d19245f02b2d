#pragma once
// Reading and writing comma-separated rows.

#include <fstream>
#include <map>
#include <memory>
#include <ostream>
#include <string>
#include <vector>

class CSVReader {
 public:
  // Splits each line at commas outside double quotes and keeps the lines with
  // exactly dataCount columns. Column j (from 1) goes into dictionary j - 1
  // under the line's column 0; a key already present is not replaced. Returns
  // dataCount dictionaries (the last stays empty).
  static std::vector<std::map<std::string, std::string>> ReadData(const std::vector<std::string>& dataLines,
                                                                  int dataCount);
  // The columns of one line.
  static std::vector<std::string> SplitLine(const std::string& line);
};

class CsvFileCommon {
 public:
  // Index 0 the delimiter, index 1 the quote character.
  static constexpr char SpecialChars[2] = {',', '"'};
  static constexpr int DelimiterIndex = 0;
  static constexpr int QuoteIndex = 1;
  char Delimiter = SpecialChars[DelimiterIndex];
  char Quote = SpecialChars[QuoteIndex];
};

class CsvFileWriter : public CsvFileCommon {
 public:
  explicit CsvFileWriter(std::ostream& stream);
  // Opens (truncates) the file; failing to open raises.
  explicit CsvFileWriter(const std::string& path);
  ~CsvFileWriter();
  CsvFileWriter(const CsvFileWriter&) = delete;
  CsvFileWriter& operator=(const CsvFileWriter&) = delete;

  // The columns joined by the delimiter, then a line end. A column holding the
  // delimiter or the quote is quoted, its quotes doubled.
  void WriteRow(const std::vector<std::string>& columns);
  // A missing column list raises an argument error naming "columns".
  void WriteRow(const std::vector<std::string>* columns);
  void Close();
  void Dispose() { Close(); }

 private:
  std::unique_ptr<std::ofstream> file_;
  std::ostream* out_ = nullptr;
};
