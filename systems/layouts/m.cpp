// Layouts of the systems whose list text begins with "M".
// Sample lines that would show a person's name or number, an address or a business carry made-up values
// of the export's form.
#include "systems/layouts/tables.h"

namespace zentio {
namespace {

using namespace layout_steps;

// Hides the period end date.
constexpr LayoutStep kMade2ManageV6_01Steps[] = {Hide("cmdAssEcodes"), Hide("lblLocLook"), Hide("cmdLookup"),
                                                 Hide("labLocNum"),    Hide("LocNum"),     Hide("pdEndDate"),
                                                 Hide("labpdEndDate"), Row("Reg", "Reg"),  Row("OT", "OT")};
// Two records without a heading line, each joined from several literals. The blank before a
// closing quote counts: it is the leading blank of the " 5:29AM" field that the next literal
// continues. The figures can be checked against the times: in the second record 05:29 to 11:16 is
// 5 hours 47 minutes, which gives the 347, and 347 times 60 gives the 20820.0000 before it. The
// first record starts and ends at 05:29 and has 0 in both places.
constexpr std::string_view kMade2ManageV6_01Lines[] = {
    "Lena,LENA, ,Oaks,OAKS,80,HR,999.0000000000,06/22/2015 00:00:00,173,H, ,P, ,0.00000,I1627-0000, ,"
    "F,10,F, ,,0.00000,06/22/2015 05:29:00,06/22/2015 05:29:00,I1627-0000  10,0.0000,,80,0.0000,0, "
    "5:29AM,05:29, 5:29AM,05:29,,06/27/2015 00:00:00",
    "Lena,LENA, ,Oaks,OAKS,80,HR,0.0001000000,06/22/2015 00:00:00,173,P, ,P, ,0.00000,I2319-0000, ,F,"
    "10,F, ,ID,0.00000,06/22/2015 11:16:00,06/22/2015 05:29:00,I2319-0000  10,0.0000,0001,80,"
    "20820.0000,347, 5:29AM,05:29,11:16AM,11:16,,06/27/2015 00:00:00",
};
// The steps hide both pdEndDate and its label labpdEndDate; hiding just one would leave a box
// without a caption or a caption without a box.
constexpr Layout kMade2ManageV6_01{"Made2Manage v6.01", "initMade2Manage", "*.txt", kMade2ManageV6_01Steps,
                                   kMade2ManageV6_01Lines};

// Relabels the company number and the period end date.
constexpr LayoutStep kMaitreDSteps[] = {Hide("lblLocLook"),
                                        Hide("cmdLookup"),
                                        Hide("labLocNum"),
                                        Hide("LocNum"),
                                        Hide("cmdAssEcodes"),
                                        Row("Reg", "Reg"),
                                        Row("OT", "OT"),
                                        Row("WaitReg", "W-Reg"),
                                        Row("WaitOT", "W-OT"),
                                        MinWageRow(),
                                        Caption("labpdEndDate", "Check End Date"),
                                        Caption("labCoNum", "Branch Number")};
// One number can have several records, split by rate and department: 000056 has 4.48 hours at
// 12.71 in department 000 and 25.13 at 12.35, also in 000, with shifts 28 and 39. Hours are padded
// with zeros to three places before the point, and an absent overtime value is left empty, not
// written as zero; just the last record fills it, with 003.90.
constexpr std::string_view kMaitreDLines[] = {
    "Co Code,Batch ID,File #,Reg Hours,O/T Hours,Hours 3 Code,Hours 3 Amount,Temp Rate,Temp Dept,"
    "Shift",
    "CKH,452,000056,004.48,,10,000.00,12.71,000,28",
    "CKH,452,000056,025.13,,10,000.00,12.35,000,39",
    "CKH,452,000057,014.28,,10,000.00,3.91,000,1",
    "CKH,452,010015,014.73,003.90,10,000.00,13.86,000,12",
};
constexpr Layout kMaitreD{"Maitre'D", "initMaitreD", "*.csv", kMaitreDSteps, kMaitreDLines};

// The two Micros texts share one routine; the Br export carries a 14th field.
constexpr LayoutStep kMicros3700V4_1Steps[] = {
    Hide("lblLocLook"),      Hide("cmdLookup"),     Hide("labLocNum"), Hide("LocNum"),
    Hide("cmdAssEcodes"),    Row("Reg", "Reg"),     Row("OT", "OT"),   Row("Tips", "Tips"),
    Row("CCTips", "CC-tip"), Row("WaitOT", "W-OT"), MinWageRow(),      Text("txtMinWage", "5.85"),
    Show("chkXref")};
// Text stands in single quotes, numbers are bare, and there is no heading line. Each record has 13
// fields; the sixth, 5.99 and 6.37 here, lies above the 5.85 that the steps put into txtMinWage.
constexpr std::string_view kMicros3700V4_1Lines[] = {
    "'517-22-4183','Marlowe','Tessa',10,'BOH',5.99,0,'2008-03-27 00:00:00.000',7,10.5,0,0,0",
    "'604-38-2957','Quintard','Abel',10,'BOH',6.37,0,'2008-03-14 00:00:00.000',7,12,0,0,0",
};
constexpr Layout kMicros3700V4_1{"Micros 3700 v4.1", "initMicros3700v41", "*.csv", kMicros3700V4_1Steps,
                                 kMicros3700V4_1Lines};

// The same two records as in kMicros3700V4_1Lines, with one more 0 at the end as the 14th field.
constexpr std::string_view kMicros3700V4_1BrLines[] = {
    "'517-22-4183','Marlowe','Tessa',10,'BOH',5.99,0,'2008-03-27 00:00:00.000',7,10.5,0,0,0,0",
    "'604-38-2957','Quintard','Abel',10,'BOH',6.37,0,'2008-03-14 00:00:00.000',7,12,0,0,0,0",
};
// Uses the step array of kMicros3700V4_1 as well as its routine name, so a change to those steps,
// such as the 5.85, reaches both layouts. Give this one its own array if the two must differ.
constexpr Layout kMicros3700V4_1Br{"Micros 3700 v4.1Br", "initMicros3700v41", "*.csv", kMicros3700V4_1Steps,
                                   kMicros3700V4_1BrLines};

constexpr LayoutStep kMillenniumSteps[] = {Hide("lblLocLook"), Hide("cmdLookup"), Hide("labLocNum"),
                                           Hide("LocNum"), Hide("cmdAssEcodes")};
// The lines run from left to right and then down, whatever the line breaks in the source. Each
// number has one record for code 1 and one for code 2: 13 has 51.4333 and 0.5167. Read as hours,
// these are 51 hours 26 minutes and 31 minutes, so the fractions are decimal, not minutes.
constexpr std::string_view kMillenniumLines[] = {
    "\"13\",\"E\",\"1\",51.4333", "\"13\",\"E\",\"2\",0.5167",   "\"410\",\"E\",\"1\",54.0333",
    "\"410\",\"E\",\"2\",0.0833", "\"117\",\"E\",\"1\",70.3667", "\"117\",\"E\",\"2\",3.0000",
};
constexpr Layout kMillennium{"Millennium", "initMillennium", "*.txt", kMillenniumSteps, kMillenniumLines};

// The second text of a pair is the code, which often has little to do with the row's key: Misc has
// ORIEN, Disb has MEETING, Tips has ONCAL and Sales has VISIT. Look for a code by that second
// text, not by the key.
constexpr LayoutStep kMillenniumSonetoSteps[] = {Hide("lblLocLook"),
                                                 Hide("cmdLookup"),
                                                 Hide("labLocNum"),
                                                 Hide("LocNum"),
                                                 Hide("cmdAssEcodes"),
                                                 Hide("lblEarnCode"),
                                                 HiddenRow("Reg", "1REG"),
                                                 HiddenRow("OT", "OVTB"),
                                                 HiddenRow("Dbl", "Dbl"),
                                                 HiddenRow("Misc", "ORIEN"),
                                                 HiddenRow("Disb", "MEETING"),
                                                 HiddenRow("Hol", "Hol"),
                                                 HiddenRow("Tips", "ONCAL"),
                                                 HiddenRow("Sales", "VISIT"),
                                                 HiddenRow("e15", "MILES"),
                                                 HiddenRow("e16", "5BNS")};
// The two records fill different fields: 01 has 9.17 in the fourth and 0.00 in the fifth, while 02
// has 0.00 in the fourth and 115.50 in the fifth. Both end in a run of empty fields.
constexpr std::string_view kMillenniumSonetoLines[] = {
    "991,E,01,9.17,0.00,21.0000,,,,,,,,,,,,,,,",
    "991,E,02,0.00,115.50,0.0000,,,,,,,,,,,,,,,",
};
constexpr Layout kMillenniumSoneto{"Millennium Soneto", "initMillenniumSoneto", "*.csv",
                                   kMillenniumSonetoSteps, kMillenniumSonetoLines};

// The same five steps as kMillenniumSteps in a separate array, so the two versions can change
// apart.
constexpr LayoutStep kMillenniumV2Steps[] = {Hide("lblLocLook"), Hide("cmdLookup"), Hide("labLocNum"),
                                             Hide("LocNum"), Hide("cmdAssEcodes")};
// The records of kMillenniumLines in the same order, each followed by a run of empty fields. That
// tail is what sets the two forms apart.
constexpr std::string_view kMillenniumV2Lines[] = {
    "\"13\",\"E\",\"1\",51.4333,,,,,,,,,,",  "\"13\",\"E\",\"2\",0.5167,,,,,,,,,,",
    "\"410\",\"E\",\"1\",54.0333,,,,,,,,,,", "\"410\",\"E\",\"2\",0.0833,,,,,,,,,,",
    "\"117\",\"E\",\"1\",70.3667,,,,,,,,,,", "\"117\",\"E\",\"2\",3.0000,,,,,,,,,,",
};
constexpr Layout kMillenniumV2{"Millennium v2", "initMillenniumv2", "*.txt", kMillenniumV2Steps,
                               kMillenniumV2Lines};

constexpr LayoutStep kMnpSteps[] = {Hide("lblLocLook"), Hide("cmdLookup"),    Hide("labLocNum"),
                                    Hide("LocNum"),     Hide("cmdAssEcodes"), Hide("cmdKv8"),
                                    Hide("lblOver"),    Hide("lblEarnCode")};
// The heading names seven columns, and a record has seven fields only when it is split at each
// comma, including the one between the quotes: 43, a quote, a quote, 10, 77.90, 1.93, 0.00.
// Reading "," as one quoted value leaves six fields and moves 10 from Job Code to SSN. Number 43
// has one line for each job code, and their regular hours, 77.90 and 2.10, add up to 80.00.
constexpr std::string_view kMnpLines[] = {
    "Number,Export Code,SSN,Job Code,Regular,Overtime #1,Overtime #2",
    "43,\",\",10,77.90,1.93,0.00",
    "43,\",\",1000,2.10,0.00,0.00",
};
constexpr Layout kMnp{"MNP", "initMNP", "*.txt", kMnpSteps, kMnpLines};

// The chkTeam box is reused for another question, so its caption is replaced in the same list that
// shows it. Its name therefore doesn't tell what the user is asked here.
constexpr LayoutStep kMonolithSteps[] = {Hide("lblLocLook"),
                                         Hide("cmdLookup"),
                                         Hide("labLocNum"),
                                         Hide("LocNum"),
                                         Hide("cmdAssEcodes"),
                                         Show("chkXref"),
                                         Caption("chkTeam", "Use Rate Number?"),
                                         Show("chkTeam")};
// The letter after the two-digit code tells the kind of figure: 61H is followed by 23.95 and 63$
// by 144.00. The sign comes after the figure, as a trailing plus. The fields are set apart by
// position and padding, so the runs of blanks must keep their length.
constexpr std::string_view kMonolithLines[] = {
    "V120      61H0000023.95+       100417001          517-22-4183",
    "V120      63$0000144.00+       100417001          517-22-4183",
    "V120      01H0000004.93+       100562002          604-38-2957",
};
constexpr Layout kMonolith{"Monolith", "initMonolith", "*.txt", kMonolithSteps, kMonolithLines};

}  // namespace

std::span<const Layout* const> LayoutsM() {
    // Static for the same reason as in LayoutsL: the span refers to the array and does not own it.
    // The entries stand in the alphabetical order of their list texts, ignoring case, which puts
    // MNP before Monolith.
    static constexpr const Layout* kAll[] = {&kMade2ManageV6_01, &kMaitreD,    &kMicros3700V4_1,
                                             &kMicros3700V4_1Br, &kMillennium, &kMillenniumSoneto,
                                             &kMillenniumV2,     &kMnp,        &kMonolith};
    // The span takes its length from the array, so a new entry needs no count to be updated.
    return kAll;
}

}  // namespace zentio
