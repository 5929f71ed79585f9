#pragma once
// The parents' fields: every field that the case holds once for each parent, as one table of
// named pairs. The engine's case view (app/case_view.cpp binds the parents' fields and the
// pairs Reverse exchanges) and the case-file lines (casefile/case_lines) are built from it,
// so a pair is written once: its field name, the two controls (or results-record members)
// and how Reverse treats it.
//
//   parent::wageincome(p, 1)      -> p.Form1.Text3 (the noncustodial parent's wages)
//   parent::wageincome(p, 2)      -> p.Form1.Text4
//   parent::wageincome.name(2)    -> "wageincome2", the field's name in the case file
//   parent::pairs()               -> every pair, in the order Reverse exchanges them
//
// A control pair's field names are its stem with 1 (noncustodial) and 2 (custodial); a
// results-record pair's are its members' names (p and r mark the parents: pstreet, rstreet).

#include <type_traits>
#include <variant>
#include <vector>

#include "affidavit/affidavit_window.h"
#include "app/program.h"
#include "app/results_window.h"
#include "engine/case_view.h"
#include "input/credits_window.h"
#include "input/main_screen.h"
#include "input/overrides_window.h"

namespace brm {

// One pair of the parents' fields; `Value` is the kind: a text box, a choice box, a check box
// or a results-record member.
template <class Value>
struct ParentPair {
  const char* noncustodialName;
  const char* custodialName;
  Value& (*side)(Program& p, int which);
  Exchange exchange;

