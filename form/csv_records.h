#pragma once
// CSV records as RFC 4180 has them: cells separated by commas, records ended
// by LF or CR LF. A double quote is special only as the first character of a
// cell: such a cell runs to the next lone quote and may hold commas, line
// ends and doubled quotes (""); a quote anywhere else is an ordinary
// character.
//
// The reader takes one record at a time from a stream and keeps no more than
// one record's worth of memory, whatever the input: every byte of a record
// counts toward a cap, and so does every cell. A record that breaks a rule is
// still a record, with the first fault it has; the reader then goes on with
// the next record. A quote that is never closed (or whose cell, run over
// several lines, is not followed by a comma or a line end where it closes)
// ends its record at the line where it opened, and the lines after it are
// read again as records, so that one stray quote costs one record, not the
// rest of the file.

#include <cstddef>
#include <istream>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace orvane {

struct CsvLimits {
  std::size_t recordBytes = std::size_t{1} << 20;  // every byte, commas and quotes included
  std::size_t cells = 256;
};

enum class CsvFault {
  kNone,
  kTooLong,        // more bytes than CsvLimits::recordBytes; the cells are empty
  kTooManyCells,   // more cells than CsvLimits::cells; only the first ones are kept
  kUnclosedQuote,  // a quoted cell is not closed (within the byte cap); cut at its line's end
  kTextAfterQuote  // something other than a comma or line end follows a closing quote
};

struct CsvRecord {
  std::vector<std::string> cells;
  unsigned long long row = 0;  // 1-based; lines with nothing on them are not counted
  CsvFault fault = CsvFault::kNone;
};

class CsvRecordReader {
 public:
  enum class Result { kRecord, kEnd, kReadError };

  explicit CsvRecordReader(std::istream& in, CsvLimits limits = {});

  // The next record that is not an empty line. The record's storage is
  // reused from one call to the next.
  Result Next(CsvRecord& record);

 private:
  using Traits = std::char_traits<char>;

  Result Read(CsvRecord& record, bool& quoted);
  Traits::int_type Get();
  Traits::int_type Peek();

  std::streambuf& in_;
  std::istream& stream_;
  CsvLimits limits_;
  unsigned long long rows_ = 0;
  std::string replay_;  // bytes to read again before the stream's
  std::size_t replayAt_ = 0;
  bool failed_ = false;
};

// One cell as it is written into a record: in quotes, with its quotes
// doubled, when it holds a comma, a quote or a line end; otherwise as it
// stands.
std::string CsvCell(std::string_view text);

// A whole record: its cells written by CsvCell, separated by commas, ended by
// a line end ("\n"). A record of one empty cell is written as "" so that it
// is not read back as an empty line.
std::string CsvRecordLine(std::span<const std::string> cells);

// A spreadsheet takes a cell that starts with '=', '+', '-', '@', a tab or a
// carriage return for a formula; a leading apostrophe makes it text, and is
// itself hidden. A cell starting with one of those characters, or with an
// apostrophe, is written with one apostrophe put in front.
std::string GuardedCell(std::string_view text);

// The cell as it was before GuardedCell: one apostrophe taken off where it
// stands before one of those characters, anything else as it stands (so that
// "'t Hooft" written by hand stays as it is, and "''t Hooft" reads as
// "'t Hooft").
std::string_view UnguardedCell(std::string_view cell);

}  // namespace orvane
