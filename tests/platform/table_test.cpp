// The in-memory recordset: the earning-code table and the dialogs' settings tables.
#include "platform/table/table.h"

#include <gtest/gtest.h>

namespace zentio {
namespace {

// Every test but the one on field types starts from this open, empty table. The order of the
// fields matters: At and SetAt address columns by number from zero, so column 2 is ErnCd. Fields
// must be appended before Open, since AppendField throws afterwards.
Recordset EarningCodes() {
    Recordset rs;
    rs.AppendField("Company", FieldType::Text, 20);
    rs.AppendField("HrsPos", FieldType::Integer);
    rs.AppendField("ErnCd", FieldType::Text, 10);
    rs.Open();
    return rs;
}

void Add(Recordset& rs, const char* company, int pos, const char* code) {
    rs.AddNew();
    rs.Set("Company", Value(company));
    rs.Set("HrsPos", Value(pos));
    rs.Set("ErnCd", Value(code));
    rs.Update();
}

// Reads the codes in view order through the cursor, so a filter in force limits the result. It
// leaves the cursor at Eof, and a caller that needs a current row must move again.
std::vector<std::string> Codes(Recordset& rs) {
    std::vector<std::string> out;
    for (rs.MoveFirst(); !rs.Eof(); rs.MoveNext()) out.push_back(rs.Text("ErnCd"));
    return out;
}

TEST(Recordset, FilterComparesTheValueDirectlyApostrophesIncluded) {
    Recordset rs = EarningCodes();
    Add(rs, "123", 1, "REG");
    Add(rs, "O'Brien", 1, "OB1");
    Add(rs, "123", 2, "OT");
    Add(rs, "O'Brien", 2, "OB2");
    // Pasted between quotes into a filter expression, this value would give '1' OR '1'='1', which
    // is true for every row. Compared as plain data, it matches this row alone.
    Add(rs, "1' OR '1'='1", 3, "TRAP");

    rs.SetFilter("Company", Value("O'Brien"));
    EXPECT_EQ(rs.RecordCount(), 2u);
    EXPECT_EQ(Codes(rs), (std::vector<std::string>{"OB1", "OB2"}));

    rs.SetFilter("Company", Value("1' OR '1'='1"));
    EXPECT_EQ(Codes(rs), (std::vector<std::string>{"TRAP"}));

    rs.SetFilter("company", Value("123"));
    EXPECT_EQ(Codes(rs), (std::vector<std::string>{"REG", "OT"}));

    // Near misses by padding, a leading zero or letter case match nothing: values compare exactly,
    // though field names ignore case. An empty view is at Eof and Bof at once.
    for (const char* other : {"123 ", " 123", "0123", "o'brien", "", "'"}) {
        rs.SetFilter("Company", Value(other));
        EXPECT_EQ(rs.RecordCount(), 0u) << "[" << other << "]";
        EXPECT_TRUE(rs.Eof());
        EXPECT_TRUE(rs.Bof());
    }

    // A new filter replaces the one before instead of narrowing it, so rows of both companies come
    // back.
    rs.SetFilter("HrsPos", Value(2));
    EXPECT_EQ(Codes(rs), (std::vector<std::string>{"OT", "OB2"}));

    rs.ClearFilter();
    EXPECT_EQ(rs.RecordCount(), 5u);
    EXPECT_EQ(Codes(rs), (std::vector<std::string>{"REG", "OB1", "OT", "OB2", "TRAP"}));
}

TEST(Recordset, CursorWalksTheViewAndRefusesToLeaveIt) {
    Recordset rs = EarningCodes();
    EXPECT_TRUE(rs.Eof());
    EXPECT_TRUE(rs.Bof());
    EXPECT_THROW(rs.Get("ErnCd"), TableError);
    Add(rs, "1", 1, "A");
    Add(rs, "1", 2, "B");
    rs.MoveFirst();
    EXPECT_FALSE(rs.Bof());
    EXPECT_EQ(rs.Text("erncd"), "A") << "field names without case";
    EXPECT_THROW(rs.Get("NoSuchField"), TableError);
    rs.MoveNext();
    EXPECT_EQ(rs.Text("ErnCd"), "B");
    rs.MoveNext();
    EXPECT_TRUE(rs.Eof());
    EXPECT_THROW(rs.Get("ErnCd"), TableError);
    // Stepping on from Eof throws, so a loop has to test Eof before each MoveNext.
    EXPECT_THROW(rs.MoveNext(), TableError);
    rs.MoveLast();
    EXPECT_EQ(rs.Text("ErnCd"), "B");
    // From B the first step reaches A and the second goes before the first row. With rows in the
    // view, only Bof is then true.
    rs.MovePrevious();
    rs.MovePrevious();
    EXPECT_TRUE(rs.Bof());
    EXPECT_FALSE(rs.Eof());
}

TEST(Recordset, ValuesTakeTheTypeOfTheirField) {
    Recordset rs;
    rs.AppendField("Company", FieldType::Text, 5);
    rs.AppendField("Shift", FieldType::Integer);
    rs.AppendField("Rate", FieldType::Number);
    rs.AppendField("Emp", FieldType::Boolean);
    rs.Open();
    EXPECT_THROW(rs.AppendField("Late"), TableError);
    // Update is never called here, so the checks read values back from the row still being added.
    rs.AddNew();
    rs.Set("Shift", Value(" 2 "));
    EXPECT_EQ(rs.Get("Shift"), Value(2));
    rs.Set("Shift", Value(2.5));
    EXPECT_EQ(rs.Get("Shift"), Value(2)) << "halves to the even neighbour";
    rs.Set("Shift", Value(3.5));
    EXPECT_EQ(rs.Get("Shift"), Value(4));
    EXPECT_THROW(rs.Set("Shift", Value("abc")), TableError);
    // 3e9 lies above 2,147,483,647, the largest signed 32-bit integer, and is refused rather than
    // wrapped.
    EXPECT_THROW(rs.Set("Shift", Value(3e9)), TableError);
    rs.Set("Rate", Value("8.50"));
    EXPECT_EQ(rs.Get("Rate"), Value(8.5));
    rs.Set("Company", Value(12345));
    EXPECT_EQ(rs.Get("Company"), Value("12345"));
    EXPECT_THROW(rs.Set("Company", Value("123456")), TableError) << "longer than the field";
    EXPECT_EQ(rs.Text("Company"), "12345") << "a refused value leaves the old one";
    rs.Set("Emp", Value("false"));
    EXPECT_EQ(rs.Text("Emp"), "False");
    EXPECT_FALSE(rs.Bool("Emp"));
    rs.SetBool("Emp", true);
    EXPECT_EQ(rs.Text("Emp"), "True");
    EXPECT_THROW(rs.Set("Emp", Value("maybe")), TableError);
    // An empty value clears a Number field and does not turn into 0.
    rs.Set("Rate", Value());
    EXPECT_TRUE(rs.Get("Rate").IsEmpty());
}

TEST(Recordset, DeleteClearAndRowsWithoutLimit) {
    Recordset rs = EarningCodes();
    Add(rs, "1", 1, "A");
    Add(rs, "2", 1, "B");
    Add(rs, "1", 2, "C");
    rs.SetFilter("Company", Value("1"));
    rs.MoveFirst();
    // The view holds A and C. Deleting A already lands on C, so a delete loop that also called
    // MoveNext would skip a row.
    rs.Delete();
    EXPECT_EQ(rs.Text("ErnCd"), "C") << "the cursor moves on to the next row of the view";
    EXPECT_EQ(rs.RecordCount(), 1u);
    rs.ClearFilter();
    EXPECT_EQ(Codes(rs), (std::vector<std::string>{"B", "C"}));

    rs.Clear();
    EXPECT_EQ(rs.RecordCount(), 0u);
    // The count goes past 32,767, the limit of a signed 16-bit counter. Odd i from 1 to 49999
    // gives 25,000 rows, the last holding 49999.
    for (int i = 0; i < 50000; ++i) Add(rs, i % 2 ? "odd" : "even", i, "X");
    EXPECT_EQ(rs.RecordCount(), 50000u);
    rs.SetFilter("Company", Value("odd"));
    EXPECT_EQ(rs.RecordCount(), 25000u);
    rs.MoveLast();
    EXPECT_EQ(rs.Get("HrsPos"), Value(49999));
}

TEST(Recordset, ARowAddedUnderAFilterIsCurrentAndTheGridSeesTheView) {
    Recordset rs = EarningCodes();
    Add(rs, "1", 1, "A");
    Add(rs, "2", 1, "B");
    rs.SetFilter("Company", Value("2"));
    ASSERT_EQ(rs.RecordCount(), 1u);
    EXPECT_EQ(rs.At(0, 2), Value("B"));
    rs.AddNew();
    rs.Set("Company", Value("2"));
    rs.Set("ErnCd", Value("NEW"));
    rs.Update();
    EXPECT_EQ(rs.RecordCount(), 2u);
    // Positions count from zero within the view: B is 0 and the new row, which matches the filter,
    // is 1.
    EXPECT_EQ(rs.Position(), 1u);
    // Row 0 is a row of the view, so this changes B, the second row of the whole table.
    rs.SetAt(0, 2, Value("B2"));
    EXPECT_THROW(rs.SetAt(5, 2, Value("x")), TableError);
    rs.ClearFilter();
    EXPECT_EQ(Codes(rs), (std::vector<std::string>{"A", "B2", "NEW"}));
    EXPECT_EQ(rs.TotalRows(), 3u);
}

}  // namespace
}  // namespace zentio
