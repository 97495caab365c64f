// CSV records: quoting as RFC 4180 has it, one fault costing one record, and
// the caps that keep a record's memory bounded.

#include "form/csv_records.h"

#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

namespace orvane {
namespace {

using Cells = std::vector<std::string>;

struct Seen {
  unsigned long long row;
  CsvFault fault;
  Cells cells;  // compared only for records without a fault
};

std::vector<Seen> ReadAll(const std::string& text, CsvLimits limits = {}) {
  std::istringstream in(text);
  CsvRecordReader reader(in, limits);
  std::vector<Seen> seen;
  CsvRecord record;
  while (reader.Next(record) == CsvRecordReader::Result::kRecord) {
    seen.push_back({record.row, record.fault, record.fault == CsvFault::kNone ? record.cells : Cells{}});
  }
  return seen;
}

void ExpectRecords(const std::string& text, const std::vector<Seen>& expected, CsvLimits limits = {}) {
  SCOPED_TRACE(text);
  const std::vector<Seen> seen = ReadAll(text, limits);
  ASSERT_EQ(seen.size(), expected.size());
  for (std::size_t i = 0; i < seen.size(); ++i) {
    EXPECT_EQ(seen[i].row, expected[i].row) << "record " << i;
    EXPECT_EQ(seen[i].fault, expected[i].fault) << "record " << i;
    EXPECT_EQ(seen[i].cells, expected[i].cells) << "record " << i;
  }
}

constexpr CsvFault kOk = CsvFault::kNone;

TEST(CsvRecords, QuotingAsRfc4180) {
  ExpectRecords("a,b\r\nc,d\n", {{1, kOk, {"a", "b"}}, {2, kOk, {"c", "d"}}});
  ExpectRecords("a,b", {{1, kOk, {"a", "b"}}});  // no line end at the end
  ExpectRecords("\"a,b\",\"say \"\"hi\"\"\",\"two\nlines\"\n",
                {{1, kOk, {"a,b", "say \"hi\"", "two\nlines"}}});
  ExpectRecords("a,,\n", {{1, kOk, {"a", "", ""}}});
  ExpectRecords("\"\"\n", {{1, kOk, {""}}});        // a quoted empty cell is a record
  ExpectRecords("\n\r\na\n\n", {{1, kOk, {"a"}}});  // empty lines are not counted
  // A quote inside a cell is an ordinary character.
  ExpectRecords("ab\"c,d\"\n1,2\n", {{1, kOk, {"ab\"c", "d\""}}, {2, kOk, {"1", "2"}}});
  ExpectRecords("a\rb\n", {{1, kOk, {"a\rb"}}});  // a lone CR is data
}

TEST(CsvRecords, AFaultCostsOnlyItsOwnRecord) {
  // Never closed: the record ends where the quote's line ends, the lines
  // after it are records with their own row numbers.
  ExpectRecords(
      "a,b\nc,\"d\ne,f\ng,h\n",
      {{1, kOk, {"a", "b"}}, {2, CsvFault::kUnclosedQuote, {}}, {3, kOk, {"e", "f"}}, {4, kOk, {"g", "h"}}});
  ExpectRecords("a,\"b", {{1, CsvFault::kUnclosedQuote, {}}});
  // A stray opening quote whose cell is closed by a later line's opening
  // quote: the same.
  ExpectRecords("x,\"y\nz,1\n\"q\",2\n",
                {{1, CsvFault::kUnclosedQuote, {}}, {2, kOk, {"z", "1"}}, {3, kOk, {"q", "2"}}});
  // Text after a closing quote on the same line.
  ExpectRecords("\"a\"b,c\nd\n", {{1, CsvFault::kTextAfterQuote, {}}, {2, kOk, {"d"}}});
  // A quote left open over more than the record's cap.
  ExpectRecords("a,\"b\n" + std::string(30, 'x') + "\n" + std::string(30, 'y') + "\nc\n",
                {{1, CsvFault::kUnclosedQuote, {}},
                 {2, kOk, {std::string(30, 'x')}},
                 {3, kOk, {std::string(30, 'y')}},
                 {4, kOk, {"c"}}},
                CsvLimits{.recordBytes = 50, .cells = 8});
}

TEST(CsvRecords, CapsCountEveryByteAndEveryCell) {
  const CsvLimits limits{.recordBytes = 64, .cells = 4};
  // Commas count like any other byte.
  ExpectRecords("a\n" + std::string(65, ',') + "\nb\n",
                {{1, kOk, {"a"}}, {2, CsvFault::kTooLong, {}}, {3, kOk, {"b"}}}, limits);
  ExpectRecords(std::string(60, ',') + "\n", {{1, CsvFault::kTooManyCells, {}}}, limits);
  ExpectRecords("a,b,c,d\n", {{1, kOk, {"a", "b", "c", "d"}}}, limits);
  ExpectRecords("a,b,c,d,e\nf\n", {{1, CsvFault::kTooManyCells, {}}, {2, kOk, {"f"}}}, limits);
  // A long quoted cell on one line ends at that line.
  ExpectRecords("\"" + std::string(100, 'q') + "\",x\ny\n", {{1, CsvFault::kTooLong, {}}, {2, kOk, {"y"}}},
                limits);

  std::istringstream in(std::string(200, ','));
  CsvRecordReader reader(in, limits);
  CsvRecord record;
  ASSERT_EQ(reader.Next(record), CsvRecordReader::Result::kRecord);
  EXPECT_EQ(record.fault, CsvFault::kTooLong);
  EXPECT_LE(record.cells.size(), limits.cells);
  EXPECT_EQ(reader.Next(record), CsvRecordReader::Result::kEnd);
}

TEST(CsvRecords, WrittenCellsReadBackAsTheyWere) {
  EXPECT_EQ(CsvCell("plain text"), "plain text");
  EXPECT_EQ(CsvCell("a,b"), "\"a,b\"");
  EXPECT_EQ(CsvCell("say \"hi\""), "\"say \"\"hi\"\"\"");
  EXPECT_EQ(CsvCell("ab\"c"), "\"ab\"\"c\"");
  const Cells cells{"Ravi, the elder", "line\nend", "", "\"quoted\"", "cr\r\n", "x"};
  ExpectRecords(CsvRecordLine(cells) + CsvRecordLine(Cells{""}), {{1, kOk, cells}, {2, kOk, {""}}});
}

// Each cell a spreadsheet would take for a formula gets one apostrophe, and
// loses exactly that one again; other cells, a hand-written apostrophe among
// them, pass both ways as they are.
TEST(CsvRecords, FormulaGuardsRoundTrip) {
  const std::vector<std::pair<std::string, std::string>> cases{{"=1+1", "'=1+1"},
                                                               {"+44 20", "'+44 20"},
                                                               {"-3", "'-3"},
                                                               {"@SUM(A1)", "'@SUM(A1)"},
                                                               {"\tx", "'\tx"},
                                                               {"\rx", "'\rx"},
                                                               {"'t Hooft", "''t Hooft"},
                                                               {"''", "'''"},
                                                               {"'", "''"},
                                                               {"plain", "plain"},
                                                               {"", ""},
                                                               {"a=b", "a=b"},
                                                               {" =x", " =x"},
                                                               {"Zoë", "Zoë"}};
  for (const auto& [text, guarded] : cases) {
    EXPECT_EQ(GuardedCell(text), guarded) << text;
    EXPECT_EQ(UnguardedCell(guarded), text) << guarded;
  }
  for (const std::string_view byHand : {"'t Hooft", "'", "'x'", "plain"}) {
    EXPECT_EQ(UnguardedCell(byHand), byHand);
  }
}

}  // namespace
}  // namespace orvane
