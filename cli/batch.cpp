#include "cli/batch.h"

#include <array>
#include <cstdint>
#include <istream>
#include <optional>
#include <streambuf>
#include <utility>
#include <vector>

#include "atlas/atlas.h"
#include "chart/text.h"
#include "cli/chart_run.h"
#include "cli/json_writer.h"
#include "form/csv_records.h"
#include "form/remembered_births.h"

namespace orvane::cli {
namespace {

// A record longer than this, or with more cells, is refused as a whole, so
// that one endless line cannot take the memory.
constexpr CsvLimits kRecordLimits{};

// What setting a cell into the option values gives: nothing, or the
// refusal of the cell.
using CellSetter = std::optional<BirthRefusal> (*)(ChartArguments&, std::string_view value);

struct Column {
  std::string_view name;
  CellSetter set;
};

template <std::string ChartArguments::*Field>
std::optional<BirthRefusal> SetText(ChartArguments& args, std::string_view value) {
  args.*Field = value;
  return std::nullopt;
}

std::optional<BirthRefusal> SetZone(ChartArguments& args, std::string_view value) {
  args.zoneNamed = true;
  args.zone = value;
  return std::nullopt;
}

std::optional<BirthRefusal> SetDst(ChartArguments& args, std::string_view value) {
  auto dst = ReadYesNoText(value);
  if (auto* refused = std::get_if<BirthRefusal>(&dst)) return std::move(*refused);
  args.dst = std::get<bool>(dst);
  return std::nullopt;
}

// A list entry's column (zone, dst): given, it keeps a place's own clock
// out of the row.
template <auto Set>
std::optional<BirthRefusal> SetZoneGiven(ChartArguments& args, std::string_view value) {
  args.zoneGiven = true;
  return Set(args, value);
}

std::optional<BirthRefusal> SetPlace(ChartArguments& args, std::string_view value) {
  args.place = std::string(value);
  return std::nullopt;
}

// The columns a header may name: the command's long options. A new option
// of the command takes one line here.
std::optional<BirthRefusal> SetTime(ChartArguments& args, std::string_view value) {
  args.timeGiven = true;
  args.time = value;
  return std::nullopt;
}

constexpr std::array<Column, 13> kColumns{{
    {"name", &SetText<&ChartArguments::name>},
    {"date", &SetText<&ChartArguments::date>},
    {"time", &SetTime},
    {"zone", &SetZoneGiven<&SetZone>},
    {"tz", &SetText<&ChartArguments::tz>},
    {"fold", &SetText<&ChartArguments::fold>},
    {"place", &SetPlace},
    {"lon", &SetText<&ChartArguments::lon>},
    {"lat", &SetText<&ChartArguments::lat>},
    {"dst", &SetZoneGiven<&SetDst>},
    {"today", &SetText<&ChartArguments::today>},
    {"zodiac", &SetText<&ChartArguments::zodiac>},
    {"time_range", &SetText<&ChartArguments::timeRange>},
}};

// The window's remembered births are a file in these columns, the first
// ones; a batch may give a time range besides.
constexpr bool SameColumnsAsRememberedBirths() {
  if (kColumns.size() != kBirthColumns.size() + 1) return false;
  for (std::size_t i = 0; i < kBirthColumns.size(); ++i) {
    if (kColumns[i].name != kBirthColumns[i].name) return false;
  }
  return true;
}
static_assert(SameColumnsAsRememberedBirths());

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

// The input as the reader sees it: while the header is read, no more than
// one record's cap and a line end, so that a header without end (a stream
// of zeros, say) ends there with the header's error instead of being read
// for ever; then the input as it stands. Nothing is buffered here, so the
// source's own buffer tells what is waiting.
class HeaderBound final : public std::streambuf {
 public:
  HeaderBound(std::streambuf& source, std::size_t headerBytes) : source_(source), left_(headerBytes) {}
  void Lift() { bounded_ = false; }

 protected:
  int_type underflow() override {
    if (bounded_ && left_ == 0) return traits_type::eof();
    return source_.sgetc();
  }
  int_type uflow() override {
    if (bounded_ && left_ == 0) return traits_type::eof();
    const int_type c = source_.sbumpc();
    if (bounded_ && !traits_type::eq_int_type(c, traits_type::eof())) --left_;
    return c;
  }

