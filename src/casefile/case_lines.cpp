/*
 * Builds the table that ties a line number of the fixed part to one field, with a function that
 * gives the line's text and, for most lines, one that puts a line back. Saving, checking and
 * opening walk this same table, so a field added here takes part in all three. build() registers
 * the parents' pairs, then the single fields, and sorts them by line; fixedLines() does this once
 * and shares the result. The functions hold no window but take the Program when called. The line
 * numbers are the file format: changing one would put values of existing files into the wrong
 * field.
 */
#include "casefile/case_lines.h"

#include <algorithm>
#include <cmath>

#include "affidavit/affidavit_window.h"
#include "analysis/children_table.h"
#include "analysis/split_window.h"
#include "app/program.h"
#include "app/results_window.h"
#include "casefile/case_text.h"
#include "common/text_value.h"
#include "common/trim.h"
#include "input/credits_window.h"
#include "input/main_screen.h"
#include "input/overrides_window.h"
#include "input/parent_pairs.h"

namespace brm::casefile {

namespace {

using VariantRef = std::function<common::Variant&(Program&)>;

// Collects the entries; the method chosen decides the Reading, and with it how the line is checked
// and put back. A line number must be given once: writeCase stores by number, so a second entry
// would overwrite the first one's text. The names matter too, since case_file.cpp finds a line's
// kind (amount, count, date) by matching them against its stems.
struct Builder {
  std::vector<LineField> lines;

  // Text boxes alone pass on a maxLength, which readCase uses to refuse a longer text; the limit
  // is asked of the box at that moment, and 0 means no limit is checked.
  void text(int line, const char* name, std::function<forms::TextBox&(Program&)> box) {
    lines.push_back({line, name, Reading::Text,
                     [box](Program& p) { return encodeText(box(p).text()); },
                     [box](Program& p, const std::string& v) { box(p).setText(v); },
                     [box](Program& p) { return box(p).maxLength; }});
  }
  // `convert` runs only when a line is put back, after readCase has checked the line as the file
  // holds it. So a filing status of "Joint" is checked as "Joint" and reaches the box as
  // "Married-Separated".
  void combo(int line, const char* name, std::function<forms::ComboBox&(Program&)> box,
             std::function<std::string(const std::string&)> convert = nullptr) {
    lines.push_back({line, name, Reading::Text,
                     [box](Program& p) { return encodeText(box(p).text()); },
                     [box, convert](Program& p, const std::string& v) {
                       box(p).setText(convert ? convert(v) : v);
                     }});
  }
  // A case-information field of the results record, held as text.
  void field(int line, const char* name, VariantRef ref) {
    lines.push_back({line, name, Reading::Text,
                     [ref](Program& p) { return encodeText(ref(p).str()); },
                     [ref](Program& p, const std::string& v) { ref(p) = v; }});
  }
  void check(int line, const char* name, std::function<forms::CheckBox&(Program&)> box) {
    lines.push_back({line, name, Reading::Check,
                     [box](Program& p) { return printNumber(box(p).value()); },
                     [box](Program& p, const std::string& v) {
                       // Rounded before the conversion, just as kindDamage rounds before it tests
                       // for 0 to 2, so both arrive at the same state. A value that toInt cannot
                       // take becomes 0.
                       box(p).setValue(common::toInt(std::round(common::val(v))).value_or(0));
                     }});
  }
  // Reading::Number alone makes readCase refuse a line that is neither blank nor a number; no stem
  // is needed for it.
  void number(int line, const char* name, VariantRef ref) {
    lines.push_back({line, name, Reading::Number, [ref](Program& p) { return printValue(ref(p)); },
                     [ref](Program& p, const std::string& v) { ref(p) = common::val(v); }});
  }
  // The null reader makes putFixedLines pass over the line and spares it the text check. The line
  // is still written, and still checked by kind if its name matches a stem.
  void skipped(int line, const char* name, std::function<std::string(Program&)> write) {
    lines.push_back({line, name, Reading::Skipped, std::move(write), nullptr});
  }
  // Results are saved but not put back, because opening a case calculates them again. No stem
  // matches their names, so a file may hold any text on these lines.
  void result(int line, const char* name, VariantRef ref) {
    skipped(line, name, [ref](Program& p) { return printValue(ref(p)); });
  }

