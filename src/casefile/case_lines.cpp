#include "casefile/case_lines.h"

#include <algorithm>
#include <cmath>

#include "app/program.h"
#include "casefile/case_text.h"
#include "common/text_value.h"
#include "common/trim.h"

namespace brm::casefile {

namespace {

using VariantRef = std::function<common::Variant&(Program&)>;

struct Builder {
  std::vector<LineField> lines;

  void text(int line, const char* name, std::function<forms::TextBox&(Program&)> box) {
    lines.push_back({line, name, Reading::Text,
                     [box](Program& p) { return encodeText(box(p).text()); },
                     [box](Program& p, const std::string& v) { box(p).setText(v); }});
  }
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
                       box(p).setValue(common::toInt(std::round(common::val(v))).value_or(0));
                     }});
  }
  void number(int line, const char* name, VariantRef ref) {
    lines.push_back({line, name, Reading::Number, [ref](Program& p) { return printValue(ref(p)); },
                     [ref](Program& p, const std::string& v) { ref(p) = common::val(v); }});
  }
  void skipped(int line, const char* name, std::function<std::string(Program&)> write) {
    lines.push_back({line, name, Reading::Skipped, std::move(write), nullptr});
  }
  void result(int line, const char* name, VariantRef ref) {
    skipped(line, name, [ref](Program& p) { return printValue(ref(p)); });
  }
};

#define F1TEXT(n) [](Program& p) -> forms::TextBox& { return p.Form1.Text##n; }
#define F11TEXT(n) [](Program& p) -> forms::TextBox& { return p.Form11.Text##n; }
#define F7TEXT(n) [](Program& p) -> forms::TextBox& { return p.Form7.Text##n; }
#define F1COMBO(n) [](Program& p) -> forms::ComboBox& { return p.Form1.Combo##n; }
#define F1CHECK(n) [](Program& p) -> forms::CheckBox& { return p.Form1.Check##n; }
#define RESULT(name) [](Program& p) -> common::Variant& { return p.Form5.name; }

