// The conversation record reader on any file: every record it lists reads
// without fault, stays inside the file, and has a code for each line.
#include "conversation/conv_record.h"
#include "conversation/data_files.h"
#include "support/fuzz_support.h"

using fuzzsupport::require;
using namespace velsor;

namespace {
// The checks also run on records the file may lack, so a reader that finds nothing must still
// return a record that meets every one of them.
void checkRecord(const DataLines& f, const ConvRecord& r) {
  require(r.convArray.size() == r.mapArray.size(), "one code under each line");
  // lastLine may equal the number of lines, and an empty range, with firstLine equal to lastLine,
  // passes.
  require(r.lastLine <= f.size() && r.firstLine <= r.lastLine, "the record lies inside the file");
  const QuestionTable& q = r.questions;
  // Here the width counts rows and the height counts columns, the reverse of the usual reading.
  require(q.matrixWidth >= 0 && q.matrixWidth <= kMaxMenuRows, "the grid's rows are bounded");
  require(q.matrixHeight >= 0 && q.matrixHeight <= kMaxMenuColumns, "the grid's columns are bounded");
  require(q.question_to_answer.size() == static_cast<size_t>(q.matrixWidth), "the grid has its rows");
  // The declared count may exceed the rows kept, because those stop at kMaxMenuRows.
  require(q.declaredRows >= q.matrixWidth, "the declared count is kept");
  (void)q.findRow("1");
  (void)q.cell(q.matrixWidth, q.matrixHeight);
  require(r.otherSize == static_cast<int>(r.otherIDArray.size()), "the other speakers are counted");
}
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const DataLines f = parseDataLines(fuzzsupport::bytes(data, size));
  for (const RecordName& n : listConvRecords(f)) {
    require(n.line < f.size(), "a listed record is a line of the file");
    checkRecord(f, readConvRecord(f, n.key, n.number));
  }
  for (const ItemRecordName& n : listItemConvRecords(f)) {
    // The block name is listed bare, so its angle brackets are put on here before the lookup.
    checkRecord(f, readItemConvRecord(f, "<" + n.block + ">", n.key));
  }
  // Records the file may not have.
  checkRecord(f, readConvRecord(f, "garcia", 1));
  checkRecord(f, readConvRecord(f, "", 0));
  checkRecord(f, readItemConvRecord(f, "<all>", "knife"));
  return 0;
}
