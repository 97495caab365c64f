#include "cli/batch.h"

#include <array>
#include <optional>
#include <vector>

#include <nlohmann/json.hpp>

#include "atlas/atlas.h"
#include "cli/chart_run.h"

namespace orvane::cli {
namespace {

// A record longer than this is refused as a whole, so that one endless line
// cannot take the memory.
constexpr std::size_t kLongestRecord = 1 << 20;

// What setting a cell of the named column into the option values gives:
// nothing, or a message.
using CellSetter = std::optional<std::string> (*)(ChartArguments&, std::string_view column,
                                                  std::string_view value);

struct Column {
  std::string_view name;
  CellSetter set;
};

template <std::string ChartArguments::*Field>
std::optional<std::string> SetText(ChartArguments& args, std::string_view /*column*/,
                                   std::string_view value) {
  args.*Field = value;
  return std::nullopt;
}

// A flag's column: yes or no, in either case.
template <bool ChartArguments::*Field>
std::optional<std::string> SetYesNo(ChartArguments& args, std::string_view column, std::string_view value) {
  const auto same = [value](std::string_view word) {
    if (value.size() != word.size()) return false;
    for (std::size_t i = 0; i < word.size(); ++i) {
      const char c = value[i] >= 'A' && value[i] <= 'Z' ? static_cast<char>(value[i] - 'A' + 'a') : value[i];
      if (c != word[i]) return false;
    }
    return true;
  };
  if (same("yes")) {
    args.*Field = true;
  } else if (same("no")) {
    args.*Field = false;
  } else {
    return std::string(column) + ' ' + Quoted(value) + ": expected yes or no";
  }
  return std::nullopt;
}

// A list entry's column (zone, dst): given, it keeps a place's own clock
// out of the row.
template <auto Set>
std::optional<std::string> SetZoneGiven(ChartArguments& args, std::string_view column,
                                        std::string_view value) {
  args.zoneGiven = true;
  return Set(args, column, value);
}

std::optional<std::string> SetPlace(ChartArguments& args, std::string_view /*column*/,
                                    std::string_view value) {
  args.place = std::string(value);
  return std::nullopt;
}

// The columns a header may name: the command's long options. A new option
// of the command takes one line here.
constexpr std::array<Column, 12> kColumns{{
    {"name", &SetText<&ChartArguments::name>},
    {"date", &SetText<&ChartArguments::date>},
    {"time", &SetText<&ChartArguments::time>},
    {"zone", &SetZoneGiven<&SetText<&ChartArguments::zone>>},
    {"tz", &SetText<&ChartArguments::tz>},
    {"fold", &SetText<&ChartArguments::fold>},
    {"place", &SetPlace},
    {"lon", &SetText<&ChartArguments::lon>},
    {"lat", &SetText<&ChartArguments::lat>},
    {"dst", &SetZoneGiven<&SetYesNo<&ChartArguments::dst>>},
    {"today", &SetText<&ChartArguments::today>},
    {"zodiac", &SetText<&ChartArguments::zodiac>},
}};

const Column* FindColumn(std::string_view name) {
  for (const Column& column : kColumns) {
    if (column.name == name) return &column;
  }
  return nullptr;
}

std::string_view TrimSpaces(std::string_view s) {
  const auto first = s.find_first_not_of(" \t");
  if (first == std::string_view::npos) return {};
  return s.substr(first, s.find_last_not_of(" \t") - first + 1);
}

// Reads CSV records (RFC 4180: fields separated by commas, fields in double
// quotes may hold commas, line ends and doubled quotes; CR LF or LF ends a
// record) one at a time from a stream.
class CsvReader {
 public:
  enum class Result { kRecord, kTooLong, kEnd, kReadError };

  explicit CsvReader(std::istream& in) : in_(*in.rdbuf()), stream_(in) {}

  // The next record that is not an empty line. Fields are reused from one
  // call to the next.
  Result Next(std::vector<std::string>& fields) {
    for (;;) {
      const Result result = Read(fields);
      if (result != Result::kRecord || !(fields.size() == 1 && fields[0].empty() && !quoted_)) {
        return result;
      }
    }
  }

 private:
  using Traits = std::char_traits<char>;

  Result Read(std::vector<std::string>& fields) {
    std::size_t count = 0;
    std::size_t length = 0;
    bool tooLong = false;
    bool inQuotes = false;
    quoted_ = false;
    const auto field = [&]() -> std::string& {
      if (count == fields.size()) fields.emplace_back();
      return fields[count];
    };
    field().clear();
    for (;;) {
      const Traits::int_type got = Next();
      if (Traits::eq_int_type(got, Traits::eof())) {
        if (failed_) return Result::kReadError;
        if (count == 0 && length == 0 && !quoted_) return Result::kEnd;
        break;
      }
      const char c = Traits::to_char_type(got);
      if (inQuotes) {
        if (c == '"') {
          if (Traits::eq_int_type(in_.sgetc(), Traits::to_int_type('"'))) {
            in_.sbumpc();
          } else {
            inQuotes = false;
            continue;
          }
        }
      } else if (c == '"') {
        inQuotes = true;
        quoted_ = true;
        continue;
      } else if (c == ',') {
        ++count;
        field().clear();
        continue;
      } else if (c == '\n') {
        break;
      } else if (c == '\r' && (Traits::eq_int_type(in_.sgetc(), Traits::to_int_type('\n')) ||
                               Traits::eq_int_type(in_.sgetc(), Traits::eof()))) {
        continue;
      }
      if (++length > kLongestRecord) {
        tooLong = true;
        continue;
      }
      if (!tooLong) field().push_back(c);
    }
    fields.resize(count + 1);
    return tooLong ? Result::kTooLong : Result::kRecord;
  }

