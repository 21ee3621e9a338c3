// Layouts of the Time Manager systems: every list text that begins with "Time Manager".
// Sample lines that would show a person's name or number, an address or a business carry made-up values
// of the export's form.
#include "systems/layouts/tables.h"

namespace zentio {
namespace {

using namespace layout_steps;

// The list is a single Show step: no location control is hidden and no row code is set, so those
// stay as they were before the steps ran. The five lists in this group are equal but separate
// arrays, so a change to one does not reach the others.
constexpr LayoutStep kTimeManagerV1_8Steps[] = {Show("cmdTM")};
// One heading line and two fixed-width records. The employee number fills ten characters and the
// name follows without a gap, so the fields can only be cut by position; the comma in the name
// also rules out splitting at commas. The ten wage columns print 0.0000 even where the department
// before them is blank. H25...H50 shortens the heading, so it cannot be used to measure the later
// hour columns.
constexpr std::string_view kTimeManagerV1_8Lines[] = {
    "EMPL      LNAME                         BADGE     DEPT           WAGE    DEPT1          WAGE1   "
    "DEPT2          WAGE2   DEPT3          WAGE3   DEPT4          WAGE4   DEPT5          WAGE5   "
    "DEPT6          WAGE6   DEPT7          WAGE7   DEPT8          WAGE8   DEPT9          WAGE9   "
    "PR_RULE   CLOCK     RESTRICT  SCHEDULE  AUTO      USER1                            "
    "USER2                            USER3                            USER4                         "
    "   USER5                            USER6                            "
    "USER7                            USER8                            USER9                         "
    "   USER10                           USER11                           "
    "USER12                           WRKDEPT        DEPT_1      DEPT_2      DEPT_3      R       "
    "H1      H2      H3      H4      H5      H6      H7      H8      H9      H10     H11     H12     "
    "H13     H14     H15     H16     H17     H18     H19     H20     H21     H22     H23     H24     "
    "H25...H50",
    "0000000003Marlowe, Tessa                3         100            0.0000                 "
    "0.0000                 0.0000                 0.0000                 0.0000                 "
    "0.0000                 0.0000                 0.0000                 0.0000                 "
    "0.0000  NOLUNCH   CLOCK 01                                1ST SHIFT                             "
    "                                                                                                "
    "                                                                                                "
    "                                                                                                "
    "                                                                      100            "
    "100                     0.0000      40.00       6.33",
    "0000000004Quintard, Abel                4         100            0.0000                 "
    "0.0000                 0.0000                 0.0000                 0.0000                 "
    "0.0000                 0.0000                 0.0000                 0.0000                 "
    "0.0000  PRECI     CLOCK 01                                EARLY                                 "
    "                                                                                                "
    "                                                                                                "
    "                                                                                                "
    "                                                                      100            "
    "100                                 0.0000  40.00   7.50",
};
// Two masks are parted by a semicolon, so both .sdf and .txt files match; the other four layouts
// accept .txt alone.
constexpr Layout kTimeManagerV1_8{"Time Manager v1.8", "", "*.sdf;*.txt", kTimeManagerV1_8Steps,
                                  kTimeManagerV1_8Lines};

// The same single step as in the layout before. Anything else this version should change on the
// form has to be added to this list.
constexpr LayoutStep kTimeManagerV2_0Steps[] = {Show("cmdTM")};
// The empty first entry stands where the other layouts have their heading, so the first record is
// the second entry here too. Columns are wider than in v1.8: the badge takes eleven characters
// instead of ten, and a wage ten instead of eight. Over ten wages that adds twenty-one characters,
// so the text after the last wage starts at offset 301 instead of 280. Hour columns are ten wide
// instead of eight. Offsets from one form must not be used for the other.
constexpr std::string_view kTimeManagerV2_0Lines[] = {
    "",
    "0000000055Marlowe, Tessa                55         9000           0.0000                   "
    "0.0000                   0.0000                   0.0000                   "
    "0.0000                   0.0000                   0.0000                   "
    "0.0000                   0.0000                   0.0000    OFFICE    "
    "CLOCK01                                 0000000055                                              "
    "                                                                                                "
    "                                                                                                "
    "                                                                                                "
    "                                                    9000           "
    "9000                                0.0000    40.00     22.60     6.07",
    "0000000060Quintard, Abel                60         9000           0.0000                   "
    "0.0000                   0.0000                   0.0000                   "
    "0.0000                   0.0000                   0.0000                   "
    "0.0000                   0.0000                   0.0000    STAFF     "
    "CLOCK01                                 0000000060                       Oakes, "
    "Lena                      Vance, Orrin                                                          "
    "                                                                                                "
    "                                                                                                "
    "                                                                    9000           "
    "9000                                0.0000    40.00     5.75",
};
// The pattern is *.txt, which v1.8 also accepts, so a matching file name says nothing about the
// column widths. Only the chosen layout does.
constexpr Layout kTimeManagerV2_0{"Time Manager v2.0", "", "*.txt", kTimeManagerV2_0Steps,
                                  kTimeManagerV2_0Lines};

// Again only cmdTM is shown, although the columns differ from v2.0: the form is the same and only
// the sample lines and list text change.
constexpr LayoutStep kTimeManagerV2_8Steps[] = {Show("cmdTM")};
// The columns are narrow again, as in v1.8: ten characters for the badge and eight for a wage or
// an hour column. The headings are in lower case, and dept appears twice, once after badge and
// once after user12, where v1.8 writes WRKDEPT. A search by heading name would stop at the first.
// Both records have 40.00 in the first hour column and another figure far to the right, so blank
// hour columns in between must be skipped, not taken as the end of the record.
constexpr std::string_view kTimeManagerV2_8Lines[] = {
    "empl      lname                         badge     dept           wage    dept1          wage1   "
    "dept2          wage2   dept3          wage3   dept4          wage4   dept5          wage5   "
    "dept6          wage6   dept7          wage7   dept8          wage8   dept9          wage9   "
    "pr_rule   clock     restrict  schedule  auto      user1                            "
    "user2                            user3                            user4                         "
    "   user5                            user6                            "
    "user7                            user8                            user9                         "
    "   user10                           user11                           "
    "user12                           dept           dept_1      dept_2      dept_3      r       "
    "h1      h2      h3      h4      h5      h6      h7      h8      h9      h10     h11     h12     "
    "h13     h14     h15     h16     h17     h18     h19     h20     h21     h22     h23     h24     "
    "h25     h26     h27     ...h50",
    "0000000001Marlowe, Tessa                1         2100           0.0000                 "
    "0.0000                 0.0000                 0.0000                 0.0000                 "
    "0.0000                 0.0000                 0.0000                 0.0000                 "
    "0.0000  HOURLY    CLOCK01                                 0000000001                       "
    "517-22-4183                      14 Linden Ct                     03/15/1998                    "
    "                                                                                                "
    "                                                                                                "
    "                                                                           2100           "
    "2100                                0.0000  40.00                                               "
    "                                                                                                "
    "                                                            40.00",
    "0000000002Quintard, Abel                2         2100           0.0000                 "
    "0.0000                 0.0000                 0.0000                 0.0000                 "
    "0.0000                 0.0000                 0.0000                 0.0000                 "
    "0.0000  HOURLY    CLOCK01                                 0000000002                       "
    "604-38-2957                      220 Birch Rd                     11/02/2001                    "
    "                                                                                                "
    "                                                                                                "
    "                                                                           2100           "
    "2100                                0.0000  40.00                                               "
    "                                                                                                "
    "                                                            32.5000",
};
// The pattern is the same as for v2.0, but the sample lines follow the narrower columns, so the
// two layouts cannot stand in for each other.
constexpr Layout kTimeManagerV2_8{"Time Manager v2.8", "", "*.txt", kTimeManagerV2_8Steps,
                                  kTimeManagerV2_8Lines};

// The five Time Manager layouts offer the department break-out dialog in its Time Manager form.
constexpr LayoutStep kTimeManagerV2_8CsvSteps[] = {Show("cmdTM")};
// The literals join into a single heading line, with no record after it. Its names are parted by
// commas up to wage8, by runs of blanks from there to user6, and by commas again after that, so
// neither separator alone cuts the whole line. As in the fixed-width v2.8 heading, dept occurs
// twice, and the dots before h50 stand for names left out.
constexpr std::string_view kTimeManagerV2_8CsvLines[] = {
    "empl,lname,badge,dept,wage,dept1,wage1,dept2,wage2,dept3,wage3,dept4,wage4,dept5,wage5,dept6,"
    "wage6,dept7,wage7,dept8,wage8   dept9          wage9   pr_rule   clock     restrict  schedule  "
    "auto      user1                            user2                            "
    "user3                            user4                            user5                         "
    "   user6,user7,user8,user9,user10,user11,user12,dept,dept_1,dept_2,dept_3,r,h1,h2,h3,...h50",
};
constexpr Layout kTimeManagerV2_8Csv{"Time Manager v2.8 csv", "", "*.txt", kTimeManagerV2_8CsvSteps,
                                     kTimeManagerV2_8CsvLines};

// This list too holds one step and sets no rows, so the codes seen in the sample records play no
// part in it.
constexpr LayoutStep kTimeManagerV2XSteps[] = {Show("cmdTM")};
// The two records are the same as those of v2.0, but here a heading line comes first. It confirms
// the wide columns: the names H1 and H2 start ten characters apart, and BADGE takes eleven. The
// dots in H18...H50 shorten it. A record ends after its last filled hour column: the first has
// 40.00, 22.60 and 6.07, the second only 40.00 and 5.75. A reader must accept lines of different
// length and treat the absent columns as having no hours.
constexpr std::string_view kTimeManagerV2XLines[] = {
    "EMPL      LNAME                         BADGE      DEPT           WAGE      DEPT1          "
    "WAGE1     DEPT2          WAGE2     DEPT3          WAGE3     DEPT4          WAGE4     "
    "DEPT5          WAGE5     DEPT6          WAGE6     DEPT7          WAGE7     DEPT8          "
    "WAGE8     DEPT9          WAGE9     PR_RULE   CLOCK     RESTRICT  SCHEDULE  AUTO      "
    "USER1                            USER2                            USER3                         "
    "   USER4                            USER5                            "
    "USER6                            USER7                            USER8                         "
    "   USER9                            USER10                           "
    "USER11                           USER12                           WRKDEPT        DEPT_1      "
    "DEPT_2      DEPT_3      R         H1        H2        H3        H4        H5        H6        "
    "H7        H8        H9        H10       H11       H12       H13       H14       H15       "
    "H16       H17       H18...H50",
    "0000000055Marlowe, Tessa                55         9000           0.0000                   "
    "0.0000                   0.0000                   0.0000                   "
    "0.0000                   0.0000                   0.0000                   "
    "0.0000                   0.0000                   0.0000    OFFICE    "
    "CLOCK01                                 0000000055                                              "
    "                                                                                                "
    "                                                                                                "
    "                                                                                                "
    "                                                    9000           "
    "9000                                0.0000    40.00     22.60     6.07",
    "0000000060Quintard, Abel                60         9000           0.0000                   "
    "0.0000                   0.0000                   0.0000                   "
    "0.0000                   0.0000                   0.0000                   "
    "0.0000                   0.0000                   0.0000    STAFF     "
    "CLOCK01                                 0000000060                       Oakes, "
    "Lena                      Vance, Orrin                                                          "
    "                                                                                                "
    "                                                                                                "
    "                                                                    9000           "
    "9000                                0.0000    40.00     5.75",
};
// Its list text differs from that of v2.0 while the pattern and the record form agree, so a change
// to how one of the two is read should be checked against the other.
constexpr Layout kTimeManagerV2X{"Time Manager v2.x", "", "*.txt", kTimeManagerV2XSteps,
                                 kTimeManagerV2XLines};

}  // namespace

// Hands out the five layouts above through a read-only view. They are in an unnamed namespace, so
// other source files can reach them only through the pointers returned here, and a layout that is
// defined but not added to the array stays out of the result. Callers must not free anything: the
// view and its pointers refer to objects with static lifetime.
std::span<const Layout* const> LayoutsTTimeManager() {
    // Static storage is needed here: a plain local array would be gone when the function returns,
    // and the span would point to dead memory. The entries are pointers, so no layout is copied,
    // and the array follows the order of the definitions.
    static constexpr const Layout* kAll[] = {&kTimeManagerV1_8, &kTimeManagerV2_0, &kTimeManagerV2_8,
                                             &kTimeManagerV2_8Csv, &kTimeManagerV2X};
    // The array converts to a span that carries its own length, five at present, so callers should
    // use that size and not a fixed count.
    return kAll;
}

}  // namespace zentio