 private:
  std::streambuf& source_;
  std::size_t left_;
  bool bounded_ = true;
};

std::string ErrorLine(unsigned long long row, std::string_view message) {
  JsonWriter line;
  line.Key("row").Integer(static_cast<std::int64_t>(row)).Key("error").String(message);
  return std::move(line).Finish() + "\n";
}

std::string Unreadable(std::string_view source, std::string_view what) {
  return "--batch " + Quoted(source) + ": " + std::string(what);
}

// What is wrong with a record the reader found at fault.
std::string FaultText(CsvFault fault) {
  switch (fault) {
    case CsvFault::kNone:
      break;
    case CsvFault::kTooLong:
      return "the row is longer than " + std::to_string(kRecordLimits.recordBytes) + " bytes";
    case CsvFault::kTooManyCells:
      return "the row has more than " + std::to_string(kRecordLimits.cells) + " cells";
    case CsvFault::kUnclosedQuote:
      return "a cell starts with a quote that is not closed";
    case CsvFault::kTextAfterQuote:
      return "a quoted cell is followed by more than a comma or the line's end";
  }
  return {};
}

}  // namespace

BatchOutcome RunBatch(std::istream& in, std::ostream& out, const ChartArguments& defaults,
                      std::string_view source) {
  HeaderBound bound(*in.rdbuf(), kRecordLimits.recordBytes + 2);
  std::istream boundIn(&bound);
  boundIn.exceptions(in.exceptions());
  CsvRecordReader reader(boundIn, kRecordLimits);
  Atlas atlas(DefaultAtlasPath(), UserAtlasCheckLog());  // opened by the first row that names a place
  ReadingLines readings(defaults.language);
  CsvRecord record;
  std::vector<std::string>& fields = record.cells;

  switch (reader.Next(record)) {
    case CsvRecordReader::Result::kRecord:
      break;
    case CsvRecordReader::Result::kEnd:
      return {kBatchUnreadable, Unreadable(source, "the file is empty; it needs a header row")};
    case CsvRecordReader::Result::kReadError:
      return {kBatchUnreadable, Unreadable(source, "the file could not be read")};
  }
  bound.Lift();
  if (record.fault == CsvFault::kTooLong) {
    return {kBatchUnreadable, Unreadable(source, "the header row is too long")};
  }
  if (record.fault != CsvFault::kNone) {
    return {kBatchUnreadable, Unreadable(source, "the header row: " + FaultText(record.fault))};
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
    const CsvRecordReader::Result result = reader.Next(record);
    if (result == CsvRecordReader::Result::kEnd) break;
    if (result == CsvRecordReader::Result::kReadError) {
      writePending();
      return {kBatchUnreadable, Unreadable(source, "reading stopped after row " + std::to_string(row))};
    }
    row = record.row - 1;  // the header is the first record

    std::optional<std::string> problem;
    std::string line;
    if (record.fault != CsvFault::kNone) {
      problem = FaultText(record.fault);
    } else if (fields.size() != columns.size()) {
      problem = "the row has " + std::to_string(fields.size()) + " cells where the header has " +
                std::to_string(columns.size());
    } else {
      ChartArguments args = defaults;
      std::optional<BirthRefusal> refused;
      for (std::size_t i = 0; i < columns.size() && !refused; ++i) {
        // Spaces around a cell are no part of it, as in the people file; a
        // cell guarded against a spreadsheet's formulas loses its guard.
        const std::string_view cell = orvane::TrimSpaces(fields[i]);
        if (cell.empty()) continue;
        refused = columns[i]->set(args, UnguardedCell(cell));
      }
      if (!refused) {
        ChartOutcome outcome = RunChart(args, ReportForm::kJsonLine, atlas, &readings);
        if (outcome.ok) {
          line = std::move(outcome.text);
        } else if (outcome.refusal) {
          refused = std::move(outcome.refusal);
        } else {
          problem = std::move(outcome.text);
        }
      }
      // The same words as the people file's import: the column, the cell
      // and the reason.
      if (refused) problem = RefusalMessage(*refused, FieldName(refused->field));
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