  // A pair of the parents' fields on two lines: the noncustodial parent's, then the
  // custodial parent's, each named and kept as its kind of field is.
  void pair(const ParentPair<forms::TextBox>& pair, int line1, int line2) {
    // The functions copy `which` but keep a reference to the pair, so the pair must live as long
    // as the table, that is, to the end of the program; a temporary would not do.
    for (int which : {1, 2})
      text(which == 1 ? line1 : line2, pair.name(which),
           [&pair, which](Program& p) -> forms::TextBox& { return pair(p, which); });
  }
  void pair(const ParentPair<forms::ComboBox>& pair, int line1, int line2,
            std::function<std::string(const std::string&)> convert = nullptr) {
    for (int which : {1, 2})
      combo(
          which == 1 ? line1 : line2, pair.name(which),
          [&pair, which](Program& p) -> forms::ComboBox& { return pair(p, which); }, convert);
  }
  void pair(const ParentPair<forms::CheckBox>& pair, int line1, int line2) {
    for (int which : {1, 2})
      check(which == 1 ? line1 : line2, pair.name(which),
            [&pair, which](Program& p) -> forms::CheckBox& { return pair(p, which); });
  }
  // Case information held as text.
  void pair(const ParentPair<common::Variant>& pair, int line1, int line2) {
    for (int which : {1, 2})
      field(which == 1 ? line1 : line2, pair.name(which),
            [&pair, which](Program& p) -> common::Variant& { return pair(p, which); });
  }
  // Case information held as numbers.
  void numbers(const ParentPair<common::Variant>& pair, int line1, int line2) {
    for (int which : {1, 2})
      number(which == 1 ? line1 : line2, pair.name(which),
             [&pair, which](Program& p) -> common::Variant& { return pair(p, which); });
  }
};

// The return type is spelled out in both macros because a lambda without it would return a copy,
// and a value read from the file could not reach the window.
#define F1COMBO(n) [](Program& p) -> forms::ComboBox& { return p.Form1.Combo##n; }
#define RESULT(name) [](Program& p) -> common::Variant& { return p.Form5.name; }

// The parents' fields, each pair on its two lines: the noncustodial parent's, then the
// custodial parent's.
void pairLines(Builder& b) {
  using namespace parent;
  b.pair(parentname, 2, 3);
  b.pair(wageincome, 4, 5);
  b.pair(selfemployincome, 6, 7);
  b.pair(alimony, 8, 9);
  b.pair(interestincome, 10, 11);
  b.pair(uniondues, 12, 20);
  b.pair(mandatorypension, 13, 21);
  b.pair(childhealthins, 14, 22);
  b.pair(cashmedical, 15, 23);
  b.pair(priorchildsupport, 16, 24);
  b.pair(priorspousalsupport, 17, 25);
  b.pair(priormedicalsupport, 18, 26);
  b.pair(childcareexpense, 19, 27);
  b.pair(otherdesca, 28, 34);
  b.pair(otheramounta, 29, 35);
  b.pair(otherdescb, 30, 36);
  b.pair(otheramountb, 31, 37);
  b.pair(fedtaxoverride, 32, 41);
  b.pair(statetaxoverride, 33, 42);
  b.pair(ficaoverride, 38, 43);
  b.pair(fedstddedoverride, 39, 44);
  b.pair(statestddedoverride, 40, 45);
  b.pair(emp1name, 46, 48);
  b.pair(emp2name, 47, 49);
  b.pair(incimp, 55, 57);
  b.pair(estinc, 58, 59);
  b.pair(eicoverride, 74, 75);
  b.pair(qadcount, 77, 78);
  b.pair(taxdependents, 79, 81);
  b.pair(eicchildren, 80, 82);
  b.pair(overagesixtyfive, 83, 84);
  b.pair(blind, 85, 86);
  // Files of older versions hold the married filing statuses as "Separated" or "Joint".
  b.pair(filingstatus, 87, 88, [](const std::string& v) {
    // Only these two exact words are replaced; any other text goes into the box as it stands.
    return v == "Separated" || v == "Joint" ? std::string("Married-Separated") : v;
  });
  b.pair(childcarecount, 91, 93);
  b.pair(otherfedtaxa, 97, 105);
  b.pair(otherstatetaxa, 98, 106);
  b.pair(otherficaa, 99, 107);
  b.pair(othereica, 100, 108);
  b.pair(otherfedtaxb, 101, 109);
  b.pair(otherstatetaxb, 102, 110);
  b.pair(otherficab, 103, 111);
  b.pair(othereicb, 104, 112);
  // Registered as numbers and not as check boxes, so the check admits any number here, not just 0
  // to 2.
  b.numbers(incsource1check, 113, 115);
  b.numbers(incsource2check, 114, 116);
  b.pair(otherded1desc, 126, 146);
  b.pair(otherded2desc, 127, 148);
  b.pair(retainerfee, 131, 132);
  b.pair(disabilityins, 133, 145);
  b.pair(otherded1amt, 134, 147);
  b.pair(otherded2amt, 135, 149);
  b.pair(fedcreditdesc, 154, 158);
  b.pair(fedcreditamt, 155, 159);
  b.pair(statecreditdesc, 156, 160);
  b.pair(statecreditamt, 157, 161);
  b.pair(street, 162, 167);
  b.pair(city, 163, 168);
  b.pair(state, 164, 169);
  b.pair(zip, 165, 170);
  b.pair(ssn, 166, 171);
  b.pair(countyrez, 185, 186);
  b.pair(streetm, 187, 195);
  b.pair(citym, 188, 196);
  b.pair(statem, 189, 197);
  b.pair(zipm, 190, 198);
  b.pair(homephone, 191, 199);
  b.pair(workphone, 192, 200);
  b.pair(dln, 193, 201);
  b.pair(emp1phone, 194, 202);
  b.numbers(incsource3check, 206, 209);
  b.pair(emp1street, 207, 208);
  b.pair(ccfedcreditoverride, 212, 216);
  b.pair(ccstatecreditoverride, 213, 217);
  b.pair(ccstaterefundoverride, 214, 218);
  b.pair(ccnetexpenseoverride, 215, 219);
  // Dependents aged seventeen and older: read as a number and put back as its text.
  b.pair(olderdependents, 283, 284,
         [](const std::string& v) { return common::trimmed(printNumber(common::val(v))); });
  b.pair(schooldistrict, 288, 289);
  b.pair(spouseexemption, 290, 291);
  b.pair(dob, 383, 384);
  b.pair(mdate, 385, 386);
  b.pair(emp1city, 387, 388);
  b.pair(emp1state, 389, 390);
  b.pair(emp1zip, 391, 392);
  b.pair(emp1gyi, 393, 394);
  b.pair(emp2street, 395, 396);
  b.pair(emp2city, 397, 398);
  b.pair(emp2state, 399, 400);
  b.pair(emp2zip, 401, 402);
  b.pair(emp2phone, 403, 404);
  b.pair(emp2gyi, 405, 406);
  b.pair(cashmedoverride, 521, 522);
}

std::vector<LineField> build() {
  Builder b;

  pairLines(b);

  struct Named {
    const char* name;
    VariantRef ref;
  };
  // Gives the names consecutive lines from `first`, so their order in a list is part of the file
  // format: a name inserted in the middle would move the ones after it. The call with 50 puts
  // docket on 50 and deviations on 54, and has to stop there because 55 belongs to incimp.
  auto fields = [&](int first, std::initializer_list<Named> list) {
    for (const Named& n : list) b.field(first++, n.name, n.ref);
  };
// Makes the member's own name the line's name, which readCase shows in its messages.
#define NAMED(name) Named{#name, RESULT(name)}
  fields(50, {NAMED(docket), NAMED(exhibit), NAMED(requestedsupportamt), NAMED(county),
              NAMED(deviations)});
  b.field(56, "lawyername", RESULT(lawyername));
  fields(60, {NAMED(form2date), NAMED(form2dependents), NAMED(firmname), NAMED(firmstreet),
              NAMED(firmcity), NAMED(firmstate), NAMED(firmzip), NAMED(firmphone), NAMED(copyto1),
              NAMED(copyto2), NAMED(days2answer), NAMED(courtcity), NAMED(courtzip),
              NAMED(adaphonenumber)});

  b.combo(89, "supportchildren", F1COMBO(13));

  // The party roles: two lines, each able to set one role; older files hold "Petitioner".
  auto petitionerLine = [&](int line, const char* role) {
    b.lines.push_back({line, "petitioner", Reading::Text,
                       [](Program& p) { return encodeText(p.Form5.petitioner.str()); },
                       [role](Program& p, const std::string& v) {
                         if (v == role || v == "Petitioner") p.Form5.petitioner = role;
                       }});
  };
  petitionerLine(94, "NC");
  petitionerLine(95, "C");
  b.field(96, "represent", RESULT(represent));

  const char* affidavitComboNames[] = {"assetowner",  "samedwelling", "childrenreside",
                                       "statusmonth", "statusday",    "statusyear",
                                       "swornmonth",  "swornday",     "swornyear"};
  for (int n = 1; n <= 9; ++n)
    b.combo(116 + n, affidavitComboNames[n - 1],
            [n](Program& p) -> forms::ComboBox& { return p.Form2.combo(n); });
  struct Numbered {
    int number;
    const char* name;
  };
  // The line is 125 plus the box number, so box 3 is on 128 and box 19 on 144. The numbers left
  // out, 1, 2 and 6 to 10, would fall on 126, 127 and 131 to 135, which pairLines gives to
  // parents' fields.
  for (Numbered text : {Numbered{3, "assetdesc"},
                        {4, "assetmarket"},
                        {5, "assetencumbrance"},
                        {11, "physicalcare"},
                        {12, "expensedesc"},
                        {13, "expenseamount"},
                        {14, "installmentdesc"},
                        {15, "installmentpayment"},
                        {16, "installmentbalance"},
                        {17, "requestchildsupport"},
                        {18, "requestspousalsupport"},
                        {19, "requestattorneyfees"}})
    b.text(125 + text.number, text.name,
           [n = text.number](Program& p) -> forms::TextBox& { return p.Form2.text(n); });
  b.field(150, "lawyerpin", RESULT(lawyerpin));
  b.number(151, "split", [](Program& p) -> common::Variant& { return p.Form1.split; });
  // Written as numbers, read back as the whole line.
  b.lines.push_back({152, "splitx", Reading::Text,
                     [](Program& p) { return printValue(p.Form1.splitx); },
                     [](Program& p, const std::string& v) { p.Form1.splitx = v; }});
  // Reading::Text settles only how the line is put back. The stems "splitx" and "splity" in
  // case_file.cpp still make readCase refuse anything but a number or a blank line.
  b.lines.push_back({153, "splity", Reading::Text,
                     [](Program& p) { return printValue(p.Form1.splity); },
                     [](Program& p, const std::string& v) { p.Form1.splity = v; }});
  b.field(203, "tcsamt", RESULT(tcsamt));
  b.field(205, "pcsamt", RESULT(pcsamt));
  b.field(210, "firmfax", RESULT(firmfax));
  b.check(211, "noautocredits", [](Program& p) -> forms::CheckBox& { return p.Form7.Check1; });
  // A band too short to be one (older files hold "0") is the first band.
  b.combo(285, "visitationband", F1COMBO(14),
          [](const std::string& v) { return v.size() < 3 ? Form1::visitationBands().front() : v; });
  // Not put back, yet its name is among the stems, so a file with anything but a blank or a
  // check-box value here is refused.
  b.skipped(286, "weekly", [](Program& p) { return printNumber(p.Form5.Check2.value()); });
  b.check(287, "keepspousalsupport",
          [](Program& p) -> forms::CheckBox& { return p.Form11.Check1; });

  // The computed results of the last calculation; sd1 and sd2 are texts.
  int line = kFirstResultLine;
  // One counter runs through both lists and the two texts between them: pe1 is on
  // kFirstResultLine, sd1 18 lines further, ftl1 20 and ase2 87. Adding or removing a name shifts
  // every result after it.
  for (const Named& n :
       {NAMED(pe1), NAMED(pe2), NAMED(fpe1), NAMED(fpe2), NAMED(oldblind1), NAMED(oldblind2),
        NAMED(fs1), NAMED(fs2), NAMED(fyr1), NAMED(fyr2), NAMED(syr1), NAMED(syr2), NAMED(eic1),
        NAMED(eic2), NAMED(sspo1), NAMED(sspo2), NAMED(ntif1), NAMED(ntif2)})
    b.result(line++, n.name, n.ref);
  b.skipped(line++, "sd1", [](Program& p) { return encodeText(p.Form5.sd1); });
  b.skipped(line++, "sd2", [](Program& p) { return encodeText(p.Form5.sd2); });
  for (const Named& n :
       {NAMED(ftl1),      NAMED(ftl2),     NAMED(ncieic),   NAMED(cieic),   NAMED(steic1),
        NAMED(steic2),    NAMED(set1),     NAMED(set2),     NAMED(stl1),    NAMED(stl2),
        NAMED(ntis1),     NAMED(ntis2),    NAMED(estl1),    NAMED(estl2),   NAMED(iacredit1),
        NAMED(iacredit2), NAMED(sfcctc1),  NAMED(sfcctc2),  NAMED(add1),    NAMED(add2),
        NAMED(temp1f),    NAMED(temp2f),   NAMED(temp1s),   NAMED(temp2s),  NAMED(temp1c),
        NAMED(temp2c),    NAMED(ncce1),    NAMED(ncce2),    NAMED(cce1),    NAMED(cce2),
        NAMED(nai1),      NAMED(nai2),     NAMED(toad1),    NAMED(toad2),   NAMED(nmi1),
        NAMED(nmi2),      NAMED(ficatax1), NAMED(ficatax2), NAMED(ti1),     NAMED(ti2),
        NAMED(ficayr1),   NAMED(ficayr2),  NAMED(ssmtd1),   NAMED(ssmtd2),  NAMED(stset1),
        NAMED(stset2),    NAMED(iowasd1),  NAMED(iowasd2),  NAMED(iacred1), NAMED(iacred2),
        NAMED(gp),        NAMED(msa),      NAMED(bftl1),    NAMED(bftl2),   NAMED(totalassets),
        NAMED(tntis1),    NAMED(tntis2),   NAMED(liste1),   NAMED(liste2),  NAMED(emsa),
        NAMED(ncsts),     NAMED(csts),     NAMED(ncstsp),   NAMED(cstsp),   NAMED(agi1),
        NAMED(agi2),      NAMED(ase1),     NAMED(ase2)})
    b.result(line++, n.name, n.ref);

  // withNotesRejoined looks for the notes on kNotesLine, so this number and that constant must
  // agree.
  b.field(382, "notes", RESULT(notes));
#undef NAMED
  b.check(407, "sharedcustody", [](Program& p) -> forms::CheckBox& { return p.Form5.Check3; });
  b.check(408, "sharedcare", [](Program& p) -> forms::CheckBox& { return p.Form1.Check17; });

  // The children table: column k, row r; the noncustodial cell first. A row is created when
  // the file gives it a text, so a table saved unbuilt comes back empty and rebuilds itself.
  for (int k = 0; k < 7; ++k) {
    for (int r = 0; r < 8; ++r) {
      for (int side = 0; side < 2; ++side) {
        auto list = [k, side](Program& p) -> forms::ListBox& {
          return side == 0 ? p.Form16.List1[k] : p.Form16.List2[k];
        };
        // Each column takes 16 lines, eight rows of two sides. Column 1, row 2, custodial side is
        // 16 + 4 + 1 = 21 lines after the first cell; the last cell is 111 after it.
        b.lines.push_back({kFirstChildrenCell + 16 * k + 2 * r + side,
                           side == 0 ? "children table, noncustodial" : "children table, custodial",
                           Reading::Text,
                           [list, r](Program& p) { return encodeText(list(p).list(r)); },
                           [list, r](Program& p, const std::string& v) {
                             forms::ListBox& l = list(p);
                             // An empty text for a row the list lacks creates nothing, but for a
                             // row it has, it clears the cell. A text for row 3 of an empty list
                             // first adds rows 0 to 3 as empty ones, so that setList finds its row
                             // and the text keeps its place below the blanks.
                             if (v.empty() && l.listCount() <= r) return;
                             while (l.listCount() <= r) l.addItem("");
                             l.setList(r, v);
                           }});
      }
    }
  }
  b.combo(523, "splitchildren1", [](Program& p) -> forms::ComboBox& { return p.Form19.Combo1; });
  b.combo(524, "splitchildren2", [](Program& p) -> forms::ComboBox& { return p.Form19.Combo2; });
  b.number(525, "form19visible",
           [](Program& p) -> common::Variant& { return p.Form19.form19visible; });

  // The entries were added out of line order, while putFixedLines promises to fill the fields in
  // line order and selects a range by number. The petitioner lines depend on it: 95 must come
  // after 94 to have the last word.
  std::sort(b.lines.begin(), b.lines.end(),
            [](const LineField& a, const LineField& c) { return a.line < c.line; });
  return b.lines;
}

}  // namespace

// The table is built on the first call and must stay unchanged afterwards, because lineFields() in
// case_file.cpp keeps pointers to its elements.
const std::vector<LineField>& fixedLines() {
  static const std::vector<LineField> table = build();
  return table;
}

}  // namespace brm::casefile
