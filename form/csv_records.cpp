/*
 * Reads CSV records one at a time from a stream's buffer, and writes cells and records back out,
 * guarding spreadsheet formulas. Next calls Read repeatedly, skipping bare empty lines and
 * numbering the records it keeps. Read is a byte-by-byte state machine that draws bytes through
 * Get and Peek; these serve the replay buffer first and then the stream buffer. When an unclosed
 * quote turns out to span lines, Read puts the bytes after that line end back into the replay
 * buffer. Any exception, or end of input on a bad stream, sets failed_, which turns the end of
 * input into kReadError.
 */
#include "form/csv_records.h"

#include <algorithm>

namespace orvane {

CsvRecordReader::CsvRecordReader(std::istream& in, CsvLimits limits)
    : in_(*in.rdbuf()), stream_(in), limits_(limits) {}

CsvRecordReader::Result CsvRecordReader::Next(CsvRecord& record) {
  for (;;) {
    bool quoted = false;
    const Result result = Read(record, quoted);
    if (result != Result::kRecord) return result;
    // A record that opened with a quote is never an empty line, so a written "" record survives
    // the round trip.
    const bool emptyLine =
        record.fault == CsvFault::kNone && !quoted && record.cells.size() == 1 && record.cells[0].empty();
    if (!emptyLine) {
      record.row = ++rows_;
      return result;
    }
  }
}

CsvRecordReader::Traits::int_type CsvRecordReader::Get() {
  // Replay_ is not shrunk as it is read; readAgain drops its used prefix when it refills it.
  if (replayAt_ < replay_.size()) return Traits::to_int_type(replay_[replayAt_++]);
  try {
    const Traits::int_type c = in_.sbumpc();
    // The buffer's eof counts as a failure only when the stream reports bad.
    if (Traits::eq_int_type(c, Traits::eof()) && stream_.bad()) failed_ = true;
    return c;
  } catch (...) {
    failed_ = true;
    return Traits::eof();
  }
}

CsvRecordReader::Traits::int_type CsvRecordReader::Peek() {
  if (replayAt_ < replay_.size()) return Traits::to_int_type(replay_[replayAt_]);
  try {
    return in_.sgetc();
  } catch (...) {
    failed_ = true;
    return Traits::eof();
  }
}

CsvRecordReader::Result CsvRecordReader::Read(CsvRecord& record, bool& quoted) {
  enum class State { kCellStart, kUnquoted, kQuoted, kAfterQuote };
  State state = State::kCellStart;
  std::vector<std::string>& cells = record.cells;
  record.fault = CsvFault::kNone;
  std::size_t cell = 0;  // the cell being read
  std::size_t bytes = 0;
  // While a quoted cell is open past a line end, the bytes after that line
  // end: they are read again as records if the quote is never closed.
  bool pastLineEnd = false;
  std::string afterLineEnd;

  // Only the record's first fault is kept; later ones are ignored.
  const auto fault = [&record](CsvFault f) {
    if (record.fault == CsvFault::kNone) record.fault = f;
  };
  const auto take = [&]() {
    const Traits::int_type got = Get();
    if (!Traits::eq_int_type(got, Traits::eof())) {
      ++bytes;
      if (pastLineEnd) afterLineEnd.push_back(Traits::to_char_type(got));
    }
    return got;
  };
  // Bytes of cells past the cap are dropped but still counted toward recordBytes, so memory stays
  // bounded.
  const auto store = [&](char c) {
    if (cell < limits_.cells) cells[cell].push_back(c);
  };
  const auto nextCell = [&]() {
    ++cell;
    if (cell >= limits_.cells) {
      fault(CsvFault::kTooManyCells);
    } else if (cell == cells.size()) {
      cells.emplace_back();
    } else {
      cells[cell].clear();
    }
  };
  const auto lineEndFollows = [&]() {
    const Traits::int_type next = Peek();
    return Traits::eq_int_type(next, Traits::to_int_type('\n')) || Traits::eq_int_type(next, Traits::eof());
  };
  const auto readAgain = [&]() {
    // Example: replay_ "abc" with replayAt_ 1 and afterLineEnd "x\ny" becomes "x\nybc", read from
    // 0.
    replay_ = std::move(afterLineEnd) + replay_.substr(replayAt_);
    replayAt_ = 0;
  };

  if (cells.empty()) cells.emplace_back();
  cells[0].clear();
  for (;;) {
    const Traits::int_type got = take();
    if (Traits::eq_int_type(got, Traits::eof())) {
      if (failed_) return Result::kReadError;
      if (state == State::kQuoted) {
        record.fault = CsvFault::kUnclosedQuote;
        if (pastLineEnd) readAgain();
        break;
      }
      // Input that ends with no byte read ends the stream; a last line without a line end is still
      // a record.
      if (cell == 0 && bytes == 0) return Result::kEnd;
      break;
    }
    const char c = Traits::to_char_type(got);
    // The cap trips on the byte after it: with recordBytes 3, "abcd" faults when 'd' is taken.
    if (bytes > limits_.recordBytes) {
      if (state == State::kQuoted && pastLineEnd) {
        record.fault = CsvFault::kUnclosedQuote;
        readAgain();
        break;
      }
      // Too long: the record ends at the next line end, quotes or not.
      record.fault = CsvFault::kTooLong;
      cells.clear();
      if (c != '\n') {
        Traits::int_type skipped;
        do {
          skipped = Get();
        } while (!Traits::eq_int_type(skipped, Traits::eof()) &&
                 !Traits::eq_int_type(skipped, Traits::to_int_type('\n')));
        if (failed_) return Result::kReadError;
      }
      return Result::kRecord;
    }
    switch (state) {
      case State::kCellStart:
        if (c == '"') {
          state = State::kQuoted;
          quoted = true;
          continue;
        }
        state = State::kUnquoted;
        [[fallthrough]];
      case State::kUnquoted:
      case State::kAfterQuote:
        if (c == ',') {
          nextCell();
          state = State::kCellStart;
          // A comma after a multi-line quoted cell shows that the quote was real, so its saved
          // bytes need no replay.
          pastLineEnd = false;
          afterLineEnd.clear();
          continue;
        }
        if (c == '\n') break;
        // CR is dropped only before LF or the end of input; a lone CR is kept in the cell.
        if (c == '\r' && lineEndFollows()) continue;
        if (state == State::kAfterQuote) {
          // A quoted cell over several lines that does not end as a cell
          // ends: its opening quote was a stray one, and the quote that
          // closed it opened a cell on a later line.
          if (pastLineEnd) {
            record.fault = CsvFault::kUnclosedQuote;
            readAgain();
            break;
          }
          fault(CsvFault::kTextAfterQuote);
          state = State::kUnquoted;
        }
        store(c);
        continue;
      case State::kQuoted:
        if (c == '"') {
          // A doubled quote inside quotes stands for one quote and keeps the cell open.
          if (Traits::eq_int_type(Peek(), Traits::to_int_type('"'))) {
            take();
            store('"');
          } else {
            state = State::kAfterQuote;
          }
          continue;
        }
        if (c == '\n') pastLineEnd = true;
        store(c);
        continue;
    }
    break;  // a line end outside quotes
  }
  // Cuts away cells reused from the previous record, and keeps at most limits_.cells of them.
  cells.resize(std::min(cell + 1, limits_.cells));
  return Result::kRecord;
}

std::string CsvCell(std::string_view text) {
  if (text.find_first_of(",\"\r\n") == std::string_view::npos) return std::string(text);
  std::string quoted = "\"";
  for (const char c : text) {
    if (c == '"') quoted += '"';
    quoted += c;
  }
  return quoted + '"';
}

std::string CsvRecordLine(std::span<const std::string> cells) {
  // Without the quotes, this line would be empty and Next would skip it.
  if (cells.size() == 1 && cells[0].empty()) return "\"\"\n";
  std::string line;
  for (std::size_t i = 0; i < cells.size(); ++i) {
    if (i > 0) line += ',';
    line += CsvCell(cells[i]);
  }
  return line + '\n';
}

namespace {

bool StartsLikeAFormula(std::string_view text) {
  return !text.empty() && std::string_view("=+-@\t\r'").find(text.front()) != std::string_view::npos;
}

}  // namespace

std::string GuardedCell(std::string_view text) {
  return StartsLikeAFormula(text) ? '\'' + std::string(text) : std::string(text);
}

std::string_view UnguardedCell(std::string_view cell) {
  // "'=1" gives "=1", "'t" stays "'t", and "''t" gives "'t", since the second apostrophe is itself
  // a guarded character.
  if (cell.starts_with('\'') && StartsLikeAFormula(cell.substr(1))) cell.remove_prefix(1);
  return cell;
}

}  // namespace orvane