std::vector<LineField> build() {
  Builder b;

  // Form1.Text1 to Text30 on lines 2 to 31.
  forms::TextBox& (*form1Text[])(Program&) = {
      F1TEXT(1),  F1TEXT(2),  F1TEXT(3),  F1TEXT(4),  F1TEXT(5),  F1TEXT(6),
      F1TEXT(7),  F1TEXT(8),  F1TEXT(9),  F1TEXT(10), F1TEXT(11), F1TEXT(12),
      F1TEXT(13), F1TEXT(14), F1TEXT(15), F1TEXT(16), F1TEXT(17), F1TEXT(18),
      F1TEXT(19), F1TEXT(20), F1TEXT(21), F1TEXT(22), F1TEXT(23), F1TEXT(24),
      F1TEXT(25), F1TEXT(26), F1TEXT(27), F1TEXT(28), F1TEXT(29), F1TEXT(30)};
  const char* form1TextNames[] = {
      "parentname1",          "parentname2",       "wageincome1",        "wageincome2",
      "selfemployincome1",    "selfemployincome2", "alimony1",           "alimony2",
      "interestincome1",      "interestincome2",   "uniondues1",         "mandatorypension1",
      "childhealthins1",      "cashmedical1",      "priorchildsupport1", "priorspousalsupport1",
      "priormedicalsupport1", "childcareexpense1", "uniondues2",         "mandatorypension2",
      "childhealthins2",      "cashmedical2",      "priorchildsupport2", "priorspousalsupport2",
      "priormedicalsupport2", "childcareexpense2", "otherdesca1",        "otheramounta1",
      "otherdescb1",          "otheramountb1"};
  for (int i = 0; i < 30; ++i) b.text(2 + i, form1TextNames[i], form1Text[i]);

  b.text(32, "fedtaxoverride1", F11TEXT(31));
  b.text(33, "statetaxoverride1", F11TEXT(32));
  b.text(34, "otherdesca2", F1TEXT(33));
  b.text(35, "otheramounta2", F1TEXT(34));
  b.text(36, "otherdescb2", F1TEXT(35));
  b.text(37, "otheramountb2", F1TEXT(36));
  b.text(38, "ficaoverride1", F11TEXT(37));
  b.text(39, "fedstddedoverride1", F11TEXT(38));
  b.text(40, "statestddedoverride1", F11TEXT(39));
  b.text(41, "fedtaxoverride2", F11TEXT(40));
  b.text(42, "statetaxoverride2", F11TEXT(41));
  b.text(43, "ficaoverride2", F11TEXT(42));
  b.text(44, "fedstddedoverride2", F11TEXT(43));
  b.text(45, "statestddedoverride2", F11TEXT(44));

  struct Named {
    const char* name;
    VariantRef ref;
  };
  auto fields = [&](int first, std::initializer_list<Named> list) {
    for (const Named& n : list) b.field(first++, n.name, n.ref);
  };
#define NAMED(name) Named{#name, RESULT(name)}
  fields(46, {NAMED(pemp1name),
              NAMED(pemp2name),
              NAMED(remp1name),
              NAMED(remp2name),
              NAMED(docket),
              NAMED(exhibit),
              NAMED(requestedsupportamt),
              NAMED(county),
              NAMED(deviations),
              NAMED(incimpp),
              NAMED(lawyername),
              NAMED(incimpr),
              NAMED(estincp),
              NAMED(estincr),
              NAMED(form2date),
              NAMED(form2dependents),
              NAMED(firmname),
              NAMED(firmstreet),
              NAMED(firmcity),
              NAMED(firmstate),
              NAMED(firmzip),
              NAMED(firmphone),
              NAMED(copyto1),
              NAMED(copyto2),
              NAMED(days2answer),
              NAMED(courtcity),
              NAMED(courtzip),
              NAMED(adaphonenumber)});
  b.text(74, "eicoverride1", F11TEXT(73));
  b.text(75, "eicoverride2", F11TEXT(74));

  // Older versions wrote the married filing statuses as "Separated" or "Joint".
  auto filingStatus = [](const std::string& v) {
    return v == "Separated" || v == "Joint" ? std::string("Married-Separated") : v;
  };
  b.combo(77, "qadcount1", F1COMBO(1));
  b.combo(78, "qadcount2", F1COMBO(2));
  b.combo(79, "taxdependents1", F1COMBO(4));
  b.combo(80, "eicchildren1", F1COMBO(3));
  b.combo(81, "taxdependents2", F1COMBO(5));
  b.combo(82, "eicchildren2", F1COMBO(6));
  b.combo(83, "overagesixtyfive1", F1COMBO(7));
  b.combo(84, "overagesixtyfive2", F1COMBO(8));
  b.combo(85, "blind1", F1COMBO(9));
  b.combo(86, "blind2", F1COMBO(10));
  b.combo(87, "filingstatus1", F1COMBO(11), filingStatus);
  b.combo(88, "filingstatus2", F1COMBO(12), filingStatus);
  b.combo(89, "supportchildren", F1COMBO(13));
  b.combo(91, "childcarecount1", F1COMBO(15));
  b.combo(93, "childcarecount2", F1COMBO(17));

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

  forms::CheckBox& (*form1Check[])(Program&) = {F1CHECK(1),  F1CHECK(2),  F1CHECK(3),  F1CHECK(4),
                                                F1CHECK(5),  F1CHECK(6),  F1CHECK(7),  F1CHECK(8),
                                                F1CHECK(9),  F1CHECK(10), F1CHECK(11), F1CHECK(12),
                                                F1CHECK(13), F1CHECK(14), F1CHECK(15), F1CHECK(16)};
  const char* form1CheckNames[] = {"otherfedtaxa1", "otherstatetaxa1", "otherficaa1", "othereica1",
                                   "otherfedtaxb1", "otherstatetaxb1", "otherficab1", "othereicb1",
                                   "otherfedtaxa2", "otherstatetaxa2", "otherficaa2", "othereica2",
                                   "otherfedtaxb2", "otherstatetaxb2", "otherficab2", "othereicb2"};
  for (int i = 0; i < 16; ++i) b.check(97 + i, form1CheckNames[i], form1Check[i]);
  b.number(113, "pincsource1check", RESULT(pincsource1check));
  b.number(114, "pincsource2check", RESULT(pincsource2check));
  b.number(115, "rincsource1check", RESULT(rincsource1check));
  b.number(116, "rincsource2check", RESULT(rincsource2check));

  const char* affidavitComboNames[] = {"assetowner",  "samedwelling", "childrenreside",
                                       "statusmonth", "statusday",    "statusyear",
                                       "swornmonth",  "swornday",     "swornyear"};
  for (int n = 1; n <= 9; ++n)
    b.combo(116 + n, affidavitComboNames[n - 1],
            [n](Program& p) -> forms::ComboBox& { return p.Form2.combo(n); });
  const char* affidavitTextNames[] = {
      "otherded1desc1",      "otherded2desc1",        "assetdesc",           "assetmarket",
      "assetencumbrance",    "retainerfee1",          "retainerfee2",        "disabilityins1",
      "otherded1amt1",       "otherded2amt1",         "physicalcare",        "expensedesc",
      "expenseamount",       "installmentdesc",       "installmentpayment",  "installmentbalance",
      "requestchildsupport", "requestspousalsupport", "requestattorneyfees", "disabilityins2",
      "otherded1desc2",      "otherded1amt2",         "otherded2desc2",      "otherded2amt2"};
  for (int n = 1; n <= 24; ++n)
    b.text(125 + n, affidavitTextNames[n - 1],
           [n](Program& p) -> forms::TextBox& { return p.Form2.text(n); });
  b.field(150, "lawyerpin", RESULT(lawyerpin));
  b.number(151, "split", [](Program& p) -> common::Variant& { return p.Form1.split; });
  // Written as numbers, read back as the whole line.
  b.lines.push_back({152, "splitx", Reading::Text,
                     [](Program& p) { return printValue(p.Form1.splitx); },
                     [](Program& p, const std::string& v) { p.Form1.splitx = v; }});
  b.lines.push_back({153, "splity", Reading::Text,
                     [](Program& p) { return printValue(p.Form1.splity); },
                     [](Program& p, const std::string& v) { p.Form1.splity = v; }});
  const char* creditNames[] = {"fedcreditdesc1",   "fedcreditamt1",  "statecreditdesc1",
                               "statecreditamt1",  "fedcreditdesc2", "fedcreditamt2",
                               "statecreditdesc2", "statecreditamt2"};
  forms::TextBox& (*creditBoxes[])(Program&) = {F7TEXT(1), F7TEXT(2), F7TEXT(3), F7TEXT(4),
                                                F7TEXT(5), F7TEXT(6), F7TEXT(7), F7TEXT(8)};
  for (int i = 0; i < 8; ++i) b.text(154 + i, creditNames[i], creditBoxes[i]);
  fields(162, {NAMED(pstreet), NAMED(pcity), NAMED(pstate), NAMED(pzip), NAMED(pssn),
               NAMED(rstreet), NAMED(rcity), NAMED(rstate), NAMED(rzip), NAMED(rssn)});
  fields(185, {NAMED(pcountyrez), NAMED(rcountyrez), NAMED(pstreetm), NAMED(pcitym), NAMED(pstatem),
               NAMED(pzipm), NAMED(phomephone), NAMED(pworkphone), NAMED(pdln), NAMED(pemp1phone),
               NAMED(rstreetm), NAMED(rcitym), NAMED(rstatem), NAMED(rzipm), NAMED(rhomephone),
               NAMED(rworkphone), NAMED(rdln), NAMED(remp1phone), NAMED(tcsamt)});
  b.field(205, "pcsamt", RESULT(pcsamt));
  b.number(206, "pincsource3check", RESULT(pincsource3check));
  b.field(207, "pemp1street", RESULT(pemp1street));
  b.field(208, "remp1street", RESULT(remp1street));
  b.number(209, "rincsource3check", RESULT(rincsource3check));
  b.field(210, "firmfax", RESULT(firmfax));
  b.check(211, "noautocredits", [](Program& p) -> forms::CheckBox& { return p.Form7.Check1; });
  const char* childCareNames[] = {"ccfedcreditoverride1",   "ccstatecreditoverride1",
                                  "ccstaterefundoverride1", "ccnetexpenseoverride1",
                                  "ccfedcreditoverride2",   "ccstatecreditoverride2",
                                  "ccstaterefundoverride2", "ccnetexpenseoverride2"};
  forms::TextBox& (*childCareBoxes[])(Program&) = {F11TEXT(1), F11TEXT(2), F11TEXT(3), F11TEXT(4),
                                                   F11TEXT(5), F11TEXT(6), F11TEXT(7), F11TEXT(8)};
  for (int i = 0; i < 8; ++i) b.text(212 + i, childCareNames[i], childCareBoxes[i]);

  // Dependents aged seventeen and older: read as a number and put back as its text.
  auto countText = [](const std::string& v) {
    return common::trimmed(printNumber(common::val(v)));
  };
  b.combo(
      283, "olderdependents1", [](Program& p) -> forms::ComboBox& { return p.Form7.Combo1; },
      countText);
  b.combo(
      284, "olderdependents2", [](Program& p) -> forms::ComboBox& { return p.Form7.Combo2; },
      countText);
  b.combo(285, "visitationband", F1COMBO(14),
          [](const std::string& v) { return v.size() < 3 ? std::string("0 to 127") : v; });
  b.skipped(286, "weekly", [](Program& p) { return printNumber(p.Form5.Check2.value()); });
  b.check(287, "keepspousalsupport",
          [](Program& p) -> forms::CheckBox& { return p.Form11.Check1; });
  b.combo(288, "schooldistrict1", [](Program& p) -> forms::ComboBox& { return p.Form7.Combo3; });
  b.combo(289, "schooldistrict2", [](Program& p) -> forms::ComboBox& { return p.Form7.Combo4; });
  b.check(290, "spouseexemption1", [](Program& p) -> forms::CheckBox& { return p.Form11.Check2; });
  b.check(291, "spouseexemption2", [](Program& p) -> forms::CheckBox& { return p.Form11.Check3; });

  // The computed results of the last calculation; sd1 and sd2 are texts.
  int line = kFirstResultLine;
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

  b.field(382, "notes", RESULT(notes));
  fields(383, {NAMED(pdob),        NAMED(rdob),        NAMED(pmdate),     NAMED(rmdate),
               NAMED(pemp1city),   NAMED(remp1city),   NAMED(pemp1state), NAMED(remp1state),
               NAMED(pemp1zip),    NAMED(remp1zip),    NAMED(pemp1gyi),   NAMED(remp1gyi),
               NAMED(pemp2street), NAMED(remp2street), NAMED(pemp2city),  NAMED(remp2city),
               NAMED(pemp2state),  NAMED(remp2state),  NAMED(pemp2zip),   NAMED(remp2zip),
               NAMED(pemp2phone),  NAMED(remp2phone),  NAMED(pemp2gyi),   NAMED(remp2gyi)});
#undef NAMED
  b.check(407, "sharedcustody", [](Program& p) -> forms::CheckBox& { return p.Form5.Check3; });
  b.check(408, "sharedcare", F1CHECK(17));

  // The children table: column k, row r; the noncustodial cell first. A row is created when
  // the file gives it a text, so a table saved unbuilt comes back empty and rebuilds itself.
  for (int k = 0; k < 7; ++k) {
    for (int r = 0; r < 8; ++r) {
      for (int side = 0; side < 2; ++side) {
        auto list = [k, side](Program& p) -> forms::ListBox& {
          return side == 0 ? p.Form16.List1[k] : p.Form16.List2[k];
        };
        b.lines.push_back({kFirstChildrenCell + 16 * k + 2 * r + side,
                           side == 0 ? "children table, noncustodial" : "children table, custodial",
                           Reading::Text,
                           [list, r](Program& p) { return encodeText(list(p).list(r)); },
                           [list, r](Program& p, const std::string& v) {
                             forms::ListBox& l = list(p);
                             if (v.empty() && l.listCount() <= r) return;
                             while (l.listCount() <= r) l.addItem("");
                             l.setList(r, v);
                           }});
      }
    }
  }
  b.text(521, "cashmedoverride1", F11TEXT(9));
  b.text(522, "cashmedoverride2", F11TEXT(10));
  b.combo(523, "splitchildren1", [](Program& p) -> forms::ComboBox& { return p.Form19.Combo1; });
  b.combo(524, "splitchildren2", [](Program& p) -> forms::ComboBox& { return p.Form19.Combo2; });
  b.number(525, "form19visible",
           [](Program& p) -> common::Variant& { return p.Form19.form19visible; });

  std::sort(b.lines.begin(), b.lines.end(),
            [](const LineField& a, const LineField& c) { return a.line < c.line; });
  return b.lines;
}

}  // namespace

const std::vector<LineField>& fixedLines() {
  static const std::vector<LineField> table = build();
  return table;
}

}  // namespace brm::casefile