  // The field of the parent `which`: 1 noncustodial, 2 custodial.
  Value& operator()(Program& p, int which) const { return side(p, which); }
  const char* name(int which) const { return which == 1 ? noncustodialName : custodialName; }
};

using AnyParentPair =
    std::variant<const ParentPair<forms::TextBox>*, const ParentPair<forms::ComboBox>*,
                 const ParentPair<forms::CheckBox>*, const ParentPair<common::Variant>*>;

// The table. Control pairs: the field's stem, the window, the noncustodial and the custodial
// control, what Reverse does. Record pairs: a stem, the two members, what Reverse does.
// In the order Reverse exchanges them.
#define BRM_PARENT_CONTROL_PAIRS(PAIR)                                      \
  /* Main screen: names, incomes, other incomes with their flags. */        \
  PAIR(parentname, Form1, Text1, Text2, Values)                             \
  PAIR(wageincome, Form1, Text3, Text4, Values)                             \
  PAIR(selfemployincome, Form1, Text5, Text6, Values)                       \
  PAIR(alimony, Form1, Text7, Text8, Values)                                \
  PAIR(interestincome, Form1, Text9, Text10, Values)                        \
  PAIR(otherdesca, Form1, Text27, Text33, Values)                           \
  PAIR(otheramounta, Form1, Text28, Text34, Values)                         \
  PAIR(otherdescb, Form1, Text29, Text35, Values)                           \
  PAIR(otheramountb, Form1, Text30, Text36, Values)                         \
  PAIR(otherfedtaxa, Form1, Check1, Check9, Values)                         \
  PAIR(otherstatetaxa, Form1, Check2, Check10, Values)                      \
  PAIR(otherficaa, Form1, Check3, Check11, Values)                          \
  PAIR(othereica, Form1, Check4, Check12, Values)                           \
  PAIR(otherfedtaxb, Form1, Check5, Check13, Values)                        \
  PAIR(otherstatetaxb, Form1, Check6, Check14, Values)                      \
  PAIR(otherficab, Form1, Check7, Check15, Values)                          \
  PAIR(othereicb, Form1, Check8, Check16, Values)                           \
  /* Main screen: dependents and tax information. */                        \
  PAIR(qadcount, Form1, Combo1, Combo2, Values)                             \
  PAIR(taxdependents, Form1, Combo4, Combo5, Values)                        \
  PAIR(eicchildren, Form1, Combo3, Combo6, Values)                          \
  PAIR(overagesixtyfive, Form1, Combo7, Combo8, Values)                     \
  PAIR(blind, Form1, Combo9, Combo10, Values)                               \
  PAIR(filingstatus, Form1, Combo11, Combo12, Values)                       \
  /* Main screen: other deductions; the cash medical boxes are computed. */ \
  PAIR(uniondues, Form1, Text11, Text19, Values)                            \
  PAIR(mandatorypension, Form1, Text12, Text20, Values)                     \
  PAIR(childhealthins, Form1, Text13, Text21, Values)                       \
  PAIR(cashmedical, Form1, Text14, Text22, Values)                          \
  PAIR(priorchildsupport, Form1, Text15, Text23, Values)                    \
  PAIR(priorspousalsupport, Form1, Text16, Text24, Values)                  \
  PAIR(priormedicalsupport, Form1, Text17, Text25, Values)                  \
  PAIR(childcareexpense, Form1, Text18, Text26, Values)                     \
  PAIR(childcarecount, Form1, Combo15, Combo17, Values)                     \
  /* Overrides window; the cash medical overrides stay with the role. */    \
  PAIR(fedtaxoverride, Form11, Text31, Text40, Values)                      \
  PAIR(statetaxoverride, Form11, Text32, Text41, Values)                    \
  PAIR(ficaoverride, Form11, Text37, Text42, Values)                        \
  PAIR(fedstddedoverride, Form11, Text38, Text43, Values)                   \
  PAIR(statestddedoverride, Form11, Text39, Text44, Values)                 \
  PAIR(eicoverride, Form11, Text73, Text74, Values)                         \
  PAIR(ccfedcreditoverride, Form11, Text1, Text5, Values)                   \
  PAIR(ccstatecreditoverride, Form11, Text2, Text6, Values)                 \
  PAIR(ccstaterefundoverride, Form11, Text3, Text7, Values)                 \
  PAIR(ccnetexpenseoverride, Form11, Text4, Text8, Values)                  \
  PAIR(spouseexemption, Form11, Check2, Check3, Values)                     \
  PAIR(cashmedoverride, Form11, Text9, Text10, Kept)                        \
  /* Additional tax credits window: each credit with its description; */    \
  /* the school districts stay with the role. */                            \
  PAIR(fedcreditdesc, Form7, Text1, Text5, Values)                          \
  PAIR(fedcreditamt, Form7, Text2, Text6, Values)                           \
  PAIR(statecreditdesc, Form7, Text3, Text7, Values)                        \
  PAIR(statecreditamt, Form7, Text4, Text8, Values)                         \
  PAIR(olderdependents, Form7, Combo1, Combo2, Values)                      \
  PAIR(schooldistrict, Form7, Combo3, Combo4, Kept)                         \
  /* Affidavit: retainer fees and monthly deductions. */                    \
  PAIR(retainerfee, Form2, Text6, Text7, Values)                            \
  PAIR(disabilityins, Form2, Text8, Text20, Values)                         \
  PAIR(otherded1desc, Form2, Text1, Text21, Values)                         \
  PAIR(otherded1amt, Form2, Text9, Text22, Values)                          \
  PAIR(otherded2desc, Form2, Text2, Text23, Values)                         \
  PAIR(otherded2amt, Form2, Text10, Text24, Values)

#define BRM_PARENT_RECORD_PAIRS(PAIR)                                  \
  /* Case information: addresses, phones, identity. */                 \
  PAIR(street, pstreet, rstreet, Values)                               \
  PAIR(city, pcity, rcity, Values)                                     \
  PAIR(state, pstate, rstate, Values)                                  \
  PAIR(zip, pzip, rzip, Values)                                        \
  PAIR(streetm, pstreetm, rstreetm, Values)                            \
  PAIR(citym, pcitym, rcitym, Values)                                  \
  PAIR(statem, pstatem, rstatem, Values)                               \
  PAIR(zipm, pzipm, rzipm, Values)                                     \
  PAIR(homephone, phomephone, rhomephone, Values)                      \
  PAIR(workphone, pworkphone, rworkphone, Values)                      \
  PAIR(ssn, pssn, rssn, Values)                                        \
  PAIR(countyrez, pcountyrez, rcountyrez, Values)                      \
  PAIR(dob, pdob, rdob, Values)                                        \
  PAIR(mdate, pmdate, rmdate, Values)                                  \
  PAIR(dln, pdln, rdln, Values)                                        \
  /* Case information: employers. */                                   \
  PAIR(emp1name, pemp1name, remp1name, Values)                         \
  PAIR(emp1street, pemp1street, remp1street, Values)                   \
  PAIR(emp1city, pemp1city, remp1city, Values)                         \
  PAIR(emp1state, pemp1state, remp1state, Values)                      \
  PAIR(emp1zip, pemp1zip, remp1zip, Values)                            \
  PAIR(emp1phone, pemp1phone, remp1phone, Values)                      \
  PAIR(emp1gyi, pemp1gyi, remp1gyi, Values)                            \
  PAIR(emp2name, pemp2name, remp2name, Values)                         \
  PAIR(emp2street, pemp2street, remp2street, Values)                   \
  PAIR(emp2city, pemp2city, remp2city, Values)                         \
  PAIR(emp2state, pemp2state, remp2state, Values)                      \
  PAIR(emp2zip, pemp2zip, remp2zip, Values)                            \
  PAIR(emp2phone, pemp2phone, remp2phone, Values)                      \
  PAIR(emp2gyi, pemp2gyi, remp2gyi, Values)                            \
  /* Case information: worksheet items and income sources. */          \
  PAIR(incimp, incimpp, incimpr, Values)                               \
  PAIR(estinc, estincp, estincr, Values)                               \
  PAIR(incsource1check, pincsource1check, rincsource1check, AsNumbers) \
  PAIR(incsource2check, pincsource2check, rincsource2check, AsNumbers) \
  PAIR(incsource3check, pincsource3check, rincsource3check, Kept)

namespace parent {

#define BRM_CONTROL_PAIR(stem, window, noncustodial, custodial, exchange)                          \
  inline constexpr ParentPair<                                                                     \
      std::remove_reference_t<decltype(std::declval<window&>().noncustodial)>>                     \
      stem{#stem "1", #stem "2",                                                                   \
           [](Program & p,                                                                         \
              int which) -> auto& {return which == 1 ? p.window.noncustodial : p.window.custodial; \
  }                                                                                                \
  , Exchange::exchange                                                                             \
  }                                                                                                \
  ;
#define BRM_RECORD_PAIR(stem, noncustodial, custodial, exchange)      \
  inline constexpr ParentPair<common::Variant> stem{                  \
      #noncustodial, #custodial,                                      \
      [](Program& p, int which) -> common::Variant& {                 \
        return which == 1 ? p.Form5.noncustodial : p.Form5.custodial; \
      },                                                              \
      Exchange::exchange};
BRM_PARENT_CONTROL_PAIRS(BRM_CONTROL_PAIR)
BRM_PARENT_RECORD_PAIRS(BRM_RECORD_PAIR)
#undef BRM_CONTROL_PAIR
#undef BRM_RECORD_PAIR

// Every pair of the table, control pairs first, each group in its table's order.
const std::vector<AnyParentPair>& pairs();

}  // namespace parent

}  // namespace brm