  Traits::int_type Next() {
    try {
      const Traits::int_type c = in_.sbumpc();
      if (Traits::eq_int_type(c, Traits::eof()) && stream_.bad()) failed_ = true;
      return c;
    } catch (...) {
      failed_ = true;
      return Traits::eof();
    }
  }

  std::streambuf& in_;
  std::istream& stream_;
  bool quoted_ = false;  // the record held a quoted field
  bool failed_ = false;
};

std::string ErrorLine(unsigned long long row, std::string_view message) {
  nlohmann::ordered_json line;
  line["row"] = row;
  line["error"] = message;
  return line.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace) + "\n";
}

std::string Unreadable(std::string_view source, std::string_view what) {
  return "--batch " + Quoted(source) + ": " + std::string(what);
}

}  // namespace

BatchOutcome RunBatch(std::istream& in, std::ostream& out, const ChartArguments& defaults,
                      std::string_view source) {
  CsvReader reader(in);
  Atlas atlas(DefaultAtlasPath());  // opened by the first row that names a place
  ReadingLines readings;
  std::vector<std::string> fields;

  switch (reader.Next(fields)) {
    case CsvReader::Result::kRecord:
      break;
    case CsvReader::Result::kEnd:
      return {kBatchUnreadable, Unreadable(source, "the file is empty; it needs a header row")};
    case CsvReader::Result::kTooLong:
      return {kBatchUnreadable, Unreadable(source, "the header row is too long")};
    case CsvReader::Result::kReadError:
      return {kBatchUnreadable, Unreadable(source, "the file could not be read")};
  }
  // A byte order mark, as some spreadsheets write, is not part of the name.
  constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";
  if (fields[0].starts_with(kByteOrderMark)) fields[0].erase(0, kByteOrderMark.size());

  std::vector<const Column*> columns;
  for (const std::string& cell : fields) {
    const std::string_view name = TrimSpaces(cell);
    const Column* column = FindColumn(name);
    if (column == nullptr) {
      std::string known;
      for (const Column& c : kColumns) known += (known.empty() ? "" : ", ") + std::string(c.name);
      return {kBatchUnreadable,
              Unreadable(source, "unknown column " + Quoted(name) + " (columns: " + known + ")")};
    }
    for (const Column* seen : columns) {
      if (seen == column) {
        return {kBatchUnreadable, Unreadable(source, "column " + Quoted(name) + " named twice")};
      }
    }
    columns.push_back(column);
  }

  bool anyFailed = false;
  unsigned long long row = 0;
  // Lines are written in chunks, not one write each; whatever is pending is
  // written before the next read might wait for more input (a pipe, a
  // terminal), so that every row's line is out before the row after it is
  // waited for.
  constexpr std::size_t kOutputChunk = 64 * 1024;
  std::string pending;
  const auto writePending = [&] {
    out << pending;
    out.flush();
    pending.clear();
    return static_cast<bool>(out);
  };
  for (;;) {
    if (!pending.empty() && (pending.size() >= kOutputChunk || in.rdbuf()->in_avail() <= 0) &&
        !writePending()) {
      return {kBatchUnreadable, "could not write the output"};
    }
    const CsvReader::Result result = reader.Next(fields);
    if (result == CsvReader::Result::kEnd) break;
    if (result == CsvReader::Result::kReadError) {
      writePending();
      return {kBatchUnreadable, Unreadable(source, "reading stopped after row " + std::to_string(row))};
    }
    ++row;

    std::optional<std::string> problem;
    std::string line;
    if (result == CsvReader::Result::kTooLong) {
      problem = "the row is longer than " + std::to_string(kLongestRecord) + " bytes";
    } else if (fields.size() != columns.size()) {
      problem = "the row has " + std::to_string(fields.size()) + " cells where the header has " +
                std::to_string(columns.size());
    } else {
      ChartArguments args = defaults;
      for (std::size_t i = 0; i < columns.size() && !problem; ++i) {
        if (!fields[i].empty()) problem = columns[i]->set(args, columns[i]->name, fields[i]);
      }
      if (!problem) {
        ChartOutcome outcome = RunChart(args, ReportForm::kJsonLine, atlas, &readings);
        if (outcome.ok) {
          line = std::move(outcome.text);
        } else {
          problem = std::move(outcome.text);
        }
      }
    }
    if (problem) {
      anyFailed = true;
      line = ErrorLine(row, *problem);
    }
    pending += line;
  }
  if (!writePending()) return {kBatchUnreadable, "could not write the output"};
  return {anyFailed ? kBatchSomeFailed : kBatchAllRows, {}};
}

}  // namespace orvane::cli
